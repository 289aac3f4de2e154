#pragma once

#include <string>
#include <string_view>

namespace zarvo {

class ErrorReport;
class ListaTesti;
struct Partita;

// Decodes framed messages (a code character and its payload) in two readings.
// The analysis pass registers each message once for what the replay needs:
// the moves, the player names, the match length and the stock listing; a
// payload that cannot be decoded is reported with position 201 and adds
// nothing. The event list later asks for each message's text, where such a
// payload leaves the name alone. An empty message cannot be decoded in either
// reading: its error goes to the caller.
class Decodificatore
{
public:
    // Returns the part of the message that its text reads: a code shown by
    // its name alone, or missing from the catalogue, needs nothing past itself.
    std::string_view Registra(std::string_view messaggio, Partita& partita, ErrorReport& report);

    // Writes the text of one message's line into `testo`; a token first adds
    // the turn-change line to `eventi`.
    void Testo(std::string_view messaggio, std::string& testo, ListaTesti& eventi);

private:
    struct Lettura;

    void aggiungiDati(std::string_view messaggio, const Lettura& lettura);
    void aggiungiCarte(const Lettura& lettura, std::string_view esadecimale);
    void aggiungiCambioGiocatore(ListaTesti& eventi);

    // Kept from one message to the next, so that its room is reused.
    std::string m_carte;
    // Where the turn-change line first stands in the event list, so that
    // later turns repeat it rather than copy it.
    int m_rigaCambioGiocatore = 0;
};

// One message decoded on its own: registered in the game, then its text.
std::string DecodificaMessaggio(std::string_view messaggio, Partita& partita, ErrorReport& report);

} // namespace zarvo
