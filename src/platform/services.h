#pragma once
// Every modal question and every outside effect of the program goes through
// this one interface: message boxes, colour, font, file and print dialogs, the
// browser and the mail program, the clipboard, the help viewer, starting a
// program. The program uses QtServices; tests use ScriptedServices, which
// answers from a script and records what was asked.

#include "platform/clock_timer.h"
#include "platform/color.h"
#include "platform/font_choice.h"

#include <QImage>
#include <QPageLayout>
#include <QString>

#include <memory>
#include <optional>

class QPrinter;

namespace tf {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgAnswer { Ok, Yes, No };

struct MessageRequest {
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    QString title; // empty: the program's title "Tactiform"
};

struct ColorRequest {
    Rgb current = 0; // preselected
};
struct ColorAnswer {
    Rgb color = 0; // on cancel: the unchanged current colour
    bool cancelled = false;
};

struct FileRequest {
    QString title;
    QString filter;      // "Tactiform File (*.rzf)|*.rzf" style: pairs split by "|"
    int filterIndex = 1; // 1-based, as the earlier program counted
    QString initialFolder;
    QString fileName; // proposed name
};
struct FileAnswer {
    QString path; // full path; empty on cancel
    bool cancelled = true;
    QString fileTitle;   // the file name without its folder; empty on cancel
    int filterIndex = 1; // 1-based index of the filter chosen
};

struct PrintRequest {
    int minPage = 1;
    int maxPage = 1;
    int fromPage = 1;
    int toPage = 1;
    int copies = 1;
    bool allowRange = true;
    QString title; // empty: the dialog's own title
    // The printer the dialog sets up, kept by the caller so that the printer
    // and settings chosen stay in force; none: the services keep their own.
    QPrinter* printer = nullptr;
};
struct PrintAnswer {
    bool cancelled = true;
    bool rangeChosen = false; // false: all pages
    int fromPage = 1;
    int toPage = 1;
    int copies = 1;
    QString printerName;
    QString outputFile;     // set when printing to a file (PDF)
    QPageLayout pageLayout; // paper and orientation chosen; invalid when not known
};

class Services {
public:
    virtual ~Services() = default;

    virtual MsgAnswer message(const MessageRequest& request) = 0;
    virtual ColorAnswer chooseColor(const ColorRequest& request) = 0;
    virtual FontChoice chooseFont(const FontRequest& request) = 0;
    virtual FileAnswer openFile(const FileRequest& request) = 0;
    virtual FileAnswer saveFile(const FileRequest& request) = 0;
    virtual PrintAnswer choosePrint(const PrintRequest& request) = 0;

    // Hands a web address or a "mailto:" address to the desktop; false when
    // nothing could take it.
    virtual bool openUrl(const QString& url) = 0;
    // Starts the program file directly (never through a shell), without
    // waiting for it; false when it could not be started.
    virtual bool startProgram(const QString& program) = 0;
    virtual void setClipboardImage(const QImage& image) = 0;
    // Shows the help file in the help window; a bare file name is looked up
    // beside the program.
    virtual void showHelp(const QString& helpFile) = 0;

    // A new timer, off and with interval 0 (clock_timer.h). The program's is a
    // precise Qt timer; ScriptedServices gives a ManualTimer.
    virtual std::unique_ptr<ClockTimer> createTimer() { return makePreciseTimer(); }
};

// The program's title, used by message boxes that give none.
inline const QString kProgramTitle = QStringLiteral("Tactiform");

// The common error box: "Error: ", a line break, "Error Number:" and the
// number, a line break, "Description:" and the description; title "Error",
// critical icon.
void showErrorBox(Services& services, long number, const QString& description);
QString errorBoxText(long number, const QString& description);

// Shorthands for the common message boxes.
MsgAnswer showMessage(Services& services, const QString& text, MsgIcon icon = MsgIcon::None,
                      MsgButtons buttons = MsgButtons::Ok, const QString& title = {});

} // namespace tf
