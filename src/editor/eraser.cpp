#include "editor/eraser.h"

#include "document/drawing_state.h"
#include "document/sequence_store.h"
#include "editor/hit_box.h"
#include "platform/codepage.h"
#include "platform/picture_surface.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>

namespace tf {

namespace {

// A ball's 26 x 26 cell starts 13 left of and 20 above its point.
constexpr float kBallLeft = 13;
constexpr float kBallUp = 20;
constexpr int kBallCell = 26;
constexpr float kTriangleSide = 12;
// A straight segment is hit within 2 pixels of it.
constexpr float kLineBand = 2;

int px16(double v) {
    return roundHalfEven16(v);
}

template <class List, class Hit> std::optional<int> firstHit(const List& list, Hit hit) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (hit(list[i])) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

bool segmentHit(const Point& p, const Point& q, int px, int py) {
    if (p.x == q.x) {
        const float left = p.x - kLineBand;
        return ptInRect(left < 0 ? 0 : px16(left), px16(std::min(p.y, q.y)), 4,
                        px16(std::abs(q.y - p.y)), px, py);
    }
    if (p.y == q.y) {
        const float top = p.y - kLineBand;
        return ptInRect(px16(std::min(p.x, q.x)), top < 0 ? 0 : px16(top),
                        px16(std::abs(q.x - p.x)), 4, px, py);
    }
    return ptInRect(px16(std::min(p.x, q.x)), px16(std::min(p.y, q.y)), px16(std::abs(q.x - p.x)),
                    px16(std::abs(q.y - p.y)), px, py);
}

bool lineHit(const LineRecord& line, int px, int py) {
    for (std::size_t j = 0; j + 1 < line.pts.size(); ++j) {
        if (segmentHit(line.pts[j], line.pts[j + 1], px, py)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<ElementRef> findErasable(const SceneLists& scene, float x, float y,
                                       const TextMeasure& measure) {
    const int px = px16(x);
    const int py = px16(y);
    auto found = [](ElementKind kind, std::optional<int> i) -> std::optional<ElementRef> {
        if (i) {
            return ElementRef{kind, *i};
        }
        return std::nullopt;
    };

    if (auto i = firstHit(scene.balls, [&](const Point& b) {
            return ptInRect(px16(b.x - kBallLeft), px16(b.y - kBallUp), kBallCell, kBallCell, px,
                            py);
        })) {
        return found(ElementKind::Ball, i);
    }
    if (auto i = firstHit(scene.triangles, [&](const TriangleRecord& t) {
            return ptInRect(px16(t.x), px16(t.y - kTriangleSide), 12, 12, px, py);
        })) {
        return found(ElementKind::Triangle, i);
    }
    if (auto i = firstHit(scene.shadows, [&](const ShadowRecord& s) {
            const int x1 = px16(s.x1);
            const int y1 = px16(s.y1);
            return ptInRect(std::min<int>(x1, s.x2), std::min<int>(y1, s.y2),
                            px16(std::abs(static_cast<float>(s.x2) - s.x1)),
                            px16(std::abs(static_cast<float>(s.y2) - s.y1)), px, py);
        })) {
        return found(ElementKind::Shadow, i);
    }
    if (auto i = firstHit(scene.texts, [&](const TextRecord& t) {
            const int left = px16(t.x);
            if (px < left || !measure.height || !measure.width) {
                return false;
            }
            const double h = measure.height(t);
            const int top = px16(t.y - h);
            if (py < top || py > top + px16(h)) {
                return false;
            }
            return ptInRect(left, top, px16(measure.width(t)), px16(h), px, py);
        })) {
        return found(ElementKind::Text, i);
    }
    if (auto i = firstHit(scene.lines, [&](const LineRecord& l) { return lineHit(l, px, py); })) {
        return found(ElementKind::Line, i);
    }
    return std::nullopt;
}

TextMeasure canvasTextMeasure(const PictureSurface& canvas, int charset) {
    TextMeasure measure;
    // The height depends only on the number of lines, and the line breaks are
    // the same bytes in every code page: no conversion is needed for it.
    measure.height = [&canvas](const TextRecord& t) {
        return canvas.textHeight(
            QString::fromLatin1(t.text.data(), static_cast<qsizetype>(t.text.size())));
    };
    measure.width = [&canvas, charset](const TextRecord& t) {
        return canvas.textWidth(QString::fromStdString(fromCodePage(t.text, charset)));
    };
    return measure;
}

bool eraseObjectAt(SequenceStore& store, const DrawingState& state, SceneLists& scene,
                   const TextMeasure& measure, float x, float y) {
    const std::optional<ElementRef> hit = findErasable(scene, x, y, measure);
    if (!hit) {
        return false;
    }
    return removeElementAndSave(store, state, scene, *hit);
}

} // namespace tf
