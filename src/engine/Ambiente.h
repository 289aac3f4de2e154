#pragma once

#include "view/FormaTesto.h"
#include "view/Porte.h"

#include <string>
#include <string_view>
#include <utility>

namespace zarvo {

struct StatoGioco;

// A pop-up request: the text, its kind (16 error, 32 question, 48 warning,
// 64 information) and how long it stays open.
struct RichiestaMessaggio
{
    RichiestaMessaggio() = default;
    RichiestaMessaggio(std::string testo, int tipo, int durata)
        : MessTesto(std::move(testo))
        , MessTipo(tipo)
        , MessDurata(durata)
    { }

    std::string MessTesto;
    int MessTipo = 0;
    int MessDurata = 0;
    const ModelloTesto* forma
        = nullptr; // the pattern MessTesto was made from, for a viewer in another language

    // Requests are equal when they show the same: the pattern only says how the text was worded.
    bool operator==(const RichiestaMessaggio& altra) const
    {
        return MessTesto == altra.MessTesto && MessTipo == altra.MessTipo && MessDurata == altra.MessDurata;
    }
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
    // The status line of the control panel (" Mossa 3 di 120", the pattern testiTavolo::mossaDi).
    virtual void MostraStato(std::string_view testo) = 0;
    // Ends the program at once, as the exit button does.
    virtual void TerminaProgramma() = 0;
};

// Everything the replay needs from outside the core.
struct Ambiente
{
    Attese& attese;
    Finestre& finestre;
    PittoreVolo& pittore;
    ErrorReport& report;

    PorteVista vista() const { return {attese, pittore, report}; }
};

} // namespace zarvo
