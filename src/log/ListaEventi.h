#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// The lines of the event list, kept back to back in one buffer: a long game
// has hundreds of thousands of them.
class ListaEventi
{
public:
    void svuota();
    void aggiungi(std::string_view riga);

    int conta() const { return static_cast<int>(m_fini.size()); }
    // One-based and checked, like every list of the program.
    std::string_view riga(int indice) const;

    template<typename Visitatore>
    void perOgniRiga(Visitatore&& visita) const
    {
        std::size_t inizio = 0;
        for (const std::size_t fine : m_fini) {
            visita(std::string_view(m_testo).substr(inizio, fine - inizio));
            inizio = fine;
        }
    }

private:
    std::string m_testo;
    std::vector<std::size_t> m_fini;
};

} // namespace zarvo
