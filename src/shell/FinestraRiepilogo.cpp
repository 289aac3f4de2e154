/*
 * Builds the match summary window: a fixed title, a grid slot that holds the score table, and a
 * chart of running totals below it. Each call to aggiorna throws away the previous table and
 * builds a new one from the hands, the viewer's seat and the review. The table's column 0 holds
 * the row captions. Each hand, and the whole match, takes two columns, one for "Gioco" and one for
 * "Avversari". Marks counted by the review are added below the score rows. The same pass collects
 * the per-hand totals that feed the chart.
 */
#include "FinestraRiepilogo.h"

#include "GraficoSerie.h"
#include "StilePunteggio.h"
#include "TestiDelNucleo.h"
#include "TestoSemplice.h"
#include "base/Cp1252.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zarvo {

namespace {

// Every cell of the summary is one of these labels, named so it can be found by object name; the
// vertical centring is always added to the alignment given.
QLabel* etichetta(QWidget* padre, const QString& nome, const QString& testo, const QFont& carattere,
    const QColor& colore, Qt::Alignment allineamento = Qt::AlignRight)
{
    auto* label = EtichettaSemplice(testo, padre);
    label->setObjectName(nome);
    label->setFont(carattere);
    label->setAlignment(allineamento | Qt::AlignVCenter);
    // The text colour goes through the palette's WindowText role, the role a QLabel paints its
    // text with.
    QPalette colori = label->palette();
    colori.setColor(QPalette::WindowText, colore);
    label->setPalette(colori);
    return label;
}

} // namespace

// Qt::Window makes this a top-level window even when it has a parent.
FinestraRiepilogo::FinestraRiepilogo(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmRiepilogo"));
    setWindowTitle(tr("Riepilogo partita"));
    // The cream colour only shows because auto-fill is on; without it the palette's Window colour
    // is not painted.
    QPalette colori = palette();
    colori.setColor(QPalette::Window, cremaPunteggio);
    setPalette(colori);
    setAutoFillBackground(true);

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(etichetta(this, QStringLiteral("lblRiepilogo"), tr("Riepilogo partita"),
        FontPunteggio(24, true), QColor(0x80, 0x80, 0x00), Qt::AlignHCenter));
    // An empty slot that aggiorna fills with a fresh table widget at cell 0,0 each time.
    m_contenuto = new QGridLayout;
    colonna->addLayout(m_contenuto);
    m_grafico = new GraficoSerie(this);
    m_grafico->setObjectName(QStringLiteral("graficoTotali"));
    // Stretch 1 gives the chart all the height the title and table do not need.
    colonna->addWidget(m_grafico, 1);
}

