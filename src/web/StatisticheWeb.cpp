#include "StatisticheWeb.h"

#include "AmbienteWeb.h"
#include "FilePagina.h"
#include "base/Cp1252.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Sessione.h"
#include "forme/FormeJson.h"
#include "stats/ColonneFigure.h"
#include "stats/Figure.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utime.h>

namespace zarvo {

namespace {

// What opening the file in the page tells first. The statistics have read
// it already: this is asked again only of a file they could not read, which
// fails before its analysis, and of a game without a hand ended, which may
// have no move at all.
AvvisoFile avvisoNellaPagina(const std::string& percorso)
{
    try {
        AmbienteSenzaFinestre esterno;
        Sessione sessione(esterno.ambiente());
        const EsitoApertura esito = sessione.Apri(percorso);
        return AvvisoDelFile(esito, sessione.partita(), !esterno.report().segnalazioni().empty());
    } catch (const std::exception&) {
        return AvvisoFile::Errore;
    }
}

nlohmann::json testi(const std::vector<FigureGiocatore>& elenco)
{
    auto righe = nlohmann::json::array();
    for (const FigureGiocatore& figure : elenco) {
        auto valori = nlohmann::json::array();
        for (const ColonnaFigure& colonna : ColonneFigure())
            valori.push_back(colonna.valore(figure));
        righe.push_back(std::move(valori));
    }
    return righe;
}

} // namespace

StatisticheWeb::StatisticheWeb(const std::string& lingua)
    : m_lingua(LinguaDaOpzione(lingua).value_or(Lingua::Italiano))
{ }

std::string StatisticheWeb::aggiungi(const std::string& contenuto, const std::string& nome, double salvataMs)
{
    const FilePagina file(contenuto, nome);
    // Dated as the headless tool dates a file on disk: by when it was last written.
    const auto salvata = static_cast<std::time_t>(std::floor(salvataMs / 1000));
    const utimbuf tempi {salvata, salvata};
    ::utime(file.percorso().c_str(), &tempi);
    auto letta = LeggiPartita(file.percorso());
    // Named as the page has it, as the headless tool names a file by the path it was given.
    std::visit([&](auto& esito) { esito.file = NomeFileBreve(nome); }, letta);
    if (auto* partita = std::get_if<RiassuntoPartita>(&letta)) {
        // Counted as the headless tool counts it, even when the page could not show it.
        const AvvisoFile avviso
            = partita->mani() == 0 && avvisoNellaPagina(file.percorso()) == AvvisoFile::NessunaMossa
            ? AvvisoFile::NessunaMossa
            : AvvisoFile::Nessuno;
        m_partite.push_back(std::move(*partita));
        return nlohmann::json {{"read", true}, {"notice", AvvisoJson(avviso, m_lingua)}}.dump();
    }
    auto& nonLetto = std::get<FileNonLetto>(letta);
    m_nonLetti.push_back(nonLetto);
    return nlohmann::json {{"read", false}, {"error", Cp1252ToUtf8(nonLetto.errore)},
        {"notice", AvvisoJson(avvisoNellaPagina(file.percorso()), m_lingua)}}
        .dump();
}

std::string StatisticheWeb::figure(const std::string& utente) const
{
    // In the order the headless tool reads a folder's files in: by name.
    std::vector<RiassuntoPartita> partite = m_partite;
    std::stable_sort(partite.begin(), partite.end(),
        [](const RiassuntoPartita& a, const RiassuntoPartita& b) { return a.file < b.file; });
    const Figure figure = CalcolaFigure(partite, Utf8ToCp1252(utente));
    std::vector<FileNonLetto> nonLetti = m_nonLetti;
    OrdinaNonLetti(nonLetti);
    return nlohmann::json {{"statistics", StatisticheJson(partite, nonLetti, figure)},
        {"columns", ColonneFigureJson(m_lingua)},
        {"texts", {{"players", testi(figure.giocatori)}, {"partnerships", testi(figure.coppie)}}}}
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void StatisticheWeb::svuota()
{
    m_partite.clear();
    m_nonLetti.clear();
}

} // namespace zarvo
