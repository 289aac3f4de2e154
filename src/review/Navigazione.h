#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zarvo {

class IndiceMosse;
struct Revisione;

// What a user asks of the replay by a key, a button or a swipe. Every face
// binds the same commands, by the names NomeComando gives.
enum class ComandoNavigazione
{
    Inizio,
    ManoPrecedente,
    TurnoPrecedente,
    Indietro,
    Avanti,
    TurnoSuccessivo,
    ManoSuccessiva,
    Fine,
    GiocaOPausa,
    Punteggio,
    Riepilogo,
    Statistiche,
    // The review: the table as the viewer saw it, the marks one by one, their list.
    ComeLaVidi,
    RilievoSuccessivo,
    RilievoPrecedente,
    Revisione,
    Archivio,
    // Watches from the next chair counter-clockwise.
    Ruota,
};

// The command's name as the faces bind it ("RilievoSuccessivo"), and back;
// none for a name no command has.
std::string_view NomeComando(ComandoNavigazione comando);
std::optional<ComandoNavigazione> ComandoDaNome(std::string_view nome);
// Every command, in the order above.
std::span<const ComandoNavigazione> ComandiNavigazione();

// The keys of the replay and the command each asks for. A key is written as
// Qt's QKeySequence reads it in portable text ("Ctrl+Left", "PgUp",
// "Shift+N"); the page maps the same names onto its own key names.
struct TastoNavigazione
{
    std::string_view tasto;
    ComandoNavigazione comando;
};
std::span<const TastoNavigazione> TastiNavigazione();

// The move a command goes to from move mossa of a game of NumMosse moves:
// the start, the end, one move back, the start of the previous or next turn
// or hand (IndiceMosse), the previous or next mark (Revisione). None for the
// commands that play, show or turn something instead (Avanti plays the next
// move rather than jumping to it), and for a mark command with no mark left
// that way.
std::optional<std::int32_t> MossaDelComando(ComandoNavigazione comando, const IndiceMosse& indice,
    const Revisione& revisione, std::int32_t mossa, std::int32_t NumMosse);

} // namespace zarvo
