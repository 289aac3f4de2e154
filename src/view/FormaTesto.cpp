#include "FormaTesto.h"

namespace zarvo {

void Scrivi(std::string& testo, const ModelloTesto& modello, std::string_view primo, std::string_view secondo)
{
    const std::array<std::string_view, 2> pezzi {primo, secondo};
    testo.clear();
    for (std::size_t i = 0; i < modello.posti(); ++i)
        testo.append(modello.parola(i)).append(pezzi[modello.pezzo(i)]);
    testo.append(modello.parola(modello.posti()));
}

std::optional<std::array<std::string_view, 2>> Pezzi(std::string_view testo, const ModelloTesto& modello)
{
    std::array<std::string_view, 2> pezzi;
    if (!testo.starts_with(modello.parola(0)))
        return std::nullopt;
    testo.remove_prefix(modello.parola(0).size());
    for (std::size_t i = 0; i < modello.posti(); ++i) {
        const std::string_view dopo = modello.parola(i + 1);
        std::size_t fine = std::string_view::npos;
        if (i + 1 == modello.posti())
            fine = testo.ends_with(dopo) ? testo.size() - dopo.size() : std::string_view::npos;
        else if (!dopo.empty())
            fine = testo.find(dopo);
        if (fine == std::string_view::npos)
            return std::nullopt;
        pezzi[modello.pezzo(i)] = testo.substr(0, fine);
        testo.remove_prefix(fine + dopo.size());
    }
    if (!testo.empty())
        return std::nullopt;
    return pezzi;
}

} // namespace zarvo
