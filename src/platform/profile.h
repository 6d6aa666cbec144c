#pragma once
// Profile (INI) file functions with the results of the Windows functions of the
// same names: the drawing file is read and written only through these.
// Strings are raw bytes: text values are the drawing's code-page bytes, which
// the program keeps as they are. A write whose section or key name the read
// would not find again (see makeEdit, platform/profile_store.h) fails and
// changes nothing.

#include <cstdint>

std::uint32_t GetPrivateProfileStringA(const char* section, const char* key,
                                       const char* defaultValue, char* buffer, std::uint32_t size,
                                       const char* fileName);
std::int32_t GetPrivateProfileIntA(const char* section, const char* key, std::int32_t defaultValue,
                                   const char* fileName);
bool WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                const char* fileName);
