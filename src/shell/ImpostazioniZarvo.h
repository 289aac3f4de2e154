#pragma once

#include <QSettings>

namespace zarvo {

// Zarvo's own settings; the game service's file is only read.
QSettings ImpostazioniZarvo();

// The replay speed the user chose last, one of the strip's; 1 when unset or unknown.
double VelocitaSalvata();
void SalvaVelocita(double fattore);

} // namespace zarvo
