/*
 * Entry point of the windowless tool. It chooses the language of its words first, then builds a
 * CLI11 parser whose subcommands each run one helper and store its exit status in a shared
 * variable returned after parsing. The game helpers open a file in a Sessione over a headless
 * AmbienteSenzaFinestre that prints every report to stderr, check it through apriEAnalizza, then
 * list, export, replay, draw or review it. Stats reads many files directly, and library works
 * through ComandiArchivio. Exit status is 0 when done, 1 when a file or database cannot be used,
 * and 2 for a usage error.
 */
#include "ComandiArchivio.h"
#include "Parole.h"
#include "Replay.h"
#include "RigaAvanzamento.h"
#include "Rilievi.h"
#include "Statistiche.h"
#include "TestoJson.h"
#include "base/Cp1252.h"
#include "base/ErrorReport.h"
#include "base/Impostazioni.h"
#include "base/Lingua.h"
#include "base/Testi.h"
#include "base/Traduzione.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Riproduzione.h"
#include "engine/Sessione.h"
#include "export/Esportazioni.h"
#include "forme/FormeJson.h"
#include "forme/PosizioneJson.h"
#include "forme/TavoloJson.h"
#include "log/Apertura.h"
#include "log/Partita.h"
#include "review/Revisore.h"
#include "stats/Figure.h"
#include "stats/Raccolta.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

using namespace zarvo;

// The three exit statuses the footer promises. Usage errors, whether from the parser or a --to out
// of range, give 2.
constexpr int esitoFatto = 0;
constexpr int esitoFileNonApribile = 1;
constexpr int esitoUso = 2;

// Every report goes to stderr as the seven lines the viewer would show.
CollectingErrorReport::Ascoltatore stampaSuStderr()
{
    // The program name is taken once, when the listener is made, and each report is converted from
    // Windows-1252 as it is printed.
    return [nome = NomeProgramma()](const Segnalazione& segnalazione) {
        std::cerr << Cp1252ToUtf8(TestoSegnalazione(nome, segnalazione)) << '\n';
    };
}

// Opens and analyses a game as the open button does; false when the file
// cannot be used, with the reason already on stderr.
bool apriEAnalizza(const std::string& percorso, Sessione& sessione)
{
    // Every outcome of opening is handled, so only an accepted file goes on. An absent file and a
    // rejected one print their own line here, while Errore adds none.
    switch (sessione.Apri(percorso)) {
    case EsitoApertura::FileAssente:
        std::cerr << "zarvo-cli: " << percorso << ": " << Parola("zarvo-cli", "il file non esiste") << '\n';
        return false;
    case EsitoApertura::Errore:
        return false;
    case EsitoApertura::Rifiutato:
        std::cerr << TestoDelNucleo(testoFileCorrotto) << '\n';
        return false;
    case EsitoApertura::Accettato:
        break;
    }
    return true;
}

// False, having said so, when --to names no move of the game.
bool mossaDellaPartita(std::int32_t mossa, const Partita& partita)
{
    // Move 0 is allowed as well as the last move, so a game of 40 moves accepts 0 to 40 and
    // refuses 41.
    if (mossa >= 0 && mossa <= partita.NumMosse())
        return true;
    std::cerr << "zarvo-cli: "
              << Riempi(Parola("zarvo::DisegnoPosizione", "--to %1: le mosse della partita vanno da 0 a %2"),
                     {Cifre(mossa), Cifre(partita.NumMosse())})
              << '\n';
    return false;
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
        // Lines are gathered as UTF-8 and written out once the buffer passes 65536 bytes, so a
        // long event list never sits whole in memory. The last part is written after the loop.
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
    // Both files are written through the environment's report, so a failure to write is printed as
    // a report and the status stays 0.
    SalvaPartitaInChiaro(sessione.partita(), esterno.ambiente().report);
    SalvaTalloni(sessione.partita(), esterno.ambiente().report);
    return esitoFatto;
}

