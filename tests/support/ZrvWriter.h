#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zarvo::test {

// Builds the bytes of a game file message by message, with every kind of
// damage the reader must survive, so that each case is a few lines of test:
//
//     ZrvWriter().messaggio("+3").rumore("\xAB").nonTerminato("...").bytes()
//
// By default the file starts with the signature byte 0xAB and ends with the
// end byte 0xBB followed by two more bytes, as the game client writes it.
class ZrvWriter
{
public:
    static constexpr char STX = 0x02;
    static constexpr char EOT = 0x04;

    // The leading bytes in place of the signature byte, possibly none.
    ZrvWriter& firma(std::string_view byte);
    // The trailing bytes in place of 0xBB and its two companions, possibly none.
    ZrvWriter& fine(std::string_view byte);

    // One well-framed message: STX, the text, EOT.
    ZrvWriter& messaggio(std::string_view testo);
    // The same from a code given as a number, so that control codes need no
    // escape that could swallow the payload's first letters.
    ZrvWriter& messaggio(int codice, std::string_view payload);
    // A well-framed message with 0xAB and 0xBB between all its characters.
    ZrvWriter& messaggioSporco(std::string_view testo);
    // Bytes written as they are, between frames or wherever the test puts them.
    ZrvWriter& rumore(std::string_view byte);
    // STX and the text, with no EOT after it.
    ZrvWriter& nonTerminato(std::string_view testo);
    // The text and EOT, with no STX before it.
    ZrvWriter& nonIniziato(std::string_view testo);
    // STX followed at once by EOT.
    ZrvWriter& vuoto();

    std::string bytes() const;
    // Writes the bytes to the path, replacing any file there; returns the path.
    std::filesystem::path scriviIn(const std::filesystem::path& percorso) const;

private:
    std::string m_firma = "\xAB";
    std::string m_corpo;
    std::string m_fine = "\xBB\r\n";
};

// The hex text of the given byte values, two upper-case digits each.
std::string Esadecimale(std::initializer_list<int> byte);
// The hex payload of a stock message holding the cards 1 to 108 in order.
std::string TalloneOrdinato();

} // namespace zarvo::test
