#pragma once

#include <string>

namespace zarvo {

// A run-time error as the report shows it: a number and a description, in the
// manner of the platform the game files come from.
class RuntimeError
{
public:
    RuntimeError(int numero, std::string descrizione)
        : m_numero(numero)
        , m_descrizione(std::move(descrizione))
    { }

    int numero() const { return m_numero; }
    const std::string& descrizione() const { return m_descrizione; }

    static RuntimeError argomentoNonValido();
    static RuntimeError overflow();
    static RuntimeError indiceFuoriIntervallo();
    static RuntimeError numeroRecordNonValido();
    static RuntimeError memoriaEsaurita();
    // Maps a failed system call onto the file errors the report knows.
    static RuntimeError daErrno(int codice);

private:
    int m_numero;
    std::string m_descrizione;
};

} // namespace zarvo
