#pragma once
// The texts of the web page export. A drawing's texts are the bytes its file
// holds, in the code page of its character set; the page is written in that
// same code page and names it in its Content-Type line, so the bytes go into
// the page as they are. Only the four characters that act as markup are
// replaced, so that no text of a drawing can add tags or script to the page.

#include "output/wrap_text.h"

#include <QString>

#include <string>
#include <vector>

namespace tf {

// The characters of a text in the code page of charset, each as its bytes:
// one byte each in the single-byte code pages, one or two in the double-byte
// ones (932, 936, 949, 950). A lead byte stands alone when the next byte
// cannot follow it: a browser then reads that next byte on its own, so a "<"
// after a lead byte must still count as a "<". The pieces joined give the
// text back unchanged.
std::vector<std::string> codePageCharacters(const std::string& bytes, int charset);

// The charset name the page gives for a Windows character set:
// "Windows-1250" for 238, "Windows-1251" for 204 and so on; "Windows-1252" for
// a set the table does not hold.
QString htmlCharsetName(int charset);
// The charset name for the drawing's font setting ("font" key of "Config";
// 238 when it gives none).
QString getHtmlCharset(const std::string& drawingFile);

// The text with "&", "<", ">" and '"' written as character references; every
// other byte stays. Works on whole characters, so a byte of a double-byte
// character is never taken for one of the four.
std::string escapeMarkup(const std::string& bytes, int charset);

// The headline for the page (in and out): every separator (the character with
// the code 174, kLineSeparatorByte) becomes "<BR>", a separator at the very end
// a trailing "<BR>"; the pieces between are escaped.
void headToHtml(std::string& text, int charset);

} // namespace tf