void FinestraRiepilogo::aggiorna(
    const RiepilogoMani& mani, std::int32_t PosizioneMia, const Revisione& revisione)
{
    // The QPointer is null before the first call, and deleting null does nothing; deleting the old
    // table also takes it out of m_contenuto.
    delete m_tabella.data();
    auto* tabella = new QWidget(this);
    m_tabella = tabella;
    m_contenuto->addWidget(tabella, 0, 0);
    auto* griglia = new QGridLayout(tabella);
    griglia->setHorizontalSpacing(14);

    const QColor oliva(0xC0, 0xC0, 0x00);
    const QFont intestazione = FontPunteggio(12, true);
    const auto& righe = RighePunteggio();
    // Caption rows start at grid row 2: row 0 holds the hand headings and row 1 the side headings.
    for (std::size_t r = 0; r < righe.size(); ++r) {
        griglia->addWidget(
            etichetta(tabella, QStringLiteral("lblRiepilogo%1").arg(r + 1), Didascalia(righe[r]),
                FontPunteggio(12, righe[r].grassetto), righe[r].colore, Qt::AlignLeft),
            static_cast<int>(r) + 2, 0);
    }

    const std::vector<ColonnaRiepilogo> colonne = mani.colonne(PosizioneMia);
    const auto victoryPoint = mani.victoryPoint(PosizioneMia);
    // The chart starts from a point "0" with both totals at 0.0, so its first segment rises from
    // the origin; hands 1 and 2 give points "0", "1", "2".
    QStringList punti {QStringLiteral("0")};
    std::vector<double> totali[2] {{0.0}, {0.0}};
    for (std::size_t c = 0; c < colonne.size(); ++c) {
        const ColonnaRiepilogo& colonna = colonne[c];
        const bool partita = colonna.mano == 0;
        const QString chiave = partita ? QStringLiteral("partita") : QString::number(colonna.mano);
        // Two grid columns per summary column after the caption column: c = 0 uses columns 1 and
        // 2, and c = 2 uses columns 5 and 6.
        const int x = 1 + 2 * static_cast<int>(c);
        griglia->addWidget(etichetta(tabella, QStringLiteral("lblMano_%1").arg(chiave),
                               partita ? tr("Partita") : tr("Mano %1").arg(colonna.mano), intestazione, oliva,
                               Qt::AlignHCenter),
            0, x, 1, 2);
        for (std::size_t lato = 0; lato < 2; ++lato) {
            griglia->addWidget(etichetta(tabella, QStringLiteral("lblLato_%1_%2").arg(chiave).arg(lato),
                                   lato == 0 ? tr("Gioco") : tr("Avversari"), FontPunteggio(9, true), oliva),
                1, x + static_cast<int>(lato));
            const bool conVictoryPoint = partita && victoryPoint;
            const auto valori = ValoriPunteggio(
                colonna.punteggio[lato], colonna.totale[lato], conVictoryPoint ? (*victoryPoint)[lato] : 0);
            for (std::size_t r = 0; r < righe.size(); ++r) {
                // The last score row is filled only in the match column, and only when the match
                // has victory points; elsewhere that cell stays empty.
                if (r + 1 == righe.size() && !conVictoryPoint)
                    continue;
                griglia->addWidget(
                    etichetta(tabella,
                        QStringLiteral("%1_%2_%3").arg(QLatin1String(righe[r].nomeValori), chiave).arg(lato),
                        QString::number(valori[r]), FontPunteggio(12, righe[r].grassetto),
                        righe[r].coloreValori),
                    static_cast<int>(r) + 2, x + static_cast<int>(lato));
            }
            // Only real hands feed the chart, so the match column (mano 0) adds no point.
            if (!partita)
                totali[lato].push_back(colonna.totale[lato]);
        }
        if (!partita)
            punti << QString::number(colonna.mano);
    }
    std::vector<std::int32_t> numeri;
    for (const ColonnaRiepilogo& colonna : colonne) {
        if (colonna.mano != 0)
            numeri.push_back(colonna.mano);
    }
    // The mark rows go directly below the last score row.
    const int primaRiga = static_cast<int>(righe.size()) + 2;
    const std::vector<RigaRilievi> rilievi = RigheRilievi(revisione, numeri);
    for (std::size_t r = 0; r < rilievi.size(); ++r) {
        const RigaRilievi& riga = rilievi[r];
        const int y = primaRiga + static_cast<int>(r);
        const QString nome = QString::fromStdString(Cp1252ToUtf8(riga.giocatore));
        griglia->addWidget(etichetta(tabella, QStringLiteral("lblRilievi%1").arg(r + 1),
                               QStringLiteral("%1 \u2014 %2").arg(EtichettaRilievoMostrata(riga.tipo), nome),
                               FontPunteggio(10, false), Qt::black, Qt::AlignLeft),
            y, 0);
        // Each count spans both sides of its hand: a mark belongs to a player.
        for (std::size_t c = 0; c < colonne.size(); ++c) {
            const bool partita = colonne[c].mano == 0;
            const int valore = partita ? riga.totale : riga.perMano[c];
            const QString chiave = partita ? QStringLiteral("partita") : QString::number(colonne[c].mano);
            // A count above zero is bold, so it stands out among the zeros.
            griglia->addWidget(
                etichetta(tabella, QStringLiteral("rilievi_%1_%2").arg(r + 1).arg(chiave),
                    QString::number(valore), FontPunteggio(10, valore > 0), Qt::black, Qt::AlignHCenter),
                y, 1 + 2 * static_cast<int>(c), 1, 2);
        }
    }
    m_grafico->imposta(punti,
        {{tr("Gioco"), QColor(0x00, 0x00, 0xC0), totali[0]},
            {tr("Avversari"), QColor(0xC0, 0x00, 0x00), totali[1]}});
    // The new table can be wider or taller than the old one, so the window is resized to fit it.
    adjustSize();
}

} // namespace zarvo
