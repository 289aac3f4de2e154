#pragma once

#include "SessioneDiProva.h"

#include <functional>
#include <string>
#include <vector>

namespace zarvo::test {

// The calls made to the outside, without the waits between the frames of a
// flight and the event processing.
inline std::vector<std::string> ChiamateSenzaFotogrammi(const AmbienteSenzaFinestre& esterno)
{
    std::vector<std::string> righe;
    for (const std::string& riga : esterno.registro()) {
        if (riga != "PausaPrecisa 3" && riga != "ElaboraEventi")
            righe.push_back(riga);
    }
    return righe;
}

// The headless outside, which also lets a test look at the table during each
// wait and keeps where the last card flight ended.
class Osservatore : public AmbienteSenzaFinestre
{
public:
    Osservatore()
        : AmbienteSenzaFinestre(true)
    { }

    std::function<void(int)> durantePausa;
    // Called as a card flight begins, with the card.
    std::function<void(int)> allaPartenza;
    double arrivoLeft = 0;
    double arrivoTop = 0;

    void Pausa(int millisecondi) override
    {
        AmbienteSenzaFinestre::Pausa(millisecondi);
        if (durantePausa)
            durantePausa(millisecondi);
    }
    void InizioVolo(int carta, double left, double top) override
    {
        AmbienteSenzaFinestre::InizioVolo(carta, left, top);
        if (allaPartenza)
            allaPartenza(carta);
    }
    void Fotogramma(double left, double top) override
    {
        AmbienteSenzaFinestre::Fotogramma(left, top);
        arrivoLeft = left;
        arrivoTop = top;
    }
};

// A hand just dealt to four players seen from seat 1 (or to two): the stock
// held card code i at place i and seat 1 received the first card. So seat s
// holds 87 - s, 83 - s, ..., the stock is 1..41 (1..63) and the pile is card
// 42 (64).
struct Tavola : SessioneDiProva<Osservatore>
{

    explicit Tavola(int giocatori = 4)
    {
        const char* nomi[] = {"Anna", "Bruno", "Carla", "Dario"};
        for (int seat = 1; seat <= giocatori; ++seat)
            partita.NomiGiocatori(seat) = nomi[seat - 1];
        partita.NumGiocatori = giocatori;
        tavolo.Carica("");
        stato.PosizioneDistribuzione = 1;
        std::string tallone;
        for (int codice = 1; codice <= 108; ++codice)
            tallone += static_cast<char>(codice);
        tavolo.RiceviTallone(tallone);
        esterno.svuotaRegistro();
    }

    std::vector<std::string> chiamate() const { return ChiamateSenzaFotogrammi(esterno); }

    std::vector<int> posizioniSegnalate() const
    {
        std::vector<int> posizioni;
        for (const Segnalazione& segnalazione : esterno.report().segnalazioni())
            posizioni.push_back(segnalazione.posizione);
        return posizioni;
    }
};

// A table whose four seats are Nord, Est, Sud and Ovest, loaded for a viewer
// in one of them, with nothing dealt yet.
struct TavolaSeduta : SessioneDiProva<>
{
    TavolaSeduta()
        : SessioneDiProva(true)
    { }

    static constexpr const char* nomi[] = {"Nord", "Est", "Sud", "Ovest"};

    void Siedi(int giocatori, int mia, int durata) { Siedi(giocatori, nomi[mia - 1], durata); }

    // The viewer named as the user typed it.
    void Siedi(int giocatori, const char* utente, int durata)
    {
        for (int seat = 1; seat <= 4; ++seat)
            partita.NomiGiocatori(seat) = nomi[seat - 1];
        partita.NumGiocatori = giocatori;
        partita.Durata = durata;
        tavolo.Carica(utente);
        esterno.svuotaRegistro();
    }

    // The waits, pop-ups and flights in order, without the frames of the flights.
    std::vector<std::string> Registro() const { return ChiamateSenzaFotogrammi(esterno); }
    std::vector<Segnalazione> Segnalazioni() const { return esterno.report().segnalazioni(); }
};

} // namespace zarvo::test
