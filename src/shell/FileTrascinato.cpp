/*
 * Accepts only a drag of exactly one local file ending in .zrv (any letter case) and returns its
 * path; anything else gives an empty string.
 */
#include "FileTrascinato.h"

#include <QMimeData>
#include <QUrl>

namespace zarvo {

QString FileTrascinato(const QMimeData* dati)
{
    if (!dati || !dati->hasUrls() || dati->urls().size() != 1 || !dati->urls().front().isLocalFile())
        return {};
    const QString percorso = dati->urls().front().toLocalFile();
    return percorso.endsWith(QStringLiteral(".zrv"), Qt::CaseInsensitive) ? percorso : QString();
}

} // namespace zarvo
