/*
 * Finds the English for an Italian text filed under a context by binary search in the sorted
 * catalogue, falling back to the text itself. It also fills numbered placeholders in a pattern.
 */
#include "Traduzione.h"

#include "Cp1252.h"

#include <algorithm>
#include <utility>

namespace zarvo {

namespace {

const VoceCatalogo* cerca(std::string_view contesto, std::string_view italiano)
{
    const std::span<const VoceCatalogo> voci = CatalogoInglese();
    const auto prima
        = [](const VoceCatalogo& voce, const std::pair<std::string_view, std::string_view>& cercata) {
              return std::pair(voce.contesto, voce.italiano) < cercata;
          };
    // The catalogue is sorted by context, then by Italian, so lower_bound on the pair lands on the
    // first entry not below the one sought; the test after it turns a near miss into no match.
    const auto trovata = std::lower_bound(voci.begin(), voci.end(), std::pair(contesto, italiano), prima);
    if (trovata == voci.end() || trovata->contesto != contesto || trovata->italiano != italiano)
        return nullptr;
    return &*trovata;
}

} // namespace

std::string_view Traduci(Lingua lingua, std::string_view contesto, std::string_view italiano)
{
    // Italian never searches. The view returned points either into the catalogue or into the
    // caller's text, which must outlive it.
    const VoceCatalogo* voce = lingua == Lingua::Italiano ? nullptr : cerca(contesto, italiano);
    return voce ? voce->inglese : italiano;
}

std::string TraduciCp1252(Lingua lingua, std::string_view contesto, std::string_view italiano)
{
    // The catalogue is UTF-8, so the Windows-1252 key is converted to search and the English is
    // converted back.
    const VoceCatalogo* voce = lingua == Lingua::Italiano ? nullptr : cerca(contesto, Cp1252ToUtf8(italiano));
    return voce ? Utf8ToCp1252(voce->inglese) : std::string(italiano);
}

std::string Riempi(std::string_view modello, std::initializer_list<std::string_view> valori)
{
    std::string testo;
    for (std::size_t i = 0; i < modello.size(); ++i) {
        const char c = modello[i];
        // Only %1 up to %N with N values counts. With two values, "%1 a %2" gives "800 a 715",
        // while "%3", "%0" or a final "%" are copied as they stand.
        if (c == '%' && i + 1 < modello.size() && modello[i + 1] >= '1'
            && static_cast<std::size_t>(modello[i + 1] - '1') < valori.size()) {
            testo += *(valori.begin() + (modello[i + 1] - '1'));
            ++i;
        } else {
            testo += c;
        }
    }
    return testo;
}

} // namespace zarvo
