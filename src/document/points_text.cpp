#include "document/points_text.h"

#include "document/list_tokens.h"

#include <cstring>
#include <type_traits>

namespace tf {

namespace {

static_assert(std::is_trivially_copyable_v<Point> && sizeof(Point) == 2 * sizeof(float),
              "points are compared by their bytes");

bool sameBits(const std::vector<Point>& a, const std::vector<Point>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Point)) == 0);
}

} // namespace

void appendPoints(std::string& out, const std::vector<Point>& pts) {
    out.reserve(out.size() + pts.size() * 10);
    for (const Point& p : pts) {
        appendFloat(out, p.x);
        out += ',';
        appendFloat(out, p.y);
        out += ',';
    }
}

void PointsTexts::append(std::string& out, std::size_t index, const std::vector<Point>& pts) {
    if (index >= m_entries.size()) {
        m_entries.resize(index + 1);
    }
    Entry& entry = m_entries[index];
    if (!sameBits(entry.pts, pts)) {
        entry.pts = pts;
        entry.text.clear();
        appendPoints(entry.text, pts);
    }
    out += entry.text;
}

void PointsTexts::keepFirst(std::size_t count) {
    if (m_entries.size() > count) {
        m_entries.resize(count);
    }
}

} // namespace tf
