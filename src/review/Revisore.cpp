/*
 * Watches a headless replay move by move and turns what each move did to the table into marks.
 * Before a move, PrimaDellaMossa saves what the move would destroy: the pile size, whether pending
 * piles lie in melds, and the hands at an end of hand. After a successful move, DopoLaMossa
 * dispatches on the code byte. Discards wait until a pile pick-up turns the other side's into gift
 * marks, or until a stock draw or an end of hand drops them. Gifts then wait until the taker's
 * turn ends, when each card found in the taker's side's melds also becomes a used mark. Risultato
 * must come after the replay; it moves the state out and sorts it.
 */
#include "Revisore.h"

#include "engine/AmbienteSenzaFinestre.h"
#include "engine/Sessione.h"
#include "log/CodiceMessaggio.h"
#include "log/Esadecimale.h"
#include "log/Numeri.h"
#include "log/Partita.h"
#include "scoring/ManoSegnata.h"
#include "scoring/Punteggio.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zarvo {

namespace {

int codiceDi(const Partita& partita, std::int32_t mossa)
{
    // The move's first byte, read as unsigned, is its message code. The move text must not be
    // empty.
    return static_cast<unsigned char>(partita.Mosse(mossa).front());
}

bool chiudeIlTurno(int codice)
{
    // After these codes the pile taker's turn is over. PrimaDellaMossa judges the melds before
    // such a move runs, since the end of a hand clears the table.
    return codice == +CodiceMessaggio::Token || codice == +CodiceMessaggio::FineSmazzata
        || codice == +CodiceMessaggio::Tallone;
}

bool matta(Carta carta)
{
    const int valore = ValoreCarta(carta);
    return valore == 14 || valore == 2;
}

bool neiGiochi(const GrigliaGiochi& giochi, Carta carta)
{
    // Melds are numbered from 1 to conta.
    for (int j = 1; j <= giochi.conta(); ++j) {
        const auto& gioco = giochi.gioco(j);
        if (std::find(gioco.begin(), gioco.end(), carta) != gioco.end())
            return true;
    }
    return false;
}

const Mazzo* manoDi(const StatoGioco& stato, std::int32_t seggio)
{
    // A seat with no place at the table gives nullptr, and its hand is skipped.
    switch (stato.PostoDi(seggio)) {
    case Posto::Basso:
        return &stato.ManoMia;
    case Posto::Sinistra:
        return &stato.ManoSinistra;
    case Posto::Alto:
        return &stato.ManoCompagno;
    case Posto::Destra:
        return &stato.ManoDestra;
    case Posto::Nessuno:
        break;
    }
    return nullptr;
}

int seggiAlTavolo(const Partita& partita)
{
    // Keeps seat loops within 1..4; zero or fewer players gives no seats at all.
    return std::clamp(partita.NumGiocatori, 0, 4);
}

// The order of the kinds among the marks of one move.
int ordine(TipoRilievo tipo)
{
    // Uses the enum's own order to sort the marks of one move: gift, used, wild, closing.
    return static_cast<int>(tipo);
}

} // namespace

void Revisore::PrimaDellaMossa(const Sessione& sessione, std::int32_t mossa)
{
    const StatoGioco& stato = sessione.stato();
    const int codice = codiceDi(sessione.partita(), mossa);
    // The pile size as the pick-up starts; it is stored as carte in every gift mark this pick-up
    // makes.
    if (codice == +CodiceMessaggio::RaccoltaScarti)
        m_cartePila = stato.Scarti.conta();
    // Refreshed only while piles wait. With none waiting, fineTurno loops zero times, so a stale
    // m_usatiPrima does no harm.
    if (chiudeIlTurno(codice) && !m_pileInAttesa.empty())
        m_usatiPrima = usati(stato, m_pileInAttesa);
    if (codice != +CodiceMessaggio::FineSmazzata)
        return;
    // The hands as the scoring will find them.
    m_manoPrima = stato.ManoCorrente;
    m_maniPrima.clear();
    const Partita& partita = sessione.partita();
    for (std::int32_t seggio = 1; seggio <= seggiAlTavolo(partita); ++seggio) {
        const Mazzo* mano = manoDi(stato, seggio);
        if (!mano || mano->vuota())
            continue;
        int punti = 0;
        for (const Carta carta : *mano)
            punti += PuntiCarta(carta);
        m_maniPrima.push_back({seggio, partita.NomiGiocatori(seggio), mano->conta(), punti});
    }
}

