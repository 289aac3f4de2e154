#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>
#include <memory>

class QSvgRenderer;

namespace zarvo {

// The card faces and backs, rendered from an SVG card deck of the KDE card
// collection. When the deck cannot be read the cards are drawn plainly, so a
// replay never depends on it.
class MazzoCarte
{
public:
    // The size every face and back is shown at, in logical pixels.
    static constexpr QSize misura {71, 96};

    static QString cartellaPredefinita();

    explicit MazzoCarte(const QString& cartella = cartellaPredefinita());
    ~MazzoCarte();
    MazzoCarte(const MazzoCarte&) = delete;
    MazzoCarte& operator=(const MazzoCarte&) = delete;

    // False when the deck was missing or unreadable and the plain cards stand in.
    bool caricato() const;
    // True once per run and deck folder while the deck is missing: the
    // warning is given at the first window, not at every one.
    bool avvisoDovuto() const;
    QString cartella() const { return m_cartella; }

    // Face 1..54 in the order of ilCarte; back 1 red, 2 blue. Any other
    // number gives a blank card.
    QPixmap faccia(int indice, qreal dpr);
    QPixmap dorso(int indice, qreal dpr);

    // The deck's element for a face or back number, as the KDE decks name
    // them: the core's one table of them (view/ElementiMazzo.h).
    static QString elementoFaccia(int indice);
    static QString elementoDorso(int indice);

private:
    QPixmap carta(const QString& elemento, qreal dpr);
    QPixmap semplice(const QString& elemento, qreal dpr) const;

    QString m_cartella;
    std::shared_ptr<QSvgRenderer> m_svg;
    // Keyed by element and pixel size, of the two pixel ratios asked for last.
    QHash<QString, QPixmap> m_cache;
    std::array<qreal, 2> m_dprRecenti {};
};

} // namespace zarvo
