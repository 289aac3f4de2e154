/*
 * Reads single values from INI files in the form Qt writes, and finds the settings and games
 * folders. LeggiValore scans the file line by line and trims each line with senzaSpazi. It tracks
 * whether it is inside the wanted section and decodes the first matching value with valoreUtf8.
 * The user's name is then turned into Windows-1252 bytes so that it compares with the names in the
 * game files.
 */
#include "Impostazioni.h"

#include "Cp1252.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace zarvo {

namespace {

std::string_view senzaSpazi(std::string_view testo)
{
    // Carriage returns count as blanks, so files with CR LF line ends read the same; a line of
    // only blanks becomes empty.
    const auto inizio = testo.find_first_not_of(" \t\r");
    if (inizio == std::string_view::npos)
        return {};
    const auto fine = testo.find_last_not_of(" \t\r");
    return testo.substr(inizio, fine - inizio + 1);
}

// A value as Qt writes it: maybe in double quotes, with backslash escapes
// and \x followed by up to four hex digits for a character.
std::string valoreUtf8(std::string_view valore)
{
    std::string uscita;
    bool traVirgolette = false;
    for (std::size_t i = 0; i < valore.size(); ++i) {
        const char c = valore[i];
        // Quote marks only toggle the flag and are never copied into the value.
        if (c == '"') {
            traVirgolette = !traVirgolette;
            continue;
        }
        // A backslash at the very end is kept as a plain character.
        if (c != '\\' || i + 1 == valore.size()) {
            uscita += c;
            continue;
        }
        const char dopo = valore[++i];
        switch (dopo) {
        case 'n':
            uscita += '\n';
            break;
        case 't':
            uscita += '\t';
            break;
        case 'r':
            uscita += '\r';
            break;
        case 'x': {
            char32_t punto = 0;
            std::size_t cifre = 0;
            // At most four hex digits are read, so "\x00e9z" yields U+00E9, appended as 0xC3 0xA9,
            // and leaves "z" as ordinary text.
            while (cifre < 4 && i + 1 < valore.size()
                && std::isxdigit(static_cast<unsigned char>(valore[i + 1]))) {
                const char h = valore[++i];
                punto = punto * 16
                    + static_cast<char32_t>(
                        std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (h | 0x20) - 'a' + 10);
                ++cifre;
            }
            AggiungiUtf8(uscita, punto);
            break;
        }
        // Any other escaped character, such as a backslash or a quote mark, stands for itself.
        default:
            uscita += dopo;
        }
    }
    return uscita;
}

std::filesystem::path cartellaConfigurazione()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return config;
    if (const char* casa = std::getenv("HOME"); casa && *casa)
        return std::filesystem::path(casa) / ".config";
    // With neither variable set the path is empty, so the callers' file names resolve against the
    // working directory.
    return {};
}

} // namespace

std::filesystem::path PercorsoImpostazioni()
{
    return cartellaConfigurazione() / "Ombrelio2013.conf";
}

std::filesystem::path PercorsoImpostazioniZarvo()
{
    return cartellaConfigurazione() / "Zarvo" / "Zarvo.conf";
}

std::string LeggiValore(
    const std::filesystem::path& impostazioni, std::string_view sezione, std::string_view chiave)
{
    std::ifstream file(impostazioni);
    std::string riga;
    bool dentro = false;
    while (std::getline(file, riga)) {
        const std::string_view testo = senzaSpazi(riga);
        if (testo.starts_with('[')) {
            // The header must be exactly "[" + section + "]". Any other header, even a later one,
            // ends the section, so only keys under the wanted header can match.
            dentro = testo.size() == sezione.size() + 2 && testo.substr(1, sezione.size()) == sezione
                && testo.ends_with(']');
            continue;
        }
        // Only the first '=' splits the line, so the value may itself contain '='.
        const auto uguale = testo.find('=');
        // The first matching key wins, and the key is compared with case.
        if (dentro && uguale != std::string_view::npos && senzaSpazi(testo.substr(0, uguale)) == chiave)
            return valoreUtf8(senzaSpazi(testo.substr(uguale + 1)));
    }
    // This is also reached when the file cannot be opened, since getline then fails at once.
    return {};
}

std::string LeggiNomeUtente(const std::filesystem::path& impostazioni)
{
    return Utf8ToCp1252(LeggiValore(impostazioni, "Installazione", "Utente"));
}

std::string NomeUtente()
{
    return LeggiNomeUtente(PercorsoImpostazioni());
}

std::string NomeUtente(const std::optional<std::string>& indicato)
{
    return indicato ? Utf8ToCp1252(*indicato) : NomeUtente();
}

std::filesystem::path CartellaLeMiePartite(
    const std::filesystem::path& cartellaProgramma, const std::filesystem::path& casa)
{
    // The program's folder is checked before the home folder. An empty folder is skipped, so "Le
    // mie partite" is never looked up relative to the working directory.
    for (const std::filesystem::path* dove : {&cartellaProgramma, &casa}) {
        std::error_code errore;
        if (const std::filesystem::path mie = *dove / "Le mie partite";
            !dove->empty() && std::filesystem::is_directory(mie, errore))
            return mie;
    }
    return {};
}

} // namespace zarvo
