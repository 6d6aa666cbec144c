#include "platform/stroke_cache.h"

#include "platform/surface_pen.h"

#include <QPainter>

#include <cstring>

namespace tf::detail {

namespace {

// The colours the scratch image is drawn in: neither is the cleared black.
constexpr QRgb kOutline = 0xFF00FF00u;
constexpr QRgb kInside = 0xFF0000FFu;
constexpr QRgb kEmpty = 0xFF000000u;

std::uint64_t bitsOf(double v) {
    if (v == 0) {
        v = 0; // -0 and 0 are one key
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

} // namespace

std::size_t StrokeCache::KeyHash::operator()(const Key& key) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(key.kind);
    for (double v : key.values) {
        h ^= bitsOf(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    }
    return static_cast<std::size_t>(h);
}

void StrokeCache::clear() {
    m_shapes.clear();
}

bool StrokeCache::paint(QImage& image, const Key& key, const QRectF& bounds, const QPen& pen,
                        bool filled, std::uint32_t penPixel, std::uint32_t fillPixel,
                        const std::function<void(QPainter&)>& draw) {
    if (image.isNull() || image.format() != QImage::Format_RGB32 || !bounds.isValid()) {
        return false;
    }
    const QRect area = bounds.toAlignedRect() & image.rect();
    if (static_cast<long long>(area.width()) * area.height() > kMostPixels) {
        return false;
    }
    if (image.size() != m_size) {
        m_shapes.clear();
        m_size = image.size();
        m_stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
        m_scratch = QImage(m_size, QImage::Format_RGB32);
        m_scratch.fill(kEmpty);
    }
    auto found = m_shapes.find(key);
    if (found == m_shapes.end()) {
        if (m_shapes.size() >= kMostShapes) {
            m_shapes.clear();
        }
        found = m_shapes.emplace(key, record(area, pen, filled, draw)).first;
    }
    auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
    if (filled) {
        for (std::uint32_t at : found->second.inside) {
            bits[at] = fillPixel;
        }
    }
    for (std::uint32_t at : found->second.outline) {
        bits[at] = penPixel;
    }
    return true;
}

StrokeCache::Shape StrokeCache::record(const QRect& area, const QPen& pen, bool filled,
                                       const std::function<void(QPainter&)>& draw) {
    Shape shape;
    if (area.isEmpty()) {
        return shape;
    }
    {
        QPainter painter(&m_scratch);
        setAliased(painter);
        QPen scratchPen = pen;
        scratchPen.setColor(QColor::fromRgb(kOutline));
        painter.setPen(scratchPen);
        painter.setBrush(filled ? QBrush(QColor::fromRgb(kInside)) : QBrush(Qt::NoBrush));
        draw(painter);
    }
    // Every pixel the shape covered lies in `area`; it goes back to empty for
    // the next shape.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(m_scratch.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = row[x];
            if (c == kEmpty) {
                continue;
            }
            const auto at = static_cast<std::uint32_t>(y * m_stride + x);
            if (c == kOutline) {
                shape.outline.push_back(at);
            } else if (c == kInside) {
                shape.inside.push_back(at);
            }
            row[x] = kEmpty;
        }
    }
    return shape;
}

} // namespace tf::detail
