/*
 * Builds the bytes of a .zrv file in memory for tests: an optional leading signature, a body of
 * messages each framed by STX and EOT, and an optional trailer. Besides well-formed messages it
 * can add raw noise, messages missing either delimiter, empty messages and messages with extra
 * bytes woven in. bytes joins signature, body and trailer; scriviIn writes them out. Esadecimale
 * and TalloneOrdinato give stocks as upper-case hex.
 */
#include "ZrvWriter.h"

#include <fstream>
#include <stdexcept>

namespace zarvo::test {

ZrvWriter& ZrvWriter::firma(std::string_view byte)
{
    // Only the last call counts, and the signature always goes first whatever the order of calls.
    m_firma = byte;
    return *this;
}

ZrvWriter& ZrvWriter::fine(std::string_view byte)
{
    m_fine = byte;
    return *this;
}

ZrvWriter& ZrvWriter::messaggio(std::string_view testo)
{
    m_corpo += STX;
    m_corpo += testo;
    m_corpo += EOT;
    return *this;
}

ZrvWriter& ZrvWriter::messaggio(int codice, std::string_view payload)
{
    // The code becomes a single leading byte of the payload; messaggio(42, "AB") adds STX, byte
    // 42, 'A', 'B', EOT.
    return messaggio(std::string(1, static_cast<char>(codice)).append(payload));
}

ZrvWriter& ZrvWriter::messaggioSporco(std::string_view testo)
{
    m_corpo += STX;
    // "ab" becomes STX, 0xAB, 'a', 0xBB, 'b', 0xBB, EOT.
    m_corpo += '\xAB';
    for (const char c : testo) {
        m_corpo += c;
        m_corpo += '\xBB';
    }
    m_corpo += EOT;
    return *this;
}

ZrvWriter& ZrvWriter::rumore(std::string_view byte)
{
    m_corpo += byte;
    return *this;
}

// Opens a message with STX and never closes it.
ZrvWriter& ZrvWriter::nonTerminato(std::string_view testo)
{
    m_corpo += STX;
    m_corpo += testo;
    return *this;
}

// Closes with EOT a message that was never opened.
ZrvWriter& ZrvWriter::nonIniziato(std::string_view testo)
{
    m_corpo += testo;
    m_corpo += EOT;
    return *this;
}

ZrvWriter& ZrvWriter::vuoto()
{
    m_corpo += STX;
    m_corpo += EOT;
    return *this;
}

std::string ZrvWriter::bytes() const
{
    // The body keeps the order of the message calls.
    return m_firma + m_corpo + m_fine;
}

std::filesystem::path ZrvWriter::scriviIn(const std::filesystem::path& percorso) const
{
    std::ofstream file(percorso, std::ios::binary | std::ios::trunc);
    const std::string dati = bytes();
    file.write(dati.data(), static_cast<std::streamsize>(dati.size()));
    if (!file)
        throw std::runtime_error("cannot write " + percorso.string());
    return percorso;
}

std::string Esadecimale(std::initializer_list<int> byte)
{
    constexpr std::string_view cifre = "0123456789ABCDEF";
    std::string testo;
    for (const int b : byte) {
        // Only the low eight bits of each value are used; 108 becomes "6C".
        testo += cifre[static_cast<std::size_t>(b >> 4 & 0xF)];
        testo += cifre[static_cast<std::size_t>(b & 0xF)];
    }
    return testo;
}

// 216 characters, codes 01 to 6C in ascending order.
std::string TalloneOrdinato()
{
    std::string testo;
    for (int carta = 1; carta <= 108; ++carta)
        testo += Esadecimale({carta});
    return testo;
}

} // namespace zarvo::test
