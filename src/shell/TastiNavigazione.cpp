#include "TastiNavigazione.h"

#include "engine/IndiceMosse.h"

#include <QKeySequence>
#include <QShortcut>
#include <algorithm>
#include <utility>

namespace zarvo {

void CreaTastiNavigazione(QWidget* finestra, const std::function<void(ComandoNavigazione)>& naviga)
{
    using enum ComandoNavigazione;
    const std::pair<QKeySequence, ComandoNavigazione> tasti[] = {
        {QKeySequence(Qt::Key_Left), Indietro},
        {QKeySequence(Qt::Key_Right), Avanti},
        {QKeySequence(Qt::CTRL | Qt::Key_Left), TurnoPrecedente},
        {QKeySequence(Qt::CTRL | Qt::Key_Right), TurnoSuccessivo},
        {QKeySequence(Qt::Key_PageUp), ManoPrecedente},
        {QKeySequence(Qt::Key_PageDown), ManoSuccessiva},
        {QKeySequence(Qt::Key_Home), Inizio},
        {QKeySequence(Qt::Key_End), Fine},
        {QKeySequence(Qt::Key_Space), GiocaOPausa},
        {QKeySequence(Qt::Key_P), Punteggio},
        {QKeySequence(Qt::Key_V), ComeLaVidi},
        {QKeySequence(Qt::Key_N), RilievoSuccessivo},
        {QKeySequence(Qt::SHIFT | Qt::Key_N), RilievoPrecedente},
        {QKeySequence(Qt::Key_F5), Revisione},
    };
    for (const auto& [sequenza, comando] : tasti) {
        auto* tasto = new QShortcut(sequenza, finestra);
        QObject::connect(tasto, &QShortcut::activated, finestra, [naviga, comando] { naviga(comando); });
    }
}

std::optional<std::int32_t> MossaDelComando(
    ComandoNavigazione comando, const IndiceMosse& indice, std::int32_t mossa, std::int32_t NumMosse)
{
    switch (comando) {
    case ComandoNavigazione::Inizio:
        return 0;
    case ComandoNavigazione::ManoPrecedente:
        return indice.ManoPrecedente(mossa);
    case ComandoNavigazione::TurnoPrecedente:
        return indice.TurnoPrecedente(mossa);
    case ComandoNavigazione::Indietro:
        return std::max(mossa - 1, 0);
    case ComandoNavigazione::TurnoSuccessivo:
        return indice.TurnoSuccessivo(mossa);
    case ComandoNavigazione::ManoSuccessiva:
        return indice.ManoSuccessiva(mossa);
    case ComandoNavigazione::Fine:
        return NumMosse;
    default:
        return std::nullopt;
    }
}

} // namespace zarvo
