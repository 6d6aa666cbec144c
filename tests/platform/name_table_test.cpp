#include "platform/name_table.h"
#include "platform/profile_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf::profile {
namespace {

// Names are found in any ASCII letter case, the first value of a name stays,
// and a table filled beyond the size it was made for keeps every entry.
TEST(NameTable, FindsNamesInAnyCaseAndKeepsTheFirstValue) {
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) {
        names.push_back("Key" + std::to_string(i));
    }
    NameTable table(4);
    for (const std::string& name : names) {
        table.add(name, name);
    }
    table.add("KEY7", "later");
    for (const std::string& name : names) {
        const std::string_view* value = table.find(lowerAscii(name));
        ASSERT_NE(value, nullptr) << name;
        EXPECT_EQ(*value, name);
    }
    EXPECT_EQ(table.find("Key100"), nullptr);
    EXPECT_EQ(table.find("Key"), nullptr);
    // Only letters fold: "[" and "{" differ from each other as "@" and "`" do.
    table.add("a[", "bracket");
    EXPECT_EQ(table.find("A{"), nullptr);
    EXPECT_EQ(*table.find("A["), "bracket");
}

} // namespace
} // namespace tf::profile
