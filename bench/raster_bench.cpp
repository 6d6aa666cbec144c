// The raster calls and shapes that run on every repaint: a token or ball is a
// mask ANDed and a picture ORed (26 x 26) onto the canvas; shadows are ellipses,
// curved lines are PolyBezier chains, texts are printed.

#include "bench_fixtures.h"
#include "platform/raster_ops.h"
#include "platform/surface_pen.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace tf;

QImage tokenMask() {
    PictureSurface mask(26, 26);
    mask.setFillColor(kBlack);
    mask.circle(13, 13, 10);
    return prepareRasterSource(mask.image());
}

QImage tokenPicture() {
    PictureSurface picture(26, 26, kBlack);
    picture.setFillColor(rgb(220, 40, 40));
    picture.circle(13, 13, 10, rgb(220, 40, 40));
    return picture.snapshot();
}

// What a raster call does to one pixel, for the plain per-pixel references.
QRgb rop(QRgb d, QRgb s, std::uint32_t code) {
    switch (code) {
    case SRCCOPY:
        return s | 0xFF000000u;
    case SRCAND:
        return (d & s) | 0xFF000000u;
    default: // SRCPAINT
        return d | s | 0xFF000000u;
    }
}

// A raster call from the top-left corner of a source of the cell's size,
// pixel by pixel, on a plain image: only the pixels inside it change.
void plainBlit(QImage& d, int x, int y, const QImage& source, std::uint32_t code) {
    for (int sy = 0; sy < source.height(); ++sy) {
        for (int sx = 0; sx < source.width(); ++sx) {
            if (d.valid(x + sx, y + sy)) {
                d.setPixel(x + sx, y + sy,
                           rop(d.pixel(x + sx, y + sy), source.pixel(sx, sy), code));
            }
        }
    }
}

void BM_BitBltMaskAndPicture(benchmark::State& state) {
    PictureSurface canvas(530, 330, rgb(200, 170, 120));
    const QImage mask = tokenMask();
    const QImage picture = tokenPicture();
    int i = 0;
    bool done = true;
    for (auto _ : state) {
        const int x = (i * 37) % 510 - 5;
        const int y = (i * 23) % 310 - 5;
        done = BitBlt(canvas, x, y, 26, 26, mask, 0, 0, SRCAND) && done;
        done = BitBlt(canvas, x, y, 26, 26, picture, 0, 0, SRCPAINT) && done;
        ++i;
    }
    benchmark::DoNotOptimize(canvas.image().constBits());
    bench::check(state, done, "a blit was refused");
    // The same blits pixel by pixel. The places repeat after 510 x 310 / 10
    // blits, and a token put again where it stands changes nothing, so one
    // round of them gives the picture of any number.
    QImage want = PictureSurface(530, 330, rgb(200, 170, 120)).snapshot();
    for (int k = 0; k < std::min(i, 510 * 310 / 10); ++k) {
        const int x = (k * 37) % 510 - 5;
        const int y = (k * 23) % 310 - 5;
        plainBlit(want, x, y, mask, SRCAND);
        plainBlit(want, x, y, picture, SRCPAINT);
    }
    bench::checkPicture(state, canvas.image(), want, "the blits differ from plain ones");
}
BENCHMARK(BM_BitBltMaskAndPicture);

// A 1-bit mask converted on every call, for comparison with a prepared one.
void BM_BitBltOneBitMask(benchmark::State& state) {
    PictureSurface canvas(530, 330, rgb(200, 170, 120));
    const QImage mask = tokenMask().convertToFormat(QImage::Format_Mono);
    bool done = true;
    for (auto _ : state) {
        done = BitBlt(canvas, 100, 100, 26, 26, mask, 0, 0, SRCAND) && done;
    }
    bench::check(state, done, "a blit was refused");
    QImage want = PictureSurface(530, 330, rgb(200, 170, 120)).snapshot();
    plainBlit(want, 100, 100, mask, SRCAND);
    bench::check(state, !(want == PictureSurface(530, 330, rgb(200, 170, 120)).image()),
                 "the mask is blank");
    bench::checkPicture(state, canvas.image(), want, "the blits differ from plain ones");
}
BENCHMARK(BM_BitBltOneBitMask);

