#include "StatisticheWeb.h"

#include "base/Cp1252.h"
#include "forme/FormeJson.h"
#include "stats/ColonneFigure.h"
#include "stats/Figure.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace zarvo {

namespace {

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
    std::filesystem::create_directories("/statistiche");
    std::string breve = std::filesystem::path(nome).filename().string();
    const std::string percorso = "/statistiche/" + (breve.empty() ? std::string("partita.zrv") : breve);
    std::ofstream(percorso, std::ios::binary | std::ios::trunc)
        .write(contenuto.data(), static_cast<std::streamsize>(contenuto.size()));
    auto letta = LeggiPartita(percorso);
    std::filesystem::remove(percorso);
    if (auto* partita = std::get_if<RiassuntoPartita>(&letta)) {
        partita->file = breve;
        m_partite.push_back(std::move(*partita));
        return nlohmann::json {{"letta", true}}.dump();
    }
    auto& nonLetto = std::get<FileNonLetto>(letta);
    nonLetto.file = breve;
    m_nonLetti.push_back(nonLetto);
    return nlohmann::json {{"letta", false}, {"errore", Cp1252ToUtf8(nonLetto.errore)}}.dump();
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
