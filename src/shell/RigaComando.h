#pragma once

#include "base/Lingua.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zarvo {

// "--render": a picture of the position after a move, drawn with no window.
struct RichiestaImmagine
{
    QString file;
    int mossa = 0;
    std::optional<QString> utente; // the settings' name when absent
    double scala = 1;
    bool comeLaVide = false; // --as-seen: covered as the user saw it
    QString destinazione; // "GAME-mossa-N.png" in the current folder when empty
};

// What the command line asks for: start the viewer (with a game to open,
// maybe), or print a text and leave with a status.
struct RigaComando
{
    bool avvia = true;
    QString file;
    // --stats: the statistics window opens too, on this folder or, when
    // empty, on the one the open dialog starts in.
    bool statistiche = false;
    QString cartellaStatistiche;
    // --library: the library's window opens too, adding this folder first when given.
    bool archivio = false;
    QString cartellaArchivio;
    // --lang: the language asked for, over the settings and the locale.
    std::optional<Lingua> lingua;
    std::optional<RichiestaImmagine> immagine;
    int stato = 0;
    QString uscita; // for stdout
    QString errore; // for stderr
};

// Reads "zarvo [--help] [--version] [--lang it|en] [FILE.zrv | --stats [FOLDER] | --library [FOLDER] |
// --render FILE --to N [--user NAME] [--scale S] [--as-seen] [-o OUT.png]]". It needs no application
// object, so that --help works without a display. The help speaks the
// language linguaDelTesto gives for the --lang asked for, if any.
RigaComando LeggiRigaComando(
    const QStringList& argomenti, const std::function<Lingua(std::optional<Lingua>)>& linguaDelTesto);

} // namespace zarvo
