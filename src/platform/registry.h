#pragma once
// The few registry places the program reads, answered from what this machine
// has. Only the system-information tool is looked up: under
// HKEY_LOCAL_MACHINE, "SOFTWARE\Microsoft\Shared Tools\MSINFO" value "PATH"
// gives the first system-information program found on the PATH, and
// "SOFTWARE\Microsoft\Shared Tools Location" value "MSINFO" gives nothing here.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tf {

constexpr std::int32_t HKEY_LOCAL_MACHINE = static_cast<std::int32_t>(0x80000002u);
constexpr std::uint32_t REG_SZ = 1;
constexpr std::uint32_t REG_DWORD = 4;

struct RegistryValue {
    std::uint32_t type = REG_SZ;
    std::string text;         // REG_SZ
    std::uint32_t number = 0; // REG_DWORD
};

class Registry {
public:
    virtual ~Registry() = default;
    virtual bool keyExists(std::int32_t root, const std::string& key) const = 0;
    virtual std::optional<RegistryValue> value(std::int32_t root, const std::string& key,
                                               const std::string& valueName) const = 0;
};

// The machine's answers. `findProgram` finds a program on the PATH (empty when
// none); tests give their own.
class SystemRegistry : public Registry {
public:
    using ProgramFinder = std::function<QString(const QString&)>;
    explicit SystemRegistry(ProgramFinder findProgram = {});

    bool keyExists(std::int32_t root, const std::string& key) const override;
    std::optional<RegistryValue> value(std::int32_t root, const std::string& key,
                                       const std::string& valueName) const override;

    // System-information programs, in the order they are looked for.
    static QStringList sysInfoPrograms();

private:
    QString firstSysInfoProgram() const;
    ProgramFinder m_find;
};

// Reads one value: true when it was read. A string comes back as it is, a
// number as its decimal text; on failure `value` becomes "".
bool GetKeyValue(const Registry& registry, std::int32_t root, const std::string& keyName,
                 const std::string& valueName, std::string& value);

} // namespace tf
