#include "PartitaWeb.h"

#include "FilePagina.h"
#include "base/Cp1252.h"
#include "forme/FormeJson.h"
#include "forme/PosizioneJson.h"
#include "forme/TavoloJson.h"
#include "log/Apertura.h"
#include "review/Navigazione.h"
#include "review/Revisore.h"
#include "stats/RiepilogoMani.h"

#include <utility>

namespace zarvo {

namespace {

// The reports go to the page under the program's own name: the page has no executable.
constexpr std::string_view nomeProgramma = "Zarvo";

nlohmann::json testiSegnalazioni(const std::vector<Segnalazione>& segnalazioni, std::size_t da = 0)
{
    auto testi = nlohmann::json::array();
    for (std::size_t i = da; i < segnalazioni.size(); ++i)
        testi.push_back(Cp1252ToUtf8(TestoSegnalazione(nomeProgramma, segnalazioni[i])));
    return testi;
}

} // namespace

PartitaWeb::PartitaWeb(const std::string& lingua)
    : m_lingua(LinguaDaOpzione(lingua).value_or(Lingua::Italiano))
    , m_esterno(m_lingua)
{ }

std::string PartitaWeb::apri(const std::string& contenuto, const std::string& nome, const std::string& utente,
    bool comeLoVidi, const AvanzamentoAnalisi& avanzamento)
{
    // The game comes in a session of its own, as if the page had just been
    // opened; it takes the place of the one open only once it is a game to
    // show, so that a file that is not leaves the table where it was.
    FilePagina file(contenuto, nome);
    auto sessione = std::make_unique<Sessione>(m_esterno.ambiente());
    const std::size_t prima = m_esterno.report().segnalazioni().size();
    const EsitoApertura esito = sessione->Apri(file.percorso(), avanzamento);
    const bool aperta = esito == EsitoApertura::Accettato && sessione->partita().NumMosse() > 0;
    nlohmann::json risposta = {{"opened", aperta}};
    if (aperta) {
        m_file = std::move(file);
        m_sessione = std::move(sessione);
        m_utente = Utf8ToCp1252(utente);
        m_revisione.reset();
        m_sessione->Carica(m_utente);
        m_esterno.osserva(&m_sessione->stato(), &m_sessione->modello());
        m_esterno.svuota();
        risposta.update(IntestazioneJson(m_sessione->partita(), m_sessione->stato().PosizioneMia));
        risposta["hand_starts"] = m_sessione->indice().iniziMano();
        // The table at the start comes with the opening: the page shows it at once.
        risposta["view"] = tavolo(comeLoVidi, {{"failed_moves", 0}, {"reports", nlohmann::json::array()}});
    }
    const auto& segnalazioni = m_esterno.report().segnalazioni();
    risposta["reports"] = testiSegnalazioni(segnalazioni, prima);
    risposta["notice"]
        = AvvisoJson(AvvisoDelFile(esito, sessione ? sessione->partita() : m_sessione->partita(),
                         segnalazioni.size() > prima),
            m_lingua);
    return risposta.dump();
}

std::string PartitaWeb::eventi() const
{
    if (!m_sessione)
        return "null";
    auto righe = nlohmann::json::array();
    m_sessione->partita().lstEventi.perOgniTesto(
        [&](std::string_view riga) { righe.push_back(Cp1252ToUtf8(riga)); });
    return righe.dump();
}

std::string PartitaWeb::vai(std::int32_t n, bool comeLoVidi)
{
    if (!m_sessione)
        return "null";
    const EsitoSalto esito = m_sessione->VaiAMossa(n);
    return tavolo(comeLoVidi,
        {{"failed_moves", esito.mosseFallite}, {"reports", testiSegnalazioni(esito.segnalazioni)}})
        .dump();
}

std::string PartitaWeb::avanti(bool comeLoVidi)
{
    if (!m_sessione)
        return "null";
    const std::size_t prima = m_esterno.report().segnalazioni().size();
    m_esterno.svuota();
    if (m_sessione->MossaCorrente() < m_sessione->partita().NumMosse())
        m_sessione->tavolo().Step();
    return tavolo(comeLoVidi,
        {{"events", m_esterno.prendiEventi()},
            {"reports", testiSegnalazioni(m_esterno.report().segnalazioni(), prima)}})
        .dump();
}

std::string PartitaWeb::ruota(bool comeLoVidi)
{
    if (!m_sessione)
        return "null";
    m_sessione->Antiorario();
    m_esterno.svuota();
    return tavolo(comeLoVidi).dump();
}

std::string PartitaWeb::posizione() const
{
    if (!m_sessione)
        return "null";
    return Posizione(m_sessione->MossaCorrente(), m_sessione->stato()).dump();
}

std::string PartitaWeb::destinazione(const std::string& nome, std::int32_t mossa)
{
    const auto comando = ComandoDaNome(nome);
    if (!m_sessione || !comando)
        return "null";
    // Only the marks' commands need the review, a whole replay of its own.
    const bool rilievo = *comando == ComandoNavigazione::RilievoSuccessivo
        || *comando == ComandoNavigazione::RilievoPrecedente;
    static const Revisione nessuna;
    const auto meta = MossaDelComando(*comando, m_sessione->indice(), rilievo ? revisione() : nessuna, mossa,
        m_sessione->partita().NumMosse());
    return meta ? std::to_string(*meta) : "null";
}

std::string PartitaWeb::riepilogo() const
{
    if (!m_sessione)
        return "null";
    return RiepilogoJson(
        m_sessione->partita(), m_sessione->stato().PosizioneMia, m_sessione->ManiFinite(), m_lingua)
        .dump();
}

const Revisione& PartitaWeb::revisione()
{
    if (!m_revisione)
        m_revisione = RivediFile(m_file.percorso(), m_utente).value_or(Revisione {});
    return *m_revisione;
}

std::string PartitaWeb::rilievi()
{
    if (!m_sessione)
        return "null";
    // Each mark with its label and line as the tooltips show them.
    return RevisioneJson(revisione(), m_lingua).dump();
}

std::string PartitaWeb::righeRilievi(const std::string& mani)
{
    if (!m_sessione)
        return "[]";
    return RigheRilieviJson(
        RigheRilievi(revisione(), nlohmann::json::parse(mani).get<std::vector<std::int32_t>>()), m_lingua)
        .dump();
}

nlohmann::json PartitaWeb::tavolo(bool comeLoVidi, nlohmann::json extra) const
{
    const Partita& partita = m_sessione->partita();
    extra["table"] = TavoloDellaSessione(*m_sessione, comeLoVidi, m_lingua);
    extra["moves"] = partita.NumMosse();
    extra["hands"] = partita.Durata;
    extra["hand_over"] = m_sessione->indice().ManoFinita(m_sessione->MossaCorrente());
    return extra;
}

std::string ComandiJson()
{
    auto nomi = nlohmann::json::array();
    for (const ComandoNavigazione comando : ComandiNavigazione())
        nomi.push_back(NomeComando(comando));
    auto tasti = nlohmann::json::array();
    for (const auto& [tasto, comando] : TastiNavigazione())
        tasti.push_back({{"key", tasto}, {"command", NomeComando(comando)}});
    return nlohmann::json {{"commands", nomi}, {"keys", tasti}}.dump();
}

} // namespace zarvo
