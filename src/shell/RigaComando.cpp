/*
 * Turns the program's arguments into a RigaComando: either a run of the viewer with what it should
 * open, or a text and an exit status to print. Parsing uses QCommandLineParser without an
 * application object. The help and error texts are picked in Italian or English through the
 * caller's function once the arguments are read. The checks run in a fixed order: parse errors,
 * help, version, the language value, then the picture options, the folder options and the game
 * files.
 */
#include "RigaComando.h"

#include <QCommandLineParser>
#include <functional>
#include <string>

namespace zarvo {

namespace {

// Each language's help is written out in full, and the descriptions given to the parser's options
// below are never shown, since the parser's own help is not used.
QString TestoAiuto(Lingua lingua)
{
    if (lingua == Lingua::Italiano)
        return QStringLiteral(
            "Uso: zarvo [FILE.zrv]\n"
            "     zarvo --stats [CARTELLA]\n"
            "     zarvo --library [CARTELLA]\n"
            "Rivede una partita di Burraco salvata nel suo file .zrv.\n"
            "Con FILE la partita si apre subito; se no, la sceglie il pulsante di apertura.\n"
            "Con --stats si apre anche la finestra \"Statistiche\", con i numeri di ogni\n"
            "partita salvata in CARTELLA e nelle sue sottocartelle (un file di partita vale\n"
            "per la sua cartella; senza: \"Le mie partite\" accanto al programma, come per\n"
            "il pulsante di apertura); F3 sul pannello la apre anche dopo.\n"
            "Con --library si apre anche la finestra \"Archivio partite\", con ogni partita\n"
            "delle cartelle dell'archivio, CARTELLA compresa; F4 la apre anche dopo.\n"
            "\n"
            "     zarvo --render FILE --to N [--user NOME] [--scale S] [--as-seen]\n"
            "           [-o OUT.png]\n"
            "scrive un'immagine PNG del tavolo dopo la mossa N di FILE (dove si ferma\n"
            "zarvo-cli replay --to N), vista dalla sedia di NOME (senza: il tuo nome),\n"
            "grande S volte 1018 x 743 pixel (senza: 1, da 0.25 a 8), come l'hai vista tu\n"
            "con --as-seen, in OUT.png (senza: il nome di FILE senza .zrv, poi\n"
            "-mossa-N.png, nella cartella corrente). Non apre finestre e funziona anche\n"
            "con un visore aperto.\n"
            "\n"
            "Opzioni:\n"
            "  -h, --help     Mostra questo aiuto ed esce.\n"
            "  -v, --version  Mostra la versione ed esce.\n"
            "  --stats        Apre anche le statistiche delle partite salvate in CARTELLA.\n"
            "  --library      Apre anche l'archivio, aggiungendovi le partite in CARTELLA.\n"
            "  --lang it|en   Parla italiano o inglese, comunque siano impostazioni e locale.\n"
            "  --render FILE  Scrive un'immagine del tavolo di FILE dopo la mossa N (--to N).\n");
    // Any language other than Italian gets the English text.
    return QStringLiteral(
        "Usage: zarvo [FILE.zrv]\n"
        "       zarvo --stats [FOLDER]\n"
        "       zarvo --library [FOLDER]\n"
        "Replays a saved game of Burraco from its .zrv file.\n"
        "With FILE the game opens at once; otherwise the open button chooses it.\n"
        "With --stats the window \"Statistiche\" opens too, with the figures of every\n"
        "game saved in FOLDER and its subfolders (a game file stands for its folder;\n"
        "default: \"Le mie partite\" beside the program, as for the open button);\n"
        "F3 on the panel opens it later.\n"
        "With --library the window \"Archivio partite\" opens too, listing every game\n"
        "of the library's folders, FOLDER added to them; F4 opens it later.\n"
        "\n"
        "       zarvo --render FILE --to N [--user NAME] [--scale S] [--as-seen] [-o OUT.png]\n"
        "writes a PNG picture of the table after move N of FILE (as zarvo-cli replay\n"
        "--to N stops there), seen from NAME's chair (default: your name), S times\n"
        "1018 x 743 pixels (default 1, from 0.25 to 8), as you saw it with --as-seen,\n"
        "to OUT.png (default: FILE's name without .zrv, then -mossa-N.png, in the\n"
        "current folder). It opens no window and runs beside an open viewer.\n"
        "\n"
        "Options:\n"
        "  -h, --help     Show this help and exit.\n"
        "  -v, --version  Show the version and exit.\n"
        "  --stats        Open the statistics of the saved games in FOLDER too.\n"
        "  --library      Open the game library too, adding the games in FOLDER.\n"
        "  --lang it|en   Speak Italian or English, whatever the settings and the locale.\n"

        "  --render FILE  Write a picture of the table of FILE after move N (--to N).\n");
}

} // namespace

RigaComando LeggiRigaComando(
    const QStringList& argomenti, const std::function<Lingua(std::optional<Lingua>)>& linguaDelTesto)
{
    const QString programma = QStringLiteral("zarvo");
    QCommandLineParser parser;
    // In this mode a single dash followed by a word is read as a long option. So -render equals
    // --render and -o is the option named o, while grouped flags such as -hv read as one unknown
    // option and fail.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption aiuto(
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."));
    const QCommandLineOption versione(
        {QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version and exit."));
    const QCommandLineOption statistiche(
        QStringLiteral("stats"), QStringLiteral("Open the statistics of the saved games in FOLDER too."));
    const QCommandLineOption disegna(QStringLiteral("render"),
        QStringLiteral("Write a PNG picture of the table of FILE, with no window."), QStringLiteral("FILE"));
    const QCommandLineOption mossa(QStringLiteral("to"),
        QStringLiteral("The picture shows the table after move N."), QStringLiteral("N"));
    const QCommandLineOption utente(
        QStringLiteral("user"), QStringLiteral("Seen from NAME's chair."), QStringLiteral("NAME"));
    const QCommandLineOption scala(
        QStringLiteral("scale"), QStringLiteral("The size, 1 for 1018 x 743 pixels."), QStringLiteral("S"));
    const QCommandLineOption comeLaVide(QStringLiteral("as-seen"), QStringLiteral("As the user saw it."));
    const QCommandLineOption destinazione(
        QStringLiteral("o"), QStringLiteral("The picture's file."), QStringLiteral("OUT.png"));
    parser.addOption(aiuto);
    parser.addOption(versione);
    const QCommandLineOption archivio(QStringLiteral("library"),
        QStringLiteral("Open the game library too, adding the saved games in FOLDER to it."));
    parser.addOption(statistiche);
    parser.addOption(archivio);
    const QCommandLineOption lingua(
        QStringLiteral("lang"), QStringLiteral("Speak LANG: it or en."), QStringLiteral("LANG"));
    parser.addOption(lingua);
    for (const QCommandLineOption* opzione : {&disegna, &mossa, &utente, &scala, &comeLaVide, &destinazione})
        parser.addOption(*opzione);

    RigaComando riga;
    // parse, not process: it neither prints nor exits, so every outcome goes back to the caller as
    // data.
    const bool letta = parser.parse(argomenti);
    // The help and the messages speak as the run will, before any catalogue is loaded.
    const bool inInglese
        = linguaDelTesto(letta && parser.isSet(lingua) ? LinguaDaOpzione(parser.value(lingua).toStdString())
                                                       : std::nullopt)
        == Lingua::Inglese;
    // Picks the text in the run's language, reading either literal as UTF-8.
    const auto parla = [&](const char* italiano, const char* inglese) {
        return QString::fromUtf8(inInglese ? inglese : italiano);
    };
    // Every error sets exit status 2, stops the start and returns a copy of riga, keeping whatever
    // was already set. For example, zarvo a.zrv b.zrv in English gives "zarvo: only one game file
    // can be opened, got 2 (try --help)" followed by a newline.
    const auto errore = [&](const QString& testo) {
        riga.avvia = false;
        riga.stato = 2;
        riga.errore = programma + QStringLiteral(": ") + testo + parla(" (prova --help)", " (try --help)")
            + QLatin1Char('\n');
        return riga;
    };
    // When parsing fails, letta is false and the --lang value is not consulted, so the message
    // speaks the language chosen for no --lang.
    if (!letta)
        return errore(parser.errorText());
    // Help comes before every other check, so zarvo --help --lang xx prints the help instead of
    // the language error.
    if (parser.isSet(aiuto)) {
        riga.avvia = false;
        riga.uscita = TestoAiuto(inInglese ? Lingua::Inglese : Lingua::Italiano);
        return riga;
    }
    if (parser.isSet(versione)) {
        riga.avvia = false;
        // The version comes from the ZARVO_VERSION macro, pasted into the literal at compile time.
        riga.uscita = programma + QStringLiteral(" " ZARVO_VERSION "\n");
        return riga;
    }
    if (parser.isSet(lingua)) {
        riga.lingua = LinguaDaOpzione(parser.value(lingua).toStdString());
        // A value LinguaDaOpzione does not recognise is refused here.
        if (!riga.lingua)
            return errore(parla("--lang vuole it o en, non %1", "--lang takes it or en, got %1")
                              .arg(parser.value(lingua)));
    }
    const QStringList file = parser.positionalArguments();
    // Any option that belongs to a picture sends the line down this branch, so --to 5 alone fails
    // with the message that it goes with --render.
    const bool perImmagine = parser.isSet(disegna) || parser.isSet(mossa) || parser.isSet(utente)
        || parser.isSet(scala) || parser.isSet(comeLaVide) || parser.isSet(destinazione);
    if (perImmagine) {
        if (!parser.isSet(disegna))
            return errore(parla("--to, --user, --scale, --as-seen e -o vanno con --render",
                "--to, --user, --scale, --as-seen and -o go with --render"));
        if (!parser.isSet(mossa))
            return errore(parla("--render vuole --to N", "--render needs --to N"));
        // A picture run excludes a positional game file and both folder windows.
        if (!file.isEmpty() || parser.isSet(statistiche) || parser.isSet(archivio))
            return errore(parla("--render non va con un'altra partita, --stats o --library",
                "--render takes no other game, --stats or --library"));
        RichiestaImmagine richiesta;
        richiesta.file = parser.value(disegna);
        bool numero = false;
        // Only that the text parses as an int is checked here: "12" gives 12, while "12a" is
        // refused.
        richiesta.mossa = parser.value(mossa).toInt(&numero);
        if (!numero)
            return errore(parla("--to %1: non è un numero di mossa", "--to %1: not a move number")
                              .arg(parser.value(mossa)));
        if (parser.isSet(scala)) {
            richiesta.scala = parser.value(scala).toDouble(&numero);
            // Written as a negated range so that a NaN, failing both comparisons, is refused too.
            // 0.25 and 8 themselves are accepted; 0.2 is not.
            if (!numero || !(richiesta.scala >= 0.25 && richiesta.scala <= 8))
                return errore(parla(
                    "--scale %1: non è un numero da 0.25 a 8", "--scale %1: not a number from 0.25 to 8")
                                  .arg(parser.value(scala)));
        }
        // Left unset when absent, so an absent --user differs from an empty name.
        if (parser.isSet(utente))
            richiesta.utente = parser.value(utente);
        richiesta.comeLaVide = parser.isSet(comeLaVide);
        // An absent -o yields an empty string, which stands for the default file name.
        richiesta.destinazione = parser.value(destinazione);
        riga.immagine = richiesta;
        return riga;
    }
    // The two windows cannot both be asked for; each alone takes at most one positional argument,
    // read as a folder rather than a game.
    if (parser.isSet(statistiche) && parser.isSet(archivio))
        return errore(
            parla("--stats e --library non vanno insieme", "--stats and --library cannot go together"));
    if (parser.isSet(archivio)) {
        if (file.size() > 1)
            return errore(
                parla("--library vuole una sola cartella, non %1", "--library takes one folder, got %1")
                    .arg(file.size()));
        riga.archivio = true;
        // value(0) gives an empty string when no folder was given, which stands for the default
        // folder.
        riga.cartellaArchivio = file.value(0);
        return riga;
    }
    if (parser.isSet(statistiche)) {
        if (file.size() > 1)
            return errore(parla("--stats vuole una sola cartella, non %1", "--stats takes one folder, got %1")
                              .arg(file.size()));
        riga.statistiche = true;
        riga.cartellaStatistiche = file.value(0);
        return riga;
    }
    // With no window option, positional arguments are game files, and only one can be opened.
    if (file.size() > 1)
        return errore(
            parla("si apre una partita alla volta, non %1", "only one game file can be opened, got %1")
                .arg(file.size()));
    if (!file.isEmpty())
        riga.file = file.front();
    // With no arguments at all the defaults stay: the viewer starts with no game.
    return riga;
}

} // namespace zarvo
