#pragma once
// Text values of a drawing are bytes in the Windows code page of the drawing's
// character set (238 Central European = windows-1250, 204 Cyrillic =
// windows-1251, ...; any unknown set is windows-1252). In memory they are UTF-8.

#include <string>

namespace tf {

// The iconv name of the code page of a Windows character set number.
const char* codePageOfCharset(int charset);

// UTF-8 to the code page; a character the code page cannot hold becomes "?".
std::string toCodePage(const std::string& utf8, int charset);
// The code page to UTF-8; bytes that are not defined in it become U+FFFD.
std::string fromCodePage(const std::string& bytes, int charset);
// True when every character of the text has a place in the code page.
bool fitsCodePage(const std::string& utf8, int charset);

} // namespace tf
