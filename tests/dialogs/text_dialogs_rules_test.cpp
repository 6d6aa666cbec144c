// What the dialogs' text boxes take as the user types, and the stored form of
// the description.

#include "dialogs/font_setting.h"
#include "dialogs/headline.h"
#include "dialogs/text_box_rules.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

struct TypingCase {
    const char* name;
    QString before;
    QString after;
    TypingRules rules;
    QString expected;
    bool refused;
};

TypingRules oneLine(int maxLength, int charset = 238) {
    TypingRules rules;
    rules.maxLength = maxLength;
    rules.charset = charset;
    return rules;
}

TypingRules description() {
    TypingRules rules;
    rules.maxLength = 255;
    rules.charset = 238;
    rules.multiLine = true;
    rules.refuseHeadlineSeparator = true;
    return rules;
}

TEST(TextDialogsRules, TypingIsTakenAsFarAsTheBoxAllows) {
    const QString full40 = QString(40, QLatin1Char('t'));
    const TypingCase cases[] = {
        {"plain typing", "ab", "abc", oneLine(40), "abc", false},
        {"central european letter in 238", "", QStringLiteral("\u010C"), oneLine(40),
         QStringLiteral("\u010C"), false},
        {"cyrillic letter in 238 refused", "ab", QStringLiteral("a\u0411b"), oneLine(40), "ab",
         true},
        {"cyrillic letter in 204", "ab", QStringLiteral("a\u0411b"), oneLine(40, 204),
         QStringLiteral("a\u0411b"), false},
        {"paste with one foreign letter refused whole", "", QStringLiteral("xy\u0411z"),
         oneLine(40), "", true},
        {"forty-first character refused", full40, full40 + "u", oneLine(40), full40, true},
        {"paste cut to the room left", QString(38, QLatin1Char('t')),
         QString(38, QLatin1Char('t')) + "abcd", oneLine(40), QString(38, QLatin1Char('t')) + "ab",
         true},
        {"replacing a selection at the limit", full40, QString(39, QLatin1Char('t')) + "XY",
         oneLine(40), QString(39, QLatin1Char('t')) + "X", true},
        {"deleting from a longer stored text", QString(60, QLatin1Char('t')),
         QString(59, QLatin1Char('t')), oneLine(40), QString(59, QLatin1Char('t')), false},
        {"line break in a one-line box", "ab", "a\r\nb", oneLine(40), "ab", true},
        {"line break counts two", QString(254, QLatin1Char('d')),
         QString(254, QLatin1Char('d')) + kCrLf, description(), QString(254, QLatin1Char('d')),
         true},
        {"line break in the description", "ab", "a\r\nb", description(), "a\r\nb", false},
        {"registered sign would read back as a break", "ab", QStringLiteral("a\u00AEb"),
         description(), "ab", true},
        {"tab refused", "ab", "a\tb", description(), "ab", true},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TypedText typed = filterTyped(c.before, c.after, c.rules);
        EXPECT_EQ(typed.text, c.expected);
        EXPECT_EQ(typed.refused, c.refused);
    }
}

TEST(TextDialogsRules, CaretStaysAfterWhatWasTaken) {
    const TypedText typed = filterTyped("abcd", "abXYZcd", oneLine(5));
    EXPECT_EQ(typed.text, "abXcd");
    EXPECT_EQ(typed.caret, 3);
}

TEST(TextDialogsRules, WidgetBreaksAndStoredBreaks) {
    const QString widget = QStringLiteral("ab\ncd\n");
    EXPECT_EQ(boxTextFromWidget(widget), "ab\r\ncd\r\n");
    EXPECT_EQ(widgetTextFromBox("ab\r\ncd\r\n"), widget);
    EXPECT_EQ(boxIndexFromWidget(widget, 4), 5);
    EXPECT_EQ(widgetIndexFromBox("ab\r\ncd\r\n", 5), 4);
    EXPECT_EQ(widgetIndexFromBox("ab\r\ncd\r\n", 8), 6);
}

TEST(TextDialogsRules, RecodingKeepsTheStoredBytes) {
    // "\u010C" is byte 0xC8 in the Central European code page; the same byte
    // is "\u0418" in the Cyrillic one.
    EXPECT_EQ(recodeText(QStringLiteral("\u010Cao"), 238, 204), QStringLiteral("\u0418ao"));
    EXPECT_EQ(recodeText(QStringLiteral("\u0418ao"), 204, 238), QStringLiteral("\u010Cao"));
    EXPECT_EQ(recodeText("plain", 238, 0), "plain");
}

struct HeadlineCase {
    const char* name;
    QString description;
    int charset;
    std::string stored;
};

TEST(TextDialogsHeadline, RowsAreJoinedByByte174AndComeBack) {
    const HeadlineCase cases[] = {
        {"two rows", "one\r\ntwo", 238, "one\xAEtwo"},
        {"no break", "one row", 238, "one row"},
        {"empty", "", 238, ""},
        {"trailing break", "one\r\n", 238, "one\xAE"},
        {"empty middle row", "a\r\n\r\nb", 238,
         "a\xAE\xAE"
         "b"},
        {"cyrillic rows", QStringLiteral("\u0411\r\n\u0444"), 204, "\xC1\xAE\xF4"},
        // The second byte of this Japanese character is 0xAE: no break there.
        {"japanese trail byte", QStringLiteral("\u3050\r\nx"), 128, "\x82\xAE\xAEx"},
        {"johab rows", QStringLiteral("\uD55C\r\nx"), 130, "\xD0\x65\xAEx"},
    };
    for (const HeadlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encodeHeadlineBytes(c.description, c.charset), c.stored);
        EXPECT_EQ(decodeHeadlineBytes(c.stored, c.charset), c.description);
    }
}

TEST(TextDialogsHeadline, JohabRowsAreSplitAsTheyAreStored) {
    // A letter Johab does not hold is stored as "?", never as a byte that the
    // split would take for the first byte of a Korean character.
    EXPECT_EQ(encodeHeadlineBytes(QStringLiteral("\u00A6\r\nx"), 130), "?\xAEx");
    EXPECT_EQ(splitHeadlineBytes("?\xAEx", 130), (std::vector<std::string>{"?", "x"}));
    EXPECT_EQ(decodeHeadlineBytes("\xD0\x65\xAE\xAE", 130), QStringLiteral("\uD55C\r\n\r\n"));
}

TEST(TextDialogsHeadline, CharactersStoredAsTheSeparatorAreKnown) {
    EXPECT_TRUE(storesAsHeadlineSeparator(0xAE, 238));
    EXPECT_TRUE(storesAsHeadlineSeparator(0xAE, 0));
    EXPECT_TRUE(storesAsHeadlineSeparator(0x0E0E, 222)); // Thai letter at byte 0xAE
    EXPECT_FALSE(storesAsHeadlineSeparator('a', 238));
    EXPECT_FALSE(storesAsHeadlineSeparator(0x3050, 128)); // 0xAE only as its second byte
}

TEST(TextDialogsFontSetting, StoredAsFaceCharsetAndAComma) {
    EXPECT_EQ(fontSettingValue("Courier New", 204), "Courier New,204,");
    // The face is text of the code page of its own character set.
    EXPECT_EQ(fontSettingValue(QStringLiteral("\u0410\u0431"), 204), "\xC0\xE1,204,");
}

} // namespace
} // namespace tf
