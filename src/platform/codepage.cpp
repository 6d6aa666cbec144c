#include "platform/codepage.h"

#include <cerrno>
#include <memory>

#include <iconv.h>

namespace tf {

namespace {

struct IconvCloser {
    void operator()(void* cd) const { ::iconv_close(static_cast<iconv_t>(cd)); }
};
using Converter = std::unique_ptr<void, IconvCloser>;

Converter openConverter(const char* to, const char* from) {
    const iconv_t cd = ::iconv_open(to, from);
    return Converter(cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd);
}

// The length of the UTF-8 character that starts at text[0], or 1 for a byte
// that does not start a valid one.
std::size_t utf8Length(const char* text, std::size_t left) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (length > left) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

// Writes out what the converter holds back and returns it to its initial
// state.
void flush(iconv_t handle, std::string& out) {
    char chunk[64];
    char* outPtr = chunk;
    std::size_t outLeft = sizeof chunk;
    ::iconv(handle, nullptr, nullptr, &outPtr, &outLeft);
    out.append(chunk, static_cast<std::size_t>(outPtr - chunk));
}

// Converts text; a piece the target cannot take is replaced by `replacement`
// and the conversion goes on after it. Returns how many were replaced.
std::size_t convert(const char* to, const char* from, const std::string& text, bool fromUtf8,
                    std::string_view replacement, std::string& out) {
    out.clear();
    const Converter cd = openConverter(to, from);
    if (!cd) {
        out = text;
        return 0;
    }
    const auto handle = static_cast<iconv_t>(cd.get());
    std::size_t replaced = 0;
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char chunk[4096];
    while (inLeft > 0) {
        char* outPtr = chunk;
        std::size_t outLeft = sizeof chunk;
        const std::size_t result = ::iconv(handle, &in, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        out.append(chunk, static_cast<std::size_t>(outPtr - chunk));
        if (result != static_cast<std::size_t>(-1)) {
            // glibc counts characters it could only approximate; none are
            // expected without //TRANSLIT, but they count as replaced.
            replaced += result;
            continue;
        }
        if (error == E2BIG) {
            continue;
        }
        // An unconvertible or invalid character, or a cut one at the end. The
        // converters of Hebrew and Vietnamese hold a letter back until they
        // know whether an accent follows: it goes out before the marker.
        flush(handle, out);
        const std::size_t skip = fromUtf8 ? utf8Length(in, inLeft) : 1;
        out.append(replacement);
        ++replaced;
        in += skip;
        inLeft -= skip;
    }
    flush(handle, out);
    return replaced;
}

} // namespace

const char* codePageOfCharset(int charset) {
    switch (charset) {
    case 128:
        return "WINDOWS-31J"; // 932
    case 129:
        return "CP949";
    case 130:
        return "JOHAB";
    case 134:
        return "WINDOWS-936";
    case 136:
        return "CP950";
    case 161:
        return "WINDOWS-1253";
    case 162:
        return "WINDOWS-1254";
    case 163:
        return "WINDOWS-1258";
    case 177:
        return "WINDOWS-1255";
    case 178:
        return "WINDOWS-1256";
    case 186:
        return "WINDOWS-1257";
    case 204:
        return "WINDOWS-1251";
    case 222:
        return "WINDOWS-874";
    case 238:
        return "WINDOWS-1250";
    default:
        return "WINDOWS-1252";
    }
}

std::string toCodePage(const std::string& utf8, int charset) {
    std::string out;
    convert(codePageOfCharset(charset), "UTF-8", utf8, true, "?", out);
    return out;
}

std::string fromCodePage(const std::string& bytes, int charset) {
    std::string out;
    convert("UTF-8", codePageOfCharset(charset), bytes, false, "\xEF\xBF\xBD", out);
    return out;
}

bool fitsCodePage(const std::string& utf8, int charset) {
    std::string out;
    return convert(codePageOfCharset(charset), "UTF-8", utf8, true, "?", out) == 0;
}

std::string storedBytesFor(const std::string& stored, const std::string& shownUtf8, int charset) {
    if (fromCodePage(stored, charset) == shownUtf8) {
        return stored;
    }
    return toCodePage(shownUtf8, charset);
}

} // namespace tf
