/*
 * Handles the turn passing to a player. RiceviToken counts the turn, shows the player's name in
 * the turn label and action text and empties the log, then calls ShowToken to mark whose turn it
 * is. ShowToken reads only PosizioneToken and the seat-to-place mapping to set the indicators,
 * name colours and background. Each method runs its body inside its own error wrapper with its own
 * report position.
 */
#include "Tavolo.h"
#include "base/Testi.h"
#include "log/Partita.h"
#include "view/TestiTavolo.h"

namespace zarvo {

namespace {

constexpr int posizioneRiceviToken = 119;
constexpr int posizioneShowToken = 120;

constexpr Colore nomeDiChiGioca = 0x00FF00;
constexpr Colore nomeMioQuandoGioco = 0xFFFF00;
constexpr Colore nomeDiChiAspetta = 0xFFFFFF;
constexpr Colore sfondoQuandoGioco = 0x00C000;
constexpr Colore sfondoQuandoAspetto = 0x000000;

} // namespace

void Tavolo::RiceviToken()
{
    Gestore(posizioneRiceviToken, [&] {
        // Only the count's first value, 1, triggers the greeting below.
        ++m_stato.NumToken;
        const std::string& nome = m_partita.NomiGiocatori(m_stato.PosizioneToken);
        m_modello.lblTurno.testo = nome;
        m_modello.lblFase.scrivi(testiTavolo::presaORaccolta);
        m_vista.SvuotaLog();

        // The first turn of a hand greets the player, and every card that
        // the end of the previous hand hid comes back.
        if (m_stato.NumToken == 1) {
            Messaggio(testiTavolo::iniziaAGiocare, 64, 1000, nome);
            m_ambiente.attese.Pausa(1100);
            for (int carta = 1; carta <= ModelloTavolo::numeroCarte; ++carta)
                m_vista.sprite(carta).visibile = true;
        }

        m_modello.lblAzione.scrivi(testiTavolo::ilGiocoPassaA, nome);
        ShowToken();
    });
}

void Tavolo::ShowToken()
{
    Protetto(m_ambiente.report, posizioneShowToken, "", [&] {
        // Before the first turn move the token is 0, nobody's: an empty
        // place holds 0 too, but the turn is not there.
        if (m_stato.PosizioneToken < 1)
            return;
        const Posto posto = m_stato.PostoDi(m_stato.PosizioneToken);
        if (posto == Posto::Nessuno)
            return;

        // Only the indicator of the place holding the turn stays visible and is raised with alza.
        // The bottom place has no indicator, so on the viewer's turn all three are hidden.
        const auto segna = [this, posto](Sprite& indicatore, Posto suo) {
            indicatore.visibile = posto == suo;
            if (indicatore.visibile)
                m_modello.alza(indicatore);
        };
        segna(m_modello.imgGiocaL, Posto::Sinistra);
        segna(m_modello.imgGiocaU, Posto::Alto);
        segna(m_modello.imgGiocaR, Posto::Destra);

        const auto colora = [posto](Etichetta& nome, Posto suo, Colore quandoGioca) {
            nome.colore = posto == suo ? quandoGioca : nomeDiChiAspetta;
        };
        colora(m_modello.lblPosizione, Posto::Basso, nomeMioQuandoGioco);
        colora(m_modello.lblPosizioneL, Posto::Sinistra, nomeDiChiGioca);
        colora(m_modello.lblPosizioneU, Posto::Alto, nomeDiChiGioca);
        colora(m_modello.lblPosizioneR, Posto::Destra, nomeDiChiGioca);

        // The background behind the viewer's own name turns green only on the viewer's turn.
        m_modello.shPosizioneSfondo = posto == Posto::Basso ? sfondoQuandoGioco : sfondoQuandoAspetto;
    });
}

} // namespace zarvo
