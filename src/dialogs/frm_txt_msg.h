#pragma once
// The hint shown before the text tool's font chooser: how to choose another
// character set, with a box to stop showing it for the rest of this window's
// life (hideCharsetHint).

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tf {

class frmTxtMsg : public QDialog {
    Q_OBJECT
public:
    // hideCharsetHint is the caller's value; ticking Check1 sets it.
    frmTxtMsg(int resBase, bool hideCharsetHint, QWidget* parent = nullptr);

    void Form_Load();
    // Ticking sets hideCharsetHint; unticking does not set it back.
    void Check1_Click();
    void OKButton_Click();

    bool hideCharsetHint() const { return m_hideCharsetHint; }

    QLabel* Label1() const { return m_label1; }
    QCheckBox* Check1() const { return m_check1; }
    QPushButton* OKButton() const { return m_okButton; }

private:
    int m_resBase;
    bool m_hideCharsetHint;
    QLabel* m_label1 = nullptr;
    QCheckBox* m_check1 = nullptr;
    QPushButton* m_okButton = nullptr;
};

// Shows the hint modally over owner and returns hideCharsetHint as it leaves
// it. `show` stands in for the modal run (tests act in place of the user).
bool showCharsetHint(int resBase, bool hideCharsetHint, QWidget* owner,
                     const std::function<void(frmTxtMsg&)>& show = {});

} // namespace tf
