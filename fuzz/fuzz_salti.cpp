// Jumping to a move must leave the session where taking the moves in turn
// leaves it, whatever the file holds. The input's first bytes choose the
// viewer's seat, whether and where the point of view is turned, and up to 16
// jumps: forwards and backwards, around hand starts, to both ends and past
// them; the rest of the input is the game. The expected positions come from
// one session loaded, turned at once if the other is turned at all, and
// stepped forwards, kept only at the moves jumped to.

#include "Comune.h"
#include "engine/AmbienteSenzaFinestre.h"
#include "engine/IndiceMosse.h"
#include "engine/Sessione.h"
#include "log/Partita.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zarvo;

constexpr std::size_t massimoSalti = 16;
// Byte 0 holds the number of jumps less one (low four bits) and the viewer's
// seat (the next two), byte 1 where the view turns, then two bytes a jump.
// The head has one size whatever it asks for, so that mutating it never
// moves the game's first byte.
constexpr std::size_t dimensioneTesta = 2 + 2 * massimoSalti;

using Testa = std::span<const std::uint8_t, dimensioneTesta>;

// What the head asks for, read against the game it came with.
struct Prova
{
    int seat = 1;
    // The move after which the point of view is turned, before any jump.
    std::optional<std::int32_t> rotazione;
    // In the order they are taken; those out of range must change nothing.
    std::vector<std::int32_t> mete;
};

std::int32_t entro(std::int64_t mossa, std::int32_t ultima)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(mossa, 0, ultima));
}

// The end of the hand that starts at inizi[mano]: the next start, or the last move.
std::int32_t fineMano(const std::vector<std::int32_t>& inizi, std::size_t mano, std::int32_t ultima)
{
    return mano + 1 < inizi.size() ? inizi[mano + 1] : ultima;
}

std::optional<std::int32_t> rotazione(
    std::uint8_t scelta, std::int32_t primaMeta, const std::vector<std::int32_t>& inizi, std::int32_t ultima)
{
    const std::size_t mano = (scelta >> 3) % inizi.size();
    switch (scelta & 7) {
    case 1:
    case 2:
    case 3: // at the load, or after the first or second move
        return entro((scelta & 7) - 1, ultima);
    case 4: // in the middle of a hand
        return (inizi[mano] + fineMano(inizi, mano, ultima)) / 2;
    case 5: // at a hand start
        return inizi[mano];
    case 6: // on the way to the first jump, anywhere
        return entro(primaMeta, ultima);
    default:
        return std::nullopt;
    }
}

// Two bytes: the kind of jump in the top bits of the first, then where.
std::int32_t meta(std::uint8_t a, std::uint8_t b, std::int32_t corrente,
    const std::vector<std::int32_t>& inizi, std::int32_t ultima)
{
    switch (a >> 6) {
    case 0: // to either end, or past it by some moves
        switch (a & 3) {
        case 0:
            return 0;
        case 1:
            return ultima;
        case 2:
            return -1 - b;
        default:
            return ultima + 1 + b;
        }
    case 1: // a few moves around a hand start
        return entro(std::int64_t {inizi[b % inizi.size()]} + (a & 0x0F) - 8, ultima);
    case 2: // forwards or backwards from the move the last jump reached, by a power of two steps
        return entro(
            corrente + std::int64_t {static_cast<std::int8_t>(b)} * (std::int64_t {1} << (a & 7)), ultima);
    default: // anywhere
        return ((a & 0x3F) << 8 | b) % (ultima + 1);
    }
}

Prova leggi(Testa testa, const IndiceMosse& indice, std::int32_t ultima)
{
    Prova prova;
    prova.seat = (testa[0] >> 4 & 3) + 1;
    const auto& inizi = indice.iniziMano();
    prova.rotazione = rotazione(testa[1], meta(testa[2], testa[3], 0, inizi, ultima), inizi, ultima);
    std::int32_t corrente = prova.rotazione.value_or(0);
    const std::size_t salti = (testa[0] & 0x0F) + 1u;
    for (std::size_t n = 0; n < salti; ++n) {
        const std::int32_t m = meta(testa[2 + 2 * n], testa[3 + 2 * n], corrente, inizi, ultima);
        prova.mete.push_back(m);
        if (m >= 0 && m <= ultima)
            corrente = m;
    }
    return prova;
}

