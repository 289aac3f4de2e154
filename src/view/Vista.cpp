#include "Vista.h"

#include "Porte.h"
#include "base/ErrorReport.h"
#include "base/RuntimeError.h"

#include <cmath>

namespace zarvo {

namespace {

constexpr int posizioneCaricaImmaginiCarte = 106;
// Steps of 13 pixels: each card of the fanned hand shows at least its corner index.
constexpr double passoMano = 13;

} // namespace

Vista::Vista(const StatoGioco& stato, const Partita& partita, ModelloTavolo& modello, PorteVista porte)
    : m_stato(stato)
    , m_partita(partita)
    , m_modello(modello)
    , m_porte(porte)
{ }

void Vista::MostraDorso(int carta)
{
    controllaCodice(carta);
    // The two decks have backs of different colours.
    dipingiCarta(sprite(carta), {Figura::Elenco::Dorso, carta <= carteDelMazzo ? 1 : 2});
}

void Vista::TieniDentro(Sprite& sprite)
{
    Rettangolo& posto = sprite.posto;
    if (posto.left < 0)
        posto.left = 0;
    if (posto.right() > m_modello.larghezzaFinestra)
        posto.left = m_modello.larghezzaFinestra - posto.width - 4;
    if (posto.top < 0)
        posto.top = 0;
    if (posto.bottom() > m_modello.altezzaFinestra)
        posto.top = m_modello.altezzaFinestra - posto.height;
    m_modello.alza(sprite);
}

void Vista::CalcolaMisure()
{
    // The usable part of each area: 8-pixel margins, and 24 rows for the
    // burraco markers above the melds and the points below them.
    const Aree& aree = m_modello.aree;
    m_modello.LarghezzaGiochiNoi = static_cast<int>(aree.imgAreaGioco.width) - 16;
    m_modello.AltezzaGiochiNoi = static_cast<int>(aree.imgAreaGioco.height) - 24;
    m_modello.LarghezzaGiochiLoro = static_cast<int>(aree.imgAreaGiocoAvversario.width) - 16;
    m_modello.AltezzaGiochiLoro = static_cast<int>(aree.imgAreaGiocoAvversario.height) - 24;
    m_modello.LarghezzaScarti = static_cast<int>(aree.imgAreaScarti.width) - 16;

    constexpr int colonnaIcone = 14;
    m_modello.colonneLog = {colonnaIcone, static_cast<int>(m_modello.MSFGLog.width) - colonnaIcone};
}

void Vista::CaricaImmaginiCarte()
{
    Protetto(m_porte.report, posizioneCaricaImmaginiCarte, "", [&] {
        // The card size is measured from the first face, not assumed.
        Sprite& modello = m_modello.imgC[0];
        dipingiCarta(modello, {Figura::Elenco::Faccia, 1});
        m_modello.LarghezzaCarta = static_cast<int>(modello.posto.width);
        m_modello.AltezzaCarta = static_cast<int>(modello.posto.height);
        modello.figura = {};
        modello.visibile = false;

        const Rettangolo& mano = m_modello.aree.imgAreaCarte;
        m_modello.CapienzaMano
            = static_cast<int>(std::floor((mano.width - 16 - m_modello.LarghezzaCarta) / passoMano));

        const Rettangolo& tallone = m_modello.aree.imgAreaTallone;
        for (int carta = 1; carta <= ModelloTavolo::numeroCarte; ++carta) {
            Sprite& nuova = sprite(carta);
            nuova = modello;
            nuova.posto.left = tallone.left + 8;
            nuova.posto.top = tallone.top + 8;
            m_modello.alza(nuova);
        }
    });
}

} // namespace zarvo
