#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace zarvo {

struct Classifica;
struct Figure;
struct Raccolta;
struct RiassuntoPartita;

// The figures of "zarvo-cli stats" for people and for spreadsheets; the
// games only when asked to. The JSON form is the core's (StatisticheJson).
std::string StatisticheTabella(const Raccolta& raccolta, const Figure& figure, bool partite);
// One game as the table lists it under "Partite", line end included.
std::string RigaPartita(const RiassuntoPartita& partita);
std::string StatisticheCsv(const Raccolta& raccolta, const Figure& figure, bool partite);

// The ranking of "zarvo-cli library ranking": an array of one object per
// player, or a table.
nlohmann::json ClassificaJson(const Classifica& classifica);
std::string ClassificaTabella(const Classifica& classifica);

} // namespace zarvo
