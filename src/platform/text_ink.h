#pragma once
// The pixels of texts printed on a surface, remembered.
//
// A surface prints its texts aliased in one opaque colour, so a text covers a
// set of pixels that depends only on its font, its characters and where its
// pen position falls within a pixel, and sets each of them to the colour:
// moved by whole pixels, it covers the same pixels moved. A repaint prints
// the same texts again and again; the cache prints each once on a scratch
// image and from then on writes its pixels straight into the image.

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

    void clear() { m_known.clear(); }

private:
    struct Ink {
        bool exact = false; // false: print with a painter after all
        std::vector<QPoint> pixels;
    };

    // A text in a font, with where its pen position falls within a pixel.
    struct Key {
        QString font;
        QString text;
        double x;
        double y;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return qHashMulti(0, k.font, k.text, k.x, k.y);
        }
    };

    static Ink measure(const QFont& font, const QString& text, QPointF inPixel);

    std::unordered_map<Key, Ink, KeyHash> m_known;
};

} // namespace tf::detail
