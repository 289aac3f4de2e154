#include "ListaEventi.h"

#include "base/RuntimeError.h"

namespace zarvo {

void ListaEventi::svuota()
{
    m_testo.clear();
    m_fini.clear();
}

void ListaEventi::aggiungi(std::string_view riga)
{
    m_testo.append(riga);
    m_fini.push_back(m_testo.size());
}

std::string_view ListaEventi::riga(int indice) const
{
    if (indice < 1 || indice > conta())
        throw RuntimeError::indiceFuoriIntervallo();
    const auto i = static_cast<std::size_t>(indice - 1);
    const std::size_t inizio = i == 0 ? 0 : m_fini[i - 1];
    return std::string_view(m_testo).substr(inizio, m_fini[i] - inizio);
}

} // namespace zarvo
