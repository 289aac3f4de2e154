#pragma once

#include "base/Lingua.h"

#include <QString>
#include <QStringList>

namespace zarvo {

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
    int stato = 0;
    QString uscita; // for stdout
    QString errore; // for stderr
};

// Reads "zarvo [--help] [--version] [--lang it|en] [FILE.zrv | --stats [FOLDER] | --library [FOLDER]]". It
// needs no application object, so that --help works without a display.
RigaComando LeggiRigaComando(const QStringList& argomenti);

} // namespace zarvo
