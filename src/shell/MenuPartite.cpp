#include "MenuPartite.h"

#include "ImpostazioniZarvo.h"

#include <QFileInfo>
#include <QMenu>

namespace zarvo {

QMenu* MenuPartite(
    QWidget* genitore, std::function<void()> altra, std::function<void(const QString&)> recente)
{
    auto* menu = new QMenu(genitore);
    menu->setObjectName(QStringLiteral("menuPartite"));
    menu->setToolTipsVisible(true);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, altra, recente] {
        menu->clear();
        QObject::connect(menu->addAction(QStringLiteral("Apri un'altra partita...\tCtrl+O")),
            &QAction::triggered, menu, altra);
        menu->addSection(QStringLiteral("Partite recenti"));
        const QStringList recenti = PartiteRecenti();
        if (recenti.isEmpty())
            menu->addAction(QStringLiteral("Nessuna partita recente"))->setEnabled(false);
        for (const QString& percorso : recenti) {
            QAction* voce = menu->addAction(QFileInfo(percorso).fileName());
            voce->setToolTip(percorso);
            voce->setData(percorso);
            QObject::connect(voce, &QAction::triggered, menu, [recente, percorso] { recente(percorso); });
        }
    });
    return menu;
}

} // namespace zarvo
