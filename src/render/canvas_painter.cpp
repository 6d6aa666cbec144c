#include "render/canvas_painter.h"

#include "resources/art.h"

namespace tf {

CanvasPainter::CanvasPainter(PictureSurface& canvas, WorkBitmaps& work, const SceneLists& scene,
                             const DrawingState& drawing, EditingState& editing, Services& services)
    : m_canvas(canvas), m_work(work), m_scene(scene), m_drawing(drawing), m_editing(editing),
      m_services(services), m_picT(art::rasterImage(QStringLiteral("picT"))),
      m_picTblack(art::rasterImage(QStringLiteral("picTblack"))),
      m_picTbig(art::rasterImage(QStringLiteral("picTbig"))),
      m_picTbigBlack(art::rasterImage(QStringLiteral("picTbigBlack"))),
      m_picTparket(art::rasterImage(QStringLiteral("picTparket"))),
      m_picTbigParket(art::rasterImage(QStringLiteral("picTbigParket"))) {}

void CanvasPainter::redrawPic(float mouseX, float mouseY) {
    // Clearing the canvas is drawCourt's first step: it clears, or copies the
    // ready court over every pixel, so a clear here would be painted over.
    drawCourt();

    drawShadows();
    drawTriangles();
    drawTexts();
    drawBalls();

    drawSide(m_scene.offPlayers, "off", m_drawing.colorOff, m_drawing.colorOffFont);
    drawSide(m_scene.defPlayers, "def", m_drawing.colorDef, m_drawing.colorDefFont);

    drawLines(mouseX, mouseY);
    if (m_editing.showCurves) {
        drawCurvePaths();
    }
    if (m_refresh) {
        m_refresh();
    }
}

void CanvasPainter::drawSide(const PlayerList& players, std::string_view listKey, Rgb fill,
                             Rgb labelColour) {
    if (players.empty()) {
        return;
    }
    const bool figures = players[0].txt != "0" && m_drawing.bodyType == 1;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (figures) {
            drawBody(listKey, static_cast<int>(i));
        } else {
            drawPlayer(players[i].x, players[i].y, fill, players[i].txt, labelColour);
        }
    }
}

void CanvasPainter::cmdCurveShowHide_Click() {
    m_editing.showCurves = !m_editing.showCurves;
    redrawPic(0, 0);
}

void CanvasPainter::showDrawingError(const char* text) {
    showMessage(m_services, QString::fromLatin1(text), MsgIcon::Critical, MsgButtons::Ok,
                kProgramTitle);
}

} // namespace tf
