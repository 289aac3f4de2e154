#pragma once

#include "ModelloTavolo.h"

#include <string>
#include <string_view>

namespace zarvo {

// The card pictures by the element names of the KDE card decks Zarvo draws
// with ("10_heart", "queen_spade", "red_back"): the one table of them that
// the viewer's deck and the page's sheet both read.
//
// Faces 1..54 in the order of ilCarte: each suit's ace to king (hearts,
// diamonds, clubs, spades), then the black joker (53) and the red one (54),
// as card codes 53 and 107 show the black joker and 54 and 108 the red.
// Backs: 1 red, 2 blue. Empty for any other number.
std::string_view ElementoFaccia(int indice);
std::string_view ElementoDorso(int indice);
// The element a card's picture shows; empty for a picture that is no card.
std::string_view ElementoFigura(const Figura& figura);

// The name of a list of pictures, as the table's data names it.
const char* NomeElencoFigura(Figura::Elenco elenco);
// The table's own pictures, which no deck supplies, by the names the page's
// sheet of them gives: the turn marker "turn", the side indicators
// "burraco", "pozzetto" and "closing", a marker or hand of ilVarie
// "various_N"; empty for a card or none.
std::string ElementoSegno(const Figura& figura);
// A move-grid icon kind 1..8: "log_N"; empty for any other.
std::string ElementoIconaLog(int icona);
// The faces of the sort buttons and of "Ridisegna il tavolo".
inline constexpr std::string_view facciaOrdinaValore = "sort_value";
inline constexpr std::string_view facciaOrdinaSeme = "sort_suit";
inline constexpr std::string_view facciaRidisegna = "eraser";

} // namespace zarvo
