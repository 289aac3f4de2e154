/*
 * Reports the first field where two StatoGioco or two ModelloTavolo differ, for readable test
 * failures. A Confronto is chained through one call per field, and once a difference is recorded
 * every later call does nothing, so the order of the chain decides which field is named. Lists are
 * checked for size first, then element by element. Each chain ends by comparing the whole objects,
 * so a difference in a field the chain does not name is still reported, under the type's name. The
 * macros turn a field name into both its label and its two values.
 */
#include "ConfrontoTavolo.h"

#include <string_view>

namespace zarvo::test {

namespace {

// Compares the fields one by one and keeps the name of the first that differs.
class Confronto
{
public:
    // Needs only operator== on T; the first differing field is kept and later ones are ignored.
    template<typename T> Confronto& campo(std::string_view nome, const T& a, const T& b)
    {
        if (m_differenza.empty() && !(a == b))
            m_differenza = nome;
        return *this;
    }

    // Lists of 3 and 4 items give "nome.size()"; lists of equal size that differ first at index 2
    // give "nome[2]". Needs size() and operator[].
    template<typename Elenco> Confronto& elenco(std::string_view nome, const Elenco& a, const Elenco& b)
    {
        if (!m_differenza.empty())
            return *this;
        if (a.size() != b.size()) {
            m_differenza = std::string(nome) + ".size()";
            return *this;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!(a[i] == b[i])) {
                m_differenza = std::string(nome) + "[" + std::to_string(i) + "]";
                break;
            }
        }
        return *this;
    }

    // Empty when every compared field was equal.
    std::string differenza() const { return m_differenza; }

private:
    std::string m_differenza;
};

} // namespace

// #nome turns the field into its label, so ZARVO_CAMPO(Tallone) expands to campo("Tallone",
// a.Tallone, b.Tallone); both macros need a and b in scope.
#define ZARVO_CAMPO(nome) campo(#nome, a.nome, b.nome)
#define ZARVO_ELENCO(nome) elenco(#nome, a.nome, b.nome)

// When two listed fields differ, the one earlier in this chain is the one reported.
std::string PrimaDifferenza(const StatoGioco& a, const StatoGioco& b)
{
    return Confronto {}
        .ZARVO_CAMPO(PosizioneMia)
        .ZARVO_CAMPO(PosizioneSinistra)
        .ZARVO_CAMPO(PosizioneCompagno)
        .ZARVO_CAMPO(PosizioneDestra)
        .ZARVO_CAMPO(PosizioneToken)
        .ZARVO_CAMPO(PosizioneDistribuzione)
        .ZARVO_CAMPO(PosizioneMazziere)
        .ZARVO_CAMPO(Tallone)
        .ZARVO_CAMPO(Pozzetto1)
        .ZARVO_CAMPO(Pozzetto2)
        .ZARVO_CAMPO(Scarti)
        .ZARVO_CAMPO(ManoMia)
        .ZARVO_CAMPO(ManoSinistra)
        .ZARVO_CAMPO(ManoCompagno)
        .ZARVO_CAMPO(ManoDestra)
        .ZARVO_CAMPO(GiochiNoi)
        .ZARVO_CAMPO(GiochiLoro)
        .ZARVO_CAMPO(PozzettoPresoNoi)
        .ZARVO_CAMPO(PozzettoPresoLoro)
        .ZARVO_CAMPO(BurracoNoi)
        .ZARVO_CAMPO(BurracoLoro)
        .ZARVO_CAMPO(ChiusuraNoi)
        .ZARVO_CAMPO(ChiusuraLoro)
        .ZARVO_CAMPO(ManoCorrente)
        .ZARVO_CAMPO(NumToken)
        .ZARVO_CAMPO(TotaleNoi)
        .ZARVO_CAMPO(TotaleLoro)
        .ZARVO_CAMPO(VictoryPointNoi)
        .ZARVO_CAMPO(VictoryPointLoro)
        .ZARVO_ELENCO(Punteggio)
        .campo("StatoGioco", a, b)
        .differenza();
}

