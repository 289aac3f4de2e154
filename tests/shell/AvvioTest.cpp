// Start-up: the refusals, the process list, the user's name and the command line.
#include "shell/Avvio.h"

#include "base/Impostazioni.h"
#include "shell/ImpostazioniZarvo.h"
#include "shell/RigaComando.h"
#include "shell/Traduzioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <unistd.h>

using namespace zarvo;

namespace {

// The help's language when the test is not about it.
Lingua inInglese(std::optional<Lingua>)
{
    return Lingua::Inglese;
}

} // namespace

class AvvioTest : public QObject
{
    Q_OBJECT

private slots:
    void secondaCopiaRifiutata();
    void processoAttivo_data();
    void processoAttivo();
    void clientDiGiocoRifiutato();
    void elencoProcessiVedeQuestoProgramma();
    void elencoProcessiSaltaIFileIlleggibili();
    void nomeUtenteComeLoLeggeLoStrumento_data();
    void nomeUtenteComeLoLeggeLoStrumento();
    void rigaComando_data();
    void rigaComando();
    void rigaComandoArchivio_data();
    void rigaComandoArchivio();
    void rigaComandoLingua();
    void aiutoNellaLinguaScelta();
    void sceltaLinguaComeLaLeggeLoStrumento();
};

void AvvioTest::secondaCopiaRifiutata()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("zarvo.lock"));
    {
        const BloccoIstanza prima(percorso);
        QVERIFY(prima.acquisito());
        QVERIFY(RifiutoAvvio(prima, {}).isEmpty());
        const BloccoIstanza seconda(percorso);
        QVERIFY(!seconda.acquisito());
        QCOMPARE(RifiutoAvvio(seconda, {"Ludrenta.exe"}), QStringLiteral("Applicazione già in esecuzione"));
    }
    // The lock file stays behind, as after a crash; it must not keep the next copy out.
    QVERIFY(QFile::exists(percorso));
    const BloccoIstanza dopo(percorso);
    QVERIFY(dopo.acquisito());
}

void AvvioTest::processoAttivo_data()
{
    QTest::addColumn<QString>("processo");
    QTest::addColumn<bool>("attivo");
    QTest::newRow("same name") << "Ludrenta.exe" << true;
    QTest::newRow("other case") << "LUDRENTA.EXE" << true;
    QTest::newRow("Windows path") << "C:\\Giochi\\Ombrelio\\ludrenta.exe" << true;
    QTest::newRow("Unix path") << "/home/a/.wine/Ludrenta.exe" << true;
    QTest::newRow("cut at NUL") << QString::fromLatin1("Ludrenta.exe\0-x", 15) << true;
    QTest::newRow("longer name") << "Ludrenta.exe.bak" << false;
    QTest::newRow("prefix only") << "Ludrenta" << false;
    QTest::newRow("other program") << "zarvo" << false;
}

void AvvioTest::processoAttivo()
{
    QFETCH(QString, processo);
    QFETCH(bool, attivo);
    const std::string nome(processo.toLatin1().constData(), static_cast<std::size_t>(processo.size()));
    QCOMPARE(ProcessoAttivo(clientDiGioco, {"bash", nome, "Xvfb"}), attivo);
}

void AvvioTest::clientDiGiocoRifiutato()
{
    QTemporaryDir cartella;
    const BloccoIstanza blocco(cartella.filePath(QStringLiteral("zarvo.lock")));
    QCOMPARE(RifiutoAvvio(blocco, {"init", "ludrenta.exe"}),
        QStringLiteral("Zarvo non può essere eseguito mentre è in corso una partita."));
}

void AvvioTest::elencoProcessiVedeQuestoProgramma()
{
    // The kernel's name is cut at 15 characters; the first argument gives the whole name.
    const auto processi = ElencoProcessi();
    QVERIFY(ProcessoAttivo("AvvioTest", processi));
    QVERIFY(std::ranges::find(processi, std::string("AvvioTest")) != processi.end());
}

void AvvioTest::elencoProcessiSaltaIFileIlleggibili()
{
    // A folder laid out as /proc. A file whose reading fails, as a process's
    // files do once it has ended, gives nothing: here "comm" is a folder.
    QTemporaryDir proc;
    const auto scrivi = [&](const QString& nome, const QByteArray& byte) {
        QDir().mkpath(QFileInfo(proc.filePath(nome)).path());
        QFile file(proc.filePath(nome));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(byte);
    };
    QVERIFY(QDir().mkpath(proc.filePath(QStringLiteral("123/comm"))));
    static constexpr char riga[] = "/opt/giochi/Carte.exe\0--avvio";
    scrivi(QStringLiteral("123/cmdline"), QByteArray(riga, sizeof riga));
    scrivi(QStringLiteral("456/comm"), "zarvo\n");
    scrivi(QStringLiteral("self/comm"), "altro\n");

    auto processi = ElencoProcessi(QFile::encodeName(proc.path()).toStdString());
    std::ranges::sort(processi);
    QCOMPARE(processi, (std::vector<std::string> {"Carte.exe", "zarvo"}));
}

