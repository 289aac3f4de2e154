/*
 * Decodes framed messages by their first byte, through a 256-entry table built at compile time.
 * Registra runs during the pass: it fills the game from Speciale messages and returns the part of
 * the message worth keeping. Testo runs when the event list is written and builds the readable
 * "name [data]" text from the same message. Both readings go through aggiungiDati with a Lettura
 * that sets either the game or the text and event list, so the same checks fail on the same
 * payloads. A Decodificatore carries state between calls: the event-list line of the player-change
 * marker and a reused card buffer.
 */
#include "Catalogo.h"

#include "Carte.h"
#include "CodiceMessaggio.h"
#include "Esadecimale.h"
#include "Numeri.h"
#include "Partita.h"
#include "base/DaTradurre.h"
#include "base/ErrorReport.h"
#include "base/Testi.h"

#include <array>
#include <cstdint>

namespace zarvo {

namespace {

// This position is given to Protetto for decoding failures in both readings.
constexpr int posizioneDecodifica = 201;

// The entry's kind decides what Registra keeps and how Testo writes the data between the brackets.
enum class Dati : std::uint8_t
{
    Sconosciuto, // not in the catalogue
    Speciale, // data and side effects decoded one by one below
    Contenuto, // the payload itself
    Nessuno, // the name alone, whatever the payload
};

struct Voce
{
    std::string_view nome;
    Dati dati = Dati::Sconosciuto;
};

// Each helper call fills one slot. Every slot never named keeps the default Sconosciuto entry with
// an empty name. A later call for the same code would replace an earlier one.
constexpr std::array<Voce, 256> catalogo = [] {
    std::array<Voce, 256> voci {};
    const auto speciale = [&](CodiceMessaggio codice, std::string_view nome) {
        voci[+codice] = {nome, Dati::Speciale};
    };
    const auto contenuto = [&](int codice, std::string_view nome) { voci[codice] = {nome, Dati::Contenuto}; };
    const auto nessuno = [&](int codice, std::string_view nome) { voci[codice] = {nome, Dati::Nessuno}; };

    contenuto(8, ZARVO_DA_TRADURRE("Catalogo", "PreChat"));
    speciale(CodiceMessaggio::Posizione, ZARVO_DA_TRADURRE("Catalogo", "Posizione"));
    contenuto(10, ZARVO_DA_TRADURRE("Catalogo", "Pronto"));
    contenuto(11, ZARVO_DA_TRADURRE("Catalogo", "Non pronto"));
    speciale(CodiceMessaggio::PlayerN, ZARVO_DA_TRADURRE("Catalogo", "PlayerN"));
    speciale(CodiceMessaggio::PlayerE, ZARVO_DA_TRADURRE("Catalogo", "PlayerE"));
    speciale(CodiceMessaggio::PlayerS, ZARVO_DA_TRADURRE("Catalogo", "PlayerS"));
    speciale(CodiceMessaggio::PlayerW, ZARVO_DA_TRADURRE("Catalogo", "PlayerW"));
    speciale(CodiceMessaggio::Durata, ZARVO_DA_TRADURRE("Catalogo", "Durata"));
    contenuto(20, ZARVO_DA_TRADURRE("Catalogo", "Mie info"));
    contenuto(21, ZARVO_DA_TRADURRE("Catalogo", "Inizio regolare"));
    contenuto(22, ZARVO_DA_TRADURRE("Catalogo", "Score regolare"));
    contenuto(23, ZARVO_DA_TRADURRE("Catalogo", "Salvataggio periodico"));
    contenuto(24, ZARVO_DA_TRADURRE("Catalogo", "Partita valida"));
    contenuto(26, ZARVO_DA_TRADURRE("Catalogo", "Salvataggio per sospensione"));
    nessuno(28, ZARVO_DA_TRADURRE("Catalogo", "KeepAlive"));
    speciale(CodiceMessaggio::Pronto, ZARVO_DA_TRADURRE("Catalogo", "Pronto"));
    speciale(CodiceMessaggio::Mazziere, ZARVO_DA_TRADURRE("Catalogo", "Mazziere"));
    speciale(CodiceMessaggio::Tallone, ZARVO_DA_TRADURRE("Catalogo", "Tallone"));
    speciale(CodiceMessaggio::Token, ZARVO_DA_TRADURRE("Catalogo", "Token"));
    speciale(CodiceMessaggio::PresaTallone, ZARVO_DA_TRADURRE("Catalogo", "Presa tallone"));
    speciale(CodiceMessaggio::RaccoltaScarti, ZARVO_DA_TRADURRE("Catalogo", "Raccolta scarti"));
    speciale(CodiceMessaggio::Scarto, ZARVO_DA_TRADURRE("Catalogo", "Scarto"));
    speciale(CodiceMessaggio::Apertura, ZARVO_DA_TRADURRE("Catalogo", "Apertura"));
    speciale(CodiceMessaggio::Legame, ZARVO_DA_TRADURRE("Catalogo", "Legame"));
    speciale(CodiceMessaggio::Pozzo1, ZARVO_DA_TRADURRE("Catalogo", "Pozzo 1"));
    speciale(CodiceMessaggio::Pozzo2, ZARVO_DA_TRADURRE("Catalogo", "Pozzo 2"));
    speciale(CodiceMessaggio::FineSmazzata, ZARVO_DA_TRADURRE("Catalogo", "FineSmazzata"));
    nessuno(52, ZARVO_DA_TRADURRE("Catalogo", "Mischiato"));
    contenuto(53, ZARVO_DA_TRADURRE("Catalogo", "Chat"));
    speciale(CodiceMessaggio::Utenti, ZARVO_DA_TRADURRE("Catalogo", "Utenti"));
    nessuno(61, ZARVO_DA_TRADURRE("Catalogo", "Master ha chiuso"));
    nessuno(62, ZARVO_DA_TRADURRE("Catalogo", "Inizia"));
    contenuto(63, ZARVO_DA_TRADURRE("Catalogo", "Disconnessione"));
    contenuto(64, ZARVO_DA_TRADURRE("Catalogo", "Riconnessione"));
    contenuto(65, ZARVO_DA_TRADURRE("Catalogo", "Devi ripartire"));
    contenuto(66, ZARVO_DA_TRADURRE("Catalogo", "Gioco salvato"));
    contenuto(67, ZARVO_DA_TRADURRE("Catalogo", "Gioco riparte"));
    contenuto(68, ZARVO_DA_TRADURRE("Catalogo", "Gioco non valido"));
    nessuno(69, ZARVO_DA_TRADURRE("Catalogo", "Score registrato"));
    speciale(CodiceMessaggio::GiocoSospeso, ZARVO_DA_TRADURRE("Catalogo", "Gioco sospeso"));
    contenuto(71, ZARVO_DA_TRADURRE("Catalogo", "CAD utente"));
    contenuto(72, ZARVO_DA_TRADURRE("Catalogo", "Info del gioco"));
    contenuto(73, ZARVO_DA_TRADURRE("Catalogo", "Utente abbandona"));
    nessuno(74, ZARVO_DA_TRADURRE("Catalogo", "TO sospensione"));
    contenuto(75, ZARVO_DA_TRADURRE("Catalogo", "Dati sospensione"));
    contenuto(76, ZARVO_DA_TRADURRE("Catalogo", "Utente non voluto"));
    contenuto(77, ZARVO_DA_TRADURRE("Catalogo", "Chat privata"));
    contenuto(78, ZARVO_DA_TRADURRE("Catalogo", "CGR torneo"));
    contenuto(79, ZARVO_DA_TRADURRE("Catalogo", "Utente non attivo"));
    contenuto(80, ZARVO_DA_TRADURRE("Catalogo", "Chat segnalata"));
    nessuno(81, ZARVO_DA_TRADURRE("Catalogo", "Keepalive"));
    return voci;
}();

// The character code of a payload's first or last character; an empty
// payload has none.
int codicePrimo(std::string_view payload)
{
    // The cast through uint8_t makes bytes from 0x80 up index slots 128 to 255 rather than going
    // negative. An empty payload throws instead of being read.
    if (payload.empty())
        throw RuntimeError::argomentoNonValido();
    return static_cast<std::uint8_t>(payload.front());
}

int codiceUltimo(std::string_view payload)
{
    if (payload.empty())
        throw RuntimeError::argomentoNonValido();
    return static_cast<std::uint8_t>(payload.back());
}

// The payload past a fixed head that the layout requires.
std::string_view dopo(std::string_view payload, std::size_t testa)
{
    // With a head of 2, a 2-character payload gives an empty rest, while a 1-character payload
    // throws before anything is recorded.
    if (payload.size() < testa)
        throw RuntimeError::argomentoNonValido();
    return payload.substr(testa);
}

std::string tipoPosizione(int codice)
{
    // Only the characters '1', '2' and '3' have names; any other code falls to the default text.
    switch (codice) {
    case '1':
        return "Casuale";
    case '2':
        return "N-S";
    case '3':
        return "E-O";
    default:
        return "0x" + std::to_string(codice);
    }
}

// The list shows a meld number by the leading decimal digits of its two hex digits.
int cifreIniziali(std::string_view testo)
{
    // Digits are read only until the first non-digit: "1F" gives 1, "23" gives 23, and "A1" gives
    // 0.
    int numero = 0;
    for (std::size_t i = 0; i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i)
        numero = numero * 10 + (testo[i] - '0');
    return numero;
}

// The text reading already had its failures reported by the pass.
class SegnalazioneMuta : public ErrorReport
{
public:
    // This report discards every error. It is used where the pass has already reported the same
    // failure.
    void GestisciErrore(int, std::string_view, const RuntimeError&) override { }
};

} // namespace

// Where one reading of a message goes: the pass fills the game, the event
// list takes the text.
struct Decodificatore::Lettura
{
    // The pass sets only partita; Testo sets testo and eventi. Each null member skips its side
    // effect, so one decoding routine serves both readings.
    Partita* partita = nullptr;
    std::string* testo = nullptr;
    ListaTesti* eventi = nullptr;

