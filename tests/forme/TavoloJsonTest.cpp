// The table as data, as "zarvo-cli table" prints it and the page draws it:
// the deck element of every card, and every text in the reader's language.

#include "forme/TavoloJson.h"

#include "base/Cp1252.h"
#include "base/Traduzione.h"
#include "support/SessioneDiProva.h"
#include "view/FormaTesto.h"
#include "view/TestiTavolo.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace zarvo {
namespace {

using test::SessioneDiProva;

const char* const campioni[] = {
    ZARVO_SAMPLES_DIR "/partita-2-giocatori.zrv",
    ZARVO_SAMPLES_DIR "/partita-4-giocatori.zrv",
};

struct PartitaAperta
{
    SessioneDiProva<> prova;

    explicit PartitaAperta(const char* file)
    {
        prova.esterno.saltaVoli();
        EXPECT_EQ(prova.sessione.Apri(file), EsitoApertura::Accettato);
        prova.sessione.Carica("");
    }
    Sessione& sessione() { return prova.sessione; }
};

// The four jokers over a whole game: codes 53 and 107 are the black joker,
// 54 and 108 the red one, whichever deck's back the others show.
TEST(TavoloJson, EveryJokerFaceIsTheDecksJokerOfItsColour)
{
    const std::map<int, std::string> jolly
        = {{53, "black_jocker"}, {107, "black_jocker"}, {54, "red_jocker"}, {108, "red_jocker"}};
    std::set<int> visti;
    for (const char* file : campioni) {
        PartitaAperta partita(file);
        for (std::int32_t mossa = 0; mossa <= partita.sessione().partita().NumMosse(); mossa += 7) {
            partita.sessione().VaiAMossa(mossa);
            const nlohmann::json tavolo = TavoloDellaSessione(partita.sessione(), false, Lingua::Italiano);
            for (const auto& carta : tavolo["cards"]) {
                const int codice = carta["card"];
                if (carta["picture"] == "back") {
                    EXPECT_EQ(carta["element"], codice <= 54 ? "red_back" : "blue_back") << codice;
                } else if (const auto trovato = jolly.find(codice); trovato != jolly.end()) {
                    EXPECT_EQ(carta["element"], trovato->second) << file << " move " << mossa;
                    visti.insert(codice);
                }
            }
        }
    }
    EXPECT_EQ(visti, (std::set<int> {53, 54, 107, 108}));
}

// A pattern with a word of its own long enough to tell Italian from English:
// "%1 a %2" would also match "laid off a card".
bool parlante(const ModelloTesto& modello)
{
    for (std::size_t i = 0; i <= modello.posti(); ++i) {
        const std::string_view parola = modello.parola(i);
        if (std::count_if(parola.begin(), parola.end(), [](char c) { return c != ' '; }) >= 4)
            return true;
    }
    return false;
}

// The Italian table is the model's own text; the English one has no text left
// that an Italian pattern of the table made, and says the fixed labels as the
// viewer does.
TEST(TavoloJson, TheLabelsAndTheMoveGridSpeakTheChosenLanguage)
{
    std::vector<std::string> italiani;
    for (const VoceCatalogo& voce : CatalogoInglese())
        if (voce.contesto == testiTavolo::contesto && voce.italiano != voce.inglese)
            italiani.emplace_back(voce.italiano);
    std::vector<ModelloTesto> modelliItaliani;
    for (const std::string& italiano : italiani)
        modelliItaliani.emplace_back(italiano.c_str());
    std::erase_if(modelliItaliani, [](const ModelloTesto& modello) { return !parlante(modello); });
    ASSERT_GT(modelliItaliani.size(), 30U);

    for (const char* file : campioni) {
        PartitaAperta partita(file);
        const std::int32_t mosse = partita.sessione().partita().NumMosse();
        for (const std::int32_t mossa : {0, 1, 60, mosse / 2, mosse}) {
            partita.sessione().VaiAMossa(mossa);
            const nlohmann::json italiano = TavoloDellaSessione(partita.sessione(), false, Lingua::Italiano);
            const nlohmann::json inglese = TavoloDellaSessione(partita.sessione(), false, Lingua::Inglese);
            EXPECT_EQ(italiano["language"], "it");
            EXPECT_EQ(inglese["language"], "en");
            EXPECT_EQ(italiano["cards"], inglese["cards"]);
            ASSERT_EQ(italiano["labels"].size(), inglese["labels"].size());

            const ModelloTavolo& modello = partita.sessione().modello();
            std::map<std::string, std::string> testi;
            for (const auto& etichetta : inglese["labels"])
                testi[etichetta["name"]] = etichetta["text"];
            EXPECT_EQ(testi["Label1"], "Stock");
            EXPECT_EQ(testi["Label2"], "Hand");
            EXPECT_EQ(testi["Label3"], "Turn:");
            EXPECT_EQ(testi["Label4"], "Action");
            EXPECT_EQ(testi["lblDi"], " of ");
            if (modello.lblScore.visibile) {
                EXPECT_NE(testi["lblScore"].find(" to "), std::string::npos) << testi["lblScore"];
            }
            for (const auto& etichetta : italiano["labels"]) {
                if (etichetta["name"] == "lblAzione") {
                    EXPECT_EQ(etichetta["text"], Cp1252ToUtf8(modello.lblAzione.testo));
                }
            }

            std::vector<std::string> righe;
            for (const auto& etichetta : inglese["labels"])
                righe.push_back(etichetta["text"]);
            for (const auto& riga : inglese["move_grid"]["rows"])
                righe.push_back(riga["text"]);
            for (const std::string& testo : righe)
                for (std::size_t i = 0; i < modelliItaliani.size(); ++i)
                    EXPECT_FALSE(Pezzi(testo, modelliItaliani[i]))
                        << file << " move " << mossa << ": \"" << testo
                        << "\" is Italian: " << modelliItaliani[i].testo();
            EXPECT_EQ(inglese["stock_bar"]["tooltip"], "Stock gauge");
        }
    }
}

TEST(TavoloJson, SaysWhichMoveChairAndCoverItShows)
{
    PartitaAperta partita(campioni[1]);
    partita.sessione().VaiAMossa(40);
    const nlohmann::json scoperto = TavoloDellaSessione(partita.sessione(), false, Lingua::Italiano);
    const nlohmann::json coperto = TavoloDellaSessione(partita.sessione(), true, Lingua::Italiano);
    EXPECT_EQ(scoperto["move"], 40);
    EXPECT_EQ(scoperto["viewer_seat"], partita.sessione().stato().PosizioneMia);
    EXPECT_EQ(scoperto["hand"], partita.sessione().stato().ManoCorrente);
    EXPECT_EQ(scoperto["as_seen"], false);
    EXPECT_EQ(coperto["as_seen"], true);
    // As the viewer saw it, the other chairs' faces turn to backs and nothing else moves.
    ASSERT_EQ(scoperto["cards"].size(), coperto["cards"].size());
    int coperte = 0;
    for (std::size_t i = 0; i < scoperto["cards"].size(); ++i) {
        const auto& prima = scoperto["cards"][i];
        const auto& dopo = coperto["cards"][i];
        EXPECT_EQ(prima["box"], dopo["box"]);
        if (prima["picture"] != dopo["picture"]) {
            EXPECT_EQ(dopo["picture"], "back");
            ++coperte;
        }
    }
    EXPECT_GT(coperte, 0);
}

} // namespace
} // namespace zarvo
