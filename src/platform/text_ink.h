#pragma once
// The pixels of texts printed on a surface, remembered.
//
// A surface prints its texts aliased in one opaque colour, so a text covers a
// set of pixels that depends only on its font, its characters and where its
// pen position falls within a pixel, and sets each of them to the colour:
// moved by whole pixels, it covers the same pixels moved. A repaint prints
// the same texts again and again; the cache prints each once on a scratch
// image and from then on writes its pixels straight into the image.
//
// That holds for glyphs the painter takes from its glyph cache, not for the
// larger ones it fills as paths: an aliased path moved by whole pixels need
// not cover the same pixels moved. Texts in fonts drawn larger than
// largestKeptPixelSize() are printed with a painter every time.

#include <QFont>
#include <QHashFunctions>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <unordered_map>
#include <vector>

namespace tf::detail {

class TextInk {
public:
    // Prints `text` (one line) with its baseline starting at `origin` in
    // `pixel` on `image` (Format_RGB32), as a QPainter set up aliased with
    // `font` and a pen of that colour would. `fontKey` must tell apart every
    // two fonts that print differently. Without `remember` the text is
    // printed with a painter and nothing is kept.
    void print(QImage& image, const QFont& font, const QString& fontKey, const QString& text,
               QPointF origin, QRgb pixel, bool remember = true);

    // The pixel size `font`'s glyphs are drawn at on `image`: its pixel size,
    // or its points at the image's resolution (the painter draws untransformed).
    static double drawnPixelSize(const QFont& font, const QImage& image);
    // The largest drawn pixel size whose texts are kept.
    static double largestKeptPixelSize();

    void clear() { m_known.clear(); }
    // How many texts are kept.
    std::size_t size() const { return m_known.size(); }

private:
    struct Ink {
        bool exact = false; // false: print with a painter after all
        std::vector<QPoint> pixels;
    };

    // A text in a font at a resolution (a font's points become pixels by
    // it), with where its pen position falls within a pixel.
    struct Key {
        QString font;
        QString text;
        int dotsPerMeterX;
        int dotsPerMeterY;
        double x;
        double y;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return qHashMulti(0, k.font, k.text, k.dotsPerMeterX, k.dotsPerMeterY, k.x, k.y);
        }
    };

    // The text's pixels as printed on an image of `like`'s resolution.
    static Ink measure(const QFont& font, const QString& text, QPointF inPixel, const QImage& like);

    std::unordered_map<Key, Ink, KeyHash> m_known;
};

} // namespace tf::detail
