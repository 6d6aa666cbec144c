#pragma once
// The handlers of the players page (the first page of a new drawing) without
// its widgets: which of the 12 offense and 12 defense slots play, their labels,
// the colours of both sides, tokens or body figures with a skin colour per
// player, the default line width and colour, the previews of all of it, and
// the settings that Next writes into the new drawing.

#include "platform/color.h"
#include "platform/picture_surface.h"
#include "platform/services.h"
#include "resources/string_table.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tf {

// One profile write: no value deletes the key.
struct ProfileWrite {
    std::string section;
    std::string key;
    std::optional<std::string> value;
    bool operator==(const ProfileWrite&) const = default;
};

// The window system's button face, the background of empty previews.
inline constexpr Rgb kButtonFace = rgb(240, 240, 240);

// The screen fonts by name; "Arial" is among them also when the font system
// draws Arial with a face of the same metrics.
QStringList screenFontNames();

class PlayersPage {
public:
    static constexpr int kSlots = 12;
    static constexpr int kLabelMaxLength = 2;
    static constexpr Rgb kDefaultSkin = rgb(255, 204, 153);
    static constexpr int kPreviewSize = 26;
    static constexpr int kLineSampleWidth = 170;
    static constexpr int kLineSampleHeight = 21;
    static inline const QString kArialMissing =
        QStringLiteral("Arial font is missing! It is default font for drawing. ");
    static inline const QString kNoPlayer = QStringLiteral("One player must be selected.");

    enum class Team { Off, Def };

    PlayersPage(Services& services, const UiLanguage& language, std::string drawingFile);

    // Load: the Arial check, the initial values, the line sample, every
    // slot's preview, the captions; the skin buttons start disabled.
    void Form_Load();
    void checkArialFont();
    void setCaptions();

    // A slot's check box changed (by the user or by code).
    void Check1_Click(int i);
    void Check2_Click(int i);
    // Ticks or unticks a slot as a click would; the handler runs.
    void setChecked(Team team, int i, bool ticked);
    // A label changed; longer texts are cut to the box's limit.
    void setLabel(Team team, int i, const QString& text);
    void Text1_Change(int i);
    void Text2_Change(int i);

    void Command1_Click(); // offense colour
    void Command2_Click(); // offense label colour
    void Command3_Click(); // defense label colour
    void Command4_Click(); // defense colour
    void Command5_Click(); // line colour
    // Next: validates and writes; true when the playfield page is next.
    bool Command6_Click();
    void Command8_Click(); // untick all defense slots
    void Command9_Click(); // untick all offense slots
    void Option1_Click(int i);
    void optBodyType_Click(int i);
    void cmdOffSuitColor_Click(int i);
    void cmdDefSuitColor_Click(int i);
    void cmdOffSuitColorReset_Click();
    void cmdDefSuitColorReset_Click();

    void drawOffPreview(int slot, Rgb color, Rgb textColor);
    void drawDefPreview(int slot, Rgb color, Rgb textColor);
    void drawOffBodyPreview(int slot, Rgb color, Rgb textColor);
    void drawDefBodyPreview(int slot, Rgb color, Rgb textColor);
    // The body figure in the given colours, in pl.
    void composeBodyImage(Rgb skin, Rgb suit);
    void drawLinePreview(int width, Rgb color);
    void enableSkinButtons(bool enabled);
    void validatePlayers(bool& success);
    // Writes the settings of both sides and the starting positions in one
    // go; false when the file could not be written (the user has been told).
    bool saveTeamConfig();
    // The writes saveTeamConfig makes, in order.
    std::vector<ProfileWrite> teamConfigWrites() const;

    // State, for the window and for tests.
    bool checked(Team team, int i) const { return teamSlots(team)[i].checked; }
    const QString& label(Team team, int i) const { return teamSlots(team)[i].label; }
    int labelMaxLength(Team team, int i) const;
    const PictureSurface& preview(Team team, int i) const { return teamSlots(team)[i].preview; }
    Rgb skinColor(Team team, int i) const { return teamSlots(team)[i].skin; }
    const PictureSurface& linePreview() const { return m_picture3; }
    const PictureSurface& bodyImage() const { return m_pl; }
    Rgb offTextColor() const { return m_offTextColor; }
    Rgb defTextColor() const { return m_defTextColor; }
    Rgb offColor() const { return m_offColor; }
    Rgb defColor() const { return m_defColor; }
    Rgb lineColor() const { return m_lineColor; }
    int lineWidth() const { return m_lineWidth; }
    int bodyType() const { return m_bodyType; }
    bool skinButtonsEnabled() const { return m_skinButtonsEnabled; }
    Rgb dialogColor() const { return m_dialogColor; }
    const std::string& drawingFile() const { return m_drawingFile; }

    struct Captions {
        QString frame1, frame2, frame3;
        QString command1, command4, command5; // "Color"
        QString command9, command8;           // "Uncheck All"
        QString command2, command3;           // "Text Color"
        QString command6;                     // "Next"
    };
    const Captions& captions() const { return m_captions; }

    // The screen fonts the Arial check walks (tests give their own).
    std::function<QStringList()> screenFonts = screenFontNames;
    // Told after a handler changed what the page shows.
    std::function<void()> changed;

private:
    struct Slot {
        bool checked = true;
        QString label;
        Rgb skin = 0;
        PictureSurface preview{kPreviewSize, kPreviewSize, kButtonFace};
    };
    using Slots = std::array<Slot, kSlots>;

    Slots& teamSlots(Team team) { return team == Team::Off ? m_off : m_def; }
    const Slots& teamSlots(Team team) const { return team == Team::Off ? m_off : m_def; }
    void checkClick(Team team, int i);
    void drawTokenPreview(Team team, int slot, Rgb color, Rgb textColor);
    void drawBodyPreview(Team team, int slot, Rgb color);
    void clearPreview(Team team, int slot);
    void redrawTicked(Team team);
    Rgb askColor();
    void addTeamWrites(Team team, std::vector<ProfileWrite>& writes) const;
    void notify();

    Services& m_services;
    const UiLanguage& m_language;
    std::string m_drawingFile;

    Rgb m_offTextColor = kWhite;
    Rgb m_defTextColor = kWhite;
    Rgb m_offColor = rgb(0, 0, 255);
    Rgb m_defColor = rgb(255, 0, 0);
    Rgb m_lineColor = kBlack;
    int m_lineWidth = 1;
    int m_bodyType = 0;
    bool m_skinButtonsEnabled = false;
    Rgb m_dialogColor = kBlack; // the colour dialog's current colour
    Slots m_off;
    Slots m_def;
    PictureSurface m_pl{kPreviewSize, kPreviewSize};
    PictureSurface m_plTmp{kPreviewSize, kPreviewSize};
    PictureSurface m_picture3{kLineSampleWidth, kLineSampleHeight, kButtonFace};
    Captions m_captions;
};

} // namespace tf