// The court's line art over the whole canvas, on images Qt filled.
void BM_BitBltWholeCanvas(benchmark::State& state) {
    PictureSurface canvas(530, 290, rgb(200, 170, 120));
    QImage art(530, 290, QImage::Format_RGB32);
    art.fill(0xFFFFFFFFu);
    for (auto _ : state) {
        if (!BitBlt(canvas, 0, 0, 530, 290, art, 0, 0, SRCAND)) {
            state.SkipWithError("blit refused");
            break;
        }
    }
    benchmark::DoNotOptimize(canvas.image().constBits());
    QImage want = PictureSurface(530, 290, rgb(200, 170, 120)).snapshot();
    plainBlit(want, 0, 0, art, SRCAND);
    bench::checkPicture(state, canvas.image(), want, "the blits differ from plain ones");
}
BENCHMARK(BM_BitBltWholeCanvas);

// The blit yardstick: the same AND loop over two plain 361 x 330 buffers that
// no Qt routine touched, with the vector registers settled: what memory and
// the loop allow on this machine. It starts on a cache line of its own, so
// that where the linker puts it cannot make its loop straddle one and the
// yardstick slower than the machine is.
__attribute__((noinline, aligned(64))) void andRows(std::uint32_t* __restrict d,
                                                    const std::uint32_t* __restrict s, int n) {
    for (int i = 0; i < n; ++i) {
        d[i] = (d[i] & s[i]) | 0xFF000000u;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx"), noinline)) void zeroUpper() {
    __builtin_ia32_vzeroupper();
}
#endif

void BM_BlitYardstick(benchmark::State& state) {
    constexpr int kPixels = 361 * 330;
    std::vector<std::uint32_t> canvas(kPixels);
    std::vector<std::uint32_t> art(kPixels);
    for (int i = 0; i < kPixels; ++i) {
        canvas[static_cast<std::size_t>(i)] = 0xFF2E8B57u;
        art[static_cast<std::size_t>(i)] = 0xFFFFFFFFu;
    }
    for (auto _ : state) {
#if defined(__x86_64__) && defined(__GNUC__)
        if (__builtin_cpu_supports("avx")) {
            zeroUpper();
        }
#endif
        andRows(canvas.data(), art.data(), kPixels);
        benchmark::DoNotOptimize(canvas.data());
    }
    if (canvas[0] != 0xFF2E8B57u) {
        state.SkipWithError("the AND changed a pixel");
    }
}
BENCHMARK(BM_BlitYardstick);

void BM_StretchBltPreviewHalf(benchmark::State& state) {
    PictureSurface page(794, 1123);
    PictureSurface half(397, 562);
    // Every pixel of the page tells where it stands.
    QImage& pagePixels = page.pixels();
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            pagePixels.setPixel(x, y, 0xFF000000u | static_cast<QRgb>(x << 11 | y));
        }
    }
    bool done = true;
    for (auto _ : state) {
        done = StretchBlt(half, 0, 0, 397, 562, page, 0, 0, 794, 1123, SRCCOPY) && done;
    }
    bench::check(state, done, "a stretch was refused");
    // Each pixel takes the page's pixel under its centre.
    QImage want(half.width(), half.height(), QImage::Format_RGB32);
    for (int y = 0; y < want.height(); ++y) {
        const int py = (2 * y + 1) * page.height() / (2 * want.height());
        for (int x = 0; x < want.width(); ++x) {
            const int px = (2 * x + 1) * page.width() / (2 * want.width());
            want.setPixel(x, y, page.image().pixel(px, py));
        }
    }
    bench::checkPicture(state, half.image(), want, "the stretch differs from a plain one");
}
BENCHMARK(BM_StretchBltPreviewHalf);

