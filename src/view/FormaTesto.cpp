#include "FormaTesto.h"

namespace zarvo {

namespace {

// A pattern cut at its places, two at most: the words before, between and
// after them, and which piece each place takes (0 for %1, 1 for %2). Held
// by value: the replay writes a text at every move.
struct Tagli
{
    std::array<std::string_view, 3> parole;
    std::array<std::size_t, 2> posti {};
    std::size_t quanti = 0; // places

    std::string_view ultima() const { return parole[quanti]; }
};

Tagli Taglia(std::string_view modello)
{
    Tagli tagli;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i + 1 < modello.size() && tagli.quanti < tagli.posti.size(); ++i) {
        if (modello[i] != '%' || (modello[i + 1] != '1' && modello[i + 1] != '2'))
            continue;
        tagli.parole[tagli.quanti] = modello.substr(inizio, i - inizio);
        tagli.posti[tagli.quanti++] = static_cast<std::size_t>(modello[i + 1] - '1');
        inizio = i + 2;
        ++i;
    }
    tagli.parole[tagli.quanti] = modello.substr(inizio);
    return tagli;
}

} // namespace

void Scrivi(std::string& testo, std::string_view modello, std::string_view primo, std::string_view secondo)
{
    const std::array<std::string_view, 2> pezzi {primo, secondo};
    const Tagli tagli = Taglia(modello);
    testo.clear();
    for (std::size_t i = 0; i < tagli.quanti; ++i)
        testo.append(tagli.parole[i]).append(pezzi[tagli.posti[i]]);
    testo.append(tagli.ultima());
}

std::optional<std::array<std::string_view, 2>> Pezzi(std::string_view testo, std::string_view modello)
{
    const Tagli tagli = Taglia(modello);
    std::array<std::string_view, 2> pezzi;
    if (!testo.starts_with(tagli.parole.front()))
        return std::nullopt;
    testo.remove_prefix(tagli.parole.front().size());
    for (std::size_t i = 0; i < tagli.quanti; ++i) {
        const std::string_view dopo = tagli.parole[i + 1];
        const bool ultimo = i + 1 == tagli.quanti;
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
