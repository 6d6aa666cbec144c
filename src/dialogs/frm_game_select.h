#pragma once
// The start dialog: language, saved or new drawing, Next. Its handlers live in
// StartDialog; the window shows the dialog's state and forwards the user's
// choices.

#include "dialogs/startup_start_dialog.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tf {

class StartupRoad;

class frmGameSelect : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 313;
    static constexpr int kHeight = 208;

    explicit frmGameSelect(StartupRoad& road, QWidget* parent = nullptr);

    StartDialog& dialog() { return m_dialog; }
    // Next, as the button does: opens what follows and closes this dialog
    // when the dialog's handler says so.
    void Command3_Click();

    QGroupBox* Frame1() const { return m_frame1; }
    QRadioButton* Option1(int index) const { return m_option1[index == 1 ? 1 : 0]; }
    QComboBox* ComboLang() const { return m_comboLang; }
    QPushButton* Command3() const { return m_command3; }

private:
    void showState();
    void placeOptionsAndLanguages();

    StartupRoad& m_road;
    StartDialog m_dialog;
    QGroupBox* m_frame1 = nullptr;
    QRadioButton* m_option1[2] = {nullptr, nullptr};
    QComboBox* m_comboLang = nullptr;
    QPushButton* m_command3 = nullptr;
};

} // namespace tf
