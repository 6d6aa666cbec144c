#include "platform/services.h"

namespace tf {

QString errorBoxText(long number, const QString& description) {
    return QStringLiteral("Error: \nError Number:%1\nDescription:%2").arg(number).arg(description);
}

void showErrorBox(Services& services, long number, const QString& description) {
    MessageRequest r;
    r.text = errorBoxText(number, description);
    r.buttons = MsgButtons::Ok;
    r.icon = MsgIcon::Critical;
    r.title = QStringLiteral("Error");
    services.message(r);
}

MsgAnswer showMessage(Services& services, const QString& text, MsgIcon icon, MsgButtons buttons,
                      const QString& title) {
    MessageRequest r;
    r.text = text;
    r.icon = icon;
    r.buttons = buttons;
    r.title = title;
    return services.message(r);
}

} // namespace tf
