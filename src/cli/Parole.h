#pragma once

#include "base/Lingua.h"

#include <string>
#include <string_view>

namespace zarvo {

// The language of the tool's words for people (help, messages, table
// headers), chosen once at start. Its data (event lists, exports, JSON and
// CSV) never follows it.
void ImpostaLinguaParole(Lingua lingua);
Lingua LinguaParole();

// A text in the chosen language, from the catalogue of every face
// (translations/zarvo_en.ts), filed under its context. The catalogue's
// update reads Parola("context", "text") as it reads QT_TRANSLATE_NOOP, so
// the tool's own words are filed by writing them so; both must be literals.
const char* Parola(const char* contesto, const char* italiano);

// A text of the core for people (Windows-1252: why a file does not open or
// is no game, what a repair did) in the chosen language, UTF-8; the
// catalogue files these under the viewer's context for them.
std::string TestoDelNucleo(std::string_view testo);

} // namespace zarvo
