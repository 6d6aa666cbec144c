#include "dialogs/web_links.h"

namespace tf {

QString webPageTarget(const QString& address) {
    if (address.startsWith(QStringLiteral("http"), Qt::CaseInsensitive)) {
        return address;
    }
    return QStringLiteral("http://") + address;
}

QString mailTarget(const QString& address) {
    if (address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)) {
        return address;
    }
    return QStringLiteral("mailto:") + address;
}

bool openWebPage(Services& services, const QString& address) {
    const QString target = webPageTarget(address);
    if (services.openUrl(target)) {
        return true;
    }
    showMessage(services,
                QStringLiteral("Error.Check your default web browser.\nPlease,visit web page:") +
                    target,
                MsgIcon::Information);
    return false;
}

bool sendMail(Services& services, const QString& address) {
    if (services.openUrl(mailTarget(address))) {
        return true;
    }
    showMessage(services,
                QStringLiteral("Error.Check your default email client.\nPlease,send email to:") +
                    address,
                MsgIcon::Information);
    return false;
}

} // namespace tf
