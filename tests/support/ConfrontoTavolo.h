#pragma once

#include "game/StatoGioco.h"
#include "view/ModelloTavolo.h"

#include <string>

namespace zarvo::test {

// The name of the first field where two states or two table models differ,
// with its index where it is one of many; empty when they are equal.
std::string PrimaDifferenza(const StatoGioco& a, const StatoGioco& b);
std::string PrimaDifferenza(const ModelloTavolo& a, const ModelloTavolo& b);

} // namespace zarvo::test
