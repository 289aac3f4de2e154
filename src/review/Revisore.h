#pragma once

#include "Revisione.h"
#include "engine/Riproduzione.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// Finds the marks while a headless replay runs, from what each move did to
// the table. A move whose handler stopped on a failure counts as not played.
class Revisore : public AscoltoMosse
{
public:
    void PrimaDellaMossa(const Sessione& sessione, std::int32_t mossa) override;
    void DopoLaMossa(const Sessione& sessione, std::int32_t mossa, bool riuscita) override;
    void FineReplay(const Sessione& sessione) override;

    // The marks in move order, with the names seated in the game as it ended.
    Revisione Risultato(const Partita& partita) &&;

private:
    // A discard waiting for the next pick-up of its hand.
    struct ScartoInAttesa
    {
        std::int32_t mossa;
        std::int32_t mano;
        std::int32_t seggio;
        std::string giocatore;
        Carta carta;
    };
    // A pile given away, waiting for the end of the taker's turn.
    struct PilaInAttesa
    {
        Rilievo regalato;
        std::int32_t presoDa;
    };
    // A player holding cards as an end of hand began.
    struct Mano
    {
        std::int32_t seggio;
        std::string giocatore;
        int carte;
        int punti;
    };

    void scarto(const Sessione& sessione, std::int32_t mossa, std::string_view dati);
    void presaScarti(std::int32_t seggio);
    void fineMano(const Sessione& sessione, std::int32_t mossa);
    // The taker's turn is over: a card already judged in a meld or not.
    void fineTurno(const std::vector<bool>& usati);
    static std::vector<bool> usati(const StatoGioco& stato, const std::vector<PilaInAttesa>& pile);

    std::vector<Rilievo> m_rilievi;
    std::vector<ScartiInUnaMano> m_scarti;
    std::vector<ScartoInAttesa> m_scartiInAttesa;
    std::vector<PilaInAttesa> m_pileInAttesa;
    // Read before the move that may need them.
    int m_cartePila = 0;
    std::vector<bool> m_usatiPrima;
    std::int32_t m_manoPrima = 0;
    std::vector<Mano> m_maniPrima;
};

// An opened game replayed once with no window, from the user's chair, to
// its end, and the marks found on the way: the one path the headless
// tool's review, the statistics, the viewer and the page take. The session
// must have been made on the outside given.
struct PartitaRivista
{
    EsitoReplay esito;
    Revisione revisione;
};
PartitaRivista RiproduciERivedi(
    Sessione& sessione, std::string_view NomeUtente, const AmbienteSenzaFinestre& esterno);

// The same for the game at a path, opened on an outside of its own; none
// when the file does not open.
std::optional<Revisione> RivediFile(const std::string& percorso, std::string_view NomeUtente);

} // namespace zarvo
