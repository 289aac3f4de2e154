#pragma once

#include "Ambiente.h"
#include "base/ErrorReport.h"
#include "game/StatoGioco.h"
#include "view/ModelloTavolo.h"
#include "view/Vista.h"

#include <string_view>
#include <utility>

namespace zarvo {

struct Partita;

// The table window's replay: the load of the table, the step dispatcher and
// one handler per kind of move, each in a source of its own. Handlers change
// the game state, lay it out through the view and pace themselves with the
// waits; each reports its failures with its own position code and keeps
// what it changed before them.
class Tavolo
{
public:
    static constexpr int nessunaMossa = 999;

    static constexpr bool maiFermato = false;

    // Only a session wires a table: it owns everything referred to here.
    Tavolo(Partita& partita, StatoGioco& stato, ModelloTavolo& modello, std::int32_t& MossaCorrente,
        Ambiente& ambiente);
    Tavolo(const Tavolo&) = delete;
    Tavolo& operator=(const Tavolo&) = delete;

    // The load of the table window (102): layout, card sprites, the viewer's
    // seat (the player named as the user, seat 1 when none is), Initialize.
    void Carica(std::string_view NomeUtente);

    // One move; returns its code character, 999 when none is left, 0 after a failure.
    int Step();
    // Whether the last move taken ran its handler to the end. A failure the
    // handler or the dispatcher reported stopped it; one that a drawing step
    // reported and got over on its own did not.
    bool MossaRiuscita() const { return m_mossaRiuscita; }
    // Up to and including the next turn move, or until the stop flag is found set after a move.
    void StepGiocatore(const bool& StopRichiesto = maiFermato);
    // To the end, or until the stop flag is found set after a move.
    void StepEnd(const bool& StopRichiesto = maiFermato);

    // The start-of-hand reset (105).
    void Initialize();
    // The point of view moves one seat counter-clockwise (100).
    void Antiorario();
    // The relative places derived from PosizioneMia, then drawn (109).
    void DisegnaPosizioni();
    // The two sort buttons (132, 133): the viewer's hand reordered and redrawn.
    void OrdinaPerValore();
    void OrdinaPerSeme();

    Vista& vista() { return m_vista; }

    // Move handlers, public so that each can be driven alone.
    void RicevoNCarte(std::string_view dati); // 103, ")" hex-decoded
    void RiceviTallone(std::string_view dati); // 107, "*" hex-decoded
    void RiceviToken(); // 119, "+" after PosizioneToken was set
    void ShowToken(); // 120
    void RicevoPresaTallone(std::string_view payload); // 121, "," raw
    void RicevoPresaScarti(std::string_view payload); // 122, "-" raw
    void RicevoGiocoScarto(std::string_view dati); // 123, "." hex-decoded
    void RicevoGiocoApertura(std::string_view dati); // 124, "/" hex-decoded
    void RicevoGiocoLegame(std::string_view dati); // 125, "0" hex-decoded
    void RicevoPresaPozzetto(std::string_view payload, int numero); // 126, "1" and "2" raw
    void RicevoFineMano(std::string_view payload); // 127, "3" raw
    void RicevoReadyToContinue(); // 104

    // The deal, called by RiceviTallone in this order.
    void PreparaPozzetti(); // 110
    void DistribuisciMani(); // 111
    void ScopriPrimoScarto(); // 112
    // The stock as text; its failures reach the caller.
    void AggiornaTallone();

private:
    // A pop-up that does not block: the one still open is closed first.
    // A pop-up of one of the table's patterns (TestiTavolo.h), with its piece.
    void Messaggio(const ModelloTesto& modello, int tipo, int durata, std::string_view parte = {});
    void MostraAvviso(
        const ModelloTesto& modello, int tipo, int durata, bool modale, std::string_view parte = {});
    // The match totals in lblScore and its shadow: "TotaleNoi a TotaleLoro".
    void MostraTotali();
    // Takes the first copy of a card out of a hand, the later cards moving down;
    // false, and the hand untouched, when it holds none.
    static bool TogliCarta(Mazzo& mano, Carta carta);
    // Byte n (from 1) of a decoded payload, read as 0..255; a byte past its end
    // is a run-time error, so that a short payload fails where it runs out.
    static int ByteDati(std::string_view dati, int posizione)
    {
        if (posizione < 1 || posizione > static_cast<int>(dati.size()))
            throw RuntimeError::indiceFuoriIntervallo();
        return static_cast<unsigned char>(dati[static_cast<std::size_t>(posizione - 1)]);
    }
    // Draw and pick-up: a card joins the end of the hand at a place, whose
    // count label follows.
    void AggiungiAllaMano(Posto posto, Carta carta);
    // Draw and pick-up: the pointer beside the taken card, its flight into
    // the hand of the seat and the hand's redraw.
    void MostraPresa(std::int32_t seat, Posto posto, Carta carta);
    // Opening and addition: a team's first meld of seven or more cards in a
    // hand is announced once, with its marker and a grid line.
    void PrimoBurraco(std::int32_t seat, int carte);

    // A move handler's own trap: a failure it catches also marks the move as failed.
    template<typename Procedura> void Gestore(int posizione, Procedura&& procedura)
    {
        if (!Protetto(m_ambiente.report, posizione, "", std::forward<Procedura>(procedura)))
            m_mossaRiuscita = false;
    }

    // The button is disabled while the hand is being rebuilt: no second press.
    void ordina(Pulsante& pulsante, int posizione, void (*ordinamento)(Mazzo&));

    Partita& m_partita;
    StatoGioco& m_stato;
    ModelloTavolo& m_modello;
    std::int32_t& m_mossaCorrente;
    Ambiente& m_ambiente;
    Vista m_vista;
    bool m_mossaRiuscita = true;
};

} // namespace zarvo
