#include "FormaTesto.h"

#include <vector>

namespace zarvo {

namespace {

// A pattern cut at its places: the words before, between and after them,
// and which piece each place takes (0 for %1, 1 for %2).
struct Tagli
{
    std::vector<std::string_view> parole;
    std::vector<std::size_t> posti;
};

Tagli Taglia(std::string_view modello)
{
    Tagli tagli;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i + 1 < modello.size(); ++i) {
        if (modello[i] != '%' || (modello[i + 1] != '1' && modello[i + 1] != '2'))
            continue;
        tagli.parole.push_back(modello.substr(inizio, i - inizio));
        tagli.posti.push_back(static_cast<std::size_t>(modello[i + 1] - '1'));
        inizio = i + 2;
        ++i;
    }
    tagli.parole.push_back(modello.substr(inizio));
    return tagli;
}

} // namespace

void Scrivi(std::string& testo, std::string_view modello, std::string_view primo, std::string_view secondo)
{
    const std::array<std::string_view, 2> pezzi {primo, secondo};
    const Tagli tagli = Taglia(modello);
    testo.clear();
    for (std::size_t i = 0; i < tagli.posti.size(); ++i)
        testo.append(tagli.parole[i]).append(pezzi[tagli.posti[i]]);
    testo.append(tagli.parole.back());
}

std::optional<std::array<std::string_view, 2>> Pezzi(std::string_view testo, std::string_view modello)
{
    const Tagli tagli = Taglia(modello);
    std::array<std::string_view, 2> pezzi;
    if (!testo.starts_with(tagli.parole.front()))
        return std::nullopt;
    testo.remove_prefix(tagli.parole.front().size());
    for (std::size_t i = 0; i < tagli.posti.size(); ++i) {
        const std::string_view dopo = tagli.parole[i + 1];
        const bool ultimo = i + 1 == tagli.posti.size();
        std::size_t fine = std::string_view::npos;
        if (ultimo)
            fine = testo.ends_with(dopo) ? testo.size() - dopo.size() : std::string_view::npos;
        else if (!dopo.empty())
            fine = testo.find(dopo);
        if (fine == std::string_view::npos)
            return std::nullopt;
        pezzi[tagli.posti[i]] = testo.substr(0, fine);
        testo.remove_prefix(fine + dopo.size());
    }
    if (!testo.empty())
        return std::nullopt;
    return pezzi;
}

} // namespace zarvo
