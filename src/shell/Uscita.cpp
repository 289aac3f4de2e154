/*
 * The flag makes richiedi run the close callback once; later calls and controlla only read it.
 */
#include "Uscita.h"

#include <QCoreApplication>

namespace zarvo {

Uscita::Uscita()
    : m_chiudi([] { QCoreApplication::exit(0); })
{ }

void Uscita::richiedi()
{
    if (m_richiesta)
        return;
    m_richiesta = true;
    m_chiudi();
}

void Uscita::controlla() const
{
    if (m_richiesta)
        throw UscitaRichiesta {};
}

} // namespace zarvo
