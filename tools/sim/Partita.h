#pragma once

#include "Casuale.h"
#include "Chiacchiere.h"
#include "Giocatore.h"
#include "ScrittoreZrv.h"
#include "Tavolo.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace zarvo::sim {

class Verita;

// Whether the dealer move asks the table to mirror the seating.
enum class Disposizione
{
    Casuale,
    Normale,
    Speculare
};

struct Impostazioni
{
    int numeroGiocatori = 4;
    int numeroMani = 1;
    std::uint64_t seme = 1;
    Stile stile = Stile::Normale;
    Disposizione disposizione = Disposizione::Casuale;
};

// Plays one match and writes it as it goes: every move is carried out on
// the simulator's table and written to the game file in the same step.
class Partita
{
public:
    Partita(const Impostazioni& impostazioni, ScrittoreZrv& scrittore);
    ~Partita();

    // The truth file, when one is wanted, is given the seat names here.
    void apriVerita(const std::string& percorso);
    void gioca();

private:
    void preliminari();
    void mossaMazziere();
    void giocaMano(int numero);
    // False when the hand has ended.
    bool giocaTurno(int numeroMano, int posto, bool puoRaccogliere);
    // Returns the cards the play took from the hand to the melds.
    std::vector<Carta> eseguiGiocata(int posto, const Giocata& giocata);
    // After a hand was emptied: the pozzetto when the team still has one,
    // otherwise the hand is closed. False when the hand has ended.
    bool dopoManoVuota(int numeroMano, int posto);
    void prendiPozzetto(int posto);
    void fineMano(int numeroMano, int posto, bool chiusa);
    void passaMazziere();

    void mossa(char codice, const std::string& payload);
    void messaggio(char codice, const std::string& payload);

    Impostazioni m_impostazioni;
    ScrittoreZrv& m_scrittore;
    std::unique_ptr<Verita> m_verita;
    Casuale m_casuale;
    Chiacchiere m_chiacchiere;
    Giocatore m_giocatore;
    Tavolo m_tavolo;
    std::array<std::string, 5> m_nomiIscritti; // as the name messages give them
    std::array<std::string, 5> m_nomi; // by seat, after the seating
    int m_postoDistribuzione = 1;
    int m_postoMazziere = 2;
    std::array<int, 2> m_totali {};
};

} // namespace zarvo::sim
