#include "Porte.h"
#include "Vista.h"
#include "base/Arrotonda.h"
#include "base/ErrorReport.h"
#include "base/RuntimeError.h"
#include "base/Testi.h"
#include "scoring/Punteggio.h"

#include <algorithm>

namespace zarvo {

namespace {

constexpr int posizioneDisegnaGiochiNoi = 116;
constexpr int posizioneDisegnaGiochiLoro = 117;
constexpr int carteDelBurraco = 7;
// Each card of a meld shows at most its top 28 rows above the next.
constexpr int passoRigheMassimo = 28;
constexpr int spazioTraGiochi = 2;

// Melds stand side by side 2 pixels apart while they fit; past that the
// columns overlap so that the last one ends at the area's usable width.
int passoColonne(int larghezzaGiochi, int larghezzaCarta, int giochi)
{
    if (giochi >= 2 && static_cast<double>(larghezzaGiochi) / giochi <= larghezzaCarta + spazioTraGiochi)
        return arrotonda(static_cast<double>(larghezzaGiochi - larghezzaCarta) / (giochi - 1));
    return larghezzaCarta + spazioTraGiochi;
}

// The longest meld fits the area's usable height.
int passoRighe(int altezzaGiochi, int altezzaCarta, int piuLungo)
{
    if (piuLungo <= 1)
        return passoRigheMassimo;
    return std::min(
        arrotonda(static_cast<double>(altezzaGiochi - altezzaCarta) / (piuLungo - 1)), passoRigheMassimo);
}

// Markers are made when a side first has that many melds: hidden copies of
// the template, element j for meld j.
void creaMarcatori(std::vector<Sprite>& marcatori, int giochi)
{
    while (giochi > 0 && static_cast<int>(marcatori.size()) <= giochi) {
        if (marcatori.empty())
            throw RuntimeError::indiceFuoriIntervallo();
        const Sprite modello = marcatori.front();
        Sprite& nuovo = marcatori.emplace_back(modello);
        nuovo.figura = {};
        nuovo.visibile = false;
    }
}

// The marker's picture (ilVarie) and the bonus, by the kind of burraco.
struct Premio
{
    int figura;
    int punti;
};

Premio premioBurraco(const GrigliaGiochi& giochi, int gioco, int carte)
{
    if (BurracoPulito(giochi, gioco, carte))
        return {1, 200};
    if (BurracoSemipulito(giochi, gioco, carte))
        return {16, 150};
    return {2, 100};
}

} // namespace

void Vista::DisegnaGiochiNoi()
{
    Protetto(m_porte.report, posizioneDisegnaGiochiNoi, "", [&] { disegnaGiochi(true); });
}

void Vista::DisegnaGiochiLoro()
{
    Protetto(m_porte.report, posizioneDisegnaGiochiLoro, "", [&] { disegnaGiochi(false); });
}

void Vista::disegnaGiochi(bool noi)
{
    const GrigliaGiochi& giochi = noi ? m_stato.GiochiNoi : m_stato.GiochiLoro;
    const Rettangolo& area = noi ? m_modello.aree.imgAreaGioco : m_modello.aree.imgAreaGiocoAvversario;
    const int larghezzaGiochi = noi ? m_modello.LarghezzaGiochiNoi : m_modello.LarghezzaGiochiLoro;
    const int altezzaGiochi = noi ? m_modello.AltezzaGiochiNoi : m_modello.AltezzaGiochiLoro;
    std::vector<Sprite>& marcatori = noi ? m_modello.imgBurracoGioco : m_modello.imgBurracoGiocoAvversario;
    Etichetta& etichettaPunti = m_modello.lblScoreTavolo[noi ? 0 : 1];

    // With no meld nothing is drawn and the points read 0.
    const int m = giochi.conta();
    creaMarcatori(marcatori, m);
    const int dx = passoColonne(larghezzaGiochi, m_modello.LarghezzaCarta, m);
    const auto sinistraDi = [&](int gioco) { return area.left + 8 + dx * (gioco - 1); };

    int punti = 0;
    int piuLungo = 0;
    for (int j = 1; j <= m; ++j) {
        int carte = 0;
        for (const Carta carta : giochi.gioco(j)) {
            if (carta != 0) {
                ++carte;
                punti += PuntiCarta(carta);
            }
        }
        if (carte >= carteDelBurraco) {
            const Premio premio = premioBurraco(giochi, j, carte);
            Sprite& marcatore = marcatori[static_cast<std::size_t>(j)];
            marcatore.figura = {Figura::Elenco::Varie, premio.figura};
            marcatore.posto.left = sinistraDi(j) + (m_modello.LarghezzaCarta - marcatore.posto.width) / 2;
            marcatore.posto.top = area.top;
            marcatore.visibile = true;
            punti += premio.punti;
        }
        piuLungo = std::max(piuLungo, carte);
    }

    const int dy = passoRighe(altezzaGiochi, m_modello.AltezzaCarta, piuLungo);
    for (int j = 1; j <= m; ++j) {
        const double left = sinistraDi(j);
        // The longest meld has no more cards than a meld has slots: every row read is a slot.
        const auto& gioco = giochi.gioco(j);
        for (int r = 1; r <= piuLungo; ++r) {
            if (const Carta carta = gioco[static_cast<std::size_t>(r - 1)]; carta != 0)
                posaScoperta(carta, left, area.top + 16 + dy * (r - 1));
        }
    }
    Componi(etichettaPunti.testo, Cifre(punti));
}

} // namespace zarvo
