#pragma once

#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace zarvo {

// What the menu of the games offers.
struct VociPartite
{
    std::function<void()> altra;
    std::function<void(const QString&)> recente;
    // The windows over all the saved games: the library (F4) and the statistics (F3).
    std::function<void()> archivio;
    std::function<void()> statistiche;
};

// The menu that opens another game: the open dialog, the library and the
// statistics, then the games opened last ("Partite recenti"), read afresh
// each time it is shown.
QMenu* MenuPartite(QWidget* genitore, VociPartite voci);

} // namespace zarvo
