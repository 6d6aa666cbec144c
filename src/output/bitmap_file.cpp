#include "output/bitmap_file.h"

#include "platform/atomic_file.h"

#include <cstdint>

namespace tf {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 3780; // 96 dots an inch

void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>((v >> shift) & 0xFF);
    }
}

} // namespace

std::string encodeBitmap24(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    const QImage source =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
            ? image
            : image.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(source.width());
    const auto height = static_cast<std::uint32_t>(source.height());
    const std::uint32_t stride = (width * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = stride * height;
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    std::string out;
    out.reserve(offset + pixelBytes);
    out += "BM";
    put32(out, offset + pixelBytes);
    put32(out, 0); // two reserved words
    put32(out, offset);
    put32(out, kInfoHeaderSize);
    put32(out, width);
    put32(out, height); // positive: the last row comes first
    put16(out, 1);      // planes
    put16(out, 24);     // bits a pixel
    put32(out, 0);      // no compression
    put32(out, pixelBytes);
    put32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    put32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    put32(out, 0); // colours used
    put32(out, 0); // important colours

    std::string row(stride, '\0');
    for (std::uint32_t y = height; y-- > 0;) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(y)));
        char* p = row.data();
        for (std::uint32_t x = 0; x < width; ++x) {
            const QRgb c = line[x];
            *p++ = static_cast<char>(qBlue(c));
            *p++ = static_cast<char>(qGreen(c));
            *p++ = static_cast<char>(qRed(c));
        }
        out += row;
    }
    return out;
}

std::string writeBitmapFile(const QImage& image, const std::string& path) {
    if (image.isNull()) {
        return "There is no picture to write.";
    }
    return replaceFile(path, encodeBitmap24(image), LinkHandling::Replace);
}

} // namespace tf
