#include "dialogs/title_form.h"

#include "dialogs/font_setting.h"
#include "dialogs/headline.h"
#include "document/drawing_settings.h"
#include "document/profile_access.h"
#include "platform/codepage.h"
#include "platform/profile_text.h"
#include "resources/string_table.h"

#include <QList>

namespace tf {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
const std::string kTitleKey = "txtTitle";
const std::string kHeadKey = "txtHead";

} // namespace

TitleForm::TitleForm(Services& services, DrawingState& state, int resBase)
    : m_services(services), m_state(state), m_resBase(resBase) {
    m_text1.text = kTitleDefault;
    m_text2.text = kDescriptionDefault;
    m_text2.headline = true;
}

void TitleForm::setStoredText1(const std::string& bytes) {
    setText1(takeStoredBytes(m_text1, bytes));
}

void TitleForm::setStoredText2(const std::string& bytes) {
    setText2(takeStoredBytes(m_text2, bytes));
}

void TitleForm::showStoredTexts() {
    std::string title;
    std::string head;
    const ProfileAccess file(m_state.drawingFile, m_text1.charset);
    file.readSession(
        {"Config"},
        [&](const ProfileAccess& access) {
            // Read whole: what the box could store comes back without a cut.
            title = access.readListValue("Config", kTitleKey).text;
            head = access.readListValue("Config", kHeadKey).text;
        },
        [&](const std::shared_ptr<const profile::ProfileText>& text) {
            m_read = {readStoredText(text.get(), kTitleKey), readStoredText(text.get(), kHeadKey)};
        });
    if (!title.empty()) {
        setStoredText1(title);
    }
    if (!head.empty()) {
        setStoredText2(head);
    }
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
        m_headline = storedBytes(m_text2);
        m_read = tf::readStoredTexts(m_state.drawingFile, {kTitleKey, kHeadKey});
    });
    notifyChanged();
}

void TitleForm::Form_Unload() {
    if (!m_loaded) {
        return;
    }
    m_loaded = false;
    if (m_text2.text.isEmpty()) {
        m_headline.clear();
    }
    encodeHeadline();
    GuardedWriteResult result;
    try {
        result = writeIfUnchanged(m_state.drawingFile, m_read,
                                  {{kTitleKey, storedBytes(m_text1)}, {kHeadKey, m_headline}});
    } catch (...) {
    }
    if (!result.changed.empty()) {
        reportTitleNotWritten(m_services, m_state.drawingFile, result.changed);
    } else if (!result.written) {
        showStoreFailure(m_services, m_state.drawingFile, result.error);
    }
}

void TitleForm::encodeHeadline() {
    trapErrors(m_services, [&] {
        if (m_text2.text.isEmpty()) {
            return;
        }
        // The bytes read, while the description is not edited.
        m_headline = storedBytes(m_text2);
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
    // as every stored text of the drawing will be shown from now on.
    const QString title = changeBoxCharset(m_text1, charset);
    const QString description = changeBoxCharset(m_text2, charset);
    m_text1.fontName = face;
    m_text2.fontName = face;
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
