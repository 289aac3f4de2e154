#include "Porte.h"
#include "Vista.h"
#include "base/ErrorReport.h"

namespace zarvo {

namespace {

constexpr int posizioneMuoviCarta = 130;
constexpr int pausaTraFotogrammi = 3;

} // namespace

void Vista::MuoviCarta(int carta, int top, int left, int passi)
{
    if (carta == 0)
        return;
    Protetto(m_porte.report, posizioneMuoviCarta, "", [&] {
        Sprite& figura = sprite(carta);
        const double x0 = figura.posto.left;
        const double y0 = figura.posto.top;
        // The painter copies the card as the screen shows it, then the table
        // is repainted without it underneath the frames.
        m_porte.pittore.InizioVolo(carta, x0, y0);
        figura.visibile = false;
        m_porte.attese.ElaboraEventi();

        double x = x0;
        double y = y0;
        const int fotogrammi = m_porte.pittore.MostraVoli() ? passi : 0;
        for (int passo = 1; passo <= fotogrammi; ++passo) {
            x += (left - x0) / passi;
            y += (top - y0) / passi;
            m_porte.pittore.Fotogramma(x, y);
            m_porte.attese.PausaPrecisa(pausaTraFotogrammi);
        }
        m_porte.pittore.FineVolo();

        figura.posto.left = left;
        figura.posto.top = top;
        figura.visibile = true;
    });
}

} // namespace zarvo
