#pragma once
// The help window: shows one of the program's help files. A help file is UTF-8
// text in Markdown; links to other help files in the same folder open in the
// same window, web links in the browser.

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace tf {

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Loads the file into the window. A file that is missing or cannot be read
    // shows a message naming it instead; the result tells which happened.
    bool showFile(const QString& path);

    QString currentFile() const { return m_file; }
    QString shownText() const;

    // Where a help file named by the program is: an absolute path stays as it
    // is; a relative one is looked for beside the program first, then in the
    // current folder. Returns the first candidate when none exists.
    static QString resolve(const QString& helpFile);

private:
    QTextBrowser* m_browser; // owned by the dialog
    QString m_file;
};

} // namespace tf
