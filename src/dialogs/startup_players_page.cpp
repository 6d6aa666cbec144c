#include "dialogs/startup_players_page.h"

#include "platform/codepage.h"
#include "platform/profile_batch.h"
#include "platform/raster_ops.h"
#include "platform/rounding.h"
#include "resources/art.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <cmath>
#include <utility>

namespace tf {

namespace {

constexpr const char* kConfig = "Config";
constexpr const char* kFrame1 = "Frame1";
// The font of every new drawing: Arial with the Central European code page.
constexpr const char* kNewDrawingFont = "Arial,238,";
constexpr int kNewDrawingCharset = 238;

SurfaceFont labelFont() {
    SurfaceFont f;
    f.name = QStringLiteral("Arial");
    f.bold = true;
    f.size = 10;
    return f;
}

std::string decimal(long long v) {
    return std::to_string(v);
}

} // namespace

QStringList screenFontNames() {
    QStringList names = QFontDatabase::families();
    // Many systems carry Arial's metric twin under its own name and draw
    // "Arial" with it; drawings then look as they were made.
    const QString drawn = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    if (!names.contains(QStringLiteral("Arial")) &&
        (drawn == QStringLiteral("Arial") || drawn == QStringLiteral("Liberation Sans") ||
         drawn == QStringLiteral("Arimo"))) {
        names.append(QStringLiteral("Arial"));
    }
    return names;
}

PlayersPage::PlayersPage(Services& services, const UiLanguage& language, std::string drawingFile)
    : m_services(services), m_language(language), m_drawingFile(std::move(drawingFile)) {
    for (int i = 0; i < kSlots; ++i) {
        m_off[i].label = QString::number(i + 1);
        m_def[i].label = QString::number(i + 1);
    }
}

void PlayersPage::Form_Load() {
    checkArialFont();
    m_offTextColor = kWhite;
    m_defTextColor = kWhite;
    m_offColor = rgb(0, 0, 255);
    m_defColor = rgb(255, 0, 0);
    m_lineColor = kBlack;
    m_lineWidth = 1;
    drawLinePreview(1, kBlack);
    for (int i = 0; i < kSlots; ++i) {
        Check1_Click(i);
    }
    for (int i = 0; i < kSlots; ++i) {
        Check2_Click(i);
    }
    setCaptions();
    enableSkinButtons(false);
    notify();
}

void PlayersPage::checkArialFont() {
    const QStringList fonts = screenFonts ? screenFonts() : QStringList();
    if (fonts.contains(QStringLiteral("Arial Black")) || fonts.contains(QStringLiteral("Arial"))) {
        return;
    }
    showMessage(m_services, kArialMissing, MsgIcon::Information, MsgButtons::Ok, kProgramTitle);
}

void PlayersPage::setCaptions() {
    m_captions.frame1 = m_language.text(4);
    m_captions.frame2 = m_language.text(5);
    m_captions.frame3 = m_language.text(6);
    m_captions.command1 = m_language.text(7);
    m_captions.command4 = m_language.text(7);
    m_captions.command5 = m_language.text(7);
    m_captions.command9 = m_language.text(8);
    m_captions.command8 = m_language.text(8);
    m_captions.command2 = m_language.text(9);
    m_captions.command3 = m_language.text(9);
    m_captions.command6 = m_language.text(3);
}

// Every label box takes two characters, the defense boxes of slots 6 to 12
// too: a longer label would not fit its token, and the drawing reader cuts a
// long one anyway, so it could not come back as it was typed.
int PlayersPage::labelMaxLength(Team, int) const {
    return kLabelMaxLength;
}

void PlayersPage::Check1_Click(int i) {
    checkClick(Team::Off, i);
}
void PlayersPage::Check2_Click(int i) {
    checkClick(Team::Def, i);
}

void PlayersPage::checkClick(Team team, int i) {
    if (i < 0 || i >= kSlots) {
        return;
    }
    if (teamSlots(team)[i].checked) {
        if (team == Team::Off) {
            drawOffPreview(i, m_offColor, m_offTextColor);
        } else {
            drawDefPreview(i, m_defColor, m_defTextColor);
        }
    } else {
        clearPreview(team, i);
    }
    notify();
}

void PlayersPage::setChecked(Team team, int i, bool ticked) {
    if (i < 0 || i >= kSlots || teamSlots(team)[i].checked == ticked) {
        return;
    }
    teamSlots(team)[i].checked = ticked;
    checkClick(team, i);
}

void PlayersPage::setLabel(Team team, int i, const QString& text) {
    if (i < 0 || i >= kSlots) {
        return;
    }
    const QString cut = text.left(labelMaxLength(team, i));
    if (teamSlots(team)[i].label == cut) {
        return;
    }
    teamSlots(team)[i].label = cut;
    if (team == Team::Off) {
        Text1_Change(i);
    } else {
        Text2_Change(i);
    }
}

void PlayersPage::Text1_Change(int i) {
    drawOffPreview(i, m_offColor, m_offTextColor);
    notify();
}

void PlayersPage::Text2_Change(int i) {
    drawDefPreview(i, m_defColor, m_defTextColor);
    notify();
}

Rgb PlayersPage::askColor() {
    ColorRequest request;
    request.current = m_dialogColor;
    // A cancelled dialog reports its current colour, which is stored alike.
    m_dialogColor = m_services.chooseColor(request).color;
    return m_dialogColor;
}

void PlayersPage::Command1_Click() {
    m_offColor = askColor();
    redrawTicked(Team::Off);
}

void PlayersPage::Command2_Click() {
    m_offTextColor = askColor();
    redrawTicked(Team::Off);
}

void PlayersPage::Command3_Click() {
    m_defTextColor = askColor();
    redrawTicked(Team::Def);
}

void PlayersPage::Command4_Click() {
    m_defColor = askColor();
    redrawTicked(Team::Def);
}

void PlayersPage::Command5_Click() {
    m_lineColor = askColor();
    drawLinePreview(m_lineWidth, m_lineColor);
    notify();
}

bool PlayersPage::Command6_Click() {
    bool success = false;
    validatePlayers(success);
    if (!success) {
        return false;
    }
    return saveTeamConfig();
}

void PlayersPage::Command8_Click() {
    for (int i = 0; i < kSlots; ++i) {
        setChecked(Team::Def, i, false);
    }
}

void PlayersPage::Command9_Click() {
    for (int i = 0; i < kSlots; ++i) {
        setChecked(Team::Off, i, false);
    }
}

void PlayersPage::Option1_Click(int i) {
    if (i < 0 || i > 2) {
        return;
    }
    m_lineWidth = i + 1;
    drawLinePreview(m_lineWidth, m_lineColor);
    notify();
}

void PlayersPage::optBodyType_Click(int i) {
    if (i != 0 && i != 1) {
        return;
    }
    m_bodyType = i;
    if (i == 1) {
        m_offTextColor = kBlack;
        m_defTextColor = kBlack;
        enableSkinButtons(true);
    } else {
        enableSkinButtons(false);
    }
    for (Team team : {Team::Off, Team::Def}) {
        for (Slot& s : teamSlots(team)) {
            s.preview.clearPicture();
            s.skin = kDefaultSkin;
        }
    }
    redrawTicked(Team::Off);
    redrawTicked(Team::Def);
}

void PlayersPage::cmdOffSuitColor_Click(int i) {
    if (i < 0 || i >= kSlots) {
        return;
    }
    m_off[i].skin = askColor();
    drawOffPreview(i, m_offColor, m_offTextColor);
    notify();
}

void PlayersPage::cmdDefSuitColor_Click(int i) {
    if (i < 0 || i >= kSlots) {
        return;
    }
    m_def[i].skin = askColor();
    drawDefPreview(i, m_defColor, m_defTextColor);
    notify();
}

void PlayersPage::cmdOffSuitColorReset_Click() {
    for (Slot& s : m_off) {
        s.skin = kDefaultSkin;
    }
    redrawTicked(Team::Off);
}

void PlayersPage::cmdDefSuitColorReset_Click() {
    for (Slot& s : m_def) {
        s.skin = kDefaultSkin;
    }
    redrawTicked(Team::Def);
}

void PlayersPage::redrawTicked(Team team) {
    for (int i = 0; i < kSlots; ++i) {
        if (!teamSlots(team)[i].checked) {
            continue;
        }
        if (team == Team::Off) {
            drawOffPreview(i, m_offColor, m_offTextColor);
        } else {
            drawDefPreview(i, m_defColor, m_defTextColor);
        }
    }
    notify();
}

void PlayersPage::clearPreview(Team team, int slot) {
    PictureSurface& box = teamSlots(team)[slot].preview;
    box.setBackColor(kButtonFace);
    box.clearPicture();
}

void PlayersPage::drawOffPreview(int slot, Rgb color, Rgb textColor) {
    if (m_bodyType == 1) {
        drawOffBodyPreview(slot, color, textColor);
        return;
    }
    drawTokenPreview(Team::Off, slot, color, textColor);
}

void PlayersPage::drawDefPreview(int slot, Rgb color, Rgb textColor) {
    if (m_bodyType == 1) {
        drawDefBodyPreview(slot, color, textColor);
        return;
    }
    drawTokenPreview(Team::Def, slot, color, textColor);
}

void PlayersPage::drawTokenPreview(Team team, int slot, Rgb color, Rgb textColor) {
    if (slot < 0 || slot >= kSlots) {
        return;
    }
    PictureSurface& box = teamSlots(team)[slot].preview;
    box.setBackColor(kButtonFace);
    box.setFillStyle(FillStyle::Solid);
    box.setFillColor(color);
    box.circle(13, 13, 10, color);
    box.setFont(labelFont());
    box.setForeColor(textColor);
    const QString& text = teamSlots(team)[slot].label;
    const double w = std::round(box.textWidth(text));
    const double h = std::round(box.textHeight(text));
    box.setCurrentX(roundHalfEven(13 - w / 2));
    box.setCurrentY(roundHalfEven(13 - h / 2));
    box.print(text);
}

void PlayersPage::drawOffBodyPreview(int slot, Rgb color, Rgb) {
    drawBodyPreview(Team::Off, slot, color);
}

void PlayersPage::drawDefBodyPreview(int slot, Rgb color, Rgb) {
    drawBodyPreview(Team::Def, slot, color);
}

void PlayersPage::drawBodyPreview(Team team, int slot, Rgb color) {
    if (slot < 0 || slot >= kSlots) {
        return;
    }
    Slot& s = teamSlots(team)[slot];
    composeBodyImage(s.skin, color);
    s.preview.setPicture(m_pl.picture());
}

void PlayersPage::composeBodyImage(Rgb skin, Rgb suit) {
    const int n = kPreviewSize;
    m_pl.clearPicture();
    m_pl.setPicture(art::rasterImage(QStringLiteral("plistConfig1")));

    m_plTmp.clearPicture();
    m_plTmp.setBackColor(skin);
    BitBlt(m_plTmp, 0, 0, n, n, art::rasterImage(QStringLiteral("plistConfig3")), 0, 0, SRCAND);
    m_plTmp.setPicture(m_plTmp.snapshot());
    BitBlt(m_pl, 0, 0, n, n, art::rasterImage(QStringLiteral("plistConfig2")), 0, 0, SRCAND);
    BitBlt(m_pl, 0, 0, n, n, m_plTmp, 0, 0, SRCPAINT);

    // The suit starts from a clean box, not from the skin picture above.
    m_plTmp.clearPicture();
    m_plTmp.setBackColor(suit);
    BitBlt(m_plTmp, 0, 0, n, n, art::rasterImage(QStringLiteral("plistConfig5")), 0, 0, SRCAND);
    m_plTmp.setPicture(m_plTmp.snapshot());
    BitBlt(m_pl, 0, 0, n, n, art::rasterImage(QStringLiteral("plistConfig4")), 0, 0, SRCAND);
    BitBlt(m_pl, 0, 0, n, n, m_plTmp, 0, 0, SRCPAINT);

    m_pl.setPicture(m_pl.snapshot());
}

void PlayersPage::drawLinePreview(int width, Rgb color) {
    m_picture3.setBackColor(kButtonFace);
    m_picture3.clear();
    m_picture3.setDrawWidth(width);
    m_picture3.setForeColor(color);
    m_picture3.line(10, 8, 156, 8);
}

void PlayersPage::enableSkinButtons(bool enabled) {
    m_skinButtonsEnabled = enabled;
    notify();
}

void PlayersPage::validatePlayers(bool& success) {
    int offUnticked = 0;
    int defUnticked = 0;
    for (int i = 0; i < kSlots; ++i) {
        offUnticked += m_off[i].checked ? 0 : 1;
        defUnticked += m_def[i].checked ? 0 : 1;
    }
    if (offUnticked == kSlots && defUnticked == kSlots) {
        showMessage(m_services, kNoPlayer, MsgIcon::Critical, MsgButtons::Ok, kProgramTitle);
        setChecked(Team::Off, 0, true);
        success = false;
        return;
    }
    success = true;
}

void PlayersPage::addTeamWrites(Team team, std::vector<ProfileWrite>& writes) const {
    const bool off = team == Team::Off;
    const std::string pos = off ? "off" : "def";
    const std::string txt = off ? "txtOff" : "txtDef";
    const std::string skin = off ? "skinOff" : "skinDef";
    const std::string angle = off ? "angleOff" : "angleDef";
    const std::string body = off ? "bodyOff" : "bodyDef";
    const std::string x = off ? "10," : "40,";
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = decimal(i);
        writes.push_back({kFrame1, pos + n, std::nullopt});
        writes.push_back({kConfig, txt + n, std::nullopt});
        writes.push_back({kConfig, skin + n, std::nullopt});
        writes.push_back({kFrame1, angle + n, std::nullopt});
        writes.push_back({kFrame1, body + n, std::nullopt});
    }
    int y = m_bodyType == 1 ? 0 : 10;
    int j = 0;
    for (const Slot& s : teamSlots(team)) {
        if (!s.checked) {
            continue;
        }
        const std::string n = decimal(j);
        writes.push_back({kFrame1, pos + n, x + decimal(y)});
        writes.push_back({kConfig, txt + n, toCodePage(s.label.toStdString(), kNewDrawingCharset)});
        writes.push_back({kConfig, skin + n, decimal(s.skin)});
        writes.push_back({kFrame1, angle + n, std::string("90")});
        writes.push_back({kFrame1, body + n, std::string("0")});
        y += 30;
        ++j;
    }
}

