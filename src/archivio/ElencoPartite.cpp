/*
 * Turns archive rows into the text and order of a game list. ElencoPartite keeps the rows together
 * with the keys of the user and of the filtered player. primoLato picks the side each row is seen
 * from, and both testo and ordina go through it, so a row shows and sorts from the same side.
 * imposta replaces the rows and re-applies the last sort; indiceDi and vicina find rows by id and
 * by file. The free functions build a Filtro from typed fields, turning days into local midnights.
 */
#include "ElencoPartite.h"

#include "CondizioneFiltro.h"
#include "base/Cp1252.h"
#include "base/DaTradurre.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <tuple>

namespace zarvo {

namespace {

struct Descrizione
{
    std::string_view titolo;
    std::string_view descrizione;
};

// Indexed by ColonnaElenco's value, so the entries must follow the enum's order, and their count
// is fixed at colonneElenco.
constexpr std::array<Descrizione, colonneElenco> descrizioni {{
    {ZARVO_DA_TRADURRE("ElencoPartite", "Data"),
        ZARVO_DA_TRADURRE("ElencoPartite", "Quando il file della partita \xC3\xA8 stato scritto")},
    {ZARVO_DA_TRADURRE("ElencoPartite", "Giocatori"),
        ZARVO_DA_TRADURRE("ElencoPartite",
            "Il lato del giocatore del filtro, o dell'utente, se ha giocato; altrimenti quello del primo "
            "posto")},
    {ZARVO_DA_TRADURRE("ElencoPartite", "Avversari"), ZARVO_DA_TRADURRE("ElencoPartite", "L'altro lato")},
    {ZARVO_DA_TRADURRE("ElencoPartite", "Mani"), ZARVO_DA_TRADURRE("ElencoPartite", "Le mani giocate")},
    {ZARVO_DA_TRADURRE("ElencoPartite", "Totale"),
        ZARVO_DA_TRADURRE("ElencoPartite", "I punti del primo lato")},
    {ZARVO_DA_TRADURRE("ElencoPartite", "Totale avv."),
        ZARVO_DA_TRADURRE("ElencoPartite", "I punti degli avversari")},
    {ZARVO_DA_TRADURRE("ElencoPartite", "VP"),
        ZARVO_DA_TRADURRE("ElencoPartite", "I victory point del primo lato")},
    {ZARVO_DA_TRADURRE("ElencoPartite", "VP avv."),
        ZARVO_DA_TRADURRE("ElencoPartite", "I victory point degli avversari")},
    {ZARVO_DA_TRADURRE("ElencoPartite", "Risultato"),
        ZARVO_DA_TRADURRE("ElencoPartite", "Come \xC3\xA8 finita per il primo lato")},
}};

std::string nomiDelLato(const RigaArchivio& riga, int lato, std::string_view congiunzione)
{
    std::string nomi;
    // The seats of one side are every other seat starting at lato: side 0 is seats 0 and 2, side 1
    // is seats 1 and 3. Their names are joined by the conjunction.
    for (std::size_t posto = static_cast<std::size_t>(lato); posto < riga.giocatori.size(); posto += 2) {
        if (!nomi.empty())
            nomi += congiunzione;
        nomi += riga.giocatori[posto];
    }
    return nomi;
}

std::string numero(std::optional<std::int32_t> valore)
{
    // A missing value shows as an empty cell.
    return valore ? std::to_string(*valore) : std::string();
}

// 0 lost, 1 not over, 2 drawn, 3 won: the order of the result column.
int esito(const RigaArchivio& riga, int lato)
{
    // Without side 0's victory points the match counts as not over. With them and no winner, it is
    // a draw.
    if (!riga.victoryPoint[0])
        return 1;
    if (!riga.vincitore)
        return 2;
    // A winner of 1 gives 3 when seen from side 1 and 0 when seen from side 0.
    return *riga.vincitore == lato ? 3 : 0;
}

} // namespace

std::string_view TitoloColonna(ColonnaElenco colonna)
{
    // colonna must be one of the listed columns, since its value indexes the array directly.
    return descrizioni[static_cast<std::size_t>(colonna)].titolo;
}

std::string_view DescrizioneColonna(ColonnaElenco colonna)
{
    return descrizioni[static_cast<std::size_t>(colonna)].descrizione;
}

ElencoPartite::ElencoPartite(std::string utente)
    : m_chiaveUtente(chiave(utente))
{ }

void ElencoPartite::imposta(std::vector<RigaArchivio> righe, const std::string& giocatore)
{
    m_righe = std::move(righe);
    // The sort column is kept, so new rows come back in the order the user chose. The player's key
    // changes which side each row is seen from.
    m_chiaveGiocatore = chiave(giocatore);
    if (m_colonna)
        ordina(*m_colonna, m_crescente);
}

int ElencoPartite::primoLato(std::size_t indice) const
{
    const RigaArchivio& riga = m_righe[indice];
    // The filter's player is tried before the user, and an empty key is skipped. The side is that
    // of the first seat whose key matches, so a match at seat 3 gives side 1; with no match the
    // side is 0.
    for (const std::string* cercato : {&m_chiaveGiocatore, &m_chiaveUtente}) {
        if (cercato->empty())
            continue;
        for (std::size_t posto = 0; posto < riga.giocatori.size(); ++posto)
            if (chiave(riga.giocatori[posto]) == *cercato)
                return static_cast<int>(posto % 2);
    }
    return 0;
}

const char* ElencoPartite::congiunzioneNomi()
{
    return ZARVO_DA_TRADURRE("ElencoPartite", " e ");
}

std::string ElencoPartite::testo(std::size_t indice, ColonnaElenco colonna) const
{
    return testo(indice, colonna, congiunzioneNomi());
}

std::string ElencoPartite::testo(
    std::size_t indice, ColonnaElenco colonna, std::string_view congiunzione) const
{
    const RigaArchivio& riga = m_righe[indice];
    const int lato = primoLato(indice);
    const auto noi = static_cast<std::size_t>(lato);
    const auto loro = static_cast<std::size_t>(1 - lato);
    switch (colonna) {
    case ColonnaElenco::Data: {
        std::tm locale {};
        // localtime_r converts to the local zone. The formatted text needs 16 characters, well
        // inside the 32 available.
        localtime_r(&riga.data, &locale);
        char testo[32];
        std::strftime(testo, sizeof testo, "%Y-%m-%d %H:%M", &locale);
        return testo;
    }
    case ColonnaElenco::Giocatori:
        return nomiDelLato(riga, lato, congiunzione);
    case ColonnaElenco::Avversari:
        return nomiDelLato(riga, 1 - lato, congiunzione);
    case ColonnaElenco::Mani:
        return std::to_string(riga.mani);
    case ColonnaElenco::Totale:
        // totali and victoryPoint are indexed by side, and noi is the side shown first.
        return std::to_string(riga.totali[noi]);
    case ColonnaElenco::TotaleAvversari:
        return std::to_string(riga.totali[loro]);
    case ColonnaElenco::VictoryPoint:
        return numero(riga.victoryPoint[noi]);
    case ColonnaElenco::VictoryPointAvversari:
        return numero(riga.victoryPoint[loro]);
    case ColonnaElenco::Risultato: {
        constexpr std::array<std::string_view, 4> esiti {ZARVO_DA_TRADURRE("ElencoPartite", "Persa"),
            ZARVO_DA_TRADURRE("ElencoPartite", "Non finita"), ZARVO_DA_TRADURRE("ElencoPartite", "Pari"),
            ZARVO_DA_TRADURRE("ElencoPartite", "Vinta")};
        // esito's values 0 to 3 index this array in the same order.
        return std::string(esiti[static_cast<std::size_t>(esito(riga, lato))]);
    }
    }
    return {};
}

bool ElencoPartite::numerica(ColonnaElenco colonna)
{
    // Only counts and points are numeric. The date, names and result are not, even though the date
    // and the result sort by numbers.
    return colonna != ColonnaElenco::Data && colonna != ColonnaElenco::Giocatori
        && colonna != ColonnaElenco::Avversari && colonna != ColonnaElenco::Risultato;
}

void ElencoPartite::ordina(ColonnaElenco colonna, bool crescente)
{
    // Stored before sorting, so imposta can sort new rows the same way.
    m_colonna = colonna;
    m_crescente = crescente;
    // The keys once per row, not once per comparison.
    struct Chiave
    {
        std::int64_t numero = 0;
        std::string testo;
        RigaArchivio riga;
    };
    // Each row is moved into its key and moved back after sorting, so no row is copied.
    std::vector<Chiave> chiavi;
    chiavi.reserve(m_righe.size());
    for (std::size_t i = 0; i < m_righe.size(); ++i) {
        const RigaArchivio& riga = m_righe[i];
        const int lato = primoLato(i);
        const auto noi = static_cast<std::size_t>(lato);
        const auto loro = static_cast<std::size_t>(1 - lato);
        // A match not over sorts below every number of victory points.
        const auto vp = [](std::optional<std::int32_t> v) { return v ? std::int64_t {*v} : INT64_MIN; };
        Chiave k;
        switch (colonna) {
        case ColonnaElenco::Data:
            k.numero = riga.data;
            break;
        case ColonnaElenco::Giocatori:
            // Names compare through the key of the joined text, not through its raw bytes.
            k.testo = chiave(nomiDelLato(riga, lato, congiunzioneNomi()));
            break;
        case ColonnaElenco::Avversari:
            k.testo = chiave(nomiDelLato(riga, 1 - lato, congiunzioneNomi()));
            break;
        case ColonnaElenco::Mani:
            k.numero = riga.mani;
            break;
        case ColonnaElenco::Totale:
            k.numero = riga.totali[noi];
            break;
        case ColonnaElenco::TotaleAvversari:
            k.numero = riga.totali[loro];
            break;
        case ColonnaElenco::VictoryPoint:
            k.numero = vp(riga.victoryPoint[noi]);
            break;
        case ColonnaElenco::VictoryPointAvversari:
            k.numero = vp(riga.victoryPoint[loro]);
            break;
        case ColonnaElenco::Risultato:
            k.numero = esito(riga, lato);
            break;
        }
        k.riga = std::move(m_righe[i]);
        chiavi.push_back(std::move(k));
    }
    // Each column sets only numero or testo, and the other stays at its default. stable_sort
    // therefore keeps tied rows in their earlier order, and swapping the arguments for descending
    // keeps the comparison strict.
    std::stable_sort(chiavi.begin(), chiavi.end(), [crescente](const Chiave& a, const Chiave& b) {
        return crescente ? std::tie(a.numero, a.testo) < std::tie(b.numero, b.testo)
                         : std::tie(b.numero, b.testo) < std::tie(a.numero, a.testo);
    });
    for (std::size_t i = 0; i < chiavi.size(); ++i)
        m_righe[i] = std::move(chiavi[i].riga);
}

std::optional<std::size_t> ElencoPartite::indiceDi(std::int64_t id) const
{
    // A linear search that returns the first row with the id, or nothing.
    for (std::size_t i = 0; i < m_righe.size(); ++i)
        if (m_righe[i].id == id)
            return i;
    return std::nullopt;
}

// Finds the first row of the file and returns the file of the row verso places away in the current
// order; for example, verso -1 gives the row above. It returns nothing at either end or when the
// file is not listed.
std::optional<std::string> ElencoPartite::vicina(const std::string& file, int verso) const
{
    for (std::size_t i = 0; i < m_righe.size(); ++i) {
        if (m_righe[i].file != file)
            continue;
        const auto altra = static_cast<std::ptrdiff_t>(i) + verso;
        if (altra < 0 || altra >= static_cast<std::ptrdiff_t>(m_righe.size()))
            return std::nullopt;
        return m_righe[static_cast<std::size_t>(altra)].file;
    }
    return std::nullopt;
}

std::string GiornoPiuVecchio(const std::vector<RigaArchivio>& righe)
{
    if (righe.empty())
        return {};
    // Takes the oldest row by date and formats it as its local day. With no rows the result is
    // empty.
    const auto prima = std::min_element(righe.begin(), righe.end(),
        [](const RigaArchivio& a, const RigaArchivio& b) { return a.data < b.data; });
    std::tm locale {};
    localtime_r(&prima->data, &locale);
    char giorno[16];
    std::strftime(giorno, sizeof giorno, "%Y-%m-%d", &locale);
    return giorno;
}

std::int64_t Mezzanotte(const std::string& giorno, int giorniDopo)
{
    std::tm data {};
    // Reads YYYY-MM-DD, and fields that fail to parse stay 0. tm counts years from 1900 and months
    // from 0, and mktime normalizes an overflowing day, so the last day of a month plus one
    // becomes the first of the next.
    std::sscanf(giorno.c_str(), "%4d-%2d-%2d", &data.tm_year, &data.tm_mon, &data.tm_mday);
    data.tm_year -= 1900;
    data.tm_mon -= 1;
    data.tm_mday += giorniDopo;
    // -1 lets mktime decide whether daylight saving applies at that local midnight.
    data.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&data));
}

