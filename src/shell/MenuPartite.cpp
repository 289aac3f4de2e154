#include "MenuPartite.h"

#include "ImpostazioniZarvo.h"

#include <QFileInfo>
#include <QMenu>

namespace zarvo {

QMenu* MenuPartite(QWidget* genitore, VociPartite voci)
{
    auto* menu = new QMenu(genitore);
    menu->setObjectName(QStringLiteral("menuPartite"));
    menu->setToolTipsVisible(true);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, voci] {
        menu->clear();
        QObject::connect(menu->addAction(QStringLiteral("Apri un'altra partita...\tCtrl+O")),
            &QAction::triggered, menu, voci.altra);
        QObject::connect(menu->addAction(QObject::tr("Archivio partite...\tF4")), &QAction::triggered, menu,
            voci.archivio);
        QObject::connect(
            menu->addAction(QObject::tr("Statistiche...\tF3")), &QAction::triggered, menu, voci.statistiche);
        menu->addSection(QStringLiteral("Partite recenti"));
        const QStringList recenti = PartiteRecenti();
        if (recenti.isEmpty())
            menu->addAction(QStringLiteral("Nessuna partita recente"))->setEnabled(false);
        for (const QString& percorso : recenti) {
            QAction* voce = menu->addAction(QFileInfo(percorso).fileName());
            voce->setToolTip(percorso);
            voce->setData(percorso);
            QObject::connect(voce, &QAction::triggered, menu, [voci, percorso] { voci.recente(percorso); });
        }
    });
    return menu;
}

} // namespace zarvo