std::vector<ProfileWrite> PlayersPage::teamConfigWrites() const {
    std::vector<ProfileWrite> w;
    w.push_back({kConfig, "colorOff", decimal(m_offColor)});
    w.push_back({kConfig, "colorDef", decimal(m_defColor)});
    w.push_back({kConfig, "colorOffFont", decimal(m_offTextColor)});
    w.push_back({kConfig, "colorDefFont", decimal(m_defTextColor)});
    w.push_back({kConfig, "colorLine", decimal(m_lineColor)});
    w.push_back({kConfig, "line", decimal(m_lineWidth)});
    w.push_back({kConfig, "font", std::string(kNewDrawingFont)});
    if (m_bodyType == 1) {
        w.push_back({kConfig, "bodyType", std::string("1")});
    }
    w.push_back({kFrame1, "frame", std::string("1")});
    addTeamWrites(Team::Off, w);
    addTeamWrites(Team::Def, w);
    return w;
}

bool PlayersPage::saveTeamConfig() {
    ProfileBatch batch(m_drawingFile);
    for (const ProfileWrite& w : teamConfigWrites()) {
        batch.write(w.section, w.key, w.value);
    }
    const ProfileResult result = batch.apply();
    if (!result.ok) {
        showErrorBox(m_services, 75,
                     QStringLiteral("The players could not be written to ") +
                         QString::fromLocal8Bit(m_drawingFile.c_str()) + QStringLiteral(": ") +
                         QString::fromLocal8Bit(result.error.c_str()));
        return false;
    }
    return true;
}

void PlayersPage::notify() {
    if (changed) {
        changed();
    }
}

} // namespace tf
