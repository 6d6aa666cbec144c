// The simple layers: shadow ellipses, triangle markers, texts, balls and the
// movement-path dots.

#include "render/canvas_painter.h"

#include "platform/codepage.h"
#include "platform/raster_ops.h"
#include "platform/rounding.h"
#include "platform/vector_state.h"

#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tf {

namespace {

constexpr float kTriangleSide = 12;
constexpr float kTriangleApexX = 6;
constexpr int kTrianglePenWidth = 2;

// A ball's stored point lies 7 below the centre of its disc; the cell starts
// 13 left and 20 above it.
constexpr float kBallCellDX = 13;
constexpr float kBallCellDY = 20;
constexpr double kBallMaskCentre = 13;
constexpr double kBallMaskRadius = 7;

// The one-pixel dots of `pts` that fall on the image, written straight into
// its pixels: each point rounded to its pixel (ties to even), as pset does.
// The scalar loop is the reference; with SSE2 two points round at once, in
// the same rounding mode, and a point is painted under the same conditions
// (finite, inside the image: a float beyond the integers converts to a
// negative number, which is outside as well).
void plotDots(const std::vector<Point>& pts, std::uint32_t* bits, std::ptrdiff_t stride, int w,
              int h, std::uint32_t pixel) {
    std::size_t i = 0;
#if defined(__SSE2__)
    static_assert(sizeof(Point) == 2 * sizeof(float), "points lie in pairs of floats");
    const __m128i exponent = _mm_set1_epi32(0x7F800000);
    const __m128i limits = _mm_setr_epi32(w, h, w, h);
    const __m128i minusOne = _mm_set1_epi32(-1);
    alignas(16) std::int32_t at[4];
    for (; i + 2 <= pts.size(); i += 2) {
        const __m128 v = _mm_loadu_ps(&pts[i].x);
        const __m128i raw = _mm_castps_si128(v);
        const __m128i infinite = _mm_cmpeq_epi32(_mm_and_si128(raw, exponent), exponent);
        const __m128i r = _mm_cvtps_epi32(v);
        const __m128i inside =
            _mm_and_si128(_mm_cmpgt_epi32(r, minusOne), _mm_cmplt_epi32(r, limits));
        const int ok = _mm_movemask_ps(_mm_castsi128_ps(_mm_andnot_si128(infinite, inside)));
        _mm_store_si128(reinterpret_cast<__m128i*>(at), r);
        if ((ok & 3) == 3) {
            bits[at[1] * stride + at[0]] = pixel;
        }
        if ((ok & 12) == 12) {
            bits[at[3] * stride + at[2]] = pixel;
        }
    }
#endif
    for (; i < pts.size(); ++i) {
        const Point& p = pts[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            continue;
        }
        const int x = roundHalfEven(p.x);
        const int y = roundHalfEven(p.y);
        if (x >= 0 && y >= 0 && x < w && y < h) {
            bits[y * stride + x] = pixel;
        }
    }
}

} // namespace

void CanvasPainter::drawShadows() {
    if (!hasShadows(m_scene.shadows)) {
        return;
    }
    const Rgb fill = m_canvas.fillColor();
    const Rgb fore = m_canvas.foreColor();
    for (const ShadowRecord& s : m_scene.shadows) {
        m_canvas.setFillColor(s.color);
        m_canvas.setForeColor(s.color);
        Ellipse(m_canvas, roundHalfEven(s.x1), roundHalfEven(s.y1), s.x2, s.y2);
    }
    m_canvas.setFillColor(fill);
    m_canvas.setForeColor(fore);
}

void CanvasPainter::drawTriangles() {
    drawTriangles(m_scene.triangles);
}

void CanvasPainter::drawTriangles(const TriangleList& triangles) {
    if (!hasTriangles(triangles)) {
        return;
    }
    const int width = m_canvas.drawWidth();
    m_canvas.setDrawWidth(kTrianglePenWidth);
    for (const TriangleRecord& t : triangles) {
        const float apexX = t.x + kTriangleApexX;
        const float apexY = t.y - kTriangleSide;
        m_canvas.line(t.x, t.y, t.x + kTriangleSide, t.y, t.color);
        m_canvas.line(t.x, t.y, apexX, apexY, t.color);
        m_canvas.line(t.x + kTriangleSide, t.y, apexX, apexY, t.color);
    }
    m_canvas.setDrawWidth(width);
}

