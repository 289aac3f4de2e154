#include "Chiacchiere.h"

#include <algorithm>

namespace zarvo::sim {

namespace {

// Each accented letter is closed in its own literal so that the hex escape
// does not swallow the letters after it.
const std::array<std::string, 12> nomiPossibili {
    "Niccol\xF2",
    "Pier_Luig\xEC",
    "BurracoDiSanRemo_1977",
    "la.Peppin\xE8",
    "Gianfranco Cos"
    "\xF9",
    "mirtillo",
    "Fran\xE7ois Bern\xE9",
    "NonnaAssunta",
    "Mauri\xF2"
    "58",
    "Carl\xE0"
    "Scarpon\xEC",
    "VecchioLupoDiMare",
    "tex",
};

const std::array<std::string, 14> frasi {
    "ciao a tutti",
    "buona partita!",
    "salve",
    "che mani oggi...",
    "bel burraco!",
    "grazie, altrettanto",
    "perch\xE8 non hai raccolto?",
    "scusate, il telefono",
    "ok",
    "dai che ce la facciamo",
    "pazienza",
    "complimenti",
    "gg",
    "citt\xE0 di mare, carte di mare :)",
};

} // namespace

Chiacchiere::Chiacchiere(Casuale& casuale)
    : m_casuale(casuale)
    , m_orologio(1000000 + casuale.intero(1000000))
{ }

std::vector<std::string> Chiacchiere::scegliNomi(int numeroGiocatori)
{
    std::vector<std::string> tutti(nomiPossibili.begin(), nomiPossibili.end());
    for (std::size_t i = tutti.size() - 1; i > 0; --i)
        std::swap(tutti[i], tutti[static_cast<std::size_t>(m_casuale.intero(static_cast<int>(i) + 1))]);
    tutti.resize(static_cast<std::size_t>(numeroGiocatori));
    // Every table gets one name past sixteen characters.
    if (std::ranges::none_of(tutti, [](const std::string& n) { return n.size() > 16; }))
        tutti.back() = "BurracoDiSanRemo_1977";
    return tutti;
}

std::vector<Messaggio> Chiacchiere::traLeMosse(const std::array<std::string, 5>& nomi, int numeroGiocatori)
{
    std::vector<Messaggio> messaggi;
    const int pause = m_casuale.intero(4);
    for (int i = 0; i < pause; ++i) {
        m_orologio += 2000 + m_casuale.intero(3000);
        messaggi.push_back({m_casuale.probabilita(85) ? char {28} : char {81}, std::to_string(m_orologio)});
    }
    const int dado = m_casuale.intero(1000);
    if (dado < 20) {
        const auto& nome = nomi[static_cast<std::size_t>(1 + m_casuale.intero(numeroGiocatori))];
        const auto& frase = frasi[static_cast<std::size_t>(m_casuale.intero(static_cast<int>(frasi.size())))];
        messaggi.push_back({53, nome + ": " + frase});
    } else if (dado < 25) {
        messaggi.push_back({23, std::to_string(m_orologio)});
    }
    return messaggi;
}

Messaggio Chiacchiere::saluto(const std::string& nome)
{
    return Messaggio {53, nome + ": " + frasi[static_cast<std::size_t>(m_casuale.intero(3))]};
}

std::string Chiacchiere::inUtf8(const std::string& cp1252)
{
    // The names and phrases above use only letters that Windows-1252 and
    // Latin-1 share, whose code is their Unicode code point.
    std::string utf8;
    for (unsigned char c : cp1252) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

} // namespace zarvo::sim
