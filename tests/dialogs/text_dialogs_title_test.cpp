// The title dialog: the description's row and length cuts as typed, the
// stored title and headline, the Font button and Edit > Title & Headline.

#include "text_dialogs_fixture.h"

#include "dialogs/frm_title.h"
#include "dialogs/headline.h"
#include "dialogs/text_box_widgets.h"
#include "platform/codepage.h"
#include "resources/string_table.h"
#include "support/modal_watchdog.h"
#include "support/required_fonts.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

namespace tf::testing {
namespace {

const auto* const kFonts = test::requireFontsFor({"TitleDialogTest"});

const QString kCrLf = QStringLiteral("\r\n");

QString row(int length, char c = 'a') {
    return QString(length, QLatin1Char(c));
}

// Puts the caret at a position of the stored text and types there.
void typeAt(RuledTextEdit& box, int boxIndex, const QString& keys, bool enter) {
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(widgetIndexFromBox(box.boxText(), boxIndex));
    box.setTextCursor(cursor);
    if (!keys.isEmpty()) {
        typeKeys(box, keys);
    }
    if (enter) {
        QTest::keyClick(&box, Qt::Key_Return);
    }
}

struct TypedDescription {
    const char* name;
    QString start;
    int caret; // -1: at the end
    QString keys;
    bool enter;
    QString expected;
};

using TitleDialogTest = TextDialogsTest;

TEST_F(TitleDialogTest, DescriptionCutsAsTyped) {
    const QString four = "aa" + kCrLf + "bb" + kCrLf + "cc" + kCrLf + "dd";
    const TypedDescription cases[] = {
        {"a long row and Enter goes back to 70", row(100), -1, "", true, row(70)},
        {"Enter after exactly 70 starts a row", row(70), -1, "", true, row(70) + kCrLf},
        {"a fourth break at the end goes at once", four, -1, "", true, four},
        {"a fourth break inside drops the last row", four, 5, "", true,
         "aa" + kCrLf + "b" + kCrLf + "b" + kCrLf + "cc"},
        {"a 71st character at the end of a row goes", "x" + kCrLf + row(70), -1, "Z", false,
         "x" + kCrLf + row(70)},
        {"a 71st character inside a row cuts its end", "x" + kCrLf + row(70), 3 + 35, "Z", false,
         "x" + kCrLf + row(35) + "Z" + row(34)},
        {"a long first row cut with the rows after it", row(60) + kCrLf + "next", 10, "0123456789Q",
         false, row(10) + "0123456789Q" + row(49)},
        {"one row may hold 200", row(199), -1, "b", false, row(199) + "b"},
    };
    for (const TypedDescription& c : cases) {
        SCOPED_TRACE(c.name);
        frmTitle dialog(services, state, kEnglishBase);
        dialog.show();
        dialog.form().setText2(c.start);
        ASSERT_EQ(dialog.Text2()->boxText(), c.start);
        typeAt(*dialog.Text2(), c.caret < 0 ? static_cast<int>(c.start.size()) : c.caret, c.keys,
               c.enter);
        EXPECT_EQ(dialog.form().text2().text, c.expected);
        EXPECT_EQ(dialog.Text2()->boxText(), c.expected);
        EXPECT_EQ(boxTextFromWidget(dialog.Text2()->toPlainText()), c.expected);
    }
    EXPECT_TRUE(services.messages().empty());
}

TEST_F(TitleDialogTest, OneRowOf255ShowsTheLimitAndTakesNoMore) {
    frmTitle dialog(services, state, kEnglishBase);
    dialog.show();
    dialog.form().setText2(row(254));
    typeAt(*dialog.Text2(), 254, "bc", false);
    EXPECT_EQ(dialog.form().text2().text, row(254) + "b");
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text, "max 255 char!");
    EXPECT_EQ(services.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(services.messages()[0].title, "Tactiform");
}

TEST_F(TitleDialogTest, CaptionsLimitsAndInitialTexts) {
    frmTitle dialog(services, state, kSerbianBase);
    EXPECT_EQ(dialog.windowTitle(), "Tactiform");
    EXPECT_EQ(dialog.Label1()->text(), resString(kSerbianBase + 15));
    EXPECT_EQ(dialog.Label2()->text(), resString(kSerbianBase + 16));
    EXPECT_EQ(dialog.Command1()->text(), resString(kSerbianBase + 3));
    EXPECT_EQ(dialog.cmdFont()->text(), "Font");
    EXPECT_EQ(dialog.Text1()->text(), "Your Title here...");
    EXPECT_EQ(dialog.Text2()->boxText(), "your comment here...");
    EXPECT_EQ(dialog.Text1()->toolTip(), "max 40 char");
    EXPECT_EQ(dialog.Text2()->toolTip(),
              "max 255 char in one row OR max 70 char in each of max 4 rows");
    EXPECT_EQ(dialog.Text1()->rules().maxLength, 40);
    EXPECT_EQ(dialog.Text2()->rules().maxLength, 255);
}

TEST_F(TitleDialogTest, HeadlineRoundTripThroughTheFile) {
    {
        frmTitle dialog(services, state, kEnglishBase);
        dialog.form().setText1("Zone press");
        dialog.form().setText2("one" + kCrLf + "two");
        dialog.form().Command1_Click();
    }
    EXPECT_EQ(stored("txtTitle"), "Zone press");
    EXPECT_EQ(stored("txtHead"), "one\xAEtwo");
    EXPECT_TRUE(fileBytes().contains("txtHead=one\xAEtwo\r\n"));

    int repaints = 0;
    QString shownTitle;
    QString shownDescription;
    mnuEditTitle_Click(
        services, state, kEnglishBase, nullptr, [&] { ++repaints; },
        [&](frmTitle& dialog) {
            shownTitle = dialog.Text1()->text();
            shownDescription = boxTextFromWidget(dialog.Text2()->toPlainText());
        });
    EXPECT_EQ(shownTitle, "Zone press");
    EXPECT_EQ(shownDescription, "one" + kCrLf + "two");
    EXPECT_EQ(repaints, 1);
    // Closing without a change stores the same again.
    EXPECT_EQ(stored("txtHead"), "one\xAEtwo");
}

TEST_F(TitleDialogTest, CyrillicHeadlineRoundTrip) {
    store("font", "Arial,204,");
    {
        frmTitle dialog(services, state, kEnglishBase);
        EXPECT_EQ(state.fontCharset, 204);
        dialog.form().setText1(QStringLiteral("\u0418\u0433\u0440\u0430"));
        dialog.form().setText2(QStringLiteral("\u0411") + kCrLf + QStringLiteral("\u0444"));
        dialog.form().Command1_Click();
    }
    EXPECT_EQ(stored("txtTitle"), "\xC8\xE3\xF0\xE0");
    EXPECT_EQ(stored("txtHead"), "\xC1\xAE\xF4");
    mnuEditTitle_Click(services, state, kEnglishBase, nullptr, {}, [&](frmTitle& dialog) {
        EXPECT_EQ(dialog.form().text1().text, QStringLiteral("\u0418\u0433\u0440\u0430"));
        EXPECT_EQ(dialog.form().text2().text,
                  QStringLiteral("\u0411") + kCrLf + QStringLiteral("\u0444"));
    });
}

struct StoredValues {
    const char* name;
    const char* title; // stored before the dialog opens; nullptr: no key
    const char* head;
    QString shownTitle;
    QString shownDescription;
    std::string titleAfter; // stored when the dialog has closed
    std::string headAfter;
    QStringList messages;
};

TEST_F(TitleDialogTest, StoredValuesAreShownAndStoredBackWhenClosed) {
    const std::string h255(255, 'h');
    const StoredValues cases[] = {
        {"no stored values leave the initial texts",
         nullptr,
         nullptr,
         "Your Title here...",
         "your comment here...",
         "Your Title here...",
         "your comment here...",
         {}},
        {"a stored description of 255 comes back whole",
         "t",
         h255.c_str(),
         "t",
         QString::fromStdString(h255),
         "t",
         h255,
         {"max 255 char!"}},
        {"five stored rows are cut to four",
         "t",
         "1\xAE"
         "2\xAE"
         "3\xAE"
         "4\xAE"
         "5",
         "t",
         "1" + kCrLf + "2" + kCrLf + "3" + kCrLf + "4",
         "t",
         "1\xAE"
         "2\xAE"
         "3\xAE"
         "4",
         {}},
    };
    for (const StoredValues& c : cases) {
        SCOPED_TRACE(c.name);
        const char* file = state.drawingFile.c_str();
        ASSERT_TRUE(WritePrivateProfileStringA("Config", "txtTitle", c.title, file));
        ASSERT_TRUE(WritePrivateProfileStringA("Config", "txtHead", c.head, file));
        const qsizetype messagesBefore = services.messageTexts().size();
        QString shownTitle;
        QString shownDescription;
        mnuEditTitle_Click(services, state, kEnglishBase, nullptr, {}, [&](frmTitle& dialog) {
            shownTitle = dialog.form().text1().text;
            shownDescription = dialog.form().text2().text;
        });
        EXPECT_EQ(shownTitle, c.shownTitle);
        EXPECT_EQ(shownDescription, c.shownDescription);
        EXPECT_EQ(stored("txtTitle"), c.titleAfter);
        EXPECT_EQ(stored("txtHead"), c.headAfter);
        EXPECT_EQ(services.messageTexts().mid(messagesBefore), c.messages);
    }
}

struct Closing {
    const char* name;
    std::function<void(frmTitle&)> close;
};

TEST_F(TitleDialogTest, CloseBoxStoresLikeNext) {
    const Closing ways[] = {
        {"Next", [](frmTitle& d) { QTest::mouseClick(d.Command1(), Qt::LeftButton); }},
        {"close box", [](frmTitle& d) { d.close(); }},
        {"Esc", [](frmTitle& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const Closing& way : ways) {
        SCOPED_TRACE(way.name);
        store("txtTitle", "old");
        store("txtHead", "old");
        frmTitle dialog(services, state, kEnglishBase);
        QTimer::singleShot(0, &dialog, [&] {
            QTest::keyClicks(dialog.Text1(), "X");
            dialog.Text2()->setFocus();
            QTest::keyClick(dialog.Text2(), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(dialog.Text2(), Qt::Key_Return);
            QTest::keyClicks(dialog.Text2(), "row two");
            way.close(dialog);
        });
        test::ModalWatchdog watchdog(std::string("title dialog closed by ") + way.name);
        dialog.exec();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.form().loaded());
        EXPECT_EQ(stored("txtTitle"), "Your Title here...X");
        EXPECT_EQ(stored("txtHead"), "your comment here...\xAErow two");
    }
}

TEST_F(TitleDialogTest, LoadAndUnloadStoreTheInitialTexts) {
    TitleForm form(services, state, kEnglishBase);
    form.Form_Load();
    form.Form_Unload();
    EXPECT_EQ(stored("txtTitle"), "Your Title here...");
    EXPECT_EQ(stored("txtHead"), "your comment here...");
}

TEST_F(TitleDialogTest, CancelledFontChoiceChangesNothing) {
    store("font", "Tahoma,238,");
    frmTitle dialog(services, state, kEnglishBase);
    dialog.form().setText1(QStringLiteral("\u010Cair"));
    const QString faceBefore = dialog.Text1()->font().family();
    services.queueFontCancel();
    state.fontCharset = 77;
    QTest::mouseClick(dialog.cmdFont(), Qt::LeftButton);

    ASSERT_EQ(services.fontRequests().size(), 1u);
    const FontRequest& request = services.fontRequests()[0];
    EXPECT_EQ(request.name, "Tahoma");
    EXPECT_EQ(request.charset, 238);
    EXPECT_EQ(request.size, 12);
    EXPECT_FALSE(request.effects);
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_EQ(services.messageTexts()[0],
              "Deafult character set is Central European,if you need another then select it "
              "from list with name: Script.");

    EXPECT_EQ(stored("font"), "Tahoma,238,");
    EXPECT_EQ(state.fontCharset, 77);
    EXPECT_EQ(dialog.form().text1().text, QStringLiteral("\u010Cair"));
    EXPECT_EQ(dialog.form().text1().fontName, "Tahoma");
    EXPECT_EQ(dialog.Text1()->font().family(), faceBefore);
    EXPECT_EQ(dialog.Text1()->rules().charset, 238);
}

TEST_F(TitleDialogTest, ChosenFontGoesToBothBoxesAndTheDrawing) {
    frmTitle dialog(services, state, kEnglishBase);
    FontChoice choice;
    choice.name = "Liberation Mono";
    choice.charset = 204;
    choice.size = 30;
    choice.bold = true;
    services.queueFont(choice);
    dialog.form().cmdFont_Click();

    EXPECT_EQ(stored("font"), "Liberation Mono,204,");
    EXPECT_EQ(state.fontCharset, 204);
    EXPECT_EQ(dialog.form().text1().fontName, "Liberation Mono");
    EXPECT_EQ(dialog.form().text2().charset, 204);
    EXPECT_EQ(dialog.Text1()->font().family(), "Liberation Mono");
    EXPECT_EQ(dialog.Text2()->font().family(), "Liberation Mono");
    // Only the face and the character set are taken.
    EXPECT_FALSE(dialog.Text1()->font().bold());
}

TEST_F(TitleDialogTest, CharacterOutsideTheCodePageIsRefusedAsTyped) {
    frmTitle dialog(services, state, kEnglishBase);
    dialog.show();
    dialog.form().setText1("");
    typeKeys(*dialog.Text1(), QStringLiteral("Ab\u0411c\u010D"));
    EXPECT_EQ(dialog.form().text1().text, QStringLiteral("Abc\u010D"));

    FontChoice cyrillic;
    cyrillic.name = "Arial";
    cyrillic.charset = 204;
    services.queueFont(cyrillic);
    dialog.form().cmdFont_Click();
    dialog.form().setText1("");
    typeKeys(*dialog.Text1(), QStringLiteral("Ab\u0411c"));
    EXPECT_EQ(dialog.form().text1().text, QStringLiteral("Ab\u0411c"));

    dialog.form().setText2("");
    typeKeys(*dialog.Text2(), QStringLiteral("x\u00AEy"));
    EXPECT_EQ(dialog.form().text2().text, "xy");
}

TEST_F(TitleDialogTest, ChangedCharsetShowsTheSameStoredBytes) {
    frmTitle dialog(services, state, kEnglishBase);
    dialog.form().setText1(QStringLiteral("\u010Cair"));
    FontChoice cyrillic;
    cyrillic.name = "Arial";
    cyrillic.charset = 204;
    services.queueFont(cyrillic);
    dialog.form().cmdFont_Click();
    EXPECT_EQ(dialog.form().text1().text, QStringLiteral("\u0418air"));
    dialog.form().Form_Unload();
    EXPECT_EQ(stored("txtTitle"), "\xC8"
                                  "air");
}

TEST_F(TitleDialogTest, StoredBytesComeBackUnchangedAfterAFontChange) {
    // "čačak" and a byte that windows-1250 leaves undefined, in the title and
    // in both rows of the description.
    const std::string title = "\xE8"
                              "a\xE8"
                              "ak\x81";
    const std::string head = "\xE8"
                             "a\x81\xAE"
                             "x\x98";
    store("font", "Arial,238,");
    store("txtTitle", title);
    store("txtHead", head);
    FontChoice cyrillic;
    cyrillic.name = "Arial";
    cyrillic.charset = 204;
    services.queueFont(cyrillic);
    mnuEditTitle_Click(services, state, kEnglishBase, nullptr, {}, [&](frmTitle& dialog) {
        EXPECT_EQ(dialog.form().text1().text.toStdString(), fromCodePage(title, 238));
        dialog.form().cmdFont_Click();
        EXPECT_EQ(state.fontCharset, 204);
        EXPECT_EQ(dialog.form().text1().text.toStdString(), fromCodePage(title, 204));
        EXPECT_EQ(dialog.form().text2().text, decodeHeadlineBytes(head, 204));
    });
    EXPECT_EQ(stored("txtTitle"), title);
    EXPECT_EQ(stored("txtHead"), head);

    // An edit stores what is typed, encoded in the set of the moment.
    mnuEditTitle_Click(services, state, kEnglishBase, nullptr, {}, [&](frmTitle& dialog) {
        dialog.form().setText1(QStringLiteral("\u0418\u0433"));
    });
    EXPECT_EQ(stored("txtTitle"), "\xC8\xE3");
    EXPECT_EQ(stored("txtHead"), head);
}

} // namespace
} // namespace tf::testing