// ultimoLivello is compared through its accessor, just before the whole model.
std::string PrimaDifferenza(const ModelloTavolo& a, const ModelloTavolo& b)
{
    return Confronto {}
        .ZARVO_CAMPO(titolo)
        .ZARVO_CAMPO(larghezzaFinestra)
        .ZARVO_CAMPO(altezzaFinestra)
        .ZARVO_CAMPO(larghezzaFaccia)
        .ZARVO_CAMPO(altezzaFaccia)
        .ZARVO_CAMPO(aree)
        .ZARVO_CAMPO(LarghezzaGiochiNoi)
        .ZARVO_CAMPO(AltezzaGiochiNoi)
        .ZARVO_CAMPO(LarghezzaGiochiLoro)
        .ZARVO_CAMPO(AltezzaGiochiLoro)
        .ZARVO_CAMPO(LarghezzaScarti)
        .ZARVO_CAMPO(LarghezzaCarta)
        .ZARVO_CAMPO(AltezzaCarta)
        .ZARVO_CAMPO(CapienzaMano)
        .ZARVO_CAMPO(DestinazioneTop)
        .ZARVO_CAMPO(DestinazioneLeft)
        .ZARVO_ELENCO(imgC)
        .ZARVO_CAMPO(imgMano)
        .ZARVO_CAMPO(imgGiocaL)
        .ZARVO_CAMPO(imgGiocaU)
        .ZARVO_CAMPO(imgGiocaR)
        .ZARVO_ELENCO(imgBurraco)
        .ZARVO_ELENCO(imgPozzetto)
        .ZARVO_ELENCO(imgChiusura)
        .ZARVO_ELENCO(imgBurracoGioco)
        .ZARVO_ELENCO(imgBurracoGiocoAvversario)
        .ZARVO_CAMPO(Label1)
        .ZARVO_CAMPO(Label2)
        .ZARVO_CAMPO(Label3)
        .ZARVO_CAMPO(Label4)
        .ZARVO_CAMPO(lblSmazzata)
        .ZARVO_CAMPO(lblSmazzataOmbra)
        .ZARVO_CAMPO(lblDi)
        .ZARVO_CAMPO(lblSmazzate)
        .ZARVO_CAMPO(lblSmazzateOmbra)
        .ZARVO_CAMPO(lblTurno)
        .ZARVO_CAMPO(lblFase)
        .ZARVO_CAMPO(lblPunti)
        .ZARVO_CAMPO(lblScore)
        .ZARVO_CAMPO(lblScoreOmbra)
        .ZARVO_ELENCO(lblScoreTavolo)
        .ZARVO_CAMPO(lblTallone)
        .ZARVO_CAMPO(lblCarte)
        .ZARVO_CAMPO(lblCarteL)
        .ZARVO_CAMPO(lblCarteU)
        .ZARVO_CAMPO(lblCarteR)
        .ZARVO_CAMPO(lblPosL)
        .ZARVO_CAMPO(lblPosU)
        .ZARVO_CAMPO(lblPosR)
        .ZARVO_CAMPO(lblPosizione)
        .ZARVO_CAMPO(lblPosizioneL)
        .ZARVO_CAMPO(lblPosizioneU)
        .ZARVO_CAMPO(lblPosizioneR)
        .ZARVO_CAMPO(lblTopTallone)
        .ZARVO_CAMPO(lblDumpTallone)
        .ZARVO_CAMPO(lblAzione)
        .ZARVO_CAMPO(shPosizione)
        .ZARVO_CAMPO(shPosizioneSfondo)
        .ZARVO_CAMPO(shPosizioneBordo)
        .ZARVO_CAMPO(pbTallone)
        .ZARVO_CAMPO(cmdSortAK)
        .ZARVO_CAMPO(cmdSortCP)
        .ZARVO_CAMPO(cmdClean)
        .ZARVO_CAMPO(MSFGLog)
        .ZARVO_CAMPO(colonneLog)
        .ZARVO_ELENCO(righeLog)
        .campo("ultimoLivello", a.ultimoLivello(), b.ultimoLivello())
        .campo("ModelloTavolo", a, b)
        .differenza();
}

#undef ZARVO_CAMPO
#undef ZARVO_ELENCO

} // namespace zarvo::test
