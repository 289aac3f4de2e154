#pragma once

#include <QIcon>
#include <QPixmap>

namespace zarvo {

// The pictures of the control panel and of the pop-up, drawn by the program
// itself, so that it ships no picture files of its own for them.
enum class IconaPannello
{
    Apri, // cmdFile: a folder
    Mossa, // cmdStep: one arrow
    Turno, // cmdStepGiocatore: an arrow up to a bar
    Partita, // cmdStepEnd: two arrows
    Pausa, // cmdStop: two bars
    Antiorario, // cmdAntiorario: a circular arrow turning left
    Veloce, // chkFast: a lightning bolt
    Esci, // cmdFine: a red cross
};

QIcon IconaPulsante(IconaPannello icona);

// The blue gradient behind the panel's top row, 256 x 55.
QPixmap SfumaturaPannello();

// The pop-up's 32 x 32 icon of a message kind: 16 error, 32 question,
// 48 warning, 64 information.
QPixmap IconaMessaggio(int tipo);

} // namespace zarvo
