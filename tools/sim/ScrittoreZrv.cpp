/*
 * Frames each message between marks and collects it in a memory buffer. scrivi writes the buffer
 * to the file whenever it reaches bufferMassimo. chiudi appends CR LF, writes the rest and closes
 * the file. The destructor only closes the file, so anything still buffered is lost unless chiudi
 * was called first. messaggio throws before anything is appended, when the code or payload holds a
 * framing byte.
 */
#include "ScrittoreZrv.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace zarvo::sim {

namespace {

constexpr char stx = '\x02';
constexpr char eot = '\x04';
// The limit is 1 MiB (1048576 bytes). Only scrivi checks it, so one whole message can push the
// buffer past it before the next check.
constexpr std::size_t bufferMassimo = 1 << 20;

bool isByteDiCornice(char c)
{
    const auto b = static_cast<unsigned char>(c);
    // 0xAB and 0xBB are the Latin-1 marks; STX and EOT delimit the message inside them.
    return b == 0x02 || b == 0x04 || b == 0xAB || b == 0xBB;
}

} // namespace

ScrittoreZrv::ScrittoreZrv(const std::string& percorso, Segni segni)
    : m_percorso(percorso)
    , m_segni(segni)
    , m_file(std::fopen(percorso.c_str(), "wb"))
{
    if (!m_file)
        throw std::runtime_error(percorso + ": " + std::strerror(errno));
    m_buffer.reserve(bufferMassimo + 4096);
}

ScrittoreZrv::~ScrittoreZrv()
{
    if (m_file)
        std::fclose(m_file);
}

void ScrittoreZrv::messaggio(char codice, std::string_view payload)
{
    if (isByteDiCornice(codice))
        throw std::logic_error("message code is a framing byte");
    for (char c : payload)
        if (isByteDiCornice(c))
            throw std::logic_error(
                std::string("payload of message ") + std::to_string(codice) + " holds a framing byte");
    // The marks take one byte each in Latin-1 and two bytes in UTF-8, but the check above rejects
    // the same bytes in both modes.
    const std::string_view apertura = m_segni == Segni::Latin1 ? "\xAB" : "\xC2\xAB";
    const std::string_view chiusura = m_segni == Segni::Latin1 ? "\xBB" : "\xC2\xBB";
    scrivi(apertura);
    m_buffer += stx;
    m_buffer += codice;
    m_buffer += payload;
    m_buffer += eot;
    scrivi(chiusura);
}

void ScrittoreZrv::chiudi()
{
    scrivi("\r\n");
    // The buffer is cleared and the file closed even when the write failed. Only then is the error
    // thrown, and m_file is already null, so the destructor does not close the file again.
    const bool scritto = std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) == m_buffer.size();
    m_buffer.clear();
    const bool chiuso = std::fclose(m_file) == 0;
    m_file = nullptr;
    if (!scritto || !chiuso)
        throw std::runtime_error(m_percorso + ": write failed");
}

void ScrittoreZrv::scrivi(std::string_view byte)
{
    m_buffer += byte;
    // Below the limit nothing reaches the file; at or above it, the whole buffer is written in one
    // call and emptied.
    if (m_buffer.size() < bufferMassimo)
        return;
    if (std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) != m_buffer.size())
        throw std::runtime_error(m_percorso + ": write failed");
    m_buffer.clear();
}

std::string ScrittoreZrv::esadecimale(const std::vector<unsigned char>& byte)
{
    static constexpr char cifre[] = "0123456789ABCDEF";
    std::string testo;
    testo.reserve(byte.size() * 2);
    for (unsigned char b : byte) {
        // This gives two uppercase digits per byte, high nibble first: {0x0A, 0xFF} gives "0AFF".
        testo += cifre[b >> 4];
        testo += cifre[b & 0x0F];
    }
    return testo;
}

} // namespace zarvo::sim
