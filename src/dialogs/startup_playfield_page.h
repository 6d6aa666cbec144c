#pragma once
// The handlers of the playfield page (the last page of a new drawing) without
// its widgets: the court view, a plain or parquet background, white or dark
// court lines, the title dialog, the court preview and the keys Next writes.

#include "document/drawing_state.h"
#include "platform/color.h"
#include "platform/picture_surface.h"
#include "platform/services.h"
#include "resources/string_table.h"

#include <QString>

#include <functional>
#include <string>

namespace tf {

class PlayfieldPage {
public:
    static constexpr int kPreviewWidth = 160;
    static constexpr int kPreviewHeight = 146;
    static constexpr int kFullCourtHeight = 293;
    static constexpr int kGroupRows = 585;
    enum Background { BgColor = 0, BgTexture = 1 };
    enum LineColour { LinesWhite = 0, LinesBlack = 1 };

    PlayfieldPage(Services& services, const UiLanguage& language, std::string drawingFile);

    void Form_Load();
    void setCaptions();
    void cmdc1_Click();
    void cmdc2_Click();
    void cmdc3_Click();
    void cmdc4_Click();
    // The option becomes the selected one, then its handler runs.
    void optBG_Click(int index);
    void optBG_DblClick(int index);
    void optcourtColor_Click(int index);
    // Edit: the title dialog, shown modally; afterwards the headline counts as
    // edited.
    void Command9_Click();
    // Next: writes the court keys (and the default title when the headline
    // was not edited); true when the main window is next.
    bool Command5_Click();
    void drawCourtPreview();
    // False when the court keys could not be written (the user has been told).
    bool savePlayfieldConfig();

    // The first row of a court's line art in the preview sheets; -1 for a
    // court outside 1 to 9.
    static int sheetRow(int court);

    int court() const { return m_court; }
    Rgb backColor() const { return m_backColor; }
    bool headlineEdited() const { return m_headlineEdited; }
    int background() const { return m_background; }
    int lineColour() const { return m_lineColour; }
    bool newDrawing() const { return m_state.newDrawing; }
    const PictureSurface& preview() const { return m_picture1; }
    DrawingState& drawingState() { return m_state; }
    const UiLanguage& language() const { return m_language; }

    struct Captions {
        QString frame5, command9, frame4, optBG0, optBG1, frame1, command5, frame2;
        QString optcourtColor0, optcourtColor1;
    };
    const Captions& captions() const { return m_captions; }

    // Shows the title dialog modally over the page (the window sets it).
    std::function<void(DrawingState&)> showTitleDialog;
    // Told after a handler changed what the page shows.
    std::function<void()> changed;

private:
    void notify();

    Services& m_services;
    const UiLanguage& m_language;
    DrawingState m_state;
    Rgb m_backColor = kWhite;
    int m_court = 1;
    bool m_headlineEdited = false;
    int m_background = BgTexture;
    int m_lineColour = LinesBlack;
    Rgb m_dialogColor = kBlack; // the colour dialog's current colour
    PictureSurface m_picture1{kPreviewWidth, kPreviewHeight};
    Captions m_captions;
};

} // namespace tf
