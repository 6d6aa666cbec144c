// Damaged, hand-edited and old drawing files: every read gives a defined
// result and a write changes only the lines it must.

#include "platform/profile.h"
#include "platform/profile_batch.h"
#include "profile_test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace std::literals;

namespace {

// Fixtures are read from the profile folder beneath the TACTIFORM_TEST_DATA directory; the tests
// that write copy a fixture first, so their writes land on the copy.
std::string fixture(const char* name) {
    return std::string(TACTIFORM_TEST_DATA) + "/profile/" + name;
}

// Turns a NUL-separated list, as the reads return it, into its names and stops at the first empty
// name: a buffer "ab\0cd\0\0" gives {"ab", "cd"}.
std::vector<std::string> splitList(const tf::test::StringRead& read) {
    std::vector<std::string> names;
    std::size_t pos = 0;
    while (pos < read.buffer.size() && read.buffer[pos] != '\0') {
        const std::size_t end = read.buffer.find('\0', pos);
        names.push_back(read.buffer.substr(pos, end - pos));
        pos = end + 1;
    }
    return names;
}

// Every kind of read of every section and key the file lists, with buffer sizes
// from 0 up, each checked against the contract of the buffer.
void sweepReads(const std::string& file) {
    // The section list must leave room for its two closing NULs, so a buffer of size n counts at
    // most n - 2 characters, and none for sizes 0 and 1.
    for (std::uint32_t size : {0U, 1U, 2U, 3U, 10U, 255U}) {
        const auto sections = tf::test::readString(file, nullptr, nullptr, "d", size);
        ASSERT_LE(sections.count, size < 2 ? 0U : size - 2);
        // The helper's buffer holds two '#' guard bytes past the given size; finding them intact
        // shows the read wrote nothing beyond that size.
        EXPECT_EQ(sections.buffer.substr(size), "##");
    }
    // A 1 MiB buffer holds the whole list of any file here, so every section and then every key it
    // names is visited.
    const auto sections = tf::test::readString(file, nullptr, nullptr, "", 1 << 20);
    for (const std::string& section : splitList(sections)) {
        const auto keys = tf::test::readString(file, section.c_str(), nullptr, "", 1 << 20);
        for (const std::string& key : splitList(keys)) {
            // Sizes 0 to 3 hit the cut edge cases; 7000 lets ordinary values through whole and
            // cuts the 100000-character lines of the long-line test.
            for (std::uint32_t size : {0U, 1U, 2U, 3U, 7000U}) {
                const auto value =
                    tf::test::readString(file, section.c_str(), key.c_str(), "d", size);
                // A value fits at most size - 1 characters before its NUL, and size 0 allows none.
                ASSERT_LE(value.count, size == 0 ? 0U : size - 1);
                EXPECT_EQ(value.buffer.substr(size), "##");
                if (size > 0) {
                    // Whatever the cut, the byte just after the counted characters must be the
                    // closing NUL.
                    EXPECT_EQ(value.buffer[value.count], '\0');
                }
            }
            // The integer read's result is not checked: it only has to return for every key the
            // lists name.
            GetPrivateProfileIntA(section.c_str(), key.c_str(), -1, file.c_str());
        }
    }
}

// The file after a write is the file before it with one line put in (and a
// line end after a last line that had none).
void expectOnlyInserted(const std::string& before, const std::string& after,
                        std::string_view line) {
    // Removing the inserted text and comparing whole files proves no other byte moved. A file
    // whose last line "k=1" has no line end gets one before the new section, giving
    // "k=1\r\n[Tactiform]\r\nadded=1\r\n"; with the insertion removed, that is the original plus
    // "\r\n".
    const std::size_t at = after.find(line);
    ASSERT_NE(at, std::string::npos);
    std::string without = after;
    without.erase(at, line.size());
    if (without != before) {
        EXPECT_EQ(without, before + "\r\n");
    }
}

// Each parameter is a fixture file name, checked on its own copy by the sweep and the writes.
class DamagedFileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedFileTest, ReadsAreDefinedAndWritesKeepTheRest) {
    QTemporaryDir dir;
    // The fixture is copied into a temporary folder so the writes below never touch the test data.
    const std::string file = dir.filePath("copy.rzf").toStdString();
    const auto original = tf::test::readBytes(fixture(GetParam()));
    ASSERT_TRUE(original.has_value());
    tf::test::writeBytes(file, *original);
    sweepReads(file);

