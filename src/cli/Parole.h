#pragma once

#include "base/Lingua.h"

namespace zarvo {

// The language of the tool's words for people (help, messages, table
// headers), chosen once at start. Its data (event lists, exports, JSON and
// CSV) never follows it.
void ImpostaLinguaParole(Lingua lingua);
Lingua LinguaParole();

// The text in the chosen language: Italian, or its English.
const char* Parola(const char* italiano, const char* inglese);

} // namespace zarvo
