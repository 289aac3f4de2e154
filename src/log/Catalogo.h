#pragma once

#include <string>
#include <string_view>

namespace zarvo {

class ErrorReport;
struct Partita;

// Turns one framed message (its code character and payload) into the text of
// its event-list line and records what the replay needs: the moves, the
// player names, the match length and the stock listing. An empty message
// cannot be decoded: its error goes to the caller.
std::string DecodificaMessaggio(std::string_view messaggio, Partita& partita, ErrorReport& report);

} // namespace zarvo
