#pragma once

// What the two storages of the library share: the queries that read it and
// the making of games and rows from their columns, so that SQLite and
// PostgreSQL answer alike. Each storage runs them through its own client,
// binding the "?" in order; a column reader gives intero(i), nullo(i) and
// byte(i) of the current row.

#include "CondizioneFiltro.h"
#include "Deposito.h"

#include <map>
#include <string>
#include <tuple>

namespace zarvo::sql {

// The rows of the games a condition picks, newest first. Binds this
// member's name, then the condition's values. A game's path is the first of
// this member's files that hold it, or else the first of anyone's: each a
// seek in the index of the files by game.
inline std::string righe(const Condizione& c, bool conIdentita)
{
    return std::string("SELECT p.id, COALESCE((SELECT f.percorso FROM file f WHERE f.partita = p.id"
                       " AND f.membro = ? ORDER BY f.percorso LIMIT 1), (SELECT f.percorso FROM file f"
                       " WHERE f.partita = p.id ORDER BY f.percorso LIMIT 1), ''), p.data, p.mani, p.errori,"
                       " p.totale1, p.totale2, p.victory_point1, p.victory_point2, p.vincitore, p.giocatore1,"
                       " p.giocatore2, p.giocatore3, p.giocatore4")
        + (conIdentita ? ", p.identita" : "") + " FROM partite p WHERE " + c.sql
        + " ORDER BY p.data DESC, p.id DESC";
}

// Every hand of the games a condition picks; binds the condition's values.
inline std::string mani(const Condizione& c)
{
    return "SELECT partita, lato, totale, carte_scese, punti_burrachi_puliti, punti_burrachi_sporchi,"
           " punti_chiusura, pozzetto_non_preso, carte_rimaste, burrachi_puliti, burrachi_sporchi, chiusura,"
           " pozzetto_preso FROM mani WHERE partita IN (SELECT p.id FROM partite p WHERE "
        + c.sql + ") ORDER BY partita, lato, numero";
}

inline std::string rilievi(const Condizione& c)
{
    return "SELECT partita, nome, scarti, scarti_regalati, carte_regalate, scarti_usati, matte_scartate,"
           " chiuso_con_carte, punti_in_mano FROM rilievi WHERE partita IN (SELECT p.id FROM partite p WHERE "
        + c.sql + ") ORDER BY partita, ordine";
}

inline constexpr const char* fileNoti
    = "SELECT percorso, dimensione, modificato, impronta, letto, errore FROM file WHERE membro = ?";
inline constexpr const char* nonLetti
    = "SELECT percorso, errore FROM file WHERE membro = ? AND errore IS NOT NULL ORDER BY percorso";
inline constexpr const char* cartelle = "SELECT percorso FROM cartelle WHERE membro = ? ORDER BY percorso";
inline constexpr const char* rimuoviCartella = "DELETE FROM cartelle WHERE membro = ? AND percorso = ?";
inline constexpr const char* tutteLeCartelle
    = "SELECT membro, percorso FROM cartelle ORDER BY membro, percorso";
inline constexpr const char* tuttiIFile
    = "SELECT f.membro, f.percorso, f.dimensione, f.modificato, f.impronta, f.letto, f.errore, p.identita"
      " FROM file f LEFT JOIN partite p ON p.id = f.partita ORDER BY f.membro, f.percorso";

// Of two copies of a game, whether the new one tells more: victory points
// where the other has none, then more hands. The same order as the SQL
// comparison that decides it in the database.
inline bool piuCompleta(const RiassuntoPartita& nuova, const RiassuntoPartita& vecchia)
{
    return std::tuple(nuova.lati[0].victoryPoint.has_value(), nuova.mani())
        > std::tuple(vecchia.lati[0].victoryPoint.has_value(), vecchia.mani());
}

template<typename Colonne> RigaArchivio rigaDa(const Colonne& c, std::string* identita = nullptr)
{
    RigaArchivio riga;
    riga.id = c.intero(0);
    riga.file = c.byte(1);
    riga.data = static_cast<std::time_t>(c.intero(2));
    riga.mani = static_cast<int>(c.intero(3));
    riga.errori = static_cast<int>(c.intero(4));
    for (int lato = 0; lato < 2; ++lato) {
        riga.totali[lato] = static_cast<std::int32_t>(c.intero(5 + lato));
        if (!c.nullo(7 + lato))
            riga.victoryPoint[lato] = static_cast<std::int32_t>(c.intero(7 + lato));
    }
    if (!c.nullo(9))
        riga.vincitore = static_cast<int>(c.intero(9));
    for (int seggio = 0; seggio < 4 && !c.nullo(10 + seggio); ++seggio)
        riga.giocatori.push_back(c.byte(10 + seggio));
    if (identita)
        *identita = c.byte(14);
    return riga;
}

template<typename Colonne> FileNoto fileNotoDa(const Colonne& c, int primo)
{
    FileNoto noto {c.intero(primo), c.intero(primo + 1), static_cast<std::uint64_t>(c.intero(primo + 2)),
        c.intero(primo + 3), {}};
    if (!c.nullo(primo + 4))
        noto.errore = c.byte(primo + 4);
    return noto;
}

// The games of a query put together from its rows, then its hands and its
// tallies, as they come in order.
class PartiteLette
{
public:
    void riga(RigaArchivio riga, std::string identita)
    {
        PartitaArchiviata archiviata;
        archiviata.id = riga.id;
        RiassuntoPartita& p = archiviata.partita;
        p.file = std::move(riga.file);
        p.data = riga.data;
        p.errori = riga.errori;
        p.identita = std::move(identita);
        for (int lato = 0; lato < 2; ++lato) {
            p.lati[lato].totale = riga.totali[lato];
            p.lati[lato].victoryPoint = riga.victoryPoint[lato];
        }
        for (std::size_t seggio = 0; seggio < riga.giocatori.size(); ++seggio)
            p.lati[seggio % 2].giocatori.push_back(riga.giocatori[seggio]);
        p.giocatori = std::move(riga.giocatori);
        m_posto.emplace(archiviata.id, m_partite.size());
        m_partite.push_back(std::move(archiviata));
    }

