#pragma once

#include <QTimer>
#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;

namespace zarvo {

class CursoreMosse;

// Where a key or a button of the strip asks the replay to go.
enum class ComandoNavigazione
{
    Inizio,
    ManoPrecedente,
    TurnoPrecedente,
    Indietro,
    Avanti,
    TurnoSuccessivo,
    ManoSuccessiva,
    Fine,
    GiocaOPausa,
    Punteggio,
    Riepilogo,
    Statistiche,
};

// The timeline under the table: step buttons, a slider over the moves with a
// tick at every hand start, where the replay stands, the speed choice and the
// button that shows the last hand's score again. It only asks; the panel moves
// the replay and then shows here where it stands.
class StrisciaTempo : public QWidget
{
    Q_OBJECT

public:
    static constexpr int altezza = 34;
    // The speeds offered, as factors of every pause.
    static constexpr double velocita[] = {0.5, 1, 2, 4};

    explicit StrisciaTempo(QWidget* parent = nullptr);

    void impostaPartita(int NumMosse, int Durata, const std::vector<int>& iniziMano);
    // Shows a position without asking for a jump.
    void mostra(int mossa, int mano);
    void mostraVelocita(double fattore);

Q_SIGNALS:
    void comando(zarvo::ComandoNavigazione comando);
    void salto(int mossa);
    void velocitaScelta(double fattore);

private:
    void chiediSalto();

    CursoreMosse* m_cursore = nullptr;
    QLabel* m_testo = nullptr;
    QComboBox* m_velocita = nullptr;
    // Jumps asked while the slider is dragged wait here, so that only the last one runs.
    QTimer m_raccolta;
    int m_mosse = 0;
    int m_durata = 0;
    bool m_mostrando = false;
};

} // namespace zarvo
