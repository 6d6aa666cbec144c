#include "platform/stroke_cache.h"

#include "platform/pixel_area.h"
#include "platform/surface_pen.h"
#include "platform/vector_state.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tf::detail {

namespace {

// The colours the scratch image is drawn in: neither is the cleared black.
constexpr QRgb kOutline = 0xFF00FF00u;
constexpr QRgb kInside = 0xFF0000FFu;
constexpr QRgb kEmpty = 0xFF000000u;

// The band round a shape's bounds that is drawn on, read and emptied with it:
// a shape that strays from its bounds shows there and is not remembered.
constexpr int kGuard = 2;

std::uint64_t bitsOf(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

} // namespace

StrokeCache::Key::Key(int kind, std::initializer_list<double> values) : m_kind(kind) {
    for (double v : values) {
        push(v);
    }
}

void StrokeCache::Key::push(double v) {
    if (m_count < 0 || m_count == kMostValues) {
        m_count = -1;
        return;
    }
    m_values[static_cast<std::size_t>(m_count++)] = v == 0 ? 0 : v; // -0 and 0 are one key
}

bool StrokeCache::Key::operator==(const Key& other) const {
    if (m_kind != other.m_kind || m_count != other.m_count) {
        return false;
    }
    for (int i = 0; i < m_count; ++i) {
        if (m_values[static_cast<std::size_t>(i)] != other.m_values[static_cast<std::size_t>(i)]) {
            return false;
        }
    }
    return true;
}

std::size_t StrokeCache::Key::hash() const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(m_kind);
    for (int i = 0; i < m_count; ++i) {
        h ^= bitsOf(m_values[static_cast<std::size_t>(i)]) + 0x9E3779B97F4A7C15ull + (h << 6) +
             (h >> 2);
    }
    return static_cast<std::size_t>(h);
}

struct StrokeCache::Scratch {
    explicit Scratch(QSize size) : image(size, QImage::Format_RGB32) {
        image.fill(kEmpty);
        painter.begin(&image);
        setAliased(painter);
    }
    QImage image;
    QPainter painter;
};

StrokeCache::StrokeCache() = default;
StrokeCache::~StrokeCache() = default;
StrokeCache::StrokeCache(const StrokeCache&) : StrokeCache() {}
StrokeCache& StrokeCache::operator=(const StrokeCache& other) {
    if (this != &other) {
        clear();
    }
    return *this;
}
StrokeCache::StrokeCache(StrokeCache&&) noexcept = default;
StrokeCache& StrokeCache::operator=(StrokeCache&&) noexcept = default;

void StrokeCache::clear() {
    m_shapes.clear();
    m_groups.clear();
}

std::optional<QRect> StrokeCache::prepare(const QImage& image, const Key& key,
                                          const QRectF& bounds) {
    if (!key.fits() || image.isNull() || image.format() != QImage::Format_RGB32 ||
        static_cast<long long>(image.width()) * image.height() > kMostImagePixels ||
        !bounds.isValid() || !std::isfinite(bounds.right()) || !std::isfinite(bounds.bottom())) {
        return std::nullopt;
    }
    const QRect area = pixelArea(bounds, image.rect());
    if (static_cast<long long>(area.width()) * area.height() > kMostPixels) {
        return std::nullopt;
    }
    if (image.size() != m_size || !m_scratch) {
        m_shapes.clear();
        m_size = image.size();
        m_stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
        m_scratch.reset();
        m_scratch = std::make_unique<Scratch>(m_size);
    }
    if (m_shapes.size() >= kMostShapes && m_shapes.find(key) == m_shapes.end()) {
        m_shapes.clear();
    }
    return area;
}

StrokeCache::Areas StrokeCache::areasOf(const QRect& area, const QRectF& bounds,
                                        Spill spill) const {
    const QRect image(QPoint(0, 0), m_size);
    QRectF reach = bounds.adjusted(-kGuard, -kGuard, kGuard, kGuard);
    if (spill == Spill::AlongRows) {
        reach.setLeft(image.left());
        reach.setRight(image.right() + 1.0);
    }
    return {area, pixelArea(reach, image)};
}

bool StrokeCache::replay(QImage& image, const Shape& shape, std::uint32_t penPixel,
                         std::uint32_t fillPixel) const {
    if (shape.outside) {
        return false;
    }
    settleVectorState(); // the painter of a new shape may have left it unsettled
    auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
    for (std::size_t i = 0; i < shape.pixels.size(); ++i) {
        bits[shape.pixels[i]] = i < shape.insideCount ? fillPixel : penPixel;
    }
    return true;
}

