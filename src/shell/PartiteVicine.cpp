#include "PartiteVicine.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace zarvo {

QString PartitaVicina(const QString& percorso, int verso)
{
    const QFileInfo corrente(percorso);
    const QDir cartella = corrente.absoluteDir();
    const QStringList partite
        = cartella.entryList({QStringLiteral("*.zrv")}, QDir::Files | QDir::Readable, QDir::Name);
    const qsizetype indice = partite.indexOf(corrente.fileName());
    // A file gone from the folder still has a place among the others, by its name.
    qsizetype vicino = indice;
    if (indice < 0) {
        const auto dopo = std::ranges::upper_bound(partite, corrente.fileName());
        vicino = dopo - partite.begin() - (verso > 0 ? 1 : 0);
    }
    vicino += verso;
    return vicino >= 0 && vicino < partite.size() ? cartella.absoluteFilePath(partite.at(vicino)) : QString();
}

} // namespace zarvo
