// Reads of the profile functions against the results the Windows functions give.

#include "platform/profile.h"
#include "profile_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace std::literals;

namespace {

// Lines before the first header can be found under no section name, not even "". The [unclosed]
// section's lines end in LF, in CR, and in LF again, and the last line has no line end.
const std::string_view kReadFile = "banner line\r\n"
                                   "key0=banner\r\n"
                                   "[Config]\r\n"
                                   "colorOff=255\r\n"
                                   "  Spaced Key  =  spaced value  \r\n"
                                   "empty=\r\n"
                                   "quoted=\"  in quotes  \"\r\n"
                                   "single='x'\r\n"
                                   "mismatch=\"abc'\r\n"
                                   "lonequote=\"\r\n"
                                   "semi=a;b\r\n"
                                   ";comment=1\r\n"
                                   "  ; indented=2\r\n"
                                   "#hash=3\r\n"
                                   "noequals\r\n"
                                   "dup=first\r\n"
                                   "DUP=second\r\n"
                                   "eq=a=b\r\n"
                                   "\tTabbed\t=\tv\v\r\n"
                                   "\r\n"
                                   "[config]\r\n"
                                   "colorOff=999\r\n"
                                   "other=only in the second\r\n"
                                   "[ Frame1 ] ignored=1\r\n"
                                   "frame=1\r\n"
                                   "[unclosed\n"
                                   "k=lf\r"
                                   "k2=cr\n"
                                   "\n\n"
                                   "[]\r\n"
                                   "k=empty name\r\n"
                                   "[Numbers]\r\n"
                                   "neg=-1\r\n"
                                   "big=4294967297\r\n"
                                   "plus=+42abc\r\n"
                                   "none=abc\r\n"
                                   "quotedNum=\" -7\"\r\n"
                                   "space=  12 34\r\n"
                                   "hex=0x10\r\n"
                                   "minusOnly=-\r\n"
                                   "huge=99999999999999999999999\r\n"
                                   "last=no line end";

// SetUp writes the read file afresh into a new temporary folder for each test.
class ProfileReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath("read.rzf").toStdString();
        tf::test::writeBytes(m_file, kReadFile);
    }
    QTemporaryDir m_dir;
    std::string m_file;
};

// One read and its expected result: the leading bytes of the buffer, where '#' is a guard byte the
// read must leave alone, and the count returned.
struct StringCase {
    const char* section;
    const char* key;
    const char* defaultValue;
    std::uint32_t size;
    std::string_view buffer; // the first bytes of the buffer after the call
    std::uint32_t count;
};

TEST_F(ProfileReadTest, StringReadsGiveTheWindowsResults) {
    // Names are trimmed and match in any case. Matching double or single quotes are stripped;
    // unmatched ones are kept. Lines that start with ';', even when indented, are comments, but
    // '#' starts an ordinary key. Of equal keys the first wins, and a value runs past further '='
    // to the line end. Only the first of "Config" and "config" is searched, so "other" gives the
    // default. Text after a header's ']' is dropped.
    const StringCase cases[] = {
        {"Config", "colorOff", "d", 255, "255\0"sv, 3},
        {"config", "COLOROFF", "d", 255, "255\0"sv, 3},
        {"  Config  ", "  colorOff  ", "d", 255, "255\0"sv, 3},
        {"Config", "spaced key", "d", 255, "spaced value\0"sv, 12},
        {"Config", "empty", "d", 255, "\0"sv, 0},
        {"Config", "quoted", "d", 255, "  in quotes  \0"sv, 13},
        {"Config", "single", "d", 255, "x\0"sv, 1},
        {"Config", "mismatch", "d", 255, "\"abc'\0"sv, 5},
        {"Config", "lonequote", "d", 255, "\"\0"sv, 1},
        {"Config", "semi", "d", 255, "a;b\0"sv, 3},
        {"Config", ";comment", "d", 255, "d\0"sv, 1},
        {"Config", "; indented", "d", 255, "d\0"sv, 1},
        {"Config", "#hash", "d", 255, "3\0"sv, 1},
        {"Config", "noequals", "d", 255, "d\0"sv, 1},
        {"Config", "dup", "d", 255, "first\0"sv, 5},
        {"Config", "eq", "d", 255, "a=b\0"sv, 3},
        {"Config", "tabbed", "d", 255, "v\0"sv, 1},
        {"Config", "\tTabbed", "d", 255, "d\0"sv, 1},
        {"Config", "other", "d", 255, "d\0"sv, 1},
        {"Config", "", "d", 255, "d\0"sv, 1},
        {"Frame1", "frame", "d", 255, "1\0"sv, 1},
        {"Frame1", "ignored", "d", 255, "d\0"sv, 1},
        {"unclosed", "k", "d", 255, "lf\0"sv, 2},
        {"unclosed", "k2", "d", 255, "cr\0"sv, 2},
        {"", "k", "d", 255, "empty name\0"sv, 10},
        {"", "key0", "d", 255, "d\0"sv, 1},
        {"Numbers", "last", "d", 255, "no line end\0"sv, 11},
        // The default: missing section or key, trailing spaces gone, null as "".
        {"Nowhere", "k", "  dflt  ", 255, "  dflt\0"sv, 6},
        {"Config", "missing", nullptr, 255, "\0"sv, 0},
        {"Config", "missing", "   ", 255, "\0"sv, 0},
        // Buffer sizes: at most size - 1 characters and a NUL.
        {"Config", "colorOff", "d", 0, "##"sv, 0},
        {"Config", "colorOff", "d", 1, "\0#"sv, 0},
        {"Config", "colorOff", "d", 2, "2\0#"sv, 1},
        {"Config", "colorOff", "d", 3, "25\0#"sv, 2},
        {"Config", "colorOff", "d", 4, "255\0#"sv, 3},
        {"Config", "quoted", "d", 4, "  i\0#"sv, 3},
        {"Nowhere", "k", "abcdef", 4, "abc\0#"sv, 3},
        {"Nowhere", "k", "abcdef", 1, "\0#"sv, 0},
    };
    // A tab around a name in the file is trimmed, so "tabbed" finds "\tTabbed\t", but a tab in the
    // name asked for is kept, so "\tTabbed" finds nothing.
    for (const StringCase& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + (c.key ? c.key : "(null)") + " size " +
                     std::to_string(c.size));
        // A default loses its trailing spaces but keeps its leading ones, so "  dflt  " gives "
        // dflt" with count 6; a null default or one of spaces only gives an empty string.
        const auto read = tf::test::readString(m_file, c.section, c.key, c.defaultValue, c.size);
        // With size 1 only the NUL fits, so the count is 0; with size 0 nothing is written and
        // both guard bytes remain.
        EXPECT_EQ(read.count, c.count);
        // Only the expected bytes are compared; the string_view keeps NULs, so "255\0" checks the
        // terminator too.
        EXPECT_EQ(std::string_view(read.buffer).substr(0, c.buffer.size()), c.buffer);
    }
}

