// The raster calls and shapes that run on every repaint: a token or ball is a
// mask ANDed and a picture ORed (26 x 26) onto the canvas; shadows are ellipses,
// curved lines are PolyBezier chains, texts are printed.

#include "bench_fixtures.h"
#include "platform/raster_ops.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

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

void BM_BitBltMaskAndPicture(benchmark::State& state) {
    PictureSurface canvas(530, 330, rgb(200, 170, 120));
    const QImage mask = tokenMask();
    const QImage picture = tokenPicture();
    int i = 0;
    for (auto _ : state) {
        const int x = (i * 37) % 510 - 5;
        const int y = (i * 23) % 310 - 5;
        BitBlt(canvas, x, y, 26, 26, mask, 0, 0, SRCAND);
        BitBlt(canvas, x, y, 26, 26, picture, 0, 0, SRCPAINT);
        ++i;
    }
    benchmark::DoNotOptimize(canvas.image().constBits());
}
BENCHMARK(BM_BitBltMaskAndPicture);

// A 1-bit mask converted on every call, for comparison with a prepared one.
void BM_BitBltOneBitMask(benchmark::State& state) {
    PictureSurface canvas(530, 330, rgb(200, 170, 120));
    const QImage mask = tokenMask().convertToFormat(QImage::Format_Mono);
    for (auto _ : state) {
        BitBlt(canvas, 100, 100, 26, 26, mask, 0, 0, SRCAND);
    }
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
}
BENCHMARK(BM_BitBltWholeCanvas);

// The blit yardstick: the same AND loop over two plain 361 x 330 buffers that
// no Qt routine touched, with the vector registers settled: what memory and
// the loop allow on this machine.
__attribute__((noinline)) void andRows(std::uint32_t* __restrict d,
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
    for (auto _ : state) {
        StretchBlt(half, 0, 0, 397, 562, page, 0, 0, 794, 1123, SRCCOPY);
    }
}
BENCHMARK(BM_StretchBltPreviewHalf);

void BM_Ellipse(benchmark::State& state) {
    PictureSurface canvas(530, 330);
    canvas.setFillColor(rgb(120, 120, 120));
    canvas.setForeColor(rgb(120, 120, 120));
    for (auto _ : state) {
        Ellipse(canvas, 100, 100, 160, 130);
    }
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
}
BENCHMARK(BM_PolyBezier49)->Arg(1)->Arg(2)->Arg(4);

void BM_PrintText(benchmark::State& state) {
    PictureSurface canvas(530, 330);
    SurfaceFont font;
    font.name = QStringLiteral("Arial");
    font.size = 12;
    canvas.setFont(font);
    for (auto _ : state) {
        canvas.setCurrentX(40);
        canvas.setCurrentY(40);
        canvas.print(QStringLiteral("Pick and roll"));
    }
}
BENCHMARK(BM_PrintText);

void BM_WaveArc(benchmark::State& state) {
    PictureSurface canvas(530, 330);
    for (auto _ : state) {
        canvas.arc(100, 100, 2.5, 0, 3.141);
    }
}
BENCHMARK(BM_WaveArc);

} // namespace

int main(int argc, char** argv) {
    return tf::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
