#include "output/exporter.h"

#include "output/bitmap_file.h"
#include "platform/atomic_file.h"

#include <QFile>

#include <filesystem>

namespace tf {

namespace {

const QString kPicturesFilter = QStringLiteral("Bitmap Picture(*.bmp)|*.bmp");
const QString kPicturesTitle = QStringLiteral("Select name of pictures and export folder.");
const QString kPageFilter = QStringLiteral("Web Page(*.html)|*.html");
const QString kPageTitle = QStringLiteral("Select name of web page");

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(path), ec);
}

// Removes what killed exports left in the folder: the temporaries, owned by no
// running process, of every name an export writes there, and of the page
// this export writes (its name is used as typed). A long name's temporary
// carries its shortened name, which ends as the name does.
void removeStaleExportTemporaries(const std::string& folder, const std::string& page = {}) {
    const std::string shortenedPage = page.empty() ? std::string() : shortenedName(page);
    removeStaleTemporaries(folder, [&](std::string_view name) {
        return isExportFileName(name) || (!page.empty() && (name == page || name == shortenedPage));
    });
}

} // namespace

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool isExportFileName(std::string_view name) {
    if (name == kLogoFileName || name.ends_with(".html")) {
        return true;
    }
    constexpr std::string_view kPicture = ".bmp";
    if (!name.ends_with(kPicture)) {
        return false;
    }
    const std::string_view stem = name.substr(0, name.size() - kPicture.size());
    return !stem.empty() && stem.back() >= '0' && stem.back() <= '9';
}

Exporter::Exporter(ExportEnvironment environment) : m_env(std::move(environment)) {}

void Exporter::reportFailure(const std::string& file, const std::string& reason) {
    showMessage(m_env.services,
                QStringLiteral("The export stopped: the file\n%1\ncould not be written.\n%2")
                    .arg(QFile::decodeName(QByteArray::fromStdString(file)),
                         QString::fromStdString(reason)),
                MsgIcon::Critical);
}

std::string Exporter::saveSequencePicture(int n, const std::string& folder, std::string& error) {
    const QImage picture = m_env.renderSequence(n);
    const std::string name = "img" + std::to_string(n) + ".bmp";
    error = writeBitmapFile(picture, folder + name);
    return error.empty() ? name : std::string();
}

void Exporter::exportPictures() {
    const int n = m_env.countSequences();
    FileRequest request;
    request.filter = kPicturesFilter;
    request.filterIndex = 1;
    request.title = kPicturesTitle;
    const FileAnswer answer = m_env.services.saveFile(request);
    const std::string path = localPath(answer.path);
    if (answer.cancelled || path.empty()) {
        return;
    }
    const std::string name =
        answer.fileTitle.isEmpty() ? fileNameOf(path) : localPath(answer.fileTitle);
    const std::string folder = folderOf(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        // Nothing is written: the pictures' names are the name up to its extension.
        showMessage(m_env.services,
                    QStringLiteral("No pictures were exported: the name \"%1\" has no "
                                   "extension.\nType the name with an extension such as \".bmp\".")
                        .arg(QFile::decodeName(QByteArray::fromStdString(name))),
                    MsgIcon::Critical);
        return;
    }
    removeStaleExportTemporaries(folder);
    const std::string base = name.substr(0, dot);
    // Each picture is written straight under its final name: no other file
    // of the folder is touched, whatever the base (but what killed exports
    // left, above).
    for (int k = 1; k <= n; ++k) {
        const QImage picture = m_env.renderSequence(k);
        const std::string file = folder + base + std::to_string(k) + ".bmp";
        if (const std::string error = writeBitmapFile(picture, file); !error.empty()) {
            reportFailure(file, error);
            return;
        }
    }
}

void Exporter::exportWebPage() {
    std::string path;
    for (;;) {
        FileRequest request;
        request.filter = kPageFilter;
        request.filterIndex = 1;
        request.title = kPageTitle;
        const FileAnswer answer = m_env.services.saveFile(request);
        path = localPath(answer.path);
        if (answer.cancelled || path.empty()) {
            return;
        }
        if (!exists(path)) {
            break;
        }
        if (showMessage(m_env.services, QStringLiteral("File exist.Overwrite ?"), MsgIcon::None,
                        MsgButtons::YesNo) == MsgAnswer::Yes) {
            break;
        }
    }
    // A page that cannot be written is told before any picture is written.
    if (const std::string reason = checkReplaceable(path, LinkHandling::Replace); !reason.empty()) {
        reportFailure(path, reason);
        return;
    }
    removeStaleExportTemporaries(folderOf(path), fileNameOf(path));
    std::string failedFile;
    std::string error;
    const std::string page = composeWebPage(folderOf(path), failedFile, error);
    if (!error.empty()) {
        reportFailure(failedFile, error);
        return;
    }
    if (const std::string reason = replaceFile(path, page, LinkHandling::Replace);
        !reason.empty()) {
        reportFailure(path, reason);
    }
}

} // namespace tf
