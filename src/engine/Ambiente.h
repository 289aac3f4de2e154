#pragma once

#include "base/ErrorReport.h"

#include <string>
#include <string_view>

namespace zarvo {

struct StatoGioco;

// Waits that pace the replay. Both keep the interface alive while they wait.
class Attese
{
public:
    virtual ~Attese() = default;
    // Waits the given time, or returns at once in fast mode.
    virtual void Pausa(int millisecondi) = 0;
    // The short wait between the frames of a card flight; fast mode does not shorten it.
    virtual void PausaPrecisa(int millisecondi) = 0;
    // Handles what is pending (repaints, clicks) and returns.
    virtual void ElaboraEventi() = 0;
};

// A pop-up request: the text, its kind (16 error, 32 question, 48 warning,
// 64 information) and how long it stays open.
struct RichiestaMessaggio
{
    std::string MessTesto;
    int MessTipo = 0;
    int MessDurata = 0;

    bool operator==(const RichiestaMessaggio&) const = default;
};

// The windows the replay opens: the pop-up, the score window and the panel's status line.
class Finestre
{
public:
    virtual ~Finestre() = default;
    // Closes a pop-up still open, then shows this one; a modal one returns only once closed.
    virtual void MostraMessaggio(const RichiestaMessaggio& richiesta, bool modale) = 0;
    // The score window at the end of a hand; returns when the user closes it.
    virtual void MostraPunteggio(const StatoGioco& stato, int Durata) = 0;
    // The status line of the control panel (" Mossa 3 di 120").
    virtual void MostraStato(std::string_view testo) = 0;
    // Ends the program at once, as the exit button does.
    virtual void TerminaProgramma() = 0;
};

// Paints the frames of a card flight straight onto the table window,
// outside the retained model.
class PittoreVolo
{
public:
    virtual ~PittoreVolo() = default;
    // False where nobody watches: the card then lands at once, with no frames and no waits between them.
    virtual bool MostraVoli() const { return true; }
    // The card is about to fly from where its sprite lies; the sprite is still shown.
    virtual void InizioVolo(int carta, double left, double top) = 0;
    // One frame: the card drawn at (left, top), the place of the previous frame restored.
    virtual void Fotogramma(double left, double top) = 0;
    // The last frame is wiped; the sprite takes over at the target.
    virtual void FineVolo() = 0;
};

// Everything the replay needs from outside the core.
struct Ambiente
{
    Attese& attese;
    Finestre& finestre;
    PittoreVolo& pittore;
    ErrorReport& report;
};

} // namespace zarvo
