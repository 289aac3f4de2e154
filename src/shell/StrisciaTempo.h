#pragma once

#include "review/Navigazione.h"

#include <QColor>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QToolButton;

namespace zarvo {

class CursoreMosse;

// What the buttons that show finished hands have to show where the replay stands.
struct ManiDaMostrare
{
    // A hand has ended by the current move, so its score can be shown again...
    bool manoFinita = false;
    // ...once the moves stop playing.
    bool inRiproduzione = false;
    // The match summary holds at least one hand.
    bool riepilogo = false;
};

// The timeline under the table: a slider over the moves, in a row of its own
// as wide as the window, with a tick at every hand start and one at every
// mark; under it the step buttons, where the replay stands, the speed choice
// and the button that shows the last hand's score again. It only asks; the
// panel moves the replay and then shows here where it stands.
class StrisciaTempo : public QWidget
{
    Q_OBJECT

public:
    static constexpr int altezza = 60;
    // The speeds offered, as factors of every pause.
    static constexpr double velocita[] = {0.5, 1, 2, 4};

    explicit StrisciaTempo(QWidget* parent = nullptr);

    void impostaPartita(int NumMosse, int Durata, const std::vector<int>& iniziMano);
    // Shows a position without asking for a jump.
    void mostra(int mossa, int mano);
    void mostraVelocita(double fattore);
    // "Punteggio" and "Riepilogo" are offered only with something to show;
    // their tooltips say when they will be.
    void mostraDisponibili(const ManiDaMostrare& mani);
    // Paints the position shown now, not when the event loop comes round.
    void ridisegnaPosizione();
    // The check box of "Come l'ho vista io", set without asking for anything.
    void mostraComeLaVidi(bool attiva);
    // The marks of the game as ticks over the slider, each with its colour
    // and tooltip, in the lane of its kind: ticks of different kinds at the
    // same place all show.
    static constexpr int corsie = 4;
    struct Tacca
    {
        int mossa = 0;
        QColor colore;
        QString testo;
        int corsia = 0;
    };
    void mostraRilievi(std::vector<Tacca> tacche);
    // The view button at the end: full screen, zoom and the picture, all in its menu.
    void aggiungiMenuVista(QMenu* menu);

Q_SIGNALS:
    void comando(zarvo::ComandoNavigazione comando);
    void salto(int mossa);
    void velocitaScelta(double fattore);
    // The menu of the games: the open dialog, or one of the games opened last.
    void apriAltra();
    void recenteScelta(const QString& percorso);
    void comeLaVidiScelto(bool attiva);

private:
    void chiediSalto();

    CursoreMosse* m_cursore = nullptr;
    QHBoxLayout* m_comandi = nullptr;
    QLabel* m_testo = nullptr;
    QComboBox* m_velocita = nullptr;
    QToolButton* m_punteggio = nullptr;
    QToolButton* m_riepilogo = nullptr;
    QCheckBox* m_comeLaVidi = nullptr;
    // Jumps asked while the slider is dragged wait here, so that only the last one runs.
    QTimer m_raccolta;
    int m_mosse = 0;
    int m_durata = 0;
    bool m_mostrando = false;
};

} // namespace zarvo
