/*
 * Drives the Qt implementation of the services, QtServices, and the HelpViewer through their
 * dialogs as a user would. whenModalOpens arms a timer that waits for the modal dialog a service
 * call opens and then acts on it; where a ModalWatchdog is created, a dialog left open fails the
 * test instead of hanging it. The pure helpers qtFileFilters, for pipe-separated filter strings,
 * and fileDialogStart, for the starting folder, are checked directly. The other tests cover
 * message boxes, colour, font and print choices, help windows, the clipboard, and starting
 * programs or URLs.
 */
#include "platform/help_viewer.h"
#include "platform/qt_services.h"
#include "support/modal_watchdog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace tf {
namespace {

using test::ModalWatchdog;

// Runs `act` on the next modal dialog once it is up, as a user would. The
// modal call that follows runs under a watchdog, so a dialog that never
// opens or that `act` leaves open fails the test instead of hanging it.
void whenModalOpens(std::function<void(QWidget*)> act) {
    // The timer has to be armed before the modal call, because that call returns only once the
    // dialog closes; the timeouts then run inside the dialog's own event loop.
    auto* timer = new QTimer;
    timer->setInterval(10);
    int tries = 0;
    // tries is captured by value into a mutable lambda, so the count lives in the lambda. After
    // 1000 polls of 10 ms, about ten seconds, the timer gives up without acting, and deleteLater
    // frees the parentless timer once control is back in the event loop.
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr || ++tries > 1000) {
            timer->stop();
            timer->deleteLater();
            if (modal != nullptr) {
                // A failing ASSERT inside act only returns from act, which leaves the dialog open.
                act(modal);
            }
        }
    });
    timer->start();
}

struct FilterCase {
    const char* filter;
    QStringList expected;
};

TEST(QtFileFilters, EarlierFormIsConvertedPairByPair) {
    // A description that already ends with its patterns in parentheses is kept as it is. Otherwise
    // the patterns are appended in parentheses, with semicolons turned into spaces, even after an
    // unrelated parenthesis, as in the Bitmap case. A trailing empty pair is dropped, a lone
    // description gets (*), an empty description takes the pattern as its name, and an empty
    // string gives no filters.
    const FilterCase cases[] = {
        {"Tactiform File (*.rzf)|*.rzf", {"Tactiform File (*.rzf)"}},
        {"Bitmap Picture(*.bmp)|*.bmp", {"Bitmap Picture(*.bmp)"}},
        {"Web Page(*.html)|*.html", {"Web Page(*.html)"}},
        {"Pictures|*.bmp;*.png", {"Pictures (*.bmp *.png)"}},
        {"Tactiform File (*.rzf)|*.rzf|All Files (*.*)|*.*",
         {"Tactiform File (*.rzf)", "All Files (*.*)"}},
        {"Bitmap (*.bmp)|*.bmp;*.dib", {"Bitmap (*.bmp) (*.bmp *.dib)"}},
        {"Drawings|*.rzf|", {"Drawings (*.rzf)"}},
        {"Everything", {"Everything (*)"}},
        {"|*.rzf", {"*.rzf (*.rzf)"}},
        {"", {}},
    };
    for (const FilterCase& c : cases) {
        EXPECT_EQ(qtFileFilters(c.filter), c.expected) << c.filter;
    }
}

TEST(FileDialogStart, GivenFolderElseLastAnswerElseDefault) {
    // The start folder is initialFolder if set, else the last folder, else the fallback; fileName
    // is joined to it with a slash, or used alone when all three are empty.
    struct Case {
        const char* initialFolder;
        const char* fileName;
        const char* last;
        const char* fallback;
        const char* expected;
    } cases[] = {
        {"/given", "", "/last", "/files", "/given"},
        {"", "", "/last", "/files", "/last"},
        {"", "", "", "/files", "/files"},
        {"", "play.rzf", "/last", "/files", "/last/play.rzf"},
        {"/given", "play.rzf", "/last", "/files", "/given/play.rzf"},
        {"", "play.rzf", "", "", "play.rzf"},
    };
    for (const Case& c : cases) {
        FileRequest request;
        request.initialFolder = c.initialFolder;
        request.fileName = c.fileName;
        EXPECT_EQ(fileDialogStart(request, c.last, c.fallback), c.expected) << c.expected;
    }
}

TEST(QtServices, FileDialogsWithoutAFolderStartWhereTheLastOneLeftOff) {
    QTemporaryDir files, elsewhere;
    QtServices services;
    // saveFile first starts in the default folder. Accepting a file in another folder makes that
    // folder lastFolder, and the next request without a folder opens there.
    services.setDefaultFolder(files.path());
    FileRequest request;
    request.title = "Select new game";
    request.filter = "Tactiform File (*.rzf)|*.rzf";

    QString shownFolder;
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        shownFolder = dialog->directory().absolutePath();
        dialog->selectFile(QDir(elsewhere.path()).filePath("new.rzf"));
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog keeps its accept() protected
    });
    const FileAnswer first = services.saveFile(request);
    EXPECT_EQ(shownFolder, QDir(files.path()).absolutePath());
    ASSERT_FALSE(first.cancelled);
    EXPECT_EQ(services.lastFolder(), QDir(elsewhere.path()).absolutePath());

    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        shownFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    EXPECT_TRUE(services.saveFile(request).cancelled);
    EXPECT_EQ(shownFolder, QDir(elsewhere.path()).absolutePath());
}