int riproduci(const std::string& percorso, const std::optional<std::string>& utente, std::optional<int> finoA,
    bool json)
{
    AmbienteSenzaFinestre esterno(false, stampaSuStderr());
    // Called before the session is built on the environment, as in table and review.
    esterno.saltaVoli();
    Sessione sessione(esterno.ambiente());
    // The reference is to the session's game and is read only after opening succeeds.
    const Partita& partita = sessione.partita();
    if (!apriEAnalizza(percorso, sessione))
        return esitoFileNonApribile;
    // --to is checked only after opening, since its range depends on the game's number of moves;
    // an out-of-range move gives 2.
    if (finoA && !mossaDellaPartita(*finoA, partita))
        return esitoUso;

    // With no --user, the name comes from the viewer's settings, as the option's help says.
    const std::string utenteScelto = NomeUtente(utente);
    const EsitoReplay esito = finoA ? Riproduci(sessione, utenteScelto, esterno, *finoA)
                                    : Riproduci(sessione, utenteScelto, esterno);
    const StatoGioco& stato = sessione.stato();
    if (json) {
        // The document carries every report collected during the run alongside the replay itself.
        nlohmann::json documento = ReplayJson(partita, stato, esito, esterno.report().segnalazioni());
        if (finoA) {
            // The position comes from the jump the viewer makes, not from the run above.
            sessione.VaiAMossa(*finoA);
            // stato is a reference to the session's state, so after the jump it describes the
            // position at move N.
            documento["position"] = Posizione(*finoA, stato);
        }
        std::cout << TestoJson(documento) << '\n';
    } else {
        std::string tabella = ComeTabella(partita, stato, esito);
        if (finoA) {
            // The hand tables are built before the jump and the position lines after it.
            sessione.VaiAMossa(*finoA);
            tabella += PosizioneInTabella(partita, *finoA, stato);
        }
        // The whole table is built in Windows-1252 and converted once, just before printing.
        std::cout << Cp1252ToUtf8(tabella);
    }
    return esitoFatto;
}

// The table after move N as the viewer's picture of it (zarvo --render)
// shows it: opened, loaded at the user's chair, moved to silently.
int tavolo(const std::string& percorso, const std::optional<std::string>& utente, int finoA, bool comeLaVide)
{
    AmbienteSenzaFinestre esterno(false, stampaSuStderr());
    esterno.saltaVoli();
    Sessione sessione(esterno.ambiente());
    if (!apriEAnalizza(percorso, sessione))
        return esitoFileNonApribile;
    if (!mossaDellaPartita(finoA, sessione.partita()))
        return esitoUso;
    // The user's chair is loaded before the jump, so move N is shown from that seat, and --as-seen
    // covers what that seat could not see.
    sessione.Carica(NomeUtente(utente));
    sessione.VaiAMossa(finoA);
    std::cout << TavoloDellaSessione(sessione, comeLaVide, LinguaParole()).dump(2) << '\n';
    return esitoFatto;
}

int rivedi(const std::string& percorso, const std::optional<std::string>& utente, bool json)
{
    AmbienteSenzaFinestre esterno(false, stampaSuStderr());
    esterno.saltaVoli();
    Sessione sessione(esterno.ambiente());
    if (!apriEAnalizza(percorso, sessione))
        return esitoFileNonApribile;
    // Only the review is kept from the replay's result.
    const Revisione revisione = RiproduciERivedi(sessione, NomeUtente(utente), esterno).revisione;
    if (json)
        std::cout << TestoJson(RevisioneJson(revisione)) << '\n';
    else
        std::cout << RevisioneTesto(revisione);
    return esitoFatto;
}

