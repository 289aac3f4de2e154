#pragma once

#include <QString>

class QImage;
class QWidget;

namespace zarvo {

class FinestraTavolo;

// The picture of a position: "GAME-mossa-N.png" beside the game file.
QString NomeImmagine(const QString& percorsoPartita, int mossa);

// Writes the picture as PNG through a temporary file renamed over the
// target, so a failure leaves no half file; empty when done, else why not.
QString ScriviImmagine(const QImage& immagine, const QString& percorso);

// The scale of 1x, 2x and 3x closest to the window's.
int ScalaImmagineVicina(double scala);

// "Salva immagine": asks for the scale (1x, 2x, 3x) and the file, then writes
// the table as the window shows it; a failure is told in a message box.
void SalvaImmagineTavolo(QWidget* genitore, const FinestraTavolo& tavolo, const QString& predefinito);

// The same picture, at the scale the dialog would offer first, on the clipboard.
void CopiaImmagineTavolo(const FinestraTavolo& tavolo);

} // namespace zarvo