TEST(QtServices, YesNoQuestionIsAnsweredByTheButtonClicked) {
    QtServices services;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Critical;
    whenModalOpens([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Yes)->click();
    });
    {
        ModalWatchdog watchdog("Yes/No question");
        EXPECT_EQ(showMessage(services, "File exist.Overwrite ?", MsgIcon::None, MsgButtons::YesNo),
                  MsgAnswer::Yes);
    }
    // The title falls back to kProgramTitle because showMessage gets none, and MsgIcon::None maps
    // to QMessageBox::NoIcon.
    EXPECT_EQ(title, "Tactiform");
    EXPECT_EQ(text, "File exist.Overwrite ?");
    EXPECT_EQ(icon, QMessageBox::NoIcon);

    // Closing the box without pressing a button counts as No.
    whenModalOpens([](QWidget* w) { w->close(); });
    ModalWatchdog watchdog("closed question");
    EXPECT_EQ(showMessage(services, "Exit?", MsgIcon::None, MsgButtons::YesNo), MsgAnswer::No);
}

TEST(QtServices, ErrorBoxShowsTitleErrorWithTheCriticalIcon) {
    QtServices services;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool onlyOk = false;
    whenModalOpens([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        icon = box->icon();
        // The error box must hold the Ok button and no other.
        onlyOk = box->buttons().size() == 1 && box->button(QMessageBox::Ok) != nullptr;
        box->button(QMessageBox::Ok)->click();
    });
    {
        ModalWatchdog watchdog("error box");
        showErrorBox(services, 53, "File not found");
    }
    EXPECT_EQ(title, "Error");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(onlyOk);
}

TEST(QtServices, ColourDialogPreselectsTheCurrentColourAndCancelKeepsIt) {
    QtServices services;
    ColorRequest request;
    request.current = rgb(12, 34, 56);

    QColor preselected;
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        preselected = dialog->currentColor();
        dialog->reject();
    });
    // The lambda, called at once, limits the watchdog to the modal call and still lets the answer
    // be const.
    const ColorAnswer cancelled = [&] {
        ModalWatchdog watchdog("cancelled colour dialog");
        return services.chooseColor(request);
    }();
    EXPECT_EQ(preselected, QColor(12, 34, 56));
    EXPECT_TRUE(cancelled.cancelled);
    // Cancelling reports the request's current colour.
    EXPECT_EQ(cancelled.color, rgb(12, 34, 56));

    whenModalOpens([](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(200, 100, 0));
        dialog->accept();
    });
    const ColorAnswer chosen = [&] {
        ModalWatchdog watchdog("colour dialog");
        return services.chooseColor(request);
    }();
    EXPECT_FALSE(chosen.cancelled);
    EXPECT_EQ(chosen.color, rgb(200, 100, 0));
}

TEST(QtServices, FontRequestsGoToTheChooserHookOrAreCancelled) {
    QtServices services;
    FontRequest request;
    request.name = "Arial";
    request.size = 12;
    request.charset = 238;
    // Without a chooser hook, chooseFont answers cancelled at once and echoes the request's name,
    // size and charset.
    const FontChoice none = services.chooseFont(request);
    EXPECT_TRUE(none.cancelled);
    EXPECT_EQ(none.name, "Arial");
    EXPECT_EQ(none.size, 12);
    EXPECT_EQ(none.charset, 238);

    services.setFontChooser([](const FontRequest& r) {
        FontChoice c;
        c.name = r.name + " Bold";
        c.size = r.size + 2;
        c.bold = true;
        return c;
    });
    // Once setFontChooser installs a hook, the hook's choice is returned: Arial becomes Arial Bold
    // and size 12 becomes 14.
    const FontChoice hooked = services.chooseFont(request);
    EXPECT_FALSE(hooked.cancelled);
    EXPECT_EQ(hooked.name, "Arial Bold");
    EXPECT_EQ(hooked.size, 14);
}

TEST(QtServices, PrintDialogOffersTheRangeAndReportsChoiceOrCancel) {
    QtServices services;
    PrintRequest request;
    request.minPage = 1;
    request.maxPage = 4;
    request.fromPage = 1;
    request.toPage = 4;
    request.copies = 2;
    request.title = "Tactiform Print";

    QString title;
    int min = 0;
    int max = 0;
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        min = dialog->minPage();
        max = dialog->maxPage();
        dialog->reject();
    });
    {
        ModalWatchdog watchdog("cancelled print dialog");
        EXPECT_TRUE(services.choosePrint(request).cancelled);
    }
    // Even after a cancel, the title and page limits the dialog was shown with can be read back.
    EXPECT_EQ(title, "Tactiform Print");
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 4);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    request.fromPage = 2;
    request.toPage = 3;
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // Pointing the dialog's printer at a PDF file in the temporary folder sends accepted
        // output to that file.
        dialog->printer()->setOutputFileName(pdf);
        dialog->accept();
    });
    const PrintAnswer chosen = [&] {
        ModalWatchdog watchdog("print dialog");
        return services.choosePrint(request);
    }();
    // The answer reports the 2 to 3 range set in the request as chosen, along with the request's
    // copies.
    EXPECT_FALSE(chosen.cancelled);
    EXPECT_TRUE(chosen.rangeChosen);
    EXPECT_EQ(chosen.fromPage, 2);
    EXPECT_EQ(chosen.toPage, 3);
    EXPECT_EQ(chosen.copies, 2);
}

