#include "document/renumber.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace tf {

namespace {

std::string frameHeader(int n) {
    return "[Frame" + std::to_string(n) + "]";
}
std::string frameLine(int n) {
    return "frame=" + std::to_string(n);
}

// "NotesK=..." with K exactly the expected number.
bool isNoteOf(const std::string& line, int k, std::size_t& eq) {
    if (line.compare(0, 5, "Notes") != 0) {
        return false;
    }
    eq = line.find('=');
    if (eq == std::string::npos) {
        return false;
    }
    return line.substr(5, eq - 5) == std::to_string(k);
}

} // namespace

std::vector<std::string> renumberLines(const std::vector<std::string>& lines, int deleted) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    int k = deleted + 1; // next note number
    int K = deleted + 1; // next section number
    bool reached = false;
    for (std::string line : lines) {
        std::size_t eq = 0;
        if (isNoteOf(line, k, eq)) {
            line = "Notes" + std::to_string(k - 1) + line.substr(eq);
            ++k;
        }
        if (!reached && line == frameHeader(K)) {
            reached = true;
        }
        if (reached) {
            if (line == frameHeader(K)) {
                line = frameHeader(K - 1);
            } else if (line == frameLine(K)) {
                line = frameLine(K - 1);
            } else if (line == frameHeader(K + 1)) {
                ++K;
                line = frameHeader(K - 1);
            }
        }
        out.push_back(std::move(line));
    }
    return out;
}

RenumberResult renumberAfterDelete(const std::string& drawingFile, int deleted) {
    const QString path = QString::fromLocal8Bit(drawingFile.c_str());
    // A file marked read-only is never rewritten, even by a user whom the
    // system would let write it.
    const QFileInfo info(path);
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner)) {
        return {false, "The drawing file is read-only."};
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        return {false, "The drawing file could not be read: " + in.errorString().toStdString()};
    }
    const QByteArray content = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        return {false, "The drawing file could not be read: " + in.errorString().toStdString()};
    }
    in.close();

    // Lines end at LF; a CR before it belongs to the line end.
    std::vector<std::string> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        qsizetype next = end < 0 ? content.size() : end + 1;
        qsizetype stop = end < 0 ? content.size() : end;
        if (stop > start && content[stop - 1] == '\r') {
            --stop;
        }
        lines.emplace_back(content.constData() + start, static_cast<std::size_t>(stop - start));
        start = next;
    }

    QByteArray result;
    result.reserve(content.size() + 16);
    for (const std::string& line : renumberLines(lines, deleted)) {
        result.append(line.data(), static_cast<qsizetype>(line.size()));
        result.append("\r\n");
    }

    // The temporary file sits beside the drawing and replaces it in one step.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        return {false, "A temporary file could not be created beside the drawing: " +
                           out.errorString().toStdString()};
    }
    if (out.write(result) != result.size()) {
        out.cancelWriting();
        return {false,
                "The renumbered drawing could not be written: " + out.errorString().toStdString()};
    }
    if (!out.commit()) {
        return {false,
                "The drawing file could not be replaced: " + out.errorString().toStdString()};
    }
    return {};
}

} // namespace tf
