#include "platform/qt_services.h"

#include "platform/help_viewer.h"

#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QUrl>

#include <algorithm>

namespace tf {

QStringList qtFileFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patternText = i + 1 < parts.size() ? parts[i + 1] : QString();
        if (description.isEmpty() && patternText.trimmed().isEmpty()) {
            continue; // a trailing "|" or an empty filter
        }
        QStringList patterns;
        for (const QString& p : patternText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!p.trimmed().isEmpty()) {
                patterns << p.trimmed();
            }
        }
        if (patterns.isEmpty()) {
            patterns << QStringLiteral("*");
        }
        // Qt takes the patterns from the last parentheses of a name filter.
        const QString joined = patterns.join(QLatin1Char(' '));
        const QString suffix = QLatin1Char('(') + joined + QLatin1Char(')');
        if (description.endsWith(suffix)) {
            result << description;
        } else if (description.isEmpty()) {
            result << joined + QLatin1Char(' ') + suffix;
        } else {
            result << description + QLatin1Char(' ') + suffix;
        }
    }
    return result;
}

QString fileDialogStart(const FileRequest& request, const QString& lastFolder,
                        const QString& defaultFolder) {
    QString folder = request.initialFolder;
    if (folder.isEmpty()) {
        folder = lastFolder.isEmpty() ? defaultFolder : lastFolder;
    }
    if (request.fileName.isEmpty()) {
        return folder;
    }
    return folder.isEmpty() ? request.fileName : QDir(folder).filePath(request.fileName);
}

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

MsgAnswer QtServices::message(const MessageRequest& request) {
    QMessageBox box(m_parent);
    box.setWindowTitle(request.title.isEmpty() ? kProgramTitle : request.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(request.text);
    switch (request.icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    if (request.buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.exec();
    if (request.buttons == MsgButtons::Ok) {
        return MsgAnswer::Ok;
    }
    // Closing the box any other way than with Yes is No.
    return box.standardButton(box.clickedButton()) == QMessageBox::Yes ? MsgAnswer::Yes
                                                                       : MsgAnswer::No;
}

ColorAnswer QtServices::chooseColor(const ColorRequest& request) {
    QColorDialog dialog(toQColor(request.current), m_parent);
    if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid()) {
        return {fromQColor(dialog.selectedColor()), false};
    }
    return {request.current, true};
}

FontChoice QtServices::chooseFont(const FontRequest& request) {
    if (m_fontChooser) {
        return m_fontChooser(request);
    }
    return cancelledChoice(request);
}

FileAnswer QtServices::runFileDialog(const FileRequest& request, bool save) {
    const QStringList filters = qtFileFilters(request.filter);
    QString selected;
    if (!filters.isEmpty()) {
        const qsizetype index = request.filterIndex - 1;
        selected = filters.value(index >= 0 && index < filters.size() ? index : 0);
    }
    const QString start = fileDialogStart(request, m_lastFolder, m_defaultFolder);
    const QString joined = filters.join(QStringLiteral(";;"));
    // The caller asks about replacing an existing file itself.
    const QString path =
        save ? QFileDialog::getSaveFileName(m_parent, request.title, start, joined, &selected,
                                            QFileDialog::DontConfirmOverwrite)
             : QFileDialog::getOpenFileName(m_parent, request.title, start, joined, &selected);
    FileAnswer answer;
    answer.filterIndex = request.filterIndex;
    if (path.isEmpty()) {
        return answer;
    }
    answer.path = path;
    answer.cancelled = false;
    answer.fileTitle = QFileInfo(path).fileName();
    m_lastFolder = QFileInfo(path).absolutePath();
    const qsizetype chosen = filters.indexOf(selected);
    if (chosen >= 0) {
        answer.filterIndex = static_cast<int>(chosen) + 1;
    }
    return answer;
}

FileAnswer QtServices::openFile(const FileRequest& request) {
    return runFileDialog(request, false);
}

FileAnswer QtServices::saveFile(const FileRequest& request) {
    return runFileDialog(request, true);
}

PrintAnswer QtServices::choosePrint(const PrintRequest& request) {
    QPrinter* printer = request.printer;
    if (printer == nullptr) {
        if (!m_printer) {
            m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        }
        printer = m_printer.get();
    }
    const int minPage = std::max(1, request.minPage);
    const int maxPage = std::max(minPage, request.maxPage);
    printer->setCopyCount(std::max(1, request.copies));

    QPrintDialog dialog(printer, m_parent);
    if (!request.title.isEmpty()) {
        dialog.setWindowTitle(request.title);
    }
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, request.allowRange);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setMinMax(minPage, maxPage);
    dialog.setFromTo(std::clamp(request.fromPage, minPage, maxPage),
                     std::clamp(request.toPage, minPage, maxPage));
    if (request.allowRange) {
        dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    }

    PrintAnswer answer;
    if (dialog.exec() != QDialog::Accepted) {
        return answer;
    }
    answer.cancelled = false;
    answer.rangeChosen = dialog.printRange() == QAbstractPrintDialog::PageRange;
    if (answer.rangeChosen) {
        answer.fromPage = dialog.fromPage();
        answer.toPage = dialog.toPage();
    } else {
        answer.fromPage = minPage;
        answer.toPage = maxPage;
    }
    answer.copies = std::max(1, printer->copyCount());
    answer.printerName = printer->printerName();
    answer.outputFile = printer->outputFileName();
    answer.pageLayout = printer->pageLayout();
    return answer;
}

bool QtServices::openUrl(const QString& url) {
    const QUrl target(url.trimmed(), QUrl::TolerantMode);
    if (url.trimmed().isEmpty() || !target.isValid()) {
        return false;
    }
    return QDesktopServices::openUrl(target);
}

bool QtServices::startProgram(const QString& program) {
    if (program.isEmpty()) {
        return false;
    }
    return QProcess::startDetached(program, {});
}

void QtServices::setClipboardImage(const QImage& image) {
    QGuiApplication::clipboard()->setImage(image);
}

void QtServices::showHelp(const QString& helpFile) {
    if (!m_help) {
        m_help = std::make_unique<HelpViewer>();
        // The help window does not keep the program running: closing the
        // last other window ends the program and the help with it.
        m_help->setAttribute(Qt::WA_QuitOnClose, false);
    }
    m_help->showFile(HelpViewer::resolve(helpFile));
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

} // namespace tf
