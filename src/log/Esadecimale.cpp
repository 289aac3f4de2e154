#include "Esadecimale.h"

#include "base/Cp1252.h"
#include "base/RuntimeError.h"

#include <array>
#include <cstdint>

namespace zarvo {

namespace {

// The value each byte stands for as a digit: once upper-cased, its code minus 55
// above "9", minus 48 otherwise, so that letters past F count on (G is 16).
constexpr std::array<int, 256> valoriCifre = [] {
    std::array<int, 256> valori {};
    for (int b = 0; b < 256; ++b) {
        const int codice = static_cast<std::uint8_t>(MaiuscolaCp1252(static_cast<char>(b)));
        valori[static_cast<std::size_t>(b)] = codice > '9' ? codice - 55 : codice - '0';
    }
    return valori;
}();

char byteDaCifre(char alta, char bassa)
{
    const int valore
        = valoriCifre[static_cast<std::uint8_t>(alta)] * 16 + valoriCifre[static_cast<std::uint8_t>(bassa)];
    if (valore < 0 || valore > 255)
        throw RuntimeError::argomentoNonValido();
    return static_cast<char>(valore);
}

// Hands on each byte the digits stand for; an odd last digit is read as a
// pair of itself.
template<typename Visitatore> void perOgniByte(std::string_view esadecimale, Visitatore&& visita)
{
    const char* cifra = esadecimale.data();
    const char* const fine = cifra + esadecimale.size();
    for (; fine - cifra >= 2; cifra += 2)
        visita(byteDaCifre(cifra[0], cifra[1]));
    if (cifra != fine)
        visita(byteDaCifre(*cifra, *cifra));
}

} // namespace

char ByteDaEsadecimale(std::string_view coppia)
{
    if (coppia.empty())
        throw RuntimeError::argomentoNonValido();
    return byteDaCifre(coppia.front(), coppia.back());
}

std::string DaEsadecimale(std::string_view esadecimale)
{
    std::string byte;
    AggiungiDaEsadecimale(byte, esadecimale);
    return byte;
}

void ControllaEsadecimale(std::string_view esadecimale)
{
    perOgniByte(esadecimale, [](char) {});
}

void AggiungiDaEsadecimale(std::string& byte, std::string_view esadecimale)
{
    const std::size_t inizio = byte.size();
    byte.resize(inizio + (esadecimale.size() + 1) / 2);
    char* scrittura = byte.data() + inizio;
    perOgniByte(esadecimale, [&](char b) { *scrittura++ = b; });
}

} // namespace zarvo
