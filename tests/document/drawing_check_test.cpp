// Files that are drawings and files that are not, told apart before a drawing
// is opened.

#include "document/drawing_check.h"

#include "drawing_file_support.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using namespace std::literals;
using test::TempDrawing;

TEST(DrawingCheck, DrawingsAndOtherFiles) {
    struct Case {
        const char* what;
        std::string_view bytes;
        bool drawing;
    };
    const Case cases[] = {
        {"Config section", "[Config]\r\nline=1\r\n", true},
        {"first sequence alone", "[Frame1]\r\nframe=1\r\n", true},
        {"banner then Config", "       Tactiform        \r\n\r\n[Config]\r\n", true},
        {"any letter case and blanks", " \t[ cOnFiG ] tail\r\n", true},
        {"CR-only line ends", "x\r[frame1]\rframe=1", true},
        {"LF line ends and a byte-order mark", "\xEF\xBB\xBF[Config]\n", true},
        {"code-page bytes in values", "[Config]\r\nNotes1=\xE8\x81\xFF\r\n", true},
        {"empty file", "", false},
        {"banner alone", "       Tactiform        \r\n\r\n========================\r\n\r\n", false},
        {"only other sections", "[Frame2]\r\n[Configs]\r\n[Frame10]\r\n", false},
        {"names only in keys and comments", "[x]\r\nConfig=1\r\n;[Frame1]\r\n", false},
        {"NUL bytes in a section", "[Config]\r\n\0"sv, false},
        {"NUL bytes in a later section", "[Config]\r\n[x]\r\nk=\0"sv, false},
        {"NUL bytes in a header line", "[Frame1]\0\r\n"sv, false},
        {"NUL bytes in the banner only", "Tactiform\r\n\0\0\0\r\n[Config]\r\n"sv, true},
        {"PNG signature", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(looksLikeDrawing(c.bytes), c.drawing) << c.what;
    }
}

TEST(DrawingCheck, FilesAreReadAndLeftAsTheyAre) {
    TempDrawing drawing("[Config]\r\n");
    EXPECT_EQ(checkDrawingFile(drawing.path()).kind, DrawingCheck::Kind::Drawing);

    TempDrawing picture;
    const std::string png =
        test::readBytes(std::string(TACTIFORM_TEST_DATA) + "/startup/not_a_drawing.rzf");
    ASSERT_FALSE(png.empty());
    picture.write(png);
    EXPECT_EQ(checkDrawingFile(picture.path()).kind, DrawingCheck::Kind::NotADrawing);
    EXPECT_EQ(picture.bytes(), png);

    const DrawingCheck missing = checkDrawingFile(drawing.folder() + "/none.rzf");
    EXPECT_EQ(missing.kind, DrawingCheck::Kind::Unreadable);
    EXPECT_FALSE(missing.error.empty());
}

} // namespace
} // namespace tf
