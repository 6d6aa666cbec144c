#pragma once
// The title dialog: the drawing's title and description and the Font button.
// Its handlers live in TitleForm; the window shows the form's state and
// forwards the user's edits and clicks. Constructing it loads the form;
// closing it (Next, the close box or Esc) unloads it, which stores the texts.

#include "dialogs/text_dialog_common.h"
#include "dialogs/title_form.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace tf {

class RuledLineEdit;
class RuledTextEdit;

class frmTitle : public QDialog {
    Q_OBJECT
public:
    frmTitle(Services& services, DrawingState& state, int resBase, QWidget* parent = nullptr);

    TitleForm& form() { return m_form; }

    QLabel* Label1() const { return m_label1; }
    QLabel* Label2() const { return m_label2; }
    RuledLineEdit* Text1() const { return m_text1; }
    RuledTextEdit* Text2() const { return m_text2; }
    QPushButton* cmdFont() const { return m_cmdFont; }
    QPushButton* Command1() const { return m_command1; }

    ~frmTitle() override;

    void done(int result) override;

private:
    void showForm();

    TitleForm m_form;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    RuledLineEdit* m_text1 = nullptr;
    RuledTextEdit* m_text2 = nullptr;
    QPushButton* m_cmdFont = nullptr;
    QPushButton* m_command1 = nullptr;
};

// Edit > Title & Headline: loads the title dialog, puts the stored title and
// description into it (empty stored values leave the initial texts), shows it
// modally over owner, unloads it when it has closed and repaints the canvas.
// `show` stands in for the modal run (tests act in place of the user there).
void mnuEditTitle_Click(Services& services, DrawingState& state, int resBase, QWidget* owner,
                        const std::function<void()>& redrawPic,
                        const std::function<void(frmTitle&)>& show = {});

} // namespace tf
