// The font chooser: sizes, styles, scripts, effects, cancel.

#include "dialogs/font_chooser.h"
#include "dialogs/font_chooser_dialog.h"
#include "support/modal_watchdog.h"
#include "support/required_fonts.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace tf {
namespace {

const auto* const kFonts = test::requireFontsFor({"FontChooserTest"});

struct SizeCase {
    QString typed;
    std::optional<int> tenths;
    int points;
};

TEST(FontChooserTest, TypedSizesRoundHalvesToEven) {
    const SizeCase cases[] = {
        {"10.5", 105, 10}, {"11.5", 115, 12}, {"12", 120, 12},    {"10,5", 105, 10},
        {" 9 ", 90, 9},    {"8.25", 82, 8},   {"12.75", 128, 13}, {"1638", 16380, 1638},
        {"1", 10, 1},      {"0.5", {}, 0},    {"0", {}, 0},       {"1639", {}, 0},
        {"", {}, 0},       {"abc", {}, 0},    {"-12", {}, 0},     {"1e2", {}, 0},
        {"1.2.3", {}, 0},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(pointSizeTenths(c.typed), c.tenths);
        if (c.tenths) {
            EXPECT_EQ(wholePoints(*c.tenths), c.points);
        }
    }
}

FontRequest request(bool effects) {
    FontRequest r;
    r.name = "Arial";
    r.charset = 238;
    r.size = 12;
    r.effects = effects;
    return r;
}

TEST(FontChooserTest, DialogSizesHalfPoints) {
    for (const auto& [typed, points] : {std::pair{"10.5", 10}, std::pair{"11.5", 12}}) {
        FontChooserDialog dialog(request(false));
        dialog.setSizeText(typed);
        dialog.accept();
        EXPECT_EQ(dialog.choice().size, points) << typed;
    }
}

TEST(FontChooserTest, PresetFromTheRequest) {
    FontChooserDialog dialog(request(false));
    const FontChooserState s = dialog.state();
    // "Arial" is kept as the drawing's face even where it is not installed.
    EXPECT_EQ(s.face, "Arial");
    EXPECT_TRUE(dialog.faces().contains("Arial"));
    EXPECT_EQ(s.charset, 238);
    EXPECT_EQ(s.sizeText, "12");
    EXPECT_EQ(s.style, FontStyle::Regular);
    EXPECT_EQ(dialog.scriptBox()->currentText(), "Central European");
    EXPECT_EQ(dialog.windowTitle(), "Font");
}

TEST(FontChooserTest, ScriptListOffersTheWindowsCharacterSets) {
    const int expected[] = {0, 238, 204, 161, 162, 177, 178, 186, 163, 222, 128, 129, 134, 136};
    FontChooserDialog dialog(request(false));
    ASSERT_EQ(dialog.scriptBox()->count(), 14);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(dialog.scriptBox()->itemData(i).toInt(), expected[i]);
    }
    dialog.setCharset(204);
    dialog.accept();
    EXPECT_EQ(dialog.choice().charset, 204);
}

TEST(FontChooserTest, UnlistedCharsetIsKept) {
    FontRequest r = request(false);
    r.charset = 2;
    FontChooserDialog dialog(r);
    dialog.accept();
    EXPECT_EQ(dialog.choice().charset, 2);
}

TEST(FontChooserTest, CancelGivesAnEmptyCancelledChoice) {
    FontChooserDialog dialog(request(true));
    dialog.setFace("Liberation Mono");
    dialog.setStyle(FontStyle::Bold);
    dialog.reject();
    const FontChoice choice = dialog.choice();
    EXPECT_TRUE(choice.cancelled);
    EXPECT_EQ(choice, cancelledFontChoice());
    EXPECT_TRUE(choice.name.isEmpty());
    EXPECT_EQ(choice.size, 0);
    EXPECT_EQ(choice.charset, 0);
}

TEST(FontChooserTest, EffectsShownOnlyWhenAskedFor) {
    // One call after another: each shows what its own request asks for.
    for (bool effects : {true, false, true}) {
        FontChooserDialog dialog(request(effects));
        EXPECT_EQ(!dialog.effectsBox()->isHidden(), effects);
    }
}

TEST(FontChooserTest, ChoiceWithAndWithoutEffects) {
    for (bool effects : {true, false}) {
        SCOPED_TRACE(effects);
        FontChooserDialog dialog(request(effects));
        dialog.setFace("liberation serif");
        dialog.setStyle(FontStyle::BoldItalic);
        dialog.setUnderline(true);
        dialog.setStrikeout(true);
        dialog.setColor(rgb(255, 0, 0));
        dialog.accept();
        const FontChoice choice = dialog.choice();
        EXPECT_FALSE(choice.cancelled);
        EXPECT_EQ(choice.name, "Liberation Serif");
        EXPECT_TRUE(choice.bold);
        EXPECT_TRUE(choice.italic);
        EXPECT_EQ(choice.underline, effects);
        EXPECT_EQ(choice.strikeout, effects);
        EXPECT_EQ(choice.color, effects ? rgb(255, 0, 0) : kBlack);
        EXPECT_EQ(dialog.sample()->font().family(), "Liberation Serif");
        EXPECT_EQ(dialog.sample()->font().underline(), effects);
    }
}

TEST(FontChooserTest, OkNeedsAListedFaceAndASize) {
    FontChooserDialog dialog(request(false));
    EXPECT_TRUE(dialog.okEnabled());
    dialog.setSizeText("big");
    EXPECT_FALSE(dialog.okEnabled());
    dialog.setSizeText("14");
    dialog.setFace("No Such Face Anywhere");
    EXPECT_FALSE(dialog.okEnabled());
    dialog.accept();
    EXPECT_TRUE(dialog.choice().cancelled);
}

TEST(FontChooserTest, ShowFontDialogReturnsTheChoiceOfTheWindow) {
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<FontChooserDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setSizeText("18");
        dialog->accept();
    });
    const FontChoice choice = [] {
        test::ModalWatchdog watchdog("font chooser");
        return showFontDialog(request(false));
    }();
    EXPECT_FALSE(choice.cancelled);
    EXPECT_EQ(choice.name, "Arial");
    EXPECT_EQ(choice.size, 18);
    EXPECT_EQ(choice.charset, 238);
}

} // namespace
} // namespace tf
