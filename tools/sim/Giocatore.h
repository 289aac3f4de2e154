#pragma once

#include "Carte.h"
#include "Casuale.h"
#include "Gioco.h"

#include <optional>
#include <variant>
#include <vector>

namespace zarvo::sim {

class Tavolo;

// How eagerly the simulated players take the discard pile.
enum class Stile
{
    Normale,
    Raccoglitore
};

struct Apertura
{
    Gioco gioco;
};

struct Aggiunta
{
    int indiceGioco; // from 0, in the team's order of opening
    Gioco nuovo;
    Carta carta;
};

using Giocata = std::variant<Apertura, Aggiunta>;

// The decisions of a simulated player: plausible, greedy Burraco that never
// breaks a rule. The caller carries the decisions out on the table.
class Giocatore
{
public:
    Giocatore(Stile stile, Casuale& casuale);

    // The end-of-hand move names the closer's seat as a raw byte, and seats
    // 2 and 4 are the framing bytes STX and EOT: only seats 1 and 3 close.
    static bool puoChiudere(int posto) { return posto == 1 || posto == 3; }

    bool vuoleRaccogliere(const Tavolo& tavolo, int posto);
    // The next meld to open or extend this turn, or nothing to end the melding.
    std::optional<Giocata> prossimaGiocata(const Tavolo& tavolo, int posto);
    Carta scarto(const Tavolo& tavolo, int posto);

private:
    // Whether a hand may be left with this many cards before the discard.
    bool lasciaAbbastanza(const Tavolo& tavolo, int posto, int carteDopo, bool burracoDopo) const;
    std::optional<Giocata> aggiuntaNaturale(const Tavolo& tavolo, int posto) const;
    std::optional<Giocata> aggiuntaMatta(const Tavolo& tavolo, int posto);
    std::optional<Giocata> nuovaApertura(const Tavolo& tavolo, int posto);
    std::vector<std::vector<Carta>> candidati(const std::vector<Carta>& mano, bool conMatta) const;
    int utilita(const Tavolo& tavolo, int posto, Carta carta) const;

    Stile m_stile;
    Casuale& m_casuale;
};

} // namespace zarvo::sim
