#include "Statistiche.h"

#include "Parole.h"
#include "archivio/Classifica.h"
#include "base/Cp1252.h"
#include "stats/ColonneFigure.h"
#include "stats/Figure.h"
#include "stats/Raccolta.h"

#include <algorithm>
#include <ctime>

namespace zarvo {

namespace {

std::string dataLocale(std::time_t data)
{
    std::tm ora {};
    localtime_r(&data, &ora);
    char testo[32];
    std::strftime(testo, sizeof testo, "%Y-%m-%d %H:%M", &ora);
    return testo;
}

nlohmann::json nomi(const std::vector<std::string>& elenco)
{
    auto json = nlohmann::json::array();
    for (const std::string& nome : elenco)
        json.push_back(Cp1252ToUtf8(nome));
    return json;
}

std::string uniti(const std::vector<std::string>& elenco, std::string_view separatore)
{
    std::string testo;
    for (const std::string& nome : elenco)
        testo += (testo.empty() ? "" : std::string(separatore)) + Cp1252ToUtf8(nome);
    return testo;
}

// The figures as numbers parsed from the very texts the table and the CSV
// show, so that the three forms agree to the hundredth.
nlohmann::json figureJson(const FigureGiocatore& figure)
{
    nlohmann::json json = {
        {"name", Cp1252ToUtf8(figure.nome)},
        {"players", nomi(figure.giocatori)},
    };
    for (const ColonnaFigure& c : ColonneFigure())
        json[c.chiave] = nlohmann::json::parse(c.valore(figure));
    return json;
}

nlohmann::json elencoJson(const std::vector<FigureGiocatore>& elenco)
{
    auto json = nlohmann::json::array();
    for (const FigureGiocatore& figure : elenco)
        json.push_back(figureJson(figure));
    return json;
}

std::string numeroOTrattino(const std::optional<std::int32_t>& numero)
{
    return numero ? std::to_string(*numero) : "-";
}

std::string vincitore(const RiassuntoPartita& partita)
{
    if (const auto lato = partita.vincitore())
        return std::to_string(*lato + 1);
    return partita.lati[0].victoryPoint ? Parola("pari", "draw") : "-";
}

// Widths are in characters, not bytes: names carry accents.
std::size_t caratteri(const std::string& testo)
{
    std::size_t conta = 0;
    for (const char byte : testo)
        conta += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return conta;
}

std::string colonna(const std::string& testo, std::size_t larghezza, bool destra = false)
{
    const std::size_t lunghezza = caratteri(testo);
    const std::string spazi(larghezza > lunghezza ? larghezza - lunghezza : 0, ' ');
    return destra ? spazi + testo : testo + spazi;
}

// A column's title in the table's language.
const char* titoloColonna(const ColonnaFigure& c)
{
    return Parola(c.titolo, c.titoloInglese);
}

std::string tabellaFigure(const char* titolo, const std::vector<FigureGiocatore>& elenco)
{
    std::size_t larghezzaNome = std::string_view(titolo).size();
    for (const FigureGiocatore& figure : elenco)
        larghezzaNome = std::max(larghezzaNome, caratteri(Cp1252ToUtf8(figure.nome)));
    const auto larghezza
        = [](const ColonnaFigure& c) { return std::max<std::size_t>(8, caratteri(titoloColonna(c))); };
    std::string testo = colonna(titolo, larghezzaNome);
    for (const ColonnaFigure& c : ColonneFigure())
        testo += "  " + colonna(titoloColonna(c), larghezza(c), true);
    testo += '\n';
    for (const FigureGiocatore& figure : elenco) {
        testo += colonna(Cp1252ToUtf8(figure.nome), larghezzaNome);
        for (const ColonnaFigure& c : ColonneFigure())
            testo += "  " + colonna(c.valore(figure), larghezza(c), true);
        testo += '\n';
    }
    return testo;
}

std::string campoCsv(const std::string& testo)
{
    if (testo.find_first_of(",\"\r\n") == std::string::npos)
        return testo;
    std::string citato = "\"";
    for (const char c : testo)
        citato += c == '"' ? std::string("\"\"") : std::string(1, c);
    return citato + '"';
}

} // namespace

nlohmann::json PartitaJson(const RiassuntoPartita& partita)
{
    auto lati = nlohmann::json::array();
    for (const LatoPartita& lato : partita.lati) {
        lati.push_back({
            {"players", nomi(lato.giocatori)},
            {"total", lato.totale},
            {"victory_points",
                lato.victoryPoint ? nlohmann::json(*lato.victoryPoint) : nlohmann::json(nullptr)},
        });
    }
    const auto vincitore = partita.vincitore();
    return {
        {"file", partita.file},
        {"date", dataLocale(partita.data)},
        {"players", nomi(partita.giocatori)},
        {"hands", partita.mani()},
        {"sides", lati},
        {"winner", vincitore ? nlohmann::json(*vincitore + 1) : nlohmann::json(nullptr)},
        {"errors", partita.errori},
    };
}

std::string RigaPartita(const RiassuntoPartita& partita)
{
    const std::string a = Parola(" a ", " to ");
    return partita.file + "  " + dataLocale(partita.data) + "  " + uniti(partita.giocatori, ", ") + "  "
        + Parola("mani", "hands") + " " + std::to_string(partita.mani()) + "  " + Parola("totale", "total")
        + " " + std::to_string(partita.lati[0].totale) + a + std::to_string(partita.lati[1].totale)
        + "  victory point " + numeroOTrattino(partita.lati[0].victoryPoint) + a
        + numeroOTrattino(partita.lati[1].victoryPoint) + "  " + Parola("vince", "winner") + " "
        + vincitore(partita) + "  " + Parola("errori", "errors") + " " + std::to_string(partita.errori)
        + '\n';
}

nlohmann::json StatisticheJson(const Raccolta& raccolta, const Figure& figure)
{
    auto partite = nlohmann::json::array();
    for (const RiassuntoPartita& partita : raccolta.partite)
        partite.push_back(PartitaJson(partita));
    auto nonLetti = nlohmann::json::array();
    for (const FileNonLetto& file : raccolta.nonLetti)
        nonLetti.push_back({{"file", file.file}, {"error", Cp1252ToUtf8(file.errore)}});
    return {
        {"games", partite},
        {"players", elencoJson(figure.giocatori)},
        {"partnerships", elencoJson(figure.coppie)},
        {"unreadable", nonLetti},
    };
}

std::string StatisticheTabella(const Raccolta& raccolta, const Figure& figure, bool partite)
{
    std::string testo = tabellaFigure(Parola("Giocatore", "Player"), figure.giocatori);
    if (!figure.coppie.empty())
        testo += '\n' + tabellaFigure(Parola("Coppia", "Partnership"), figure.coppie);
    if (partite) {
        testo += '\n' + std::string(Parola("Partite", "Games")) + '\n';
        for (const RiassuntoPartita& partita : raccolta.partite) {
            testo += RigaPartita(partita);
        }
    }
    testo += std::string(Parola("\nPartite lette: ", "\nGames read: "))
        + std::to_string(raccolta.partite.size()) + Parola(". File non letti: ", ". Files not read: ")
        + std::to_string(raccolta.nonLetti.size()) + ".\n";
    for (const FileNonLetto& file : raccolta.nonLetti)
        testo += file.file + ": " + Cp1252ToUtf8(file.errore) + '\n';
    return testo;
}

std::string StatisticheCsv(const Raccolta& raccolta, const Figure& figure, bool partite)
{
    std::string testo = "kind,name,players";
    for (const ColonnaFigure& c : ColonneFigure())
        testo += std::string(",") + c.chiave;
    testo += '\n';
    const auto righe = [&](const char* tipo, const std::vector<FigureGiocatore>& elenco) {
        for (const FigureGiocatore& f : elenco) {
            testo += std::string(tipo) + ',' + campoCsv(Cp1252ToUtf8(f.nome)) + ','
                + campoCsv(uniti(f.giocatori, ";"));
            for (const ColonnaFigure& c : ColonneFigure())
                testo += ',' + c.valore(f);
            testo += '\n';
        }
    };
    righe("player", figure.giocatori);
    righe("partnership", figure.coppie);
    if (partite) {
        testo
            += "\nfile,date,players,hands,total_1,total_2,victory_points_1,victory_points_2,winner,errors\n";
        for (const RiassuntoPartita& p : raccolta.partite) {
            const auto vinto = p.vincitore();
            testo += campoCsv(p.file) + ',' + dataLocale(p.data) + ',' + campoCsv(uniti(p.giocatori, ";"))
                + ',' + std::to_string(p.mani()) + ',' + std::to_string(p.lati[0].totale) + ','
                + std::to_string(p.lati[1].totale) + ','
                + (p.lati[0].victoryPoint ? std::to_string(*p.lati[0].victoryPoint) : "") + ','
                + (p.lati[1].victoryPoint ? std::to_string(*p.lati[1].victoryPoint) : "") + ','
                + (vinto ? std::to_string(*vinto + 1) : "") + ',' + std::to_string(p.errori) + '\n';
        }
    }
    if (!raccolta.nonLetti.empty()) {
        testo += "\nfile,error\n";
        for (const FileNonLetto& file : raccolta.nonLetti)
            testo += campoCsv(file.file) + ',' + campoCsv(Cp1252ToUtf8(file.errore)) + '\n';
    }
    return testo;
}

nlohmann::json ClassificaJson(const Classifica& classifica)
{
    auto elenco = nlohmann::json::array();
    for (const RigaClassifica& riga : classifica.righe) {
        nlohmann::json json = {{"rank", riga.posizione}, {"name", Cp1252ToUtf8(riga.nome)}};
        for (const ColonnaClassifica& c : ColonneClassifica())
            json[c.chiave] = nlohmann::json::parse(c.valore(riga));
        elenco.push_back(std::move(json));
    }
    return elenco;
}

std::string ClassificaTabella(const Classifica& classifica)
{
    std::size_t larghezzaNome = caratteri(Parola("Giocatore", "Player"));
    for (const RigaClassifica& riga : classifica.righe)
        larghezzaNome = std::max(larghezzaNome, caratteri(Cp1252ToUtf8(riga.nome)));
    const std::size_t larghezzaPosto = std::to_string(classifica.righe.size()).size() + 1;
    const auto titolo = [](const ColonnaClassifica& c) { return Parola(c.titolo, c.titoloInglese); };
    const auto larghezza
        = [&](const ColonnaClassifica& c) { return std::max<std::size_t>(8, caratteri(titolo(c))); };
    std::string testo
        = colonna("#", larghezzaPosto, true) + "  " + colonna(Parola("Giocatore", "Player"), larghezzaNome);
    for (const ColonnaClassifica& c : ColonneClassifica())
        testo += "  " + colonna(Cp1252ToUtf8(titolo(c)), larghezza(c), true);
    testo += '\n';
    for (const RigaClassifica& riga : classifica.righe) {
        testo += colonna(std::to_string(riga.posizione), larghezzaPosto, true) + "  "
            + colonna(Cp1252ToUtf8(riga.nome), larghezzaNome);
        for (const ColonnaClassifica& c : ColonneClassifica())
            testo += "  " + colonna(c.valore(riga), larghezza(c), true);
        testo += '\n';
    }
    return testo;
}

} // namespace zarvo
