#pragma once

#include "base/DaTradurre.h"

// The replay's texts on the table, its move list and its pop-ups, as Italian
// patterns (see FormaTesto). The viewer translates them in this context; the
// few with accented bytes, which the catalogue cannot read here, it lists
// again in its own sources.
namespace zarvo::testiTavolo {

// The table's fixed labels.
inline constexpr const char* mano = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Mano");
inline constexpr const char* di = ZARVO_DA_TRADURRE("zarvo::Tavolo", " di ");
inline constexpr const char* turnoDi = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Turno di:");
inline constexpr const char* punti = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Punti: ");
inline constexpr const char* tallone = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Tallone");
inline constexpr const char* azione = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Azione");

// The phase of the turn.
inline constexpr const char* inizio = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Inizio");
inline constexpr const char* presaORaccolta = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Presa o Raccolta");
inline constexpr const char* aperturaOLegame = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Apertura o Legame");

// The match totals, ours first.
inline constexpr const char* totali = ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 a %2");

// The action line.
inline constexpr const char* ricevutoIlTallone = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Ricevuto il tallone");
inline constexpr const char* posizioniAssegnate = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Posizioni assegnate");
inline constexpr const char* cambiaPosto = ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 cambia posto con %2");
inline constexpr const char* ilGiocoPassaA = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Il gioco passa a %1");
inline constexpr const char* haPescato = ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 ha pescato dal tallone");
inline constexpr const char* haRaccolto
    = ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 ha raccolto %2 carte dagli scarti");
inline constexpr const char* haAperto
    = ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 ha aperto un gioco di %2 carte");
inline constexpr const char* haLegato
    = ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 ha legato una carta nel gioco n. %2");
inline constexpr const char* haScartato = ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 ha scartato");
inline constexpr const char* haPresoIlPozzetto
    = ZARVO_DA_TRADURRE("zarvo::Tavolo", "%1 ha preso il pozzetto %2");
inline constexpr const char* laManoETerminata = "La mano \xE8 terminata";

// The move list beside the table.
inline constexpr const char* presaDalTallone = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Presa dal tallone");
inline constexpr const char* raccoltoUnoScarto = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Raccolto 1 scarto");
inline constexpr const char* raccoltiScarti = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Raccolti %1 scarti");
inline constexpr const char* giocoDiCarte = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Gioco di %1 carte");
inline constexpr const char* burraco = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Burraco !");
inline constexpr const char* legataUnaCarta = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Legata 1 carta");
inline constexpr const char* presaDelPozzetto = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Presa del pozzetto");

// The pop-ups.
inline constexpr const char* iniziaAGiocare = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Inizia a giocare %1");
inline constexpr const char* nuovaMano = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Nuova mano...");
inline constexpr const char* inizioUltimaMano
    = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Inizio dell'ultima mano...");
inline constexpr const char* haiPresoUnPozzetto
    = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Hai preso un pozzetto.");
inline constexpr const char* sinistraHaPresoUnPozzetto
    = ZARVO_DA_TRADURRE("zarvo::Tavolo", "L'avversario di sinistra ha preso un pozzetto.");
inline constexpr const char* compagnoHaPresoUnPozzetto
    = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Il tuo compagno ha preso un pozzetto.");
inline constexpr const char* destraHaPresoUnPozzetto
    = ZARVO_DA_TRADURRE("zarvo::Tavolo", "L'avversario di destra ha preso un pozzetto.");
inline constexpr const char* sospensione
    = ZARVO_DA_TRADURRE("zarvo::Tavolo", "Rilevata una sospensione del gioco. Impossibile continuare.");
inline constexpr const char* laManoETerminataAvviso = "La mano \xE8 terminata !";
inline constexpr const char* laPartitaETerminata = "La partita \xE8 terminata !";

} // namespace zarvo::testiTavolo
