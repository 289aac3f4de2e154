#pragma once

#include <string>
#include <string_view>

namespace zarvo {

class ErrorReport;
struct Partita;

// Turns one framed message (its code character and payload) into the text of
// its event-list line, writing it into `testo`, and records what the replay
// needs: the moves, the player names, the match length and the stock
// listing. An empty message cannot be decoded: its error goes to the caller.
// The analysis keeps one decoder for the whole file, so that its buffers are reused.
class Decodificatore
{
public:
    Decodificatore(Partita& partita, ErrorReport& report);

    void DecodificaMessaggio(std::string_view messaggio, std::string& testo);

private:
    void aggiungiDati(std::string_view messaggio, std::string& testo);
    void aggiungiCarte(std::string& testo, std::string_view esadecimale);
    void aggiungiCambioGiocatore();

    Partita& m_partita;
    ErrorReport& m_report;
    std::string m_carte;
    // Where the turn-change line first stands in the event list, so that
    // later turns repeat it rather than copy it.
    int m_rigaCambioGiocatore = 0;
};

// One message decoded on its own, as above.
std::string DecodificaMessaggio(std::string_view messaggio, Partita& partita, ErrorReport& report);

} // namespace zarvo
