// The library window's ranking: the tab "Classifica" ranks the games the
// list shows, with its filters, as the core does; it sorts by any column,
// and the chosen player's chart is his history. And "Archivio condiviso",
// whose address is kept only without a password.
#include "archivio/Archivio.h"
#include "archivio/Classifica.h"
#include "base/Cp1252.h"
#include "shell/ArchivioCondiviso.h"
#include "shell/FinestraArchivio.h"
#include "shell/GraficoValutazione.h"
#include "shell/ImpostazioniZarvo.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdlib>

using namespace zarvo;
using namespace zarvo::test;
namespace fs = std::filesystem;

namespace {

template<typename T> T* controllo(const QWidget& finestra, const char* nome)
{
    auto* trovato = finestra.findChild<T*>(QString::fromLatin1(nome));
    Q_ASSERT(trovato);
    return trovato;
}

void simula(const std::string& argomenti, const fs::path& zrv, int giorni)
{
    const std::string comando = std::string(ZARVO_SIM) + " " + argomenti + " -o " + zrv.string();
    QVERIFY2(std::system(comando.c_str()) == 0, comando.c_str());
    fs::last_write_time(zrv, fs::file_time_type::clock::now() - std::chrono::hours(24 * giorni));
}

QStringList colonna(const QAbstractItemModel& modello, int quale)
{
    QStringList celle;
    for (int r = 0; r < modello.rowCount(); ++r)
        celle << modello.index(r, quale).data().toString();
    return celle;
}

} // namespace

class ClassificaFinestraTest : public QObject
{
    Q_OBJECT

private slots:
    void classificaDellElencoOrdinabileConLaStoriaDelGiocatore();
    void archivioCondivisoSenzaPassword();
};

void ClassificaFinestraTest::classificaDellElencoOrdinabileConLaStoriaDelGiocatore()
{
    TempDir dir;
    const fs::path cartella = dir / "partite";
    fs::create_directories(cartella);
    for (int i = 0; i < 8; ++i)
        simula(std::string(i % 2 ? "--players 4" : "--players 2") + " --hands 2 --seed "
                + std::to_string(60 + i),
            cartella / ("partita-" + std::to_string(i) + ".zrv"), 8 - i);
    FinestraArchivio finestra("", dir / "archivio.sqlite");
    QSignalSpy aggiornato(&finestra, &FinestraArchivio::elencoAggiornato);
    finestra.importa(QString::fromStdString(cartella.string()));
    QVERIFY(aggiornato.wait(60000));
    finestra.show();
    controllo<QTabWidget>(finestra, "tabSchede")->setCurrentIndex(1);
    auto* tabella = controllo<QTableView>(finestra, "tabClassifica");
    const QAbstractItemModel& modello = *tabella->model();

    // The same rows as the core's ranking of the list's games, in its order.
    const Classifica attesa = CalcolaClassifica(Archivio(dir / "archivio.sqlite").Righe());
    QVERIFY(attesa.righe.size() >= 4);
    QCOMPARE(modello.rowCount(), static_cast<int>(attesa.righe.size()));
    for (int r = 0; r < modello.rowCount(); ++r) {
        const RigaClassifica& riga = attesa.righe[static_cast<std::size_t>(r)];
        QCOMPARE(modello.index(r, 1).data().toString(), QString::fromStdString(Cp1252ToUtf8(riga.nome)));
        QCOMPARE(modello.index(r, 2).data().toString(),
            QString::fromStdString(ColonneClassifica()[0].valore(riga)));
    }
    QCOMPARE(modello.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Volatilità"));

    // Sorted by the matches played, the fewest first.
    tabella->sortByColumn(5, Qt::AscendingOrder);
    QStringList partite = colonna(modello, 5);
    QVERIFY(std::is_sorted(partite.begin(), partite.end(),
        [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); }));

    // The player chosen: his history in the chart, ending where the table stands.
    tabella->selectRow(0);
    const QString scelto = modello.index(0, 1).data().toString();
    const auto& grafico = *controllo<GraficoValutazione>(finestra, "grfValutazione");
    const auto trovato = std::find_if(attesa.righe.begin(), attesa.righe.end(),
        [&](const RigaClassifica& r) { return QString::fromStdString(Cp1252ToUtf8(r.nome)) == scelto; });
    QVERIFY(trovato != attesa.righe.end());
    const auto& storia = attesa.storie[static_cast<std::size_t>(trovato - attesa.righe.begin())];
    QCOMPARE(grafico.storia().size(), storia.size());
    QCOMPARE(grafico.storia().back().rating, trovato->valutazione.rating);
    QCOMPARE(grafico.storia().back().giorno, storia.back().giorno);
    QVERIFY(!controllo<GraficoValutazione>(finestra, "grfValutazione")->grab().isNull());

    // The list's filter ranks only the games it keeps.
    QLineEdit* giocatore = controllo<QLineEdit>(finestra, "txtGiocatore");
    giocatore->setText(scelto);
    QVERIFY(aggiornato.wait(5000));
    Filtro filtro;
    filtro.giocatore = Utf8ToCp1252(scelto.toStdString());
    const Classifica filtrata = CalcolaClassifica(Archivio(dir / "archivio.sqlite").Righe(filtro));
    QCOMPARE(modello.rowCount(), static_cast<int>(filtrata.righe.size()));
    QVERIFY(colonna(modello, 1).contains(scelto));
}

void ClassificaFinestraTest::archivioCondivisoSenzaPassword()
{
    SalvaArchivioCondiviso({});
    DialogoArchivioCondiviso dialogo;
    auto* indirizzo = controllo<QLineEdit>(dialogo, "txtArchivioCondiviso");
    auto* errore = controllo<QLabel>(dialogo, "lblErroreArchivioCondiviso");
    struct Caso
    {
        QString indirizzo;
        bool accettato;
        QString salvato;
    };
    const Caso casi[] = {
        {QStringLiteral("postgresql://socio:segreta@server/circolo"), false, {}},
        {QStringLiteral("postgresql://socio@server/circolo?password=segreta"), false, {}},
        {QStringLiteral("/home/socio/archivio.sqlite"), false, {}},
        {QStringLiteral(" postgresql://socio@server/circolo "), true,
            QStringLiteral("postgresql://socio@server/circolo")},
        {QString(), true, QString()},
    };
    for (const Caso& caso : casi) {
        dialogo.show();
        indirizzo->setText(caso.indirizzo);
        dialogo.accept();
        QCOMPARE(dialogo.isVisible(), !caso.accettato);
        QCOMPARE(errore->isVisible(), !caso.accettato);
        if (!caso.accettato)
            QVERIFY(!errore->text().isEmpty());
        QCOMPARE(ArchivioCondivisoSalvato(), caso.salvato);
        QCOMPARE(QString::fromStdString(DatabaseArchivio().string()),
            caso.salvato.isEmpty() ? QString::fromStdString(Archivio::PercorsoPredefinito().string())
                                   : caso.salvato);
        SalvaArchivioCondiviso(caso.salvato);
    }
}

int main(int argc, char** argv)
{
    // The settings in a folder of the test's own, set before Qt reads where they live.
    QTemporaryDir dati;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dati.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dati.path()));
    QApplication applicazione(argc, argv);
    ClassificaFinestraTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ClassificaFinestraTest.moc"
