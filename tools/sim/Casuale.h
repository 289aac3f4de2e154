#pragma once

#include <cstdint>

namespace zarvo::sim {

// A small generator of our own (splitmix64) so that a seed gives the same
// game with every compiler and standard library.
class Casuale
{
public:
    explicit Casuale(std::uint64_t seme)
        : m_stato(seme)
    { }

    std::uint64_t prossimo()
    {
        std::uint64_t z = (m_stato += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // 0 .. limite - 1; the bias of the modulo is far below anything a game shows.
    int intero(int limite) { return static_cast<int>(prossimo() % static_cast<std::uint64_t>(limite)); }

    bool probabilita(int percento) { return intero(100) < percento; }

private:
    std::uint64_t m_stato;
};

} // namespace zarvo::sim