// A null section lists the sections whatever key is given, and the count leaves out the last NUL:
// "Config\0config\0Frame1\0unclosed\0Numbers\0" is 38 bytes. A key list gives names as spelled and
// trimmed, leaves out comments and lines without '=', and keeps both "dup" and "DUP".
TEST_F(ProfileReadTest, ListsOfSectionsAndKeys) {
    const StringCase cases[] = {
        // "[]" stays out of the list: its empty name would end the list.
        {nullptr, nullptr, "d", 255, "Config\0config\0Frame1\0unclosed\0Numbers\0\0"sv, 38},
        {nullptr, "colorOff", "d", 255, "Config\0config\0Frame1\0unclosed\0Numbers\0\0"sv, 38},
        {"CONFIG", nullptr, "d", 255,
         "colorOff\0Spaced Key\0empty\0quoted\0single\0mismatch\0lonequote\0semi\0#hash\0dup\0"
         "DUP\0eq\0Tabbed\0\0"sv,
         88},
        {"Numbers", nullptr, "d", 30, "neg\0big\0plus\0none\0quotedNum\0\0\0#"sv, 28},
        // A missing section, or one without keys, gives the default.
        {"Nowhere", nullptr, "dflt ", 255, "dflt\0"sv, 4},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(std::string(c.section ? c.section : "(null)") + " size " +
                     std::to_string(c.size));
        // With size 30 the Numbers list is cut: "neg" through "quotedNum\0" fill bytes 0 to 27,
        // "space" does not fit, and NULs at bytes 28 and 29 close the list, giving count 28.
        const auto read = tf::test::readString(m_file, c.section, c.key, c.defaultValue, c.size);
        EXPECT_EQ(read.count, c.count);
        EXPECT_EQ(std::string_view(read.buffer).substr(0, c.buffer.size()), c.buffer);
    }
}

