#pragma once
// A picture box: a drawing surface with a persistent image, the drawing state of
// a window-system picture box (colours, pen, fill, font, current position, scale)
// and a device context for the raster calls in raster_ops.h.
//
// All drawing is aliased so that pixel results are exact. Positions passed to
// the drawing methods are in the surface's scale (pixels by default, or points
// or twips at 15 twips a pixel); the raster calls always work in pixels.
// Pixel (i, j) covers [i, i + 1) x [j, j + 1): a one-pixel line between whole
// coordinates runs through the pixels named by its end points, ends included.
// The image is always 32-bit RGB (Format_RGB32), from 1 x 1 up to
// kMaxSurfaceSide pixels a side.

#include "platform/color.h"
#include "platform/pixel_area.h"
#include "platform/stroke_cache.h"
#include "platform/text_ink.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QString>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

enum class ScaleMode { Pixels, Points, Twips };

// Twips per pixel and per point: the earlier program's screen had 15 twips a
// pixel and a point is 20 twips.
constexpr double kTwipsPerPixel = 15.0;
constexpr double kTwipsPerPoint = 20.0;
// Larger sizes are clamped: a damaged setting must not allocate gigabytes.
constexpr int kMaxSurfaceSide = 16384;

enum class FillStyle { Solid = 0, Transparent = 1 };
enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Invisible = 5 };

struct SurfaceFont {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 9.75; // points
    bool bold = true;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int charset = 0; // Windows character set number

    bool operator==(const SurfaceFont&) const = default;
};

// The QFont that draws a SurfaceFont: an unknown or empty face falls back to
// the surface's fallback face; the pixel size follows from points at 96 dpi.
// Faces resolve through the system's substitutions (Arial draws as Liberation
// Sans here); one with no substitute draws in the sans fallback face. Bold,
// italic, underline and strikethrough are the font's own; the character set
// selects nothing (texts are Unicode by the time they are drawn).
QFont toQFont(const SurfaceFont& font);
// The sans face that empty and unknown faces fall back to.
QString fallbackFaceName();

class PictureSurface {
public:
    explicit PictureSurface(int widthPx = 1, int heightPx = 1, Rgb back = kWhite);

    // Size in pixels. A resize keeps nothing: the surface is cleared.
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    void resize(int widthPx, int heightPx);

    // Scale: the unit of positions and sizes given to the drawing methods.
    ScaleMode scaleMode() const { return m_scale; }
    void setScaleMode(ScaleMode mode) { m_scale = mode; }
    double scaleWidth() const;  // inner width in scale units
    double scaleHeight() const; // inner height in scale units
    double toPixels(double units) const;
    double fromPixels(double pixels) const;

    // Background colour: setting it clears the surface.
    Rgb backColor() const { return m_back; }
    void setBackColor(Rgb c);

    // Background picture: the surface takes its size, and every clear shows it
    // (setting it clears). A null picture removes it, as clearPicture() does;
    // removing it keeps the size and clears to the background colour.
    void setPicture(const QImage& picture);
    void clearPicture();
    const QImage& picture() const { return m_picture; }