struct Posizione
{
    std::int32_t mossa = 0;
    StatoGioco stato;
    ModelloTavolo modello;
    Sequence<std::string> nomi;
    std::vector<ManoSegnata> mani;
};

Posizione fotografa(const Sessione& sessione)
{
    return {sessione.MossaCorrente(), sessione.stato(), sessione.modello(), sessione.partita().NomiGiocatori,
        sessione.ManiFinite()};
}

// The first part that differs, or nullptr.
const char* differenza(const Posizione& attesa, const Posizione& trovata)
{
    if (trovata.mossa != attesa.mossa)
        return "MossaCorrente";
    if (!(trovata.stato == attesa.stato))
        return "StatoGioco";
    if (!(trovata.modello == attesa.modello))
        return "ModelloTavolo";
    if (trovata.nomi != attesa.nomi)
        return "NomiGiocatori";
    if (trovata.mani != attesa.mani)
        return "ManiFinite";
    return nullptr;
}

[[noreturn]] void diverso(std::int32_t mossa, std::int32_t ultima, const char* parte)
{
    if (mossa < 0 || mossa > ultima)
        std::fprintf(stderr, "jump to move %d, out of range, changed the session: %s\n", mossa, parte);
    else
        std::fprintf(stderr, "jump to move %d differs from the moves taken in turn: %s\n", mossa, parte);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    if (dimensione < dimensioneTesta)
        return 0;
    const Testa testa(dati, dimensioneTesta);
    const std::string_view partita(
        reinterpret_cast<const char*>(dati) + dimensioneTesta, dimensione - dimensioneTesta);
    const std::string& percorso = fuzz::ScriviPartita(partita);

    // Fast mode on both sides, as a jump replays.
    AmbienteSenzaFinestre esternoAvanti;
    esternoAvanti.saltaVoli();
    Sessione avanti(esternoAvanti.ambiente());
    fuzz::Apri(avanti, percorso, partita);
    const std::int32_t ultima = avanti.partita().NumMosse();
    if (ultima < 1)
        return 0;
    const Prova prova = leggi(testa, IndiceMosse(avanti.partita()), ultima);
    const std::string utente = avanti.partita().NomiGiocatori(prova.seat);

    avanti.Carica(utente);
    if (prova.rotazione)
        avanti.Antiorario();
    std::vector<std::int32_t> tappe;
    std::copy_if(prova.mete.begin(), prova.mete.end(), std::back_inserter(tappe),
        [&](std::int32_t m) { return m >= 0 && m <= ultima; });
    std::sort(tappe.begin(), tappe.end());
    tappe.erase(std::unique(tappe.begin(), tappe.end()), tappe.end());
    std::vector<Posizione> attese;
    attese.reserve(tappe.size());
    for (const std::int32_t tappa : tappe) {
        while (avanti.MossaCorrente() < tappa)
            avanti.tavolo().Step();
        attese.push_back(fotografa(avanti));
    }

    AmbienteSenzaFinestre esterno;
    esterno.saltaVoli();
    Sessione sessione(esterno.ambiente());
    fuzz::Apri(sessione, percorso, partita);
    sessione.Carica(utente);
    if (prova.rotazione) {
        // Turned once some moves are on the table: jumps start from the turned load.
        while (sessione.MossaCorrente() < *prova.rotazione)
            sessione.tavolo().Step();
        sessione.Antiorario();
    }
    for (const std::int32_t m : prova.mete) {
        if (m < 0 || m > ultima) {
            const Posizione prima = fotografa(sessione);
            sessione.VaiAMossa(m);
            if (const char* parte = differenza(prima, fotografa(sessione)))
                diverso(m, ultima, parte);
            continue;
        }
        sessione.VaiAMossa(m);
        const auto attesa = std::lower_bound(tappe.begin(), tappe.end(), m) - tappe.begin();
        if (const char* parte = differenza(attese[static_cast<std::size_t>(attesa)], fotografa(sessione)))
            diverso(m, ultima, parte);
    }
    return 0;
}
