/*
 * Runs the table's replay. Carica lays out the table and finds the viewer's seat. Step takes the
 * next move of the analysed game and sends its payload to the handler for its code, and
 * StepGiocatore and StepEnd repeat Step. The table holds references to the session's game, state,
 * model and move cursor, so every step changes them in place. Each entry point runs its body
 * through Protetto with its own position code, and Step treats a false result as a failed move.
 */
#include "Tavolo.h"

#include "base/Cp1252.h"
#include "base/Testi.h"
#include "log/CodiceMessaggio.h"
#include "log/Esadecimale.h"
#include "log/Numeri.h"
#include "log/Partita.h"
#include "view/TestiTavolo.h"

namespace zarvo {

namespace {

constexpr int posizioneCaricamento = 102;
constexpr int posizioneStep = 101;
constexpr int posizioneOrdinaPerValore = 132;
constexpr int posizioneOrdinaPerSeme = 133;

} // namespace

Tavolo::Tavolo(Partita& partita, StatoGioco& stato, ModelloTavolo& modello, std::int32_t& MossaCorrente,
    Ambiente& ambiente)
    : m_partita(partita)
    , m_stato(stato)
    , m_modello(modello)
    , m_mossaCorrente(MossaCorrente)
    , m_ambiente(ambiente)
    , m_vista(stato, partita, modello, ambiente.vista())
{ }

void Tavolo::Carica(std::string_view NomeUtente)
{
    Protetto(m_ambiente.report, posizioneCaricamento, "", [&] {
        MostraTotali();
        m_modello.lblFase.scrivi(testiTavolo::inizio);
        m_vista.DisponiTavolo();
        m_vista.CalcolaMisure();
        m_vista.CaricaImmaginiCarte();
        // The hand count restarts at 1, and the number of hands in the match goes into the label
        // and its shadow.
        m_stato.ManoCorrente = 1;
        m_modello.lblSmazzate.testo = std::to_string(m_partita.Durata);
        m_modello.lblSmazzateOmbra.testo = m_modello.lblSmazzate.testo;

        // Seat 1 is the default. The first seat whose name matches the user, ignoring case, wins:
        // a name at seats 2 and 3 gives seat 2.
        m_stato.PosizioneMia = 1;
        for (int seat = 1; seat <= m_partita.NumGiocatori; ++seat) {
            if (UgualiSenzaMaiuscole(m_partita.NomiGiocatori(seat), NomeUtente)) {
                m_stato.PosizioneMia = seat;
                break;
            }
        }
        // DisegnaPosizioni derives the places from PosizioneMia, so it must follow the seat
        // search; Initialize comes last.
        DisegnaPosizioni();
        Initialize();
    });
}

int Tavolo::Step()
{
    // The cursor advances before the bound check. After the last move it stands at NumMosse + 1
    // and keeps growing on later calls, which all return nessunaMossa.
    ++m_mossaCorrente;
    if (m_mossaCorrente > m_partita.NumMosse())
        return nessunaMossa;
    // The flag is set again for each move; a handler's Gestore or a failure caught below clears
    // it.
    m_mossaRiuscita = true;
    // Room for both numbers at their longest.
    m_ambiente.finestre.MostraStato(TestoBreve<48>(testiTavolo::mossaDi.parola(0), m_mossaCorrente,
        testiTavolo::mossaDi.parola(1), m_partita.NumMosse()));

    const std::string_view mossa = m_partita.Mosse(m_mossaCorrente);
    const char carattere = mossa.front();
    const std::string_view payload = mossa.substr(1);
    // The code is read as unsigned, so a code byte above 127 stays positive.
    const int codice = static_cast<unsigned char>(carattere);

    // The failure parameter is the code character as a one-character string, produced by a
    // callable.
    const auto parametro = [carattere] { return std::string(1, carattere); };
    const bool eseguita = Protetto(m_ambiente.report, posizioneStep, parametro, [&] {
        switch (static_cast<CodiceMessaggio>(codice)) {
        case CodiceMessaggio::Mazziere:
            // Deals, the stock, discards, openings and additions are hex-decoded first; the draw,
            // pick-up, well and end-of-hand moves pass the raw text.
            RicevoNCarte(DaEsadecimale(payload));
            break;
        case CodiceMessaggio::Tallone:
            RiceviTallone(DaEsadecimale(payload));
            break;
        case CodiceMessaggio::Token:
            // The token seat is parsed as a decimal number and stored before RiceviToken is
            // called.
            m_stato.PosizioneToken = NumeroDecimale(payload);
            RiceviToken();
            break;
        case CodiceMessaggio::PresaTallone:
            RicevoPresaTallone(payload);
            break;
        case CodiceMessaggio::RaccoltaScarti:
            RicevoPresaScarti(payload);
            break;
        case CodiceMessaggio::Scarto:
            RicevoGiocoScarto(DaEsadecimale(payload));
            break;
        case CodiceMessaggio::Apertura:
            RicevoGiocoApertura(DaEsadecimale(payload));
            break;
        case CodiceMessaggio::Legame:
            RicevoGiocoLegame(DaEsadecimale(payload));
            break;
        case CodiceMessaggio::Pozzo1:
            RicevoPresaPozzetto(payload, 1);
            break;
        case CodiceMessaggio::Pozzo2:
            RicevoPresaPozzetto(payload, 2);
            break;
        case CodiceMessaggio::FineSmazzata:
            RicevoFineMano(payload);
            break;
        case CodiceMessaggio::GiocoSospeso:
            // A suspension shows a modal notice and asks the windows to end the program; the move
            // still returns its code.
            MostraAvviso(testiTavolo::sospensione, 16, 6000, true);
            m_ambiente.finestre.TerminaProgramma();
            break;
        // An unknown code does nothing and still counts as a move taken, returning its code.
        default:
            break;
        }
    });
    // A failed move returns 0 instead of its code and skips event processing, so StepGiocatore
    // does not stop on a failed turn move.
    if (!eseguita) {
        m_mossaRiuscita = false;
        return 0;
    }
    m_ambiente.attese.ElaboraEventi();
    return codice;
}

void Tavolo::StepGiocatore(const bool& StopRichiesto)
{
    for (;;) {
        const int risultato = Step();
        // The flag is checked only after a step, so at least one move is always taken.
        if (risultato == +CodiceMessaggio::Token || risultato == nessunaMossa || StopRichiesto)
            return;
    }
}

void Tavolo::StepEnd(const bool& StopRichiesto)
{
    // Stops at the end of the moves or when the flag is found set after a move.
    while (Step() != nessunaMossa && !StopRichiesto) { }
}

void Tavolo::DisegnaPosizioni()
{
    m_stato.DerivaPosizioni(m_partita.NumGiocatori);
    m_vista.DisegnaPosizioni();
}

void Tavolo::OrdinaPerValore()
{
    ordina(m_modello.cmdSortAK, posizioneOrdinaPerValore, zarvo::OrdinaPerValore);
}

void Tavolo::OrdinaPerSeme()
{
    ordina(m_modello.cmdSortCP, posizioneOrdinaPerSeme, zarvo::OrdinaPerSeme);
}

void Tavolo::ordina(Pulsante& pulsante, int posizione, void (*ordinamento)(Mazzo&))
{
    Protetto(m_ambiente.report, posizione, "", [&] {
        // The button stays disabled while the viewer's hand is sorted and redrawn.
        pulsante.abilitato = false;
        ordinamento(m_stato.ManoMia);
        m_vista.DisegnaMano();
        pulsante.abilitato = true;
    });
}

void Tavolo::Messaggio(const ModelloTesto& modello, int tipo, int durata, std::string_view parte)
{
    MostraAvviso(modello, tipo, durata, false, parte);
}

void Tavolo::MostraAvviso(
    const ModelloTesto& modello, int tipo, int durata, bool modale, std::string_view parte)
{
    RichiestaMessaggio richiesta;
    richiesta.MessTipo = tipo;
    richiesta.MessDurata = durata;
    // forma points at the caller's pattern rather than holding a copy of it.
    richiesta.forma = &modello;
    Scrivi(richiesta.MessTesto, modello, parte);
    m_ambiente.finestre.MostraMessaggio(richiesta, modale);
}

void Tavolo::MostraTotali()
{
    m_modello.lblScore.scrivi(testiTavolo::totali, Cifre(m_stato.TotaleNoi), Cifre(m_stato.TotaleLoro));
    // The shadow label takes both the text and the form, so it matches the main label exactly.
    m_modello.lblScoreOmbra.testo = m_modello.lblScore.testo;
    m_modello.lblScoreOmbra.forma = m_modello.lblScore.forma;
}

bool Tavolo::TogliCarta(Mazzo& mano, Carta carta)
{
    // Positions count from 1 and only the first match is removed: removing A from A, B, A leaves
    // B, A.
    for (int i = 1; i <= mano.conta(); ++i) {
        if (mano(i) == carta) {
            mano.rimuovi(i);
            return true;
        }
    }
    return false;
}

} // namespace zarvo
