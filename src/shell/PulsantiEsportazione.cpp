/*
 * Creates the three buttons of the panel's export area and wires their clicks. Two of them save
 * whatever game the callback returns at click time. The third repairs the file the other callback
 * names and reports the outcome on the status label. The object keeps references to the report and
 * the label, so both must outlive it.
 */
#include "PulsantiEsportazione.h"

#include "Caratteri.h"
#include "TestiDelNucleo.h"
#include "TestoSemplice.h"
#include "export/Esportazioni.h"
#include "log/Partita.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <utility>

namespace zarvo {

namespace {

QPushButton* pulsanteTesto(QWidget& pannello, const char* nome, int top, const QString& testo)
{
    auto* pulsante = new QPushButton(testo, &pannello);
    pulsante->setObjectName(QString::fromLatin1(nome));
    // Fixed geometry: the constructor stacks the buttons 32 pixels apart, at tops 64, 96 and 128.
    pulsante->setGeometry(16, top, 225, 26);
    pulsante->setFont(Font("MS Sans Serif", 8.25));
    return pulsante;
}

} // namespace

PulsantiEsportazione::PulsantiEsportazione(QWidget& pannello, std::function<const Partita&()> partita,
    std::function<std::string()> daRiparare, ErrorReport& report, QLabel& stato)
    : cmdWrite(pulsanteTesto(pannello, "cmdWrite", 64,
        QCoreApplication::translate("zarvo::PulsantiEsportazione", "Salva la partita in chiaro")))
    , cmdSalvaTalloni(pulsanteTesto(pannello, "cmdSalvaTalloni", 96,
          QCoreApplication::translate("zarvo::PulsantiEsportazione", "Salva i talloni della partita")))
    , cmdRipara(pulsanteTesto(pannello, "cmdRipara", 128,
          QCoreApplication::translate("zarvo::PulsantiEsportazione", "Ripara un file di partita corrotto")))
    , m_partita(std::move(partita))
    , m_daRiparare(std::move(daRiparare))
    , m_report(report)
    , m_stato(stato)
{
    // The lambdas capture this, while the connections last as long as pannello does, so this
    // object must live at least as long as the panel.
    QObject::connect(
        cmdWrite, &QPushButton::clicked, &pannello, [this] { SalvaPartitaInChiaro(m_partita(), m_report); });
    QObject::connect(
        cmdSalvaTalloni, &QPushButton::clicked, &pannello, [this] { SalvaTalloni(m_partita(), m_report); });
    QObject::connect(cmdRipara, &QPushButton::clicked, &pannello, [this] { cmdRipara_Click(); });
}

void PulsantiEsportazione::cmdRipara_Click()
{
    Partita scelta;
    scelta.NomeFile = m_daRiparare();
    const EsitoRiparazione esito = RiparaPartita(scelta, m_report);
    // When nothing was repaired, the status line keeps its previous text and tooltip.
    if (esito == EsitoRiparazione::Nulla)
        return;
    // The file named first, cut in its middle where the line is short, whole in the tooltip.
    const QString percorso = QFile::decodeName(scelta.NomeFile.c_str());
    const QString dopo = QStringLiteral(": ") + TestoRiparazioneMostrato(esito);
    const QFontMetrics misure = m_stato.fontMetrics();
    // The room left for the name is the label's width minus the suffix and a 4-pixel margin, so
    // the name is the part that gets shortened, not the outcome text.
    const QString nome = misure.elidedText(QFileInfo(percorso).fileName(), Qt::ElideMiddle,
        m_stato.width() - misure.horizontalAdvance(dopo) - 4);
    m_stato.setText(nome + dopo);
    // The tooltip carries the full path, while the line shows only the file name.
    m_stato.setToolTip(SuggerimentoSemplice(percorso));
}

} // namespace zarvo