    void scrivi(std::string_view pezzo) const
    {
        if (testo)
            testo->append(pezzo);
    }

    void scriviNumero(int numero) const
    {
        if (testo)
            testo->append(Cifre(numero));
    }
};

std::string_view Decodificatore::Registra(std::string_view messaggio, Partita& partita, ErrorReport& report)
{
    // An empty message throws here, outside Protetto, so the failure goes to the caller's own
    // handling.
    const int codice = codicePrimo(messaggio);
    switch (catalogo[static_cast<std::size_t>(codice)].dati) {
    case Dati::Sconosciuto:
    case Dati::Nessuno:
        // Unknown codes and name-only codes keep just their code byte, since neither reading shows
        // their payload. Contenuto keeps the whole message for Testo to print.
        return messaggio.substr(0, 1);
    case Dati::Contenuto:
        return messaggio;
    case Dati::Speciale:
        break;
    }
    // A Speciale failure is reported with the decimal code as context. The whole message is still
    // kept for the event list.
    Protetto(
        report, posizioneDecodifica, [codice] { return std::to_string(codice); },
        [&] { aggiungiDati(messaggio, {.partita = &partita}); });
    return messaggio;
}

void Decodificatore::Testo(std::string_view messaggio, std::string& testo, ListaTesti& eventi)
{
    const int codice = codicePrimo(messaggio);
    const std::string_view payload = messaggio.substr(1);
    const Voce& voce = catalogo[static_cast<std::size_t>(codice)];

    testo.clear();
    if (voce.dati == Dati::Sconosciuto) {
        testo.append("???????? ");
        testo.append(Cifre(codice));
    } else if (codice == +CodiceMessaggio::Utenti) {
        // Utenti shows its payload as part of the name. aggiungiDati adds nothing for it, so the
        // trailing " [" is trimmed away.
        testo.append("Utenti [").append(payload).append("]");
    } else {
        testo.append(voce.nome);
    }
    const std::size_t fineNome = testo.size();

    testo.append(" [");
    switch (voce.dati) {
    case Dati::Sconosciuto:
        testo.append(messaggio.substr(0, 1));
        break;
    case Dati::Contenuto:
        testo.append(payload);
        break;
    case Dati::Nessuno:
        break;
    case Dati::Speciale:
        SegnalazioneMuta muta;
        const bool decodificato = Protetto(muta, posizioneDecodifica, "",
            [&] { aggiungiDati(messaggio, {.testo = &testo, .eventi = &eventi}); });
        // A failed decode cuts the text back to the name alone with no brackets. The error itself
        // stays silent here.
        if (!decodificato) {
            testo.resize(fineNome);
            return;
        }
        break;
    }
    if (testo.size() == fineNome + 2)
        testo.resize(fineNome);
    else
        testo += ']';
}

// Every check comes before the first fact is recorded, so that both readings
// fail on the same payloads and a failed one records nothing.
void Decodificatore::aggiungiDati(std::string_view messaggio, const Lettura& lettura)
{
    // Callers have already run codicePrimo on the message, so front() has a byte to read.
    const auto codice = static_cast<CodiceMessaggio>(messaggio.front());
    const std::string_view payload = messaggio.substr(1);
    Partita* const partita = lettura.partita;
    // Moves are recorded raw, once their data were read whole.
    const auto mossa = [&] {
        if (partita)
            partita->Mosse.aggiungi(messaggio);
    };

    switch (codice) {
    case CodiceMessaggio::Posizione: {
        const int tipo = codicePrimo(payload);
        if (lettura.testo)
            lettura.testo->append(tipoPosizione(tipo)).append(" per ").append(payload.substr(1));
        break;
    }
    case CodiceMessaggio::PlayerN:
    case CodiceMessaggio::PlayerE:
    case CodiceMessaggio::PlayerS:
    case CodiceMessaggio::PlayerW:
        if (partita) {
            partita->NomiGiocatori(+codice - 11) = std::string(payload);
            // This counts every player message, so a repeated code raises the count again.
            ++partita->NumGiocatori;
        }
        lettura.scrivi(payload);
        break;
    case CodiceMessaggio::Durata: {
        // The first character is checked before NumeroDecimale reads the payload. The text shows
        // only that character's code, while the game takes the decimal value.
        const int primo = codicePrimo(payload);
        const std::int32_t durata = NumeroDecimale(payload);
        lettura.scriviNumero(primo);
        if (partita)
            partita->Durata = durata;
        break;
    }
    case CodiceMessaggio::Pronto:
        lettura.scriviNumero(codicePrimo(payload));
        break;
    case CodiceMessaggio::Mazziere:
        // substr keeps fewer than 8 characters when the payload is shorter.
        aggiungiCarte(lettura, payload.substr(0, 8));
        mossa();
        break;
    case CodiceMessaggio::Tallone:
        aggiungiCarte(lettura, payload);
        mossa();
        if (partita)
            partita->TestoTalloni.append(payload).append("\r\n\r\n");
        break;
    case CodiceMessaggio::Token:
        // The player-change line is placed before the token's own line, and only in the text
        // reading.
        if (lettura.eventi)
            aggiungiCambioGiocatore(*lettura.eventi);
        lettura.scrivi(payload);
        mossa();
        break;
    case CodiceMessaggio::PresaTallone:
    case CodiceMessaggio::RaccoltaScarti:
    case CodiceMessaggio::GiocoSospeso:
        lettura.scrivi(payload);
        mossa();
        break;
    case CodiceMessaggio::Scarto:
    case CodiceMessaggio::Apertura:
        aggiungiCarte(lettura, dopo(payload, 2));
        mossa();
        break;
    case CodiceMessaggio::Legame: {
        // dopo checks for 4 characters before substr(2, 2) reads positions 2 and 3. For example,
        // "xx1Fab" shows meld 1, followed by the cards of "ab".
        const std::string_view carteMeld = dopo(payload, 4);
        lettura.scriviNumero(cifreIniziali(payload.substr(2, 2)));
        aggiungiCarte(lettura, carteMeld);
        mossa();
        break;
    }
    case CodiceMessaggio::Pozzo1:
    case CodiceMessaggio::Pozzo2:
        lettura.scriviNumero(codicePrimo(payload));
        mossa();
        break;
    case CodiceMessaggio::FineSmazzata: {
        const int primo = codicePrimo(payload);
        // A payload of one character shows the same number on both sides of the blank.
        const int ultimo = codiceUltimo(payload);
        lettura.scriviNumero(primo);
        lettura.scrivi(" ");
        lettura.scriviNumero(ultimo);
        mossa();
        break;
    }
    default:
        // Other Speciale codes, Utenti among them, add no data.
        break;
    }
}

void Decodificatore::aggiungiCambioGiocatore(ListaTesti& eventi)
{
    // The marker line is added once per decoder. Later tokens repeat it by the line number that
    // conta gave right after adding it, which is at least 1, so 0 can mean "not added yet".
    if (m_rigaCambioGiocatore > 0) {
        eventi.ripeti(m_rigaCambioGiocatore);
        return;
    }
    eventi.aggiungi(ZARVO_DA_TRADURRE("Catalogo", "- Cambio giocatore ------------------"));
    m_rigaCambioGiocatore = eventi.conta();
}

// The cards are checked in both readings, since a bad pair fails the message.
void Decodificatore::aggiungiCarte(const Lettura& lettura, std::string_view esadecimale)
{
    // The pass only validates the hex digits. The text reading decodes them into the reused
    // m_carte buffer and writes the cards, keeping card-text failures silent.
    if (!lettura.testo) {
        ControllaEsadecimale(esadecimale);
        return;
    }
    m_carte.clear();
    AggiungiDaEsadecimale(m_carte, esadecimale);
    SegnalazioneMuta muta;
    AggiungiTestoCarte(*lettura.testo, m_carte, muta);
}

std::string DecodificaMessaggio(std::string_view messaggio, Partita& partita, ErrorReport& report)
{
    // A fresh decoder has no marker line yet, so a Token message here adds a new one to the game's
    // event lines.
    Decodificatore decodificatore;
    decodificatore.Registra(messaggio, partita, report);
    std::string testo;
    decodificatore.Testo(messaggio, testo, partita.lstEventi.righe());
    return testo;
}

} // namespace zarvo
