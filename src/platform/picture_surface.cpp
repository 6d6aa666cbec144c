/*
 * Implements the picture box: its RGB32 image with background colour and optional background
 * picture, scale conversion, font building, text output and stretched picture painting. Each
 * method here that writes pixels on its own spoils a recording in progress, directly or through
 * clear, so a group that prints, clears or paints a picture is drawn every time rather than
 * replayed. clear is where the image is refilled from the background colour and picture. Built
 * fonts are reused from a short list, so switching between a few fonts does not rebuild them.
 */
#include "platform/picture_surface.h"

#include "platform/surface_pen.h"
#include "platform/vector_state.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tf {

namespace {

// Zero or negative sizes give one pixel, and very large ones stop at kMaxSurfaceSide.
int clampSide(int px) {
    return std::clamp(px, 1, kMaxSurfaceSide);
}

// Qt takes whole pixel sizes; the earlier platform also rounded a font to whole
// pixels (9.75 points is 13 pixels at 96 dpi).
int pixelSizeOf(double points) {
    // NaN, infinities, zero and negative sizes all give a one-pixel font.
    if (!std::isfinite(points) || points <= 0) {
        return 1;
    }
    // Points to pixels through twips: 8 points is 8 * 20 / 15 = 10.67, rounded to 11 pixels.
    double px = std::nearbyint(points * kTwipsPerPoint / kTwipsPerPixel);
    return static_cast<int>(std::clamp(px, 1.0, 2000.0));
}

// Splits on CRLF, a lone CR and a lone LF alike, so "a\r\nb" gives two lines, not three. A text
// with no breaks, the empty one included, is one line; a trailing break adds an empty last line.
QStringList linesOf(const QString& text) {
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) {
        return {text};
    }
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

} // namespace

QString fallbackFaceName() {
    return QStringLiteral("DejaVu Sans");
}

QFont toQFont(const SurfaceFont& font) {
    // A name of blanks only counts as empty.
    QString face = font.name.trimmed();
    if (face.isEmpty()) {
        face = fallbackFaceName();
    }
    QFont f(face);
    // An unknown face resolves to the system's sans default, not to a serif.
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSizeOf(font.size));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    return f;
}

PictureSurface::PictureSurface(int widthPx, int heightPx, Rgb back)
    : m_image(clampSide(widthPx), clampSide(heightPx), QImage::Format_RGB32), m_back(back) {
    // fontChanged runs first so m_qfont is built before anything measures with it; clear then
    // fills with m_back, already set by the initializer.
    fontChanged();
    clear();
}

void PictureSurface::resize(int widthPx, int heightPx) {
    // A new image replaces every pixel, which no recorded group can account for.
    spoilRecording();
    m_image = QImage(clampSide(widthPx), clampSide(heightPx), QImage::Format_RGB32);
    clear();
}

// Points: a point is 20 / 15 pixel, so 30 points are 40 pixels; twips: 150 twips are 10 pixels.
// fromPixels inverts each case, and the closing return serves only a mode value outside the enum.
double PictureSurface::toPixels(double units) const {
    switch (m_scale) {
    case ScaleMode::Pixels:
        return units;
    case ScaleMode::Points:
        return units * kTwipsPerPoint / kTwipsPerPixel;
    case ScaleMode::Twips:
        return units / kTwipsPerPixel;
    }
    return units;
}

double PictureSurface::fromPixels(double pixels) const {
    switch (m_scale) {
    case ScaleMode::Pixels:
        return pixels;
    case ScaleMode::Points:
        return pixels * kTwipsPerPixel / kTwipsPerPoint;
    case ScaleMode::Twips:
        return pixels * kTwipsPerPixel;
    }
    return pixels;
}

double PictureSurface::scaleWidth() const {
    return fromPixels(width());
}
double PictureSurface::scaleHeight() const {
    return fromPixels(height());
}

QPointF PictureSurface::toPx(double x, double y) const {
    return {toPixels(x), toPixels(y)};
}

void PictureSurface::setBackColor(Rgb c) {
    // Setting the colour clears at once, so whatever was drawn is lost.
    m_back = c;
    clear();
}

void PictureSurface::setPicture(const QImage& picture) {
    if (picture.isNull()) {
        clearPicture();
        return;
    }
    // Converted to RGB32 once so that clear can copy it row by row; the new image takes its size,
    // clamped, so of a larger picture only the top-left part shows.
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    m_image =
        QImage(clampSide(m_picture.width()), clampSide(m_picture.height()), QImage::Format_RGB32);
    clear();
}

void PictureSurface::clearPicture() {
    m_picture = QImage();
    clear();
}

void PictureSurface::clear() {
    // The recording is spoiled and the position reset even when the image is null.
    spoilRecording();
    m_curX = 0;
    m_curY = 0;
    if (m_image.isNull()) {
        return;
    }
    // Puts back RGB32 in case a writer through pixels() changed the format.
    if (m_image.format() != QImage::Format_RGB32) {
        m_image = m_image.convertToFormat(QImage::Format_RGB32);
    }
    m_image.fill(toPixel(m_back));
    settleVectorState();
    if (m_picture.isNull()) {
        return;
    }
    // Both images are RGB32: a row copy is what painting the picture at (0, 0) gives.
    const int w = std::min(m_image.width(), m_picture.width());
    // Only the overlap is copied: a larger picture is cut at the right and bottom, a smaller one
    // leaves background colour around it.
    const int h = std::min(m_image.height(), m_picture.height());
    for (int y = 0; y < h; ++y) {
        std::memcpy(m_image.scanLine(y), m_picture.constScanLine(y),
                    static_cast<std::size_t>(w) * sizeof(quint32));
    }
}