    template<typename Colonne> void mano(const Colonne& c)
    {
        ManoDiUnLato m;
        m.totale = static_cast<std::int32_t>(c.intero(2));
        const auto voce = [&](int i) { return static_cast<std::int32_t>(c.intero(i)); };
        m.voci = {voce(3), voce(4), voce(5), voce(6), voce(7), voce(8), m.totale};
        m.burrachiPuliti = static_cast<int>(c.intero(9));
        m.burrachiSporchi = static_cast<int>(c.intero(10));
        m.chiusura = c.intero(11) != 0;
        m.pozzettoPreso = c.intero(12) != 0;
        partita(c.intero(0)).lati[c.intero(1) & 1].mani.push_back(m);
    }

    template<typename Colonne> void rilievo(const Colonne& c)
    {
        ConteggioGiocatore r;
        r.nome = c.byte(1);
        const auto conto = [&](int i) { return static_cast<int>(c.intero(i)); };
        r.conteggio = {conto(2), conto(3), conto(4), conto(5), conto(6), conto(7), conto(8)};
        partita(c.intero(0)).rilievi.push_back(std::move(r));
    }

    std::vector<PartitaArchiviata> fine() { return std::move(m_partite); }

private:
    RiassuntoPartita& partita(std::int64_t id) { return m_partite[m_posto.at(id)].partita; }

    std::vector<PartitaArchiviata> m_partite;
    std::map<std::int64_t, std::size_t> m_posto;
};

// The values of one hand's row in the table mani, after the game's id.
inline std::array<std::int64_t, 13> valoriMano(const ManoDiUnLato& m, std::size_t numero, int lato)
{
    return {static_cast<std::int64_t>(numero + 1), lato, m.totale, m.voci.CarteScese, m.voci.BurrachiPuliti,
        m.voci.BurrachiSporchi, m.voci.Chiusura, m.voci.PozzettoNonPreso, m.voci.CarteRimaste,
        m.burrachiPuliti, m.burrachiSporchi, m.chiusura, m.pozzettoPreso};
}

// The counts of one tally's row in the table rilievi, after the game, the order and the name.
inline std::array<std::int64_t, 7> contiRilievo(const ConteggioGiocatore& r)
{
    return {r.conteggio.scarti, r.conteggio.scartiRegalati, r.conteggio.carteRegalate,
        r.conteggio.scartiUsati, r.conteggio.matteScartate, r.conteggio.chiusoConCarte,
        r.conteggio.puntiInMano};
}

} // namespace zarvo::sql
