/*
 * Holds the open game's review and shows it as coloured ticks on the strip, as the covered view on
 * the table, and in an optional list window. nuovaPartita must come first: it computes the review
 * and stores the table, strip and state the other methods use, and chiudi drops them. chiesto and
 * nomeAlSalto work as a pair: the first records a mark jump's target, the second names the marks
 * where that jump landed.
 */
#include "RevisioneMostrata.h"

#include "Centratura.h"
#include "FinestraRevisione.h"
#include "FinestraTavolo.h"
#include "ImpostazioniZarvo.h"
#include "TestiDelNucleo.h"

#include <QStringList>
#include <utility>

namespace zarvo {

QColor ColoreRilievo(TipoRilievo tipo)
{
    switch (tipo) {
    case TipoRilievo::ScartoRegalato:
        return {0xE0, 0x70, 0x00};
    case TipoRilievo::ScartoUsato:
        return {0xC0, 0x00, 0x00};
    case TipoRilievo::MattaScartata:
        return {0x00, 0x60, 0xC0};
    case TipoRilievo::ChiusoConCarte:
        // This kind, like any value the switch does not list, takes the colour returned after it.
        break;
    }
    return {0x80, 0x00, 0xA0};
}

RevisioneMostrata::RevisioneMostrata() = default;

RevisioneMostrata::~RevisioneMostrata() = default;

void RevisioneMostrata::nuovaPartita(
    const Partita& partita, FinestraTavolo& tavolo, StrisciaTempo& striscia, const StatoGioco& stato)
{
    m_revisione = RivediPartita(partita);
    m_tavolo = &tavolo;
    m_striscia = &striscia;
    m_stato = &stato;
    // A mark jump asked during the previous game must not name a move of this one.
    m_rilievoChiesto.reset();

    std::vector<StrisciaTempo::Tacca> tacche;
    for (const Rilievo& rilievo : m_revisione.rilievi)
        tacche.push_back({rilievo.mossa, ColoreRilievo(rilievo.tipo), TestoRilievoMostrato(rilievo),
            static_cast<int>(rilievo.tipo)});
    striscia.mostraRilievi(std::move(tacche));
    // UniqueConnection keeps a single connection when successive games reuse the same strip, so
    // one toggle is not handled twice.
    connect(&striscia, &StrisciaTempo::comeLaVidiScelto, this, &RevisioneMostrata::impostaComeLaVidi,
        Qt::UniqueConnection);
    m_comeLaVidi = ComeLaVidiSalvato();
    striscia.mostraComeLaVidi(m_comeLaVidi);
    tavolo.copri(m_comeLaVidi ? &stato : nullptr);
    if (m_lista)
        m_lista->mostra(m_revisione);
}

void RevisioneMostrata::chiudi()
{
    // The list is only closed: the window object stays, so a later mostraLista reuses it without
    // placing it again.
    if (m_lista)
        m_lista->close();
    m_tavolo = nullptr;
    m_striscia = nullptr;
    m_stato = nullptr;
    m_revisione = {};
    m_rilievoChiesto.reset();
}

void RevisioneMostrata::impostaComeLaVidi(bool attiva)
{
    m_comeLaVidi = attiva;
    SalvaComeLaVidi(attiva);
    if (m_striscia)
        m_striscia->mostraComeLaVidi(attiva);
    if (m_tavolo)
        m_tavolo->copri(attiva ? m_stato : nullptr);
}

void RevisioneMostrata::chiesto(ComandoNavigazione comando, std::int32_t meta)
{
    if (comando == ComandoNavigazione::RilievoSuccessivo || comando == ComandoNavigazione::RilievoPrecedente)
        m_rilievoChiesto = meta;
}

RevisioneMostrata::Nomi RevisioneMostrata::nomeAlSalto(std::int32_t mossa)
{
    // The request is consumed here. If the jump landed on another move, or no mark jump was asked,
    // the names come back empty, and a later plain jump to the same move cannot reuse the request.
    if (std::exchange(m_rilievoChiesto, std::nullopt) != mossa)
        return {};
    QStringList righe;
    Nomi nomi;
    for (const Rilievo& rilievo : m_revisione.rilievi) {
        if (MossaMostrata(rilievo) != mossa)
            continue;
        if (righe.isEmpty())
            nomi.breve = EtichettaRilievoMostrata(rilievo.tipo);
        righe << TestoRilievoMostrato(rilievo);
    }
    // With three marks on the move, the first one's label is followed by " (+2)".
    if (righe.size() > 1)
        nomi.breve += QStringLiteral(" (+%1)").arg(righe.size() - 1);
    nomi.righe = righe.join(QLatin1Char('\n'));
    if (m_lista)
        m_lista->evidenzia(mossa);
    return nomi;
}

void RevisioneMostrata::mostraLista(std::int32_t mossa, const QRect& daEvitare)
{
    if (!m_lista) {
        m_lista = std::make_unique<FinestraRevisione>();
        connect(m_lista.get(), &FinestraRevisione::salto, this, &RevisioneMostrata::salto);
        Colloca(*m_lista, daEvitare);
    }
    m_lista->mostra(m_revisione);
    m_lista->evidenzia(mossa);
    Richiama(*m_lista);
}

} // namespace zarvo
