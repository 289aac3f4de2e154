#pragma once

#include "Revisione.h"

#include <string>

namespace zarvo {

// One mark as a line for a person, in Windows-1252, as the tooltips and the
// headless tool's list give it: "Mossa 212 — Scarto regalato: 8q di Nonna, 9 carte".
std::string TestoRilievo(const Rilievo& rilievo);

// A card as the event list writes it: "10C", "AQ", "Joker".
std::string CartaInLista(Carta carta);

} // namespace zarvo
