#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo {

// Game texts are Windows-1252 bytes; this turns them into UTF-8 only where
// they are shown or printed.
std::string Cp1252ToUtf8(std::string_view testo);
// Appends one Unicode character (below U+10000) as UTF-8.
void AggiungiUtf8(std::string& uscita, char32_t punto);
// The other way, for names typed by the user; a character the code page
// lacks becomes "?".
std::string Utf8ToCp1252(std::string_view testo);

// The upper-case form of one Windows-1252 character (à to À, š to Š, ÿ to Ÿ).
constexpr char MaiuscolaCp1252(char carattere)
{
    const auto b = static_cast<std::uint8_t>(carattere);
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return static_cast<char>(b - 0x20);
    switch (b) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        return static_cast<char>(b - 0x10);
    case 0xFF: // ÿ
        return static_cast<char>(0x9F);
    default:
        return carattere;
    }
}

// True when two texts differ at most in letter case.
bool UgualiSenzaMaiuscole(std::string_view a, std::string_view b);

} // namespace zarvo
