#pragma once
// The stored form of the drawing's description (the headline printed under the
// title): its rows, each in the code page of the drawing's character set,
// joined by the single byte 174 where the box has a line break (CR LF). A
// description without line breaks is stored as it stands.
//
// The separator is a byte, not a character: in the double-byte code pages
// (Japanese, Korean, Chinese) byte 174 can also be the second byte of a
// character, so a reader splits at character boundaries before it decodes.

#include <QString>

#include <string>
#include <vector>

namespace tf {

inline constexpr char kHeadlineSeparator = '\xAE';

// The description (CR LF breaks) as the bytes of "Config" key txtHead.
std::string encodeHeadlineBytes(const QString& description, int charset);

// The rows of a stored headline, still in the code page: split at every byte
// 174 that starts a character. A trailing 174 gives a last, empty row.
std::vector<std::string> splitHeadlineBytes(const std::string& stored, int charset);

// The stored headline as the description box shows it: every separator becomes
// CR LF, the rows are decoded from the code page.
QString decodeHeadlineBytes(const std::string& stored, int charset);

// True when the code page stores this character starting with byte 174; such a
// character would read back as a line break, so the description refuses it.
bool storesAsHeadlineSeparator(char32_t codePoint, int charset);

// True for the character sets whose code page has two-byte characters.
bool isDoubleByteCharset(int charset);
// True when byte b starts a two-byte character in the code page of charset.
bool isLeadByte(unsigned char b, int charset);

} // namespace tf
