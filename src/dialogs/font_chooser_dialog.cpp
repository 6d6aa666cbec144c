#include "dialogs/font_chooser_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace tf {

namespace {

constexpr FontStyle kStyles[] = {FontStyle::Regular, FontStyle::Italic, FontStyle::Bold,
                                 FontStyle::BoldItalic};

// The sample stays readable in the window whatever size is chosen.
constexpr int kLargestSamplePoints = 48;

QIcon colorSwatch(Rgb color) {
    QPixmap swatch(16, 12);
    swatch.fill(toQColor(color));
    return QIcon(swatch);
}

} // namespace

FontChooserDialog::FontChooserDialog(const FontRequest& request, QWidget* parent)
    : QDialog(parent), m_effectsOffered(request.effects) {
    setWindowTitle(QStringLiteral("Font"));
    setModal(true);
    const FontChooserState preset = stateFromRequest(request);

    m_faceEdit = new QLineEdit(this);
    m_faceList = new QListWidget(this);
    m_faceList->setMinimumWidth(180);
    buildFaceList(preset.face);

    m_styleList = new QListWidget(this);
    m_styleList->setMaximumWidth(140);
    for (FontStyle style : kStyles) {
        m_styleList->addItem(fontStyleName(style));
    }

    m_sizeEdit = new QLineEdit(this);
    m_sizeList = new QListWidget(this);
    m_sizeList->setMaximumWidth(80);
    for (int size : listedPointSizes()) {
        m_sizeList->addItem(QString::number(size));
    }

    m_effects = new QGroupBox(QStringLiteral("Effects"), this);
    m_strikeout = new QCheckBox(QStringLiteral("Stri&keout"), m_effects);
    m_underline = new QCheckBox(QStringLiteral("&Underline"), m_effects);
    m_color = new QComboBox(m_effects);
    for (const NamedColor& entry : fontColors()) {
        m_color->addItem(colorSwatch(entry.color), entry.name, entry.color);
    }
    auto* effectsLayout = new QVBoxLayout(m_effects);
    effectsLayout->addWidget(m_strikeout);
    effectsLayout->addWidget(m_underline);
    auto* colorLabel = new QLabel(QStringLiteral("&Color:"), m_effects);
    colorLabel->setBuddy(m_color);
    effectsLayout->addWidget(colorLabel);
    effectsLayout->addWidget(m_color);
    effectsLayout->addStretch(1);
    m_effects->setVisible(m_effectsOffered);

    auto* sampleBox = new QGroupBox(QStringLiteral("Sample"), this);
    m_sample = new QLabel(sampleBox);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumSize(220, 70);
    m_sample->setFrameShape(QFrame::StyledPanel);
    m_script = new QComboBox(sampleBox);
    for (const ScriptEntry& entry : fontScripts()) {
        m_script->addItem(entry.name, entry.charset);
    }
    auto* scriptLabel = new QLabel(QStringLiteral("Sc&ript:"), sampleBox);
    scriptLabel->setBuddy(m_script);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(m_sample, 1);
    sampleLayout->addWidget(scriptLabel);
    sampleLayout->addWidget(m_script);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* grid = new QGridLayout;
    auto* faceLabel = new QLabel(QStringLiteral("&Font:"), this);
    faceLabel->setBuddy(m_faceEdit);
    auto* styleLabel = new QLabel(QStringLiteral("Font st&yle:"), this);
    styleLabel->setBuddy(m_styleList);
    auto* sizeLabel = new QLabel(QStringLiteral("&Size:"), this);
    sizeLabel->setBuddy(m_sizeEdit);
    grid->addWidget(faceLabel, 0, 0);
    grid->addWidget(styleLabel, 0, 1);
    grid->addWidget(sizeLabel, 0, 2);
    grid->addWidget(m_faceEdit, 1, 0);
    grid->addWidget(m_sizeEdit, 1, 2);
    grid->addWidget(m_faceList, 2, 0);
    grid->addWidget(m_styleList, 1, 1, 2, 1);
    grid->addWidget(m_sizeList, 2, 2);
    auto* lower = new QHBoxLayout;
    lower->addWidget(m_effects);
    lower->addWidget(sampleBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(lower);
    layout->addWidget(m_buttons);

    setFace(preset.face);
    setStyle(preset.style);
    setSizeText(preset.sizeText);
    setCharset(preset.charset);
    setUnderline(preset.underline);
    setStrikeout(preset.strikeout);
    setColor(preset.color);

    connect(m_faceEdit, &QLineEdit::textEdited, this, &FontChooserDialog::faceTyped);
    connect(m_faceList, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty() && m_faceEdit->text().compare(text, Qt::CaseInsensitive) != 0) {
            m_faceEdit->setText(text);
        }
        refresh();
    });
    connect(m_styleList, &QListWidget::currentRowChanged, this, [this] { refresh(); });
    connect(m_sizeEdit, &QLineEdit::textEdited, this, &FontChooserDialog::sizeTyped);
    connect(m_sizeList, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty()) {
            m_sizeEdit->setText(text);
        }
        refresh();
    });
    connect(m_strikeout, &QCheckBox::toggled, this, [this] { refresh(); });
    connect(m_underline, &QCheckBox::toggled, this, [this] { refresh(); });
    connect(m_color, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(m_script, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        if (okEnabled()) {
            accept();
        }
    });
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    refresh();
}

