#include "output/bitmap_file.h"

#include "export_fixture.h"

#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstdint>

namespace tf::test {
namespace {

std::uint32_t u32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t u16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

TEST(BitmapFile, HeaderRowsAndPaddingOfA24BitUncompressedBitmap) {
    // 3 pixels a row: 9 bytes of colour, padded to 12.
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(10, 20, 30));
    image.setPixel(1, 0, qRgb(40, 50, 60));
    image.setPixel(2, 0, qRgb(70, 80, 90));
    image.setPixel(0, 1, qRgb(1, 2, 3));
    image.setPixel(1, 1, qRgb(4, 5, 6));
    image.setPixel(2, 1, qRgb(7, 8, 9));
    const std::string b = encodeBitmap24(image);

    ASSERT_EQ(b.size(), 54u + 2 * 12);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(u32(b, 2), b.size());
    EXPECT_EQ(u32(b, 10), 54u);   // pixels start
    EXPECT_EQ(u32(b, 14), 40u);   // information header
    EXPECT_EQ(u32(b, 18), 3u);    // width
    EXPECT_EQ(u32(b, 22), 2u);    // height, bottom-up
    EXPECT_EQ(u16(b, 26), 1u);    // planes
    EXPECT_EQ(u16(b, 28), 24u);   // bits a pixel
    EXPECT_EQ(u32(b, 30), 0u);    // uncompressed
    EXPECT_EQ(u32(b, 34), 24u);   // pixel bytes
    EXPECT_EQ(u32(b, 38), 3780u); // 96 dots an inch
    // The bottom row comes first, blue green red, then the padding.
    EXPECT_EQ(b.substr(54, 12), std::string("\x03\x02\x01\x06\x05\x04\x09\x08\x07\0\0\0", 12));
    EXPECT_EQ(b.substr(66, 12), std::string("\x1e\x14\x0a\x3c\x32\x28\x5a\x50\x46\0\0\0", 12));

    const QImage back = QImage::fromData(QByteArray::fromStdString(b), "BMP");
    ASSERT_EQ(back.size(), image.size());
    EXPECT_EQ(back.pixel(2, 0), image.pixel(2, 0));
    EXPECT_EQ(back.pixel(0, 1), image.pixel(0, 1));
}

TEST(BitmapFile, WidthsOfEveryPaddingRoundTrip) {
    for (int width = 1; width <= 5; ++width) {
        QImage image(width, 3, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(200, 100, 50));
        image.setPixel(width - 1, 2, qRgb(9, 8, 7));
        const std::string b = encodeBitmap24(image);
        EXPECT_EQ(b.size(), 54u + 3u * ((3u * width + 3u) & ~3u)) << width;
        const QImage back = QImage::fromData(QByteArray::fromStdString(b), "BMP");
        ASSERT_EQ(back.size(), image.size()) << width;
        EXPECT_EQ(back.pixel(0, 0) & 0xFFFFFF, 0xC86432u) << width;
        EXPECT_EQ(back.pixel(width - 1, 2) & 0xFFFFFF, 0x090807u) << width;
    }
    EXPECT_TRUE(encodeBitmap24(QImage()).empty());
}

TEST(BitmapFile, AWriteReplacesTheFileKeepingItsPermissionsAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pic.bmp");
    writeFileBytes(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_EQ(writeBitmapFile(image, QFile::encodeName(path).toStdString()), "");
    EXPECT_EQ(QImage(path).size(), QSize(4, 4));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"pic.bmp"}));
}

TEST(BitmapFile, AFailedWriteNamesTheReasonAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pic.bmp");
    writeFileBytes(path, "old");
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
    QImage image(4, 4, QImage::Format_RGB32);
    const std::string reason = writeBitmapFile(image, QFile::encodeName(path).toStdString());
    ::chmod(folder.constData(), 0755);
    EXPECT_EQ(reason, "The folder is read-only.");
    EXPECT_EQ(readFileBytes(path), "old");
}

} // namespace
} // namespace tf::test