void Revisore::DopoLaMossa(const Sessione& sessione, std::int32_t mossa, bool riuscita)
{
    // A failed move counts as not played, so nothing changes.
    if (!riuscita)
        return;
    const std::string_view testo = sessione.partita().Mosse(mossa);
    // The payload is everything after the one-byte code.
    const std::string_view payload = testo.substr(1);
    switch (static_cast<CodiceMessaggio>(codiceDi(sessione.partita(), mossa))) {
    case CodiceMessaggio::Scarto:
        scarto(sessione, mossa, DaEsadecimale(payload));
        break;
    case CodiceMessaggio::PresaTallone:
        // A draw from the stock drops the waiting discards. A pick-up therefore marks only
        // discards made since the last stock draw or end of hand.
        m_scartiInAttesa.clear();
        break;
    case CodiceMessaggio::RaccoltaScarti:
        // The pick-up's payload is the taker's seat, written in decimal.
        presaScarti(NumeroDecimale(payload));
        break;
    case CodiceMessaggio::Token:
        fineTurno(m_usatiPrima);
        break;
    case CodiceMessaggio::FineSmazzata:
        // Pending piles are judged and the discards dropped before closings are marked, so nothing
        // carries over into the next hand.
        fineTurno(m_usatiPrima);
        m_scartiInAttesa.clear();
        fineMano(sessione, mossa);
        break;
    case CodiceMessaggio::Tallone:
        // A hand whose end was lost ends where the next one is dealt.
        fineTurno(m_usatiPrima);
        m_scartiInAttesa.clear();
        break;
    default:
        break;
    }
}

void Revisore::FineReplay(const Sessione& sessione)
{
    // Piles still waiting when the moves run out are judged on the final table.
    if (!m_pileInAttesa.empty())
        fineTurno(usati(sessione.stato(), m_pileInAttesa));
}

void Revisore::scarto(const Sessione& sessione, std::int32_t mossa, std::string_view dati)
{
    const StatoGioco& stato = sessione.stato();
    // The handler ran to its end, so both bytes and the seat's name are there.
    const std::int32_t seggio = static_cast<unsigned char>(dati[0]);
    const auto carta = static_cast<Carta>(dati[1]);
    const std::string& giocatore = sessione.partita().NomiGiocatori(seggio);

    // Hands are few, players fewer: the tally of this hand is at the back.
    auto conto = std::find_if(m_scarti.rbegin(), m_scarti.rend(),
        [&](const ScartiInUnaMano& s) { return s.mano != stato.ManoCorrente || s.giocatore == giocatore; });
    if (conto == m_scarti.rend() || conto->mano != stato.ManoCorrente)
        m_scarti.push_back({stato.ManoCorrente, giocatore, 1});
    else
        ++conto->quanti;

    m_scartiInAttesa.push_back({mossa, stato.ManoCorrente, seggio, giocatore, carta});
    // A wild discard is marked at once with carte 1, and it still waits like any other discard.
    if (matta(carta))
        m_rilievi.push_back(
            {mossa, stato.ManoCorrente, seggio, giocatore, TipoRilievo::MattaScartata, carta, 1, {}});
}

void Revisore::presaScarti(std::int32_t seggio)
{
    for (const ScartoInAttesa& scarto : m_scartiInAttesa) {
        // Discards from the taker's own side, the taker's included, are not gifts.
        if (LatoDelSeggio(scarto.seggio) == LatoDelSeggio(seggio))
            continue;
        Rilievo regalato {scarto.mossa, scarto.mano, scarto.seggio, scarto.giocatore,
            TipoRilievo::ScartoRegalato, scarto.carta, m_cartePila, {}};
        m_rilievi.push_back(regalato);
        // Each gift is kept with the taker's seat until that turn ends.
        m_pileInAttesa.push_back({std::move(regalato), seggio});
    }
    m_scartiInAttesa.clear();
}

