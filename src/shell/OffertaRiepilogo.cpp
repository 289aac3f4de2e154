#include "OffertaRiepilogo.h"

#include "Caratteri.h"
#include "Centratura.h"
#include "FinestraRiepilogo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>

namespace zarvo {

OffertaRiepilogo::OffertaRiepilogo(QWidget* pannello, std::function<std::int32_t()> posizioneMia)
    : m_pannello(pannello)
    , m_posizioneMia(std::move(posizioneMia))
    , m_barra(std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint))
{
    m_barra->setObjectName(QStringLiteral("frmOfferta"));
    // It comes and goes as jumps cross an end of hand: it must not take the
    // focus the jump keys need from the table or the panel.
    m_barra->setAttribute(Qt::WA_ShowWithoutActivating);
    m_barra->setWindowTitle(QStringLiteral("Zarvo"));
    m_pulsante = new QPushButton(tr("Riepilogo partita (F2)"), m_barra.get());
    m_pulsante->setObjectName(QStringLiteral("cmdRiepilogo"));
    m_pulsante->setFont(Font("MS Sans Serif", 8.25));
    auto* disposizione = new QHBoxLayout(m_barra.get());
    disposizione->setContentsMargins(4, 4, 4, 4);
    disposizione->addWidget(m_pulsante);
    connect(m_pulsante, &QPushButton::clicked, this, &OffertaRiepilogo::mostra);

    auto* scorciatoia = new QShortcut(QKeySequence(tasto), pannello);
    scorciatoia->setContext(Qt::ApplicationShortcut);
    connect(scorciatoia, &QShortcut::activated, this, &OffertaRiepilogo::offri);
}

void OffertaRiepilogo::offri()
{
    if (!m_mani.vuoto())
        mostra();
}

OffertaRiepilogo::~OffertaRiepilogo() = default;

void OffertaRiepilogo::nuovaPartita()
{
    mostraMani({});
}

void OffertaRiepilogo::mostraMani(std::vector<ManoSegnata> mani)
{
    m_mani = RiepilogoMani(std::move(mani));
    if (m_mani.vuoto()) {
        m_barra->hide();
        m_finestra.reset();
        return;
    }
    if (m_barra->isHidden()) {
        // Beside the panel, clear of the table, which keeps its place.
        m_barra->adjustSize();
        m_barra->move(m_pannello->frameGeometry().topRight() + QPoint(8, 0));
        m_barra->show();
    }
    aggiorna();
}

void OffertaRiepilogo::impostaRevisione(const Revisione* revisione)
{
    m_revisione = revisione;
    aggiorna();
}

void OffertaRiepilogo::ruotato()
{
    aggiorna();
}

void OffertaRiepilogo::mostra()
{
    if (!m_finestra) {
        m_finestra = std::make_unique<FinestraRiepilogo>();
        m_finestra->aggiorna(m_mani, m_posizioneMia(), m_revisione ? *m_revisione : Revisione {});
        Colloca(*m_finestra, m_pannello->frameGeometry());
    }
    Richiama(*m_finestra);
}

void OffertaRiepilogo::aggiorna()
{
    if (!m_finestra)
        return;
    m_finestra->aggiorna(m_mani, m_posizioneMia(), m_revisione ? *m_revisione : Revisione {});
    // Grown by a hand, it still lies on the screen.
    DentroLoSchermo(*m_finestra);
}

} // namespace zarvo
