#include "ErroreArchivio.h"

#include "base/DaTradurre.h"

namespace zarvo {

namespace {

const char* inglese(GuastoArchivio guasto)
{
    return TestoDelGuasto(guasto).inglese;
}

} // namespace

ErroreArchivio::ErroreArchivio(GuastoArchivio guasto, std::string dettaglio)
    : std::runtime_error(dettaglio.empty() ? std::string(inglese(guasto))
                                           : std::string(inglese(guasto)) + " (" + dettaglio + ")")
    , guasto(guasto)
    , dettaglio(std::move(dettaglio))
{ }

TestoGuasto TestoDelGuasto(GuastoArchivio guasto)
{
    switch (guasto) {
    case GuastoArchivio::IndirizzoNonValido:
        return {ZARVO_DA_TRADURRE("ErroreArchivio", "Indirizzo dell'archivio condiviso non valido."),
            "The shared library's address is not valid."};
    case GuastoArchivio::IndirizzoConPassword:
        return {
            ZARVO_DA_TRADURRE("ErroreArchivio",
                "L'indirizzo dell'archivio condiviso non deve contenere la password: mettila in ~/.pgpass "
                "o in PGPASSWORD."),
            "The shared library's address must not hold the password: put it in ~/.pgpass or PGPASSWORD."};
    case GuastoArchivio::NonRaggiungibile:
        return {
            ZARVO_DA_TRADURRE("ErroreArchivio",
                "Il server dell'archivio rifiuta la connessione, o l'indirizzo non porta a nessun server."),
            "The library's server refused the connection, or the address leads to no server."};
    case GuastoArchivio::PasswordMancante:
        return {ZARVO_DA_TRADURRE("ErroreArchivio",
                    "Il server dell'archivio chiede una password: mettila in ~/.pgpass o in PGPASSWORD."),
            "The library's server asks for a password: put it in ~/.pgpass or PGPASSWORD."};
    case GuastoArchivio::PasswordErrata:
        return {ZARVO_DA_TRADURRE("ErroreArchivio",
                    "Il server dell'archivio non accetta l'utente o la sua password (da ~/.pgpass o "
                    "PGPASSWORD)."),
            "The library's server does not accept the user or their password (from ~/.pgpass or "
            "PGPASSWORD)."};
    case GuastoArchivio::DatabaseAssente:
        return {ZARVO_DA_TRADURRE("ErroreArchivio", "Il database dell'archivio non esiste sul server."),
            "The library's database does not exist on the server."};
    case GuastoArchivio::SenzaPermessoDiCreare:
        return {
            ZARVO_DA_TRADURRE("ErroreArchivio",
                "L'archivio non ha ancora le sue tabelle e l'utente non ha il permesso di crearle: chiedi "
                "a chi gestisce il server."),
            "The library has no tables yet and the user may not create them: ask whoever runs the server."};
    case GuastoArchivio::SenzaPermessoDiScrivere:
        return {ZARVO_DA_TRADURRE(
                    "ErroreArchivio", "L'utente non ha il permesso di scrivere nell'archivio condiviso."),
            "The user may not write to the shared library."};
    case GuastoArchivio::SchemaPiuNuovo:
        return {ZARVO_DA_TRADURRE(
                    "ErroreArchivio", "L'archivio condiviso viene da una versione successiva di Zarvo."),
            "The shared library comes from a newer version of Zarvo."};
    case GuastoArchivio::NonRisponde:
        return {ZARVO_DA_TRADURRE("ErroreArchivio",
                    "Il server dell'archivio non risponde: le partite salvate fin qui restano, la prossima "
                    "scansione finisce il lavoro."),
            "The library's server does not answer: the games already saved stay, the next scan finishes "
            "the work."};
    case GuastoArchivio::Altro:
        break;
    }
    return {ZARVO_DA_TRADURRE("ErroreArchivio", "Il server dell'archivio ha dato un errore."),
        "The library's server gave an error."};
}

} // namespace zarvo
