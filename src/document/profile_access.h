#pragma once
// The program's reads and writes of single keys of a drawing file. Values pass
// as the bytes the file holds: text values stay in the code page of the
// drawing's character set in memory too, and only a reader that shows or
// measures one decodes it (fromCodePage, platform/codepage.h) with the
// character set of that moment. A change of character set thus changes how
// the texts look, never what the file holds. Section and key names are ASCII.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

namespace profile {
class ProfileText;
} // namespace profile

class ProfileAccess {
public:
    // charset: the drawing's character set, carried for the readers that
    // decode what they read; the access itself never converts.
    ProfileAccess(std::string fileName, int charset);

    const std::string& fileName() const { return m_fileName; }
    int charset() const { return m_charset; }

    // The program's string read: a buffer of N characters passed with the
    // size N - 1, so at most N - 2 characters arrive; the text before the
    // first NUL is kept. Missing key: "". The bytes as stored.
    std::string readProfileString(const std::string& section, const std::string& key,
                                  int bufferSize) const;
    // The same read (kept for the callers that named the bytes explicitly).
    std::string readProfileRaw(const std::string& section, const std::string& key,
                               int bufferSize) const;

    // A list value read in full: the read starts with the program's buffer of
    // 7000 and grows while the value fills it, up to kListValueLimit bytes.
    // `cut` tells that the value was longer than that and lost its tail.
    struct ListValue {
        std::string text;
        bool cut = false;
    };
    static constexpr std::uint32_t kListValueLimit = 512 * 1024;
    ListValue readListValue(const std::string& section, const std::string& key) const;
    // The same read as a view: of the session's look at the file where the
    // section is one of the session's, else of storage, which the read fills.
    // The view lasts while the access and storage do.
    struct ListView {
        std::string_view text;
        bool cut = false;
    };
    ListView readListView(const std::string& section, const std::string& key,
                          std::string& storage) const;

    // The integer read: the default when the key is missing, else the decimal
    // number at the start of the value (0 when it starts with no digit).
    std::int32_t readProfileInt(const std::string& section, const std::string& key,
                                std::int32_t defaultValue) const;

    // One write straight to the file, the value's bytes as given; false when
    // it could not be written. Not within a read session.
    bool writeProfileString(const std::string& section, const std::string& key,
                            const std::string& value) const;

    // Runs work with an access whose reads of the named sections come from one
    // look at the file, taken before work starts: the file is checked once
    // rather than once per read. The reads give exactly what the profile
    // functions give; reads of other sections go to the file as usual. Within
    // an access that has a session already, work runs on that one.
    // look, when given, is called before work with the file's text as that
    // look found it, held (null: no file); it must not call the store. Within
    // a session already, it sees a look of its own.
    using Look = std::function<void(const std::shared_ptr<const profile::ProfileText>& text)>;
    void readSession(const std::vector<std::string>& sections,
                     const std::function<void(const ProfileAccess&)>& work,
                     const Look& look = {}) const;

private:
    struct Snapshot;
    // The value as a read with an unlimited buffer gives it (one pair of
    // quotes removed, cut at a NUL) when the section is one of the session's,
    // "" for a missing key; nullopt for any other section.
    std::optional<std::string_view> sessionValue(const std::string& section,
                                                 const std::string& key) const;
    std::string readValue(const std::string& section, const std::string& key,
                          std::uint32_t size) const;

    std::string m_fileName;
    int m_charset;
    std::shared_ptr<const Snapshot> m_snapshot;
};

} // namespace tf
