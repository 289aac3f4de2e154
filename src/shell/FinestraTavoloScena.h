#pragma once

#include "view/Copertura.h"
#include "view/ModelloTavolo.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <vector>

class QPainter;

namespace zarvo {

class MazzoCarte;

// One thing the table window paints below its controls: a picture, a label
// or the seat panel, with everything its look depends on.
struct ElementoScena
{
    enum class Tipo
    {
        Forma,
        Etichetta,
        Figura,
    };
    Tipo tipo = Tipo::Figura;
    int chiave = 0; // the same model element keeps the same key
    std::uint64_t livello = 0;
    QRect posto; // what it covers on the window

    Figura figura;

    QString testo;
    QFont carattere;
    int allineamento = 0; // Qt::Alignment and text flags
    QColor colore;
    QColor sfondo;
    bool trasparente = true;
    bool bordo = false;

    bool operator==(const ElementoScena&) const = default;
};

// A light copy of the table as last painted: the visible elements in
// stacking order. Comparing it with the model tells which parts of the
// window must be repainted.
class ScenaTavolo
{
public:
    // Takes the model's new state, leaving out the card now in flight (0 for
    // none) and drawing the covered cards as backs, and returns the region
    // whose look changed.
    QRegion fotografa(const ModelloTavolo& modello, int cartaEsclusa, const Copertura& copertura = {});

    // Paints, bottom to top, the elements that meet the region.
    void dipingi(QPainter& p, const QRegion& regione, MazzoCarte& mazzo, qreal dpr) const;

    const std::vector<ElementoScena>& elementi() const { return m_elementi; }

private:
    std::vector<ElementoScena> m_elementi;
};

// The font a label asks for, at the pixel size its points have on the 96 dpi
// screen the layout was made for, so the table looks the same at any dpi.
QFont carattereDi(const Carattere& carattere);

// A card, marker or indicator picture; a null pixmap for none.
QPixmap pixmapDi(const Figura& figura, MazzoCarte& mazzo, qreal dpr);

QRect rettangoloDi(const Rettangolo& posto);

} // namespace zarvo
