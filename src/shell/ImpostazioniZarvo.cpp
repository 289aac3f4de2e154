#include "ImpostazioniZarvo.h"

#include "StrisciaTempo.h"

#include <algorithm>
#include <iterator>

namespace zarvo {

namespace {

const QString chiaveVelocita = QStringLiteral("Riproduzione/Velocita");

} // namespace

QSettings ImpostazioniZarvo()
{
    return QSettings(QStringLiteral("Zarvo"), QStringLiteral("Zarvo"));
}

double VelocitaSalvata()
{
    const double velocita = ImpostazioniZarvo().value(chiaveVelocita, 1.0).toDouble();
    return std::ranges::find(StrisciaTempo::velocita, velocita) != std::end(StrisciaTempo::velocita)
        ? velocita
        : 1.0;
}

void SalvaVelocita(double fattore)
{
    ImpostazioniZarvo().setValue(chiaveVelocita, fattore);
}

} // namespace zarvo
