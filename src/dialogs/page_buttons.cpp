#include "dialogs/page_buttons.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace tf {

namespace {

// Enter on the focused button presses it. Without auto-default (which would
// make the focused button, and on showing the first button, the page's
// default) a push button takes only Space.
class EnterPressesFocusedButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            return false;
        }
        if (key->modifiers() & ~Qt::KeypadModifier) {
            return false;
        }
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || !button->hasFocus() || !button->isEnabled()) {
            return false;
        }
        button->click();
        return true;
    }
};

} // namespace

void pressOnlyFocusedButtons(QDialog& page) {
    auto* filter = new EnterPressesFocusedButton(&page);
    for (QPushButton* button : page.findChildren<QPushButton*>()) {
        button->setDefault(false);
        button->setAutoDefault(false);
        button->installEventFilter(filter);
    }
}

} // namespace tf
