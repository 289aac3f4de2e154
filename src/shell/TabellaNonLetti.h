#pragma once

#include "stats/LetturaPartita.h"

#include <QString>
#include <vector>

class QFontMetrics;
class QTableWidget;
class QWidget;

namespace zarvo {

// The files under a folder that are no game, as the statistics and the
// library list them: the path and the reason, in the user's language.
QTableWidget* TabellaNonLetti(QWidget* padre);
void MostraNonLetti(QTableWidget& tabella, const std::vector<FileNonLetto>& nonLetti);

// A file's path as a narrow column shows it: the file's name first, whole
// where it fits, then its folder cut in the middle ("partita.zrv —
// /home/…/vecchie"). The cell keeps the whole path, which its tooltip gives.
QString PercorsoMostrato(const QString& percorso, const QFontMetrics& misure, int larghezza);

} // namespace zarvo