int ripara(const std::string& percorso)
{
    Partita partita;
    // RiparaPartita receives the game with only its file name set.
    partita.NomeFile = percorso;
    CollectingErrorReport report(stampaSuStderr());
    // Existence is checked first, so an absent file gets the same message as in the other commands
    // rather than a repair result.
    if (!EsisteFile(percorso)) {
        std::cerr << "zarvo-cli: " << percorso << ": " << Parola("zarvo-cli", "il file non esiste") << '\n';
        return esitoFileNonApribile;
    }
    const EsitoRiparazione esito = RiparaPartita(partita, report);
    const std::string testo = TestoDelNucleo(TestoRiparazione(esito));
    // A repaired or undamaged file prints its outcome on stdout with status 0. An unrepairable one
    // prints on stderr and gives 1. Nulla gives 1 with no text of its own.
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

// Output form of stats. --json wins over --csv in the callback, and the parser also makes the two
// exclusive.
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
    // The progress line is closed before any figures are printed, so the output starts on a fresh
    // line.
    const Raccolta raccolta = LeggiPartite(percorsi, riga.avanzamento());
    riga.chiudi();
    const Figure figure = CalcolaFigure(raccolta.partite, NomeUtente(utente));
    switch (formato) {
    case Formato::Json:
        std::cout << TestoJson(StatisticheJson(raccolta.partite, raccolta.nonLetti, figure)) << '\n';
        break;
    case Formato::Csv:
        std::cout << StatisticheCsv(raccolta, figure, partite);
        break;
    case Formato::Tabella:
        std::cout << StatisticheTabella(raccolta, figure, partite);
        break;
    }
    // Figures are printed even when no game was read; status 1 then tells scripts so.
    return raccolta.partite.empty() ? esitoFileNonApribile : esitoFatto;
}

