#include "platform/profile_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tf::profile {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// What keyNames and value() give one key at a time.
Pairs readOneByOne(const ProfileText& text, std::string_view section) {
    Pairs pairs;
    const auto names = text.keyNames(section);
    for (const std::string_view name : *names) {
        pairs.emplace_back(name, text.value(section, name).value_or(""));
    }
    return pairs;
}

Pairs readAtOnce(const ProfileText& text, std::string_view section) {
    Pairs pairs;
    const auto keys = text.keyValues(section);
    for (const ProfileText::KeyValue& key : *keys) {
        pairs.emplace_back(key.name, key.value);
    }
    return pairs;
}

// The one-pass read gives what the reads one key at a time give: a repeated
// name (in any letter case) reads its first line's value.
TEST(ProfileTextKeyValues, SameAsReadingEachKey) {
    ProfileText text("[Frame1]\r\nframe=1\r\nLine0=\"1,2,\"\r\n; note\r\nLINE0=9,\r\n"
                     "line0 = 7,\r\n=x\r\nofF1 = 3,4\r\n[frame1]\r\nframe=5\r\n");
    EXPECT_EQ(readAtOnce(text, "FRAME1"), readOneByOne(text, "FRAME1"));
    EXPECT_EQ(readAtOnce(text, "FRAME1"), (Pairs{{"frame", "1"},
                                                 {"Line0", "\"1,2,\""},
                                                 {"LINE0", "\"1,2,\""},
                                                 {"line0", "\"1,2,\""},
                                                 {"ofF1", "3,4"}}));
    // After edits that move the first line of a name.
    text.deleteKey("Frame1", "line0");
    text.setValue("Frame1", "off2", "5,6");
    EXPECT_EQ(readAtOnce(text, "Frame1"), readOneByOne(text, "Frame1"));
    EXPECT_FALSE(text.keyValues("Frame2"));
}

} // namespace
} // namespace tf::profile
