#pragma once

#include "FormaTesto.h"
#include "base/DaTradurre.h"

// The replay's texts on the table, its move list and its pop-ups, as Italian
// patterns (see FormaTesto). The viewer translates them in this context; the
// few with accented bytes, which the catalogue cannot read here, it lists
// again in its own sources.
namespace zarvo::testiTavolo {

// The catalogue's context of every text here.
inline constexpr const char* contesto = "zarvo::Tavolo";

// The table's fixed labels.
inline constexpr ModelloTesto mano {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Mano")};
inline constexpr ModelloTesto di {ZARVO_DA_TRADURRE("zarvo::Tavolo", " di ")};
inline constexpr ModelloTesto turnoDi {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Turno di:")};
inline constexpr ModelloTesto punti {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Punti: ")};
inline constexpr ModelloTesto tallone {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Tallone")};
inline constexpr ModelloTesto azione {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Azione")};

// The phase of the turn.
inline constexpr ModelloTesto inizio {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Inizio")};
inline constexpr ModelloTesto presaORaccolta {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Presa o Raccolta")};
inline constexpr ModelloTesto aperturaOLegame {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Apertura o Legame")};

// The seats' letters: North, East, South and West (Ovest).
inline constexpr ModelloTesto nord {ZARVO_DA_TRADURRE("zarvo::Tavolo", "N")};
inline constexpr ModelloTesto est {ZARVO_DA_TRADURRE("zarvo::Tavolo", "E")};
inline constexpr ModelloTesto sud {ZARVO_DA_TRADURRE("zarvo::Tavolo", "S")};
inline constexpr ModelloTesto ovest {ZARVO_DA_TRADURRE("zarvo::Tavolo", "O")};

// The match totals, ours first.
inline constexpr ModelloTesto totali {ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 a %2")};

// The action line.
inline constexpr ModelloTesto ricevutoIlTallone {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Ricevuto il tallone")};
inline constexpr ModelloTesto posizioniAssegnate {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Posizioni assegnate")};
inline constexpr ModelloTesto cambiaPosto {ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 cambia posto con %2")};
inline constexpr ModelloTesto ilGiocoPassaA {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Il gioco passa a %1")};
inline constexpr ModelloTesto haPescato {ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 ha pescato dal tallone")};
inline constexpr ModelloTesto haRaccolto {
    ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 ha raccolto %2 carte dagli scarti")};
inline constexpr ModelloTesto haAperto {
    ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 ha aperto un gioco di %2 carte")};
inline constexpr ModelloTesto haLegato {
    ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 ha legato una carta nel gioco n. %2")};
inline constexpr ModelloTesto haScartato {ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 ha scartato")};
inline constexpr ModelloTesto haPresoIlPozzetto {
    ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 ha preso il pozzetto %2")};
inline constexpr ModelloTesto laManoETerminata {"La mano \xE8 terminata"};

// The move list beside the table.
inline constexpr ModelloTesto presaDalTallone {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Presa dal tallone")};
inline constexpr ModelloTesto raccoltoUnoScarto {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Raccolto 1 scarto")};
inline constexpr ModelloTesto raccoltiScarti {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Raccolti %1 scarti")};
inline constexpr ModelloTesto giocoDiCarte {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Gioco di %1 carte")};
inline constexpr ModelloTesto burraco {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Burraco !")};
inline constexpr ModelloTesto legataUnaCarta {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Legata 1 carta")};
inline constexpr ModelloTesto presaDelPozzetto {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Presa del pozzetto")};

// The panel's status line at each move played.
inline constexpr ModelloTesto mossaDi {ZARVO_DA_TRADURRE("zarvo::Tavolo", " Mossa %1 di %2")};

// The pop-ups.
inline constexpr ModelloTesto iniziaAGiocare {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Inizia a giocare %1")};
inline constexpr ModelloTesto nuovaMano {ZARVO_DA_TRADURRE("zarvo::Tavolo", "Nuova mano...")};
inline constexpr ModelloTesto inizioUltimaMano {
    ZARVO_DA_TRADURRE("zarvo::Tavolo", "Inizio dell'ultima mano...")};
inline constexpr ModelloTesto haiPresoUnPozzetto {
    ZARVO_DA_TRADURRE("zarvo::Tavolo", "Hai preso un pozzetto.")};
inline constexpr ModelloTesto sinistraHaPresoUnPozzetto {
    ZARVO_DA_TRADURRE("zarvo::Tavolo", "L'avversario di sinistra ha preso un pozzetto.")};
inline constexpr ModelloTesto compagnoHaPresoUnPozzetto {
    ZARVO_DA_TRADURRE("zarvo::Tavolo", "Il tuo compagno ha preso un pozzetto.")};
inline constexpr ModelloTesto destraHaPresoUnPozzetto {
    ZARVO_DA_TRADURRE("zarvo::Tavolo", "L'avversario di destra ha preso un pozzetto.")};
inline constexpr ModelloTesto sospensione {
    ZARVO_DA_TRADURRE("zarvo::Tavolo", "Rilevata una sospensione del gioco. Impossibile continuare.")};
inline constexpr ModelloTesto laManoETerminataAvviso {"La mano \xE8 terminata !"};
inline constexpr ModelloTesto laPartitaETerminata {"La partita \xE8 terminata !"};

} // namespace zarvo::testiTavolo
