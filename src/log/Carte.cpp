#include "Carte.h"

#include "base/ErrorReport.h"
#include "base/Testi.h"

#include <algorithm>
#include <array>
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
        testo.append(Cifre(valore));
    }
}

char letteraSeme(int seme, bool minuscola)
{
    const std::string_view lettere = minuscola ? "cqfp" : "CQFP";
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

// One card's text after a blank (" AC", " Joker"), at most six characters.
struct Forma
{
    std::array<char, 8> caratteri {};
    std::size_t lunghezza = 0;

    std::string_view testo() const { return {caratteri.data(), lunghezza}; }
};

// Every byte's form, made once: a game writes millions of cards, and the
// replay rewrites the stock's text at every draw. The list shows the suit's
// letter in capitals, the short form in small letters.
std::array<Forma, 256> tabellaForme(bool semeMinuscolo)
{
    std::array<Forma, 256> tabella;
    for (std::size_t codice = 0; codice < tabella.size(); ++codice) {
        const auto carta = static_cast<Carta>(codice);
        Forma& forma = tabella[codice];
        std::string valore;
        aggiungiValore(valore, ValoreCarta(carta));
        forma.caratteri[0] = ' ';
        forma.lunghezza = 1 + valore.copy(forma.caratteri.data() + 1, forma.caratteri.size() - 1);
        if (const char lettera = letteraSeme(SemeCarta(carta), semeMinuscolo))
            forma.caratteri[forma.lunghezza++] = lettera;
    }
    return tabella;
}

const std::array<Forma, 256>& formeInLista()
{
    static const std::array<Forma, 256> forme = tabellaForme(false);
    return forme;
}

const std::array<Forma, 256>& formeCorte()
{
    static const std::array<Forma, 256> forme = tabellaForme(true);
    return forme;
}

} // namespace

void AggiungiTestoCarte(std::string& testo, std::string_view carte, ErrorReport& report)
{
    const std::size_t inizio = testo.size();
    const bool completo = Protetto(report, posizioneTestoCarte, "", [&] {
        // Written in place: a game writes millions of cards.
        const auto& forme = formeInLista();
        testo.resize(inizio + carte.size() * sizeof(Forma::caratteri));
        char* scrittura = testo.data() + inizio;
        for (const char c : carte) {
            const Forma& forma = forme[static_cast<Carta>(c)];
            std::memcpy(scrittura, forma.caratteri.data(), forma.caratteri.size());
            scrittura += forma.lunghezza;
        }
        testo.resize(static_cast<std::size_t>(scrittura - testo.data()));
    });
    // A failure leaves the text as far as it got, its leading blank still there.
    if (completo && testo.size() > inizio)
        testo.erase(inizio, 1);
}

std::string_view FormaCorta(Carta codice)
{
    return formeCorte()[codice].testo();
}

std::string TestoCarta(Carta codice)
{
    return std::string(FormaCorta(codice).substr(1));
}

namespace {

// A card's form: a value (A, 2..10, J, Q, K) and a suit's letter.
bool formaDiCarta(std::string_view parola)
{
    if (parola.size() < 2 || parola.size() > 3)
        return false;
    const std::string_view valore = parola.substr(0, parola.size() - 1);
    if (valore == "10")
        return true;
    return valore.size() == 1 && std::string_view("A23456789JQK").find(valore[0]) != std::string_view::npos;
}

} // namespace

std::string CarteInLettere(std::string_view testo, LettereSemi lettere)
{
    std::string risultato(testo);
    if (lettere == LettereSemi::Italiane)
        return risultato;
    constexpr std::string_view italiane = "cqfpCQFP";
    constexpr std::string_view inglesi = "hdcsHDCS";
    std::size_t inizio = 0;
    while (inizio < risultato.size()) {
        const std::size_t fine = std::min(risultato.find(' ', inizio), risultato.size());
        const std::string_view parola(risultato.data() + inizio, fine - inizio);
        if (const auto seme = italiane.find(parola.empty() ? '\0' : parola.back());
            seme != std::string_view::npos && formaDiCarta(parola))
            risultato[fine - 1] = inglesi[seme];
        inizio = fine + 1;
    }
    return risultato;
}

} // namespace zarvo
