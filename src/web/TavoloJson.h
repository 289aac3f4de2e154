#pragma once

#include "view/Copertura.h"
#include "view/ModelloTavolo.h"

#include <nlohmann/json.hpp>

namespace zarvo {

// The table model as the page draws it: the outlined areas, every visible card with its code,
// place, size, stacking level and face or back; the markers; every visible
// label with its text (UTF-8), box, font, colours and alignment; the
// players' frame, the stock bar and the move grid's last lines.
nlohmann::json TavoloJson(const ModelloTavolo& modello, const Copertura& copertura = {});

} // namespace zarvo
