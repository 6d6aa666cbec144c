#pragma once
// The notes dialog: the note of the shown sequence and the Font button. Its
// handlers live in NotesForm; constructing the window loads the form, closing
// it (Next, the close box or Esc) unloads it, which stores the note.

#include "dialogs/notes_form.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace tf {

class RuledTextEdit;

class frmNotes : public QDialog {
    Q_OBJECT
public:
    frmNotes(Services& services, DrawingState& state, int resBase, QWidget* parent = nullptr);

    NotesForm& form() { return m_form; }

    QLabel* Label2() const { return m_label2; }
    RuledTextEdit* Text2() const { return m_text2; }
    QPushButton* cmdFont() const { return m_cmdFont; }
    QPushButton* Command1() const { return m_command1; }

    ~frmNotes() override;

    void done(int result) override;

private:
    void showForm();

    NotesForm m_form;
    QLabel* m_label2 = nullptr;
    RuledTextEdit* m_text2 = nullptr;
    QPushButton* m_cmdFont = nullptr;
    QPushButton* m_command1 = nullptr;
};

// The Notes button's dialog: shown modally over owner with the stored note of
// seqCurr, which it writes back when it closes (through storeNote when given,
// NotesForm::storeNote). `show` stands in for the modal run (tests act in
// place of the user there).
void showNotesDialog(
    Services& services, DrawingState& state, int resBase, QWidget* owner,
    const std::function<void(frmNotes&)>& show = {},
    const std::function<bool(const std::string&, const TextRead&)>& storeNote = {});

} // namespace tf
