/*
 * Holds the handlers of the last page of a new drawing, apart from its widgets. The court number
 * (1 to 9), the background (a chosen colour or the parquet picture) and the line colour each
 * redraw the preview surface, which is built by stamping one court's line art from a sheet onto
 * the background. Next writes these values to the drawing file as one profile batch, and writes
 * the default title too unless Edit was used. The window reacts to `changed`, which `notify` calls
 * after each visible change.
 */
#include "dialogs/startup_playfield_page.h"

#include "dialogs/title_form.h"
#include "platform/profile_batch.h"
#include "platform/raster_ops.h"
#include "resources/art.h"

#include <utility>

namespace tf {

PlayfieldPage::PlayfieldPage(Services& services, const UiLanguage& language,
                             std::string drawingFile)
    : m_services(services), m_language(language) {
    // The page keeps its own DrawingState, which holds the file that Next writes into.
    m_state.drawingFile = std::move(drawingFile);
}

// Resets the court and background colour each time the page loads, while the chosen background and
// line colour keep their values. drawCourtPreview notifies as well, so a load notifies twice.
void PlayfieldPage::Form_Load() {
    m_backColor = kWhite;
    m_court = 1;
    drawCourtPreview();
    m_headlineEdited = false;
    setCaptions();
    notify();
}

void PlayfieldPage::setCaptions() {
    m_captions.frame5 = m_language.text(10);
    m_captions.command9 = m_language.text(11);
    m_captions.frame4 = m_language.text(12);
    m_captions.optBG0 = m_language.text(7);
    m_captions.optBG1 = m_language.text(13);
    m_captions.frame1 = m_language.text(14);
    m_captions.command5 = m_language.text(3);
    m_captions.frame2 = m_language.text(50);
    m_captions.optcourtColor0 = m_language.text(51);
    m_captions.optcourtColor1 = m_language.text(52);
}

// The four court buttons go to the first, previous, next and last court. Previous and next stop at
// 1 and 9 and then skip the redraw.
void PlayfieldPage::cmdc1_Click() {
    m_court = 1;
    drawCourtPreview();
}

void PlayfieldPage::cmdc2_Click() {
    if (m_court > 1) {
        --m_court;
        drawCourtPreview();
    }
}

void PlayfieldPage::cmdc3_Click() {
    if (m_court < 9) {
        ++m_court;
        drawCourtPreview();
    }
}

void PlayfieldPage::cmdc4_Click() {
    m_court = 9;
    drawCourtPreview();
}

// An index that is neither option is ignored and leaves the background as it was.
void PlayfieldPage::optBG_Click(int index) {
    if (index != BgColor && index != BgTexture) {
        return;
    }
    m_background = index;
    if (m_background == BgColor) {
        ColorRequest request;
        // The colour dialog opens on the last colour it gave, not on the current background.
        request.current = m_dialogColor;
        // A cancelled dialog reports its current colour, which is stored alike.
        m_dialogColor = m_services.chooseColor(request).color;
        m_backColor = m_dialogColor;
        drawCourtPreview();
    } else {
        drawCourtPreview();
    }
}

void PlayfieldPage::optBG_DblClick(int index) {
    optBG_Click(index);
}

void PlayfieldPage::optcourtColor_Click(int index) {
    if (index != LinesWhite && index != LinesBlack) {
        return;
    }
    m_lineColour = index;
    drawCourtPreview();
}

// The headline counts as edited even when no dialog callback is set or the dialog was left
// unchanged, so Next then skips writing the default title.
void PlayfieldPage::Command9_Click() {
    if (showTitleDialog) {
        showTitleDialog(m_state);
    }
    m_headlineEdited = true;
}

// newDrawing is set only after the keys were written. A failed write leaves it false and keeps the
// page open.
bool PlayfieldPage::Command5_Click() {
    if (!savePlayfieldConfig()) {
        return false;
    }
    m_state.newDrawing = true;
    return true;
}

// Each group of three courts starts kGroupRows down the sheet, and each court in a group starts
// kPreviewHeight further down. For example, court 5 gives g = 1 and v = 1, so row 585 + 146 = 731.
// Court 9 gives 1170 + 292 = 1462.
int PlayfieldPage::sheetRow(int court) {
    if (court < 1 || court > 9) {
        return -1;
    }
    const int g = (court - 1) / 3;
    const int v = (court - 1) % 3;
    return kGroupRows * g + kPreviewHeight * v;
}

void PlayfieldPage::drawCourtPreview() {
    m_picture1.clearPicture();
    m_picture1.setBackColor(kWhite);
    if (m_background == BgColor) {
        m_picture1.setBackColor(m_backColor);
    } else {
        m_picture1.setPicture(art::rasterImage(QStringLiteral("courtPreviewParquet")));
    }
    // Stamps the line art with OR (SRCPAINT) for white lines, so they light up the background, and
    // with AND (SRCAND) for dark lines, so they darken it.
    const int row = sheetRow(m_court);
    if (row >= 0) {
        const bool white = m_lineColour == LinesWhite;
        const QImage sheet = art::rasterImage(white ? QStringLiteral("courtSheetWhite")
                                                    : QStringLiteral("courtSheet"));
        const std::uint32_t rop = white ? SRCPAINT : SRCAND;
        // The third court of each group is taken from a full-height block (293 rows) and squeezed
        // into the 146-row preview. The other courts are copied one to one.
        if ((m_court - 1) % 3 == 2) {
            StretchBlt(m_picture1, 0, 0, kPreviewWidth, kPreviewHeight, sheet, 0, row,
                       kPreviewWidth, kFullCourtHeight, rop);
        } else {
            BitBlt(m_picture1, 0, 0, kPreviewWidth, kPreviewHeight, sheet, 0, row, rop);
        }
    }
    notify();
}

bool PlayfieldPage::savePlayfieldConfig() {
    // All four keys are written to section Config in a single apply, and nothing more happens when
    // that apply fails.
    ProfileBatch batch(m_state.drawingFile);
    batch.write("Config", "court", std::to_string(m_court));
    batch.write("Config", "courtColor", std::to_string(m_backColor));
    batch.write("Config", "courtTexture", m_background == BgTexture ? "1" : "0");
    batch.write("Config", "useTexture", m_lineColour == LinesWhite ? "1" : "0");
    const ProfileResult result = batch.apply();
    if (!result.ok) {
        showErrorBox(m_services, 75,
                     QStringLiteral("The court could not be written to ") +
                         QString::fromLocal8Bit(m_state.drawingFile.c_str()) +
                         QStringLiteral(": ") + QString::fromLocal8Bit(result.error.c_str()));
        return false;
    }
    if (!m_headlineEdited) {
        // The title dialog's load and unload store its initial texts.
        TitleForm title(m_services, m_state, m_language.resBase);
        title.Form_Load();
        title.Form_Unload();
    }
    return true;
}

void PlayfieldPage::notify() {
    if (changed) {
        changed();
    }
}

} // namespace tf
