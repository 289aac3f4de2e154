#pragma once

#include "stats/RiepilogoMani.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QPushButton;
class QWidget;

namespace zarvo {

class FinestraRiepilogo;

// Keeps the hands of the match on show and offers their summary once the
// first hand has ended: a button in a small window of its own beside the
// panel, and the key F2 in any window of the program. Nothing of the panel
// or the table changes.
class OffertaRiepilogo : public QObject
{
    Q_OBJECT

public:
    static constexpr int tasto = Qt::Key_F2;

    // posizioneMia tells the viewer's seat now, which the summary follows.
    OffertaRiepilogo(QWidget* pannello, std::function<std::int32_t()> posizioneMia);
    ~OffertaRiepilogo() override;

    // A new game: nothing to offer until its first hand ends.
    void nuovaPartita();
    // The hands finished where the replay now stands, after an end of hand
    // or a jump; none before the first end of hand.
    void mostraMani(std::vector<ManoSegnata> mani);
    // The marks of the game's review, which the summary lists by hand; the
    // review stays where the caller keeps it.
    void impostaRevisione(const Revisione* revisione);
    // The viewpoint turned: an open summary turns with it.
    void ruotato();
    // Opens the summary, or brings it to the front.
    void mostra();
    // The same once a hand has ended, as the key and the timeline ask; nothing before.
    void offri();

    // At least one hand has ended where the replay stands.
    bool disponibile() const { return !m_mani.vuoto(); }
    FinestraRiepilogo* finestra() const { return m_finestra.get(); }
    QPushButton* pulsante() const { return m_pulsante; }

private:
    void aggiorna();

    QWidget* m_pannello;
    std::function<std::int32_t()> m_posizioneMia;
    RiepilogoMani m_mani;
    const Revisione* m_revisione = nullptr;
    std::unique_ptr<QWidget> m_barra;
    QPushButton* m_pulsante;
    std::unique_ptr<FinestraRiepilogo> m_finestra;
};

} // namespace zarvo
