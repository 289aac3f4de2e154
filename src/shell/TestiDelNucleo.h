#pragma once

#include "export/Esportazioni.h"
#include "log/Apertura.h"
#include "review/Revisione.h"
#include "view/FormaTesto.h"

#include <QString>
#include <string>
#include <vector>

namespace zarvo {

// The core's words as the windows show them, in the language of this run.
// The core keeps its Italian bytes: the headless tool and every file speak them.

QString EtichettaRilievoMostrata(TipoRilievo tipo);
QString TestoRilievoMostrato(const Rilievo& rilievo);

// In Windows-1252, as the message window takes the core's texts.
std::string AvvisoAperturaMostrato(EsitoApertura esito);

QString TestoRiparazioneMostrato(EsitoRiparazione esito);

// Why a file is no game (Windows-1252), in the user's language where the
// catalogue has the core's words for it; a report's own words otherwise.
QString MotivoNonLettoMostrato(const std::string& motivo);

// Cards as the event list and the stock write them ("8c 10Q"), with the
// suits' letters of the user's language (Windows-1252).
std::string CarteMostrate(std::string_view carte);

// The names of a side or a partnership (Windows-1252), joined by the user's word for "and".
QString NomiUnitiMostrati(const std::vector<std::string>& nomi);

// A text of the replay (a label, a row of the move list, a pop-up): its
// pattern translated and filled with the same pieces, while testo is still
// what the pattern makes; otherwise testo as it is.
QString TestoDelTavoloMostrato(const std::string& testo, const ModelloTesto* forma);

} // namespace zarvo
