/*
 * Builds one mark's line for a reader from Italian pieces, each passed through a translator: the
 * identity, a function from the caller, or the core catalogue for a language. The line holds the
 * move number and the kind's label. It then holds the card with its owner's name, or the name
 * alone. Last come the pile or the held cards and, for a closing, their points.
 */
#include "TestiRilievi.h"

#include "base/DaTradurre.h"
#include "base/ErrorReport.h"
#include "base/Testi.h"
#include "base/Traduzione.h"

namespace zarvo {

namespace {

// The catalogue's context of the marks' words.
constexpr const char* contestoRilievi = "Rilievi";

std::string carte(int quante, const TraduciPezzo& traduci)
{
    // One card has its own singular piece; any other count, 0 included, fills the plural piece.
    if (quante == 1)
        return traduci(ZARVO_DA_TRADURRE("Rilievi", "1 carta"));
    return Riempi(traduci(ZARVO_DA_TRADURRE("Rilievi", "%1 carte")), {Cifre(quante)});
}

} // namespace

std::string TestoRilievo(const Rilievo& rilievo)
{
    // The identity translator keeps the Italian pieces, with Italian suit letters by default.
    return TestoRilievo(rilievo, [](const char* italiano) { return std::string(italiano); });
}

std::string TestoRilievo(const Rilievo& rilievo, const TraduciPezzo& traduci, LettereSemi lettere)
{
    std::string testo = Riempi(traduci(ZARVO_DA_TRADURRE("Rilievi", "Mossa %1")), {Cifre(rilievo.mossa)});
    testo += " \x97 ";
    testo += traduci(EtichettaRilievo(rilievo.tipo).data());
    testo += ": ";
    if (rilievo.carta)
        testo += Riempi(traduci(ZARVO_DA_TRADURRE("Rilievi", "%1 di %2")),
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
            + Riempi(traduci(ZARVO_DA_TRADURRE("Rilievi", "%1 punti")), {Cifre(rilievo.punti.value_or(0))});
        break;
    }
    return testo;
}

std::string TestoRilievo(const Rilievo& rilievo, Lingua lingua)
{
    return TestoRilievo(
        rilievo, [lingua](const char* italiano) { return TraduciCp1252(lingua, contestoRilievi, italiano); },
        lingua == Lingua::Inglese ? LettereSemi::Inglesi : LettereSemi::Italiane);
}

std::string EtichettaRilievo(TipoRilievo tipo, Lingua lingua)
{
    return TraduciCp1252(lingua, contestoRilievi, EtichettaRilievo(tipo));
}

std::string CartaInLista(Carta carta)
{
    // One byte always has a text: nothing can be reported.
    CollectingErrorReport report;
    return TestoCarte(std::string(1, static_cast<char>(carta)), report);
}

} // namespace zarvo
