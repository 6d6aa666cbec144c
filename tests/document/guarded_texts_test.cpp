// What a dialog read of a "Config" text is compared as the file stores it: any
// change of the stored bytes counts, also one that reads back as the same text
// or shows as the same box text; spelling the key otherwise does not.

#include "document/guarded_texts.h"
#include "drawing_file_support.h"
#include "platform/file_lock.h"
#include "platform/profile.h"
#include "platform/profile_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace tf {
namespace {

using profile::ProfileText;
using test::readBytes;
using test::TempDrawing;

// Title "Mine", an empty Notes1 and a second section; txtHead is absent, so one read is of a
// missing key.
constexpr const char* kConfig = "[Config]\r\ntxtTitle=Mine\r\nNotes1=\r\n[Frame1]\r\nframe=1\r\n";

// A label, the edit applied to the text after the read, and the keys expected to be reported as
// changed, in the order they were read.
struct Change {
    const char* what;
    std::function<void(ProfileText&)> edit;
    std::vector<std::string> changed;
};

TEST(GuardedTexts, EveryChangeOfTheStoredBytesCounts) {
    const Change changes[] = {
        {"nothing", [](ProfileText&) {}, {}},
        {"the same value, key in other case",
         [](ProfileText& t) { t.setValue("config", "TXTTITLE", "Mine"); },
         {}},
        {"another key", [](ProfileText& t) { t.setValue("Config", "Notes2", "x"); }, {}},
        {"another section", [](ProfileText& t) { t.setValue("Frame1", "off0", "1,1"); }, {}},
        {"the title",
         [](ProfileText& t) { t.setValue("Config", "txtTitle", "Theirs"); },
         {"txtTitle"}},
        {"the title quoted: the same text read, other bytes",
         [](ProfileText& t) { t.setValue("Config", "txtTitle", "\"Mine\""); },
         {"txtTitle"}},
        {"an empty note removed",
         [](ProfileText& t) { t.deleteKey("Config", "Notes1"); },
         {"Notes1"}},
        {"an empty note given the default text",
         [](ProfileText& t) { t.setValue("Config", "Notes1", "your comment here..."); },
         {"Notes1"}},
        {"a missing headline added",
         [](ProfileText& t) { t.setValue("Config", "txtHead", ""); },
         {"txtHead"}},
        {"the whole section removed",
         [](ProfileText& t) { t.deleteSection("Config"); },
         {"txtTitle", "Notes1"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ProfileText text(kConfig);
        // The three reads differ in kind: a value, an empty value, and no key at all. The empty
        // value and the missing key must stay apart.
        const std::vector<TextRead> read = {readStoredText(&text, "txtTitle"),
                                            readStoredText(&text, "Notes1"),
                                            readStoredText(&text, "txtHead")};
        ASSERT_EQ(read[0].stored, "Mine");
        ASSERT_EQ(read[1].stored, "");
        ASSERT_FALSE(read[2].stored);
        change.edit(text);
        // Each read is compared with the text as it stands after the edit. The case-changed key
        // with the same value is not reported; "Notes1" is reported whether it is removed or given
        // text.
        EXPECT_EQ(changedSinceRead(&text, read), change.changed);
    }
}

TEST(GuardedTexts, NoFileIsAFileWithoutTheKeys) {
    // A null text reads as one without keys. A missing key read from it matches both no text and a
    // text that lacks the key, while a present key read from a text is reported against no text.
    ProfileText text(kConfig);
    const std::vector<TextRead> ofNoFile = {readStoredText(nullptr, "txtHead")};
    EXPECT_FALSE(ofNoFile[0].stored);
    EXPECT_TRUE(changedSinceRead(nullptr, ofNoFile).empty());
    EXPECT_TRUE(changedSinceRead(&text, ofNoFile).empty());
    EXPECT_EQ(changedSinceRead(nullptr, {readStoredText(&text, "txtTitle")}),
              std::vector<std::string>{"txtTitle"});
}

TEST(GuardedTexts, WritesAllOrNothing) {
    TempDrawing d(kConfig);
    const std::vector<TextRead> read = readStoredTexts(d.path(), {"txtTitle", "txtHead"});
    // Another writer changes txtHead between this read and the write.
    ASSERT_TRUE(WritePrivateProfileStringA("Config", "txtHead", "Theirs", d.path().c_str()));
    const std::string theirs = readBytes(d.path());
    GuardedWriteResult result =
        writeIfUnchanged(d.path(), read, {{"txtTitle", "New"}, {"txtHead", "New"}});
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.changed, std::vector<std::string>{"txtHead"});
    EXPECT_EQ(readBytes(d.path()), theirs);

    // Fresh reads match the file, so both values are written. The new txtHead is added at the end
    // of "Config", before "[Frame1]".
    result = writeIfUnchanged(d.path(), readStoredTexts(d.path(), {"txtTitle", "txtHead"}),
                              {{"txtTitle", "New"}, {"txtHead", "New"}});
    EXPECT_TRUE(result.written);
    EXPECT_TRUE(result.changed.empty());
    EXPECT_EQ(readBytes(d.path()), "[Config]\r\ntxtTitle=New\r\nNotes1=\r\ntxtHead=New\r\n"
                                   "[Frame1]\r\nframe=1\r\n");
}

// A write the file refuses is not reported as written, and says why: here the
// drawing's lock file is a folder, so other programs could not be kept out.
TEST(GuardedTexts, AWriteTheFileRefusesIsNotWrittenAndSaysWhy) {
    TempDrawing d(kConfig);
    const std::vector<TextRead> read = readStoredTexts(d.path(), {"txtTitle"});
    // With a folder where the lock file should be, the write cannot take the lock. The error names
    // that path, no key is reported as changed, and the file keeps kConfig's bytes.
    ASSERT_TRUE(std::filesystem::create_directory(lockFileOf(d.path())));
    const GuardedWriteResult result = writeIfUnchanged(d.path(), read, {{"txtTitle", "New"}});
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(result.changed.empty());
    EXPECT_NE(result.error.find(lockFileOf(d.path())), std::string::npos) << result.error;
    EXPECT_EQ(readBytes(d.path()), kConfig);
}

} // namespace
} // namespace tf
