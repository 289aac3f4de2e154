#pragma once

#include "Carte.h"

#include <functional>
#include <string>
#include <string_view>

namespace zarvo {

class ListaEventi;

// Gives one of the list's Italian words (a message's name, a fixed line's
// text), marked for the catalogue under "Catalogo", in the reader's
// language, in Windows-1252.
using TraduciParola = std::function<std::string(std::string_view italiano)>;

// A line of the event list as a window shows it in the reader's language:
// the message's name and the fixed lines translated, the cards of the
// messages that hold cards with the reader's suits' letters, a card cut by
// the end of the line too. The list, and every file written from it, keep
// the Italian line. indice counts from 1, as the list does.
std::string RigaEventiMostrata(
    const ListaEventi& lista, int indice, const TraduciParola& traduci, LettereSemi lettere);

} // namespace zarvo
