// Names made to look like markup, in game files and their paths: every
// window shows them as the text they are, never as markup.
#include "base/Cp1252.h"
#include "engine/Ambiente.h"
#include "review/TestiRilievi.h"
#include "shell/Caratteri.h"
#include "shell/FinestraArchivio.h"
#include "shell/FinestraMessaggio.h"
#include "shell/FinestraPunteggio.h"
#include "shell/FinestraRevisione.h"
#include "shell/FinestraRiepilogo.h"
#include "shell/FinestraStatistiche.h"
#include "shell/FinestraTavolo.h"
#include "shell/ModelloArchivio.h"
#include "shell/PannelloControllo.h"
#include "shell/TestiDelNucleo.h"
#include "shell/Uscita.h"
#include "stats/Raccolta.h"
#include "support/TempDir.h"
#include "view/TestiTavolo.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

using namespace zarvo;
using namespace zarvo::test;
namespace fs = std::filesystem;

namespace {

// Windows-1252 bytes, each a different attack on a window that guesses markup.
const std::vector<std::string>& nomiOstili()
{
    // Built once, on first call. The names are bold text with an image tag, an svg with onload, an
    // entity, 193 x's inside <u>, and "<s>" followed by each byte from 0x80 to 0x9F in order.
    static const std::vector<std::string> nomi = [] {
        std::string alti = "<s>";
        for (int b = 0x80; b <= 0x9F; ++b)
            alti += static_cast<char>(b);
        return std::vector<std::string> {"<b>X</b><img src=x>", "<svg onload=alert(1)>", "&amp;",
            "<u>" + std::string(193, 'x') + "</u>", alti};
    }();
    return nomi;
}

QString mostrato(const std::string& cp1252)
{
    // What a window is expected to display for a name: its Cp1252 bytes converted to UTF-8.
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// What a tooltip shows: Qt reads it as markup when it guesses so.
QString testoDelSuggerimento(const QString& suggerimento)
{
    // Text that Qt would not take for markup is returned as is. Otherwise it is rendered, so
    // markup in a name shows up as lost characters; for example "&amp;" renders as "&" and the
    // comparison fails.
    if (!Qt::mightBeRichText(suggerimento))
        return suggerimento;
    QTextDocument documento;
    documento.setHtml(suggerimento);
    return documento.toPlainText();
}

// A simulated game with its players renamed: every name's bytes, wherever
// the file holds them, become the hostile ones.
void partitaOstile(const std::string& argomenti, const std::vector<std::string>& nomi, const fs::path& zrv)
{
    // The output path sits in single quotes, so characters such as "<" and "&" in the file name
    // reach the simulator literally.
    const std::string comando = std::string(ZARVO_SIM) + " " + argomenti + " -o '" + zrv.string() + "'";
    QVERIFY2(std::system(comando.c_str()) == 0, comando.c_str());
    // Index i of the original names is replaced by nomi[i], so nomi needs at least one entry per
    // player.
    std::vector<std::string> vecchi = LeggiPartite({zrv.string()}).partite.at(0).giocatori;
    // The longest first, so that no name is replaced inside another.
    std::vector<std::size_t> ordine(vecchi.size());
    for (std::size_t i = 0; i < ordine.size(); ++i)
        ordine[i] = i;
    std::ranges::sort(
        ordine, [&](std::size_t a, std::size_t b) { return vecchi[a].size() > vecchi[b].size(); });
    std::string byte = LeggiFile(zrv);
    for (const std::size_t i : ordine)
        for (std::size_t dove = byte.find(vecchi[i]); dove != std::string::npos;
             dove = byte.find(vecchi[i], dove + nomi[i].size()))
            byte.replace(dove, vecchi[i].size(), nomi[i]);
    ScriviFile(zrv, byte);
    // Reading the file back with exactly the new names, in order, confirms the byte replacement
    // left the game readable.
    QCOMPARE(LeggiPartite({zrv.string()}).partite.at(0).giocatori, nomi);
}

// Every label of the window with a text shows it as plain text.
QStringList etichetteNonSemplici(const QWidget& finestra)
{
    // Any non-empty label whose format is not PlainText is reported, including AutoText, since
    // that is the format in which Qt guesses markup.
    QStringList fuori;
    for (const QLabel* etichetta : finestra.findChildren<QLabel*>())
        if (!etichetta->text().isEmpty() && etichetta->textFormat() != Qt::PlainText)
            fuori << etichetta->objectName() + QStringLiteral(": ") + etichetta->text();
    return fuori;
}

bool letturaFinita(FinestraStatistiche& finestra)
{
    // The spy exists before inCorso is checked, so a finish in between is still caught. The result
    // is true when no read is running or when the finish arrives within 60 s.
    QSignalSpy fine(&finestra, &FinestraStatistiche::letturaFinita);
    return !finestra.inCorso() || fine.wait(60000);
}

} // namespace

class NomiOstiliTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void laPartitaApertaNeiSuoiNomi();
    void statistiche();
    void archivio();
    void annunciEPunteggio();

private:
    QTemporaryDir m_dir;
    // The "partite" folder inside m_dir, which all the game files share for the whole run.
    fs::path m_cartella;
    fs::path m_partita;
    // The file's name is an attack too: the title, the library and the menu show it.
    const std::string m_nomeFile = "<b>f<i>&[*].zrv";
};

