#include "Porte.h"
#include "Vista.h"
#include "base/Arrotonda.h"
#include "base/ErrorReport.h"

namespace zarvo {

namespace {

constexpr int posizioneDisegnaTallone = 108;
constexpr int posizioneDisegnaScarti = 118;
constexpr int carteDelTallone = 108;
constexpr double passoScarti = 20;

// 20 pixels, unless the pile would then run past the area's right edge:
// from 36 cards on it is squeezed to end exactly there.
double passoDegliScarti(int n, int larghezzaScarti, int larghezzaCarta)
{
    if (n >= 2 && static_cast<double>(larghezzaScarti) / n <= passoScarti)
        return arrotonda(static_cast<double>(larghezzaScarti - larghezzaCarta) / (n - 1));
    return passoScarti;
}

} // namespace

void Vista::DisegnaTallone()
{
    Protetto(m_porte.report, posizioneDisegnaTallone, "", [&] {
        const Mazzo& tallone = m_stato.Tallone;
        const Rettangolo& area = m_modello.aree.imgAreaTallone;
        for (int i = 1; i <= tallone.conta(); ++i)
            posaScoperta(tallone(i), area.left + 8, area.top + 8);
        // A whole deck keeps the label's previous text.
        if (tallone.conta() != carteDelTallone) {
            m_modello.lblTallone.testo = std::to_string(tallone.conta());
            m_modello.alza(m_modello.lblTallone);
        }
    });
}

void Vista::DisegnaScarti()
{
    Protetto(m_porte.report, posizioneDisegnaScarti, "", [&] {
        const Mazzo& scarti = m_stato.Scarti;
        const int n = scarti.conta();
        const double passo = passoDegliScarti(n, m_modello.LarghezzaScarti, m_modello.LarghezzaCarta);
        const Rettangolo& area = m_modello.aree.imgAreaScarti;
        // Bottom card first: the newest discard lies rightmost and on top.
        for (int i = 1; i <= n; ++i)
            posaScoperta(scarti(i), area.left + 8 + passo * (i - 1), area.top + 8);
    });
}

} // namespace zarvo
