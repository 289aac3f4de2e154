/*
 * Keeps a running byte total, restarted by the reset key, and reports reaching the secret total.
 */
#include "SequenzaSegreta.h"

namespace zarvo {

bool SequenzaSegreta::premi(unsigned char carattere)
{
    if (carattere == tastoAzzeramento)
        m_totale = carattere;
    else
        m_totale += carattere;
    return m_totale == totaleSegreto;
}

} // namespace zarvo
