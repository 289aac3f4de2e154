#include "Porte.h"
#include "TestiTavolo.h"
#include "Vista.h"
#include "base/ErrorReport.h"
#include "base/RuntimeError.h"
#include "log/Partita.h"

#include <array>

namespace zarvo {

namespace {

constexpr int posizioneDisegnaPosizioni = 109;
// The left and right names share the seat panel's width with the other two.
constexpr std::size_t lunghezzaNomeLaterale = 16;

struct LettereDeiPosti
{
    const ModelloTesto* sinistra;
    const ModelloTesto* alto;
    const ModelloTesto* destra;
};

// By the viewer's seat 1..4 (N, E, S, O): the players after it sit left, top and right.
constexpr std::array<LettereDeiPosti, 4> lettereDeiPosti {{
    {&testiTavolo::est, &testiTavolo::sud, &testiTavolo::ovest},
    {&testiTavolo::sud, &testiTavolo::ovest, &testiTavolo::nord},
    {&testiTavolo::ovest, &testiTavolo::nord, &testiTavolo::est},
    {&testiTavolo::nord, &testiTavolo::est, &testiTavolo::sud},
}};

const LettereDeiPosti& lettereDi(int posizioneMia)
{
    if (posizioneMia < 1 || posizioneMia > static_cast<int>(lettereDeiPosti.size()))
        throw RuntimeError::indiceFuoriIntervallo();
    return lettereDeiPosti[static_cast<std::size_t>(posizioneMia - 1)];
}

void mostra(Etichetta& etichetta, std::string testo)
{
    etichetta.testo = std::move(testo);
    etichetta.visibile = true;
}

void mostra(Etichetta& etichetta, const ModelloTesto& lettera)
{
    etichetta.scrivi(lettera);
    etichetta.visibile = true;
}

// A hidden label keeps no text, so that a table turned to a chair holds what
// one loaded there holds.
void nascondi(std::initializer_list<Etichetta*> etichette)
{
    for (Etichetta* etichetta : etichette) {
        etichetta->testo.clear();
        etichetta->forma = nullptr;
        etichetta->visibile = false;
    }
}

void quattroGiocatori(ModelloTavolo& modello, const StatoGioco& stato, const Partita& partita)
{
    const LettereDeiPosti& lettere = lettereDi(stato.PosizioneMia);
    modello.lblPosL.scrivi(*lettere.sinistra);
    modello.lblPosU.scrivi(*lettere.alto);
    modello.lblPosR.scrivi(*lettere.destra);

    const auto& nomi = partita.NomiGiocatori;
    modello.lblPosizione.testo = nomi(stato.PosizioneMia);
    modello.lblPosizioneU.testo = nomi(stato.PosizioneCompagno);
    modello.lblPosizioneL.testo = nomi(stato.PosizioneSinistra).substr(0, lunghezzaNomeLaterale);
    modello.lblPosizioneR.testo = nomi(stato.PosizioneDestra).substr(0, lunghezzaNomeLaterale);
}

// The opponent of a two-player game sits on the left: seat 2, East.
void avversarioASinistra(ModelloTavolo& modello, const Partita& partita)
{
    mostra(modello.lblPosL, testiTavolo::est);
    nascondi({&modello.lblPosU, &modello.lblPosR});
    modello.lblPosizione.testo = partita.NomiGiocatori(1);
    mostra(modello.lblPosizioneL, partita.NomiGiocatori(2));
    nascondi({&modello.lblPosizioneU, &modello.lblCarteU, &modello.lblPosizioneR, &modello.lblCarteR});
}

// The opponent of a two-player game sits on the right: seat 1, North.
void avversarioADestra(ModelloTavolo& modello, const Partita& partita)
{
    nascondi({&modello.lblPosL, &modello.lblPosU});
    mostra(modello.lblPosR, testiTavolo::nord);
    modello.lblPosizione.testo = partita.NomiGiocatori(2);
    nascondi({&modello.lblPosizioneL, &modello.lblCarteL, &modello.lblPosizioneU, &modello.lblCarteU});
    mostra(modello.lblPosizioneR, partita.NomiGiocatori(1));
}

} // namespace

void Vista::DisegnaPosizioni()
{
    Protetto(m_porte.report, posizioneDisegnaPosizioni, "", [&] {
        if (m_partita.NumGiocatori == 4)
            quattroGiocatori(m_modello, m_stato, m_partita);
        else if (m_partita.NumGiocatori == 2 && m_stato.PosizioneMia == 1)
            avversarioASinistra(m_modello, m_partita);
        else if (m_partita.NumGiocatori == 2 && m_stato.PosizioneMia == 2)
            avversarioADestra(m_modello, m_partita);
        m_modello.titolo = m_partita.NomeFileBreve;
    });
}

} // namespace zarvo
