#include "Catalogo.h"

#include "Carte.h"
#include "Esadecimale.h"
#include "Numeri.h"
#include "Partita.h"
#include "base/ErrorReport.h"

#include <array>
#include <cstdint>

namespace zarvo {

namespace {

constexpr int posizioneDecodifica = 201;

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

constexpr std::array<Voce, 256> catalogo = [] {
    std::array<Voce, 256> voci {};
    const auto speciale = [&](int codice, std::string_view nome) { voci[codice] = { nome, Dati::Speciale }; };
    const auto contenuto = [&](int codice, std::string_view nome) { voci[codice] = { nome, Dati::Contenuto }; };
    const auto nessuno = [&](int codice, std::string_view nome) { voci[codice] = { nome, Dati::Nessuno }; };

    contenuto(8, "PreChat");
    speciale(9, "Posizione");
    contenuto(10, "Pronto");
    contenuto(11, "Non pronto");
    speciale(12, "PlayerN");
    speciale(13, "PlayerE");
    speciale(14, "PlayerS");
    speciale(15, "PlayerW");
    speciale(16, "Durata");
    contenuto(20, "Mie info");
    contenuto(21, "Inizio regolare");
    contenuto(22, "Score regolare");
    contenuto(23, "Salvataggio periodico");
    contenuto(24, "Partita valida");
    contenuto(26, "Salvataggio per sospensione");
    nessuno(28, "KeepAlive");
    speciale(40, "Pronto");
    speciale(41, "Mazziere");
    speciale(42, "Tallone");
    speciale(43, "Token");
    speciale(44, "Presa tallone");
    speciale(45, "Raccolta scarti");
    speciale(46, "Scarto");
    speciale(47, "Apertura");
    speciale(48, "Legame");
    speciale(49, "Pozzo 1");
    speciale(50, "Pozzo 2");
    speciale(51, "FineSmazzata");
    nessuno(52, "Mischiato");
    contenuto(53, "Chat");
    speciale(60, "Utenti");
    nessuno(61, "Master ha chiuso");
    nessuno(62, "Inizia");
    contenuto(63, "Disconnessione");
    contenuto(64, "Riconnessione");
    contenuto(65, "Devi ripartire");
    contenuto(66, "Gioco salvato");
    contenuto(67, "Gioco riparte");
    contenuto(68, "Gioco non valido");
    nessuno(69, "Score registrato");
    speciale(70, "Gioco sospeso");
    contenuto(71, "CAD utente");
    contenuto(72, "Info del gioco");
    contenuto(73, "Utente abbandona");
    nessuno(74, "TO sospensione");
    contenuto(75, "Dati sospensione");
    contenuto(76, "Utente non voluto");
    contenuto(77, "Chat privata");
    contenuto(78, "CGR torneo");
    contenuto(79, "Utente non attivo");
    contenuto(80, "Chat segnalata");
    nessuno(81, "Keepalive");
    return voci;
}();

// The character code of a payload's first or last character; an empty
// payload has none.
int codicePrimo(std::string_view payload)
{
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
    if (payload.size() < testa)
        throw RuntimeError::argomentoNonValido();
    return payload.substr(testa);
}

std::string tipoPosizione(int codice)
{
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
    int numero = 0;
    for (std::size_t i = 0; i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i)
        numero = numero * 10 + (testo[i] - '0');
    return numero;
}

class Decodifica
{
public:
    Decodifica(std::string_view payload, int codice, Partita& partita, ErrorReport& report)
        : m_payload(payload)
        , m_codice(codice)
        , m_partita(partita)
        , m_report(report)
    {
    }

    // Builds the data text of a code decoded one by one, with its side effects.
    std::string dati()
    {
        switch (m_codice) {
        case 9:
            return tipoPosizione(codicePrimo(m_payload)) + " per " + std::string(m_payload.substr(1));
        case 12:
        case 13:
        case 14:
        case 15:
            m_partita.NomiGiocatori(m_codice - 11) = std::string(m_payload);
            ++m_partita.NumGiocatori;
            return std::string(m_payload);
        case 16: {
            auto dati = std::to_string(codicePrimo(m_payload));
            m_partita.Durata = NumeroDecimale(m_payload);
            return dati;
        }
        case 40:
            return std::to_string(codicePrimo(m_payload));
        case 41:
            return mossa(carte(m_payload.substr(0, 8)));
        case 42: {
            auto dati = mossa(carte(m_payload));
            m_partita.TestoTalloni.append(m_payload).append("\r\n\r\n");
            return dati;
        }
        case 43:
            m_partita.lstEventi.aggiungi("- Cambio giocatore ------------------");
            return mossa(std::string(m_payload));
        case 44:
        case 45:
        case 70:
            return mossa(std::string(m_payload));
        case 46:
        case 47:
            return mossa(carte(dopo(m_payload, 2)));
        case 48: {
            const auto carteMeld = dopo(m_payload, 4);
            return mossa(std::to_string(cifreIniziali(m_payload.substr(2, 2))) + carte(carteMeld));
        }
        case 49:
        case 50:
            return mossa(std::to_string(codicePrimo(m_payload)));
        case 51:
            return mossa(std::to_string(codicePrimo(m_payload)) + " " + std::to_string(codiceUltimo(m_payload)));
        default:
            return {};
        }
    }

private:
    std::string carte(std::string_view esadecimale) { return TestoCarte(DaEsadecimale(esadecimale), m_report); }

    // Records the message as a move once its data text has been built.
    std::string mossa(std::string dati)
    {
        m_partita.Mosse.aggiungi(std::string(1, static_cast<char>(m_codice)).append(m_payload));
        return dati;
    }

    std::string_view m_payload;
    int m_codice;
    Partita& m_partita;
    ErrorReport& m_report;
};

} // namespace

std::string DecodificaMessaggio(std::string_view messaggio, Partita& partita, ErrorReport& report)
{
    const int codice = codicePrimo(messaggio);
    const std::string_view payload = messaggio.substr(1);
    const Voce& voce = catalogo[static_cast<std::size_t>(codice)];

    std::string nome;
    std::string dati;
    switch (voce.dati) {
    case Dati::Sconosciuto:
        nome = "???????? " + std::to_string(codice);
        dati = messaggio.substr(0, 1);
        break;
    case Dati::Contenuto:
        nome = voce.nome;
        dati = payload;
        break;
    case Dati::Nessuno:
        nome = voce.nome;
        break;
    case Dati::Speciale:
        nome = codice == 60 ? "Utenti [" + std::string(payload) + "]" : std::string(voce.nome);
        const bool decodificato = Protetto(
            report, posizioneDecodifica, [codice] { return std::to_string(codice); },
            [&] { dati = Decodifica(payload, codice, partita, report).dati(); });
        if (!decodificato)
            return nome;
        break;
    }
    if (dati.empty())
        return nome;
    nome.append(" [").append(dati).append("]");
    return nome;
}

} // namespace zarvo
