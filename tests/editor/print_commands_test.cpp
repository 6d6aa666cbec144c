#include "editor/frm_draw_preview.h"
#include "editor/frm_main.h"
#include "editor/print_commands.h"

#include "output/recording_targets.h"
#include "platform/scripted_services.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::RecordingPrinter;

// Scripted answers, and a look at the program when the print dialog is asked for.
struct HookedServices : ScriptedServices {
    PrintAnswer choosePrint(const PrintRequest& request) override {
        if (onPrint) {
            onPrint();
        }
        return ScriptedServices::choosePrint(request);
    }
    std::function<void()> onPrint;
};

// The main window on a copy of five.rzf (five sequences, title "Five"), its
// print-outs recorded.
struct PrintRig {
    PrintRig() {
        path = dir.filePath("play.rzf");
        QFile::copy(QString(TACTIFORM_TEST_DATA) + "/editor/five.rzf", path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        window = std::make_unique<frmMain>(services, UiLanguage{}, path.toStdString(), false);
        window->Form_Load();
        commands().setTargetFactory([this](QPrinter&, bool) {
            auto target = std::make_unique<RecordingPrinter>();
            printers.push_back(target.get());
            return std::unique_ptr<PrinterTarget>(std::move(target));
        });
    }
    PrintCommands& commands() { return window->printCommands(); }
    MainWindowModel& model() { return window->model(); }
    // Shows sequence n as the editor's sequence.
    void showSequence(int n) {
        model().state().seqCurr = n - 1;
        model().sequences().cmdSeqNoUp_Click();
    }
    QStringList textsOf(const RecordingPrinter& p, int document) const {
        QStringList r;
        for (const test::Output& o : p.outputs) {
            if (o.kind == test::Output::Text && o.document == document) {
                r << o.text;
            }
        }
        return r;
    }

    QTemporaryDir dir;
    QString path;
    HookedServices services;
    std::unique_ptr<frmMain> window;
    std::vector<RecordingPrinter*> printers; // owned by the print command while it runs
};

TEST(PrintCommands, PrintItemsAreEnabled) {
    PrintRig rig;
    for (const char* name : {"mnuFilePrintBig", "mnuFilePrintSmall",
                             "mnuFilePrinPreviewBigPictures", "mnuFilePrinPreviewSmallPictures"}) {
        QAction* a = rig.window->action(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
        EXPECT_EQ(a->text(), name == std::string("mnuFilePrintBig") ||
                                     name == std::string("mnuFilePrinPreviewBigPictures")
                                 ? "Big Pictures"
                                 : "Small Pictures");
    }
}

TEST(PrintCommands, TwoCopiesAreTwoWholeDocuments) {
    PrintRig rig;
    rig.showSequence(3);
    rig.services.queuePrintPages(1, 2, 2);
    // Keep what was printed: the target lives only while the command runs.
    QStringList first, second;
    int docs = 0;
    rig.commands().setTargetFactory([&](QPrinter&, bool) {
        struct Keeping : RecordingPrinter {
            QStringList* a;
            QStringList* b;
            int* docs;
            ~Keeping() override {
                for (const test::Output& o : outputs) {
                    if (o.kind == test::Output::Text) {
                        (o.document == 1 ? *a : *b) << o.text;
                    }
                }
                *docs = documents;
            }
        };
        auto t = std::make_unique<Keeping>();
        t->a = &first;
        t->b = &second;
        t->docs = &docs;
        return std::unique_ptr<PrinterTarget>(std::move(t));
    });
    rig.window->action("mnuFilePrintBig")->trigger();

    ASSERT_EQ(rig.services.printRequests().size(), 1u);
    const PrintRequest& r = rig.services.printRequests()[0];
    EXPECT_EQ(r.title, "Tactiform Print");
    EXPECT_EQ(r.minPage, 1);
    EXPECT_EQ(r.maxPage, 2);
    EXPECT_EQ(r.fromPage, 1);
    EXPECT_EQ(r.toPage, 2);
    EXPECT_TRUE(r.allowRange);
    EXPECT_EQ(r.printer, &rig.model().printer());
    EXPECT_EQ(docs, 2);
    const QStringList expected{"Five",   "one",         "first", "second",     "third",
                               "fourth", "Page 1 of 2", "fifth", "Page 2 of 2"};
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
    // The program counts the copies; the printer makes one of each.
    EXPECT_EQ(rig.model().printer().copyCount(), 1);
    // The editor shows its sequence again.
    EXPECT_EQ(rig.model().state().seqCurr, 3);
    EXPECT_EQ(rig.window->txtSeq()->text(), "3 of 5");
    EXPECT_FALSE(rig.commands().smallPictures());
}

TEST(PrintCommands, AReversedRangeIsAskedAgain) {
    PrintRig rig;
    rig.services.queuePrintPages(3, 2);
    rig.services.queuePrintPages(2, 2);
    rig.window->action("mnuFilePrintSmall")->trigger();
    ASSERT_EQ(rig.services.printRequests().size(), 2u);
    for (const PrintRequest& r : rig.services.printRequests()) {
        EXPECT_EQ(r.fromPage, 1);
        EXPECT_EQ(r.toPage, 1); // five small pictures: one page
    }
    ASSERT_EQ(rig.services.messages().size(), 1u);
    EXPECT_EQ(rig.services.messages()[0].text, "Select valid page range.");
    EXPECT_EQ(rig.services.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(rig.services.messages()[0].title, "Tactiform");
    EXPECT_EQ(rig.printers.size(), 1u);
    EXPECT_TRUE(rig.commands().smallPictures());
}

TEST(PrintCommands, ACancelledDialogPrintsNothingAndKeepsTheSequence) {
    PrintRig rig;
    rig.showSequence(4);
    const QImage before = rig.model().canvas().snapshot();
    rig.services.queuePrintCancel();
    rig.window->action("mnuFilePrintBig")->trigger();
    EXPECT_TRUE(rig.printers.empty());
    EXPECT_TRUE(rig.services.messages().empty());
    EXPECT_EQ(rig.model().state().seqCurr, 4);
    EXPECT_EQ(rig.window->txtSeq()->text(), "4 of 5");
    EXPECT_EQ(rig.model().canvas().image(), before);
}

TEST(PrintCommands, APlayingAnimationStopsBeforeTheDialog) {
    PrintRig rig;
    rig.model().animation().cmdAnimPlay_Click();
    ASSERT_TRUE(rig.model().timerEnabled());
    bool clockWhileAsked = true;
    rig.services.onPrint = [&] { clockWhileAsked = rig.model().timerEnabled(); };
    rig.services.queuePrintCancel();
    rig.window->action("mnuFilePrintSmall")->trigger();
    EXPECT_FALSE(clockWhileAsked);
    EXPECT_FALSE(rig.model().timerEnabled());
}

TEST(PrintCommands, APrinterThatCannotStartIsReported) {
    PrintRig rig;
    rig.commands().setTargetFactory({}); // the real printer
    rig.model().printer().setOutputFileName(rig.dir.filePath("no/such/folder/out.pdf"));
    rig.services.queuePrintPages(1, 1);
    rig.window->action("mnuFilePrintBig")->trigger();
    ASSERT_EQ(rig.services.messages().size(), 1u);
    EXPECT_TRUE(rig.services.messages()[0].text.startsWith("Cannot print to "));
    EXPECT_EQ(rig.services.messages()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(rig.model().state().seqCurr, 1);
}

TEST(PrintCommands, PreviewItemsPrintOnlyWhenAsked) {
    PrintRig rig;
    rig.showSequence(2);
    int shown = 0;
    bool askPrint = false;
    bool smallWhenShown = false;
    rig.commands().setShowPreview([&] {
        ++shown;
        smallWhenShown = rig.commands().smallPictures();
        // The preview repaints sequences on the canvas.
        rig.commands().makePrintPreviewPage(rig.model().canvas(), 1);
        if (askPrint) {
            rig.commands().printRequested = true;
        }
    });
    rig.window->action("mnuFilePrinPreviewSmallPictures")->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(smallWhenShown);
    EXPECT_TRUE(rig.services.printRequests().empty());
    EXPECT_FALSE(rig.commands().printRequested);
    EXPECT_EQ(rig.model().state().seqCurr, 2);

    askPrint = true;
    rig.services.queuePrintCancel();
    rig.window->action("mnuFilePrinPreviewBigPictures")->trigger();
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(smallWhenShown);
    ASSERT_EQ(rig.services.printRequests().size(), 1u);
    EXPECT_EQ(rig.services.printRequests()[0].maxPage, 2); // big pictures
    EXPECT_FALSE(rig.commands().printRequested);
    EXPECT_EQ(rig.model().state().seqCurr, 2);
    EXPECT_EQ(rig.window->txtSeq()->text(), "2 of 5");
}

TEST(FrmDrawPreview, OpensAtHalfSizeOnPageOneAndSteps) {
    PrintRig rig;
    // A printable page of 575 x 822 points, 11500 x 16440 twips.
    ASSERT_TRUE(rig.model().printer().setPageLayout(
        QPageLayout(QPageSize(QSizeF(600, 850), QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF(12.5, 14, 12.5, 14), QPageLayout::Point)));
    ASSERT_EQ(rig.commands().pageSizeTwips(), QSizeF(11500, 16440));
    rig.commands().setSmallPictures(false);
    frmDrawPreview preview(rig.commands(), rig.services, rig.window.get());
    preview.Form_Load();
    EXPECT_EQ(preview.windowTitle(), "Print preview");
    EXPECT_EQ(preview.lblTotalPages()->text(), "of total 2 pages");
    EXPECT_EQ(preview.cboPageNo()->count(), 2);
    EXPECT_EQ(preview.cboPageNo()->currentText(), "1");
    EXPECT_EQ(preview.cboScale()->currentText(), "50");
    EXPECT_EQ(preview.preview().scaleIndex(), 4);
    EXPECT_FALSE(preview.cmdPrevPage()->isEnabled());
    EXPECT_TRUE(preview.cmdNextPage()->isEnabled());
    EXPECT_TRUE(preview.cmdZoomIn()->isEnabled());
    EXPECT_TRUE(preview.cmdZoomOut()->isEnabled());

    // Page 1 has the logo at its top left; page 2 does not.
    const PictureSurface& page = preview.preview().pageSurface();
    const auto inkInLogo = [&page] {
        // The logo stands at (lm, 30) points, 130 x 40: 4/3 pixels a point.
        int ink = 0;
        for (int y = 40; y < 93; ++y) {
            for (int x = 46; x < 218; ++x) {
                ink += page.image().pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
            }
        }
        return ink;
    };
    EXPECT_GT(inkInLogo(), 500);
    preview.cmdPrevPage()->click(); // disabled: nothing
    EXPECT_EQ(preview.cboPageNo()->currentText(), "1");
    preview.cmdNextPage()->click();
    EXPECT_EQ(preview.cboPageNo()->currentText(), "2");
    EXPECT_TRUE(preview.cmdPrevPage()->isEnabled());
    EXPECT_FALSE(preview.cmdNextPage()->isEnabled());
    EXPECT_EQ(inkInLogo(), 0);
    // The 50 % copy shows the page picture at half its size: 5750 x 8220
    // twips, at 15 twips a pixel.
    const PictureSurface* shown = preview.preview().shownPicture();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width(), 383);
    EXPECT_EQ(shown->height(), 548);

    for (int i = 0; i < 4; ++i) {
        preview.cmdZoomIn()->click();
    }
    EXPECT_EQ(preview.cboScale()->currentText(), "150");
    EXPECT_FALSE(preview.cmdZoomIn()->isEnabled());
    EXPECT_TRUE(preview.cmdZoomOut()->isEnabled());
    EXPECT_GT(preview.hScroll()->maximum(), 0);
    for (int i = 0; i < 5; ++i) {
        preview.cmdZoomOut()->click();
    }
    EXPECT_EQ(preview.cboScale()->currentText(), "25");
    EXPECT_FALSE(preview.cmdZoomOut()->isEnabled());
    EXPECT_TRUE(preview.cmdZoomIn()->isEnabled());
    // A copy smaller than the viewport needs no scrolling across.
    EXPECT_EQ(preview.hScroll()->maximum(), 0);

    EXPECT_FALSE(rig.commands().printRequested);
    preview.cmdPrint()->click();
    EXPECT_TRUE(rig.commands().printRequested);
    EXPECT_EQ(preview.result(), QDialog::Accepted);
}

TEST(FrmDrawPreview, OnePageDisablesBothPageButtons) {
    PrintRig rig;
    rig.commands().setSmallPictures(true);
    frmDrawPreview preview(rig.commands(), rig.services, rig.window.get());
    preview.Form_Load();
    EXPECT_EQ(preview.lblTotalPages()->text(), "of total 1 pages");
    EXPECT_EQ(preview.cboPageNo()->count(), 1);
    EXPECT_FALSE(preview.cmdPrevPage()->isEnabled());
    EXPECT_FALSE(preview.cmdNextPage()->isEnabled());
    preview.cmdClose()->click();
    EXPECT_FALSE(rig.commands().printRequested);
    EXPECT_EQ(preview.result(), QDialog::Rejected);
}

} // namespace
} // namespace tf