bool PictureSurface::clearTo(const QImage& ready) {
    // Spoiled even when the picture is refused below.
    spoilRecording();
    if (m_image.isNull() || ready.size() != m_image.size() ||
        ready.format() != QImage::Format_RGB32) {
        return false;
    }
    if (m_image.format() != QImage::Format_RGB32) {
        m_image = m_image.convertToFormat(QImage::Format_RGB32);
    }
    m_curX = 0;
    m_curY = 0;
    // scanLine() checks for sharing on every call: take the bits once.
    uchar* to = m_image.bits();
    const uchar* from = ready.constBits();
    // Only the pixels' bytes of each row are copied, as bytesPerLine may include padding and may
    // differ between the two images.
    const auto rowBytes = static_cast<std::size_t>(m_image.width()) * sizeof(quint32);
    for (int y = 0; y < m_image.height(); ++y) {
        std::memcpy(to + y * m_image.bytesPerLine(), from + y * ready.bytesPerLine(), rowBytes);
    }
    return true;
}

// Compares every field but the character set; a hit reuses the built QFont and its key. A miss
// builds the font with antialiasing off and keeps it only while remembering is on, dropping the
// oldest (front) entry once kMostFonts are kept.
void PictureSurface::fontChanged() {
    // The character set selects nothing in the QFont.
    const auto known = std::find_if(m_fonts.begin(), m_fonts.end(), [&](const FontEntry& e) {
        return e.font.name == m_font.name && e.font.size == m_font.size &&
               e.font.bold == m_font.bold && e.font.italic == m_font.italic &&
               e.font.underline == m_font.underline && e.font.strikethrough == m_font.strikethrough;
    });
    if (known != m_fonts.end()) {
        m_qfont = known->qfont;
        m_qfontKey = known->key;
        return;
    }
    m_qfont = toQFont(m_font);
    m_qfont.setStyleStrategy(QFont::NoAntialias);
    m_qfontKey = m_qfont.key();
    if (!m_remembers) {
        return;
    }
    if (m_fonts.size() == kMostFonts) {
        m_fonts.erase(m_fonts.begin());
    }
    m_fonts.push_back(FontEntry{m_font, m_qfont, m_qfontKey});
}

void PictureSurface::setFont(const SurfaceFont& f) {
    m_font = f;
    fontChanged();
}
void PictureSurface::setFontName(const QString& name) {
    m_font.name = name;
    fontChanged();
}
void PictureSurface::setFontSize(double points) {
    m_font.size = points;
    fontChanged();
}
void PictureSurface::setFontBold(bool on) {
    m_font.bold = on;
    fontChanged();
}
void PictureSurface::setFontItalic(bool on) {
    m_font.italic = on;
    fontChanged();
}
void PictureSurface::setFontUnderline(bool on) {
    m_font.underline = on;
    fontChanged();
}
void PictureSurface::setFontStrikethrough(bool on) {
    m_font.strikethrough = on;
    fontChanged();
}
// fontChanged is not called, as the built QFont does not depend on the character set.
void PictureSurface::setFontCharset(int charset) {
    m_font.charset = charset;
}

// Switching off empties the stroke cache, the text pixels and the fonts; switching on again starts
// from empty stores.
void PictureSurface::setRemembers(bool on) {
    m_remembers = on;
    if (!on) {
        m_strokes.clear();
        m_textInk.clear();
        m_fonts.clear();
    }
}

void PictureSurface::print(const QString& text) {
    spoilRecording();
    const QFontMetricsF metrics(m_qfont);
    const QStringList lines = linesOf(text);
    // Each line's baseline is its top plus the ascent, lines a font height apart: with ascent 11
    // and height 13, starting at y 0, baselines fall at 11 and 24.
    const QPointF start = toPx(m_curX, m_curY);
    if (!m_image.isNull()) {
        double top = start.y();
        for (const QString& line : lines) {
            m_textInk.print(m_image, m_qfont, m_qfontKey, line,
                            QPointF(start.x(), top + metrics.ascent()), toPixel(m_fore),
                            m_remembers);
            top += metrics.height();
        }
    }
    // The x moves even on a null image; y is unchanged, so text printed after a multi-line print
    // carries on at the first line's y, after the last line's width.
    m_curX = fromPixels(start.x() + metrics.horizontalAdvance(lines.last()));
}

double PictureSurface::textWidth(const QString& text) const {
    const QFontMetricsF metrics(m_qfont);
    double widest = 0;
    for (const QString& line : linesOf(text)) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return fromPixels(widest);
}

double PictureSurface::textHeight(const QString& text) const {
    const QFontMetricsF metrics(m_qfont);
    // One font height per line, so "a\nb" measures twice the height of "Ag".
    return fromPixels(metrics.height() * static_cast<double>(linesOf(text).size()));
}

void PictureSurface::paintPicture(const QImage& picture, double x, double y, double w, double h,
                                  std::optional<QRectF> source) {
    spoilRecording();
    if (picture.isNull() || m_image.isNull()) {
        return;
    }
    // The source rectangle is in the picture's own pixels and is not scaled.
    const QRectF from = source.value_or(QRectF(picture.rect()));
    const QPointF topLeft = toPx(x, y);
    const QRectF target(topLeft.x(), topLeft.y(), toPixels(w), toPixels(h));
    // A zero or non-finite target, or a zero-sized source, returns before any painter is made.
    if (target.width() == 0 || target.height() == 0 || from.width() == 0 || from.height() == 0 ||
        !std::isfinite(target.width()) || !std::isfinite(target.height())) {
        return;
    }
    // A painter over the whole image; the recording is already spoiled, so no bounds are declared.
    QPainter painter(&m_image);
    detail::setAliased(painter);
    painter.drawImage(target, picture, from);
}

} // namespace tf
