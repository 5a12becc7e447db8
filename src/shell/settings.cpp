/*
 * Both addresses are build-time macros expanded into string literals.
 */
#include "shell/settings.h"

namespace shell {

QString contactWebAddress() { return QStringLiteral(KJ_CONTACT_WEB_ADDRESS); }
QString contactMailAddress() { return QStringLiteral(KJ_CONTACT_MAIL_ADDRESS); }

} // namespace shell
