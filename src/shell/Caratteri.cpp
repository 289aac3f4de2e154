/*
 * Maps Windows font families that the system lacks onto free look-alikes, and builds fonts from a
 * family, a point size and a weight.
 */
#include "Caratteri.h"

#include <QFontDatabase>

namespace zarvo {

void SostituisciCaratteriMancanti()
{
    struct Sostituto
    {
        const char* richiesto;
        const char* libero;
    };
    static constexpr Sostituto sostituti[] = {
        {"Comic Sans MS", "Comic Neue"},
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "Liberation Sans"},
    };
    // A substitution is inserted only for a family not installed, so an installed Arial is used as
    // it is.
    for (const auto& [richiesto, libero] : sostituti) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(richiesto)))
            QFont::insertSubstitution(QString::fromLatin1(richiesto), QString::fromLatin1(libero));
    }
}

QFont Font(const char* famiglia, double punti, bool grassetto)
{
    // The family name is read as Latin-1, and the size is set in fractional points.
    QFont font(QString::fromLatin1(famiglia));
    font.setPointSizeF(punti);
    font.setBold(grassetto);
    return font;
}

} // namespace zarvo
