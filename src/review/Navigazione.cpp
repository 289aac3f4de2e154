/*
 * Maps navigation commands to their names and default keys, and turns a command into the move to
 * show. NomeComando finds a name by indexing nomi with the command's value, while ComandoDaNome
 * searches the same table by name. MossaDelComando gives a position from 0 to NumMosse, or nullopt
 * when the command does not move or no highlight lies in the asked direction.
 */
#include "Navigazione.h"

#include "Revisione.h"
#include "engine/IndiceMosse.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zarvo {

namespace {

using C = ComandoNavigazione;

// NomeComando reads entry i as the command whose value is i, so this order must follow the
// enumeration's values.
constexpr std::array<std::pair<ComandoNavigazione, std::string_view>, 18> nomi {{
    {C::Inizio, "Inizio"},
    {C::ManoPrecedente, "ManoPrecedente"},
    {C::TurnoPrecedente, "TurnoPrecedente"},
    {C::Indietro, "Indietro"},
    {C::Avanti, "Avanti"},
    {C::TurnoSuccessivo, "TurnoSuccessivo"},
    {C::ManoSuccessiva, "ManoSuccessiva"},
    {C::Fine, "Fine"},
    {C::GiocaOPausa, "GiocaOPausa"},
    {C::Punteggio, "Punteggio"},
    {C::Riepilogo, "Riepilogo"},
    {C::Statistiche, "Statistiche"},
    {C::ComeLaVidi, "ComeLaVidi"},
    {C::RilievoSuccessivo, "RilievoSuccessivo"},
    {C::RilievoPrecedente, "RilievoPrecedente"},
    {C::Revisione, "Revisione"},
    {C::Archivio, "Archivio"},
    {C::Ruota, "Ruota"},
}};

// Built at compile time from nomi, so ComandiNavigazione lists the commands in nomi's order.
constexpr std::array<ComandoNavigazione, nomi.size()> comandi = [] {
    std::array<ComandoNavigazione, nomi.size()> elenco {};
    for (std::size_t i = 0; i < nomi.size(); ++i)
        elenco[i] = nomi[i].first;
    return elenco;
}();

// Default keys; Riepilogo, Statistiche, Archivio, Ruota and Avanti's neighbours without an entry
// here get no key.
constexpr TastoNavigazione tasti[] = {
    {"Left", C::Indietro},
    {"Right", C::Avanti},
    {"Ctrl+Left", C::TurnoPrecedente},
    {"Ctrl+Right", C::TurnoSuccessivo},
    {"PgUp", C::ManoPrecedente},
    {"PgDown", C::ManoSuccessiva},
    {"Home", C::Inizio},
    {"End", C::Fine},
    {"Space", C::GiocaOPausa},
    {"P", C::Punteggio},
    {"V", C::ComeLaVidi},
    {"N", C::RilievoSuccessivo},
    {"Shift+N", C::RilievoPrecedente},
    {"F5", C::Revisione},
};

} // namespace

std::string_view NomeComando(ComandoNavigazione comando)
{
    // Correct only while nomi keeps the enumeration's order.
    return nomi[static_cast<std::size_t>(comando)].second;
}

std::optional<ComandoNavigazione> ComandoDaNome(std::string_view nome)
{
    // Linear search over the names; the match is exact, including case.
    const auto trovato
        = std::find_if(nomi.begin(), nomi.end(), [nome](const auto& voce) { return voce.second == nome; });
    if (trovato == nomi.end())
        return std::nullopt;
    return trovato->first;
}

std::span<const ComandoNavigazione> ComandiNavigazione()
{
    return comandi;
}

std::span<const TastoNavigazione> TastiNavigazione()
{
    return tasti;
}

std::optional<std::int32_t> MossaDelComando(ComandoNavigazione comando, const IndiceMosse& indice,
    const Revisione& revisione, std::int32_t mossa, std::int32_t NumMosse)
{
    // Stays null for any command handled by neither a return nor a highlight lookup, which ends in
    // nullopt.
    const Rilievo* rilievo = nullptr;
    switch (comando) {
    case C::Inizio:
        return 0;
    case C::ManoPrecedente:
        return indice.ManoPrecedente(mossa);
    case C::TurnoPrecedente:
        return indice.TurnoPrecedente(mossa);
    case C::Indietro:
        // Clamped, so stepping back from position 0 stays at 0.
        return std::max(mossa - 1, 0);
    case C::TurnoSuccessivo:
        return indice.TurnoSuccessivo(mossa);
    case C::ManoSuccessiva:
        return indice.ManoSuccessiva(mossa);
    case C::Fine:
        return NumMosse;
    case C::RilievoSuccessivo:
        // A null result from the review ends in nullopt below, like a command that does not move.
        rilievo = revisione.Successivo(mossa);
        break;
    case C::RilievoPrecedente:
        rilievo = revisione.Precedente(mossa);
        break;
    default:
        break;
    }
    if (!rilievo)
        return std::nullopt;
    // The position comes from the highlight through MossaMostrata, not from mossa.
    return MossaMostrata(*rilievo);
}

} // namespace zarvo