void FontChooserDialog::buildFaceList(const QString& requested) {
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family)) {
            families.append(family);
        }
    }
    // A drawing's face stays choosable even where it is not installed.
    const QString face = requested.trimmed();
    const bool listed = std::any_of(families.begin(), families.end(), [&](const QString& f) {
        return f.compare(face, Qt::CaseInsensitive) == 0;
    });
    if (!face.isEmpty() && !listed) {
        families.append(face);
    }
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    families.erase(std::unique(families.begin(), families.end()), families.end());
    m_faceList->addItems(families);
}

QStringList FontChooserDialog::faces() const {
    QStringList list;
    for (int i = 0; i < m_faceList->count(); ++i) {
        list.append(m_faceList->item(i)->text());
    }
    return list;
}

int FontChooserDialog::faceRow(const QString& face) const {
    const QString wanted = face.trimmed();
    for (int i = 0; i < m_faceList->count(); ++i) {
        if (m_faceList->item(i)->text().compare(wanted, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

void FontChooserDialog::faceTyped(const QString& text) {
    int row = faceRow(text);
    if (row < 0 && !text.isEmpty()) {
        for (int i = 0; i < m_faceList->count(); ++i) {
            if (m_faceList->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
                row = i;
                break;
            }
        }
    }
    if (row >= 0) {
        const QSignalBlocker blocker(m_faceList);
        m_faceList->setCurrentRow(row);
        m_faceList->scrollToItem(m_faceList->item(row));
    }
    refresh();
}

void FontChooserDialog::sizeTyped() {
    const QList<QListWidgetItem*> found =
        m_sizeList->findItems(m_sizeEdit->text().trimmed(), Qt::MatchExactly);
    const QSignalBlocker blocker(m_sizeList);
    if (found.isEmpty()) {
        m_sizeList->clearSelection();
        m_sizeList->setCurrentRow(-1);
    } else {
        m_sizeList->setCurrentItem(found.front());
    }
    refresh();
}

void FontChooserDialog::setFace(const QString& face) {
    m_faceEdit->setText(face);
    faceTyped(face);
}

void FontChooserDialog::setStyle(FontStyle style) {
    m_styleList->setCurrentRow(static_cast<int>(style));
}

void FontChooserDialog::setSizeText(const QString& text) {
    m_sizeEdit->setText(text);
    sizeTyped();
}

void FontChooserDialog::setCharset(int charset) {
    int index = m_script->findData(charset);
    if (index < 0) {
        // A set the list lacks stays as it was unless the user picks another.
        m_script->addItem(scriptName(charset), charset);
        index = m_script->count() - 1;
    }
    m_script->setCurrentIndex(index);
}

void FontChooserDialog::setUnderline(bool on) {
    m_underline->setChecked(on);
}

void FontChooserDialog::setStrikeout(bool on) {
    m_strikeout->setChecked(on);
}

void FontChooserDialog::setColor(Rgb color) {
    int index = m_color->findData(color);
    if (index < 0) {
        m_color->addItem(colorSwatch(color), QStringLiteral("Custom"), color);
        index = m_color->count() - 1;
    }
    m_color->setCurrentIndex(index);
}

FontChooserState FontChooserDialog::state() const {
    FontChooserState s;
    const int row = faceRow(m_faceEdit->text());
    s.face = row >= 0 ? m_faceList->item(row)->text() : QString();
    const int style = std::clamp(m_styleList->currentRow(), 0, 3);
    s.style = kStyles[style];
    s.sizeText = m_sizeEdit->text();
    s.charset = m_script->currentData().toInt();
    s.effects = m_effectsOffered;
    s.underline = m_underline->isChecked();
    s.strikeout = m_strikeout->isChecked();
    s.color = static_cast<Rgb>(m_color->currentData().toInt());
    return s;
}

bool FontChooserDialog::okEnabled() const {
    return isCompleteChoice(state());
}

FontChoice FontChooserDialog::choice() const {
    if (result() != QDialog::Accepted || !okEnabled()) {
        return cancelledFontChoice();
    }
    return choiceFromState(state());
}

void FontChooserDialog::refresh() {
    const FontChooserState s = state();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(isCompleteChoice(s));

    QFont font = m_sample->font();
    if (!s.face.isEmpty()) {
        font.setFamily(s.face);
    }
    const int tenths = pointSizeTenths(s.sizeText).value_or(100);
    font.setPointSizeF(std::min(tenths / 10.0, double(kLargestSamplePoints)));
    const bool bold = s.style == FontStyle::Bold || s.style == FontStyle::BoldItalic;
    font.setBold(bold);
    font.setItalic(s.style == FontStyle::Italic || s.style == FontStyle::BoldItalic);
    font.setUnderline(s.effects && s.underline);
    font.setStrikeOut(s.effects && s.strikeout);
    m_sample->setFont(font);
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, toQColor(s.effects ? s.color : kBlack));
    m_sample->setPalette(palette);
    m_sample->setText(scriptSample(s.charset));
}

FontChoice showFontDialog(QWidget* owner, const FontRequest& request) {
    FontChooserDialog dialog(request, owner);
    dialog.exec();
    return dialog.choice();
}

FontChoice showFontDialog(const FontRequest& request) {
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr) {
        owner = QApplication::activeWindow();
    }
    return showFontDialog(owner, request);
}

} // namespace tf
