/*
 * Fills a pattern's places with pieces, and reverses that by cutting a text at the pattern's fixed
 * words. This lets a replay text be rebuilt from a translated pattern, using the pieces taken from
 * the Italian text.
 */
#include "FormaTesto.h"

#include "TestiTavolo.h"
#include "base/Cp1252.h"
#include "base/Traduzione.h"

namespace zarvo {

void Scrivi(std::string& testo, const ModelloTesto& modello, std::string_view primo, std::string_view secondo)
{
    const std::array<std::string_view, 2> pezzi {primo, secondo};
    testo.clear();
    // Word i comes before place i, and pezzo(i) picks which piece goes there, so "%2 ... %1" swaps
    // the pieces. The last word follows the last place.
    for (std::size_t i = 0; i < modello.posti(); ++i)
        testo.append(modello.parola(i)).append(pezzi[modello.pezzo(i)]);
    testo.append(modello.parola(modello.posti()));
}

std::optional<std::array<std::string_view, 2>> Pezzi(std::string_view testo, const ModelloTesto& modello)
{
    std::array<std::string_view, 2> pezzi;
    if (!testo.starts_with(modello.parola(0)))
        return std::nullopt;
    testo.remove_prefix(modello.parola(0).size());
    for (std::size_t i = 0; i < modello.posti(); ++i) {
        const std::string_view dopo = modello.parola(i + 1);
        std::size_t fine = std::string_view::npos;
        // The last place runs up to the final word, which is matched at the end. For example,
        // "Mano di %1: %2 punti" on "Mano di Anna: 30 punti" gives "Anna" and then "30". An empty
        // word between two places leaves fine at npos, so "%1%2" never matches.
        if (i + 1 == modello.posti())
            fine = testo.ends_with(dopo) ? testo.size() - dopo.size() : std::string_view::npos;
        else if (!dopo.empty())
            fine = testo.find(dopo);
        if (fine == std::string_view::npos)
            return std::nullopt;
        pezzi[modello.pezzo(i)] = testo.substr(0, fine);
        testo.remove_prefix(fine + dopo.size());
    }
    if (!testo.empty())
        return std::nullopt;
    return pezzi;
}

std::string TestoDelTavolo(std::string_view testo, const ModelloTesto* forma, const TraduciModello& traduci)
{
    const auto pezzi = forma ? Pezzi(testo, *forma) : std::nullopt;
    if (!pezzi)
        return Cp1252ToUtf8(testo);
    // The translation is cut and filled as the core does the Italian, in UTF-8.
    const std::string tradotto = traduci(Cp1252ToUtf8(forma->testo()));
    std::string mostrato;
    // The new pattern's words are views into tradotto, so tradotto must live until Scrivi has
    // copied them.
    Scrivi(mostrato, ModelloTesto(tradotto.c_str()), Cp1252ToUtf8((*pezzi)[0]), Cp1252ToUtf8((*pezzi)[1]));
    return mostrato;
}

std::string TestoDelTavolo(std::string_view testo, const ModelloTesto* forma, Lingua lingua)
{
    // The Italian pattern makes the same text again from its own pieces.
    if (lingua == Lingua::Italiano)
        return Cp1252ToUtf8(testo);
    return TestoDelTavolo(testo, forma, [lingua](const std::string& modello) {
        return std::string(Traduci(lingua, testiTavolo::contesto, modello));
    });
}

} // namespace zarvo
