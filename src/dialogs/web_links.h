#pragma once
// Hands a web or mail address to the desktop so that the user's browser or
// mail program opens it; tells the user where to go when nothing can.

#include "platform/services.h"

#include <QString>

namespace tf {

// "http://" is put in front unless the address begins with "http" (any case).
QString webPageTarget(const QString& address);
// "mailto:" is put in front unless the address begins with it (any case).
QString mailTarget(const QString& address);

bool openWebPage(Services& services, const QString& address);
bool sendMail(Services& services, const QString& address);

} // namespace tf
