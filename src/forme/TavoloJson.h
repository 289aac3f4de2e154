#pragma once

#include "base/Lingua.h"
#include "view/Copertura.h"
#include "view/ModelloTavolo.h"

#include <nlohmann/json.hpp>

namespace zarvo {

class Sessione;

// The table model as data, as "zarvo-cli table" prints it and the page
// draws it: the table area's size and the outlined areas; every visible
// card with its code, the picture it shows (face or back, covered as the
// viewer saw it when the cover says so), the deck's element for it, its box
// and stacking level; the markers, each with the name of its picture; every
// visible label with its text in the reader's language (UTF-8), box, the
// box its text is cut at, font, colours and alignment; the players' frame,
// the buttons with their faces, the stock bar with its filling, and the move
// grid's last lines, the rows it shows and its look. Whatever is painted has
// a key, which orders things on the same level (view/Pittura.h). Every text
// is the one the viewer paints in that language.
nlohmann::json TavoloJson(const ModelloTavolo& modello, const Copertura& copertura, Lingua lingua);

// The table a session shows at its current move, from the chair it is seen
// from, as the viewer saw it or not, in the language: the move, the hand,
// the viewer's seat and the choices, then the members of TavoloJson.
nlohmann::json TavoloDellaSessione(const Sessione& sessione, bool comeLaVide, Lingua lingua);

} // namespace zarvo
