#pragma once

#include <functional>

namespace zarvo {

// Thrown by the waits once the user asked to leave: it unwinds the replay
// from inside a move up to the panel's command, which swallows it, so that no
// further handler runs and nothing is left half-destroyed.
struct UscitaRichiesta
{
};

// The exit request of the exit button and of a suspended game. Every wait
// looks at it after handling events, since that is where the click lands.
class Uscita
{
public:
    // The default stops every event loop of the application.
    Uscita();
    explicit Uscita(std::function<void()> chiudi)
        : m_chiudi(std::move(chiudi))
    { }

    bool richiesta() const { return m_richiesta; }
    // Marks the request and stops the event loops; running code unwinds at its next check.
    void richiedi();
    // Throws UscitaRichiesta once the exit was asked for.
    void controlla() const;

private:
    std::function<void()> m_chiudi;
    bool m_richiesta = false;
};

} // namespace zarvo
