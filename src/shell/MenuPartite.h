#pragma once

#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace zarvo {

// The menu that opens another game: the open dialog, then the games opened
// last ("Partite recenti"), read afresh each time it is shown.
QMenu* MenuPartite(
    QWidget* genitore, std::function<void()> altra, std::function<void(const QString&)> recente);

} // namespace zarvo
