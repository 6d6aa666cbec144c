// Curved lines: the Bezier chain through the clicked points, in the style of
// the line's kind, with its end marker.

#include "render/canvas_painter.h"

#include "platform/raster_ops.h"
#include "render/bezier.h"
#include "render/line_geometry.h"

#include <tuple>

namespace tf {

void CanvasPainter::drawCurve(float mouseX, float mouseY, int line, bool isCurrent) {
    const LineRecord& record = m_scene.lines[static_cast<std::size_t>(line)];
    const Rgb c = record.color;

    const int width = m_canvas.drawWidth();
    const Rgb fore = m_canvas.foreColor();
    const PenStyle style = m_canvas.drawStyle();
    m_canvas.setDrawWidth(m_drawing.lineWidth);
    m_canvas.setForeColor(c);
    m_canvas.setDrawStyle(PenStyle::Solid);

    BezierChain chain = buildCurveChain(record.pts, isCurrent, mouseX, mouseY);
    if (!chain.empty()) {
        switch (record.kind) {
        case 0:
        case 3:
            PolyBezier(m_canvas, chain);
            break;
        case 1: {
            // Pieces (1, 2), (3, 4), ...: a curved dashed line starts with a gap.
            const std::vector<Point> s = sampleBezier(chain);
            for (std::size_t j = 1; j + 1 < s.size(); j += 2) {
                if (mayShow(s[j], s[j + 1])) {
                    m_canvas.line(s[j].x, s[j].y, s[j + 1].x, s[j + 1].y, c);
                }
            }
            break;
        }
        case 2: {
            const std::vector<Point> s = sampleBezier(chain);
            bool side = false;
            for (std::size_t j = 0; j + 1 < s.size(); ++j) {
                if (mayShow(s[j], s[j + 1])) {
                    const ArcSpec arc = waveArc(s[j], s[j + 1], side);
                    m_canvas.arc(arc.cx, arc.cy, arc.r, arc.start, arc.end, c);
                }
                side = !side;
            }
            break;
        }
        case 4:
            PolyBezier(m_canvas, chain);
            break;
        default:
            break;
        }
        QPoint from = markerStart(chain);
        QPoint to = chain.back();
        if (record.kind == 4) {
            // The marker belongs to the second stroke.
            const BezierChain second = offsetBezier(chain, m_drawing.lineWidth);
            PolyBezier(m_canvas, second);
            std::tie(from, to) = doubleCurveMarker(chain, second, m_drawing.lineWidth);
        }
        drawLineEnd(static_cast<float>(from.x()), static_cast<float>(from.y()),
                    static_cast<float>(to.x()), static_cast<float>(to.y()), line, record.kind);
    }

    m_canvas.setDrawWidth(width);
    m_canvas.setForeColor(fore);
    m_canvas.setDrawStyle(style);
}

} // namespace tf
