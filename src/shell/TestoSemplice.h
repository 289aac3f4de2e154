#pragma once

#include <QString>

class QLabel;
class QMessageBox;
class QWidget;

namespace zarvo {

// A game file is untrusted: its names, chat and paths are shown as the text
// they are, never as markup. Qt guesses markup in labels, tooltips and
// message boxes (Qt::mightBeRichText), reads "[*]" in a window title and "&"
// in a menu entry; these give each place the text as it is.

// A label that shows its text as written.
QLabel* EtichettaSemplice(const QString& testo, QWidget* padre);
void RendiSemplice(QLabel& etichetta);
void RendiSemplice(QMessageBox& avviso);

// A tooltip that shows the text as written: unchanged where Qt would take it
// for text anyway, escaped into markup where it would guess markup.
QString SuggerimentoSemplice(const QString& testo);
// A window title that shows the text as written.
QString TitoloSemplice(const QString& testo);
// A menu entry's text that shows the text as written, with no shortcut letter.
QString VoceSemplice(const QString& testo);

} // namespace zarvo
