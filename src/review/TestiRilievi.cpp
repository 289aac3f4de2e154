#include "TestiRilievi.h"

#include "base/ErrorReport.h"

namespace zarvo {

namespace {

std::string carte(int quante)
{
    return std::to_string(quante) + (quante == 1 ? " carta" : " carte");
}

} // namespace

std::string TestoRilievo(const Rilievo& rilievo)
{
    std::string testo = "Mossa " + std::to_string(rilievo.mossa) + " \x97 ";
    testo += EtichettaRilievo(rilievo.tipo);
    testo += ": ";
    if (rilievo.carta)
        testo += TestoCarta(*rilievo.carta) + " di ";
    testo += rilievo.giocatore;
    switch (rilievo.tipo) {
    case TipoRilievo::ScartoRegalato:
    case TipoRilievo::ScartoUsato:
        testo += ", " + carte(rilievo.carte);
        break;
    case TipoRilievo::MattaScartata:
        break;
    case TipoRilievo::ChiusoConCarte:
        testo += ", " + carte(rilievo.carte) + ", " + std::to_string(rilievo.punti.value_or(0)) + " punti";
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
