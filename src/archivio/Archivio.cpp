/*
 * Keeps an archive of game summaries over a Deposito, either a SQLite file or a Postgres database
 * chosen by address, together with the folders it covers. Construction records known folders the
 * store lacks and rescans when the store asks for it. Aggiungi, Aggiorna and RaccoltaSotto run
 * Scansiona over folders, while Rimuovi drops only the files no remaining folder covers.
 * CopiaArchivio moves folders and files between two stores, and LeggiPartiteConArchivio falls back
 * to reading the files directly.
 */
#include "Archivio.h"

#include "ConnessionePostgres.h"
#include "DepositoPostgres.h"
#include "DepositoSqlite.h"

#include <algorithm>
#include <cstdlib>

namespace zarvo {

namespace {

// The path lies in the folder, or is it.
bool sotto(const std::string& percorso, const std::string& cartella)
{
    if (percorso.size() < cartella.size() || percorso.compare(0, cartella.size(), cartella) != 0)
        return false;
    // Checks that the match ends at a path boundary: "/a/b" lies under "/a" because percorso[2] is
    // '/', but "/ab" does not, since 'b' follows the shared prefix.
    return percorso.size() == cartella.size() || cartella.ends_with('/') || percorso[cartella.size()] == '/';
}

} // namespace

std::filesystem::path Archivio::PercorsoPredefinito()
{
    std::filesystem::path dati;
    // With neither variable set, or both empty, dati stays empty and the result is the relative
    // path "Zarvo/archivio.sqlite".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        dati = xdg;
    else if (const char* casa = std::getenv("HOME"); casa && *casa)
        dati = std::filesystem::path(casa) / ".local" / "share";
    return dati / "Zarvo" / "archivio.sqlite";
}

Archivio::Archivio(const std::filesystem::path& file, const Avanzamento& avanzamento,
    const std::vector<std::string>& cartelleNote)
    : Archivio(std::make_unique<DepositoSqlite>(file), avanzamento, cartelleNote)
{ }

Archivio::Archivio(std::unique_ptr<Deposito> deposito, const Avanzamento& avanzamento,
    const std::vector<std::string>& cartelleNote)
    : m_deposito(std::move(deposito))
{
    // Stored folders are compared in their PercorsoArchiviato form, so only known folders that are
    // really missing get added.
    const std::vector<std::string> presenti = m_deposito->cartelle();
    std::vector<std::string> mancanti;
    for (const std::string& cartella : cartelleNote)
        if (std::find(presenti.begin(), presenti.end(), PercorsoArchiviato(cartella)) == presenti.end())
            mancanti.push_back(PercorsoArchiviato(cartella));
    m_deposito->aggiungiCartelle(mancanti);
    // A reread is asked for only when the store flags it and has folders to scan.
    if (m_deposito->daRileggere() && !m_deposito->cartelle().empty())
        Aggiorna(avanzamento);
}

std::unique_ptr<Deposito> Archivio::ApriDeposito(const std::string& indirizzo)
{
    if (IndirizzoPostgres(indirizzo))
        return std::make_unique<DepositoPostgres>(indirizzo);
    return std::make_unique<DepositoSqlite>(indirizzo);
}

EsitoScansione Archivio::Aggiungi(const std::vector<std::string>& percorsi, const Avanzamento& avanzamento,
    const std::atomic<bool>* annulla)
{
    std::vector<std::string> cartelle;
    for (const std::string& percorso : percorsi)
        cartelle.push_back(PercorsoArchiviato(percorso));
    // The folders are registered before the scan, and the scan covers only these, not the whole
    // archive.
    m_deposito->aggiungiCartelle(cartelle);
    return Scansiona(*m_deposito, cartelle, avanzamento, annulla);
}

void Archivio::Rimuovi(const std::string& cartella)
{
    const std::string tolta = PercorsoArchiviato(cartella);
    m_deposito->rimuoviCartella(tolta);
    const std::vector<std::string> restanti = m_deposito->cartelle();
    Lotto lotto;
    // A file is dropped only if no remaining folder also covers it: removing "/a/b" while "/a"
    // stays keeps "/a/b/x.zrv".
    for (const auto& [file, noto] : m_deposito->fileNoti())
        if (sotto(file, tolta)
            && std::none_of(restanti.begin(), restanti.end(),
                [&](const std::string& altra) { return sotto(file, altra); }))
            lotto.rimossi.push_back(file);
    m_deposito->registra(lotto);
}

EsitoScansione Archivio::Aggiorna(const Avanzamento& avanzamento, const std::atomic<bool>* annulla)
{
    return Scansiona(*m_deposito, m_deposito->cartelle(), avanzamento, annulla);
}

std::vector<PartitaArchiviata> Archivio::Partite(const Filtro& filtro) const
{
    return m_deposito->partite(filtro);
}

Raccolta Archivio::RaccoltaFiltrata(const Filtro& filtro) const
{
    Raccolta raccolta;
    for (PartitaArchiviata& archiviata : m_deposito->partite(filtro))
        raccolta.partite.push_back(std::move(archiviata.partita));
    std::sort(raccolta.partite.begin(), raccolta.partite.end(),
        [](const RiassuntoPartita& a, const RiassuntoPartita& b) { return a.file < b.file; });
    raccolta.nonLetti = m_deposito->nonLetti();
    return raccolta;
}

std::optional<Raccolta> Archivio::RaccoltaSotto(const std::vector<std::string>& percorsi,
    const Avanzamento& avanzamento, const std::atomic<bool>* annulla)
{
    const std::vector<std::string> cartelle = m_deposito->cartelle();
    std::vector<std::string> archiviati;
    for (const std::string& percorso : percorsi) {
        archiviati.push_back(PercorsoArchiviato(percorso));
        // A single path outside every archived folder makes the whole request return nullopt, so
        // the caller reads the files itself.
        if (std::none_of(cartelle.begin(), cartelle.end(),
                [&](const std::string& cartella) { return sotto(archiviati.back(), cartella); }))
            return std::nullopt;
    }
    const EsitoScansione esito = Scansiona(*m_deposito, archiviati, avanzamento, annulla);
    const auto tiene = [&](const std::string& file) {
        return std::any_of(archiviati.begin(), archiviati.end(),
            [&](const std::string& percorso) { return sotto(file, percorso); });
    };
    // Takes the whole archive after the scan, then keeps only the games under the requested paths,
    // with the scan's own unread files and cancel flag.
    Raccolta raccolta = RaccoltaFiltrata();
    std::erase_if(raccolta.partite, [&](const RiassuntoPartita& partita) { return !tiene(partita.file); });
    raccolta.nonLetti = esito.nonLetti;
    raccolta.annullata = esito.annullata;
    return raccolta;
}

EsitoCopia CopiaArchivio(const Deposito& da, Deposito& a)
{
    // The source's own member becomes the target's member; every other member keeps its name.
    const auto membro = [&](const std::string& chi) { return chi == da.membro() ? a.membro() : chi; };
    std::map<std::string, std::vector<std::string>> cartelle;
    for (auto& [chi, cartella] : da.tutteLeCartelle())
        cartelle[membro(chi)].push_back(std::move(cartella));
    for (const auto& [chi, elenco] : cartelle)
        a.aggiungiCartelleDi(chi, elenco);

    std::map<std::string, RiassuntoPartita> partite;
    for (PartitaArchiviata& archiviata : da.partite({}))
        partite.emplace(archiviata.partita.identita, std::move(archiviata.partita));
    EsitoCopia esito;
    esito.partite = static_cast<int>(partite.size());
    // By member, in batches as a scan writes them.
    constexpr std::size_t perLotto = 1000;
    std::map<std::string, Lotto> lotti;
    const auto scrivi = [&](Lotto& lotto) {
        a.registra(lotto);
        lotto.letti.clear();
    };
    for (FileArchiviato& file : da.tuttiIFile()) {
        FileLetto letto;
        letto.percorso = std::move(file.percorso);
        letto.noto = std::move(file.noto);
        // A file with a known game carries its summary; one without a game is copied only if it
        // recorded an error, and any other file is skipped and not counted.
        if (const auto partita = partite.find(file.identita);
            !file.identita.empty() && partita != partite.end())
            letto.partita = partita->second;
        else if (letto.noto.errore)
            letto.errore = *letto.noto.errore;
        else
            continue;
        Lotto& lotto = lotti[membro(file.membro)];
        lotto.membro = membro(file.membro);
        lotto.letti.push_back(std::move(letto));
        ++esito.file;
        // Each member's batch is written once it reaches 1000 files; the remainders are written
        // after the loop.
        if (lotto.letti.size() == perLotto)
            scrivi(lotto);
    }
    for (auto& [chi, lotto] : lotti)
        if (!lotto.letti.empty())
            scrivi(lotto);
    return esito;
}

Raccolta LeggiPartiteConArchivio(const std::filesystem::path& database,
    const std::vector<std::string>& percorsi, const Avanzamento& avanzamento,
    const std::atomic<bool>* annulla)
{
    // The error_code overload keeps a failed existence check from throwing, so it counts as no
    // archive.
    std::error_code errore;
    if (std::filesystem::exists(database, errore)) {
        try {
            Archivio archivio(database);
            // Nullopt here means a path lies outside the archived folders, which also leads to the
            // direct read below.
            if (auto raccolta = archivio.RaccoltaSotto(percorsi, avanzamento, annulla))
                return std::move(*raccolta);
        } catch (const std::exception&) {
            // Busy or unreadable: the files themselves are there to read.
        }
    }
    return LeggiPartite(percorsi, avanzamento, annulla);
}

} // namespace zarvo
