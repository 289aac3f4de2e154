#pragma once

#include "base/Lingua.h"
#include "view/Copertura.h"
#include "view/ModelloTavolo.h"

#include <nlohmann/json.hpp>

namespace zarvo {

class Sessione;

// The table model as data, as "zarvo-cli table" prints it and the page
// draws it: the outlined areas; every visible card with its code, the
// picture it shows (face or back, covered as the viewer saw it when the
// cover says so), the deck's element for it, its box and stacking level;
// the markers; every visible label with its text in the reader's language
// (UTF-8), box, font, colours and alignment; the players' frame, the stock
// bar and the move grid's last lines. Every text is the one the viewer
// paints in that language.
nlohmann::json TavoloJson(const ModelloTavolo& modello, const Copertura& copertura, Lingua lingua);

// The table a session shows at its current move, from the chair it is seen
// from, as the viewer saw it or not, in the language: the move, the hand,
// the viewer's seat and the choices, then the members of TavoloJson.
nlohmann::json TavoloDellaSessione(const Sessione& sessione, bool comeLaVide, Lingua lingua);

} // namespace zarvo