void NomiOstiliTest::initTestCase()
{
    SostituisciCaratteriMancanti();
    m_cartella = fs::path(m_dir.path().toStdString()) / "partite";
    fs::create_directories(m_cartella);
    const auto& ostili = nomiOstili();
    m_partita = m_cartella / m_nomeFile;
    // The second game reuses names 0, 3 and 1 and adds name 4, so every name appears in some game.
    // The file that is not a game gives the single unread entry checked later.
    partitaOstile("--players 4 --hands 3 --seed 31", {ostili[0], ostili[1], ostili[2], ostili[3]}, m_partita);
    partitaOstile("--players 4 --hands 2 --seed 32", {ostili[4], ostili[0], ostili[3], ostili[1]},
        m_cartella / "seconda.zrv");
    ScriviFile(m_cartella / "<img src=y>.zrv", "non una partita");
}

void NomiOstiliTest::laPartitaApertaNeiSuoiNomi()
{
    Uscita uscita;
    PannelloControllo pannello(uscita);
    const QString file = QString::fromStdString(m_partita.string());
    pannello.impostaSceltaFile([&](QWidget*, const QString&) { return file; });
    pannello.show();
    pannello.findChild<QToolButton*>(QStringLiteral("cmdFile"))->click();
    FinestraTavolo* tavolo = pannello.finestraTavolo();
    QVERIFY(tavolo);
    // The window must be exposed before its native title is read.
    QVERIFY(QTest::qWaitForWindowExposed(tavolo));
    QVERIFY2(tavolo->windowHandle()->title().contains(QString::fromStdString(m_nomeFile)),
        qPrintable(tavolo->windowHandle()->title()));
    pannello.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pannello));
    // End moves to the last move, after which the summary becomes available.
    QTest::keyClick(&pannello, Qt::Key_End);
    QTRY_VERIFY(pannello.riepilogo().disponibile());

    // The summary's rows of marks name their players.
    pannello.riepilogo().offri();
    const FinestraRiepilogo* riepilogo = pannello.riepilogo().finestra();
    QVERIFY(riepilogo);
    QStringList righe;
    for (const QLabel* etichetta : riepilogo->findChildren<QLabel*>())
        if (etichetta->objectName().startsWith(QStringLiteral("lblRilievi")))
            righe << etichetta->text();
    QVERIFY(!righe.isEmpty());
    // Every row of marks must end with an em dash and one of the names exactly as shown.
    for (const QString& riga : righe)
        QVERIFY2(std::ranges::any_of(nomiOstili(),
                     [&](const std::string& nome) {
                         return riga.endsWith(QStringLiteral(" \u2014 ") + mostrato(nome));
                     }),
            qPrintable(riga));
    QVERIFY2(
        etichetteNonSemplici(*riepilogo).isEmpty(), qPrintable(etichetteNonSemplici(*riepilogo).join('\n')));
    QVERIFY2(etichetteNonSemplici(pannello).isEmpty(), qPrintable(etichetteNonSemplici(pannello).join('\n')));
    QVERIFY2(etichetteNonSemplici(*tavolo).isEmpty(), qPrintable(etichetteNonSemplici(*tavolo).join('\n')));

    // The review's list: the names in their column, the whole lines in the tooltips.
    QTest::keyClick(&pannello, Qt::Key_F5);
    const QTreeWidget* elenco = pannello.revisione().lista()->findChild<QTreeWidget*>();
    QVERIFY(elenco->topLevelItemCount() > 0);
    const Revisione& revisione = pannello.revisione().revisione();
    // The list's rows follow revisione().rilievi index by index. Column 2 holds the player and
    // column 3's tooltip holds the mark's full text.
    for (int i = 0; i < elenco->topLevelItemCount(); ++i) {
        const Rilievo& rilievo = revisione.rilievi[static_cast<std::size_t>(i)];
        QCOMPARE(elenco->topLevelItem(i)->text(2), mostrato(rilievo.giocatore));
        QCOMPARE(testoDelSuggerimento(elenco->topLevelItem(i)->toolTip(3)), TestoRilievoMostrato(rilievo));
    }

    // The strip's tick of the first mark.
    auto* cursore = pannello.striscia()->findChild<QSlider*>(QStringLiteral("sldMosse"));
    tavolo->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tavolo));
    const Rilievo& primo = revisione.rilievi.front();
    // Sends a tooltip event at each x along the slider until the tooltip, once rendered, starts
    // with the first mark's text. Reaching the width means no tick showed it.
    int x = 0;
    for (; x < cursore->width(); ++x) {
        QHelpEvent aiuto(QEvent::ToolTip, QPoint(x, 2), cursore->mapToGlobal(QPoint(x, 2)));
        QApplication::sendEvent(cursore, &aiuto);
        if (testoDelSuggerimento(QToolTip::text()).startsWith(TestoRilievoMostrato(primo)))
            break;
    }
    QVERIFY2(x < cursore->width(), "no tick shows the first mark as its text");
    // Hidden so that the tooltip does not carry over into the next slot.
    QToolTip::hideText();
}

