/*
 * Turns each key text in the core's TastiNavigazione list into a shortcut on the given window,
 * which calls naviga with that key's command; the shortcuts are children of the window and go with
 * it.
 */
#include "TastiNavigazione.h"

#include <QKeySequence>
#include <QShortcut>

namespace zarvo {

void CreaTastiNavigazione(QWidget* finestra, const std::function<void(ComandoNavigazione)>& naviga)
{
    for (const auto& [tasto, comando] : TastiNavigazione()) {
        const QKeySequence sequenza = QKeySequence::fromString(
            QString::fromLatin1(tasto.data(), static_cast<qsizetype>(tasto.size())),
            QKeySequence::PortableText);
        auto* scorciatoia = new QShortcut(sequenza, finestra);
        // The command is copied into the lambda, which runs long after this loop ends.
        QObject::connect(
            scorciatoia, &QShortcut::activated, finestra, [naviga, comando = comando] { naviga(comando); });
    }
}

} // namespace zarvo
