/*
 * Holds the out-of-line parts of ListaTesti: clearing, reserving, index checks and buffer growth.
 * Each entry is a start and end pair into one shared byte buffer, so repeating a text copies only
 * its pair.
 */
#include "ListaTesti.h"

#include "RuntimeError.h"

#include <algorithm>
#include <limits>

namespace zarvo {

void ListaTesti::svuota()
{
    // The buffer and its capacity are kept, so refilling the list reuses the same buffer.
    m_dimensione = 0;
    m_voci.clear();
}

void ListaTesti::riserva(std::size_t testi, std::size_t byte)
{
    m_voci.reserve(testi);
    if (byte > m_capacita)
        cresci(byte);
}

void ListaTesti::ripeti(int indice)
{
    m_voci.push_back(m_voci[posizione(indice)]);
}

void ListaTesti::cresci(std::size_t necessari)
{
    constexpr std::size_t massimo = std::numeric_limits<std::uint32_t>::max();
    if (necessari > massimo)
        throw RuntimeError::memoriaEsaurita();
    // Capacity at least doubles, capped at the 32-bit limit: with capacity 100 and 150 bytes
    // needed, the new capacity is 200.
    const std::size_t capacita = std::min(std::max(necessari, 2 * m_capacita), massimo);
    // Left uninitialised: only the bytes written are ever read.
    std::unique_ptr<char[]> testo(new char[capacita]);
    if (m_dimensione > 0)
        std::memcpy(testo.get(), m_testo.get(), m_dimensione);
    m_testo = std::move(testo);
    m_capacita = capacita;
}

std::string_view ListaTesti::operator()(int indice) const
{
    return testo(m_voci[posizione(indice)]);
}

std::size_t ListaTesti::posizione(int indice) const
{
    // Indexes are one-based, so index 1 is entry 0; 0 or conta() + 1 throws.
    if (indice < 1 || indice > conta())
        throw RuntimeError::indiceFuoriIntervallo();
    return static_cast<std::size_t>(indice - 1);
}

} // namespace zarvo
