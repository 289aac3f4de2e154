#pragma once

#include "Lingua.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace zarvo {

// One text of the English catalogue: its context, its Italian and its
// English, UTF-8, as translations/zarvo_en.ts files them.
struct VoceCatalogo
{
    std::string_view contesto;
    std::string_view italiano;
    std::string_view inglese;
};

// The catalogue as the build made it from translations/zarvo_en.ts, sorted
// by context, then by Italian text, byte by byte.
std::span<const VoceCatalogo> CatalogoInglese();

// A text in the reader's language: the catalogue's translation of the
// Italian text (UTF-8) filed under its context, or the text itself in
// Italian and wherever the catalogue has none. The viewer reads the same
// catalogue through Qt's translator; the headless tool and the page read it
// here.
std::string_view Traduci(Lingua lingua, std::string_view contesto, std::string_view italiano);
// The same for a text of the core, Windows-1252 in and out.
std::string TraduciCp1252(Lingua lingua, std::string_view contesto, std::string_view italiano);

// A pattern with its values in place of %1, %2, ... (up to %9), in one
// pass, so that a value holding "%2" stays as it is.
std::string Riempi(std::string_view modello, std::initializer_list<std::string_view> valori);

} // namespace zarvo