    // A new section is added; the check below expects its header and its one key inserted
    // together, with nothing else in the file touched.
    ASSERT_TRUE(WritePrivateProfileStringA("Tactiform", "added", "1", file.c_str()));
    const auto written = tf::test::readBytes(file);
    ASSERT_TRUE(written.has_value());
    expectOnlyInserted(*original, *written, "[Tactiform]\r\nadded=1\r\n");
    // It is read back with other capitals, because section and key names match regardless of case.
    EXPECT_EQ(tf::test::readValue(file, "tactiform", "ADDED"), "1");
    // A null key and a null value delete the whole section, which must bring back the original
    // bytes, allowing only the line end added before the section.
    ASSERT_TRUE(WritePrivateProfileStringA("Tactiform", nullptr, nullptr, file.c_str()));
    const auto removed = tf::test::readBytes(file);
    ASSERT_TRUE(removed.has_value());
    EXPECT_TRUE(*removed == *original || *removed == *original + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedFileTest,
                         ::testing::Values("old_style.rzf", "binary_garbage.rzf", "truncated.rzf",
                                           "truncated_header.rzf", "no_sections.rzf",
                                           "duplicates.rzf", "nul_bytes.rzf", "numbers.rzf"));

// Lookups use other capitals than the file (frame1, frame2) and still find the sections, while the
// section list gives the names as the file spells them. A missing section such as frame3 gives the
// default.
TEST(DamagedFileReadTest, OldWindowsStyleFile) {
    const std::string file = fixture("old_style.rzf");
    EXPECT_EQ(tf::test::readValue(file, "Config", "txttitle"), "Zone press");
    // The byte 0xAE comes back unchanged.
    EXPECT_EQ(tf::test::readValue(file, "Config", "txtHead"), "Line one\xAELine two");
    EXPECT_EQ(tf::test::readValue(file, "Config", "txtoff0", "", 9), "1");
    EXPECT_EQ(tf::test::readValue(file, "Config", "font"), "Arial,238,");
    EXPECT_EQ(GetPrivateProfileIntA("Frame1", "angleOff0", -1, file.c_str()), 90);
    EXPECT_EQ(tf::test::readValue(file, "frame1", "ball0"), "130,210,");
    EXPECT_EQ(GetPrivateProfileIntA("frame2", "frame", -1, file.c_str()), 2);
    EXPECT_EQ(GetPrivateProfileIntA("frame3", "frame", -1, file.c_str()), -1);
    const auto sections = tf::test::readString(file, nullptr, nullptr, "", 255);
    EXPECT_EQ(splitList(sections), (std::vector<std::string>{"Config", "Frame1", "Frame2"}));
}

// A write to an existing key replaces only its value in place; a key new to a section goes after
// that section's last line, just before the next header.
TEST(DamagedFileReadTest, OldWindowsStyleFileKeepsItsBytesOnWrite) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("old.rzf").toStdString();
    const std::string original = *tf::test::readBytes(fixture("old_style.rzf"));
    tf::test::writeBytes(file, original);
    // Written as "angleOff0", stored as "angleoff0": the line keeps the file's spelling.
    ASSERT_TRUE(WritePrivateProfileStringA("Frame1", "angleOff0", "45", file.c_str()));
    std::string expected = original;
    const std::size_t at = expected.find("angleoff0=90");
    // 12 is the length of "angleoff0=90", so only that line's text changes.
    expected.replace(at, 12, "angleoff0=45");
    EXPECT_EQ(tf::test::readBytes(file), expected);
    ASSERT_TRUE(WritePrivateProfileStringA("Config", "Notes2", "Next", file.c_str()));
    expected.insert(expected.find("[Frame1]"), "Notes2=Next\r\n");
    EXPECT_EQ(tf::test::readBytes(file), expected);
}

TEST(DamagedFileReadTest, DefinedResults) {
    EXPECT_EQ(tf::test::readValue(fixture("binary_garbage.rzf"), "Config", "font"), "Times,204,");
    EXPECT_EQ(tf::test::readValue(fixture("truncated.rzf"), "Frame1", "off0"), "12");
    EXPECT_EQ(GetPrivateProfileIntA("Config", "line", -1, fixture("truncated_header.rzf").c_str()),
              3);
    // The section list gives "Fra" as the second name, just as the file holds it.
    EXPECT_EQ(
        splitList(tf::test::readString(fixture("truncated_header.rzf"), nullptr, nullptr, "", 255)),
        (std::vector<std::string>{"Config", "Fra"}));
    // With no section headers, an empty section name finds nothing and the section list is empty.
    EXPECT_EQ(GetPrivateProfileIntA("", "frame", -1, fixture("no_sections.rzf").c_str()), -1);
    EXPECT_EQ(tf::test::readString(fixture("no_sections.rzf"), nullptr, nullptr, "", 255).count,
              0U);

    const std::string duplicates = fixture("duplicates.rzf");
    // Section names that differ only in case all appear in the list in file order, duplicates
    // kept, and lookups in them give the fixed values checked here.
    EXPECT_EQ(GetPrivateProfileIntA("frame1", "frame", -1, duplicates.c_str()), 1);
    EXPECT_EQ(tf::test::readValue(duplicates, "FRAME1", "off0"), "1,1");
    EXPECT_EQ(tf::test::readValue(duplicates, "Frame1", "def0"), "");
    EXPECT_EQ(splitList(tf::test::readString(duplicates, nullptr, nullptr, "", 255)),
              (std::vector<std::string>{"Frame1", "frame1", "Frame2", "FRAME1"}));
    EXPECT_EQ(splitList(tf::test::readString(duplicates, "frame1", nullptr, "", 255)),
              (std::vector<std::string>{"frame", "off0", "OFF0"}));

    // The font value comes back as two characters followed by a NUL, and the section list names
    // "Fr".
    const std::string nuls = fixture("nul_bytes.rzf");
    const auto font = tf::test::readString(nuls, "Config", "font", "", 255);
    EXPECT_EQ(font.count, 2U);
    EXPECT_EQ(font.buffer.substr(0, 3), "Ar\0"sv);
    EXPECT_EQ(GetPrivateProfileIntA("Config", "line", -1, nuls.c_str()), 0);
    EXPECT_EQ(tf::test::readValue(nuls, "Config", "k", "d"), "d");
    EXPECT_EQ(splitList(tf::test::readString(nuls, nullptr, nullptr, "", 255)),
              (std::vector<std::string>{"Config", "Fr"}));

    const std::string numbers = fixture("numbers.rzf");
    // The default -5 is never an expected result, so each key must be found; 2147483647 is the
    // largest int32_t.
    const std::pair<const char*, std::int32_t> ints[] = {
        {"line", 1661992959}, {"court", 2147483647}, {"courtColor", -1}, {"useTexture", 0},
        {"courtTexture", 0},  {"colorOff", 12},      {"colorDef", 77},
    };
    for (const auto& [key, expected] : ints) {
        EXPECT_EQ(GetPrivateProfileIntA("Config", key, -5, numbers.c_str()), expected) << key;
    }
}

