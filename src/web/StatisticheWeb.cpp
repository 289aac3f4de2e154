#include "StatisticheWeb.h"

#include "AmbienteWeb.h"
#include "FilePagina.h"
#include "base/Cp1252.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Sessione.h"
#include "forme/FormeJson.h"
#include "stats/ColonneFigure.h"
#include "stats/Figure.h"

#include <nlohmann/json.hpp>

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

nlohmann::json righe(const std::vector<FigureGiocatore>& elenco)
{
    auto json = nlohmann::json::array();
    for (const FigureGiocatore& figure : elenco) {
        auto valori = nlohmann::json::array();
        for (const ColonnaFigure& colonna : ColonneFigure())
            valori.push_back(colonna.valore(figure));
        json.push_back({{"nome", Cp1252ToUtf8(figure.nome)}, {"valori", valori}});
    }
    return json;
}

} // namespace

std::string StatisticheWeb::aggiungi(const std::string& contenuto, const std::string& nome)
{
    const FilePagina file(contenuto, nome);
    auto letta = LeggiPartita(file.percorso());
    std::visit([&](auto& esito) { esito.file = NomeFileBreve(file.percorso()); }, letta);
    if (auto* partita = std::get_if<RiassuntoPartita>(&letta)) {
        // Counted as the headless tool counts it, even when the page could not show it.
        const AvvisoFile avviso
            = partita->mani() == 0 && avvisoNellaPagina(file.percorso()) == AvvisoFile::NessunaMossa
            ? AvvisoFile::NessunaMossa
            : AvvisoFile::Nessuno;
        m_partite.push_back(std::move(*partita));
        return nlohmann::json {{"letta", true}, {"avviso", AvvisoJson(avviso)}}.dump();
    }
    auto& nonLetto = std::get<FileNonLetto>(letta);
    m_nonLetti.push_back(nonLetto);
    return nlohmann::json {{"letta", false}, {"errore", Cp1252ToUtf8(nonLetto.errore)},
        {"avviso", AvvisoJson(avvisoNellaPagina(file.percorso()))}}
        .dump();
}

std::string StatisticheWeb::figure(const std::string& utente) const
{
    const Figure figure = CalcolaFigure(m_partite, Utf8ToCp1252(utente));
    auto colonne = nlohmann::json::array();
    for (const ColonnaFigure& colonna : ColonneFigure())
        colonne.push_back({{"chiave", colonna.chiave}, {"titolo", Cp1252ToUtf8(colonna.titolo)},
            {"descrizione", Cp1252ToUtf8(colonna.descrizione)}});
    auto partite = nlohmann::json::array();
    for (const RiassuntoPartita& partita : m_partite)
        partite.push_back(PartitaJson(partita));
    auto nonLetti = nlohmann::json::array();
    for (const FileNonLetto& file : m_nonLetti)
        nonLetti.push_back({{"file", Cp1252ToUtf8(file.file)}, {"errore", Cp1252ToUtf8(file.errore)}});
    return nlohmann::json {{"colonne", colonne}, {"giocatori", righe(figure.giocatori)},
        {"coppie", righe(figure.coppie)}, {"partite", partite}, {"non_letti", nonLetti}}
        .dump();
}

void StatisticheWeb::svuota()
{
    m_partite.clear();
    m_nonLetti.clear();
}

} // namespace zarvo
