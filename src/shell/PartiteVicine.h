#pragma once

#include <QString>

namespace zarvo {

// The game file after (verso 1) or before (verso -1) the one at percorso in
// its folder, by name; empty at either end or when the folder cannot be read.
QString PartitaVicina(const QString& percorso, int verso);

} // namespace zarvo