bool StrokeCache::paint(QImage& image, const Key& key, const QRectF& bounds, Spill spill,
                        const QPen& pen, bool filled, std::uint32_t penPixel,
                        std::uint32_t fillPixel, const std::function<void(QPainter&)>& draw) {
    const std::optional<QRect> area = prepare(image, key, bounds);
    if (!area) {
        return false;
    }
    auto found = m_shapes.find(key);
    if (found == m_shapes.end()) {
        found =
            m_shapes.emplace(key, record(areasOf(*area, bounds, spill), pen, filled, draw)).first;
    }
    return replay(image, found->second, penPixel, fillPixel);
}

bool StrokeCache::paintRaster(
    QImage& image, const Key& key, const QRectF& bounds, std::uint32_t pixel,
    const std::function<void(QImage& scratch, std::uint32_t ink, const QRect& clip)>& raster) {
    const std::optional<QRect> area = prepare(image, key, bounds);
    if (!area) {
        return false;
    }
    auto found = m_shapes.find(key);
    if (found == m_shapes.end()) {
        Shape shape;
        const Areas areas = areasOf(*area, bounds, Spill::None);
        if (!areas.reach.isEmpty()) {
            // The scratch image is written directly, as the shape's own
            // painter would write the image; its kept painter reads nothing.
            raster(m_scratch->image, kOutline, areas.reach);
            shape = collect(areas);
        }
        found = m_shapes.emplace(key, std::move(shape)).first;
    }
    return replay(image, found->second, pixel, pixel);
}

StrokeCache::Shape StrokeCache::record(const Areas& areas, const QPen& pen, bool filled,
                                       const std::function<void(QPainter&)>& draw) {
    if (areas.reach.isEmpty()) {
        return {}; // nothing it may paint is on the image
    }
    QPainter& painter = m_scratch->painter;
    // What the painter writes beyond the reach would be left on the scratch
    // image unread: it writes nowhere else.
    painter.setClipRect(areas.reach);
    QPen scratchPen = pen;
    scratchPen.setColor(QColor::fromRgb(kOutline));
    painter.setPen(scratchPen);
    painter.setBrush(filled ? QBrush(QColor::fromRgb(kInside)) : QBrush(Qt::NoBrush));
    draw(painter);
    return collect(areas);
}

StrokeCache::Shape StrokeCache::collect(const Areas& areas) {
    Shape shape;
    // Every pixel the shape covered lies in its reach; each goes back to empty
    // for the next shape. The painter writes straight into the image's memory,
    // which constBits() reads without detaching it from the painter.
    auto* bits = const_cast<QRgb*>(reinterpret_cast<const QRgb*>(m_scratch->image.constBits()));
    const QRect& area = areas.bounds;
    const QRect& reach = areas.reach;
    // Outside the bounds the shape should have painted nothing: a quick look
    // (most of a reach that spans whole rows is empty), and empty again.
    const auto strayIn = [&](QRgb* from, QRgb* to) {
        QRgb any = 0;
        for (const QRgb* p = from; p < to; ++p) {
            any |= *p ^ kEmpty;
        }
        if (any != 0) {
            std::fill(from, to, kEmpty);
            shape.outside = true;
        }
    };
    std::vector<std::uint32_t> outline;
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        QRgb* row = bits + y * m_stride;
        if (y < area.top() || y > area.bottom()) {
            strayIn(row + reach.left(), row + reach.right() + 1);
            continue;
        }
        strayIn(row + reach.left(), row + area.left());
        strayIn(row + area.right() + 1, row + reach.right() + 1);
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = row[x];
            if (c == kEmpty) {
                continue;
            }
            row[x] = kEmpty;
            const auto at = static_cast<std::uint32_t>(y * m_stride + x);
            if (c == kOutline) {
                outline.push_back(at);
            } else if (c == kInside) {
                shape.pixels.push_back(at);
            }
        }
    }
    if (shape.outside) {
        shape.pixels.clear();
        return shape;
    }
    shape.insideCount = shape.pixels.size();
    shape.pixels.insert(shape.pixels.end(), outline.begin(), outline.end());
    return shape;
}

} // namespace tf::detail
