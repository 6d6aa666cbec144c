// The text-input dialog and the charset hint of the text tool.

#include "text_dialogs_fixture.h"

#include "dialogs/frm_input_box.h"
#include "dialogs/frm_txt_msg.h"
#include "dialogs/text_box_widgets.h"
#include "resources/string_table.h"
#include "support/required_fonts.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace tf::testing {
namespace {

const auto* const kFonts = test::requireFontsFor({"InputBoxTest"});

TEST(InputBoxTest, ArrowButtonHandsTheTextOver) {
    const QString result = showInputBox(nullptr, "Liberation Serif", 238, "", [](frmInputBox& d) {
        EXPECT_EQ(d.windowTitle(), "Tactiform");
        EXPECT_EQ(d.Command1()->text(), ">");
        EXPECT_EQ(d.Text1()->toolTip(), "max 50 char");
        EXPECT_EQ(d.Text1()->text(), "");
        EXPECT_EQ(d.Text1()->font().family(), "Liberation Serif");
        QTest::keyClicks(d.Text1(), "Box and one");
        QTest::mouseClick(d.Command1(), Qt::LeftButton);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    EXPECT_EQ(result, "Box and one");
}

TEST(InputBoxTest, CloseBoxLeavesInputTextAsItWas) {
    const QString result = showInputBox(nullptr, "Arial", 238, "", [](frmInputBox& d) {
        d.show();
        QTest::keyClicks(d.Text1(), "typed");
        d.close();
    });
    EXPECT_EQ(result, "");
}

TEST(InputBoxTest, FiftyCharactersInTheChosenCodePage) {
    frmInputBox dialog("", nullptr);
    dialog.setTextFont("Arial", 204);
    dialog.show();
    typeKeys(*dialog.Text1(), QStringLiteral("\u0418\u010D") + QString(60, QLatin1Char('x')));
    EXPECT_EQ(dialog.text1(), QStringLiteral("\u0418") + QString(49, QLatin1Char('x')));
    dialog.Command1_Click();
    EXPECT_EQ(dialog.inputText(), dialog.text1());
}

TEST(CharsetHintTest, CaptionsFromTheStringTable) {
    for (int base : {kEnglishBase, kSerbianBase}) {
        frmTxtMsg dialog(base, false);
        EXPECT_EQ(dialog.windowTitle(), "Tactiform");
        EXPECT_EQ(dialog.Label1()->text(), resString(base + 33));
        EXPECT_EQ(dialog.Check1()->text(), resString(base + 34));
        EXPECT_EQ(dialog.OKButton()->text(), resString(base + 3));
        EXPECT_FALSE(dialog.Check1()->isChecked());
    }
}

struct HintCase {
    const char* name;
    bool before;
    int clicks; // clicks on the box before Next
    bool after;
};

TEST(CharsetHintTest, TickingHidesTheHintAndUntickingDoesNotBringItBack) {
    const HintCase cases[] = {
        {"left alone", false, 0, false},
        {"ticked", false, 1, true},
        {"ticked and unticked", false, 2, true},
        {"already hidden", true, 0, true},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool hide = showCharsetHint(kEnglishBase, c.before, nullptr, [&](frmTxtMsg& d) {
            d.show();
            for (int i = 0; i < c.clicks; ++i) {
                QTest::mouseClick(d.Check1(), Qt::LeftButton);
            }
            QTest::mouseClick(d.OKButton(), Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(hide, c.after);
    }
}

// A screen reader ticks the box through its accessibility toggle action,
// which changes the state without a click.
TEST(CharsetHintTest, TickedByAScreenReaderHidesTheHint) {
    const bool hide = showCharsetHint(kEnglishBase, false, nullptr, [](frmTxtMsg& d) {
        d.show();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(d.Check1());
        ASSERT_NE(iface, nullptr);
        QAccessibleActionInterface* actions = iface->actionInterface();
        ASSERT_NE(actions, nullptr);
        actions->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(d.Check1()->isChecked());
        QTest::mouseClick(d.OKButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(hide);
}

} // namespace
} // namespace tf::testing
