/*
 * Runs the "library" commands. Each opens the database named by --db, or the default file, through
 * apri. It then does its work inside protetto, so that any std::exception becomes a message on
 * stderr and exit status 1. Failures to open are reported by segnala the same way and also give 1.
 * Results go to stdout as a table or, with --json, as indented JSON.
 */
#include "ComandiArchivio.h"

#include "Parole.h"
#include "RigaAvanzamento.h"
#include "Statistiche.h"
#include "TestoJson.h"
#include "archivio/Archivio.h"
#include "archivio/Classifica.h"
#include "archivio/ConnessionePostgres.h"
#include "archivio/ElencoPartite.h"
#include "archivio/ErroreArchivio.h"
#include "base/Cp1252.h"
#include "base/Impostazioni.h"
#include "base/Testi.h"
#include "base/Traduzione.h"
#include "forme/FormeJson.h"

#include <iostream>
#include <memory>

namespace zarvo {

namespace {

// Exit statuses of these commands: 0 when the work is done, 1 for any failure of the database or a
// file.
constexpr int esitoFatto = 0;
constexpr int esitoNonScrivibile = 1;

// With no --db this is the library's default path as text, so opening and error messages name the
// same place.
std::string nomeDi(const std::optional<std::string>& db)
{
    return db ? *db : Archivio::PercorsoPredefinito().string();
}

// What went wrong with a library, on stderr: a shared library's failure in
// the user's words, with what the server said when it helps.
void segnala(const std::string& db, const std::exception& errore)
{
    std::cerr << "zarvo-cli: " << db << ": ";
    if (const auto* archivio = dynamic_cast<const ErroreArchivio*>(&errore)) {
        std::cerr << Cp1252ToUtf8(
            TraduciCp1252(LinguaParole(), "ErroreArchivio", TestoDelGuasto(archivio->guasto)));
        // Only these two faults add the server's own detail; the others are fully said by their
        // translated text.
        if (archivio->guasto == GuastoArchivio::Altro
            || archivio->guasto == GuastoArchivio::IndirizzoNonValido)
            std::cerr << ' ' << archivio->dettaglio;
    } else {
        std::cerr << errore.what();
    }
    std::cerr << '\n';
}

std::unique_ptr<Archivio> apri(const std::optional<std::string>& db, const Avanzamento& avanzamento = {})
{
    try {
        // The deposit is chosen from the name, a file path or a URI. A failure here or in the
        // Archivio constructor is caught below, so callers only test for null.
        auto archivio = std::make_unique<Archivio>(Archivio::ApriDeposito(nomeDi(db)), avanzamento);
        if (archivio->ricostruito())
            std::cerr << Cp1252ToUtf8(testoArchivioRicostruito) << '\n';
        return archivio;
    } catch (const std::exception& errore) {
        segnala(nomeDi(db), errore);
        return nullptr;
    }
}

Filtro filtroDi(const FiltroRiga& riga)
{
    // Options not typed become empty strings; the sixth field is always left unset.
    const CampiFiltro campi {riga.giocatore.value_or(""), riga.compagno.value_or(""),
        riga.avversario.value_or(""), riga.dal.value_or(""), riga.al.value_or(""), std::nullopt};
    return FiltroDaCampi(campi, NomeUtente(riga.utente));
}

template<typename Lavoro> int protetto(const std::optional<std::string>& db, Lavoro lavoro)
{
    try {
        return lavoro();
    } catch (const std::exception& errore) {
        segnala(nomeDi(db), errore);
        return esitoNonScrivibile;
    }
}

} // namespace

std::string ControllaGiorno(const std::string& giorno)
{
    int anno = 0;
    int mese = 0;
    int gg = 0;
    char coda = 0;
    // The text must be exactly ten characters and yield three numbers. A character after the day
    // is a fourth conversion, so sscanf returns 4 and the text fails. The month must be 1 to 12
    // and the day 1 to 31, with no check of the month's length.
    if (giorno.size() != 10 || std::sscanf(giorno.c_str(), "%4d-%2d-%2d%c", &anno, &mese, &gg, &coda) != 3
        || mese < 1 || mese > 12 || gg < 1 || gg > 31)
        return "a day as YYYY-MM-DD";
    return {};
}

int ArchivioScansiona(const std::optional<std::string>& db, const std::vector<std::string>& percorsi)
{
    RigaAvanzamento progresso;
    const Avanzamento avanzamento = progresso.avanzamento();
    const auto archivio = apri(db, avanzamento);
    if (!archivio)
        return esitoNonScrivibile;
    return protetto(db, [&] {
        EsitoScansione esito;
        try {
            // With no paths, the folders already in the library are refreshed; with paths, those
            // are given to Aggiungi.
            esito = percorsi.empty() ? archivio->Aggiorna(avanzamento)
                                     : archivio->Aggiungi(percorsi, avanzamento);
        } catch (const std::exception&) {
            // The progress line is ended before the error is rethrown, so protetto's message
            // starts on a line of its own.
            progresso.chiudi();
            throw;
        }
        progresso.chiudi();
        std::cout << Riempi(
            Parola("zarvo-cli", "Partite aggiunte: %1. Aggiornate: %2. Rimosse: %3. File non letti: %4."),
            {Cifre(esito.aggiunte), Cifre(esito.aggiornate), Cifre(esito.rimosse),
                Cifre(static_cast<long long>(esito.nonLetti.size()))})
                  << '\n';
        // Each unread file follows the counts, with the core's reason in the chosen language.
        for (const FileNonLetto& file : esito.nonLetti)
            std::cout << file.file << ": " << TestoDelNucleo(file.errore) << '\n';
        return esitoFatto;
    });
}

int ArchivioPartite(const std::optional<std::string>& db, const FiltroRiga& riga)
{
    const auto archivio = apri(db);
    if (!archivio)
        return esitoNonScrivibile;
    return protetto(db, [&] {
        const std::vector<PartitaArchiviata> partite = archivio->Partite(filtroDi(riga));
        if (riga.json) {
            auto elenco = nlohmann::json::array();
            for (const PartitaArchiviata& archiviata : partite) {
                nlohmann::json partita = PartitaJson(archiviata.partita);
                // The id goes with each game in both forms: as a field of its JSON object, or
                // before its table line.
                partita["id"] = archiviata.id;
                elenco.push_back(std::move(partita));
            }
            std::cout << TestoJson(elenco) << '\n';
        } else {
            for (const PartitaArchiviata& archiviata : partite)
                std::cout << archiviata.id << "  " << RigaPartita(archiviata.partita);
        }
        return esitoFatto;
    });
}

int ArchivioStatistiche(const std::optional<std::string>& db, const FiltroRiga& riga)
{
    const auto archivio = apri(db);
    if (!archivio)
        return esitoNonScrivibile;
    return protetto(db, [&] {
        const Raccolta raccolta = archivio->RaccoltaFiltrata(filtroDi(riga));
        const Figure figure = CalcolaFigure(raccolta.partite, NomeUtente(riga.utente));
        if (riga.json)
            std::cout << TestoJson(StatisticheJson(raccolta.partite, raccolta.nonLetti, figure)) << '\n';
        else
            std::cout << StatisticheTabella(raccolta, figure, false);
        return esitoFatto;
    });
}

int ArchivioClassifica(const std::optional<std::string>& db, const FiltroRiga& riga)
{
    const auto archivio = apri(db);
    if (!archivio)
        return esitoNonScrivibile;
    return protetto(db, [&] {
        // The ranking is computed from the filtered rows only, so the filters decide whom it
        // ranks.
        const Classifica classifica = CalcolaClassifica(archivio->Righe(filtroDi(riga)));
        if (riga.json)
            std::cout << TestoJson(ClassificaJson(classifica)) << '\n';
        else
            std::cout << ClassificaTabella(classifica);
        return esitoFatto;
    });
}

int ArchivioCopia(const std::string& da, const std::string& a)
{
    // A copy from a file that is not there would make an empty one.
    std::error_code errore;
    if (!IndirizzoPostgres(da) && !std::filesystem::is_regular_file(da, errore)) {
        std::cerr << "zarvo-cli: " << da << ": " << Parola("zarvo-cli", "il file non esiste") << '\n';
        return esitoNonScrivibile;
    }
    // The source opens before the destination. If either cannot open, the copy never starts and
    // the status is 1.
    const auto sorgente = apri(da);
    if (!sorgente)
        return esitoNonScrivibile;
    const auto destinazione = apri(a);
    if (!destinazione)
        return esitoNonScrivibile;
    // Failures during the copy are reported under the destination's name.
    return protetto(a, [&] {
        const EsitoCopia esito = CopiaArchivio(sorgente->deposito(), destinazione->deposito());
        std::cout << Riempi(
            Parola("zarvo-cli", "Partite copiate: %1. File: %2."), {Cifre(esito.partite), Cifre(esito.file)})
                  << '\n';
        return esitoFatto;
    });
}

} // namespace zarvo
