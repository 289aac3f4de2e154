#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace zarvo {

class AtteseQt;

// The state of the replay while moves play forward: a stop asked between
// moves, a jump asked meanwhile that runs once the move in progress is over,
// and the key for the next move pressed during one. It neither moves the
// game nor shows it: the panel hands it the moves to play and the jump.
class Riproduzione
{
public:
    // mostra shows where the replay stands; salta jumps at once.
    Riproduzione(AtteseQt& attese, std::function<void()> mostra, std::function<void(std::int32_t)> salta);

    bool inCorso() const { return m_inCorso; }
    // Read by a run of moves between one move and the next.
    bool& stopRichiesto() { return m_stopRichiesto; }

    // Plays one move; the key for the next move pressed meanwhile asks for one more, once.
    void unaMossa(const std::function<void()>& passo);
    // Runs moves forward until they end or a stop is asked.
    void gioca(const std::function<void()>& passi);
    // Jumps at once, or once the move in progress is over.
    void vaiA(std::int32_t mossa);
    // The stop: the move in progress ends, no other follows.
    void ferma() { m_stopRichiesto = true; }
    // The key for the next move, pressed while moves play: the move in
    // progress ends at once and, after a single move, the next one plays.
    void avanti();

private:
    AtteseQt& m_attese;
    std::function<void()> m_mostra;
    std::function<void(std::int32_t)> m_salta;
    bool m_stopRichiesto = false;
    bool m_inCorso = false;
    std::optional<std::int32_t> m_saltoInAttesa;
    // The replay going on plays a single move; the key asked for one more after it.
    bool m_unPasso = false;
    bool m_avantiInAttesa = false;
};

} // namespace zarvo
