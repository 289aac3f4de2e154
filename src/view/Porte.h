#pragma once

#include "base/ErrorReport.h"

namespace zarvo {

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

// What the drawing operations need from outside the core: the waits of a
// flight, its painter and where failures are reported.
struct PorteVista
{
    Attese& attese;
    PittoreVolo& pittore;
    ErrorReport& report;
};

} // namespace zarvo
