#pragma once

#include "engine/Ambiente.h"

#include <QElapsedTimer>
#include <Qt>
#include <functional>

class QEventLoop;

namespace zarvo {

class Uscita;

// The waits of the replay on Qt's event loop: while they wait, clicks and
// repaints are handled, so the stop and exit buttons work in the middle of a
// move. After every wait an exit request unwinds the replay.
class AtteseQt : public Attese
{
public:
    // veloce reads the fast-mode toggle; aggiorna brings the table window up to
    // date with its model before events are handled.
    AtteseQt(Uscita& uscita, std::function<bool()> veloce, std::function<void()> aggiorna);

    // Every pause and every frame of a flight lasts 1 / fattore of its time;
    // fast mode still skips the pauses.
    void impostaVelocita(double fattore) { m_velocita = fattore; }

    // A key asked for the next move while this one plays: the move ends at
    // once, every wait and every frame of its flights passing without a
    // pause, until the next move starts.
    void affretta();
    void nuovaMossa() { m_affrettata = false; }
    bool affrettata() const { return m_affrettata; }

    void Pausa(int millisecondi) override;
    void PausaPrecisa(int millisecondi) override;
    void ElaboraEventi() override;

private:
    // A wait in nanoseconds at the chosen speed.
    qint64 durata(int millisecondi) const;
    // Sleeps in a nested event loop until the deadline on m_orologio, in
    // nanoseconds, handling events meanwhile.
    void attendiFino(qint64 scadenza, Qt::TimerType tipo);

    Uscita& m_uscita;
    std::function<bool()> m_veloce;
    std::function<void()> m_aggiorna;
    QElapsedTimer m_orologio;
    double m_velocita = 1;
    // Where the last precise wait ended, or the start of the current flight:
    // frames are timed from there, so the painting of one frame does not make
    // every later frame late.
    qint64 m_scadenzaPrecisa = 0;
    bool m_affrettata = false;
    // The loop of the wait going on, which a hurry ends.
    QEventLoop* m_ciclo = nullptr;
};

} // namespace zarvo
