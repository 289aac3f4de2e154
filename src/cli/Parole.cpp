#include "Parole.h"

namespace zarvo {

namespace {

Lingua linguaScelta = Lingua::Italiano;

} // namespace

void ImpostaLinguaParole(Lingua lingua)
{
    linguaScelta = lingua;
}

Lingua LinguaParole()
{
    return linguaScelta;
}

const char* Parola(const char* italiano, const char* inglese)
{
    return linguaScelta == Lingua::Inglese ? inglese : italiano;
}

} // namespace zarvo
