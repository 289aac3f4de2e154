#pragma once

#include "base/Lingua.h"

#include <QSettings>
#include <QSize>
#include <QStringList>

namespace zarvo {

// Zarvo's own settings; the game service's file is only read.
QSettings ImpostazioniZarvo();

// The replay speed the user chose last, one of the strip's; 1 when unset or unknown.
double VelocitaSalvata();
void SalvaVelocita(double fattore);

// Whether the table is shown as the viewer saw it ("Come l'ho vista io"); off when unset.
bool ComeLaVidiSalvato();
void SalvaComeLaVidi(bool attiva);

// The table window's zoom in percent (100 when unset or no step), its size
// (invalid when unset) and whether it was full screen.
int ZoomSalvato();
void SalvaZoom(int percento);
QSize MisuraTavoloSalvata();
void SalvaMisuraTavolo(QSize misura);
bool SchermoInteroSalvato();
void SalvaSchermoIntero(bool attivo);

// The game files opened last, the newest first, at most this many.
constexpr int partiteRecentiMassime = 10;
QStringList PartiteRecenti();
// A file opened: first in the list, once, the oldest past the limit dropped.
void RicordaPartita(const QString& percorso);

// "Archivio condiviso": the address of a club's library on a PostgreSQL
// server, never with its password; empty for this computer's library.
QString ArchivioCondivisoSalvato();
void SalvaArchivioCondiviso(const QString& indirizzo);

// The folders of the game library, kept here as well as in its database: a
// damaged database is rebuilt from them. Written at once, with the file
// synced, so that a viewer killed after adding a folder keeps it.
QStringList CartelleArchivio();
void SalvaCartelleArchivio(const QStringList& cartelle);

// A window's place and size as saveGeometry() gives them, under its own name; empty when unset.
QByteArray GeometriaSalvata(const QString& finestra);
void SalvaGeometria(const QString& finestra, const QByteArray& geometria);

// "Lingua / Language": the same key the headless tool reads; it applies at the next start.
SceltaLingua SceltaLinguaSalvata();
void SalvaSceltaLingua(SceltaLingua scelta);

} // namespace zarvo
