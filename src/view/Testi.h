#pragma once

#include <array>
#include <charconv>
#include <cstddef>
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

// Replaces a text with its pieces joined, written in the room the old text
// leaves: the replay rewrites its labels at every move. No piece may be a
// view of the text itself.
template<typename... Pezzi> void Componi(std::string& testo, const Pezzi&... pezzi)
{
    testo.clear();
    (testo.append(std::string_view(pezzi)), ...);
}

} // namespace zarvo
