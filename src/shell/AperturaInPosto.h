#pragma once

#include "engine/Sessione.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class QWidget;

namespace zarvo {

// Opens another game in place of the one shown (Ctrl+O, a drop, "Partite
// recenti", the library, the neighbouring games' keys): once whatever waits
// on the game shown is over, the new game replaces it; a file that cannot be
// opened leaves the game shown where it was.
class AperturaInPosto : public QObject
{
    Q_OBJECT

public:
    // The game after (verso 1) or before (verso -1) the one at percorso, empty at either end.
    using Vicine = std::function<QString(const QString& percorso, int verso)>;

    // What the opening needs from the panel that shows the games.
    struct Pannello
    {
        // No game is shown yet: a file goes the open button's way, apriPrima.
        std::function<bool()> senzaPartita;
        std::function<void(const QString& percorso)> apriPrima;
        // Ctrl+O before any game: the open button, if it is offered.
        std::function<void()> pulsanteApri;
        // Moves play, or a window of the game waits for the user.
        std::function<bool()> occupato;
        // Stops the moves after the one in progress and closes the windows that wait.
        std::function<void()> ferma;
        // Runs the opening as the panel runs its commands, errors reported.
        std::function<void(const std::function<void()>& procedura)> comando;
        // Shows the new game, opened, in place of the one shown.
        std::function<void(std::unique_ptr<Sessione> sessione)> mostra;
        // Told of every file chosen to open, before it is opened or refused.
        std::function<void(const QString& percorso)> scelto;
        // Tells why a file was not opened.
        std::function<void(std::string_view messaggio)> avvisa;
        // The file of the game shown.
        std::function<QString()> fileMostrato;
        // The open dialog, starting in the folder given; empty when cancelled.
        std::function<QString(const QString& cartella)> scegli;
    };

    AperturaInPosto(QObject* genitore, Ambiente& ambiente, Pannello pannello);

    // Opens the game once the event loop comes round: asked from a window of
    // the game shown, maybe from inside its own handler, the game goes only
    // once that handler is over. vicine, when given, is the order the
    // neighbouring games' keys follow from the new game; by default the
    // files of its folder, by name.
    void apri(const QString& percorso, Vicine vicine = {});
    // Ctrl+O: the open button while it is offered, otherwise its dialog.
    void apriAltra();
    // Alt+Page Down / Alt+Page Up: the next or previous game.
    void apriVicina(int verso);
    // Ctrl+O and the neighbouring games' keys on a window.
    void creaTasti(QWidget* finestra);
    // The panel's commands are all over: a game asked for meanwhile opens now.
    void comandiFiniti();

private:
    void apriOra(const QString& percorso, const Vicine& vicine);

    Ambiente& m_ambiente;
    Pannello m_pannello;
    Vicine m_vicine;
    struct Richiesta
    {
        QString percorso;
        Vicine vicine;
    };
    std::optional<Richiesta> m_inAttesa;
};

} // namespace zarvo
