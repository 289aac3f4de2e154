#include "ComandiArchivio.h"
#include "Parole.h"
#include "Replay.h"
#include "RigaAvanzamento.h"
#include "Rilievi.h"
#include "Statistiche.h"
#include "base/Cp1252.h"
#include "base/ErrorReport.h"
#include "base/Impostazioni.h"
#include "base/Lingua.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Riproduzione.h"
#include "engine/Sessione.h"
#include "export/Esportazioni.h"
#include "log/Apertura.h"
#include "log/Partita.h"
#include "review/Revisore.h"
#include "stats/Figure.h"
#include "stats/PosizioneJson.h"
#include "stats/Raccolta.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <limits>
#include <optional>
#include <string_view>

namespace {

using namespace zarvo;

constexpr int esitoFatto = 0;
constexpr int esitoFileNonApribile = 1;
constexpr int esitoUso = 2;

// Every report goes to stderr as the seven lines the viewer would show.
CollectingErrorReport::Ascoltatore stampaSuStderr()
{
    return [nome = NomeProgramma()](const Segnalazione& segnalazione) {
        std::cerr << Cp1252ToUtf8(TestoSegnalazione(nome, segnalazione)) << '\n';
    };
}

// Opens and analyses a game as the open button does; false when the file
// cannot be used, with the reason already on stderr.
bool apriEAnalizza(const std::string& percorso, Sessione& sessione)
{
    switch (sessione.Apri(percorso)) {
    case EsitoApertura::FileAssente:
        std::cerr << "zarvo-cli: " << percorso << ": " << Parola("il file non esiste", "no such file")
                  << '\n';
        return false;
    case EsitoApertura::Errore:
        return false;
    case EsitoApertura::Rifiutato:
        std::cerr << Cp1252ToUtf8(testoFileCorrotto) << '\n';
        return false;
    case EsitoApertura::Accettato:
        break;
    }
    return true;
}

int elenca(const std::string& percorso)
{
    AmbienteSenzaFinestre esterno(false, stampaSuStderr());
    Sessione sessione(esterno.ambiente());
    if (!apriEAnalizza(percorso, sessione))
        return esitoFileNonApribile;
    std::string uscita;
    sessione.partita().lstEventi.perOgniTesto([&](std::string_view riga) {
        uscita += Cp1252ToUtf8(riga);
        uscita += '\n';
        if (uscita.size() > (1 << 16)) {
            std::fwrite(uscita.data(), 1, uscita.size(), stdout);
            uscita.clear();
        }
    });
    std::fwrite(uscita.data(), 1, uscita.size(), stdout);
    return esitoFatto;
}

int esporta(const std::string& percorso)
{
    AmbienteSenzaFinestre esterno(false, stampaSuStderr());
    Sessione sessione(esterno.ambiente());
    if (!apriEAnalizza(percorso, sessione))
        return esitoFileNonApribile;
    SalvaPartitaInChiaro(sessione.partita(), esterno.ambiente().report);
    SalvaTalloni(sessione.partita(), esterno.ambiente().report);
    return esitoFatto;
}

int riproduci(const std::string& percorso, const std::optional<std::string>& utente, std::optional<int> finoA,
    bool json)
{
    AmbienteSenzaFinestre esterno(false, stampaSuStderr());
    esterno.saltaVoli();
    Sessione sessione(esterno.ambiente());
    const Partita& partita = sessione.partita();
    if (!apriEAnalizza(percorso, sessione))
        return esitoFileNonApribile;

    if (finoA && (*finoA < 0 || *finoA > partita.NumMosse())) {
        std::cerr << "zarvo-cli: --to " << *finoA << ": "
                  << Parola("le mosse della partita vanno da 0 a ", "the game has moves 0..")
                  << partita.NumMosse() << '\n';
        return esitoUso;
    }

    const std::string NomeUtente = utente ? Utf8ToCp1252(*utente) : zarvo::NomeUtente();
    const EsitoReplay esito
        = finoA ? Riproduci(sessione, NomeUtente, esterno, *finoA) : Riproduci(sessione, NomeUtente, esterno);
    const StatoGioco& stato = sessione.stato();
    if (json) {
        nlohmann::json documento = ComeJson(partita, stato, esito, esterno);
        if (finoA) {
            // The position comes from the jump the viewer makes, not from the run above.
            sessione.VaiAMossa(*finoA);
            documento["position"] = Posizione(*finoA, stato);
        }
        std::cout << documento.dump(2) << '\n';
    } else {
        std::string tabella = ComeTabella(partita, stato, esito);
        if (finoA) {
            sessione.VaiAMossa(*finoA);
            tabella += PosizioneInTabella(partita, *finoA, stato);
        }
        std::cout << Cp1252ToUtf8(tabella);
    }
    return esitoFatto;
}

int rivedi(const std::string& percorso, const std::optional<std::string>& utente, bool json)
{
    AmbienteSenzaFinestre esterno(false, stampaSuStderr());
    esterno.saltaVoli();
    Sessione sessione(esterno.ambiente());
    if (!apriEAnalizza(percorso, sessione))
        return esitoFileNonApribile;
    const std::string NomeUtente = utente ? Utf8ToCp1252(*utente) : zarvo::NomeUtente();
    Revisore revisore;
    Riproduci(sessione, NomeUtente, esterno, std::numeric_limits<std::int32_t>::max(), &revisore);
    const Revisione revisione = std::move(revisore).Risultato(sessione.partita());
    if (json)
        std::cout << RevisioneJson(revisione).dump(2) << '\n';
    else
        std::cout << RevisioneTesto(revisione);
    return esitoFatto;
}

int ripara(const std::string& percorso)
{
    Partita partita;
    partita.NomeFile = percorso;
    CollectingErrorReport report(stampaSuStderr());
    if (!EsisteFile(percorso)) {
        std::cerr << "zarvo-cli: " << percorso << ": " << Parola("il file non esiste", "no such file")
                  << '\n';
        return esitoFileNonApribile;
    }
    const EsitoRiparazione esito = RiparaPartita(partita, report);
    const std::string testo = Cp1252ToUtf8(TestoRiparazione(esito));
    switch (esito) {
    case EsitoRiparazione::Nulla:
        break;
    case EsitoRiparazione::NonRiparabile:
        std::cerr << testo << '\n';
        break;
    case EsitoRiparazione::NonDanneggiato:
    case EsitoRiparazione::Riparato:
        std::cout << testo << '\n';
        return esitoFatto;
    }
    return esitoFileNonApribile;
}

enum class Formato
{
    Tabella,
    Json,
    Csv,
};

int statistiche(const std::vector<std::string>& percorsi, const std::optional<std::string>& utente,
    Formato formato, bool partite)
{
    RigaAvanzamento riga;
    const Raccolta raccolta = LeggiPartite(percorsi, riga.avanzamento());
    riga.chiudi();
    const Figure figure = CalcolaFigure(raccolta.partite, utente ? Utf8ToCp1252(*utente) : NomeUtente());
    switch (formato) {
    case Formato::Json:
        std::cout << StatisticheJson(raccolta, figure).dump(2) << '\n';
        break;
    case Formato::Csv:
        std::cout << StatisticheCsv(raccolta, figure, partite);
        break;
    case Formato::Tabella:
        std::cout << StatisticheTabella(raccolta, figure, partite);
        break;
    }
    return raccolta.partite.empty() ? esitoFileNonApribile : esitoFatto;
}

// The --lang option, read before the help texts are written in its language;
// the parser checks it again with the others.
std::optional<Lingua> linguaRichiesta(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argomento = argv[i];
        if (argomento == "--lang" && i + 1 < argc)
            return LinguaDaOpzione(argv[i + 1]);
        if (argomento.starts_with("--lang="))
            return LinguaDaOpzione(argomento.substr(7));
    }
    return std::nullopt;
}

