#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo {

// SHA-256 (FIPS 180-4), fed in pieces: a digest that every machine and
// every version computes alike and that no one can steer, for naming a
// game by its content.
class Sha256
{
public:
    Sha256();
    void aggiungi(std::string_view byte);
    // The 32 bytes of the digest; the object is spent afterwards.
    std::string fine();

private:
    void blocco(const unsigned char* dati);

    std::array<std::uint32_t, 8> m_stato;
    std::array<unsigned char, 64> m_resto {};
    std::size_t m_inResto = 0;
    std::uint64_t m_lunghezza = 0;
};

} // namespace zarvo
