#include "dialogs/title_form.h"

#include "dialogs/font_setting.h"
#include "dialogs/headline.h"
#include "document/drawing_settings.h"
#include "document/profile_access.h"
#include "platform/codepage.h"
#include "platform/profile.h"
#include "resources/string_table.h"

#include <QList>

namespace tf {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

TitleForm::TitleForm(Services& services, DrawingState& state, int resBase)
    : m_services(services), m_state(state), m_resBase(resBase) {
    m_text1.text = kTitleDefault;
    m_text2.text = kDescriptionDefault;
}

TypingRules TitleForm::text1Rules() const {
    TypingRules rules;
    rules.maxLength = kTitleMaxLength;
    rules.charset = m_text1.charset;
    return rules;
}

TypingRules TitleForm::text2Rules() const {
    TypingRules rules;
    rules.maxLength = kDescriptionMaxLength;
    rules.charset = m_text2.charset;
    rules.multiLine = true;
    rules.refuseHeadlineSeparator = true;
    return rules;
}

void TitleForm::setCaptions() {
    m_label1 = resString(m_resBase + 15);
    m_label2 = resString(m_resBase + 16);
    m_command1 = resString(m_resBase + 3);
}

void TitleForm::Form_Load() {
    m_loaded = true;
    trapErrors(m_services, [&] {
        setCaptions();
        const FontSetting font = readFontSetting(m_state.drawingFile);
        applyFont(QString::fromStdString(font.face), font.charset);
        m_state.fontCharset = font.charset;
        m_headline = toCodePage(m_text2.text.toStdString(), m_text2.charset);
    });
    notifyChanged();
}

void TitleForm::Form_Unload() {
    if (!m_loaded) {
        return;
    }
    m_loaded = false;
    bool stored = true;
    try {
        m_headline = toCodePage(m_text2.text.toStdString(), m_text2.charset);
    } catch (...) {
    }
    encodeHeadline();
    try {
        const ProfileAccess file(m_state.drawingFile, m_text1.charset);
        stored =
            file.writeProfileString("Config", "txtTitle", m_text1.text.toStdString()) && stored;
    } catch (...) {
    }
    try {
        stored = WritePrivateProfileStringA("Config", "txtHead", m_headline.c_str(),
                                            m_state.drawingFile.c_str()) &&
                 stored;
    } catch (...) {
    }
    if (!stored) {
        showStoreFailure(m_services, m_state.drawingFile);
    }
}

void TitleForm::encodeHeadline() {
    trapErrors(m_services, [&] {
        if (m_text2.text.isEmpty()) {
            return;
        }
        m_headline = encodeHeadlineBytes(m_text2.text, m_text2.charset);
    });
}

void TitleForm::setText1(const QString& text) {
    m_text1.text = text;
    notifyChanged();
}

void TitleForm::setText2(const QString& text) {
    m_text2.text = text;
    Text2_Change();
    notifyChanged();
}

void TitleForm::Text2_Change() {
    trapErrors(m_services, [&] {
        const QString text = m_text2.text;
        if (text.isEmpty()) {
            return;
        }
        if (!text.contains(kLineBreak)) {
            if (text.size() >= kDescriptionMaxLength) {
                showLimitMessage(m_services, kDescriptionMaxLength);
            }
            return;
        }
        QList<qsizetype> breaks;
        for (qsizetype at = text.indexOf(kLineBreak); at >= 0;
             at = text.indexOf(kLineBreak, at + kLineBreak.size())) {
            breaks.append(at);
        }
        if (breaks.size() >= kMaxRows) {
            setText2(text.left(breaks[kMaxRows - 1]));
            return;
        }
        breaks.append(text.size());
        qsizetype rowStart = 0;
        for (qsizetype rowEnd : breaks) {
            if (rowEnd - rowStart > kRowMaxLength) {
                setText2(text.left(rowStart + kRowMaxLength));
                return;
            }
            rowStart = rowEnd + kLineBreak.size();
        }
    });
}

void TitleForm::cmdFont_Click() {
    fontButtonClick(m_services, m_state,
                    [this](const QString& face, int charset) { applyFont(face, charset); });
    notifyChanged();
}

void TitleForm::Command1_Click() {
    if (closeWindow) {
        closeWindow();
    } else {
        Form_Unload();
    }
}

void TitleForm::applyFont(const QString& face, int charset) {
    // The boxes keep the bytes they would store and show them in the new set,
    // as every stored text of the drawing will be read from now on.
    const QString title = recodeText(m_text1.text, m_text1.charset, charset);
    const QString description = recodeText(m_text2.text, m_text2.charset, charset);
    m_text1.fontName = face;
    m_text1.charset = charset;
    m_text2.fontName = face;
    m_text2.charset = charset;
    if (title != m_text1.text) {
        setText1(title);
    }
    if (description != m_text2.text) {
        setText2(description);
    }
}

void TitleForm::notifyChanged() {
    if (changed) {
        changed();
    }
}

} // namespace tf