void NomiOstiliTest::statistiche()
{
    FinestraStatistiche finestra("");
    finestra.leggi(QString::fromStdString(m_cartella.string()));
    QVERIFY(letturaFinita(finestra));
    const auto* giocatori = finestra.findChild<QTableWidget*>(QStringLiteral("tabGiocatori"));
    QStringList visti;
    for (int r = 0; r < giocatori->rowCount(); ++r)
        visti << giocatori->item(r, 0)->text();
    QStringList attesi;
    for (const std::string& nome : nomiOstili())
        attesi << mostrato(nome);
    // Both lists are sorted, since the table's row order is not what is being checked. All five
    // names appear across the two games.
    visti.sort();
    attesi.sort();
    QCOMPARE(visti, attesi);
    const auto* grafico = finestra.findChild<QComboBox*>(QStringLiteral("cmbGiocatoreGrafico"));
    QStringList scelte;
    for (int i = 0; i < grafico->count(); ++i)
        scelte << grafico->itemText(i);
    scelte.sort();
    QCOMPARE(scelte, attesi);
    // The partnerships join two names each.
    const auto* coppie = finestra.findChild<QTableWidget*>(QStringLiteral("tabCoppie"));
    QVERIFY(coppie->rowCount() > 0);
    // A partnership passes if it contains at least two of the shown names, whatever joins them.
    for (int r = 0; r < coppie->rowCount(); ++r) {
        const QString coppia = coppie->item(r, 0)->text();
        QVERIFY2(
            std::ranges::count_if(attesi, [&](const QString& nome) { return coppia.contains(nome); }) >= 2,
            qPrintable(coppia));
    }
    const auto* nonLetti = finestra.findChild<QTableWidget*>(QStringLiteral("tabNonLetti"));
    // Only "<img src=y>.zrv" is unreadable, and its name must come back intact from both the cell
    // and its rendered tooltip.
    QCOMPARE(nonLetti->rowCount(), 1);
    QCOMPARE(QFileInfo(nonLetti->item(0, 0)->text()).fileName(), QStringLiteral("<img src=y>.zrv"));
    QCOMPARE(QFileInfo(testoDelSuggerimento(nonLetti->item(0, 0)->toolTip())).fileName(),
        QStringLiteral("<img src=y>.zrv"));
    QVERIFY2(etichetteNonSemplici(finestra).isEmpty(), qPrintable(etichetteNonSemplici(finestra).join('\n')));
}

