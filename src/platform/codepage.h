#pragma once
// Text values of a drawing are bytes in the Windows code page of the drawing's
// character set (238 Central European = windows-1250, 204 Cyrillic =
// windows-1251, ...; any unknown set is windows-1252). The program keeps them
// as those bytes in memory too: fromCodePage turns them into UTF-8 only to show
// or measure them, with the character set of that moment, and toCodePage turns
// only what the user types into bytes.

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

// The bytes to store for a text that was read as `stored` and is now shown as
// `shownUtf8`: the stored bytes themselves while the shown text is still their
// decoding (so bytes the code page does not define survive), else the shown
// text encoded.
std::string storedBytesFor(const std::string& stored, const std::string& shownUtf8, int charset);

} // namespace tf
