#include "TestiRilievi.h"

#include "base/DaTradurre.h"
#include "base/ErrorReport.h"

#include <initializer_list>

namespace zarvo {

namespace {

// Puts the values in place of %1, %2, ... in one pass, so that a player's
// name holding "%2" stays as it is.
std::string componi(const std::string& formato, std::initializer_list<std::string> valori)
{
    std::string testo;
    for (std::size_t i = 0; i < formato.size(); ++i) {
        const char c = formato[i];
        if (c == '%' && i + 1 < formato.size() && formato[i + 1] >= '1'
            && static_cast<std::size_t>(formato[i + 1] - '1') < valori.size()) {
            testo += *(valori.begin() + (formato[i + 1] - '1'));
            ++i;
        } else {
            testo += c;
        }
    }
    return testo;
}

std::string carte(int quante, const TraduciPezzo& traduci)
{
    if (quante == 1)
        return traduci(ZARVO_DA_TRADURRE("Rilievi", "1 carta"));
    return componi(traduci(ZARVO_DA_TRADURRE("Rilievi", "%1 carte")), {std::to_string(quante)});
}

} // namespace

std::string TestoRilievo(const Rilievo& rilievo)
{
    return TestoRilievo(rilievo, [](const char* italiano) { return std::string(italiano); });
}

std::string TestoRilievo(const Rilievo& rilievo, const TraduciPezzo& traduci, LettereSemi lettere)
{
    std::string testo
        = componi(traduci(ZARVO_DA_TRADURRE("Rilievi", "Mossa %1")), {std::to_string(rilievo.mossa)});
    testo += " \x97 ";
    testo += traduci(EtichettaRilievo(rilievo.tipo).data());
    testo += ": ";
    if (rilievo.carta)
        testo += componi(traduci(ZARVO_DA_TRADURRE("Rilievi", "%1 di %2")),
            {CarteInLettere(TestoCarta(*rilievo.carta), lettere), rilievo.giocatore});
    else
        testo += rilievo.giocatore;
    switch (rilievo.tipo) {
    case TipoRilievo::ScartoRegalato:
    case TipoRilievo::ScartoUsato:
        testo += ", " + carte(rilievo.carte, traduci);
        break;
    case TipoRilievo::MattaScartata:
        break;
    case TipoRilievo::ChiusoConCarte:
        testo += ", " + carte(rilievo.carte, traduci) + ", "
            + componi(traduci(ZARVO_DA_TRADURRE("Rilievi", "%1 punti")),
                {std::to_string(rilievo.punti.value_or(0))});
        break;
    }
    return testo;
}

std::string CartaInLista(Carta carta)
{
    // One byte always has a text: nothing can be reported.
    CollectingErrorReport report;
    return TestoCarte(std::string(1, static_cast<char>(carta)), report);
}

} // namespace zarvo
