/*
 * Builds the fixed number and Italian description for each kind of run-time error the report
 * shows, and maps POSIX errno values onto them.
 */
#include "RuntimeError.h"

#include <cerrno>

namespace zarvo {

RuntimeError RuntimeError::argomentoNonValido()
{
    return {5, "Chiamata di routine o argomento non validi"};
}

RuntimeError RuntimeError::overflow()
{
    return {6, "Overflow"};
}

RuntimeError RuntimeError::indiceFuoriIntervallo()
{
    return {9, "Indice non compreso nell'intervallo"};
}

RuntimeError RuntimeError::numeroRecordNonValido()
{
    return {63, "Numero di record non valido"};
}

RuntimeError RuntimeError::daErrno(int codice)
{
    // Several errno values share one report, and any errno not listed becomes the general
    // path/file access error.
    switch (codice) {
    case ENOENT:
        return {76, "Impossibile trovare il percorso"};
    case EACCES:
    case EPERM:
    case EROFS:
        return {70, "Autorizzazione negata"};
    case ENOSPC:
    case EDQUOT:
        return {61, "Disco pieno"};
    case EIO:
        return {57, "Errore di I/O della periferica"};
    case ENOMEM:
        // ENOMEM reuses memoriaEsaurita, so a memory failure carries the same number however it
        // arises.
        return memoriaEsaurita();
    default:
        return {75, "Errore di accesso al percorso/file"};
    }
}

} // namespace zarvo

namespace zarvo {

RuntimeError RuntimeError::memoriaEsaurita()
{
    return {7, "Memoria esaurita"};
}

} // namespace zarvo
