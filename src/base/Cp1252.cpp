/*
 * Converts between Windows-1252 bytes and UTF-8, and compares Windows-1252 texts while ignoring
 * letter case. Both directions share one 32-entry table for the bytes 0x80 to 0x9F. Every other
 * byte below 0x100 stands for the code point with the same number. Decoding UTF-8 goes one
 * character at a time: byteSeguenti sizes each sequence, and daPuntoUnicode maps the decoded code
 * point back to a byte.
 */
#include "Cp1252.h"

#include <array>
#include <cstdint>

namespace zarvo {

namespace {

// 0x80..0x9F differ from Latin-1; the five unassigned bytes keep their C1 code point.
// clang-format off
constexpr std::array<char16_t, 32> alto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

char daPuntoUnicode(char32_t punto)
{
    // Bytes outside 0x80..0x9F map to themselves, so only the table range needs a search.
    if (punto < 0x80 || (punto >= 0xA0 && punto <= 0xFF))
        return static_cast<char>(punto);
    // A linear search of the 32 entries; the index found is the byte's offset from 0x80.
    for (std::size_t i = 0; i < alto.size(); ++i)
        if (alto[i] == punto)
            return static_cast<char>(0x80 + i);
    return '?';
}

// How many continuation bytes follow a UTF-8 lead byte; 4 for a byte that leads nothing.
std::size_t byteSeguenti(std::uint8_t guida)
{
    if (guida < 0x80)
        return 0;
    if ((guida >> 5) == 0x6)
        return 1;
    if ((guida >> 4) == 0xE)
        return 2;
    if ((guida >> 3) == 0x1E)
        return 3;
    // This covers stray continuation bytes (10xxxxxx) and leads of longer forms; Utf8ToCp1252
    // turns a 4 into a single '?'.
    return 4;
}

} // namespace

void AggiungiUtf8(std::string& uscita, char32_t punto)
{
    // Example: U+00E9 is below 0x800, so it becomes the two bytes 0xC3 0xA9; code points from
    // U+0800 up take three bytes.
    if (punto < 0x80) {
        uscita += static_cast<char>(punto);
    } else if (punto < 0x800) {
        uscita += static_cast<char>(0xC0 | (punto >> 6));
        uscita += static_cast<char>(0x80 | (punto & 0x3F));
    } else {
        uscita += static_cast<char>(0xE0 | (punto >> 12));
        uscita += static_cast<char>(0x80 | ((punto >> 6) & 0x3F));
        uscita += static_cast<char>(0x80 | (punto & 0x3F));
    }
}

std::string Cp1252ToUtf8(std::string_view testo)
{
    std::string uscita;
    uscita.reserve(testo.size());
    for (const char c : testo) {
        const auto b = static_cast<std::uint8_t>(c);
        // Each input byte becomes exactly one code point, so the output may grow past the reserve,
        // which only covers all-ASCII text.
        AggiungiUtf8(uscita, b >= 0x80 && b < 0xA0 ? alto[b - 0x80] : b);
    }
    return uscita;
}

std::string Utf8ToCp1252(std::string_view testo)
{
    std::string uscita;
    uscita.reserve(testo.size());
    std::size_t i = 0;
    while (i < testo.size()) {
        const auto b = static_cast<std::uint8_t>(testo[i]);
        const std::size_t seguenti = byteSeguenti(b);
        // The lead byte keeps 5, 4 or 3 payload bits for 1, 2 or 3 continuation bytes.
        char32_t punto = seguenti == 0 ? b : b & (0x3F >> seguenti);
        // All continuation bytes must lie inside the text, so a sequence cut off at the end is
        // invalid.
        bool valido = seguenti < 4 && i + seguenti < testo.size();
        for (std::size_t k = 1; valido && k <= seguenti; ++k) {
            const auto continuazione = static_cast<std::uint8_t>(testo[i + k]);
            valido = (continuazione & 0xC0) == 0x80;
            punto = (punto << 6) | (continuazione & 0x3F);
        }
        // Example: C3 A9 gives seguenti 1 and punto 0x03, then (0x03 << 6) | 0x29 = 0xE9, written
        // as byte 0xE9, and i moves by 2. An invalid sequence writes '?' and moves by only 1, so
        // the next byte is tried as a lead.
        uscita += valido ? daPuntoUnicode(punto) : '?';
        i += valido ? seguenti + 1 : 1;
    }
    return uscita;
}

bool UgualiSenzaMaiuscole(std::string_view a, std::string_view b)
{
    // MaiuscolaCp1252 maps one byte to one byte, so texts of different lengths can never match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (MaiuscolaCp1252(a[i]) != MaiuscolaCp1252(b[i]))
            return false;
    return true;
}

} // namespace zarvo
