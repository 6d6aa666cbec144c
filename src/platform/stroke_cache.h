#pragma once
// The pixels of small shapes drawn with the one-pixel pen, remembered.
//
// A full repaint draws the same dashes, wave arcs and arrowheads again on
// every mouse move of a drag, and the painter's own set-up costs more than
// the few pixels of such a shape. The cache draws a shape once, with the very
// painter calls the surface would make, on a scratch image of the surface's
// size, and keeps the pixels it covered (outline and inside apart); from then
// on it writes those pixels straight into the image. An aliased shape in an
// opaque colour sets every pixel it covers to exactly that colour whatever was
// there, so the image ends up with the same pixels either way.
//
// The scratch image is empty between shapes: a shape is drawn on it only
// within the pixels it may reach (a band round its bounds, or for a shape
// that may spill along its rows those rows whole), and every one of them is
// read and emptied again. A shape that painted anything outside its bounds is
// not remembered: its caller draws it every time.

#include "platform/ink_groups.h"

#include <QImage>
#include <QPen>
#include <QRectF>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;

namespace tf::detail {

class StrokeCache {
public:
    // Everything that decides a shape's pixels: what is drawn and its numbers.
    // Held in place (a look-up allocates nothing); a shape with more numbers
    // than fit is not remembered.
    class Key {
    public:
        static constexpr int kMostValues = 10;

        explicit Key(int kind) : m_kind(kind) {}
        Key(int kind, std::initializer_list<double> values);
        void push(double v);
        bool fits() const { return m_count >= 0; }
        bool operator==(const Key& other) const;
        std::size_t hash() const;

    private:
        int m_kind = 0;
        int m_count = 0; // -1: too many values
        std::array<double, kMostValues> m_values{};
    };

    // Shapes whose bounds cover more pixels are drawn directly, not remembered.
    static constexpr int kMostPixels = 64 * 64;
    // Larger images are drawn on directly: the scratch image is as large as
    // the image drawn on.
    static constexpr long long kMostImagePixels = 2048LL * 2048;
    // Past this many shapes the cache starts afresh.
    static constexpr std::size_t kMostShapes = 20000;

    StrokeCache();
    ~StrokeCache();
    // A copy of a surface starts with an empty cache.
    StrokeCache(const StrokeCache&);
    StrokeCache& operator=(const StrokeCache&);
    StrokeCache(StrokeCache&&) noexcept;
    StrokeCache& operator=(StrokeCache&&) noexcept;

    // Where a shape's painter may write besides its bounds.
    enum class Spill {
        None,      // nowhere
        AlongRows, // anywhere along the rows of its bounds (the painter's own ellipse)
    };

    // Paints the shape into `image` (Format_RGB32): its outline in `penPixel`
    // and, when `filled`, its inside in `fillPixel`. `draw` makes the painter
    // calls; it gets a painter set up aliased with `pen` (in a colour of the
    // cache's own) and, when `filled`, a solid brush. `bounds` (pixels) are
    // where the shape is meant to paint. False when the shape is not
    // remembered: its bounds are too large, or it painted outside them. The
    // caller then draws it itself.
    bool paint(QImage& image, const Key& key, const QRectF& bounds, Spill spill, const QPen& pen,
               bool filled, std::uint32_t penPixel, std::uint32_t fillPixel,
               const std::function<void(QPainter&)>& draw);

    // The same for a shape that `raster` paints straight into an image of the
    // same size (the wide pens' shapes): it gets the scratch image, the
    // colour to paint in and the pixels it may write (it must write no other).
    bool paintRaster(
        QImage& image, const Key& key, const QRectF& bounds, std::uint32_t pixel,
        const std::function<void(QImage& scratch, std::uint32_t ink, const QRect& clip)>& raster);

    // Forgets every shape and group.
    void clear();
    std::size_t size() const { return m_shapes.size(); }

    // The whole groups of shapes remembered (PictureSurface::drawRemembered).
    InkGroups& groups() { return m_groups; }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return key.hash(); }
    };
    // Pixel offsets (row * pixels per line + column) in an image of m_size:
    // the inside's first, then the outline's. A shape that painted outside
    // its bounds keeps no pixels and is drawn by its caller.
    struct Shape {
        std::vector<std::uint32_t> pixels;
        std::size_t insideCount = 0;
        bool outside = false;
    };
    // A shape's pixels on the image: its bounds, and every pixel its painter
    // may write there, the bounds with a band round them (or their rows whole).
    struct Areas {
        QRect bounds;
        QRect reach;
    };

    Shape record(const Areas& areas, const QPen& pen, bool filled,
                 const std::function<void(QPainter&)>& draw);
    // What the scratch image holds in the shape's reach after it was drawn
    // there; the reach is left empty again.
    Shape collect(const Areas& areas);
    // The pixels of `image` a shape of these bounds is meant to cover, with
    // the scratch image made ready for it; none when it is not to be
    // remembered.
    std::optional<QRect> prepare(const QImage& image, const Key& key, const QRectF& bounds);
    // Those pixels with all the shape's painter may write on the scratch image.
    Areas areasOf(const QRect& area, const QRectF& bounds, Spill spill) const;
    // Writes the shape's pixels into the image, or false when it is drawn by
    // its caller.
    bool replay(QImage& image, const Shape& shape, std::uint32_t penPixel,
                std::uint32_t fillPixel) const;

    // The image new shapes are drawn on, with a painter kept open on it (its
    // set-up costs more than a small shape): held apart so that the painter's
    // image stays where it is when the cache moves.
    struct Scratch;

    std::unordered_map<Key, Shape, KeyHash> m_shapes;
    InkGroups m_groups;
    std::unique_ptr<Scratch> m_scratch;
    QSize m_size;
    qsizetype m_stride = 0;
};

} // namespace tf::detail
