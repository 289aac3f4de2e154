/*
 * Lists a review's findings in a flat tree, one row per finding with move, hand, player, kind,
 * card, cards and points. Each row stores, in column 0's UserRole, the move a jump to it lands on.
 * Activating a row emits salto with that move, and evidenzia selects the first row whose stored
 * move reaches a given one.
 */
#include "FinestraRevisione.h"

#include "RevisioneMostrata.h"
#include "TestiDelNucleo.h"
#include "TestoSemplice.h"
#include "base/Cp1252.h"
#include "review/TestiRilievi.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zarvo {

namespace {

QString testoDi(const std::string& cp1252)
{
    // Game strings are Windows-1252; they pass through UTF-8 into a QString.
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

QString numero(int valore)
{
    return QString::number(valore);
}

} // namespace

FinestraRevisione::FinestraRevisione(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("finestraRevisione"));
    setWindowTitle(tr("Revisione"));
    auto* disposizione = new QVBoxLayout(this);
    m_elenco = new QTreeWidget(this);
    m_elenco->setObjectName(QStringLiteral("elencoRilievi"));
    m_elenco->setRootIsDecorated(false);
    m_elenco->setUniformRowHeights(true);
    m_elenco->setHeaderLabels({tr("Mossa"), tr("Mano"), tr("Giocatore"), tr("Segnalazione"), tr("Carta"),
        tr("Carte"), tr("Punti")});
    m_elenco->setToolTip(tr("Doppio clic o Invio: la partita a quella mossa"));
    disposizione->addWidget(m_elenco);
    // itemActivated fires on the platform's activation, double click or Enter here, and carries
    // the stored move, not the shown one.
    connect(m_elenco, &QTreeWidget::itemActivated, this,
        [this](QTreeWidgetItem* riga) { Q_EMIT salto(riga->data(0, Qt::UserRole).toInt()); });
    resize(640, 420);
}

void FinestraRevisione::mostra(const Revisione& revisione)
{
    // Each call replaces every row of the previous review.
    m_elenco->clear();
    QList<QTreeWidgetItem*> righe;
    for (const Rilievo& rilievo : revisione.rilievi) {
        auto* riga = new QTreeWidgetItem(QStringList {numero(rilievo.mossa), numero(rilievo.mano),
            testoDi(rilievo.giocatore), EtichettaRilievoMostrata(rilievo.tipo),
            rilievo.carta ? testoDi(CarteMostrate(CartaInLista(*rilievo.carta))) : QString(),
            numero(rilievo.carte), rilievo.punti ? numero(*rilievo.punti) : QString()});
        // Where a jump to it lands: a closing shows the hands it caught.
        riga->setData(0, Qt::UserRole, MossaMostrata(rilievo));
        riga->setForeground(3, ColoreRilievo(rilievo.tipo));
        riga->setToolTip(3, SuggerimentoSemplice(TestoRilievoMostrato(rilievo)));
        righe << riga;
    }
    m_elenco->addTopLevelItems(righe);
    // Sized after all rows are in, so each column fits its longest text.
    for (int colonna = 0; colonna < m_elenco->columnCount(); ++colonna)
        m_elenco->resizeColumnToContents(colonna);
}

void FinestraRevisione::evidenzia(int mossa)
{
    for (int i = 0; i < m_elenco->topLevelItemCount(); ++i) {
        QTreeWidgetItem* riga = m_elenco->topLevelItem(i);
        // Compares the stored landing move, not the Mossa column. A move with no finding of its
        // own selects the first later one. Past every finding, the selection stays as it was.
        if (riga->data(0, Qt::UserRole).toInt() >= mossa) {
            m_elenco->setCurrentItem(riga);
            m_elenco->scrollToItem(riga);
            return;
        }
    }
}

} // namespace zarvo
