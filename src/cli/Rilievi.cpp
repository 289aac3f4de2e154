/*
 * Formats a review for a person. The marks are grouped under a heading per hand, or replaced by a
 * single line when there are none. A table of each player's tallies follows, with one column per
 * count.
 */
#include "Rilievi.h"

#include "Parole.h"
#include "base/Cp1252.h"
#include "base/Testi.h"
#include "base/Traduzione.h"
#include "review/TestiRilievi.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace zarvo {

namespace {

// Widths are in characters, not bytes: names carry accents.
std::size_t caratteri(const std::string& testo)
{
    // A byte counts unless it is a UTF-8 continuation byte (10xxxxxx), so "è", two bytes, counts
    // as one.
    return static_cast<std::size_t>(
        std::count_if(testo.begin(), testo.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

} // namespace

std::string RevisioneTesto(const Revisione& revisione)
{
    std::string testo;
    std::int32_t mano = 0;
    for (const Rilievo& rilievo : revisione.rilievi) {
        // A heading is written each time the hand differs from the previous mark's, so marks of
        // one hand must be adjacent to share it. A blank line precedes each heading but the first.
        if (rilievo.mano != mano) {
            mano = rilievo.mano;
            testo
                += (testo.empty() ? "" : "\n") + Riempi(Parola("zarvo-cli", "Mano %1"), {Cifre(mano)}) + '\n';
        }
        testo += Cp1252ToUtf8(TestoRilievo(rilievo, LinguaParole())) + '\n';
    }
    if (revisione.rilievi.empty())
        testo += std::string(Parola("zarvo-cli", "Nessuna segnalazione.")) + '\n';

    // Each column pairs its translated title with a pointer to the tally field it shows, so the
    // header and the cells walk the same array.
    struct Colonna
    {
        const char* titolo;
        int ConteggioRilievi::*campo;
    };
    const std::array<Colonna, 7> colonne = {{
        {Parola("zarvo-cli", "Scarti"), &ConteggioRilievi::scarti},
        {Parola("zarvo-cli", "Regalati"), &ConteggioRilievi::scartiRegalati},
        {Parola("zarvo-cli", "Carte regalate"), &ConteggioRilievi::carteRegalate},
        {Parola("zarvo-cli", "Usati"), &ConteggioRilievi::scartiUsati},
        {Parola("zarvo-cli", "Matte"), &ConteggioRilievi::matteScartate},
        {Parola("zarvo-cli", "Chiusi in mano"), &ConteggioRilievi::chiusoConCarte},
        {Parola("zarvo-cli", "Punti in mano"), &ConteggioRilievi::puntiInMano},
    }};
    const std::vector<ConteggioGiocatore> conteggi = revisione.Conteggi();
    const std::string giocatoreTitolo = Parola("zarvo-cli", "Giocatore");
    // The name column is as wide as its title or the longest name, counted in characters.
    std::size_t larghezza = giocatoreTitolo.size();
    for (const ConteggioGiocatore& giocatore : conteggi)
        larghezza = std::max(larghezza, caratteri(Cp1252ToUtf8(giocatore.nome)));
    const auto aSinistra
        = [&](const std::string& parola) { return parola + std::string(larghezza - caratteri(parola), ' '); };
    testo += '\n' + aSinistra(giocatoreTitolo);
    for (const Colonna& colonna : colonne)
        testo += std::string("  ") + colonna.titolo;
    testo += '\n';
    for (const ConteggioGiocatore& giocatore : conteggi) {
        testo += aSinistra(Cp1252ToUtf8(giocatore.nome));
        for (const Colonna& colonna : colonne) {
            char cella[32];
            // Each count is right-aligned to the byte length of its column's title, after two
            // spaces. For "Scarti" and 3 this gives two spaces, five spaces, then 3.
            std::snprintf(cella, sizeof cella, "  %*d",
                static_cast<int>(std::string_view(colonna.titolo).size()),
                giocatore.conteggio.*colonna.campo);
            testo += cella;
        }
        testo += '\n';
    }
    return testo;
}

} // namespace zarvo
