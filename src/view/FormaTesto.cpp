#include "FormaTesto.h"

#include <algorithm>
#include <cstring>

namespace zarvo {

namespace {

// Calls pezzo for each run of the pattern's own text and for each piece.
template<typename Pezzo>
void Percorri(std::string_view modello, const std::array<std::string_view, 2>& parti, Pezzo pezzo)
{
    std::size_t inizio = 0;
    for (std::size_t i = 0; i + 1 < modello.size(); ++i) {
        if (modello[i] != '%' || (modello[i + 1] != '1' && modello[i + 1] != '2'))
            continue;
        pezzo(modello.substr(inizio, i - inizio));
        pezzo(parti[static_cast<std::size_t>(modello[i + 1] - '1')]);
        inizio = i + 2;
        ++i;
    }
    pezzo(modello.substr(inizio));
}

} // namespace

bool FormaTesto::operator==(const FormaTesto& altra) const
{
    const bool stessoModello
        = modello == altra.modello || (modello && altra.modello && std::strcmp(modello, altra.modello) == 0);
    return stessoModello && parti == altra.parti;
}

void Scrivi(std::string& testo, FormaTesto& forma, const char* modello, std::string_view primo,
    std::string_view secondo)
{
    forma.modello = modello;
    forma.parti[0].assign(primo);
    forma.parti[1].assign(secondo);
    testo.clear();
    Percorri(modello, {primo, secondo}, [&](std::string_view pezzo) { testo.append(pezzo); });
}

bool FattoDa(const std::string& testo, const FormaTesto& forma)
{
    if (!forma.modello)
        return false;
    std::string_view resto = testo;
    bool uguale = true;
    Percorri(forma.modello, {forma.parti[0], forma.parti[1]}, [&](std::string_view pezzo) {
        uguale = uguale && resto.substr(0, pezzo.size()) == pezzo;
        resto.remove_prefix(std::min(pezzo.size(), resto.size()));
    });
    return uguale && resto.empty();
}

} // namespace zarvo
