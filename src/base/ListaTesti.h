#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace zarvo {

// A one-based list of byte texts kept back to back in one buffer: a long game
// has millions of event-list lines and moves, and one allocation per text
// would cost more than reading the file.
class ListaTesti
{
public:
    void svuota();
    // Room for this many texts and bytes of text, so that a large file is not
    // copied as the list grows.
    void riserva(std::size_t testi, std::size_t byte);

    // Appends one text made of the given pieces.
    template<typename... Pezzi> void aggiungi(const Pezzi&... pezzi)
    {
        const std::string_view viste[] = {std::string_view(pezzi)...};
        std::size_t totale = 0;
        for (const std::string_view pezzo : viste)
            totale += pezzo.size();
        if (m_dimensione + totale > m_capacita)
            cresci(m_dimensione + totale);
        const std::size_t inizio = m_dimensione;
        for (const std::string_view pezzo : viste) {
            // An empty piece may come with no storage at all. memmove, not
            // memcpy: GCC turns a memcpy of a bounded size into "rep movsq",
            // which is slow to start for texts this short.
            if (!pezzo.empty())
                std::memmove(m_testo.get() + m_dimensione, pezzo.data(), pezzo.size());
            m_dimensione += pezzo.size();
        }
        m_voci.push_back({static_cast<std::uint32_t>(inizio), static_cast<std::uint32_t>(m_dimensione)});
    }

    // Appends the text already held at the given place again, without a copy:
    // some lines recur hundreds of thousands of times.
    void ripeti(int indice);

    int conta() const { return static_cast<int>(m_voci.size()); }
    bool vuota() const { return m_voci.empty(); }
    // Checked like every list of the program: a bad index is a run-time error.
    std::string_view operator()(int indice) const;

    template<typename Visitatore> void perOgniTesto(Visitatore&& visita) const
    {
        for (const Voce& voce : m_voci)
            visita(testo(voce));
    }

private:
    // Where one text lies in the buffer; 32 bits keep the list small, and
    // cresci() refuses a buffer they cannot address.
    struct Voce
    {
        std::uint32_t inizio;
        std::uint32_t fine;
    };

    void cresci(std::size_t necessari);
    std::size_t posizione(int indice) const;
    std::string_view testo(const Voce& voce) const
    {
        return {m_testo.get() + voce.inizio, voce.fine - voce.inizio};
    }

    std::unique_ptr<char[]> m_testo;
    std::size_t m_dimensione = 0;
    std::size_t m_capacita = 0;
    std::vector<Voce> m_voci;
};

} // namespace zarvo
