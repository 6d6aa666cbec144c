#include "platform/raster_ops.h"

#include "platform/vector_state.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace tf {

namespace {

enum class Op { Copy, And, Paint, Merge };

std::optional<Op> opOf(std::uint32_t rop) {
    switch (rop) {
    case SRCCOPY:
        return Op::Copy;
    case SRCAND:
        return Op::And;
    case SRCPAINT:
        return Op::Paint;
    case MERGEPAINT:
        return Op::Merge;
    default:
        return std::nullopt;
    }
}

constexpr std::uint32_t kOpaque = 0xFF000000u;

template <Op op> inline std::uint32_t apply(std::uint32_t d, std::uint32_t s) {
    if constexpr (op == Op::Copy) {
        return s | kOpaque;
    } else if constexpr (op == Op::And) {
        return (d & s) | kOpaque;
    } else if constexpr (op == Op::Paint) {
        return d | s | kOpaque;
    } else {
        return d | ~s | kOpaque;
    }
}

bool isDirect32(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

// The destination's pixels, writable and 32-bit.
QImage* writable(PictureSurface& dst) {
    QImage& img = dst.pixels();
    if (img.isNull()) {
        return nullptr;
    }
    if (img.format() != QImage::Format_RGB32) {
        img = img.convertToFormat(QImage::Format_RGB32);
    }
    return &img;
}

// One rectangle, already clipped: (dx, dy) in the destination, (sx, sy) in the source.
struct Span {
    int dx, dy, sx, sy, w, h;
};

template <Op op>
[[gnu::always_inline]] inline void blitRow(std::uint32_t* __restrict d,
                                           const std::uint32_t* __restrict p, int n) {
    for (int i = 0; i < n; ++i) {
        d[i] = apply<op>(d[i], p[i]);
    }
}

// One run of pixels at a time. Where both images hold the rectangle as one
// unbroken run (whole rows, no padding) it is a single run; otherwise a row
// each.
template <typename RunFn>
[[gnu::always_inline]] inline void forEachRun(QImage& dst, const QImage& src, const Span& s,
                                              RunFn run) {
    // scanLine() checks for sharing on every call: take the bits once.
    uchar* dBits = dst.bits();
    const qsizetype dStride = dst.bytesPerLine();
    const uchar* sBits = src.constBits();
    const qsizetype sStride = src.bytesPerLine();
    const qsizetype rowBytes = static_cast<qsizetype>(s.w) * 4;
    uchar* d = dBits + s.dy * dStride + static_cast<qsizetype>(s.dx) * 4;
    const uchar* p = sBits + s.sy * sStride + static_cast<qsizetype>(s.sx) * 4;
    if (dStride == rowBytes && sStride == rowBytes) {
        run(reinterpret_cast<std::uint32_t*>(d), reinterpret_cast<const std::uint32_t*>(p),
            s.w * s.h);
        return;
    }
    for (int j = 0; j < s.h; ++j) {
        run(reinterpret_cast<std::uint32_t*>(d + j * dStride),
            reinterpret_cast<const std::uint32_t*>(p + j * sStride), s.w);
    }
}

template <Op op> void blitRows(QImage& dst, const QImage& src, const Span& s) {
    forEachRun(dst, src, s,
               [](std::uint32_t* d, const std::uint32_t* p, int n) { blitRow<op>(d, p, n); });
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same loop built for AVX2: twice the pixels an instruction, and on this
// integer work the very same result.
template <Op op>
[[gnu::target("avx2")]] void blitRowsAvx2(QImage& dst, const QImage& src, const Span& s) {
    forEachRun(dst, src, s,
               [](std::uint32_t* d, const std::uint32_t* p, int n)
                   [[gnu::target("avx2")]] { blitRow<op>(d, p, n); });
}
#endif

template <Op op> void blitAny(QImage& dst, const QImage& src, const Span& s) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (cpuHasAvx2()) {
        blitRowsAvx2<op>(dst, src, s);
        return;
    }
#endif
    blitRows<op>(dst, src, s);
}

void blit(Op op, QImage& dst, const QImage& src, const Span& s) {
    settleVectorState();
    switch (op) {
    case Op::Copy:
        blitAny<Op::Copy>(dst, src, s);
        break;
    case Op::And:
        blitAny<Op::And>(dst, src, s);
        break;
    case Op::Paint:
        blitAny<Op::Paint>(dst, src, s);
        break;
    case Op::Merge:
        blitAny<Op::Merge>(dst, src, s);
        break;
    }
}

// Clips one axis: offsets i in [0, n) with 0 <= d + i < dn and 0 <= s + i < sn.
bool clipAxis(int& d, int& s, int& n, int dn, int sn) {
    const long long lo = std::max({0LL, -static_cast<long long>(d), -static_cast<long long>(s)});
    const long long hi = std::min({static_cast<long long>(n), static_cast<long long>(dn) - d,
                                   static_cast<long long>(sn) - s});
    if (hi <= lo) {
        return false;
    }
    d += static_cast<int>(lo);
    s += static_cast<int>(lo);
    n = static_cast<int>(hi - lo);
    return true;
}

bool sameData(const QImage& a, const QImage& b) {
    return !a.isNull() && a.cacheKey() == b.cacheKey();
}

// Floor of num / den for den > 0 or den < 0.
long long floorDiv(long long num, long long den) {
    long long q = num / den;
    if ((num % den != 0) && ((num < 0) != (den < 0))) {
        --q;
    }
    return q;
}

// Source index of every destination pixel of one axis, -1 where the sample falls
// outside the source. The destination interval from d to d + n maps onto the
// source interval from s to s + sn; each destination pixel samples the source
// under its centre.
struct AxisMap {
    int first = 0;             // first destination pixel inside the destination
    std::vector<int> sourceOf; // per destination pixel from `first`
};

AxisMap mapAxis(int d, int n, int s, int sn, int dLimit, int sLimit) {
    AxisMap map;
    const long long lo = n > 0 ? d : static_cast<long long>(d) + n;
    const long long hi = n > 0 ? static_cast<long long>(d) + n : d;
    const long long from = std::max(lo, 0LL);
    const long long to = std::min(hi, static_cast<long long>(dLimit));
    if (to <= from) {
        return map;
    }
    map.first = static_cast<int>(from);
    map.sourceOf.reserve(static_cast<std::size_t>(to - from));
    for (long long p = from; p < to; ++p) {
        // s + (p + 0.5 - d) * sn / n, floored, in integers.
        long long v = s + floorDiv((2 * (p - d) + 1) * sn, 2LL * n);
        map.sourceOf.push_back(v >= 0 && v < sLimit ? static_cast<int>(v) : -1);
    }
    return map;
}

template <Op op>
void stretchRows(QImage& dst, const QImage& src, const AxisMap& xs, const AxisMap& ys) {
    const int w = static_cast<int>(xs.sourceOf.size());
    uchar* dBits = dst.bits();
    const qsizetype dStride = dst.bytesPerLine();
    const uchar* sBits = src.constBits();
    const qsizetype sStride = src.bytesPerLine();
    for (std::size_t j = 0; j < ys.sourceOf.size(); ++j) {
        const int sy = ys.sourceOf[j];
        if (sy < 0) {
            continue;
        }
        auto* d = reinterpret_cast<std::uint32_t*>(dBits + (ys.first + static_cast<qsizetype>(j)) *
                                                               dStride) +
                  xs.first;
        const auto* p = reinterpret_cast<const std::uint32_t*>(sBits + sy * sStride);
        for (int i = 0; i < w; ++i) {
            const int sx = xs.sourceOf[static_cast<std::size_t>(i)];
            if (sx >= 0) {
                d[i] = apply<op>(d[i], p[sx]);
            }
        }
    }
}

void stretch(Op op, QImage& dst, const QImage& src, const AxisMap& xs, const AxisMap& ys) {
    settleVectorState();
    switch (op) {
    case Op::Copy:
        stretchRows<Op::Copy>(dst, src, xs, ys);
        break;
    case Op::And:
        stretchRows<Op::And>(dst, src, xs, ys);
        break;
    case Op::Paint:
        stretchRows<Op::Paint>(dst, src, xs, ys);
        break;
    case Op::Merge:
        stretchRows<Op::Merge>(dst, src, xs, ys);
        break;
    }
}

} // namespace

QImage prepareRasterSource(const QImage& source) {
    if (source.isNull()) {
        return {};
    }
    if (source.format() == QImage::Format_RGB32) {
        return source;
    }
    if ((source.format() == QImage::Format_Mono || source.format() == QImage::Format_MonoLSB) &&
        source.colorCount() < 2) {
        // A 1-bit image without a colour table reads as 0 black, 1 white.
        QImage withTable = source;
        withTable.setColorTable({0xFF000000u, 0xFFFFFFFFu});
        return withTable.convertToFormat(QImage::Format_RGB32);
    }
    if (source.format() == QImage::Format_ARGB32 ||
        source.format() == QImage::Format_ARGB32_Premultiplied) {
        // The raster calls read the colour bits as they stand.
        return source;
    }
    return source.convertToFormat(QImage::Format_RGB32);
}

bool BitBlt(PictureSurface& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy,
            std::uint32_t rop) {
    const std::optional<Op> op = opOf(rop);
    if (!op || w <= 0 || h <= 0 || src.isNull()) {
        return false;
    }
    QImage* target = writable(dst);
    if (target == nullptr) {
        return false;
    }
    Span span{x, y, sx, sy, w, h};
    if (!clipAxis(span.dx, span.sx, span.w, target->width(), src.width()) ||
        !clipAxis(span.dy, span.sy, span.h, target->height(), src.height())) {
        return true; // nothing overlaps: done, as the earlier platform reports it
    }
    if (isDirect32(src.format()) && !sameData(*target, src)) {
        blit(*op, *target, src, span);
        return true;
    }
    // A copy of just the source rectangle: converts other formats once and
    // keeps a blit of a surface onto itself from reading its own output.
    const QImage part = prepareRasterSource(src.copy(span.sx, span.sy, span.w, span.h));
    Span local = span;
    local.sx = 0;
    local.sy = 0;
    blit(*op, *target, part, local);
    return true;
}

bool BitBlt(PictureSurface& dst, int x, int y, int w, int h, const PictureSurface& src, int sx,
            int sy, std::uint32_t rop) {
    return BitBlt(dst, x, y, w, h, src.image(), sx, sy, rop);
}

bool StretchBlt(PictureSurface& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy,
                int sw, int sh, std::uint32_t rop) {
    const std::optional<Op> op = opOf(rop);
    if (!op || w == 0 || h == 0 || sw == 0 || sh == 0 || src.isNull()) {
        return false;
    }
    if (w == sw && h == sh && w > 0 && h > 0) {
        return BitBlt(dst, x, y, w, h, src, sx, sy, rop);
    }
    QImage* target = writable(dst);
    if (target == nullptr) {
        return false;
    }
    const AxisMap xs = mapAxis(x, w, sx, sw, target->width(), src.width());
    const AxisMap ys = mapAxis(y, h, sy, sh, target->height(), src.height());
    if (xs.sourceOf.empty() || ys.sourceOf.empty()) {
        return true;
    }
    if (isDirect32(src.format()) && !sameData(*target, src)) {
        stretch(*op, *target, src, xs, ys);
    } else {
        stretch(*op, *target, prepareRasterSource(src.copy()), xs, ys);
    }
    return true;
}

bool StretchBlt(PictureSurface& dst, int x, int y, int w, int h, const PictureSurface& src, int sx,
                int sy, int sw, int sh, std::uint32_t rop) {
    return StretchBlt(dst, x, y, w, h, src.image(), sx, sy, sw, sh, rop);
}

} // namespace tf