// A cut list keeps its first size - 2 bytes, then two NULs, and counts size - 2. Size 7 gives
// "ab\0cd" plus two NULs with count 5, cutting "cde" mid-name. Size 13 gives the same bytes as the
// full list but counts 11, while size 14 counts 12. The ";c" line stays out of the key list.
TEST(ProfileListTest, ListThatDoesNotFitIsCutAndClosedByTwoNuls) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("list.rzf").toStdString();
    tf::test::writeBytes(file, "[ab]\r\n[cde]\r\n[Keys]\r\n;c\r\nab=1\r\ncde=2\r\n");
    // The full section list is "ab\0cde\0Keys\0\0" (13 bytes); a list that
    // only just fits counts as cut.
    const StringCase cases[] = {
        {nullptr, nullptr, "", 14, "ab\0cde\0Keys\0\0#"sv, 12},
        {nullptr, nullptr, "", 13, "ab\0cde\0Keys\0\0#"sv, 11},
        {nullptr, nullptr, "", 8, "ab\0cde\0\0#"sv, 6},
        {nullptr, nullptr, "", 7, "ab\0cd\0\0#"sv, 5},
        {nullptr, nullptr, "", 4, "ab\0\0#"sv, 2},
        {nullptr, nullptr, "", 3, "a\0\0#"sv, 1},
        {nullptr, nullptr, "", 2, "\0\0#"sv, 0},
        {nullptr, nullptr, "", 1, "\0#"sv, 0},
        {nullptr, nullptr, "", 0, "##"sv, 0},
        {"keys", nullptr, "", 9, "ab\0cde\0\0#"sv, 7},
        {"keys", nullptr, "", 8, "ab\0cde\0\0#"sv, 6},
        {"keys", nullptr, "", 5, "ab\0\0\0#"sv, 3},
        {"keys", nullptr, "", 2, "\0\0#"sv, 0},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(std::string(c.section ? c.section : "(null)") + " size " +
                     std::to_string(c.size));
        const auto read = tf::test::readString(file, c.section, c.key, c.defaultValue, c.size);
        EXPECT_EQ(read.count, c.count);
        EXPECT_EQ(std::string_view(read.buffer).substr(0, c.buffer.size()), c.buffer);
    }
}

// Values parse as an optional sign and decimal digits, stopping at the first other character:
// "+42abc" gives 42, "0x10" gives 0 and "  12 34" gives 12. Larger numbers wrap modulo 2^32. An
// empty value or a bare sign gives 0, while a missing key, a comment, a line without '=', or a
// null section or key gives the default.
TEST_F(ProfileReadTest, IntegerReads) {
    struct IntCase {
        const char* section;
        const char* key;
        std::int32_t defaultValue;
        std::int32_t expected;
    };
    const IntCase cases[] = {
        {"Config", "colorOff", -5, 255},
        {"CONFIG", "COLOROFF", -5, 255},
        {"Numbers", "neg", -5, -1},
        {"Numbers", "big", -5, 1}, // 2^32 + 1 wraps around
        {"Numbers", "plus", -5, 42},
        {"Numbers", "none", -5, 0},
        {"Numbers", "quotedNum", -5, -7},
        {"Numbers", "space", -5, 12},
        {"Numbers", "hex", -5, 0},
        {"Numbers", "minusOnly", -5, 0},
        {"Numbers", "huge", -5, -159383553}, // 10^23 - 1 modulo 2^32
        {"Config", "empty", -5, 0},
        {"Config", "missing", -5, -5},
        {"Config", "noequals", -5, -5},
        {"Config", ";comment", -5, -5},
        {"Nowhere", "k", 7, 7},
        {"Config", "", 7, 7},
        {nullptr, "k", 7, 7},
        {"Config", nullptr, 7, 7},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(std::string(c.section ? c.section : "(null)") + "/" +
                     (c.key ? c.key : "(null)"));
        EXPECT_EQ(GetPrivateProfileIntA(c.section, c.key, c.defaultValue, m_file.c_str()),
                  c.expected);
    }
}

// The three bytes EF BB BF before the header are skipped when reading and written back unchanged
// before the header.
TEST(ProfileBomTest, ByteOrderMarkBeforeTheFirstHeaderIsSkippedAndKept) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("bom.rzf").toStdString();
    tf::test::writeBytes(file, "\xEF\xBB\xBF[Config]\r\nline=2\r\n");
    EXPECT_EQ(GetPrivateProfileIntA("Config", "line", -1, file.c_str()), 2);
    ASSERT_TRUE(WritePrivateProfileStringA("Config", "line", "3", file.c_str()));
    EXPECT_EQ(tf::test::readBytes(file), "\xEF\xBB\xBF[Config]\r\nline=3\r\n");
}

// A missing file, a folder in its place and a null file name all read as empty: strings and
// numbers give their defaults, and the section list gives count 0 and an empty buffer rather than
// the default.
TEST(ProfileMissingFileTest, EveryReadGivesTheDefault) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("none.rzf").toStdString();
    EXPECT_EQ(tf::test::readValue(file, "Config", "font", "Arial"), "Arial");
    EXPECT_EQ(GetPrivateProfileIntA("frame1", "frame", -1, file.c_str()), -1);
    const auto sections = tf::test::readString(file, nullptr, nullptr, "x", 10);
    EXPECT_EQ(sections.count, 0U);
    EXPECT_EQ(sections.buffer[0], '\0');
    const std::string folder = dir.path().toStdString();
    EXPECT_EQ(tf::test::readValue(folder, "Config", "font", "Arial"), "Arial");
    EXPECT_EQ(GetPrivateProfileIntA("Config", "k", 3, nullptr), 3);
}

} // namespace
