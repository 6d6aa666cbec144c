#pragma once
// The players page window. Its handlers live in PlayersPage; the window shows
// the page's state (check boxes, labels, previews, skin swatches) and forwards
// the user's clicks and edits.

#include "dialogs/startup_players_page.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tf {

class StartupRoad;

class frmConfig : public QDialog {
    Q_OBJECT
public:
    frmConfig(StartupRoad& road, const QString& drawingFile, QWidget* parent = nullptr);

    PlayersPage& page() { return m_page; }
    // Next, as the button does: on success shows the playfield page and
    // closes this page.
    void Command6_Click();

    QCheckBox* Check(PlayersPage::Team team, int i) const { return side(team).check[i]; }
    QLineEdit* Text(PlayersPage::Team team, int i) const { return side(team).text[i]; }
    QLabel* Picture(PlayersPage::Team team, int i) const { return side(team).picture[i]; }
    QToolButton* SuitColor(PlayersPage::Team team, int i) const { return side(team).suit[i]; }
    QPushButton* Command6() const { return m_command6; }
    QRadioButton* optBodyType(int i) const { return m_optBodyType[i == 1 ? 1 : 0]; }
    QRadioButton* Option1(int i) const { return m_option1[i >= 0 && i < 3 ? i : 0]; }

private:
    struct SideWidgets {
        QGroupBox* frame = nullptr;
        std::array<QCheckBox*, PlayersPage::kSlots> check{};
        std::array<QLineEdit*, PlayersPage::kSlots> text{};
        std::array<QLabel*, PlayersPage::kSlots> picture{};
        std::array<QToolButton*, PlayersPage::kSlots> suit{};
        QPushButton* color = nullptr;
        QPushButton* textColor = nullptr;
        QPushButton* uncheckAll = nullptr;
        QToolButton* suitReset = nullptr;
    };

    SideWidgets& side(PlayersPage::Team team) {
        return team == PlayersPage::Team::Off ? m_off : m_def;
    }
    const SideWidgets& side(PlayersPage::Team team) const {
        return team == PlayersPage::Team::Off ? m_off : m_def;
    }
    QGroupBox* buildSide(PlayersPage::Team team);
    QGroupBox* buildLines();
    QWidget* buildBodyStyle();
    void showState();

    StartupRoad& m_road;
    PlayersPage m_page;
    SideWidgets m_off;
    SideWidgets m_def;
    std::array<QRadioButton*, 2> m_optBodyType{};
    std::array<QRadioButton*, 3> m_option1{};
    QGroupBox* m_frame3 = nullptr;
    QPushButton* m_command5 = nullptr;
    QLabel* m_picture3 = nullptr;
    QPushButton* m_command6 = nullptr;
    bool m_showing = false;
};

} // namespace tf
