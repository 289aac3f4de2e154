#pragma once

#include "base/ListaTesti.h"

#include <string>
#include <vector>

namespace zarvo::test {

// The texts of a list as plain strings, so that a whole list compares in one check.
inline std::vector<std::string> Testi(const ListaTesti& lista)
{
    std::vector<std::string> testi;
    lista.perOgniTesto([&](std::string_view testo) { testi.emplace_back(testo); });
    return testi;
}

} // namespace zarvo::test
