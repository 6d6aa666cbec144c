// Writes of the profile functions: the file bytes before and after each call.

#include "platform/profile.h"
#include "profile_test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

using namespace std::literals;

namespace {

constexpr std::string_view kNoFile = "<no file>";

struct WriteCase {
    const char* what;
    std::string_view before; // kNoFile: the file does not exist
    const char* section;
    const char* key;
    const char* value;
    bool result;
    std::string_view after; // kNoFile: the file still does not exist
};

const WriteCase kWriteCases[] = {
    {"existing key replaced in place", "[s]\r\nk=1\r\nj=2\r\n", "s", "k", "9", true,
     "[s]\r\nk=9\r\nj=2\r\n"},
    {"key as the file spells it, other line ends kept", "[S]\r\n  Key = 1 \n[t]\n", "s", "KEY", "v",
     true, "[S]\r\nKey=v\r\n[t]\n"},
    {"last line without line end gains CR LF", "[s]\r\nk=1", "s", "k", "2", true, "[s]\r\nk=2\r\n"},
    {"same value and line end: nothing changes", "[s]\r\nk=1\r\n", "s", "k", "1", true,
     "[s]\r\nk=1\r\n"},
    {"LF file: only the written line gets CR LF", "[s]\na=1\nb=2\n", "s", "a", "3", true,
     "[s]\na=3\r\nb=2\n"},
    {"CR-only file", "[s]\rk=1\r", "s", "k", "2", true, "[s]\rk=2\r\n"},
    {"new key after the last key, before closing comments", "[s]\r\na=1\r\n;c\r\n\r\n[t]\r\n", "s",
     "b", "2", true, "[s]\r\na=1\r\nb=2\r\n;c\r\n\r\n[t]\r\n"},
    {"new key in a section without keys goes after the header", "[s]\r\n;c\r\n[t]\r\n", "s", "b",
     "2", true, "[s]\r\nb=2\r\n;c\r\n[t]\r\n"},
    {"a line without = is not a key", "[s]\nk\n", "s", "k", "1", true, "[s]\nk=1\r\nk\n"},
    {"new key after a last line without line end", "[s]\r\na=1", "s", "b", "2", true,
     "[s]\r\na=1\r\nb=2\r\n"},
    {"new key after a header without line end", "[s]", "s", "b", "2", true, "[s]\r\nb=2\r\n"},
    {"new section at the end", "[s]\r\na=1\r\n", "t", "b", "2", true,
     "[s]\r\na=1\r\n[t]\r\nb=2\r\n"},
    {"new section after closing empty lines", "[s]\r\na=1\r\n\r\n\n", "t", "b", "2", true,
     "[s]\r\na=1\r\n\r\n\n[t]\r\nb=2\r\n"},
    {"new key before the empty lines after the last key", "[s]\r\na=1\r\n\r\n\r\n[t]\r\n", "s", "b",
     "2", true, "[s]\r\na=1\r\nb=2\r\n\r\n\r\n[t]\r\n"},
    {"rewritten key keeps the empty lines after it", "[s]\na=1\n\n\nb=2\n", "s", "a", "3", true,
     "[s]\na=3\r\n\n\nb=2\n"},
    {"deleted key leaves the empty lines after it", "[s]\r\na=1\r\n\r\n\nb=2\r\n", "s", "a",
     nullptr, true, "[s]\r\n\r\n\nb=2\r\n"},
    {"deleted section leaves the empty lines", "[s]\r\n\r\na=1\n\n[t]\r\n", "s", nullptr, nullptr,
     true, "\r\n\n[t]\r\n"},
    {"new section after a last line without line end", "x", "t", "b", "2", true,
     "x\r\n[t]\r\nb=2\r\n"},
    {"new section after a CR-only end", "[s]\r", "t", "b", "2", true, "[s]\r[t]\r\nb=2\r\n"},
    {"new section in an empty file", "", "t", "b", "2", true, "[t]\r\nb=2\r\n"},
    {"missing file is created", kNoFile, "t", "b", "2", true, "[t]\r\nb=2\r\n"},
    {"value written exactly as given", "[s]\r\n", "s", "k", "  \"q\" ;x ", true,
     "[s]\r\nk=  \"q\" ;x \r\n"},
    {"names lose their outer spaces", "", "  t  ", "  b c  ", "v", true, "[t]\r\nb c=v\r\n"},
    {"empty value", "[s]\r\nk=1\r\n", "s", "k", "", true, "[s]\r\nk=\r\n"},
    {"delete a key", "[s]\r\na=1\r\nb=2\r\n", "s", "A", nullptr, true, "[s]\r\nb=2\r\n"},
    {"deleting the last key keeps the header", "[s]\r\na=1\r\n[t]\r\n", "s", "a", nullptr, true,
     "[s]\r\n[t]\r\n"},
    {"deleting a missing key changes nothing", "[s]\r\n;a=1\r\na\r\n", "s", "a", nullptr, true,
     "[s]\r\n;a=1\r\na\r\n"},
    {"deleting in a missing file creates none", kNoFile, "s", "a", nullptr, true, kNoFile},
    {"delete a section, keeping its comments", "[s]\r\na=1\r\n;c\r\nb=2\r\nx\r\n[t]\r\nc=3\r\n",
     "S", nullptr, nullptr, true, ";c\r\nx\r\n[t]\r\nc=3\r\n"},
    {"deleting a missing section changes nothing", "[s]\r\na=1\r\n", "t", nullptr, nullptr, true,
     "[s]\r\na=1\r\n"},
    {"a null section with a key fails", "[s]\r\na=1\r\n", nullptr, "a", "2", false,
     "[s]\r\na=1\r\n"},
    {"all null only flushes", "[s]\r\na=1\r\n", nullptr, nullptr, nullptr, true, "[s]\r\na=1\r\n"},
    {"the first of duplicate sections is written", "[s]\r\nk=1\r\n[S]\r\nk=2\r\n", "s", "k", "9",
     true, "[s]\r\nk=9\r\n[S]\r\nk=2\r\n"},
    {"the first of duplicate keys is deleted", "[s]\r\nk=1\r\nK=2\r\n", "s", "k", nullptr, true,
     "[s]\r\nK=2\r\n"},
    {"the first of duplicate sections is deleted", "[s]\r\nk=1\r\n[S]\r\nk=2\r\n", "s", nullptr,
     nullptr, true, "[S]\r\nk=2\r\n"},
    {"banner bytes, NULs included, stay", "ban\0ner\r\nk=1\r\n[s]\r\nk=1\r\n"sv, "s", "k", "2",
     true, "ban\0ner\r\nk=1\r\n[s]\r\nk=2\r\n"sv},
    {"the section named \"\"", "x=1\r\n[]\r\nk=1\r\n", "", "k", "2", true, "x=1\r\n[]\r\nk=2\r\n"},
    {"header text after ] is ignored", "[s] junk=1\r\nk=1\r\n", "s", "junk", "2", true,
     "[s] junk=1\r\nk=1\r\njunk=2\r\n"},
    // Names that would not read back as written are refused.
    {"empty key name", "[s]\r\n", "s", "  ", "v", false, "[s]\r\n"},
    {"key name starting with [", "[s]\r\n", "s", "[k", "v", false, "[s]\r\n"},
    {"key name starting with ;", "[s]\r\n", "s", ";k", "v", false, "[s]\r\n"},
    {"line break in a value", "[s]\r\n", "s", "k", "a\r\n[x]", false, "[s]\r\n"},
    {"line break in a section name", "[s]\r\n", "s\nt", "k", "v", false, "[s]\r\n"},
    {"key name holding =", "[s]\r\n", "s", "k=x", "v", false, "[s]\r\n"},
    {"key name ending in a tab", "[s]\r\n", "s", "k\t", "v", false, "[s]\r\n"},
    {"key name starting with a vertical tab", "[s]\r\n", "s", "\vk", "v", false, "[s]\r\n"},
    {"section name holding ]", "[s]\r\n", "s]t", "k", "v", false, "[s]\r\n"},
    {"section name ending in a tab", "[s]\r\n", "s\t", "k", "v", false, "[s]\r\n"},
    {"deleting with a key name holding =", "[s]\r\nk=x\r\n", "s", "k=x", nullptr, false,
     "[s]\r\nk=x\r\n"},
    {"deleting a section whose name holds ]", "[s]\r\n", "s]", nullptr, nullptr, false, "[s]\r\n"},
};

TEST(ProfileWriteTest, WritesGiveTheWindowsBytes) {
    for (const WriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const std::string file = dir.filePath("write.rzf").toStdString();
        if (c.before != kNoFile) {
            tf::test::writeBytes(file, c.before);
        }
        EXPECT_EQ(WritePrivateProfileStringA(c.section, c.key, c.value, file.c_str()), c.result);
        const std::optional<std::string> after = tf::test::readBytes(file);
        if (c.after == kNoFile) {
            EXPECT_FALSE(after.has_value());
        } else {
            ASSERT_TRUE(after.has_value());
            EXPECT_EQ(*after, c.after);
        }
    }
}

TEST(ProfileWriteTest, RefusedNamesAddNothingWhenRepeated) {
    // A key "k=x" would be read back as the key "k" with the value "x=v": each
    // write would add one more line that no read finds.
    QTemporaryDir dir;
    const std::string file = dir.filePath("names.rzf").toStdString();
    tf::test::writeBytes(file, "[s]\r\na=1\r\n");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(WritePrivateProfileStringA("s", "k=x", "v", file.c_str()));
        EXPECT_FALSE(WritePrivateProfileStringA("s]", "k", "v", file.c_str()));
        EXPECT_FALSE(WritePrivateProfileStringA("s", "k\t", "v", file.c_str()));
    }
    EXPECT_EQ(tf::test::readBytes(file), "[s]\r\na=1\r\n");
    // Every name that is accepted reads back as written.
    for (const char* name : {"k x", "k;x", "k]x", "k[", "K", "k\"q\""}) {
        ASSERT_TRUE(WritePrivateProfileStringA("s", name, "v", file.c_str())) << name;
        char buffer[16] = {};
        EXPECT_EQ(GetPrivateProfileStringA("s", name, "", buffer, sizeof buffer, file.c_str()), 1u)
            << name;
        EXPECT_STREQ(buffer, "v") << name;
    }
    for (const char* section : {"t[x", "t=x", "t;x"}) {
        ASSERT_TRUE(WritePrivateProfileStringA(section, "k", "w", file.c_str())) << section;
        EXPECT_EQ(GetPrivateProfileIntA(section, "k", 7, file.c_str()), 0) << section;
        char buffer[16] = {};
        GetPrivateProfileStringA(section, "k", "", buffer, sizeof buffer, file.c_str());
        EXPECT_STREQ(buffer, "w") << section;
    }
}

