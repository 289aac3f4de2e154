/*
 * Turns a Filtro into a SQL condition over the games table p and its player rows in giocatori.
 * After the neutral "1 = 1", one clause is appended for each field that is set, and each value is
 * pushed in the same order as the "?" it fills. Names are compared through chiave against the
 * stored key column.
 */
#include "CondizioneFiltro.h"

#include "Deposito.h"
#include "base/Cp1252.h"

namespace zarvo {

// Each byte is upper-cased independently by MaiuscolaCp1252, so the key has the same length as the
// name.
std::string chiave(std::string_view nome)
{
    std::string maiuscolo(nome);
    for (char& c : maiuscolo)
        c = MaiuscolaCp1252(c);
    return maiuscolo;
}

Condizione CondizioneDi(const Filtro& filtro)
{
    Condizione c;
    const auto nome = [&](const std::string& testo) { c.valori.emplace_back(chiave(testo)); };
    // dal is inclusive and al exclusive: dal 100 with al 200 keeps the dates 100 to 199.
    if (filtro.dal) {
        c.sql += " AND p.data >= ?";
        c.valori.emplace_back(*filtro.dal);
    }
    if (filtro.al) {
        c.sql += " AND p.data < ?";
        c.valori.emplace_back(*filtro.al);
    }
    if (!filtro.giocatore.empty()) {
        c.sql += " AND EXISTS (SELECT 1 FROM giocatori g WHERE g.partita = p.id AND g.chiave = ?)";
        nome(filtro.giocatore);
    }
    // The partner sits on the player's side in another seat; the opponent on the other side.
    const auto accanto = [&](const std::string& altro, const char* confronto) {
        if (altro.empty())
            return;
        // With no player, only the other name is bound, on row a, and b may be any other seat on
        // the matching side. The partner must sit beside someone, or the opponent must face
        // someone.
        if (filtro.giocatore.empty()) {
            c.sql += std::string(
                         " AND EXISTS (SELECT 1 FROM giocatori a JOIN giocatori b ON b.partita = a.partita"
                         " AND b.seggio <> a.seggio AND b.lato ")
                + confronto + " a.lato WHERE a.partita = p.id AND a.chiave = ?)";
            nome(altro);
            return;
        }
        c.sql
            += std::string(" AND EXISTS (SELECT 1 FROM giocatori a JOIN giocatori b ON b.partita = a.partita"
                           " AND b.seggio <> a.seggio AND b.lato ")
            + confronto + " a.lato WHERE a.partita = p.id AND a.chiave = ? AND b.chiave = ?)";
        // With a player, a is the player and b the other name, bound in that order to match the
        // two "?".
        nome(filtro.giocatore);
        nome(altro);
    };
    accanto(filtro.compagno, "=");
    accanto(filtro.avversario, "<>");
    // A draw has victory points but no winner, and an unfinished game has no victory points. Any
    // other result without a player means the game was decided. With a player, a win requires his
    // side to equal the winner and a loss requires it to differ.
    if (filtro.risultato == Filtro::Risultato::Pari)
        c.sql += " AND p.vincitore IS NULL AND p.victory_point1 IS NOT NULL";
    else if (filtro.risultato == Filtro::Risultato::NonFinita)
        c.sql += " AND p.victory_point1 IS NULL";
    else if (filtro.risultato && filtro.giocatore.empty())
        c.sql += " AND p.vincitore IS NOT NULL";
    else if (filtro.risultato) {
        c.sql += std::string(" AND EXISTS (SELECT 1 FROM giocatori r WHERE r.partita = p.id AND r.chiave = ?"
                             " AND r.lato ")
            + (filtro.risultato == Filtro::Risultato::Vinta ? "=" : "<>") + " p.vincitore)";
        nome(filtro.giocatore);
    }
    return c;
}

} // namespace zarvo
