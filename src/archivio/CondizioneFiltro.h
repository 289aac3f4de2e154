#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zarvo {

struct Filtro;

// Names are matched ignoring case as the figures match the user's name.
std::string chiave(std::string_view nome);

// The WHERE clause of a filter over the games (aliased p), with a "?" for
// each value it binds, and the values in order: a name's key as bytes, or a
// number. Each storage binds them its own way.
struct Condizione
{
    std::string sql = "1 = 1";
    std::vector<std::variant<std::string, std::int64_t>> valori;
};

Condizione CondizioneDi(const Filtro& filtro);

} // namespace zarvo