void AvvioTest::nomeUtenteComeLoLeggeLoStrumento_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("cp1252");
    QTest::newRow("plain") << "Mauro58" << QByteArray("Mauro58");
    QTest::newRow("accented") << "Nicolò" << QByteArray("Nicol\xF2");
    QTest::newRow("spaces and quotes") << " Anna \"la\" Rossa" << QByteArray(" Anna \"la\" Rossa");
    QTest::newRow("unset") << QString() << QByteArray();
}

void AvvioTest::nomeUtenteComeLoLeggeLoStrumento()
{
    QFETCH(QString, nome);
    QFETCH(QByteArray, cp1252);
    {
        QSettings impostazioni(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Ombrelio2013"));
        impostazioni.clear();
        if (!nome.isNull())
            impostazioni.setValue(QStringLiteral("Installazione/Utente"), nome);
    }
    QCOMPARE(QByteArray::fromStdString(LeggiNomeUtenteImpostazioni()), cp1252);
    QCOMPARE(QByteArray::fromStdString(LeggiNomeUtente(PercorsoImpostazioni())), cp1252);
}

void AvvioTest::rigaComando_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<bool>("avvia");
    QTest::addColumn<int>("stato");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("uscita");
    QTest::addColumn<QString>("errore");
    QTest::addColumn<bool>("statistiche");
    QTest::addColumn<QString>("cartella");
    QTest::newRow("nothing") << QStringList {"zarvo"} << true << 0 << ""
                             << ""
                             << "" << false << "";
    QTest::newRow("game") << QStringList {"zarvo", "a b.zrv"} << true << 0 << "a b.zrv"
                          << ""
                          << "" << false << "";
    QTest::newRow("help") << QStringList {"zarvo", "--help"} << false << 0 << ""
                          << "Usage: zarvo [FILE.zrv]\n       zarvo --stats [FOLDER]\n"
                          << "" << false << "";
    QTest::newRow("version") << QStringList {"zarvo", "--version"} << false << 0 << ""
                             << "zarvo 1.0\n"
                             << "" << false << "";
    QTest::newRow("unknown option") << QStringList {"zarvo", "--colore"} << false << 2 << ""
                                    << ""
                                    << "zarvo: Unknown option 'colore'." << false << "";
    QTest::newRow("two games") << QStringList {"zarvo", "a.zrv", "b.zrv"} << false << 2 << ""
                               << ""
                               << "zarvo: only one game file" << false << "";
    QTest::newRow("stats") << QStringList {"zarvo", "--stats"} << true << 0 << ""
                           << ""
                           << "" << true << "";
    QTest::newRow("stats of a folder")
        << QStringList {"zarvo", "--stats", "Vecchie partite"} << true << 0 << ""
        << ""
        << "" << true << "Vecchie partite";
    QTest::newRow("stats of two folders") << QStringList {"zarvo", "--stats", "a", "b"} << false << 2 << ""
                                          << ""
                                          << "zarvo: --stats takes one folder" << false << "";
}

void AvvioTest::rigaComando()
{
    QFETCH(QStringList, argomenti);
    QFETCH(bool, avvia);
    QFETCH(int, stato);
    QFETCH(QString, file);
    QFETCH(QString, uscita);
    QFETCH(QString, errore);
    QFETCH(bool, statistiche);
    QFETCH(QString, cartella);
    const RigaComando riga = LeggiRigaComando(argomenti, inInglese);
    QCOMPARE(riga.statistiche, statistiche);
    QCOMPARE(riga.cartellaStatistiche, cartella);
    QCOMPARE(riga.avvia, avvia);
    QCOMPARE(riga.stato, stato);
    QCOMPARE(riga.file, file);
    QVERIFY2(
        uscita.isEmpty() ? riga.uscita.isEmpty() : riga.uscita.startsWith(uscita), qPrintable(riga.uscita));
    QVERIFY2(
        errore.isEmpty() ? riga.errore.isEmpty() : riga.errore.startsWith(errore), qPrintable(riga.errore));
    // Every error is one line.
    QVERIFY(riga.errore.count(QLatin1Char('\n')) <= 1);
}

void AvvioTest::rigaComandoArchivio_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<bool>("archivio");
    QTest::addColumn<QString>("cartella");
    QTest::addColumn<QString>("errore");
    QTest::newRow("library") << QStringList {"zarvo", "--library"} << true << ""
                             << "";
    QTest::newRow("library of a folder")
        << QStringList {"zarvo", "--library", "Le mie partite"} << true << "Le mie partite"
        << "";
    QTest::newRow("library of two folders") << QStringList {"zarvo", "--library", "a", "b"} << false << ""
                                            << "zarvo: --library takes one folder";
    QTest::newRow("library and stats") << QStringList {"zarvo", "--library", "--stats"} << false << ""
                                       << "zarvo: --stats and --library cannot go together";
}

