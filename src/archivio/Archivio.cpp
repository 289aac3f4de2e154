#include "Archivio.h"

#include <algorithm>
#include <cstdlib>

namespace zarvo {

std::filesystem::path Archivio::PercorsoPredefinito()
{
    std::filesystem::path dati;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        dati = xdg;
    else if (const char* casa = std::getenv("HOME"); casa && *casa)
        dati = std::filesystem::path(casa) / ".local" / "share";
    return dati / "Zarvo" / "archivio.sqlite";
}

Archivio::Archivio(const std::filesystem::path& file, const Avanzamento& avanzamento)
    : m_deposito(file)
{
    if (m_deposito.ricostruito() && !m_deposito.cartelle().empty())
        Aggiorna(avanzamento);
}

EsitoScansione Archivio::Aggiungi(const std::vector<std::string>& percorsi, const Avanzamento& avanzamento,
    const std::atomic<bool>* annulla)
{
    std::vector<std::string> cartelle;
    for (const std::string& percorso : percorsi)
        cartelle.push_back(PercorsoArchiviato(percorso));
    m_deposito.aggiungiCartelle(cartelle);
    return Scansiona(m_deposito, cartelle, avanzamento, annulla);
}

EsitoScansione Archivio::Aggiorna(const Avanzamento& avanzamento, const std::atomic<bool>* annulla)
{
    return Scansiona(m_deposito, m_deposito.cartelle(), avanzamento, annulla);
}

std::vector<PartitaArchiviata> Archivio::Partite(const Filtro& filtro) const
{
    return m_deposito.partite(filtro);
}

Raccolta Archivio::RaccoltaFiltrata(const Filtro& filtro) const
{
    Raccolta raccolta;
    for (PartitaArchiviata& archiviata : m_deposito.partite(filtro))
        raccolta.partite.push_back(std::move(archiviata.partita));
    std::sort(raccolta.partite.begin(), raccolta.partite.end(),
        [](const RiassuntoPartita& a, const RiassuntoPartita& b) { return a.file < b.file; });
    raccolta.nonLetti = m_deposito.nonLetti();
    return raccolta;
}

} // namespace zarvo
