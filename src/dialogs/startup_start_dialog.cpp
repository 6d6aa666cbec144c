/*
 * Provides the start dialog's handlers and the helpers it uses for files. Form_Load picks the
 * run's language and its captions. Next either opens a saved drawing after checking that it is
 * one, or creates a new file holding only the banner and leads on to the players page.
 * Command3_Click catches the exceptions of both paths, and every failure leaves the dialog open
 * (Next::Stay). The drawings folder helpers fall back to the home folder whenever the documents
 * folder is unusable.
 */
#include "dialogs/startup_start_dialog.h"

#include "document/drawing_check.h"
#include "platform/atomic_file.h"
#include "resources/product_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <exception>
#include <new>
#include <utility>

namespace tf {

namespace {

constexpr int kBannerWidth = 24;
// The error number the common error box shows for a file that cannot be made.
constexpr long kFileAccessError = 75;

// Pads a line with spaces to the banner width. A longer line is left as it is, not cut.
std::string padded(std::string text) {
    if (text.size() < kBannerWidth) {
        text.append(kBannerWidth - text.size(), ' ');
    }
    return text;
}

} // namespace

std::vector<std::string> bannerLines() {
    return {
        "       " + std::string(product::kTitle) + "        ",
        padded("  " + std::string(product::kWebAddress)),
        " GX  Script  Generator  ",
        "",
        std::string(kBannerWidth, '='),
        "",
    };
}

// CR LF also follows the last line, so each empty line in the list becomes a bare CR LF.
std::string bannerText() {
    std::string text;
    for (const std::string& line : bannerLines()) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// mkpath also succeeds when the folder already exists, so this returns the same folder on every
// later start. The isDir check rejects a plain file that has the folder's name.
QString makeDrawingsFolder(const QString& documents, const QString& home) {
    if (documents.isEmpty()) {
        return home;
    }
    const QString folder = QDir(documents).filePath(QString::fromLatin1(product::kTitle));
    if (QDir().mkpath(folder) && QFileInfo(folder).isDir()) {
        return QFileInfo(folder).absoluteFilePath();
    }
    return home;
}

QString drawingsFolder() {
    return makeDrawingsFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                              QDir::homePath());
}

QString defaultDrawingFolder(const QString& drawingsFolder) {
    const QFileInfo files(drawingsFolder);
    // The folder must be readable and executable, meaning it can be listed, before the open dialog
    // starts there.
    if (!drawingsFolder.isEmpty() && files.isDir() && files.isReadable() && files.isExecutable()) {
        return files.absoluteFilePath();
    }
    return QDir::homePath();
}

StartDialog::StartDialog(Services& services, UiLanguage& language, QString drawingsFolder)
    : m_services(services), m_language(language), m_drawingsFolder(std::move(drawingsFolder)) {}

// m_comboIndex is reset to -1 so that the first selectLanguage below always runs, even when its
// entry was shown before.
void StartDialog::Form_Load() {
    m_newFile = 0;
    m_comboIndex = -1;
    if (m_language.languageIndex != 0) {
        selectLanguage(m_language.languageIndex);
    } else {
        selectLanguage(0);
        m_language.languageIndex = 0;
    }
    // The index and resource base are set again after the selection, through keptLanguageIndex and
    // resBaseOf.
    m_language.languageIndex = keptLanguageIndex(m_language.languageIndex);
    m_language.resBase = resBaseOf(m_language.languageIndex);
    setCaptions();
    notify();
}

void StartDialog::selectLanguage(int index) {
    // An index outside the list, or the entry already shown, is ignored, so selecting the same
    // entry twice runs the choice only once.
    if (index < 0 || index >= kLanguageCount || index == m_comboIndex) {
        return;
    }
    m_comboIndex = index;
    ComboLang_Click(index);
}

void StartDialog::ComboLang_Click(int index) {
    // A language without its own texts cannot set the captions; the list
    // then goes back to English.
    const LanguageChoice choice = chooseLanguage(index);
    m_language.languageIndex = choice.languageIndex;
    m_language.resBase = choice.resBase;
    // The shown entry can differ from the clicked index when the language falls back to English.
    m_comboIndex = choice.shownEntry;
    setCaptions();
    notify();
}

void StartDialog::setCaptions() {
    m_captions.frame1 = m_language.text(0);
    m_captions.option0 = m_language.text(1);
    m_captions.option1 = m_language.text(2);
    m_captions.command3 = m_language.text(3);
}

// Indexes other than 0 and 1 leave the choice as it was, but the dialog is still notified.
void StartDialog::Option1_Click(int index) {
    if (index == 0) {
        m_newFile = 0;
    } else if (index == 1) {
        m_newFile = 1;
    }
    notify();
}

StartDialog::Next StartDialog::Command3_Click() {
    // bad_alloc derives from std::exception, so it has to be caught first to get its own message
    // and error number.
    try {
        return m_newFile == 0 ? openSavedDrawing() : createNewDrawing();
    } catch (const std::bad_alloc&) {
        showErrorBox(m_services, 7, QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        showErrorBox(m_services, 5, QString::fromLocal8Bit(e.what()));
    }
    return Next::Stay;
}

void StartDialog::selectExistingFile() {
    FileRequest request;
    request.initialFolder = defaultDrawingFolder(m_drawingsFolder);
    request.filter = kDrawingFilter;
    request.filterIndex = 1;
    request.title = QStringLiteral("Select existing game");
    const FileAnswer answer = m_services.openFile(request);
    // A cancelled dialog clears the file name, which the callers treat as "stay".
    m_fileName = answer.cancelled ? QString() : answer.path;
}

void StartDialog::selectNewFile() {
    FileRequest request;
    request.filter = kDrawingFilter;
    request.filterIndex = 1;
    request.title = QStringLiteral("Select new game");
    // Unlike the open dialog, no starting folder is set here.
    const FileAnswer answer = m_services.saveFile(request);
    m_fileName = answer.cancelled ? QString() : answer.path;
}

StartDialog::Next StartDialog::openSavedDrawing() {
    selectExistingFile();
    // A cancelled dialog, or a path that is not a regular file, returns to the dialog with no
    // message.
    if (m_fileName.isEmpty() || !QFileInfo(m_fileName).isFile()) {
        return Next::Stay;
    }
    // A file that is no drawing is left untouched: opened, it would show as an
    // empty drawing and the first save would write into it.
    const DrawingCheck check = checkDrawingFile(QFile::encodeName(m_fileName).toStdString());
    if (check.kind != DrawingCheck::Kind::Drawing) {
        const QString name = QFileInfo(m_fileName).fileName();
        const QString text = check.kind == DrawingCheck::Kind::NotADrawing
                                 ? QStringLiteral("%1 is not a Tactiform drawing.").arg(name)
                                 : QStringLiteral("%1 could not be read.\n\n%2")
                                       .arg(name, QString::fromLocal8Bit(check.error.c_str()));
        showMessage(m_services, text, MsgIcon::Warning, MsgButtons::Ok, kProgramTitle);
        return Next::Stay;
    }
    m_drawingFile = m_fileName;
    m_newDrawing = false;
    return Next::MainWindow;
}

StartDialog::Next StartDialog::createNewDrawing() {
    // Asks again until a name that does not exist is chosen, or the user agrees to overwrite.
    // Answering No reopens the save dialog, and cancelling it leaves the loop.
    for (;;) {
        selectNewFile();
        if (m_fileName.isEmpty()) {
            return Next::Stay;
        }
        if (!QFileInfo::exists(m_fileName)) {
            break;
        }
        if (showMessage(m_services, kOverwriteQuestion, MsgIcon::None, MsgButtons::YesNo,
                        kProgramTitle) == MsgAnswer::Yes) {
            break;
        }
    }
    const std::string path = QFile::encodeName(m_fileName).toStdString();
    // replaceFile returns an empty string on success and an error text otherwise. The new file
    // holds only the banner, and the players page adds to it.
    const std::string error = replaceFile(path, bannerText());
    if (!error.empty()) {
        showErrorBox(m_services, kFileAccessError, QString::fromLocal8Bit(error.c_str()));
        return Next::Stay;
    }
    m_drawingFile = m_fileName;
    m_newDrawing = false;
    return Next::PlayersPage;
}

void StartDialog::notify() {
    if (changed) {
        changed();
    }
}

} // namespace tf
