// Players: disc tokens composed from the library's work bitmaps, and body
// figures painted by the library itself.

#include "render/canvas_painter.h"

#include "gx/gx.h"
#include "platform/raster_ops.h"
#include "platform/rounding.h"
#include "render/body_figure.h"
#include "resources/art.h"

namespace tf {

void CanvasPainter::drawPlayer(float x, float y, Rgb fill, const std::string& label,
                               Rgb labelColour) {
    const int cx = roundHalfEven(x);
    const int cy = roundHalfEven(y);
    // The label is the drawing file's bytes; the library shows them in the
    // drawing's character set, as the canvas texts are shown.
    const gx::Result r =
        gx::drawPlayerC(&m_canvas, &m_work.pMask, &m_work.p, &m_work.pKrugMask, &m_work.pKrug, cx,
                        cy, fill, label.c_str(), m_drawing.fontCharset, labelColour);
    if (r == 0) {
        showDrawingError("Drawing error.");
    }
    // Composed in every case, from whatever the work bitmaps hold: the mask cuts
    // the token out, the image fills it, the ring mask darkens the ring.
    BitBlt(m_canvas, cx, cy, kCellSize, kCellSize, m_work.pMask, 0, 0, SRCAND);
    BitBlt(m_canvas, cx, cy, kCellSize, kCellSize, m_work.p, 0, 0, SRCPAINT);
    BitBlt(m_canvas, cx, cy, kCellSize, kCellSize, m_work.pKrugMask, 0, 0, SRCAND);
}

void CanvasPainter::drawBody(std::string_view listKey, int index) {
    const PlayerList* positions = nullptr;
    const PlayerList* players = nullptr;
    Rgb team = 0;
    Rgb labelColour = 0;
    const bool offense = listKey == "off" || listKey == "animOffdY";
    const bool defense = listKey == "def" || listKey == "animDefdY";
    if (offense) {
        players = &m_scene.offPlayers;
        team = m_drawing.colorOff;
        labelColour = m_drawing.colorOffFont;
    } else if (defense) {
        players = &m_scene.defPlayers;
        team = m_drawing.colorDef;
        labelColour = m_drawing.colorDefFont;
    } else {
        return;
    }
    if (listKey == "off" || listKey == "def") {
        positions = players;
    } else if (m_anim != nullptr) {
        positions = offense ? &m_anim->animOffCur : &m_anim->animDefCur;
    }
    // A player that is not there is not painted (a figure at the corner would
    // be a phantom); a missing editor entry only loses its skin and label.
    if (positions == nullptr || index < 0 || static_cast<std::size_t>(index) >= positions->size()) {
        return;
    }
    const PlayerRecord& at = (*positions)[static_cast<std::size_t>(index)];
    const bool known = static_cast<std::size_t>(index) < players->size();
    const Rgb skin = known ? (*players)[static_cast<std::size_t>(index)].skin : 0;
    const std::string label = known ? (*players)[static_cast<std::size_t>(index)].txt : "";

    const BodyFigureImages images = bodyFigureImages(at.angle, at.body);
    m_work.bodyTmp = art::ilpskin(images.skin);
    m_work.bodyTmp1 = art::ilptshirt(images.shirt);
    m_work.body = art::ilpmask(images.mask);

    const gx::Result r =
        gx::drawBodyC(&m_canvas, &m_work.bodyTmp, &m_work.bodyTmp1, &m_work.body, skin, team,
                      images.rotation, roundHalfEven(at.x), roundHalfEven(at.y), label.c_str(),
                      m_drawing.fontCharset, labelColour);
    if (r == 0) {
        showDrawingError("Low level Drawing error.");
    }
}

} // namespace tf
