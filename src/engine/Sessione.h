#pragma once

#include "Ambiente.h"
#include "AmbienteDeviabile.h"
#include "IndiceMosse.h"
#include "Tavolo.h"
#include "game/StatoGioco.h"
#include "log/Analisi.h"
#include "log/Apertura.h"
#include "log/Partita.h"
#include "scoring/ManoSegnata.h"
#include "view/ModelloTavolo.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// What a jump passed over: how many moves failed on the way, and their
// reports in order, kept for one notice instead of one window each.
struct EsitoSalto
{
    std::int32_t mosseFallite = 0;
    std::vector<Segnalazione> segnalazioni;
};

// One opened game: the analysed match, its state, the table model and where
// the replay stands in the moves, wired to the dispatcher once, here. The
// state, the model and the cursor are plain values held in place, so that
// copying them out and back is a snapshot of the replay.
//
// A jump to move n leaves exactly what loading the game, turning the point
// of view as many times as the user has turned it so far, and taking moves
// 1..n in fast mode would leave, every score window closed; a table turned
// before any move is the one loaded at the chair turned to, so that is also
// what loading the game there and taking those moves leaves. A rotation
// therefore throws the snapshots away: they are rebuilt, as jumps need
// them, from the loaded table turned once more. The hand sorts are not
// replayed: a jump shows the hand as dealt and drawn.
class Sessione
{
public:
    // Snapshots are kept at every hand start and every this many moves, so a
    // jump replays at most this many. Measured with zarvo-bench-salti on the
    // 20 MB simulated log (3800 hands of about 160 moves, 15 KB a snapshot):
    // 64 takes 200 MB, 256 92 MB, 512 74 MB, and the median jump stays near
    // 25 us for all of them, as the hand starts already bound most jumps.
    // 512 leaves room under 100 MB and still bounds a game whose damaged
    // moves hide its hand ends.
    static constexpr std::int32_t passoIstantanee = 512;

    // The spacing of the snapshots can be chosen to measure it.
    explicit Sessione(Ambiente& ambiente, std::int32_t passo = passoIstantanee);
    Sessione(const Sessione&) = delete;
    Sessione& operator=(const Sessione&) = delete;

    Partita& partita() { return m_partita; }
    const Partita& partita() const { return m_partita; }
    StatoGioco& stato() { return m_stato; }
    const StatoGioco& stato() const { return m_stato; }
    ModelloTavolo& modello() { return m_modello; }
    const ModelloTavolo& modello() const { return m_modello; }
    Tavolo& tavolo() { return m_tavolo; }
    const IndiceMosse& indice() const { return m_indice; }
    // The number of the last move taken; 0 before the first.
    std::int32_t MossaCorrente() const { return m_mossaCorrente; }

    // A game opened again starts from a fresh table and its first move.
    void Ricomincia();
    // Opens the game at the path as the open button does: its signature
    // tested, then its moves analysed from a fresh table. Every failure goes
    // to the report of the outside the session was made with; the analysis
    // runs only when the file was accepted, telling avanzamento how far it got.
    EsitoApertura Apri(const std::string& percorso, const AvanzamentoAnalisi& avanzamento = {});
    // Loads the table for the user named (see Tavolo::Carica) and keeps it
    // as the start every jump begins from.
    void Carica(std::string_view NomeUtente);
    // Turns the point of view (see Tavolo::Antiorario) and starts the
    // snapshots again for the new point of view.
    void Antiorario();

    // Goes to move n, 0..NumMosse, forwards or backwards, silently. Nothing
    // happens before the table is loaded or for an n out of range.
    EsitoSalto VaiAMossa(std::int32_t n);
    std::int32_t istantanee() const { return static_cast<std::int32_t>(m_istantanee.size()); }

    // The hands scored up to the current move, in order, whether their
    // score windows were shown or a jump passed them over.
    std::vector<ManoSegnata> ManiFinite() const;
    // The hand move n scored, if it scored one; nullptr otherwise.
    const ManoSegnata* ManoSegnataDa(std::int32_t mossa) const;
    // The score window of the last hand scored up to the current move, to
    // show again: that hand's own figures and number, seen from the chair
    // the table is seen from now. None before the first hand ends.
    std::optional<StatoGioco> PunteggioDaRivedere() const;

private:
    // The players' names belong to the analysis, but a move may swap two of them.
    struct Istantanea
    {
        StatoGioco stato;
        ModelloTavolo modello;
        Sequence<std::string> nomi;
    };

    Istantanea fotografa() const { return {m_stato, m_modello, m_partita.NomiGiocatori}; }
    void ripristina(const Istantanea& istantanea, std::int32_t mossa);
    bool daFotografare(std::int32_t mossa) const;

    Partita m_partita;
    StatoGioco m_stato;
    ModelloTavolo m_modello;
    std::int32_t m_mossaCorrente = 0;
    AmbienteDeviabile m_deviabile;
    Tavolo m_tavolo;
    IndiceMosse m_indice;
    // By the move they were taken after; 0 is the loaded, turned table.
    std::map<std::int32_t, Istantanea> m_istantanee;
    std::int32_t m_passo;
    // Every snapshot up to here has been taken.
    std::int32_t m_esplorata = 0;
    // Each hand scored since the table was loaded, by the move that scored
    // it. Kept by side of the table, so a rotation leaves them valid; every
    // move before the current one has been taken once, forwards or in a
    // jump, so the hands up to it are all here.
    std::map<std::int32_t, ManoSegnata> m_maniSegnate;
};

} // namespace zarvo
