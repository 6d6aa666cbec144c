#pragma once
// The font chooser window: face, style and size (from the list or typed), the
// script (character set) and, when asked for, the effects (strikeout,
// underline, colour), with a sample. It works on a FontChooserState; OK is
// possible only for a complete state.

#include "dialogs/font_chooser.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace tf {

class FontChooserDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontChooserDialog(const FontRequest& request, QWidget* parent = nullptr);

    // What the controls hold now.
    FontChooserState state() const;
    // The choice after the dialog closed: OK gives the controls' choice,
    // anything else a cancelled one.
    FontChoice choice() const;

    // The controls, set as the user would.
    void setFace(const QString& face);
    void setStyle(FontStyle style);
    void setSizeText(const QString& text);
    void setCharset(int charset);
    void setUnderline(bool on);
    void setStrikeout(bool on);
    void setColor(Rgb color);

    // The faces offered: the installed families and the requested face.
    QStringList faces() const;
    bool okEnabled() const;
    QGroupBox* effectsBox() const { return m_effects; }
    QLabel* sample() const { return m_sample; }
    QComboBox* scriptBox() const { return m_script; }

private:
    void buildFaceList(const QString& requested);
    void faceTyped(const QString& text);
    void sizeTyped();
    void refresh();
    int faceRow(const QString& face) const;

    bool m_effectsOffered = false;
    QLineEdit* m_faceEdit = nullptr;
    QListWidget* m_faceList = nullptr;
    QLineEdit* m_styleEdit = nullptr;
    QListWidget* m_styleList = nullptr;
    QLineEdit* m_sizeEdit = nullptr;
    QListWidget* m_sizeList = nullptr;
    QGroupBox* m_effects = nullptr;
    QCheckBox* m_strikeout = nullptr;
    QCheckBox* m_underline = nullptr;
    QComboBox* m_color = nullptr;
    QLabel* m_sample = nullptr;
    QComboBox* m_script = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

// The program's font chooser: a modal FontChooserDialog over owner; nothing
// changes when it is cancelled.
FontChoice showFontDialog(QWidget* owner, const FontRequest& request);
// The same over the active window; this is the chooser the services use.
FontChoice showFontDialog(const FontRequest& request);

} // namespace tf