void CanvasPainter::drawTexts() {
    if (!hasTexts(m_scene.texts)) {
        return;
    }
    const SurfaceFont before = m_canvas.font();
    const int wholeSize = roundHalfEven(before.size);
    const Rgb fore = m_canvas.foreColor();

    // The texts are the file's bytes: shown in the drawing's character set
    // as it is now.
    const int charset = m_drawing.fontCharset;
    m_canvas.setFontCharset(charset);
    for (const TextRecord& t : m_scene.texts) {
        const QString text = QString::fromStdString(fromCodePage(t.text, charset));
        // Face, size and flags in one step: the font is made once per text.
        SurfaceFont font = m_canvas.font();
        font.name = QString::fromStdString(fromCodePage(t.fontName, charset));
        font.size = t.size;
        font.bold = t.bold;
        font.italic = t.italic;
        font.strikethrough = t.strikeout;
        font.underline = t.underline;
        m_canvas.setFont(font);
        m_canvas.setForeColor(t.color);
        m_canvas.setCurrentX(t.x);
        m_canvas.setCurrentY(t.y - m_canvas.textHeight(text));
        m_canvas.print(text);
    }

    SurfaceFont after = before;
    after.size = wholeSize;
    after.charset = charset;
    m_canvas.setFont(after);
    m_canvas.setForeColor(fore);
}

void CanvasPainter::drawBalls() {
    if (!hasBalls(m_scene.balls)) {
        return;
    }
    PictureSurface& mask = m_work.pMask;
    mask.setBackColor(kWhite);
    mask.setFillColor(kBlack);
    mask.circle(kBallMaskCentre, kBallMaskCentre, kBallMaskRadius);
    for (const Point& b : m_scene.balls) {
        const int cx = roundHalfEven(b.x - kBallCellDX);
        const int cy = roundHalfEven(b.y - kBallCellDY);
        BitBlt(m_canvas, cx, cy, kCellSize, kCellSize, mask, 0, 0, SRCAND);
        BitBlt(m_canvas, cx, cy, kCellSize, kCellSize, m_work.pBall, 0, 0, SRCPAINT);
    }
}

void CanvasPainter::drawCurvePaths() {
    // A recorded path holds a point per mouse move, so a shown sequence can have
    // tens of thousands of dots: with a one-pixel pen in pixel units a dot is one
    // pixel, written straight into the image (what pset does, without its
    // per-call set-up).
    const bool direct = m_canvas.drawWidth() <= 1 && m_canvas.drawStyle() != PenStyle::Invisible &&
                        m_canvas.scaleMode() == ScaleMode::Pixels;
    const Rgb colour = m_drawing.colorLine;
    const std::uint32_t pixel = toPixel(colour);
    QImage& image = m_canvas.pixels();
    const int w = image.width();
    const int h = image.height();
    auto* bits = direct ? reinterpret_cast<std::uint32_t*>(image.bits()) : nullptr;
    const auto stride = static_cast<std::ptrdiff_t>(image.bytesPerLine() / 4);
    const Point* last = nullptr;
    settleVectorState();

    for (const CurveList* list : {&m_scene.offCurves, &m_scene.defCurves, &m_scene.ballCurves}) {
        if (!hasCurves(*list)) {
            continue;
        }
        for (const CurvePath& path : *list) {
            if (path.pts.empty()) {
                continue;
            }
            last = &path.pts.back();
            if (direct) {
                plotDots(path.pts, bits, stride, w, h, pixel);
                continue;
            }
            for (const Point& p : path.pts) {
                m_canvas.pset(p.x, p.y, colour);
            }
        }
    }
    if (direct && last != nullptr) {
        m_canvas.setCurrentX(last->x);
        m_canvas.setCurrentY(last->y);
    }
}

} // namespace tf
