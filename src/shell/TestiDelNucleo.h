#pragma once

#include "export/Esportazioni.h"
#include "log/Apertura.h"
#include "review/Revisione.h"

#include <QString>
#include <string>

namespace zarvo {

// The core's words as the windows show them, in the language of this run.
// The core keeps its Italian bytes: the headless tool and every file speak them.

QString EtichettaRilievoMostrata(TipoRilievo tipo);
QString TestoRilievoMostrato(const Rilievo& rilievo);

// In Windows-1252, as the message window takes the core's texts.
std::string AvvisoAperturaMostrato(EsitoApertura esito);

QString TestoRiparazioneMostrato(EsitoRiparazione esito);

} // namespace zarvo
