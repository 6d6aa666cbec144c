/*
 * Builds a modeless help dialog around a text browser and loads Markdown help files into it.
 * showFile records the path before opening it, so currentFile names even a file that failed to
 * open. On failure the browser shows a plain message and has no search paths; on success the
 * file's own folder becomes the search path, so relative links and images resolve beside it.
 * resolve picks the path to hand to showFile.
 */
#include "platform/help_viewer.h"

#include "platform/services.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tf {

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser(this)) {
    setWindowTitle(kProgramTitle + QStringLiteral(" Help"));
    setModal(false);
    m_browser->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
    resize(640, 720);
}

bool HelpViewer::showFile(const QString& path) {
    m_file = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Emptied so the previous file's folder resolves nothing while the message is shown.
        m_browser->setSearchPaths({});
        m_browser->setPlainText(QStringLiteral("The help file \"%1\" could not be found.")
                                    .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // Read as UTF-8 whatever the system's locale.
    const QString text = QString::fromUtf8(file.readAll());
    m_browser->setSearchPaths({QFileInfo(path).absolutePath()});
    m_browser->setMarkdown(text);
    return true;
}

QString HelpViewer::shownText() const {
    return m_browser->toPlainText();
}

QString HelpViewer::resolve(const QString& helpFile) {
    const QFileInfo info(helpFile);
    if (info.isAbsolute()) {
        return helpFile;
    }
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(helpFile);
    if (QFileInfo::exists(besideProgram)) {
        return besideProgram;
    }
    const QString inCurrent = QDir::current().absoluteFilePath(helpFile);
    if (QFileInfo::exists(inCurrent)) {
        return inCurrent;
    }
    // When neither candidate exists, the path beside the program is returned, so the missing-file
    // message names that place.
    return besideProgram;
}

} // namespace tf
