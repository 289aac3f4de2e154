#pragma once

#include <stdexcept>
#include <string>

namespace zarvo {

// Why a shared library could not be used, one kind per thing the user can
// do something about.
enum class GuastoArchivio
{
    IndirizzoNonValido,
    IndirizzoConPassword,
    NonRaggiungibile,
    PasswordMancante,
    PasswordErrata,
    DatabaseAssente,
    SenzaPermessoDiCreare,
    SenzaPermessoDiScrivere,
    SchemaPiuNuovo,
    // The server stopped answering in the middle of the work.
    NonRisponde,
    Altro,
};

struct ErroreArchivio : std::runtime_error
{
    ErroreArchivio(GuastoArchivio guasto, std::string dettaglio = {});

    GuastoArchivio guasto;
    // What the server or its client said, as they said it; may be empty.
    std::string dettaglio;
};

// The message for the user, Italian in Windows-1252, filed in the
// catalogue under "ErroreArchivio" for every face to translate.
const char* TestoDelGuasto(GuastoArchivio guasto);

} // namespace zarvo
