#pragma once

#include "base/Lingua.h"

#include <QStringList>
#include <optional>

class QCoreApplication;

namespace zarvo {

// The language of this run: --lang, else Zarvo's settings, else the user's
// interface languages as Qt reads them from the locale.
Lingua LinguaAvvio(std::optional<Lingua> opzione);

// The languages the locale asks for; none under the C locale, which Qt
// would otherwise report as American English.
QStringList LingueSistema();

// Puts Zarvo's catalogue and Qt's own for the language in front of every
// tr(); Italian needs only Qt's, Zarvo's texts being Italian. False when a
// catalogue could not be loaded: the windows then stay in Italian, or Qt's
// own dialogs in English.
bool InstallaTraduzioni(QCoreApplication& applicazione, Lingua lingua);

// The language installed last; Italian before any.
Lingua LinguaInstallata();

} // namespace zarvo