    Rgb foreColor() const { return m_fore; }
    void setForeColor(Rgb c) { m_fore = c; }
    Rgb fillColor() const { return m_fill; }
    void setFillColor(Rgb c) { m_fill = c; }
    FillStyle fillStyle() const { return m_fillStyle; }
    void setFillStyle(FillStyle s) { m_fillStyle = s; }
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int w) { m_drawWidth = w < 1 ? 1 : w; }
    // Like the earlier platform's pens, a style other than Solid or Invisible
    // draws only at pen width 1; wider pens draw solid. Wide pens have round
    // ends and joins.
    PenStyle drawStyle() const { return m_drawStyle; }
    void setDrawStyle(PenStyle s) { m_drawStyle = s; }

    const SurfaceFont& font() const { return m_font; }
    // The QFont the surface prints and measures with (aliased glyphs).
    const QFont& qfont() const { return m_qfont; }
    void setFont(const SurfaceFont& f);
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    void setFontStrikethrough(bool on);
    void setFontCharset(int charset);

    double currentX() const { return m_curX; }
    double currentY() const { return m_curY; }
    void setCurrentX(double x) { m_curX = x; }
    void setCurrentY(double y) { m_curY = y; }

    // Clears to the background colour, then paints the background picture at
    // (0, 0); the current position goes back to (0, 0).
    void clear();
    // Clears to a ready picture of the whole surface instead (a cleared
    // surface with whatever was painted on it, kept from earlier): its pixels
    // are copied in and the current position goes back to (0, 0). False, with
    // nothing changed, when the picture is not 32-bit RGB of the surface's size.
    bool clearTo(const QImage& ready);

    // A straight line in the given colour (foreground colour when none) with the
    // current pen width and style; the current position moves to the end.
    void line(double x1, double y1, double x2, double y2, std::optional<Rgb> color = {});
    // A rectangle outline, or filled with the given colour; both corners are
    // inside. The current position moves to (x2, y2).
    void box(double x1, double y1, double x2, double y2, std::optional<Rgb> color = {},
             bool filled = false);
    // A full circle outlined in the given colour and filled with the fill colour
    // when the fill style is solid. The current position moves to the centre.
    void circle(double cx, double cy, double r, std::optional<Rgb> color = {});
    // An arc of the circle: angles in radians, 0 to the right (+x), pi/2 to the
    // top (-y); the arc runs counterclockwise as seen on the screen from start
    // to end, through 0 when start > end; equal angles draw the full circle.
    // Not filled, no radius lines. The current position moves to the centre.
    void arc(double cx, double cy, double r, double start, double end,
             std::optional<Rgb> color = {});
    // One dot of the current pen width: at width 1 the pixel at the point
    // rounded (ties to even), wider a round dot centred on that pixel. The
    // current position moves to the point.
    void pset(double x, double y, std::optional<Rgb> color = {});

    // Text with its top-left corner at the current position, transparent, in the
    // foreground colour. Afterwards the current x is where the text ends and
    // the current y is unchanged. Line breaks in the text start new lines below,
    // each at the starting x; the current x then ends after the last line.
    void print(const QString& text);
    // Width of the widest line and height of all lines (font height each), in
    // the current scale.
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("Ag")) const;

    // Paints a picture stretched into (x, y, w, h) from the source rectangle
    // (the whole picture when none is given). Nearest-neighbour, aliased. The
    // target is in the current scale, the source rectangle in the picture's
    // pixels. An empty target or source paints nothing.
    void paintPicture(const QImage& picture, double x, double y, double w, double h,
                      std::optional<QRectF> source = {});

    // Paints what `draw` paints on this surface, remembered as a whole. `draw`
    // must paint every pixel it covers in `ink` and nothing else, with the
    // surface's line, arc, Polygon and PolyBezier; what it paints and the
    // drawing state it leaves must follow from `inputs` and the surface's own
    // drawing state alone. A group is drawn the first time it is seen,
    // recorded the second time and from then on replayed: the image and the
    // drawing state (position, colours, pen) end up as drawing it leaves them.
    // A group that paints any other way, or outside the bounds its drawing
    // calls declare, is drawn every time.
    void drawRemembered(std::string_view inputs, Rgb ink, const std::function<void()>& draw);

    // The persistent image (what a refresh shows; what a snapshot takes).
    const QImage& image() const { return m_image; }
    // Raster calls write here directly. Whoever writes must keep the image
    // Format_RGB32; the size may change only through resize() or setPicture().
    QImage& pixels() {
        spoilRecording();
        return m_image;
    }
    // The same for a writer that paints nothing outside `bounds` (pixels).
    QImage& pixelsWithin(const QRectF& bounds) {
        touch(bounds);
        return m_image;
    }
    QImage snapshot() const { return m_image.copy(); }

    // Whether the surface remembers the pixels of what it draws (small
    // shapes, groups, texts) to write them straight in when the same comes
    // again, and the fonts it has built; on unless switched off. Either way
    // it paints the same pixels.
    bool remembers() const { return m_remembers; }
    void setRemembers(bool on);

    // Whether small shapes of the current pen go through strokes(): the solid
    // one-pixel pen, which the painter draws.
    bool usesStrokeCache() const {
        return m_remembers && m_drawWidth == 1 && m_drawStyle == PenStyle::Solid;
    }
    // The remembered pixels of the small shapes drawn with that pen.
    detail::StrokeCache& strokes() { return m_strokes; }

private:
    QPointF toPx(double x, double y) const;

    // While a group is recorded: where its drawing wrote, and whether it wrote
    // in a way that cannot be remembered.
    struct Recording {
        QRect touched;
        bool spoiled = false;
    };
    void touch(const QRectF& bounds) {
        if (!m_recording) {
            return;
        }
        if (!std::isfinite(bounds.left()) || !std::isfinite(bounds.right()) ||
            !std::isfinite(bounds.top()) || !std::isfinite(bounds.bottom())) {
            m_recording->spoiled = true; // no telling where it paints
            return;
        }
        m_recording->touched |= detail::pixelArea(bounds, m_image.rect());
    }
    void spoilRecording() {
        if (m_recording) {
            m_recording->spoiled = true;
        }
    }
    detail::InkState inkState() const;
    void setInkState(const detail::InkState& state);
    // Draws the group on the scratch image; its runs, or none when it cannot
    // be remembered (the scratch image is left empty either way).
    std::optional<std::vector<detail::InkGroups::Run>>
    recordGroup(std::uint32_t ink, const std::function<void()>& draw);
    void fontChanged();

    // The fonts last set: texts switch between a few fonts on every repaint,
    // and a font built afresh costs more than its text (a kept one also keeps
    // the glyphs it has looked up).
    struct FontEntry {
        SurfaceFont font;
        QFont qfont;
        QString key; // qfont.key(), for the texts' remembered pixels
    };
    static constexpr std::size_t kMostFonts = 16;

    QFont m_qfont;
    QString m_qfontKey;
    std::vector<FontEntry> m_fonts; // the most recently built last
    QImage m_image;
    QImage m_picture;
    ScaleMode m_scale = ScaleMode::Pixels;
    Rgb m_back = kWhite;
    Rgb m_fore = kBlack;
    Rgb m_fill = kBlack;
    FillStyle m_fillStyle = FillStyle::Solid;
    int m_drawWidth = 1;
    PenStyle m_drawStyle = PenStyle::Solid;
    SurfaceFont m_font;
    double m_curX = 0;
    double m_curY = 0;
    bool m_remembers = true;
    detail::StrokeCache m_strokes;
    std::optional<Recording> m_recording;
    QImage m_groupScratch; // all 0 (no colour drawn has alpha 0) between recordings
    std::string m_groupKey;
    detail::TextInk m_textInk;
};

} // namespace tf
