#pragma once

#include "review/Revisione.h"

#include <string>

namespace zarvo {

// "zarvo-cli review" for a person: the marks hand by hand, then the tallies.
std::string RevisioneTesto(const Revisione& revisione);

} // namespace zarvo
