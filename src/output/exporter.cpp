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

} // namespace

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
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
        return;
    }
    const std::string base = name.substr(0, dot);
    // Each picture is written straight under its final name: no other file
    // of the folder is touched, whatever the base.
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
    if (const std::string reason = checkReplaceable(path); !reason.empty()) {
        reportFailure(path, reason);
        return;
    }
    std::string failedFile;
    std::string error;
    const std::string page = composeWebPage(folderOf(path), failedFile, error);
    if (!error.empty()) {
        reportFailure(failedFile, error);
        return;
    }
    if (const std::string reason = replaceFile(path, page); !reason.empty()) {
        reportFailure(path, reason);
    }
}

} // namespace tf