TEST(ProfileWriteTest, SeveralNewKeysStayInTheOrderWritten) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("order.rzf").toStdString();
    tf::test::writeBytes(file, "[s]\r\na=1\r\n; end of s\r\n[t]\r\n");
    for (const char* key : {"c", "b", "d"}) {
        ASSERT_TRUE(WritePrivateProfileStringA("s", key, key, file.c_str()));
    }
    ASSERT_TRUE(WritePrivateProfileStringA("u", "x", "1", file.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("U", "y", "2", file.c_str()));
    EXPECT_EQ(tf::test::readBytes(file),
              "[s]\r\na=1\r\nc=c\r\nb=b\r\nd=d\r\n; end of s\r\n[t]\r\n[u]\r\nx=1\r\ny=2\r\n");
}

TEST(ProfileWriteTest, ReadsSeeEveryWriteAndEveryOutsideChange) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("live.rzf").toStdString();
    ASSERT_TRUE(WritePrivateProfileStringA("Frame1", "frame", "1", file.c_str()));
    EXPECT_EQ(GetPrivateProfileIntA("frame1", "frame", -1, file.c_str()), 1);
    // Another program rewrites the file in place, same size, same second.
    tf::test::writeBytes(file, "[Frame1]\r\nframe=2\r\n");
    EXPECT_EQ(GetPrivateProfileIntA("frame1", "frame", -1, file.c_str()), 2);
    ASSERT_TRUE(WritePrivateProfileStringA("Frame1", "frame", "3", file.c_str()));
    EXPECT_EQ(tf::test::readValue(file, "Frame1", "frame"), "3");
    ASSERT_TRUE(QFile::remove(QString::fromStdString(file)));
    EXPECT_EQ(GetPrivateProfileIntA("frame1", "frame", -1, file.c_str()), -1);
    tf::test::writeBytes(file, "[Frame1]\r\nframe=4\r\n");
    EXPECT_EQ(GetPrivateProfileIntA("frame1", "frame", -1, file.c_str()), 4);
}

} // namespace
