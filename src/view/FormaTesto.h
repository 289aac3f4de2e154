#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

// The replay's texts are made from Italian patterns (TestiTavolo.h), %1 and
// %2 standing for their pieces: names and numbers. The core keeps the
// Italian text and the pattern it came from; a viewer in another language
// finds the pieces again and puts them into the pattern's translation.

// Writes the pattern with its pieces into testo, in one pass (a piece is
// never read as a pattern). testo keeps its room: the replay rewrites its
// texts at every move.
void Scrivi(
    std::string& testo, std::string_view modello, std::string_view primo = {}, std::string_view secondo = {});

// The pieces in the places of %1 and %2 when testo is what modello makes;
// none when it is not (a text written since without its pattern). Each of
// the pattern's own words between two places is found from the left, so a
// name holding them would split differently: the pattern then still makes
// the same text again.
std::optional<std::array<std::string_view, 2>> Pezzi(std::string_view testo, std::string_view modello);

} // namespace zarvo