// The --lang option, read before the help texts are written in its language;
// the parser checks it again with the others.
std::optional<Lingua> linguaRichiesta(int argc, char** argv)
{
    // argv is scanned by hand because the help texts are built before parsing. Both "--lang en"
    // and "--lang=en" count, the first one found wins, and a --lang with nothing after it is
    // ignored.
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
    // Only the default group names are replaced, so groups the tool names itself keep theirs.
    for (CLI::Option* opzione : comando.get_options())
        if (opzione->get_group() == "Options")
            opzione->group("Opzioni");
    // The empty filter returns every subcommand, and the recursion reaches library's own
    // subcommands too.
    for (CLI::App* sotto : comando.get_subcommands({})) {
        if (sotto->get_group() == "Subcommands")
            sotto->group("Sottocomandi");
        aiutoInItaliano(*sotto);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The language is fixed before any Parola call, since every description below is translated as
    // it is written. --lang comes first, then Zarvo's saved choice, then the environment's
    // locales.
    ImpostaLinguaParole(ScegliLingua(
        linguaRichiesta(argc, argv), LeggiSceltaLingua(PercorsoImpostazioniZarvo()), LingueAmbiente()));
    CLI::App app {
        Parola("zarvo-cli", "Legge le partite di Burraco salvate (.zrv) senza finestre."), "zarvo-cli"};
    // --lang, the help and the version are taken after a subcommand too.
    app.fallthrough();
    std::string lingua;
    // The parsed value is only checked against it and en, not used: the language was already
    // chosen from argv above.
    app.add_option("--lang", lingua,
           Parola("zarvo-cli",
               "la lingua dei testi: it o en (predefinita: le impostazioni di Zarvo, poi il locale)"))
        ->check(CLI::IsMember({"it", "en"}));
    // Help and version descriptions are translated like the rest.
    app.set_help_flag("-h,--help", Parola("zarvo-cli", "Mostra questo aiuto ed esce"));
    // The version text is fixed at build time by ZARVO_VERSION.
    app.set_version_flag("--version", "zarvo-cli " ZARVO_VERSION,
        Parola("zarvo-cli", "Mostra la versione del programma ed esce"));
    using Parole = std::pair<const char*, const char*>;
    // CLI11's fixed labels get Italian words only when the chosen language is Italian.
    if (LinguaParole() == Lingua::Italiano)
        for (const auto& [chiave, parola] : {Parole {"Usage", "Uso"}, Parole {"OPTIONS", "OPZIONI"},
                 Parole {"SUBCOMMAND", "SOTTOCOMANDO"}, Parole {"SUBCOMMANDS", "SOTTOCOMANDI"},
                 Parole {"Positionals", "Posizionali"}, Parole {"REQUIRED", "OBBLIGATORIO"},
                 Parole {"Excludes", "Esclude"}, Parole {"Needs", "Richiede"}})
            app.get_formatter()->label(chiave, parola);
    // Exactly one subcommand must be given; library repeats the rule for its own.
    app.require_subcommand(1);
    app.footer(Parola("zarvo-cli",
        "Stato d'uscita: 0 fatto, 1 file assente, illeggibile o corrotto (stats: nessuna partita letta), 2 "
        "errore d'uso."));

    // One path and one status serve every subcommand, since only one runs and its callback, run
    // during parsing, sets esito.
    std::string percorso;
    int esito = esitoFatto;

    auto* list = app.add_subcommand(
        "list", Parola("zarvo-cli", "Stampa la lista degli eventi di una partita, una riga per voce."));
    list->add_option("FILE", percorso, Parola("zarvo-cli", "la partita salvata"))->required();
    list->callback([&] { esito = elenca(percorso); });

    auto* exportCmd = app.add_subcommand("export",
        Parola("zarvo-cli",
            "Scrive la lista degli eventi (FILE senza estensione + .txt) e i talloni (+ _Talloni.txt)."));
    exportCmd->add_option("FILE", percorso, Parola("zarvo-cli", "la partita salvata"))->required();
    exportCmd->callback([&] { esito = esporta(percorso); });

    // utente and json are shared by replay, review and stats, of which only one runs.
    std::optional<std::string> utente;
    std::optional<int> finoA;
    bool json = false;
    auto* replay = app.add_subcommand("replay",
        Parola("zarvo-cli", "Riproduce ogni mossa senza finestre e stampa il punteggio di ogni mano."));
    replay->add_option("FILE", percorso, Parola("zarvo-cli", "la partita salvata"))->required();
    replay->add_option("--user", utente,
        Parola("zarvo-cli",
            "il tuo nome sul servizio, che sceglie da quale sedia si vede la partita "
            "(predefinito: Utente nella sezione Installazione di ~/.config/Ombrelio2013.conf)"));
    replay->add_option("--to", finoA,
        Parola("zarvo-cli",
            "si ferma dopo la mossa N (da 0 al numero delle mosse) e stampa a che punto è la partita: la "
            "mano, "
            "la "
            "mossa e i totali; con --json, anche il tavolo dopo di essa, come \"position\""));
    replay->add_flag("--json", json, Parola("zarvo-cli", "stampa la riproduzione come documento JSON"));
    replay->callback([&] { esito = riproduci(percorso, utente, finoA, json); });

    // table's --to is required, unlike replay's, and is a plain int.
    int mossaTavolo = 0;
    bool comeLaVide = false;
    auto* table = app.add_subcommand("table",
        Parola("zarvo-cli",
            "Stampa come documento JSON il tavolo dopo la mossa N, come lo disegna il visore: ogni carta con "
            "il "
            "suo posto, il suo livello e la sua figura del mazzo, ogni scritta nella lingua dei testi, i "
            "segni, "
            "la barra del tallone e la griglia delle mosse."));
    table->add_option("FILE", percorso, Parola("zarvo-cli", "la partita salvata"))->required();
    table
        ->add_option("--to", mossaTavolo,
            Parola("zarvo-cli", "la mossa dopo la quale si guarda il tavolo (da 0 al numero delle mosse)"))
        ->required();
    table->add_option(
        "--user", utente, Parola("zarvo-cli", "il tuo nome sul servizio (predefinito: come per replay)"));
    table->add_flag("--as-seen", comeLaVide,
        Parola("zarvo-cli", "copre le carte che allora non vedevi, come l'hai vista tu"));
    table->callback([&] { esito = tavolo(percorso, utente, mossaTavolo, comeLaVide); });

    auto* review = app.add_subcommand("review",
        Parola("zarvo-cli",
            "Riproduce ogni mossa senza finestre ed elenca i punti da rivedere: scarti che hanno regalato la "
            "pila o che chi l'ha raccolta ha calato, jolly e 2 scartati, mani chiuse con carte ancora in "
            "mano; "
            "poi "
            "il conto di ogni giocatore."));
    review->add_option("FILE", percorso, Parola("zarvo-cli", "la partita salvata"))->required();
    review->add_option(
        "--user", utente, Parola("zarvo-cli", "il tuo nome sul servizio (predefinito: come per replay)"));
    review->add_flag("--json", json, Parola("zarvo-cli", "stampa i punti e i conti come documento JSON"));
    review->callback([&] { esito = rivedi(percorso, utente, json); });

    std::vector<std::string> percorsi;
    bool csv = false;
    bool partite = false;
    auto* stats = app.add_subcommand("stats",
        Parola("zarvo-cli",
            "Riproduce ogni partita nei percorsi e stampa le cifre di ogni giocatore; esce con 1 quando non "
            "ha "
            "potuto leggere nessuna partita."));
    stats
        ->add_option("PATH", percorsi,
            Parola("zarvo-cli", "una partita salvata, o una cartella in cui cercare i *.zrv"))
        ->required();
    stats->add_option("--user", utente,
        Parola("zarvo-cli", "il tuo nome sul servizio, in cima all'elenco (predefinito: come per replay)"));
    auto* statsJson = stats->add_flag(
        "--json", json, Parola("zarvo-cli", "stampa le cifre e ogni partita come documento JSON"));
    // --csv cannot be given with --json.
    stats->add_flag("--csv", csv, Parola("zarvo-cli", "stampa le cifre come valori separati da virgole"))
        ->excludes(statsJson);
    stats->add_flag("--games", partite, Parola("zarvo-cli", "aggiunge una riga per partita"));
    stats->callback([&] {
        esito = statistiche(percorsi, utente,
            json      ? Formato::Json
                : csv ? Formato::Csv
                      : Formato::Tabella,
            partite);
    });

    // With no --db, the library uses its default SQLite file.
    std::optional<std::string> db;
    auto* library = app.add_subcommand("library",
        Parola("zarvo-cli",
            "Tiene ogni partita delle tue cartelle in un database e le elenca o le conta senza riprodurle."));
    library->add_option("--db", db,
        Parola("zarvo-cli",
            "il database: un file SQLite (predefinito: $XDG_DATA_HOME/Zarvo/archivio.sqlite), o l'archivio "
            "condiviso di un server PostgreSQL, postgresql://UTENTE@HOST[:PORTA]/DATABASE, con la password "
            "in "
            "~/.pgpass o PGPASSWORD e mai nell'indirizzo"));
    // library does nothing by itself; one of scan, games, stats, ranking or copy is required.
    library->require_subcommand(1);
    auto* scan = library->add_subcommand("scan",
        Parola("zarvo-cli",
            "Aggiunge i percorsi alle cartelle dell'archivio e legge le loro partite nuove e cambiate."));
    // scan reuses percorsi; with none given, the scan refreshes every folder.
    scan->add_option("PATH", percorsi,
        Parola("zarvo-cli",
            "una cartella in cui cercare i *.zrv, o una partita salvata (predefinito: ogni cartella)"));
    scan->callback([&] { esito = ArchivioScansiona(db, percorsi); });
    FiltroRiga filtro;
    // The same filter options are attached to games, stats and ranking, all bound to one
    // FiltroRiga, which only the chosen subcommand fills.
    const auto filtri = [&](CLI::App* comando) {
        // Dates are checked by ControllaGiorno. Its reason text becomes the parser's error, so a
        // bad date exits with 2.
        const CLI::Validator giorno(ControllaGiorno, "YYYY-MM-DD");
        comando->add_option(
            "--player", filtro.giocatore, Parola("zarvo-cli", "solo le partite giocate da questo giocatore"));
        comando->add_option("--partner", filtro.compagno,
            Parola("zarvo-cli",
                "solo le partite in cui questo giocatore era compagno del --player (predefinito: tuo "
                "compagno)"));
        comando->add_option("--opponent", filtro.avversario,
            Parola("zarvo-cli",
                "solo le partite in cui questo giocatore era avversario del --player (predefinito: tuo "
                "avversario)"));
        comando
            ->add_option(
                "--since", filtro.dal, Parola("zarvo-cli", "solo le partite salvate in questo giorno o dopo"))
            ->check(giorno);
        comando
            ->add_option(
                "--until", filtro.al, Parola("zarvo-cli", "solo le partite salvate in questo giorno o prima"))
            ->check(giorno);
        comando->add_option("--user", filtro.utente,
            Parola("zarvo-cli", "il tuo nome sul servizio (predefinito: come per replay)"));
        comando->add_flag("--json", filtro.json, Parola("zarvo-cli", "stampa un documento JSON"));
    };
    auto* games = library->add_subcommand(
        "games", Parola("zarvo-cli", "Elenca le partite dell'archivio, dalla più recente."));
    filtri(games);
    games->callback([&] { esito = ArchivioPartite(db, filtro); });
    auto* libraryStats = library->add_subcommand("stats",
        Parola("zarvo-cli", "Stampa le cifre di ogni giocatore sulle partite dell'archivio, come stats."));
    filtri(libraryStats);
    libraryStats->callback([&] { esito = ArchivioStatistiche(db, filtro); });
    auto* ranking = library->add_subcommand("ranking",
        Parola("zarvo-cli",
            "Stampa la classifica Glicko-2 dei giocatori delle partite dell'archivio, dal rating più alto: "
            "ogni giorno è un periodo, ogni partita finita conta contro ogni avversario."));
    filtri(ranking);
    ranking->callback([&] { esito = ArchivioClassifica(db, filtro); });
    std::string da;
    std::string a;
    auto* copy = library->add_subcommand("copy",
        Parola("zarvo-cli",
            "Copia le cartelle, i file e le partite di un archivio in un altro, che tiene quello che aveva: "
            "da SQLite a PostgreSQL o al contrario."));
    // copy's --to belongs to this subcommand only and is separate from replay's and table's.
    copy->add_option("--from", da, Parola("zarvo-cli", "l'archivio da copiare"))->required();
    copy->add_option("--to", a, Parola("zarvo-cli", "l'archivio che riceve la copia"))->required();
    copy->callback([&] { esito = ArchivioCopia(da, a); });

    auto* repair = app.add_subcommand("repair",
        Parola("zarvo-cli",
            "Aggiunge i byte finali 0xBB perduti (al più tre) a un file di partita che ha perso solo la "
            "fine; "
            "esce con "
            "1 quando così non supererebbe il controllo della firma, e lo lascia com'era."));
    repair->add_option("FILE", percorso, Parola("zarvo-cli", "la partita salvata"))->required();
    repair->callback([&] { esito = ripara(percorso); });

    // Called after every subcommand is added, so the renaming reaches them all.
    if (LinguaParole() == Lingua::Italiano)
        aiutoInItaliano(app);
    try {
        // Callbacks run inside parse, so the chosen command's work is done when it returns.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& errore) {
        // Help and version also arrive as ParseError. app.exit prints them and returns 0, which
        // stays 0, while any real error becomes 2.
        const int codice = app.exit(errore);
        return codice == 0 ? esitoFatto : esitoUso;
    }
    return esito;
}
