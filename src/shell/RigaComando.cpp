#include "RigaComando.h"

#include <QCommandLineParser>
#include <string>

namespace zarvo {

RigaComando LeggiRigaComando(const QStringList& argomenti)
{
    const QString programma = QStringLiteral("zarvo");
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption aiuto(
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."));
    const QCommandLineOption versione(
        {QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version and exit."));
    const QCommandLineOption statistiche(
        QStringLiteral("stats"), QStringLiteral("Open the statistics of the saved games in FOLDER too."));
    parser.addOption(aiuto);
    parser.addOption(versione);
    const QCommandLineOption archivio(QStringLiteral("library"),
        QStringLiteral("Open the game library too, adding the saved games in FOLDER to it."));
    parser.addOption(statistiche);
    parser.addOption(archivio);
    const QCommandLineOption lingua(
        QStringLiteral("lang"), QStringLiteral("Speak LANG: it or en."), QStringLiteral("LANG"));
    parser.addOption(lingua);

    RigaComando riga;
    const auto errore = [&](const QString& testo) {
        riga.avvia = false;
        riga.stato = 2;
        riga.errore = programma + QStringLiteral(": ") + testo + QStringLiteral(" (try --help)\n");
        return riga;
    };
    if (!parser.parse(argomenti))
        return errore(parser.errorText());
    if (parser.isSet(aiuto)) {
        riga.avvia = false;
        riga.uscita = QStringLiteral(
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
            "Options:\n"
            "  -h, --help     Show this help and exit.\n"
            "  -v, --version  Show the version and exit.\n"
            "  --stats        Open the statistics of the saved games in FOLDER too.\n"
            "  --library      Open the game library too, adding the games in FOLDER.\n"
            "  --lang it|en   Speak Italian or English, whatever the settings and the locale.\n");
        return riga;
    }
    if (parser.isSet(versione)) {
        riga.avvia = false;
        riga.uscita = programma + QStringLiteral(" " ZARVO_VERSION "\n");
        return riga;
    }
    if (parser.isSet(lingua)) {
        riga.lingua = LinguaDaOpzione(parser.value(lingua).toStdString());
        if (!riga.lingua)
            return errore(QStringLiteral("--lang takes it or en, got %1").arg(parser.value(lingua)));
    }
    const QStringList file = parser.positionalArguments();
    if (parser.isSet(statistiche) && parser.isSet(archivio))
        return errore(QStringLiteral("--stats and --library cannot go together"));
    if (parser.isSet(archivio)) {
        if (file.size() > 1)
            return errore(QStringLiteral("--library takes one folder, got %1").arg(file.size()));
        riga.archivio = true;
        riga.cartellaArchivio = file.value(0);
        return riga;
    }
    if (parser.isSet(statistiche)) {
        if (file.size() > 1)
            return errore(QStringLiteral("--stats takes one folder, got %1").arg(file.size()));
        riga.statistiche = true;
        riga.cartellaStatistiche = file.value(0);
        return riga;
    }
    if (file.size() > 1)
        return errore(QStringLiteral("only one game file can be opened, got %1").arg(file.size()));
    if (!file.isEmpty())
        riga.file = file.front();
    return riga;
}

} // namespace zarvo
