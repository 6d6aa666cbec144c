#include "document/drawing_check.h"

#include "platform/atomic_file.h"
#include "platform/profile_text.h"

namespace tf {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

} // namespace

bool looksLikeDrawing(std::string_view bytes) {
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        bytes.remove_prefix(kUtf8Bom.size());
    }
    bool found = false;
    bool inSection = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t stop = bytes.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            stop = bytes.size();
        }
        const std::string_view content = bytes.substr(start, stop - start);
        if (inSection && content.find('\0') != std::string_view::npos) {
            return false;
        }
        const profile::LineMeaning line = profile::classify(content, inSection);
        if (line.kind == profile::LineKind::Header) {
            if (content.find('\0') != std::string_view::npos) {
                return false;
            }
            inSection = true;
            const std::string name = profile::lowerAscii(line.name);
            found = found || name == "config" || name == "frame1";
        }
        start = stop + 1;
    }
    return found;
}

DrawingCheck checkDrawingFile(const std::string& path) {
    const FileRead read = readWholeFile(path);
    DrawingCheck check;
    if (read.status != FileRead::Status::Ok) {
        check.kind = DrawingCheck::Kind::Unreadable;
        check.error = read.error;
        return check;
    }
    check.kind = looksLikeDrawing(read.bytes) ? DrawingCheck::Kind::Drawing
                                              : DrawingCheck::Kind::NotADrawing;
    return check;
}

} // namespace tf
