/*
 * Keeps one opened game and its replay cursor, and lets the viewer jump to any move. A jump
 * restores the nearest snapshot and replays forward in a silent environment. Carica takes snapshot
 * 0. VaiAMossa adds a snapshot the first time it passes a move that is a multiple of m_passo or an
 * end-of-hand move. Antiorario rebuilds snapshot 0 for the new point of view and drops the rest.
 * The scoring callback given to the dispatcher files each scored hand under the move being taken,
 * and the three hand queries read that map. Jumps need Carica first.
 */
#include "Sessione.h"

#include "AmbienteSenzaFinestre.h"
#include "log/Analisi.h"
#include "log/CodiceMessaggio.h"

#include <algorithm>
#include <iterator>

namespace zarvo {

Sessione::Sessione(Ambiente& ambiente, std::int32_t passo)
    : m_deviabile(ambiente,
        [this](const StatoGioco& stato, int Durata) {
            // Step increments the cursor before dispatching, so m_mossaCorrente is the move that
            // scored. A move taken again overwrites its own entry.
            m_maniSegnate[m_mossaCorrente] = SegnaMano(stato, Durata);
        })
    , m_tavolo(m_partita, m_stato, m_modello, m_mossaCorrente, m_deviabile.ambiente())
    , m_passo(std::max(passo, 1))
{ }

void Sessione::Ricomincia()
{
    // m_maniSegnate and m_indice are left as they are here; Carica clears and rebuilds them.
    m_modello = ModelloTavolo {};
    m_mossaCorrente = 0;
    m_istantanee.clear();
    m_esplorata = 0;
}

EsitoApertura Sessione::Apri(const std::string& percorso, const AvanzamentoAnalisi& avanzamento)
{
    m_partita.NomeFile = percorso;
    ErrorReport& report = m_deviabile.ambiente().report;
    const EsitoApertura esito = ApriPartita(m_partita, report);
    if (esito == EsitoApertura::Accettato) {
        // The reset comes before the analysis, so the analysis starts from a fresh model; a
        // refused file skips both.
        Ricomincia();
        Gioco(m_partita, report, avanzamento);
    }
    return esito;
}

void Sessione::Carica(std::string_view NomeUtente)
{
    m_tavolo.Carica(NomeUtente);
    m_indice = IndiceMosse(m_partita);
    m_istantanee.clear();
    // Snapshot 0 is the table as loaded; m_esplorata at 0 means no later move has been taken in a
    // jump.
    m_istantanee.emplace(0, fotografa());
    m_esplorata = 0;
    m_maniSegnate.clear();
}

void Sessione::Antiorario()
{
    m_tavolo.Antiorario();
    // Before Carica there are no snapshots, so only the live table turns.
    if (m_istantanee.empty())
        return;
    // The live position is saved, then snapshot 0 is restored and turned with flights skipped and
    // output sent to a silent environment. That becomes the new snapshot 0, and the saved
    // position, already turned at the top of this method, is put back.
    const Istantanea corrente = fotografa();
    const std::int32_t mossa = m_mossaCorrente;
    Istantanea iniziale = std::move(m_istantanee.at(0));
    m_istantanee.clear();
    ripristina(iniziale, 0);
    {
        AmbienteSenzaFinestre muto;
        muto.saltaVoli();
        const AmbienteDeviabile::Deviazione deviazione(m_deviabile, muto.ambiente());
        m_tavolo.Antiorario();
    }
    m_istantanee.emplace(0, fotografa());
    m_esplorata = 0;
    ripristina(corrente, mossa);
}

EsitoSalto Sessione::VaiAMossa(std::int32_t n)
{
    EsitoSalto esito;
    if (m_istantanee.empty() || n < 0 || n > m_partita.NumMosse())
        return esito;

    // The nearest snapshot at or before n among those already taken.
    const auto partenza = std::prev(m_istantanee.upper_bound(std::min(n, m_esplorata)));
    ripristina(partenza->second, partenza->first);

    AmbienteSenzaFinestre muto;
    muto.saltaVoli();
    const AmbienteDeviabile::Deviazione deviazione(m_deviabile, muto.ambiente());
    const auto& segnalazioni = muto.report().segnalazioni();
    while (m_mossaCorrente < n) {
        // A move counts as failed when it adds any report; the reports collected over the whole
        // jump are returned together.
        const std::size_t prima = segnalazioni.size();
        m_tavolo.Step();
        if (segnalazioni.size() > prima)
            ++esito.mosseFallite;
        // Only moves past m_esplorata can add snapshots, so each snapshot is taken once even when
        // later jumps pass the same moves.
        if (m_mossaCorrente > m_esplorata) {
            m_esplorata = m_mossaCorrente;
            if (daFotografare(m_mossaCorrente))
                m_istantanee.emplace(m_mossaCorrente, fotografa());
        }
    }
    esito.segnalazioni = segnalazioni;
    return esito;
}

std::vector<ManoSegnata> Sessione::ManiFinite() const
{
    std::vector<ManoSegnata> mani;
    // The map is sorted by move, so hands come out in order, up to and including the current move.
    for (auto mano = m_maniSegnate.begin(); mano != m_maniSegnate.upper_bound(m_mossaCorrente); ++mano)
        mani.push_back(mano->second);
    return mani;
}

const ManoSegnata* Sessione::ManoSegnataDa(std::int32_t mossa) const
{
    const auto mano = m_maniSegnate.find(mossa);
    return mano == m_maniSegnate.end() ? nullptr : &mano->second;
}

std::optional<StatoGioco> Sessione::PunteggioDaRivedere() const
{
    // upper_bound finds the first hand scored after the current move; the entry before it is the
    // latest up to now, and begin means none has been scored yet.
    const auto dopo = m_maniSegnate.upper_bound(m_mossaCorrente);
    if (dopo == m_maniSegnate.begin())
        return std::nullopt;
    return PunteggioVistoDa(std::prev(dopo)->second, m_stato.PosizioneMia);
}

void Sessione::ripristina(const Istantanea& istantanea, std::int32_t mossa)
{
    m_stato = istantanea.stato;
    m_modello = istantanea.modello;
    // Names are restored too, since a move may swap two of them.
    m_partita.NomiGiocatori = istantanea.nomi;
    m_mossaCorrente = mossa;
}

bool Sessione::daFotografare(std::int32_t mossa) const
{
    // With passo 512, moves 512 and 1024 and every move whose code is the end of a hand get a
    // snapshot.
    return mossa % m_passo == 0
        || static_cast<unsigned char>(m_partita.Mosse(mossa).front()) == +CodiceMessaggio::FineSmazzata;
}

} // namespace zarvo
