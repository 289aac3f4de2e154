#include "Esadecimale.h"

#include "base/RuntimeError.h"

#include <cstdint>

namespace zarvo {

namespace {

// Upper case in Windows-1252, as the files' platform turns letters before reading digits.
int maiuscola(char c)
{
    const auto b = static_cast<std::uint8_t>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return b - 0x20;
    switch (b) {
    case 0x9A:
    case 0x9C:
    case 0x9E:
        return b - 0x10;
    case 0xFF:
        return 0x9F;
    default:
        return b;
    }
}

int valoreCifra(char c)
{
    const int codice = maiuscola(c);
    return codice > '9' ? codice - 55 : codice - '0';
}

} // namespace

char ByteDaEsadecimale(std::string_view coppia)
{
    if (coppia.empty())
        throw RuntimeError::argomentoNonValido();
    const int valore = valoreCifra(coppia.front()) * 16 + valoreCifra(coppia.back());
    if (valore < 0 || valore > 255)
        throw RuntimeError::argomentoNonValido();
    return static_cast<char>(valore);
}

std::string DaEsadecimale(std::string_view esadecimale)
{
    std::string byte;
    byte.reserve((esadecimale.size() + 1) / 2);
    for (std::size_t i = 0; i < esadecimale.size(); i += 2)
        byte += ByteDaEsadecimale(esadecimale.substr(i, 2));
    return byte;
}

} // namespace zarvo
