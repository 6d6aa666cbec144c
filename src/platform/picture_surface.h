#pragma once
// A picture box: a drawing surface with a persistent image, the drawing state of
// a window-system picture box (colours, pen, fill, font, current position, scale)
// and a device context for the raster calls in raster_ops.h.
//
// All drawing is aliased so that pixel results are exact. Positions passed to
// the drawing methods are in the surface's scale (pixels by default, or points
// or twips at 15 twips a pixel); the raster calls always work in pixels.

#include "platform/color.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace tf {

enum class ScaleMode { Pixels, Points, Twips };

// Twips per pixel and per point: the earlier program's screen had 15 twips a
// pixel and a point is 20 twips.
constexpr double kTwipsPerPixel = 15.0;
constexpr double kTwipsPerPoint = 20.0;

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
QFont toQFont(const SurfaceFont& font);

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

    // Background picture: the surface takes its size, and every clear shows it.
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
    PenStyle drawStyle() const { return m_drawStyle; }
    void setDrawStyle(PenStyle s) { m_drawStyle = s; }

    const SurfaceFont& font() const { return m_font; }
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

    // A straight line in the given colour (foreground colour when none) with the
    // current pen width and style; the current position moves to the end.
    void line(double x1, double y1, double x2, double y2, std::optional<Rgb> color = {});
    // A rectangle outline, or filled with the given colour.
    void box(double x1, double y1, double x2, double y2, std::optional<Rgb> color = {},
             bool filled = false);
    // A full circle outlined in the given colour and filled as the fill style says.
    void circle(double cx, double cy, double r, std::optional<Rgb> color = {});
    // An arc of the circle: angles in radians, 0 to the right (+x), pi/2 to the
    // top (-y); the arc runs counterclockwise as seen on the screen from start
    // to end, through 0 when start > end. Not filled, no radius lines.
    void arc(double cx, double cy, double r, double start, double end,
             std::optional<Rgb> color = {});
    // One dot of the current pen width.
    void pset(double x, double y, std::optional<Rgb> color = {});

    // Text with its top-left corner at the current position, transparent, in the
    // foreground colour. Afterwards the current x is where the text ends and
    // the current y is unchanged.
    void print(const QString& text);
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("Ag")) const;

    // Paints a picture stretched into (x, y, w, h) from the source rectangle
    // (the whole picture when none is given). Nearest-neighbour, aliased.
    void paintPicture(const QImage& picture, double x, double y, double w, double h,
                      std::optional<QRectF> source = {});

    // The persistent image (what a refresh shows; what a snapshot takes).
    const QImage& image() const { return m_image; }
    QImage& pixels() { return m_image; } // raster calls write here directly
    QImage snapshot() const { return m_image.copy(); }

private:
    QPointF toPx(double x, double y) const;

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
};

} // namespace tf
