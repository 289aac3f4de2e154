#pragma once

#include "Revisione.h"
#include "base/Lingua.h"

#include <functional>
#include <string>

namespace zarvo {

// Gives one of the Italian pieces the mark's line is built from (marked for
// the catalogue under "Rilievi") in the reader's language, in Windows-1252.
using TraduciPezzo = std::function<std::string(const char* italiano)>;

// One mark as a line for a person, in Windows-1252, as the tooltips and the
// headless tool's list give it: "Mossa 212 — Scarto regalato: 8q di Nonna, 9 carte".
std::string TestoRilievo(const Rilievo& rilievo);
// The same line built from translated pieces and the card's suit in the
// reader's letters, for the windows.
std::string TestoRilievo(
    const Rilievo& rilievo, const TraduciPezzo& traduci, LettereSemi lettere = LettereSemi::Italiane);
// The line, and the kind's label, in a language from the core's catalogue.
std::string TestoRilievo(const Rilievo& rilievo, Lingua lingua);
std::string EtichettaRilievo(TipoRilievo tipo, Lingua lingua);

// A card as the event list writes it: "10C", "AQ", "Joker".
std::string CartaInLista(Carta carta);

} // namespace zarvo
