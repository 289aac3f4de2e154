#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zarvo {

// The options of "zarvo-cli library games" and "library stats", as typed.
struct FiltroRiga
{
    std::optional<std::string> giocatore;
    std::optional<std::string> compagno;
    std::optional<std::string> avversario;
    std::optional<std::string> dal; // YYYY-MM-DD
    std::optional<std::string> al;
    std::optional<std::string> utente;
    bool json = false;
};

// A day as YYYY-MM-DD; empty when it is one, the reason otherwise.
std::string ControllaGiorno(const std::string& giorno);

// The commands of "zarvo-cli library"; each returns the exit status. A
// database is a SQLite file's path or a shared library's postgresql:// URI.
int ArchivioScansiona(const std::optional<std::string>& db, const std::vector<std::string>& percorsi);
int ArchivioPartite(const std::optional<std::string>& db, const FiltroRiga& filtro);
int ArchivioStatistiche(const std::optional<std::string>& db, const FiltroRiga& filtro);
int ArchivioClassifica(const std::optional<std::string>& db, const FiltroRiga& filtro);
int ArchivioCopia(const std::string& da, const std::string& a);

} // namespace zarvo
