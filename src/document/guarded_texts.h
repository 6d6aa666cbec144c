#pragma once
// The texts a dialog reads from "Config" when it opens and writes back when it
// closes: the note of a sequence, the title and the headline. Another program
// working on the same drawing may write one of them while the dialog is open;
// the dialog's write is then not made, so that the other program's text stays.
//
// What a dialog read is the value as the file stores it, byte for byte, never
// the text its box shows: a missing, an empty and a default note all show the
// same text, and only the stored form tells them apart.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tf {

class Services;

namespace profile {
class ProfileText;
} // namespace profile

// A "Config" key as it was read: its stored value (the line's value as the
// file holds it, quotes included); none when the key, "Config" or the file
// was missing.
struct TextRead {
    std::string key;
    std::optional<std::string> stored;
};

// What the file's text (null: no file) stores of "Config" key.
TextRead readStoredText(const profile::ProfileText* text, std::string key);

// What the file stores of each "Config" key, from one look at it.
std::vector<TextRead> readStoredTexts(const std::string& drawingFile,
                                      const std::vector<std::string>& keys);

// Whether the file's text (null: no file) still stores the key as it was read.
bool stillStored(const profile::ProfileText* text, const TextRead& read);

// The keys of `read` whose stored value the file's text (null: no file) no
// longer holds: a value changed, a key added where it was missing, a key
// removed.
std::vector<std::string> changedSinceRead(const profile::ProfileText* text,
                                          const std::vector<TextRead>& read);

struct GuardedWriteResult {
    // False also when the file could not be written (changed is then empty).
    bool written = false;
    // The keys another program changed since they were read; nothing was
    // written then.
    std::vector<std::string> changed;
    // Why the file could not be written (its lock file, a read-only folder);
    // empty when it was written or refused for a change.
    std::string error;
};

// Writes the (key, value) pairs into "Config" in one write, made only while
// the file still holds every key of `read` as it was read; checked and
// written under the drawing's lock.
GuardedWriteResult writeIfUnchanged(const std::string& drawingFile,
                                    const std::vector<TextRead>& read,
                                    const std::vector<std::pair<std::string, std::string>>& values);

// Why a note was not written: since the window read them, another program
// changed the note, or changed, deleted or renumbered the sequence.
enum class NoteRefusal { NoteChanged, SequenceChanged };

// The message when the note of sequence seq was not written for `why`.
void reportNoteNotWritten(Services& services, const std::string& drawingFile, int seq,
                          NoteRefusal why);

// The message when the note of sequence seq could not be written in the file,
// with the reason.
void reportNoteFailure(Services& services, const std::string& drawingFile, int seq,
                       const std::string& reason);

// The message when the title and headline were not written: another program
// changed the title, the headline or both (the keys in `changed`) since the
// dialog read them.
void reportTitleNotWritten(Services& services, const std::string& drawingFile,
                           const std::vector<std::string>& changed);

} // namespace tf
