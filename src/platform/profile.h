#pragma once
// Profile (INI) file functions with the results of the Windows functions of the
// same names: the drawing file is read and written only through these.
// Strings are raw bytes; the caller converts text values to and from the
// drawing's code page.

#include <cstdint>

std::uint32_t GetPrivateProfileStringA(const char* section, const char* key,
                                       const char* defaultValue, char* buffer, std::uint32_t size,
                                       const char* fileName);
std::int32_t GetPrivateProfileIntA(const char* section, const char* key, std::int32_t defaultValue,
                                   const char* fileName);
bool WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                const char* fileName);
