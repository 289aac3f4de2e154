// The truth file: what the simulator knows of every hand at the moment it
// writes the hand's end-of-hand move, for checking a replay of the game file.
//
// {
//   "players": 2 | 4,
//   "durata": number of hands,
//   "names": {"1": "...", "2": "...", "3": "...", "4": "..."}  seat names as
//            the table shows them after the seating (UTF-8; "" for no one),
//   "hands": [
//     { "hand": 1,                                  number from 1
//       "stock": [...], "discards": [...],           card codes 1..108; the
//       "pozzetto1": [...], "pozzetto2": [...],      top card is the last one
//       "hands": {"1": [...], "2": [...], "3": [...], "4": [...]}   by seat,
//                in the order the cards joined the hand ([] for no one),
//       "melds": {"team13": [[...], ...], "team24": [[...], ...]}   each
//                team's melds in opening order, each in slot order; with two
//                players team13 is seat 1 and team24 seat 2,
//       "closed": true when the hand ended with a closing,
//       "turns": [{"seat": s, "pile": n or null, "laid": [...], "discard": c or null}, ...]
//                every turn in order: the cards of the discard pile when the
//                seat took it (null when it drew from the stock), the cards
//                it laid on the melds, its discard (null when it made none),
//       "score": {"team13": S, "team24": S}
//         with S = {"CarteScese", "BurrachiPuliti", "BurrachiSporchi",
//                   "Chiusura", "PozzettoNonPreso", "CarteRimaste",
//                   "TotaleMano"}; the two penalties are positive numbers
//                   subtracted in TotaleMano },
//     ...
//   ],
//   "totals": {"team13": n, "team24": n},            sums of TotaleMano
//   "victory_points": {"team13": n, "team24": n}     or null when the last
//                     hand did not end or the match has no victory points
//                     (only matches of 2, 3 or 4 hands have them)
// }
#include "Verita.h"

#include "Chiacchiere.h"
#include "Tavolo.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace zarvo::sim {

namespace {

using nlohmann::json;

const std::array<const char*, 2> nomiSquadre {"team13", "team24"};

json comeJson(const PunteggioSquadra& p)
{
    return json {
        {"CarteScese", p.carteScese},
        {"BurrachiPuliti", p.burrachiPuliti},
        {"BurrachiSporchi", p.burrachiSporchi},
        {"Chiusura", p.chiusura},
        {"PozzettoNonPreso", p.pozzettoNonPreso},
        {"CarteRimaste", p.carteRimaste},
        {"TotaleMano", p.totaleMano},
    };
}

json carte(const std::vector<Carta>& codici)
{
    json lista = json::array();
    for (Carta c : codici)
        lista.push_back(static_cast<int>(c));
    return lista;
}

} // namespace

Verita::Verita(
    const std::string& percorso, int numeroGiocatori, int durata, const std::array<std::string, 5>& nomi)
    : m_percorso(percorso)
    , m_file(percorso, std::ios::binary)
{
    if (!m_file)
        throw std::runtime_error(percorso + ": " + std::strerror(errno));
    json nomiPerPosto = json::object();
    for (int posto = 1; posto <= 4; ++posto)
        nomiPerPosto[std::to_string(posto)] = Chiacchiere::inUtf8(nomi[static_cast<std::size_t>(posto)]);
    m_file << "{\"players\":" << numeroGiocatori << ",\"durata\":" << durata
           << ",\"names\":" << nomiPerPosto.dump() << ",\"hands\":[\n";
}

void Verita::registraTurno(
    int posto, std::optional<int> pilaRaccolta, const std::vector<Carta>& calate, std::optional<Carta> scarto)
{
    const json turno {
        {"seat", posto},
        {"pile", pilaRaccolta ? json(*pilaRaccolta) : json(nullptr)},
        {"laid", carte(calate)},
        {"discard", scarto ? json(*scarto) : json(nullptr)},
    };
    m_turni.insert(m_turni.size() - 1, (m_turni.size() > 2 ? "," : "") + turno.dump());
}

void Verita::registraMano(int numero, const Tavolo& tavolo, const std::array<PunteggioSquadra, 2>& punteggi)
{
    json mani = json::object();
    for (int posto = 1; posto <= 4; ++posto)
        mani[std::to_string(posto)] = carte(tavolo.mano(posto));
    json giochi = json::object();
    json punteggio = json::object();
    for (int squadra = 0; squadra < 2; ++squadra) {
        json lista = json::array();
        for (const Gioco& gioco : tavolo.giochi(squadra))
            lista.push_back(carte(gioco.carte()));
        giochi[nomiSquadre[static_cast<std::size_t>(squadra)]] = std::move(lista);
        punteggio[nomiSquadre[static_cast<std::size_t>(squadra)]]
            = comeJson(punteggi[static_cast<std::size_t>(squadra)]);
    }
    const json mano {
        {"hand", numero},
        {"stock", carte(tavolo.tallone())},
        {"discards", carte(tavolo.scarti())},
        {"pozzetto1", carte(tavolo.pozzetto(1))},
        {"pozzetto2", carte(tavolo.pozzetto(2))},
        {"hands", std::move(mani)},
        {"melds", std::move(giochi)},
        {"closed", tavolo.chiusura(0) || tavolo.chiusura(1)},
        {"turns", json::parse(m_turni)},
        {"score", std::move(punteggio)},
    };
    m_file << (m_primaMano ? "" : ",\n") << mano.dump();
    m_turni = "[]";
    m_primaMano = false;
}

void Verita::chiudi(const std::array<int, 2>& totali, const std::optional<std::array<int, 2>>& victoryPoint)
{
    const json totaliJson {{"team13", totali[0]}, {"team24", totali[1]}};
    const json vittoria = victoryPoint ? json {{"team13", (*victoryPoint)[0]}, {"team24", (*victoryPoint)[1]}}
                                       : json(nullptr);
    m_file << "\n],\"totals\":" << totaliJson.dump() << ",\"victory_points\":" << vittoria.dump() << "}\n";
    m_file.close();
    if (!m_file)
        throw std::runtime_error(m_percorso + ": write failed");
}

} // namespace zarvo::sim
