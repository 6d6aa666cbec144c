#pragma once
// The canvas painters: the full repaint of the shown sequence (redrawPic) and
// the painters of its layers, bottom to top: court, shadows, triangles, texts,
// balls, offense players, defense players, lines (with the rubber band of the
// line being drawn) and the movement-path dots.
//
// The painters read the element lists and the drawing state and change only
// the canvas and the work bitmaps. Each one puts the canvas pen, colours, fill
// and font back as it found them, with two exceptions the rest of the program
// relies on: drawTexts leaves the character set at the drawing's fontCharset
// and the size as whole points, and drawLineEnd leaves the fill colour at the
// colour of the last line it marked.
//
// The animation paints its frames with drawCourt, drawTriangles (of its own
// list), drawPlayer and drawBody ("animOffdY", "animDefdY") on the same painter.

#include "document/drawing_state.h"
#include "document/editing_state.h"
#include "document/element_lists.h"
#include "platform/picture_surface.h"
#include "platform/services.h"
#include "render/work_bitmaps.h"

#include <QImage>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class CanvasPainter {
public:
    CanvasPainter(PictureSurface& canvas, WorkBitmaps& work, const SceneLists& scene,
                  const DrawingState& drawing, EditingState& editing, Services& services);

    // The animation's lists, for the figure keys "animOffdY" and "animDefdY";
    // without them those keys paint nothing.
    void setAnimationLists(const AnimationLists* anim) { m_anim = anim; }

    // Called as the last step of every repaint to show the canvas image.
    void setRefresh(std::function<void()> refresh) { m_refresh = std::move(refresh); }

    // The one full repaint; the pointer position serves only the rubber band.
    void redrawPic(float mouseX, float mouseY);

    // "S/H": shows or hides the movement paths and repaints.
    void cmdCurveShowHide_Click();

    void drawCourt();
    void drawShadows();
    void drawTriangles();
    // The triangles of that list (the animation's frame paints its own).
    void drawTriangles(const TriangleList& triangles);
    void drawTexts();
    void drawBalls();
    void drawCurvePaths();

    // A disc token with its 26 x 26 cell at (x, y).
    void drawPlayer(float x, float y, Rgb fill, const std::string& label, Rgb labelColour);
    // The body figure of player `index` of the list named by `listKey`: "off",
    // "def", "animOffdY" or "animDefdY".
    void drawBody(std::string_view listKey, int index);
    // Every player of a side, as tokens or as the body figures of `listKey`.
    // Entry 0 decides for the whole side: a side whose first entry is
    // labelled "0" (the reset entry) is painted as tokens, as is every side
    // of a drawing without body figures.
    void drawSide(const PlayerList& players, std::string_view listKey, Rgb fill, Rgb labelColour);

    // Every line; the canvas remembers the pixels of each one but the line
    // being drawn, so that an unchanged line is copied in, not drawn again.
    void drawLines(float mouseX, float mouseY);
    // Line `line` with its end marker; the line being drawn ends at the pointer.
    void drawLine(float mouseX, float mouseY, int line, bool isCurrent);
    // One straight segment of line `line`, from point `from` to point `to`
    // (-1: the pointer), in the style of `kind`; isLast adds the end marker.
    void drawSegment(float mouseX, float mouseY, int line, int from, int to, bool isLast, int kind);
    void drawLineEnd(float x1, float y1, float x2, float y2, int line, int kind);
    void drawCurve(float mouseX, float mouseY, int line, bool isCurrent);

    PictureSurface& canvas() { return m_canvas; }

private:
    // The court as drawCourt leaves it, kept so that a repaint copies it in
    // with one pass over the canvas instead of clearing and painting it again.
    // It stands for the settings it was made from and for the canvas state
    // it leaves (background colour, background picture and size); from that
    // state the same settings always give the same picture.
    struct CourtPicture {
        int court = 0;
        int courtTexture = 0;
        int useTexture = 0;
        Rgb courtColor = 0;
        Rgb backColor = 0;
        qint64 picture = 0; // cache key of the canvas's background picture
        QImage image;
    };
    bool courtPictureHolds() const;
    void paintCourt();
    void paintCourtBackground();
    // False when a piece of a line with these ends cannot touch the canvas
    // (pieces of dashed and wavy lines far outside are not handed on).
    bool mayShow(const Point& a, const Point& b) const;
    void showDrawingError(const char* text);

    PictureSurface& m_canvas;
    WorkBitmaps& m_work;
    const SceneLists& m_scene;
    const DrawingState& m_drawing;
    EditingState& m_editing;
    Services& m_services;
    const AnimationLists* m_anim = nullptr;
    std::function<void()> m_refresh;

    // The court pictures, loaded once.
    QImage m_picT;
    QImage m_picTblack;
    QImage m_picTbig;
    QImage m_picTbigBlack;
    QImage m_picTparket;
    QImage m_picTbigParket;

    std::optional<CourtPicture> m_courtPicture;

    std::vector<Point> m_splitPoints; // working list of drawSegment
    std::string m_lineKey;            // working key of drawLines
};

} // namespace tf
