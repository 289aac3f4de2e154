#pragma once

#include "StrisciaTempo.h"

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace zarvo {

class IndiceMosse;

// The keys that move through the game, on one window: each asks for its command.
void CreaTastiNavigazione(QWidget* finestra, const std::function<void(ComandoNavigazione)>& naviga);

// The move a jump command goes to from move mossa of a game of NumMosse
// moves; none for the commands that play or show something instead.
std::optional<std::int32_t> MossaDelComando(
    ComandoNavigazione comando, const IndiceMosse& indice, std::int32_t mossa, std::int32_t NumMosse);

} // namespace zarvo
