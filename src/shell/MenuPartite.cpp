/*
 * Builds the games menu as an empty QMenu whose entries are made again on every aboutToShow: three
 * fixed entries wired to the caller's VociPartite, then the recent games read afresh, then a
 * language submenu. Clearing first drops the previous showing's actions, so entries never pile up
 * and a game opened meanwhile appears at the next opening.
 */
#include "MenuPartite.h"

#include "ImpostazioniZarvo.h"
#include "TestoSemplice.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>

namespace zarvo {

namespace {

void AggiungiSceltaLingua(QMenu& menu)
{
    // Both names, so that whoever cannot read the language shown still finds it.
    QMenu* lingue = menu.addMenu(QStringLiteral("Lingua / Language"));
    lingue->setObjectName(QStringLiteral("menuLingua"));
    lingue->setToolTipsVisible(true);
    // The group makes the three choices exclusive, and since it is parented to the submenu it goes
    // with it when the menu is cleared.
    auto* gruppo = new QActionGroup(lingue);
    const SceltaLingua attuale = SceltaLinguaSalvata();
    const std::pair<SceltaLingua, QString> scelte[] = {
        {SceltaLingua::Automatica, QObject::tr("Automatica")},
        {SceltaLingua::Italiano, QStringLiteral("Italiano")},
        {SceltaLingua::Inglese, QStringLiteral("English")},
    };
    for (const auto& [scelta, nome] : scelte) {
        QAction* voce = lingue->addAction(nome);
        voce->setCheckable(true);
        voce->setChecked(scelta == attuale);
        voce->setToolTip(QObject::tr("Vale dal prossimo avvio di Zarvo"));
        gruppo->addAction(voce);
        // The choice is only saved here; the tooltip above tells the user it waits for the next
        // start.
        QObject::connect(voce, &QAction::triggered, lingue, [scelta] { SalvaSceltaLingua(scelta); });
    }
}

} // namespace

QMenu* MenuPartite(QWidget* genitore, VociPartite voci)
{
    auto* menu = new QMenu(genitore);
    menu->setObjectName(QStringLiteral("menuPartite"));
    menu->setToolTipsVisible(true);
    // voci is copied into the lambda, so its callbacks live as long as the menu does.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, voci] {
        menu->clear();
        QObject::connect(menu->addAction(QObject::tr("Apri un'altra partita...\tCtrl+O")),
            &QAction::triggered, menu, voci.altra);
        QObject::connect(menu->addAction(QObject::tr("Archivio partite...\tF4")), &QAction::triggered, menu,
            voci.archivio);
        QObject::connect(
            menu->addAction(QObject::tr("Statistiche...\tF3")), &QAction::triggered, menu, voci.statistiche);
        menu->addSection(QObject::tr("Partite recenti"));
        const QStringList recenti = PartiteRecenti();
        if (recenti.isEmpty())
            menu->addAction(QObject::tr("Nessuna partita recente"))->setEnabled(false);
        for (const QString& percorso : recenti) {
            // The entry shows the file name only; the full path goes into the tooltip and the
            // action's data, and each entry's lambda keeps its own copy of it.
            QAction* voce = menu->addAction(VoceSemplice(QFileInfo(percorso).fileName()));
            voce->setToolTip(SuggerimentoSemplice(percorso));
            voce->setData(percorso);
            QObject::connect(voce, &QAction::triggered, menu, [voci, percorso] { voci.recente(percorso); });
        }
        AggiungiSceltaLingua(*menu);
    });
    return menu;
}

} // namespace zarvo
