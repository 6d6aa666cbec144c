#pragma once
// A batch of profile writes applied to the file at once. Applying a batch gives
// exactly the file that the same WritePrivateProfileStringA calls, made one by
// one in the same order, would give, but reads and replaces the file once.
// A failed apply leaves the file as it was and says why.

#include "platform/profile_store.h"

#include <optional>
#include <string>
#include <vector>

namespace tf {

struct ProfileResult {
    bool ok = true;
    std::string error; // a short reason for the user when !ok
};

class ProfileBatch {
public:
    explicit ProfileBatch(std::string fileName);

    const std::string& fileName() const { return m_fileName; }

    // The same meaning as WritePrivateProfileStringA's arguments: no value
    // deletes the key.
    void write(const std::string& section, const std::string& key,
               std::optional<std::string> value);
    // Deletes the section with its keys (a write with no key name).
    void deleteSection(const std::string& section);

    bool empty() const { return m_ops.empty(); }
    // Writes the collected changes; a successful apply empties the batch, a
    // failed one keeps it. A name that could not be read back as written
    // (an empty key, a key starting with "[" or ";" or holding "=", a section
    // holding "]", a name starting or ending with a tab, a line break) fails
    // the whole batch before the file is touched. `hooks` run as the file is
    // written (profile::EditHooks).
    ProfileResult apply(const profile::EditHooks& hooks = {});

private:
    struct Op {
        std::string section;
        std::optional<std::string> key;
        std::optional<std::string> value;
    };
    std::string m_fileName;
    std::vector<Op> m_ops;
};

} // namespace tf
