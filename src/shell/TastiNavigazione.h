#pragma once

#include "StrisciaTempo.h"

#include <functional>

class QWidget;

namespace zarvo {

// The keys that move through the game (the core's TastiNavigazione), on one
// window: each asks for its command.
void CreaTastiNavigazione(QWidget* finestra, const std::function<void(ComandoNavigazione)>& naviga);

} // namespace zarvo
