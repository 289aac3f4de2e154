#include "EventiMostrati.h"

#include "ListaEventi.h"

#include <algorithm>
#include <array>

namespace zarvo {

namespace {

// What a continuation line starts with (see Analisi).
constexpr std::string_view rientro = "     ";

// The prefixes of the lines of a message that did not frame whole.
constexpr std::array<std::string_view, 2> prefissiGuasti {
    "*** Messaggio non terminato [", "*** Messaggio non iniziato "};

// The messages whose line lists cards.
constexpr std::array<std::string_view, 5> conCarte {"Mazziere", "Tallone", "Apertura", "Legame", "Scarto"};

bool numerata(std::string_view riga)
{
    return riga.size() >= 5 && riga[4] == ' '
        && riga.substr(0, 4).find_first_not_of("0123456789") == std::string_view::npos;
}

bool valore(char c)
{
    return std::string_view("A234567890JQK").find(c) != std::string_view::npos;
}

// The suit's letter ending a card's word ("8C", or "2QC" where a meld's
// number comes first), in the reader's letters.
void carta(std::string& riga, std::size_t inizio, std::size_t fine, LettereSemi lettere)
{
    if (fine - inizio < 2 || !valore(riga[fine - 2]))
        return;
    const std::size_t lunghezza = fine - inizio >= 3 && riga.compare(fine - 3, 2, "10") == 0 ? 3 : 2;
    riga[fine - 1] = CarteInLettere(riga.substr(fine - lunghezza, lunghezza), lettere).back();
}

// Every word of the line from inizio on.
void carte(std::string& riga, std::size_t inizio, LettereSemi lettere)
{
    while (inizio < riga.size()) {
        std::size_t fine = riga.find_first_of(" ]", inizio);
        fine = fine == std::string::npos ? riga.size() : fine;
        carta(riga, inizio, fine, lettere);
        inizio = fine + 1;
    }
}

} // namespace

std::string RigaEventiMostrata(
    const ListaEventi& lista, int indice, const TraduciParola& traduci, LettereSemi lettere)
{
    std::string riga(lista(indice));
    int prima = indice;
    while (prima > 1 && lista(prima).starts_with(rientro))
        --prima;
    const std::string_view testa = lista(prima);
    if (!numerata(testa)) {
        for (const std::string_view prefisso : prefissiGuasti)
            if (riga.starts_with(prefisso))
                return traduci(prefisso) + riga.substr(prefisso.size());
        return prima == indice ? traduci(riga) : riga;
    }
    const std::size_t fineNome = std::min(testa.find(" [", 5), testa.size());
    const std::string_view nome = testa.substr(5, fineNome - 5);
    const bool haCarte = std::find(conCarte.begin(), conCarte.end(), nome) != conCarte.end();
    if (prima == indice) {
        std::string mostrata = riga.substr(0, 5) + traduci(nome);
        const std::size_t resto = mostrata.size();
        mostrata += riga.substr(fineNome);
        if (haCarte)
            carte(mostrata, resto, lettere);
        return mostrata;
    }
    if (!haCarte)
        return riga;
    // A card the line before left cut: its value there, its suit alone here.
    const std::string_view sopra = lista(indice - 1);
    const std::string_view coda = sopra.substr(sopra.find_last_of(" [") + 1);
    const std::size_t finePrimo = std::min(riga.find_first_of(" ]", rientro.size()), riga.size());
    if (!coda.empty() && finePrimo == rientro.size() + 1)
        riga.replace(rientro.size(), 1,
            CarteInLettere(std::string(coda) + riga[rientro.size()], lettere).substr(coda.size()));
    carte(riga, rientro.size(), lettere);
    return riga;
}

} // namespace zarvo
