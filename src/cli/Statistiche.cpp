/*
 * Renders game figures and rankings as aligned text tables for people, CSV for spreadsheets, and
 * JSON for the ranking. Tables pad by UTF-8 character count so accented names line up; names
 * arrive as Windows-1252 and are converted before measuring. Column sets come from ColonneFigure
 * and ColonneClassifica, so headers and cells walk the same lists in the same order. Words for
 * people follow the chosen language, while CSV headers and JSON keys stay fixed.
 */
#include "Statistiche.h"

#include "Parole.h"
#include "archivio/Classifica.h"
#include "base/Cp1252.h"
#include "base/Testi.h"
#include "base/Traduzione.h"
#include "forme/FormeJson.h"
#include "stats/ColonneFigure.h"
#include "stats/Figure.h"
#include "stats/Raccolta.h"
#include "view/TestiTavolo.h"

#include <algorithm>

namespace zarvo {

namespace {

std::string uniti(const std::vector<std::string>& elenco, std::string_view separatore)
{
    std::string testo;
    for (const std::string& nome : elenco)
        testo += (testo.empty() ? "" : std::string(separatore)) + Cp1252ToUtf8(nome);
    return testo;
}

std::string numeroOTrattino(const std::optional<std::int32_t>& numero)
{
    return numero ? std::to_string(*numero) : "-";
}

std::string vincitore(const RiassuntoPartita& partita)
{
    // A winning side prints as 1 or 2. With no winner, victory points on the first side mark a
    // tie, and their absence a dash.
    if (const auto lato = partita.vincitore())
        return std::to_string(*lato + 1);
    return partita.lati[0].victoryPoint ? Parola("zarvo-cli", "pari") : "-";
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
    // A text already wider than the column is kept whole, with no padding, so a long name shifts
    // its row rather than being cut.
    const std::string spazi(larghezza > lunghezza ? larghezza - lunghezza : 0, ' ');
    return destra ? spazi + testo : testo + spazi;
}

// A column's title in the table's language.
const char* titoloColonna(const ColonnaFigure& c)
{
    // Translated under the "ColonneFigure" context; both the heading and its width use this
    // lookup.
    return Traduci(LinguaParole(), "ColonneFigure", c.titolo).data();
}

// "800 a 715", as the table's score label says it.
std::string aDue(const std::string& primo, const std::string& secondo)
{
    // Reuses the score label's pattern from the table texts, so the two numbers read as the table
    // shows them: for 800 and 715 in Italian, "800 a 715".
    return Riempi(
        Traduci(LinguaParole(), testiTavolo::contesto, testiTavolo::totali.testo()), {primo, secondo});
}

std::string tabellaFigure(const char* titolo, const std::vector<FigureGiocatore>& elenco)
{
    // The name column fits its title's byte length or the widest name in characters.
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
    // A field is quoted only if it holds a comma, a quote, CR or LF. Inner quotes are doubled, so
    // ab"c becomes "ab""c".
    if (testo.find_first_of(",\"\r\n") == std::string::npos)
        return testo;
    std::string citato = "\"";
    for (const char c : testo)
        citato += c == '"' ? std::string("\"\"") : std::string(1, c);
    return citato + '"';
}

} // namespace

std::string RigaPartita(const RiassuntoPartita& partita)
{
    // All eight values are filled in one pass, so a file name containing %2 stays as typed.
    return Riempi(
               Parola("zarvo-cli", "%1  %2  %3  mani %4  totale %5  victory point %6  vince %7  errori %8"),
               {partita.file, DataPartita(partita.data), uniti(partita.giocatori, ", "),
                   Cifre(partita.mani()),
                   aDue(std::to_string(partita.lati[0].totale), std::to_string(partita.lati[1].totale)),
                   aDue(numeroOTrattino(partita.lati[0].victoryPoint),
                       numeroOTrattino(partita.lati[1].victoryPoint)),
                   vincitore(partita), Cifre(partita.errori)})
        + '\n';
}

std::string StatisticheTabella(const Raccolta& raccolta, const Figure& figure, bool partite)
{
    std::string testo = tabellaFigure(Parola("zarvo::FinestraStatistiche", "Giocatore"), figure.giocatori);
    // The partnership table appears only when there are partnerships.
    if (!figure.coppie.empty())
        testo += '\n' + tabellaFigure(Parola("zarvo::FinestraStatistiche", "Coppia"), figure.coppie);
    if (partite) {
        testo += '\n' + std::string(Parola("zarvo-cli", "Partite")) + '\n';
        for (const RiassuntoPartita& partita : raccolta.partite)
            testo += RigaPartita(partita);
    }
    // The counts close the text even without --games, followed by each unread file and its
    // translated reason.
    testo += '\n'
        + Riempi(Parola("zarvo::FinestraStatistiche", "Partite lette: %1. File non letti: %2."),
            {Cifre(static_cast<long long>(raccolta.partite.size())),
                Cifre(static_cast<long long>(raccolta.nonLetti.size()))})
        + '\n';
    for (const FileNonLetto& file : raccolta.nonLetti)
        testo += file.file + ": " + TestoDelNucleo(file.errore) + '\n';
    return testo;
}

std::string StatisticheCsv(const Raccolta& raccolta, const Figure& figure, bool partite)
{
    // Header keys are fixed rather than translated, so spreadsheets find the same columns in any
    // language.
    std::string testo = "kind,name,players";
    for (const ColonnaFigure& c : ColonneFigure())
        testo += std::string(",") + c.chiave;
    testo += '\n';
    const auto righe = [&](const char* tipo, const std::vector<FigureGiocatore>& elenco) {
        for (const FigureGiocatore& f : elenco) {
            // Each row carries its kind, its name and the players joined by semicolons, which
            // campoCsv quotes only when needed.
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
            // Absent victory points or winner leave empty fields rather than the table's dash.
            testo += campoCsv(p.file) + ',' + DataPartita(p.data) + ',' + campoCsv(uniti(p.giocatori, ";"))
                + ',' + std::to_string(p.mani()) + ',' + std::to_string(p.lati[0].totale) + ','
                + std::to_string(p.lati[1].totale) + ','
                + (p.lati[0].victoryPoint ? std::to_string(*p.lati[0].victoryPoint) : "") + ','
                + (p.lati[1].victoryPoint ? std::to_string(*p.lati[1].victoryPoint) : "") + ','
                + (vinto ? std::to_string(*vinto + 1) : "") + ',' + std::to_string(p.errori) + '\n';
        }
    }
    if (!raccolta.nonLetti.empty()) {
        // Unread files get their own section, only when there are any, with the core's reason
        // untranslated.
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
    std::size_t larghezzaNome = caratteri(Parola("zarvo::FinestraStatistiche", "Giocatore"));
    for (const RigaClassifica& riga : classifica.righe)
        larghezzaNome = std::max(larghezzaNome, caratteri(Cp1252ToUtf8(riga.nome)));
    // The rank column is as wide as the row count's digits plus one: with 12 rows, "12" has 2
    // digits, so 3.
    const std::size_t larghezzaPosto = std::to_string(classifica.righe.size()).size() + 1;
    const auto titolo = [](const ColonnaClassifica& c) {
        // Titles are looked up as Windows-1252 under "ColonneClassifica" and converted to UTF-8
        // for measuring and printing.
        return Cp1252ToUtf8(TraduciCp1252(LinguaParole(), "ColonneClassifica", c.titolo));
    };
    const auto larghezza
        = [&](const ColonnaClassifica& c) { return std::max<std::size_t>(8, caratteri(titolo(c))); };
    std::string testo = colonna("#", larghezzaPosto, true) + "  "
        + colonna(Parola("zarvo::FinestraStatistiche", "Giocatore"), larghezzaNome);
    for (const ColonnaClassifica& c : ColonneClassifica())
        testo += "  " + colonna(titolo(c), larghezza(c), true);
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