void NomiOstiliTest::archivio()
{
    // The library's database lives in the test's temporary folder, so the import starts from an
    // empty library.
    FinestraArchivio finestra("", fs::path(m_dir.path().toStdString()) / "archivio.sqlite");
    QSignalSpy aggiornato(&finestra, &FinestraArchivio::elencoAggiornato);
    finestra.importa(QString::fromStdString(m_cartella.string()));
    QVERIFY(aggiornato.wait(60000));
    const ModelloArchivio& modello = finestra.modello();
    QCOMPARE(modello.rowCount(), 2);
    const QString e = QStringLiteral(" e ");
    QStringList lati;
    for (int r = 0; r < modello.rowCount(); ++r)
        for (const ColonnaElenco colonna : {ColonnaElenco::Giocatori, ColonnaElenco::Avversari})
            lati << modello.index(r, static_cast<int>(colonna)).data().toString();
    const auto& o = nomiOstili();
    // The sides pair first with third and second with fourth. The first game (names 0 to 3) gives
    // 0+2 and 1+3, and the second, ordered 4, 0, 3, 1, gives 4+3 and 0+1.
    for (const auto& [primo, secondo] :
        {std::pair {o[0], o[2]}, std::pair {o[1], o[3]}, std::pair {o[4], o[3]}, std::pair {o[0], o[1]}})
        QVERIFY2(lati.contains(mostrato(primo) + e + mostrato(secondo)), qPrintable(lati.join('\n')));
    QStringList file;
    for (int r = 0; r < modello.rowCount(); ++r)
        file << QFileInfo(testoDelSuggerimento(modello.index(r, 0).data(Qt::ToolTipRole).toString()))
                    .fileName();
    QVERIFY2(file.contains(QString::fromStdString(m_nomeFile)), qPrintable(file.join('\n')));
    const auto* nonLetti = finestra.findChild<QTableWidget*>(QStringLiteral("tabNonLetti"));
    QCOMPARE(nonLetti->rowCount(), 1);
    QCOMPARE(QFileInfo(testoDelSuggerimento(nonLetti->item(0, 0)->toolTip())).fileName(),
        QStringLiteral("<img src=y>.zrv"));
    QVERIFY2(etichetteNonSemplici(finestra).isEmpty(), qPrintable(etichetteNonSemplici(finestra).join('\n')));
}

void NomiOstiliTest::annunciEPunteggio()
{
    // For every name, the start-of-play pop-up must show the Italian prefix followed by the name
    // as shown, in plain format.
    for (const std::string& nome : nomiOstili()) {
        RichiestaMessaggio richiesta;
        richiesta.MessTipo = 64;
        richiesta.MessDurata = 1000;
        richiesta.forma = &testiTavolo::iniziaAGiocare;
        Scrivi(richiesta.MessTesto, testiTavolo::iniziaAGiocare, nome);
        const FinestraMessaggio messaggio(richiesta, {0, 0, 1024, 768});
        const auto* testo = messaggio.findChild<QLabel*>(QStringLiteral("lblMess"));
        QCOMPARE(testo->text(), QStringLiteral("Inizia a giocare ") + mostrato(nome));
        QCOMPARE(testo->textFormat(), Qt::PlainText);
    }
    // A score window built from a default game state must also keep every label plain.
    const FinestraPunteggio punteggio(StatoGioco {}, 4);
    QVERIFY2(
        etichetteNonSemplici(punteggio).isEmpty(), qPrintable(etichetteNonSemplici(punteggio).join('\n')));
}

int main(int argc, char** argv)
{
    // The library and the settings in folders of the test's own, set before Qt reads where they live.
    QTemporaryDir dati;
    // Data and settings share one temporary folder, declared first so that it outlives the
    // application.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dati.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dati.path()));
    QApplication applicazione(argc, argv);
    NomiOstiliTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "NomiOstiliTest.moc"
