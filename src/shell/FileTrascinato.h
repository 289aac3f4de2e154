#pragma once

#include <QString>

class QMimeData;

namespace zarvo {

// The game file a drag carries, if it carries exactly one; empty otherwise.
QString FileTrascinato(const QMimeData* dati);

} // namespace zarvo