void BM_Ellipse(benchmark::State& state) {
    PictureSurface canvas(530, 330);
    canvas.setFillColor(rgb(120, 120, 120));
    canvas.setForeColor(rgb(120, 120, 120));
    bool done = true;
    for (auto _ : state) {
        done = Ellipse(canvas, 100, 100, 160, 130) && done;
    }
    bench::check(state, done, "an ellipse was refused");
    PictureSurface direct = bench::surfaceWithoutMemory();
    direct.setFillColor(canvas.fillColor());
    direct.setForeColor(canvas.foreColor());
    Ellipse(direct, 100, 100, 160, 130);
    const QImage want = bench::corner(direct, canvas.width(), canvas.height());
    // The box's right and bottom edges are outside.
    bench::check(state,
                 want.pixel(130, 115) == toPixel(canvas.fillColor()) &&
                     want.pixel(159, 115) == toPixel(canvas.foreColor()) &&
                     want.pixel(160, 115) == toPixel(kWhite),
                 "the ellipse is not drawn in its box");
    bench::checkPicture(state, canvas.image(), want, "the ellipses differ from one drawn directly");
}
BENCHMARK(BM_Ellipse);

void BM_PolyBezier49(benchmark::State& state) {
    PictureSurface canvas(530, 330);
    canvas.setDrawWidth(static_cast<int>(state.range(0))); // the line width
    std::vector<QPoint> chain;
    // 49 points: a chain holds 3k + 1 (here 16 pieces).
    for (int i = 0; i < 49; ++i) {
        chain.emplace_back(10 + i * 10, 160 + static_cast<int>(80 * std::sin(i * 0.4)));
    }
    for (auto _ : state) {
        if (!PolyBezier(canvas, chain)) {
            state.SkipWithError("chain refused");
            break;
        }
    }
    PictureSurface direct = bench::surfaceWithoutMemory();
    direct.setDrawWidth(canvas.drawWidth());
    PolyBezier(direct, chain);
    const QImage want = bench::corner(direct, canvas.width(), canvas.height());
    bench::check(state, want.pixel(10, 160) == toPixel(kBlack), "the chain is not drawn");
    bench::checkPicture(state, canvas.image(), want, "the chains differ from one drawn directly");
}
BENCHMARK(BM_PolyBezier49)->Arg(1)->Arg(2)->Arg(4);

void BM_PrintText(benchmark::State& state) {
    PictureSurface canvas(530, 330);
    SurfaceFont font;
    font.name = QStringLiteral("Arial");
    font.size = 12;
    canvas.setFont(font);
    const QString text = QStringLiteral("Pick and roll");
    for (auto _ : state) {
        canvas.setCurrentX(40);
        canvas.setCurrentY(40);
        canvas.print(text);
    }
    // The text as a painter prints it, its top at y 40.
    QImage want = PictureSurface(530, 330).snapshot();
    {
        QPainter painter(&want);
        detail::setAliased(painter);
        painter.setFont(canvas.qfont());
        painter.setPen(toQColor(canvas.foreColor()));
        painter.drawText(QPointF(40, 40 + QFontMetricsF(canvas.qfont()).ascent()), text);
    }
    bench::check(state, !(want == PictureSurface(530, 330).image()), "the text prints nothing");
    bench::check(state,
                 canvas.currentX() == 40 + QFontMetricsF(canvas.qfont()).horizontalAdvance(text),
                 "the print does not end after the text");
    bench::checkPicture(state, canvas.image(), want, "the prints differ from a painter's");
}
BENCHMARK(BM_PrintText);

void BM_WaveArc(benchmark::State& state) {
    PictureSurface canvas(530, 330);
    for (auto _ : state) {
        canvas.arc(100, 100, 2.5, 0, 3.141);
    }
    PictureSurface direct = bench::surfaceWithoutMemory();
    direct.arc(100, 100, 2.5, 0, 3.141);
    const QImage want = bench::corner(direct, canvas.width(), canvas.height());
    bench::check(state, !(want == PictureSurface(530, 330).image()), "the arc is not drawn");
    bench::checkPicture(state, canvas.image(), want, "the arcs differ from one drawn directly");
}
BENCHMARK(BM_WaveArc);

} // namespace

int main(int argc, char** argv) {
    return tf::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
