#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace zarvo {

// A whole number in decimal digits, as std::to_string writes it, held by
// value: a label's count needs no string of its own.
class Cifre
{
public:
    explicit Cifre(long long numero)
        : m_lunghezza(static_cast<std::size_t>(
            std::to_chars(m_cifre.data(), m_cifre.data() + m_cifre.size(), numero).ptr - m_cifre.data()))
    { }

    operator std::string_view() const { return {m_cifre.data(), m_lunghezza}; }

private:
    std::array<char, 20> m_cifre; // the sign and the 19 digits of the lowest long long
    std::size_t m_lunghezza;
};

// A short text made of pieces in a buffer of its own, for a text that is
// only handed on as a view: no string is made for it, and numbers are
// written straight into it. The capacity is the caller's bound on the
// pieces; a piece that would pass it is left out.
template<std::size_t Capienza> class TestoBreve
{
public:
    template<typename... Pezzi> explicit TestoBreve(const Pezzi&... pezzi) { (aggiungi(pezzi), ...); }

    operator std::string_view() const { return {m_caratteri.data(), m_lunghezza}; }

private:
    void aggiungi(std::string_view pezzo)
    {
        if (pezzo.size() <= Capienza - m_lunghezza) {
            std::memcpy(m_caratteri.data() + m_lunghezza, pezzo.data(), pezzo.size());
            m_lunghezza += pezzo.size();
        }
    }
    void aggiungi(int numero) { aggiungi(std::string_view(Cifre(numero))); }

    std::array<char, Capienza> m_caratteri;
    std::size_t m_lunghezza = 0;
};

// Replaces a text with its pieces joined, written in the room the old text
// leaves: the replay rewrites its labels at every move. No piece may be a
// view of the text itself.
template<typename... Pezzi> void Componi(std::string& testo, const Pezzi&... pezzi)
{
    testo.clear();
    (testo.append(std::string_view(pezzi)), ...);
}

} // namespace zarvo
