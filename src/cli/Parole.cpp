#include "Parole.h"

#include "base/Cp1252.h"
#include "base/Traduzione.h"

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

const char* Parola(const char* contesto, const char* italiano)
{
    // The catalogue's texts are literals too, so the view ends where the text does.
    return Traduci(linguaScelta, contesto, italiano).data();
}

std::string TestoDelNucleo(std::string_view testo)
{
    return Cp1252ToUtf8(TraduciCp1252(linguaScelta, "zarvo::TestiDelNucleo", testo));
}

} // namespace zarvo
