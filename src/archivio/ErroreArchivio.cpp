/*
 * Turns each kind of library failure into a user message and an exception. TestoDelGuasto picks
 * the Italian catalogue text for a kind, and ErroreArchivio's what() is that text in the
 * catalogue's English, with the server's detail appended. The kind and the raw detail stay on the
 * exception as fields, so each face can translate the message itself.
 */
#include "ErroreArchivio.h"

#include "base/DaTradurre.h"
#include "base/Traduzione.h"

namespace zarvo {

namespace {

// The catalogue's English, for logs and for what() wherever no face reads
// the kind.
std::string inglese(GuastoArchivio guasto)
{
    // TestoDelGuasto's Italian is the catalogue key, so this lookup finds it only when both use
    // the same "ErroreArchivio" context.
    return TraduciCp1252(Lingua::Inglese, "ErroreArchivio", TestoDelGuasto(guasto));
}

} // namespace

// The base is built before the members, so dettaglio still holds its text when it is appended
// here, before it is moved into the field. For example, NonRaggiungibile with detail "timeout"
// gives "<English text> (timeout)", and an empty detail gives the text alone.
ErroreArchivio::ErroreArchivio(GuastoArchivio guasto, std::string dettaglio)
    : std::runtime_error(dettaglio.empty() ? inglese(guasto) : inglese(guasto) + " (" + dettaglio + ")")
    , guasto(guasto)
    , dettaglio(std::move(dettaglio))
{ }

const char* TestoDelGuasto(GuastoArchivio guasto)
{
    // There is no default case, so Altro and any value outside the enum both leave the switch and
    // get the generic message below.
    switch (guasto) {
    case GuastoArchivio::IndirizzoNonValido:
        return ZARVO_DA_TRADURRE("ErroreArchivio", "Indirizzo dell'archivio condiviso non valido.");
    case GuastoArchivio::IndirizzoConPassword:
        return ZARVO_DA_TRADURRE("ErroreArchivio",
            "L'indirizzo dell'archivio condiviso non deve contenere la password: mettila in ~/.pgpass "
            "o in PGPASSWORD.");
    case GuastoArchivio::NonRaggiungibile:
        return ZARVO_DA_TRADURRE("ErroreArchivio",
            "Il server dell'archivio rifiuta la connessione, o l'indirizzo non porta a nessun server.");
    case GuastoArchivio::PasswordMancante:
        return ZARVO_DA_TRADURRE("ErroreArchivio",
            "Il server dell'archivio chiede una password: mettila in ~/.pgpass o in PGPASSWORD.");
    case GuastoArchivio::PasswordErrata:
        return ZARVO_DA_TRADURRE("ErroreArchivio",
            "Il server dell'archivio non accetta l'utente o la sua password (da ~/.pgpass o "
            "PGPASSWORD).");
    case GuastoArchivio::DatabaseAssente:
        return ZARVO_DA_TRADURRE("ErroreArchivio", "Il database dell'archivio non esiste sul server.");
    case GuastoArchivio::SenzaPermessoDiCreare:
        return ZARVO_DA_TRADURRE("ErroreArchivio",
            "L'archivio non ha ancora le sue tabelle e l'utente non ha il permesso di crearle: chiedi "
            "a chi gestisce il server.");
    case GuastoArchivio::SenzaPermessoDiScrivere:
        return ZARVO_DA_TRADURRE(
            "ErroreArchivio", "L'utente non ha il permesso di scrivere nell'archivio condiviso.");
    case GuastoArchivio::SchemaPiuNuovo:
        return ZARVO_DA_TRADURRE(
            "ErroreArchivio", "L'archivio condiviso viene da una versione successiva di Zarvo.");
    case GuastoArchivio::NonRisponde:
        return ZARVO_DA_TRADURRE("ErroreArchivio",
            "Il server dell'archivio non risponde: le partite salvate fin qui restano, la prossima "
            "scansione finisce il lavoro.");
    case GuastoArchivio::Altro:
        break;
    }
    return ZARVO_DA_TRADURRE("ErroreArchivio", "Il server dell'archivio ha dato un errore.");
}

} // namespace zarvo
