/*
 * Answers registry queries from this machine instead of a real registry. SystemRegistry reports
 * one key under HKEY_LOCAL_MACHINE, and only while the finder locates one of the listed
 * system-information programs. Its "PATH" value is that program's path. GetKeyValue first asks
 * keyExists, then value, and turns the result into text.
 */
#include "platform/registry.h"

#include <QStandardPaths>

#include <algorithm>
#include <cctype>

namespace tf {

namespace {

const char* const kMsInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* const kMsInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Compares names ignoring ASCII case; each char goes to tolower as unsigned char so bytes above
// 127 stay in its defined range.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

SystemRegistry::SystemRegistry(ProgramFinder findProgram) : m_find(std::move(findProgram)) {
    // An empty finder falls back to searching the PATH with QStandardPaths.
    if (!m_find) {
        m_find = [](const QString& name) { return QStandardPaths::findExecutable(name); };
    }
}

QStringList SystemRegistry::sysInfoPrograms() {
    return {QStringLiteral("hardinfo"), QStringLiteral("hardinfo2"), QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor"), QStringLiteral("lshw-gtk")};
}

// Asks the finder on every call, with no caching, and returns the first hit in sysInfoPrograms()
// order, or empty.
QString SystemRegistry::firstSysInfoProgram() const {
    for (const QString& name : sysInfoPrograms()) {
        QString path = m_find(name);
        if (!path.isEmpty()) {
            return path;
        }
    }
    return {};
}

bool SystemRegistry::keyExists(std::int32_t root, const std::string& key) const {
    if (root != HKEY_LOCAL_MACHINE) {
        return false;
    }
    // The key exists only while a program is found, so on a machine with none GetKeyValue fails at
    // this step.
    return sameName(key, kMsInfoKey) && !firstSysInfoProgram().isEmpty();
}

std::optional<RegistryValue> SystemRegistry::value(std::int32_t root, const std::string& key,
                                                   const std::string& valueName) const {
    if (root != HKEY_LOCAL_MACHINE) {
        return std::nullopt;
    }
    if (sameName(key, kMsInfoKey) && sameName(valueName, "PATH")) {
        QString path = firstSysInfoProgram();
        if (path.isEmpty()) {
            return std::nullopt;
        }
        return RegistryValue{REG_SZ, path.toStdString(), 0};
    }
    // The shared-tools location has no counterpart on this system.
    (void)kMsInfoLocationKey;
    return std::nullopt;
}

bool GetKeyValue(const Registry& registry, std::int32_t root, const std::string& keyName,
                 const std::string& valueName, std::string& value) {
    if (!registry.keyExists(root, keyName)) {
        value.clear();
        return false;
    }
    std::optional<RegistryValue> v = registry.value(root, keyName, valueName);
    if (!v) {
        value.clear();
        return false;
    }
    if (v->type == REG_SZ) {
        // Keeps at most 1023 characters, then drops one trailing NUL: "abc\0" becomes "abc".
        std::string text = v->text.substr(0, 1023);
        if (!text.empty() && text.back() == '\0') {
            text.pop_back();
        }
        value = text;
    } else if (v->type == REG_DWORD) {
        value = std::to_string(v->number);
    }
    return true;
}

} // namespace tf
