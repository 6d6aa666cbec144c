#include "document/renumber.h"

#include "platform/atomic_file.h"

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
    if (std::string why = checkReplaceable(drawingFile); !why.empty()) {
        return {false, why};
    }
    FileRead in = readWholeFile(drawingFile);
    if (in.status != FileRead::Status::Ok) {
        return {false, in.error.empty() ? "The drawing file could not be read." : in.error};
    }
    const std::string& content = in.bytes;

    // Lines end at LF; a CR before it belongs to the line end.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        std::size_t next = end == std::string::npos ? content.size() : end + 1;
        std::size_t stop = end == std::string::npos ? content.size() : end;
        if (stop > start && content[stop - 1] == '\r') {
            --stop;
        }
        lines.emplace_back(content, start, stop - start);
        start = next;
    }

    std::string result;
    result.reserve(content.size() + lines.size() + 16);
    for (const std::string& line : renumberLines(lines, deleted)) {
        result += line;
        result += "\r\n";
    }

    // The new content goes to a file beside the drawing that replaces it in
    // one step, so a failure at any point leaves the drawing as it was.
    if (std::string why = replaceFile(drawingFile, result); !why.empty()) {
        return {false, why};
    }
    return {};
}

} // namespace tf
