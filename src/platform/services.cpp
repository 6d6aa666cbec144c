#include "platform/services.h"

namespace tf {

QString errorBoxText(long number, const QString& description) {
    // One pass over the pattern, so a "%1" inside the description stays as it is.
    return QStringLiteral("Error: \nError Number:%1\nDescription:%2")
        .arg(QString::number(number), description);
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