// CLI11 writes its own words in English; in Italian the help says them in
// Italian too, on every subcommand.
void aiutoInItaliano(CLI::App& comando)
{
    for (CLI::Option* opzione : comando.get_options())
        if (opzione->get_group() == "Options")
            opzione->group("Opzioni");
    for (CLI::App* sotto : comando.get_subcommands({})) {
        if (sotto->get_group() == "Subcommands")
            sotto->group("Sottocomandi");
        aiutoInItaliano(*sotto);
    }
}

} // namespace

int main(int argc, char** argv)
{
    ImpostaLinguaParole(ScegliLingua(
        linguaRichiesta(argc, argv), LeggiSceltaLingua(PercorsoImpostazioniZarvo()), LingueAmbiente()));
    const auto t = Parola;
    CLI::App app {t("Legge le partite di Burraco salvate (.zrv) senza finestre.",
                      "Reads saved Burraco games (.zrv) without a window."),
        "zarvo-cli"};
    // --lang, the help and the version are taken after a subcommand too.
    app.fallthrough();
    std::string lingua;
    app.add_option("--lang", lingua,
           t("la lingua dei testi: it o en (predefinita: le impostazioni di Zarvo, poi il locale)",
               "the language of the texts: it or en (default: Zarvo's settings, then the locale)"))
        ->check(CLI::IsMember({"it", "en"}));
    app.set_help_flag("-h,--help", t("Mostra questo aiuto ed esce", "Print this help message and exit"));
    app.set_version_flag("--version", "zarvo-cli " ZARVO_VERSION,
        t("Mostra la versione del programma ed esce", "Display program version information and exit"));
    using Parole = std::pair<const char*, const char*>;
    if (LinguaParole() == Lingua::Italiano)
        for (const auto& [chiave, parola] : {Parole {"Usage", "Uso"}, Parole {"OPTIONS", "OPZIONI"},
                 Parole {"SUBCOMMAND", "SOTTOCOMANDO"}, Parole {"SUBCOMMANDS", "SOTTOCOMANDI"},
                 Parole {"Positionals", "Posizionali"}, Parole {"REQUIRED", "OBBLIGATORIO"},
                 Parole {"Excludes", "Esclude"}, Parole {"Needs", "Richiede"}})
            app.get_formatter()->label(chiave, parola);
    app.require_subcommand(1);
    app.footer(t(
        "Stato d'uscita: 0 fatto, 1 file assente, illeggibile o corrotto (stats: nessuna partita letta), 2 "
        "errore d'uso.",
        "Exit status: 0 done, 1 file missing, unreadable or corrupt (stats: no game read), 2 usage error."));

    std::string percorso;
    int esito = esitoFatto;

    auto* list = app.add_subcommand("list",
        t("Stampa la lista degli eventi di una partita, una riga per voce.",
            "Print the event list of a game, one line per entry."));
    list->add_option("FILE", percorso, t("la partita salvata", "the saved game"))->required();
    list->callback([&] { esito = elenca(percorso); });

    auto* exportCmd = app.add_subcommand("export",
        t("Scrive la lista degli eventi (FILE senza estensione + .txt) e i talloni (+ _Talloni.txt).",
            "Write the event list (FILE minus its extension + .txt) and the stocks (+ _Talloni.txt)."));
    exportCmd->add_option("FILE", percorso, t("la partita salvata", "the saved game"))->required();
    exportCmd->callback([&] { esito = esporta(percorso); });

    std::optional<std::string> utente;
    std::optional<int> finoA;
    bool json = false;
    auto* replay = app.add_subcommand("replay",
        t("Riproduce ogni mossa senza finestre e stampa il punteggio di ogni mano.",
            "Replay every move with no window and print each hand's score."));
    replay->add_option("FILE", percorso, t("la partita salvata", "the saved game"))->required();
    replay->add_option("--user", utente,
        t("il tuo nome sul servizio, che sceglie da quale sedia si vede la partita "
          "(predefinito: Utente nella sezione Installazione di ~/.config/Ombrelio2013.conf)",
            "your name on the service, which chooses the chair the game is seen from "
            "(default: Utente in section Installazione of ~/.config/Ombrelio2013.conf)"));
    replay->add_option("--to", finoA,
        t("si ferma dopo la mossa N (da 0 al numero delle mosse) e stampa a che punto è la partita: la mano, "
          "la "
          "mossa e i totali; con --json, anche il tavolo dopo di essa, come \"position\"",
            "stop after move N (0..the number of moves) and print where the game stands there: the hand, the "
            "move and the match totals; with --json, also the table after it, as \"position\""));
    replay->add_flag("--json", json,
        t("stampa la riproduzione come documento JSON", "print the replay as a JSON document"));
    replay->callback([&] { esito = riproduci(percorso, utente, finoA, json); });

    auto* review = app.add_subcommand("review",
        t("Riproduce ogni mossa senza finestre ed elenca i punti da rivedere: scarti che hanno regalato la "
          "pila o che chi l'ha raccolta ha calato, jolly e 2 scartati, mani chiuse con carte ancora in mano; "
          "poi "
          "il conto di ogni giocatore.",
            "Replay every move with no window and list the marks worth a second look: discards that gave the "
            "pile away or were melded by its taker, wild cards discarded, hands closed on cards still held; "
            "then "
            "each player's tally."));
    review->add_option("FILE", percorso, t("la partita salvata", "the saved game"))->required();
    review->add_option("--user", utente,
        t("il tuo nome sul servizio (predefinito: come per replay)",
            "your name on the service (default: as for replay)"));
    review->add_flag("--json", json,
        t("stampa i punti e i conti come documento JSON",
            "print the marks and the tallies as a JSON document"));
    review->callback([&] { esito = rivedi(percorso, utente, json); });

    std::vector<std::string> percorsi;
    bool csv = false;
    bool partite = false;
    auto* stats = app.add_subcommand("stats",
        t("Riproduce ogni partita nei percorsi e stampa le cifre di ogni giocatore; esce con 1 quando non ha "
          "potuto leggere nessuna partita.",
            "Replay every game under the paths and print each player's figures; exits 1 when no game could "
            "be "
            "read."));
    stats
        ->add_option("PATH", percorsi,
            t("una partita salvata, o una cartella in cui cercare i *.zrv",
                "a saved game, or a folder searched for *.zrv"))
        ->required();
    stats->add_option("--user", utente,
        t("il tuo nome sul servizio, in cima all'elenco (predefinito: come per replay)",
            "your name on the service, listed first (default: as for replay)"));
    auto* statsJson = stats->add_flag("--json", json,
        t("stampa le cifre e ogni partita come documento JSON",
            "print the figures and every game as a JSON document"));
    stats
        ->add_flag("--csv", csv,
            t("stampa le cifre come valori separati da virgole",
                "print the figures as comma-separated values"))
        ->excludes(statsJson);
    stats->add_flag("--games", partite, t("aggiunge una riga per partita", "add one row per game"));
    stats->callback([&] {
        esito = statistiche(percorsi, utente,
            json      ? Formato::Json
                : csv ? Formato::Csv
                      : Formato::Tabella,
            partite);
    });

    std::optional<std::string> db;
    auto* library = app.add_subcommand("library",
        t("Tiene ogni partita delle tue cartelle in un database e le elenca o le conta senza riprodurle.",
            "Keep every game under your folders in a database and list or count them without replaying."));
    library->add_option("--db", db,
        t("il database: un file SQLite (predefinito: $XDG_DATA_HOME/Zarvo/archivio.sqlite), o l'archivio "
          "condiviso di un server PostgreSQL, postgresql://UTENTE@HOST[:PORTA]/DATABASE, con la password in "
          "~/.pgpass o PGPASSWORD e mai nell'indirizzo",
            "the database: a SQLite file (default: $XDG_DATA_HOME/Zarvo/archivio.sqlite), or a shared "
            "library on "
            "a PostgreSQL server, postgresql://USER@HOST[:PORT]/DATABASE, with the password in ~/.pgpass or "
            "PGPASSWORD and never in the address"));
    library->require_subcommand(1);
    auto* scan = library->add_subcommand("scan",
        t("Aggiunge i percorsi alle cartelle dell'archivio e legge le loro partite nuove e cambiate.",
            "Add the paths to the library's folders and read their new and changed games."));
    scan->add_option("PATH", percorsi,
        t("una cartella in cui cercare i *.zrv, o una partita salvata (predefinito: ogni cartella)",
            "a folder searched for *.zrv, or a saved game (default: every folder)"));
    scan->callback([&] { esito = ArchivioScansiona(db, percorsi); });
    FiltroRiga filtro;
    const auto filtri = [&](CLI::App* comando) {
        const CLI::Validator giorno(ControllaGiorno, "YYYY-MM-DD");
        comando->add_option("--player", filtro.giocatore,
            t("solo le partite giocate da questo giocatore", "only the games this player played"));
        comando->add_option("--partner", filtro.compagno,
            t("solo le partite in cui questo giocatore era compagno del --player (predefinito: tuo compagno)",
                "only the games where this player sat beside the --player (default: beside you)"));
        comando->add_option("--opponent", filtro.avversario,
            t("solo le partite in cui questo giocatore era avversario del --player (predefinito: tuo "
              "avversario)",
                "only the games where this player sat against the --player (default: against you)"));
        comando
            ->add_option("--since", filtro.dal,
                t("solo le partite salvate in questo giorno o dopo",
                    "only the games saved on this day or after"))
            ->check(giorno);
        comando
            ->add_option("--until", filtro.al,
                t("solo le partite salvate in questo giorno o prima",
                    "only the games saved on this day or before"))
            ->check(giorno);
        comando->add_option("--user", filtro.utente,
            t("il tuo nome sul servizio (predefinito: come per replay)",
                "your name on the service (default: as for replay)"));
        comando->add_flag("--json", filtro.json, t("stampa un documento JSON", "print a JSON document"));
    };
    auto* games = library->add_subcommand("games",
        t("Elenca le partite dell'archivio, dalla più recente.", "List the library's games, newest first."));
    filtri(games);
    games->callback([&] { esito = ArchivioPartite(db, filtro); });
    auto* libraryStats = library->add_subcommand("stats",
        t("Stampa le cifre di ogni giocatore sulle partite dell'archivio, come stats.",
            "Print each player's figures over the library's games, as stats does."));
    filtri(libraryStats);
    libraryStats->callback([&] { esito = ArchivioStatistiche(db, filtro); });
    auto* ranking = library->add_subcommand("ranking",
        t("Stampa la classifica Glicko-2 dei giocatori delle partite dell'archivio, dal rating più alto: "
          "ogni giorno è un periodo, ogni partita finita conta contro ogni avversario.",
            "Print the Glicko-2 ranking of the players of the library's games, highest rating first: each "
            "day "
            "is a period, each finished match counts against each opponent."));
    filtri(ranking);
    ranking->callback([&] { esito = ArchivioClassifica(db, filtro); });
    std::string da;
    std::string a;
    auto* copy = library->add_subcommand("copy",
        t("Copia le cartelle, i file e le partite di un archivio in un altro, che tiene quello che aveva: "
          "da SQLite a PostgreSQL o al contrario.",
            "Copy the folders, files and games of one library into another, which keeps what it had: from "
            "SQLite to PostgreSQL or back."));
    copy->add_option("--from", da, t("l'archivio da copiare", "the library to copy"))->required();
    copy->add_option("--to", a, t("l'archivio che riceve la copia", "the library that receives the copy"))
        ->required();
    copy->callback([&] { esito = ArchivioCopia(da, a); });

    auto* repair = app.add_subcommand("repair",
        t("Aggiunge i byte finali 0xBB perduti (al più tre) a un file di partita che ha perso solo la fine; "
          "esce con "
          "1 quando così non supererebbe il controllo della firma, e lo lascia com'era.",
            "Append the lost end bytes 0xBB (at most three) to a game file that only lost its end; exits 1 "
            "when "
            "that cannot make it pass the signature test, leaving it as it was."));
    repair->add_option("FILE", percorso, t("la partita salvata", "the saved game"))->required();
    repair->callback([&] { esito = ripara(percorso); });

    if (LinguaParole() == Lingua::Italiano)
        aiutoInItaliano(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& errore) {
        const int codice = app.exit(errore);
        return codice == 0 ? esitoFatto : esitoUso;
    }
    return esito;
}
