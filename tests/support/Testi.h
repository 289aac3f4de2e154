#pragma once

#include "base/ListaTesti.h"

#include <string>
#include <vector>

namespace zarvo::test {

// The texts of a list as plain strings, so that a whole list compares in one check.
template<typename Lista> std::vector<std::string> Testi(const Lista& lista)
{
    std::vector<std::string> testi;
    lista.perOgniTesto([&](std::string_view testo) { testi.emplace_back(testo); });
    return testi;
}

} // namespace zarvo::test
