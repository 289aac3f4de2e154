#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

struct Filtro;

// Names and paths are stored as the bytes they are (Windows-1252 names,
// paths in any encoding), so they go in and out of SQLite as blobs.
void legaBlob(SQLite::Statement& istruzione, int indice, const std::string& byte);
std::string blob(const SQLite::Column& colonna);

// Names are matched ignoring case as the figures match the user's name.
std::string chiave(std::string_view nome);

// The WHERE clause of a filter over the games (aliased p) and the values it
// binds, in order.
struct Condizione
{
    std::string sql = "1";
    std::vector<std::string> nomi;
    std::vector<std::int64_t> numeri;
    std::string ordineValori; // 'n' a name, 'd' a number, in binding order

    void lega(SQLite::Statement& istruzione) const;
};

Condizione CondizioneDi(const Filtro& filtro);

} // namespace zarvo
