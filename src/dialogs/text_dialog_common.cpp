#include "dialogs/text_dialog_common.h"

#include "dialogs/font_setting.h"
#include "dialogs/headline.h"
#include "document/drawing_settings.h"
#include "platform/codepage.h"

#include <QDialog>

namespace tf {

namespace {

QString decoded(const TextBoxState& box, const std::string& bytes) {
    return box.headline ? decodeHeadlineBytes(bytes, box.charset)
                        : QString::fromStdString(fromCodePage(bytes, box.charset));
}

} // namespace

std::string storedBytes(const TextBoxState& box) {
    if (decoded(box, box.bytes) == box.text) {
        return box.bytes;
    }
    return box.headline ? encodeHeadlineBytes(box.text, box.charset)
                        : toCodePage(box.text.toStdString(), box.charset);
}

QString takeStoredBytes(TextBoxState& box, const std::string& bytes) {
    box.bytes = bytes;
    return decoded(box, bytes);
}

QString changeBoxCharset(TextBoxState& box, int charset) {
    box.bytes = storedBytes(box);
    box.charset = charset;
    return decoded(box, box.bytes);
}

void showLimitMessage(Services& services, int limit) {
    showMessage(services,
                QStringLiteral("max ") + QString::number(limit) + QStringLiteral(" char!"),
                MsgIcon::Information, MsgButtons::Ok, kProgramTitle);
}

void showStoreFailure(Services& services, const std::string& drawingFile,
                      const std::string& reason) {
    QString text = QStringLiteral("The texts could not be stored in the drawing file:\n") +
                   QString::fromLocal8Bit(drawingFile.c_str());
    if (!reason.empty()) {
        text += QStringLiteral("\n\n") + QString::fromLocal8Bit(reason.c_str());
    }
    showMessage(services, text, MsgIcon::Critical, MsgButtons::Ok, kProgramTitle);
}

FontChoice chooseDrawingFont(Services& services, const std::string& drawingFile) {
    const FontSetting font = readFontSetting(drawingFile);
    showMessage(services, kFontButtonHint, MsgIcon::Information, MsgButtons::Ok, kProgramTitle);
    FontRequest request;
    request.name = QString::fromStdString(font.face);
    request.charset = font.charset;
    request.size = 12;
    request.effects = false;
    return services.chooseFont(request);
}

void fontButtonClick(Services& services, DrawingState& state,
                     const std::function<void(const QString&, int)>& apply) {
    trapErrors(services, [&] {
        const FontChoice choice = chooseDrawingFont(services, state.drawingFile);
        if (choice.cancelled) {
            return;
        }
        apply(choice.name, choice.charset);
        state.fontCharset = choice.charset;
        if (const std::string error =
                writeFontSetting(state.drawingFile, choice.name, choice.charset);
            !error.empty()) {
            showStoreFailure(services, state.drawingFile, error);
        }
    });
}

void disconnectChildren(QObject& dialog) {
    for (QObject* child : dialog.children()) {
        QObject::disconnect(child, nullptr, &dialog, nullptr);
    }
}

void execModal(QDialog& dialog) {
    dialog.exec();
}

} // namespace tf
