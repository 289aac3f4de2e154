#pragma once

#include "base/Lingua.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

// The replay's texts are made from Italian patterns (TestiTavolo.h), %1 and
// %2 standing for their pieces: names and numbers. The core keeps the
// Italian text and the pattern it came from; a viewer in another language
// finds the pieces again and puts them into the pattern's translation.
//
// A pattern is cut at its places, two at most, when the program is
// compiled: the replay writes a text at every move.
class ModelloTesto
{
public:
    constexpr explicit ModelloTesto(const char* testo)
        : m_testo(testo)
    {
        const std::string_view modello(testo);
        std::size_t inizio = 0;
        for (std::size_t i = 0; i + 1 < modello.size() && m_posti < m_pezzo.size(); ++i) {
            if (modello[i] != '%' || (modello[i + 1] != '1' && modello[i + 1] != '2'))
                continue;
            m_parole[m_posti] = modello.substr(inizio, i - inizio);
            m_pezzo[m_posti++] = static_cast<std::size_t>(modello[i + 1] - '1');
            inizio = i + 2;
            ++i;
        }
        m_parole[m_posti] = modello.substr(inizio);
    }

    // The pattern as written, the text the catalogue translates.
    constexpr const char* testo() const { return m_testo; }
    // How many places it has; the words before, between and after them; which piece each place takes (0 for
    // %1, 1 for %2).
    constexpr std::size_t posti() const { return m_posti; }
    constexpr std::string_view parola(std::size_t i) const { return m_parole[i]; }
    constexpr std::size_t pezzo(std::size_t posto) const { return m_pezzo[posto]; }

private:
    const char* m_testo;
    std::array<std::string_view, 3> m_parole {};
    std::array<std::size_t, 2> m_pezzo {};
    std::size_t m_posti = 0;
};

// Writes the pattern with its pieces into testo (a piece is never read as a
// pattern). testo keeps its room.
void Scrivi(std::string& testo, const ModelloTesto& modello, std::string_view primo = {},
    std::string_view secondo = {});

// The pieces in the places of %1 and %2 when testo is what modello makes;
// none when it is not (a text written since without its pattern). Each of
// the pattern's own words between two places is found from the left, so a
// name holding them would split differently: the pattern then still makes
// the same text again.
std::optional<std::array<std::string_view, 2>> Pezzi(std::string_view testo, const ModelloTesto& modello);

// Gives a pattern's translation, both UTF-8.
using TraduciModello = std::function<std::string(const std::string& modello)>;

// A text of the replay (a label, a row of the move list, a pop-up) as its
// reader reads it, UTF-8: the translation of its pattern filled with the
// same pieces while testo (Windows-1252) is still what the pattern makes,
// otherwise testo as it is. The viewer translates with Qt's translator, the
// headless tool and the page with the core's catalogue in their language.
std::string TestoDelTavolo(std::string_view testo, const ModelloTesto* forma, const TraduciModello& traduci);
std::string TestoDelTavolo(std::string_view testo, const ModelloTesto* forma, Lingua lingua);

} // namespace zarvo
