#include "Carte.h"

#include "base/ErrorReport.h"

namespace zarvo {

namespace {

constexpr int posizioneTestoCarte = 202;

int nelPrimoMazzo(Carta codice)
{
    return codice > 54 ? codice - 54 : codice;
}

std::string parteValore(int valore)
{
    switch (valore) {
    case 1:
        return "A";
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    case 14:
        return "Joker";
    default:
        return std::to_string(valore);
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
    const bool completo = Protetto(report, posizioneTestoCarte, "", [&] {
        for (const char c : carte) {
            const auto codice = static_cast<Carta>(c);
            testo += ' ';
            testo += parteValore(ValoreCarta(codice));
            if (const char lettera = letteraSeme(SemeCarta(codice)))
                testo += lettera;
        }
    });
    if (completo && !testo.empty())
        testo.erase(0, 1);
    return testo;
}

std::string TestoCarta(Carta codice)
{
    std::string testo = parteValore(ValoreCarta(codice));
    if (const char lettera = letteraSeme(SemeCarta(codice)))
        testo += static_cast<char>(lettera - 'A' + 'a');
    return testo;
}

} // namespace zarvo
