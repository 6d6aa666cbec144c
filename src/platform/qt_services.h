#pragma once
// The program's Services: real Qt dialogs, the desktop's browser and mail
// program, the system clipboard and the help window.

#include "platform/services.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QPrinter;

namespace tf {

class HelpViewer;

// The earlier program's file filter ("Tactiform File (*.rzf)|*.rzf": pairs of
// description and patterns split by "|", patterns split by ";") as Qt's list
// of name filters, one per pair, in the same order.
QStringList qtFileFilters(const QString& filter);

// Where a file dialog opens: the request's initial folder; without one, the
// folder the last file dialog's answer lay in, else `defaultFolder`. A proposed
// file name is put into that folder.
QString fileDialogStart(const FileRequest& request, const QString& lastFolder,
                        const QString& defaultFolder);

class QtServices : public Services {
public:
    using FontChooser = std::function<FontChoice(const FontRequest&)>;

    QtServices();
    ~QtServices() override;
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    // The window that owns the modal dialogs; none: they stand alone.
    void setParentWindow(QWidget* parent) { m_parent = parent; }
    // The font chooser lives with the dialogs, above this layer. Without one,
    // every font request is cancelled with the request's values.
    void setFontChooser(FontChooser chooser) { m_fontChooser = std::move(chooser); }
    // Where a file dialog that names no folder opens before any file dialog
    // has been answered (the folder of the user's drawings), rather than
    // the folder the program happened to be started from.
    void setDefaultFolder(const QString& folder) { m_defaultFolder = folder; }
    // The folder of the last file chosen in a file dialog; empty before one.
    const QString& lastFolder() const { return m_lastFolder; }

    MsgAnswer message(const MessageRequest& request) override;
    ColorAnswer chooseColor(const ColorRequest& request) override;
    FontChoice chooseFont(const FontRequest& request) override;
    FileAnswer openFile(const FileRequest& request) override;
    FileAnswer saveFile(const FileRequest& request) override;
    PrintAnswer choosePrint(const PrintRequest& request) override;
    bool openUrl(const QString& url) override;
    bool startProgram(const QString& program) override;
    void setClipboardImage(const QImage& image) override;
    void showHelp(const QString& helpFile) override;

    // The help window, once showHelp has opened it.
    HelpViewer* helpViewer() const { return m_help.get(); }

private:
    FileAnswer runFileDialog(const FileRequest& request, bool save);

    QPointer<QWidget> m_parent;
    FontChooser m_fontChooser;
    // Kept between print dialogs so the printer and settings chosen stay in force.
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<HelpViewer> m_help;
    QString m_defaultFolder;
    QString m_lastFolder;
};

} // namespace tf
