#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zarvo {

// The Italian pattern a replay text was made from, %1 and %2 standing for its
// pieces (names, numbers). The core keeps the Italian text; a viewer in
// another language translates the pattern and puts the same pieces in.
// Texts that are never translated (numbers, names, cards) have no pattern.
struct FormaTesto
{
    const char* modello = nullptr; // a literal of TestiTavolo.h
    std::array<std::string, 2> parti;

    bool operator==(const FormaTesto& altra) const;
};

// Writes the pattern with its pieces into testo, in one pass (a piece is
// never read as a pattern), and records them in forma. testo keeps its room:
// the replay rewrites its texts at every move.
void Scrivi(std::string& testo, FormaTesto& forma, const char* modello, std::string_view primo = {},
    std::string_view secondo = {});

// Whether testo is still the text forma makes: a text written without its
// pattern leaves a stale one behind, which must not be shown.
bool FattoDa(const std::string& testo, const FormaTesto& forma);

} // namespace zarvo
