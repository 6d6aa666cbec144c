#include "resources/string_table.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(StringTable, SameKServesBothLanguages) {
    EXPECT_EQ(resString(100), "Select");
    EXPECT_EQ(resString(400), "Izaberi");
    EXPECT_EQ(resString(103), "Next");
    EXPECT_EQ(resString(403), "Dalje");
    EXPECT_EQ(resString(126), "Click to drop a triagle.");
    EXPECT_EQ(resString(428), "Klini i pomeraj misa radi velicine senke i klikni da zavrsis.");
    EXPECT_EQ(resString(150), "Playfield");
    EXPECT_EQ(resString(452), "Crn");
}

TEST(StringTable, EveryEnglishEntryHasItsSerbianTwin) {
    int count = 0;
    for (int k = 0; k < 300; ++k) {
        EXPECT_EQ(loadResString(100 + k).has_value(), loadResString(400 + k).has_value()) << k;
        count += loadResString(100 + k).has_value() ? 1 : 0;
    }
    EXPECT_EQ(count, 38); // k 0 to 34 and 50 to 52
}

TEST(StringTable, IdsOutsideTheTableHaveNoEntry) {
    for (int id : {0, 99, 135, 149, 153, 399, 435, 453, 700, 1300, 1303, 2200, -1}) {
        EXPECT_FALSE(loadResString(id).has_value()) << id;
        EXPECT_TRUE(resString(id).isEmpty()) << id;
    }
}

TEST(StringTable, LanguageListOrder) {
    const auto& names = languageNames();
    EXPECT_EQ(names[0], "English");
    EXPECT_EQ(names[1], "Serbian");
    EXPECT_EQ(names[2], "Croatian");
    EXPECT_EQ(names[3], "Bosnian");
    EXPECT_EQ(names[4], "Italian");
    EXPECT_EQ(names[5], "Francais");
    EXPECT_EQ(names[6], "Espanol");
    EXPECT_EQ(names[7], "Deutsch");
}

TEST(StringTable, LanguageChoiceFallbacks) {
    struct Case {
        int entry;
        int languageIndex;
        int resBase;
        int shownEntry;
    };
    const Case cases[] = {
        {0, 0, 100, 0}, {1, 1, 400, 1}, {2, 1, 400, 2}, {3, 1, 400, 3},
        {4, 0, 100, 0}, {5, 0, 100, 0}, {6, 0, 100, 0}, {7, 0, 100, 0},
    };
    for (const Case& c : cases) {
        const LanguageChoice got = chooseLanguage(c.entry);
        EXPECT_EQ(got.languageIndex, c.languageIndex) << c.entry;
        EXPECT_EQ(got.resBase, c.resBase) << c.entry;
        EXPECT_EQ(got.shownEntry, c.shownEntry) << c.entry;
    }
}

TEST(StringTable, UiLanguageTextFollowsResBase) {
    UiLanguage lang;
    EXPECT_EQ(lang.text(2), "New File");
    lang.resBase = 400;
    EXPECT_EQ(lang.text(2), "Nova datoteka");
    EXPECT_EQ(lang.text(40), "");
}

} // namespace
} // namespace tf
