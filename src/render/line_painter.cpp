// Straight lines segment by segment, the rubber band of the line being drawn,
// and the end markers of straight and curved lines.

#include "render/canvas_painter.h"

#include "platform/raster_ops.h"
#include "render/line_geometry.h"

#include <algorithm>

namespace tf {

bool CanvasPainter::mayShow(const Point& a, const Point& b) const {
    // Room for the pen and for a wave arc bulging off its piece.
    const double margin = std::max(m_drawing.lineWidth, 1) + kSplitStep;
    const double left = std::min(a.x, b.x) - margin;
    const double right = std::max(a.x, b.x) + margin;
    const double top = std::min(a.y, b.y) - margin;
    const double bottom = std::max(a.y, b.y) + margin;
    const double w = m_canvas.scaleWidth();
    const double h = m_canvas.scaleHeight();
    return right >= 0 && bottom >= 0 && left <= w && top <= h;
}

void CanvasPainter::drawLines(float mouseX, float mouseY) {
    const LineList& lines = m_scene.lines;
    if (!hasLines(lines)) {
        return;
    }
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int i = static_cast<int>(n);
        const LineRecord& line = lines[n];
        if (i == m_editing.lineCurr) {
            // The line being drawn follows the pointer.
            drawLine(mouseX, mouseY, i, true);
            continue;
        }
        // Everything else a line's pixels follow from: its record and the
        // drawing's line width (the canvas adds its own state).
        m_lineKey.clear();
        const auto add = [&](const auto& value) {
            m_lineKey.append(reinterpret_cast<const char*>(&value), sizeof value);
        };
        add(m_drawing.lineWidth);
        add(line.kind);
        add(line.curved);
        add(line.color);
        add(line.pts.size());
        for (const Point& p : line.pts) {
            add(p.x);
            add(p.y);
        }
        m_canvas.drawRemembered(m_lineKey, line.color, [&] { drawLine(mouseX, mouseY, i, false); });
    }
}

void CanvasPainter::drawLine(float mouseX, float mouseY, int line, bool isCurrent) {
    const LineRecord& record = m_scene.lines[static_cast<std::size_t>(line)];
    if (record.curved) {
        drawCurve(mouseX, mouseY, line, isCurrent);
        return;
    }
    if (record.pts.empty()) {
        return;
    }
    const int m = static_cast<int>(record.pts.size()) - 1;
    for (int j = 0; j < m; ++j) {
        drawSegment(mouseX, mouseY, line, j, j + 1, !isCurrent && j + 1 == m, record.kind);
    }
    if (isCurrent) {
        drawSegment(mouseX, mouseY, line, m, -1, true, record.kind);
    }
}

void CanvasPainter::drawSegment(float mouseX, float mouseY, int line, int from, int to, bool isLast,
                                int kind) {
    const LineRecord& record = m_scene.lines[static_cast<std::size_t>(line)];
    const Point p1 = record.pts[static_cast<std::size_t>(from)];
    const Point p2 = to == -1 ? Point{mouseX, mouseY} : record.pts[static_cast<std::size_t>(to)];
    const Rgb c = record.color;

    const int width = m_canvas.drawWidth();
    m_canvas.setDrawWidth(m_drawing.lineWidth);
    switch (kind) {
    case 1: {
        splitSegment(m_splitPoints, p1.x, p1.y, p2.x, p2.y, 1);
        const std::size_t n = m_splitPoints.size() - 1;
        // Pieces (0, 1), (2, 3), ...: the segment starts with a dash.
        for (std::size_t j = 0; n > 0 && j + 1 <= n; j += 2) {
            const Point& a = m_splitPoints[j];
            const Point& b = m_splitPoints[j + 1];
            if (mayShow(a, b)) {
                m_canvas.line(a.x, a.y, b.x, b.y, c);
            }
        }
        break;
    }
    case 2: {
        splitSegment(m_splitPoints, p1.x, p1.y, p2.x, p2.y, 1);
        const std::size_t n = m_splitPoints.size() - 1;
        if (n == 0) {
            m_canvas.line(p1.x, p1.y, p2.x, p2.y, c);
            break;
        }
        bool side = false;
        for (std::size_t j = 0; j < n; ++j) {
            if (mayShow(m_splitPoints[j], m_splitPoints[j + 1])) {
                const ArcSpec arc = waveArc(m_splitPoints[j], m_splitPoints[j + 1], side);
                m_canvas.arc(arc.cx, arc.cy, arc.r, arc.start, arc.end, c);
            }
            side = !side;
        }
        break;
    }
    case 4: {
        m_canvas.line(p1.x, p1.y, p2.x, p2.y, c);
        const SegmentF copy = doubleLineCopy(p1, p2, m_drawing.lineWidth);
        m_canvas.line(copy.x1, copy.y1, copy.x2, copy.y2, c);
        break;
    }
    default:
        m_canvas.line(p1.x, p1.y, p2.x, p2.y, c);
        break;
    }
    if (isLast) {
        drawLineEnd(p1.x, p1.y, p2.x, p2.y, line, kind);
    }
    m_canvas.setDrawWidth(width);
}

void CanvasPainter::drawLineEnd(float x1, float y1, float x2, float y2, int line, int kind) {
    const Rgb c = m_scene.lines[static_cast<std::size_t>(line)].color;
    const Rgb fore = m_canvas.foreColor();
    const FillStyle style = m_canvas.fillStyle();
    m_canvas.setForeColor(c);
    m_canvas.setFillColor(c);
    m_canvas.setFillStyle(FillStyle::Solid);

    const LineEndShape shape = lineEndShape(x1, y1, x2, y2, kind, m_drawing.lineWidth);
    if (shape.isBar) {
        m_canvas.line(shape.bar.x1, shape.bar.y1, shape.bar.x2, shape.bar.y2);
    } else {
        Polygon(m_canvas, {shape.triangle.begin(), shape.triangle.end()});
    }

    m_canvas.setForeColor(fore);
    m_canvas.setFillStyle(style);
}

} // namespace tf