Filtro FiltroDaCampi(const CampiFiltro& campi, const std::string& utente)
{
    const auto nome = [](const std::string& testo) {
        // Trims spaces and tabs at both ends, and blank text gives an empty name. What remains is
        // converted from UTF-8 to Windows-1252.
        const auto inizio = testo.find_first_not_of(" \t");
        if (inizio == std::string::npos)
            return std::string();
        return Utf8ToCp1252(testo.substr(inizio, testo.find_last_not_of(" \t") - inizio + 1));
    };
    Filtro filtro;
    filtro.giocatore = nome(campi.giocatore);
    filtro.compagno = nome(campi.compagno);
    filtro.avversario = nome(campi.avversario);
    filtro.risultato = campi.risultato;
    // Partners, opponents and results are the user's when no player is named.
    const bool diQualcuno = !filtro.compagno.empty() || !filtro.avversario.empty() || filtro.risultato;
    // For example, giving only an opponent selects the user's games against that opponent.
    if (diQualcuno && filtro.giocatore.empty())
        filtro.giocatore = utente;
    if (!campi.dal.empty())
        filtro.dal = Mezzanotte(campi.dal);
    // al is the midnight that starts the day after the one given.
    if (!campi.al.empty())
        filtro.al = Mezzanotte(campi.al, 1);
    return filtro;
}

} // namespace zarvo
