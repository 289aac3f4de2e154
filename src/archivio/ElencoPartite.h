#pragma once

#include "Deposito.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// The columns of the library's list of games, in the order shown.
enum class ColonnaElenco
{
    Data,
    Giocatori,
    Avversari,
    Mani,
    Totale,
    TotaleAvversari,
    VictoryPoint,
    VictoryPointAvversari,
    Risultato,
};
inline constexpr int colonneElenco = 9;

// The column titles and what each one holds, UTF-8.
std::string_view TitoloColonna(ColonnaElenco colonna);
std::string_view DescrizioneColonna(ColonnaElenco colonna);

// The library's games as the list shows them: one row per game, the side of
// the filter's player first, or the user's where no player is named (names
// ignoring case), otherwise seat 1's; the result is that side's. The rows
// keep the order last asked for, newest first to begin with.
class ElencoPartite
{
public:
    // utente: the user's name, Windows-1252; empty when the settings name none.
    explicit ElencoPartite(std::string utente = {});

    // New rows, as the library gives them (newest first), in the order last
    // asked for; giocatore is the filter's player (Windows-1252), empty for none.
    void imposta(std::vector<RigaArchivio> righe, const std::string& giocatore = {});
    // Stable, so that games alike keep their order: newest first.
    void ordina(ColonnaElenco colonna, bool crescente);

    std::size_t size() const { return m_righe.size(); }
    const RigaArchivio& riga(std::size_t indice) const { return m_righe[indice]; }
    std::optional<std::size_t> indiceDi(std::int64_t id) const;
    // The row's path after (verso 1) or before (verso -1) the one with that path.
    std::optional<std::string> vicina(const std::string& file, int verso) const;

    // The side shown first: the filter's player's, else the user's, else side 0.
    int primoLato(std::size_t indice) const;
    // What the cell shows, Windows-1252. The names of a side are joined by
    // " e ", or by the word given (in Windows-1252) in another language.
    std::string testo(std::size_t indice, ColonnaElenco colonna) const;
    std::string testo(std::size_t indice, ColonnaElenco colonna, std::string_view congiunzione) const;
    // The Italian word between the names, marked for the viewer's catalogue.
    static const char* congiunzioneNomi();
    // Numbers are aligned on the right.
    static bool numerica(ColonnaElenco colonna);

private:
    std::string m_chiaveUtente;
    std::string m_chiaveGiocatore;
    std::vector<RigaArchivio> m_righe;
    std::optional<ColonnaElenco> m_colonna;
    bool m_crescente = false;
};

// The filter fields of the list as the user typed or picked them.
struct CampiFiltro
{
    // UTF-8, as typed; blank for anyone.
    std::string giocatore;
    std::string compagno;
    std::string avversario;
    // Days as YYYY-MM-DD, both included; empty for no bound.
    std::string dal;
    std::string al;
    std::optional<Filtro::Risultato> risultato;
};

// The library's filter of the fields. The partner, the opponent and the
// result are the player's, or the user's (Windows-1252) when no player is
// typed. The days are local ones.
Filtro FiltroDaCampi(const CampiFiltro& campi, const std::string& utente);

// The local day (YYYY-MM-DD) of the oldest of the games, empty for none: where
// a "from" field starts so that ticking it leaves every game in the list.
std::string GiornoPiuVecchio(const std::vector<RigaArchivio>& righe);

// Local midnight at the start of the day (YYYY-MM-DD) plus giorniDopo days.
std::int64_t Mezzanotte(const std::string& giorno, int giorniDopo = 0);

} // namespace zarvo