TEST(QtServices, PrintDialogSetsUpTheCallersPrinter) {
    QtServices services;
    QPrinter printer(QPrinter::HighResolution);
    QTemporaryDir dir;
    const QString sheet = dir.filePath("sheet.pdf");
    printer.setOutputFileName(sheet);
    PrintRequest request;
    request.maxPage = 2;
    request.toPage = 2;
    request.copies = 3;
    // With request.printer set, the dialog must show that very printer.
    request.printer = &printer;
    QPrinter* shown = nullptr;
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        shown = dialog->printer();
        dialog->accept();
    });
    PrintAnswer chosen;
    {
        ModalWatchdog watchdog("print dialog on the caller's printer");
        chosen = services.choosePrint(request);
    }
    EXPECT_FALSE(chosen.cancelled);
    EXPECT_EQ(shown, &printer);
    // The choices stay with the caller's printer.
    EXPECT_EQ(printer.copyCount(), 3);
    EXPECT_EQ(chosen.copies, 3);
    // outputFile comes from the caller's printer, which is the PDF path set before the dialog
    // opened.
    EXPECT_EQ(chosen.outputFile, sheet);
}

TEST(ModalWatchdog, ClosesADialogThatNoOneClosesAndFailsTheTest) {
    QDialog stuck;
    // The 100 ms watchdog must close the dialog nobody closes, so exec returns, and it must report
    // a non-fatal failure whose message holds the given name and "still waiting".
    EXPECT_NONFATAL_FAILURE(
        {
            ModalWatchdog watchdog("stuck dialog", std::chrono::milliseconds(100));
            stuck.exec();
        },
        "stuck dialog: still waiting");
    EXPECT_FALSE(stuck.isVisible());
}

TEST(HelpViewer, ShowsAMarkdownHelpFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("RZ.hlp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file holds Markdown with a heading, emphasis and UTF-8 letters; the shown text must keep
    // the words and letters but lose the heading and emphasis marks.
    file.write("# Drawing a play\n\nPlace the *players* on the court.\n\nČ ž\n");
    file.close();

    HelpViewer viewer;
    EXPECT_TRUE(viewer.showFile(path));
    EXPECT_EQ(viewer.currentFile(), path);
    EXPECT_TRUE(viewer.shownText().contains("Drawing a play"));
    EXPECT_TRUE(viewer.shownText().contains("Place the players on the court."));
    EXPECT_TRUE(viewer.shownText().contains(QString::fromUtf8("Č ž")));
    EXPECT_FALSE(viewer.shownText().contains("#"));
}

TEST(HelpViewer, MissingFileShowsAClearMessage) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing.hlp");
    HelpViewer viewer;
    EXPECT_FALSE(viewer.showFile(path));
    EXPECT_TRUE(viewer.shownText().contains("could not be found"));
    EXPECT_TRUE(viewer.shownText().contains("missing.hlp"));
}

TEST(HelpViewer, BareNamesAreLookedUpBesideTheProgram) {
    // An absolute path is used as given, while a bare name is joined to the program's folder
    // whether or not that file exists.
    EXPECT_EQ(HelpViewer::resolve("/abs/RZ.hlp"), "/abs/RZ.hlp");
    EXPECT_EQ(HelpViewer::resolve("no-such-help-file.hlp"),
              QCoreApplication::applicationDirPath() + "/no-such-help-file.hlp");
}

TEST(QtServices, ShowHelpOpensTheHelpWindowOnceAndReusesIt) {
    QtServices services;
    // A missing file still opens the viewer, which shows its not-found text.
    services.showHelp("no-such-help-file.hlp");
    HelpViewer* first = services.helpViewer();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->shownText().contains("could not be found"));
    services.showHelp("/nowhere/other.hlp");
    // The second call reuses the same viewer and switches it to the new file.
    EXPECT_EQ(services.helpViewer(), first);
    EXPECT_EQ(first->currentFile(), "/nowhere/other.hlp");
}

TEST(QtServices, ClipboardReceivesTheImage) {
    QtServices services;
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 255));
    services.setClipboardImage(image);
    // The image is converted back to RGB32 so the comparison does not depend on the format the
    // clipboard returns.
    const QImage back = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back, image);
}

TEST(QtServices, StartProgramNeedsAProgram) {
    QtServices services;
    // An empty or missing program, and an empty URL, report failure.
    EXPECT_FALSE(services.startProgram(""));
    EXPECT_FALSE(services.startProgram("/nowhere/no-such-program"));
    EXPECT_FALSE(services.openUrl(""));
}

} // namespace
} // namespace tf
