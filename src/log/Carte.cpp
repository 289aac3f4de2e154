#include "Carte.h"

#include "base/ErrorReport.h"

#include <array>
#include <charconv>
#include <cstring>

namespace zarvo {

namespace {

constexpr int posizioneTestoCarte = 202;

int nelPrimoMazzo(Carta codice)
{
    return codice > 54 ? codice - 54 : codice;
}

void aggiungiValore(std::string& testo, int valore)
{
    switch (valore) {
    case 1:
        testo += 'A';
        break;
    case 11:
        testo += 'J';
        break;
    case 12:
        testo += 'Q';
        break;
    case 13:
        testo += 'K';
        break;
    case 14:
        testo += "Joker";
        break;
    default:
        std::array<char, 4> cifre;
        const auto fine = std::to_chars(cifre.data(), cifre.data() + cifre.size(), valore).ptr;
        testo.append(cifre.data(), fine);
    }
}

char letteraSeme(int seme)
{
    constexpr std::string_view lettere = "CQFP";
    return seme >= 1 && seme <= 4 ? lettere[static_cast<std::size_t>(seme - 1)] : '\0';
}

} // namespace

int ValoreCarta(Carta codice)
{
    const int c = nelPrimoMazzo(codice);
    if (c == 53 || c == 54)
        return 14;
    const int resto = c % 13;
    return resto == 0 ? 13 : resto;
}

int SemeCarta(Carta codice)
{
    const int c = nelPrimoMazzo(codice);
    if (c == 53 || c == 54)
        return 0;
    // Code 0 falls below the first suit: the integer part is taken downwards.
    return c == 0 ? 0 : (c - 1) / 13 + 1;
}

std::string TestoCarte(std::string_view carte, ErrorReport& report)
{
    std::string testo;
    AggiungiTestoCarte(testo, carte, report);
    return testo;
}

namespace {

// Every byte's list form, blank first ("  AC", " Joker"), at most six characters.
struct FormaInLista
{
    std::array<char, 8> caratteri {};
    std::size_t lunghezza = 0;
};

const std::array<FormaInLista, 256>& formeInLista()
{
    static const std::array<FormaInLista, 256> forme = [] {
        std::array<FormaInLista, 256> tabella;
        for (std::size_t codice = 0; codice < tabella.size(); ++codice) {
            const auto carta = static_cast<Carta>(codice);
            std::string forma = " ";
            aggiungiValore(forma, ValoreCarta(carta));
            if (const char lettera = letteraSeme(SemeCarta(carta)))
                forma += lettera;
            forma.copy(tabella[codice].caratteri.data(), forma.size());
            tabella[codice].lunghezza = forma.size();
        }
        return tabella;
    }();
    return forme;
}

} // namespace

void AggiungiTestoCarte(std::string& testo, std::string_view carte, ErrorReport& report)
{
    const std::size_t inizio = testo.size();
    const bool completo = Protetto(report, posizioneTestoCarte, "", [&] {
        // Written in place: a game writes millions of cards.
        const auto& forme = formeInLista();
        testo.resize(inizio + carte.size() * sizeof(FormaInLista::caratteri));
        char* scrittura = testo.data() + inizio;
        for (const char c : carte) {
            const FormaInLista& forma = forme[static_cast<Carta>(c)];
            std::memcpy(scrittura, forma.caratteri.data(), forma.caratteri.size());
            scrittura += forma.lunghezza;
        }
        testo.resize(static_cast<std::size_t>(scrittura - testo.data()));
    });
    // A failure leaves the text as far as it got, its leading blank still there.
    if (completo && testo.size() > inizio)
        testo.erase(inizio, 1);
}

std::string TestoCarta(Carta codice)
{
    std::string testo;
    aggiungiValore(testo, ValoreCarta(codice));
    if (const char lettera = letteraSeme(SemeCarta(codice)))
        testo += static_cast<char>(lettera - 'A' + 'a');
    return testo;
}

} // namespace zarvo
