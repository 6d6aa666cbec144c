#pragma once
// What the title, notes and text-input dialogs share: the state of a text box,
// the limit message, the Font buttons' request and the error trap of their
// handlers.

#include "document/drawing_state.h"
#include "platform/services.h"

#include <QString>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

class QDialog;
class QObject;

namespace tf {

// Every text dialog's caption.
inline const QString kTextDialogCaption = QStringLiteral("Tactiform");

// A text box as the handlers see it: its text (line breaks CR LF) and the face
// and character set of its font. `bytes` are the stored bytes the text was
// read from: while the text is still their decoding in the box's character
// set it stands for exactly those bytes (undefined ones included), so a text
// nobody edited is written back unchanged and a change of character set only
// shows the same bytes differently.
struct TextBoxState {
    QString text;
    QString fontName = QStringLiteral("Arial");
    int charset = 238;
    std::string bytes;
    // The bytes are a stored description: rows joined by the byte 174, which
    // the box shows as line breaks (dialogs/headline.h).
    bool headline = false;
};

// The bytes a box stores: its stored bytes while its text is their decoding,
// else its text encoded in its character set.
std::string storedBytes(const TextBoxState& box);

// Gives a box stored bytes; returns their decoding, the text the box is to
// show (which the caller sets, so that its change rules run).
QString takeStoredBytes(TextBoxState& box, const std::string& bytes);

// Changes a box's character set: it keeps the bytes it stands for and returns
// them decoded in the new set, the text the box is to show.
QString changeBoxCharset(TextBoxState& box, int charset);

// "max ", the number and " char!" in an information box titled "Tactiform".
void showLimitMessage(Services& services, int limit);

// The hint shown before the Font button's chooser opens (every time).
inline const QString kFontButtonHint = QStringLiteral(
    "Deafult character set is Central European,if you need another then select it from list "
    "with name: Script.");

// The Font buttons of the title and notes dialogs up to the choice: the
// drawing's font as the chooser's preselection, the hint, a 12-point request
// without effects. The caller applies a choice that was not cancelled.
FontChoice chooseDrawingFont(Services& services, const std::string& drawingFile);

// The whole Font button of the title and notes dialogs: the choice, then
// `apply` (face, charset) on the dialog's boxes, the drawing's character set
// and its "font" key. A cancelled choice changes nothing.
void fontButtonClick(Services& services, DrawingState& state,
                     const std::function<void(const QString&, int)>& apply);

// Tells the user once that a dialog's texts could not be stored in the drawing,
// and why (the lock file that could not be opened, a read-only folder).
void showStoreFailure(Services& services, const std::string& drawingFile,
                      const std::string& reason);

// Cuts every signal from the dialog's children to the dialog: the boxes
// outlive the dialog's logic while the window is taken down and must not
// reach it then.
void disconnectChildren(QObject& dialog);

// Shows a dialog modally and returns when it has closed.
void execModal(QDialog& dialog);

// Runs a handler body; a failure shows the common error box and ends the
// handler. Returns false when it failed.
template <class Body> bool trapErrors(Services& services, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::bad_alloc&) {
        showErrorBox(services, 7, QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        showErrorBox(services, 5, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace tf
