/*
 * Keeps a dialog's writes of the note, title and headline from overwriting another program's
 * edits. When a dialog opens, it records each "Config" key's stored text with readStoredTexts.
 * When it closes, writeIfUnchanged puts the new values in one batch whose check hook compares the
 * file against those reads and refuses the write when any key differs. The report functions turn a
 * refusal or a write failure into a message box.
 */
#include "document/guarded_texts.h"

#include "platform/profile_batch.h"
#include "platform/profile_store.h"
#include "platform/profile_text.h"
#include "platform/services.h"

#include <QString>

namespace tf {

namespace {

// Every guarded key lives in this section.
const char* const kConfig = "Config";

QString fileName(const std::string& drawingFile) {
    return QString::fromLocal8Bit(drawingFile.c_str());
}

void warn(Services& services, const QString& text) {
    MessageRequest request;
    request.text = text;
    request.buttons = MsgButtons::Ok;
    request.icon = MsgIcon::Warning;
    request.title = kProgramTitle;
    services.message(request);
}

} // namespace

// A null text leaves stored empty, as a missing key does; a found value is copied into an owned
// string.
TextRead readStoredText(const profile::ProfileText* text, std::string key) {
    TextRead read{std::move(key), std::nullopt};
    if (text != nullptr) {
        if (const auto value = text->value(kConfig, read.key)) {
            read.stored = std::string(*value);
        }
    }
    return read;
}

std::vector<TextRead> readStoredTexts(const std::string& drawingFile,
                                      const std::vector<std::string>& keys) {
    std::vector<TextRead> read;
    // All keys are read in one callback, so they come from the same look at the file, in the order
    // of keys.
    profile::ProfileStore::instance().read(drawingFile, [&](const profile::ProfileText* text) {
        for (const std::string& key : keys) {
            read.push_back(readStoredText(text, key));
        }
    });
    return read;
}

bool stillStored(const profile::ProfileText* text, const TextRead& read) {
    const auto now = text == nullptr ? std::nullopt : text->value(kConfig, read.key);
    // Equal only when both are missing, or both are present with the same bytes: a key read as ""
    // that is now gone counts as changed.
    return now.has_value() == read.stored.has_value() && (!now || *now == *read.stored);
}

std::vector<std::string> changedSinceRead(const profile::ProfileText* text,
                                          const std::vector<TextRead>& read) {
    std::vector<std::string> changed;
    for (const TextRead& r : read) {
        if (!stillStored(text, r)) {
            changed.push_back(r.key);
        }
    }
    return changed;
}

GuardedWriteResult
writeIfUnchanged(const std::string& drawingFile, const std::vector<TextRead>& read,
                 const std::vector<std::pair<std::string, std::string>>& values) {
    GuardedWriteResult result;
    ProfileBatch batch(drawingFile);
    for (const auto& [key, value] : values) {
        batch.write(kConfig, key, value);
    }
    profile::EditHooks hooks;
    // Runs inside apply, before the write. A non-empty reason refuses the write, and the keys
    // found changed are kept for the caller.
    hooks.check = [&](const profile::ProfileText* text) -> std::string {
        result.changed = changedSinceRead(text, read);
        return result.changed.empty() ? std::string() : "Changed by another program.";
    };
    const ProfileResult applied = batch.apply(hooks);
    result.written = applied.ok;
    // A refused write leaves error empty and changed filled; any other failure leaves changed
    // empty and copies the error.
    if (!applied.ok && result.changed.empty()) {
        result.error = applied.error;
    }
    return result;
}

void reportNoteNotWritten(Services& services, const std::string& drawingFile, int seq,
                          NoteRefusal why) {
    // SequenceChanged says the window has been reloaded; NoteChanged says the other program's note
    // is kept.
    const QString text =
        why == NoteRefusal::SequenceChanged
            ? QStringLiteral("The note of sequence %1 was not written: another program changed "
                             "or deleted the sequence in the drawing\n%2\nsince this window read "
                             "it, and the note's key may now belong to another sequence.\n\nThe "
                             "window now shows the drawing as the file holds it.")
            : QStringLiteral("The note of sequence %1 was not written: another program changed "
                             "it in the drawing\n%2\nsince this window read it.\n\nThe drawing "
                             "keeps the other program's note.");
    // %1 gets the sequence number and %2 the file name.
    warn(services, text.arg(seq).arg(fileName(drawingFile)));
}

void reportNoteFailure(Services& services, const std::string& drawingFile, int seq,
                       const std::string& reason) {
    MessageRequest request;
    request.text =
        QStringLiteral("The note of sequence %1 could not be written in the file\n%2\n\n%3")
            .arg(seq)
            .arg(fileName(drawingFile), QString::fromLocal8Bit(reason.c_str()));
    request.buttons = MsgButtons::Ok;
    request.icon = MsgIcon::Critical;
    request.title = kProgramTitle;
    services.message(request);
}

void reportTitleNotWritten(Services& services, const std::string& drawingFile,
                           const std::vector<std::string>& changed) {
    bool title = false;
    bool headline = false;
    for (const std::string& key : changed) {
        title = title || key == "txtTitle";
        headline = headline || key == "txtHead";
    }
    // Both keys name both texts, and the headline alone names the headline. Any other set, even
    // one holding neither key, names the title.
    const QString what = title && headline ? QStringLiteral("the title and the headline")
                         : headline        ? QStringLiteral("the headline")
                                           : QStringLiteral("the title");
    warn(services, QStringLiteral("The title and headline were not written: another program "
                                  "changed %1 in the drawing\n%2\nsince this dialog read them.\n\n"
                                  "The drawing keeps the other program's title and headline.")
                       .arg(what, fileName(drawingFile)));
}

} // namespace tf