void Revisore::fineMano(const Sessione& sessione, std::int32_t mossa)
{
    // With no scored hand for this move, no closing marks are made.
    const ManoSegnata* segnata = sessione.ManoSegnataDa(mossa);
    if (!segnata)
        return;
    // Kept by side of the table; after the last hand both may have closed.
    std::array<bool, 2> presi {};
    for (std::size_t lato = 0; lato < 2; ++lato) {
        // A side with closing points closed, so the players of the other side are the ones caught.
        if (segnata->perLato[lato].Chiusura != 0)
            presi[1 - lato] = true;
    }
    for (const Mano& mano : m_maniPrima) {
        if (presi[LatoDelSeggio(mano.seggio)])
            m_rilievi.push_back({mossa, m_manoPrima, mano.seggio, mano.giocatore, TipoRilievo::ChiusoConCarte,
                std::nullopt, mano.carte, mano.punti});
    }
}

void Revisore::fineTurno(const std::vector<bool>& usati)
{
    // usati[i] belongs to m_pileInAttesa[i], and the shorter of the two bounds the loop.
    for (std::size_t i = 0; i < m_pileInAttesa.size() && i < usati.size(); ++i) {
        if (!usati[i])
            continue;
        // The used mark copies the gift's move, hand, seat, card and pile size, and changes only
        // the kind.
        Rilievo usato = m_pileInAttesa[i].regalato;
        usato.tipo = TipoRilievo::ScartoUsato;
        m_rilievi.push_back(std::move(usato));
    }
    m_pileInAttesa.clear();
}

std::vector<bool> Revisore::usati(const StatoGioco& stato, const std::vector<PilaInAttesa>& pile)
{
    std::vector<bool> esito;
    for (const PilaInAttesa& pila : pile) {
        const GrigliaGiochi& giochi
            = stato.DellaNostraSquadra(pila.presoDa) ? stato.GiochiNoi : stato.GiochiLoro;
        // Every waiting pile comes from a discard, so its card is always set.
        esito.push_back(neiGiochi(giochi, *pila.regalato.carta));
    }
    return esito;
}

// Callable only on an rvalue, because it moves the marks and tallies out.
Revisione Revisore::Risultato(const Partita& partita) &&
{
    Revisione revisione;
    revisione.rilievi = std::move(m_rilievi);
    // The sort is stable, so marks with the same move and kind keep the order they were found in.
    std::stable_sort(
        revisione.rilievi.begin(), revisione.rilievi.end(), [](const Rilievo& a, const Rilievo& b) {
            return a.mossa != b.mossa ? a.mossa < b.mossa : ordine(a.tipo) < ordine(b.tipo);
        });
    revisione.scarti = std::move(m_scarti);
    for (std::int32_t seggio = 1; seggio <= seggiAlTavolo(partita); ++seggio)
        revisione.seduti.push_back(partita.NomiGiocatori(seggio));
    return revisione;
}

PartitaRivista RiproduciERivedi(
    Sessione& sessione, std::string_view NomeUtente, const AmbienteSenzaFinestre& esterno)
{
    Revisore revisore;
    PartitaRivista rivista;
    // The largest int32 as the move limit replays the game to its end.
    rivista.esito
        = Riproduci(sessione, NomeUtente, esterno, std::numeric_limits<std::int32_t>::max(), &revisore);
    rivista.revisione = std::move(revisore).Risultato(sessione.partita());
    return rivista;
}

std::optional<Revisione> RivediFile(const std::string& percorso, std::string_view NomeUtente)
{
    AmbienteSenzaFinestre esterno;
    esterno.saltaVoli();
    Sessione sessione(esterno.ambiente());
    // Any opening result other than Accettato gives none.
    if (sessione.Apri(percorso) != EsitoApertura::Accettato)
        return std::nullopt;
    return RiproduciERivedi(sessione, NomeUtente, esterno).revisione;
}

} // namespace zarvo