// Lines, key names and section names of 100000 characters must be read and written like short
// ones; the last value has no line end.
TEST(DamagedFileReadTest, LinesOfAHundredThousandCharacters) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("long.rzf").toStdString();
    const std::string x(100000, 'x');
    const std::string longName(100000, 'k');
    const std::string longSection(100000, 'S');
    tf::test::writeBytes(file, "[Config]\r\ntxtHead=" + x + "\r\n" + longName + "=long name\r\n[" +
                                   longSection +
                                   "]\r\nframe=7\r\ntail=" + std::string(100000, 'y'));
    // A 7000-byte buffer gives the first 6999 characters and the NUL; 200000 bytes take the whole
    // value.
    EXPECT_EQ(tf::test::readValue(file, "Config", "txtHead", "", 7000), x.substr(0, 6999));
    EXPECT_EQ(tf::test::readValue(file, "Config", "txtHead", "", 200000), x);
    EXPECT_EQ(tf::test::readValue(file, "Config", longName.c_str()), "long name");
    EXPECT_EQ(GetPrivateProfileIntA(longSection.c_str(), "frame", -1, file.c_str()), 7);
    EXPECT_EQ(tf::test::readValue(file, longSection.c_str(), "tail", "", 200000).size(), 100000U);
    sweepReads(file);
    // Rewriting a key in the long-named section must leave the long value in Config whole.
    ASSERT_TRUE(WritePrivateProfileStringA(longSection.c_str(), "frame", "8", file.c_str()));
    EXPECT_EQ(GetPrivateProfileIntA(longSection.c_str(), "frame", -1, file.c_str()), 8);
    EXPECT_EQ(tf::test::readValue(file, "Config", "txtHead", "", 200000), x);
}

// Each content is 1 MiB of a single character, a section followed by 1 MiB of ';', or 100000 empty
// sections named "a"; reads must return and a batch must still apply.
TEST(DamagedFileReadTest, PathologicalFilesDoNotHang) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("odd.rzf").toStdString();
    std::string manyEmptySections;
    for (int i = 0; i < 100000; ++i) {
        manyEmptySections += "[a]\n";
    }
    const std::string contents[] = {
        std::string(1 << 20, '\r'), std::string(1 << 20, '['),           std::string(1 << 20, '='),
        std::string(1 << 20, '\0'), "[a]\n" + std::string(1 << 20, ';'), manyEmptySections,
    };
    for (const std::string& content : contents) {
        tf::test::writeBytes(file, content);
        // No content holds key k, so both reads give their defaults.
        EXPECT_EQ(tf::test::readValue(file, "a", "k", "d"), "d");
        EXPECT_EQ(GetPrivateProfileIntA("a", "k", -1, file.c_str()), -1);
        tf::test::readString(file, nullptr, nullptr, "", 4096);
        tf::test::readString(file, "a", nullptr, "", 4096);
        tf::ProfileBatch batch(file);
        // The 2000 deletions of the same section come before the write in the batch; after apply
        // the written value is the one read, so the deletions do not undo it.
        for (int i = 0; i < 2000; ++i) {
            batch.deleteSection("a");
        }
        batch.write("a", "k", "1");
        ASSERT_TRUE(batch.apply().ok);
        EXPECT_EQ(GetPrivateProfileIntA("a", "k", -1, file.c_str()), 1);
    }
}

} // namespace