void AvvioTest::rigaComandoArchivio()
{
    QFETCH(QStringList, argomenti);
    QFETCH(bool, archivio);
    QFETCH(QString, cartella);
    QFETCH(QString, errore);
    const RigaComando riga = LeggiRigaComando(argomenti, inInglese);
    QCOMPARE(riga.archivio, archivio);
    QCOMPARE(riga.cartellaArchivio, cartella);
    QCOMPARE(riga.avvia, errore.isEmpty());
    QCOMPARE(riga.stato, errore.isEmpty() ? 0 : 2);
    QVERIFY2(
        errore.isEmpty() ? riga.errore.isEmpty() : riga.errore.startsWith(errore), qPrintable(riga.errore));
    QVERIFY(riga.file.isEmpty());
    QVERIFY(!riga.statistiche);
}

void AvvioTest::sceltaLinguaComeLaLeggeLoStrumento()
{
    for (const SceltaLingua scelta :
        {SceltaLingua::Inglese, SceltaLingua::Italiano, SceltaLingua::Automatica}) {
        SalvaSceltaLingua(scelta);
        QCOMPARE(SceltaLinguaSalvata(), scelta);
        QCOMPARE(LeggiSceltaLingua(PercorsoImpostazioniZarvo()), scelta);
    }
    SalvaSceltaLingua(SceltaLingua::Inglese);
    QCOMPARE(LinguaAvvio(std::nullopt), Lingua::Inglese);
    QCOMPARE(LinguaAvvio(Lingua::Italiano), Lingua::Italiano);
    SalvaSceltaLingua(SceltaLingua::Automatica);
}

void AvvioTest::aiutoNellaLinguaScelta()
{
    // Italian from the settings or the locale, unless --lang asks otherwise.
    const auto scelta = [](std::optional<Lingua> opzione) { return opzione.value_or(Lingua::Italiano); };
    const std::pair<QStringList, QString> casi[] = {
        {{"zarvo", "--help"}, "Uso: zarvo [FILE.zrv]\n     zarvo --stats [CARTELLA]\n"},
        {{"zarvo", "--lang", "en", "--help"}, "Usage: zarvo [FILE.zrv]\n       zarvo --stats [FOLDER]\n"},
        {{"zarvo", "-h", "--lang=it"}, "Uso: zarvo [FILE.zrv]\n"},
        {{"zarvo", "--lang", "fr", "-h"}, "Uso: zarvo [FILE.zrv]\n"},
    };
    for (const auto& [argomenti, inizio] : casi) {
        const RigaComando riga = LeggiRigaComando(argomenti, scelta);
        QVERIFY2(riga.uscita.startsWith(inizio), qPrintable(riga.uscita));
        QCOMPARE(riga.stato, 0);
    }
    // The messages for a wrong command line too; Qt's own words for an unknown option.
    const std::pair<QStringList, QString> errori[] = {
        {{"zarvo", "--render", "a.zrv"}, "zarvo: --render vuole --to N (prova --help)\n"},
        {{"zarvo", "--lang", "en", "--render", "a.zrv"}, "zarvo: --render needs --to N (try --help)\n"},
        {{"zarvo", "--lang", "fr"}, "zarvo: --lang vuole it o en, non fr (prova --help)\n"},
        {{"zarvo", "a.zrv", "b.zrv"}, "zarvo: si apre una partita alla volta, non 2 (prova --help)\n"},
        {{"zarvo", "--nessuna"}, "zarvo: Unknown option 'nessuna'. (prova --help)\n"},
    };
    for (const auto& [argomenti, errore] : errori) {
        const RigaComando riga = LeggiRigaComando(argomenti, scelta);
        QCOMPARE(riga.errore, errore);
        QCOMPARE(riga.stato, 2);
    }
}

int main(int argc, char** argv)
{
    // Both readers find the settings through XDG_CONFIG_HOME; Qt reads it once, so it is set first.
    QTemporaryDir configurazione;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configurazione.path()));
    QCoreApplication applicazione(argc, argv);
    AvvioTest test;
    return QTest::qExec(&test, argc, argv);
}

void AvvioTest::rigaComandoLingua()
{
    struct Caso
    {
        QStringList argomenti;
        std::optional<Lingua> lingua;
        int stato;
        QString file;
    };
    const Caso casi[] = {
        {{"zarvo"}, std::nullopt, 0, ""},
        {{"zarvo", "--lang", "en", "a.zrv"}, Lingua::Inglese, 0, "a.zrv"},
        {{"zarvo", "a.zrv", "--lang=it"}, Lingua::Italiano, 0, "a.zrv"},
        {{"zarvo", "--lang", "fr"}, std::nullopt, 2, ""},
        {{"zarvo", "--lang"}, std::nullopt, 2, ""},
    };
    for (const Caso& caso : casi) {
        const RigaComando riga = LeggiRigaComando(caso.argomenti, inInglese);
        const QByteArray nome = caso.argomenti.join(' ').toUtf8();
        QVERIFY2(riga.lingua == caso.lingua, nome.constData());
        QVERIFY2(riga.stato == caso.stato, nome.constData());
        QVERIFY2(riga.file == caso.file, nome.constData());
        QVERIFY2(riga.avvia == (caso.stato == 0), nome.constData());
    }
}

#include "AvvioTest.moc"
