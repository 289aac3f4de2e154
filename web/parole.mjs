// The page's own words, in Italian as the program speaks. Their English is
// kept with every other text of Zarvo in translations/zarvo_en.ts, under
// the context "Pagina", or under the desktop window's own where the window
// says the same, so that both faces say it alike; the build turns that
// catalogue into zarvo_en.json, which the page reads when it speaks English.
// The catalogue's update reads Parola("Pagina", "...") as it reads the
// headless tool's words, so each is
// written so, a literal in double quotes (this file is read as C++ by it,
// hence its own extension and no other kind of string).
// The core's texts (the table, the reports, the score rows, the marks, the
// figures' columns) come from the core in the same language.

// The language chosen in the page, else the browser's: "it" or "en".
const scelta = (() => {
  try {
    return localStorage.getItem("zarvo.lingua");
  } catch {
    return null;
  }
})();
export const lingua = scelta === "it" || scelta === "en" ? scelta : /^en\b/i.test(globalThis.navigator?.language ?? "") ? "en" : "it";
export const inglese = lingua === "en";

// The catalogue, {context: {Italian: English}}; an Italian text it lacks stays Italian.
const catalogo = inglese ? await fetch(new URL("./zarvo_en.json", import.meta.url)).then((r) => r.json()).catch(() => ({})) : {};

// A text of the catalogue in the page's language.
export const Parola = (contesto, italiano) => catalogo[contesto]?.[italiano] || italiano;

// A pattern with its values in place of %1, %2, ... in one pass, so that a
// value holding "%2" stays as it is.
export const riempi = (modello, ...valori) => modello.replace(/%([1-9])/g, (posto, n) => (n <= valori.length ? String(valori[n - 1]) : posto));

export const T = {
  salvaImmagine: Parola("zarvo", "Salva immagine"),
  copiaImmagine: Parola("zarvo::VistaTavolo", "Copia immagine"),
  dimensione: Parola("zarvo", "Dimensione:"),
  salva: Parola("Pagina", "Salva"),
  titolo: Parola("Pagina", "Zarvo — partite di Burraco"),
  apri: Parola("Pagina", "Apri partite…"),
  trascina: Parola("Pagina", "Trascina qui uno o più file .zrv, oppure premi «Apri partite…». I file restano sul tuo computer: niente viene inviato."),
  // A touch screen has nothing to drop files with.
  scegli: Parola("Pagina", "Premi «Apri partite…» e scegli uno o più file .zrv. I file restano sul tuo telefono: niente viene inviato."),
  lettura: Parola("zarvo::FinestraStatistiche", "Lettura delle partite..."),
  stato: (mano, mani, mossa, mosse) => riempi(Parola("Pagina", "Mano %1 di %2 — Mossa %3 di %4"), mano, mani, mossa, mosse),
  inizio: Parola("zarvo::Tavolo", "Inizio"),
  manoPrecedente: Parola("Pagina", "Mano precedente"),
  turnoPrecedente: Parola("Pagina", "Turno precedente"),
  indietro: Parola("Pagina", "Una mossa indietro"),
  avanti: Parola("zarvo::PannelloControllo", "Singola mossa"),
  turnoSuccessivo: Parola("Pagina", "Turno successivo"),
  manoSuccessiva: Parola("Pagina", "Mano successiva"),
  fine: Parola("Pagina", "Fine"),
  gioca: Parola("zarvo::PannelloControllo", "Tutta la partita"),
  pausa: Parola("zarvo::PannelloControllo", "Pausa"),
  giocaBreve: Parola("Pagina", "Gioca"),
  ruota: Parola("zarvo::PannelloControllo", "Ruota i giocatori in senso antiorario"),
  velocita: Parola("Pagina", "Velocità"),
  veloci: Parola("zarvo::PannelloControllo", "Mosse veloci"),
  punteggio: Parola("Pagina", "Punteggio"),
  riepilogo: Parola("Pagina", "Riepilogo"),
  statistiche: Parola("zarvo::FinestraStatistiche", "Statistiche"),
  comeLoVidi: Parola("Pagina", "Come l'ho vista (V)"),
  prossimoRilievo: Parola("Pagina", "Rilievo successivo (N)"),
  informazioni: Parola("Pagina", "Informazioni"),
  chiudi: Parola("Pagina", "Chiudi"),
  gioco: Parola("zarvo::FinestraRiepilogo", "Gioco"),
  avversari: Parola("zarvo::FinestraRiepilogo", "Avversari"),
  mano: (n) => riempi(Parola("zarvo::FinestraRiepilogo", "Mano %1"), n),
  partita: Parola("zarvo::FinestraRiepilogo", "Partita"),
  manoDi: (n, d) => riempi(Parola("zarvo::FinestraPunteggio", "Mano %1 di %2"), n, d),
  giocatori: Parola("Pagina", "Giocatori"),
  coppie: Parola("Pagina", "Coppie"),
  nonLetti: Parola("Pagina", "File non letti"),
  nessunaMano: Parola("Pagina", "Nessuna mano è ancora finita."),
  mosseFallite: (n) => riempi(Parola("Pagina", "%1 mosse non riuscite"), n),
  erroreRete: (indirizzo, perche) => riempi(Parola("Pagina", "La partita %1 non può essere scaricata: %2"), indirizzo, perche),
  reteStato: (stato, testo) => (testo ? riempi(Parola("Pagina", "il server risponde %1 (%2)."), stato, testo) : riempi(Parola("Pagina", "il server risponde %1."), stato)),
  reteCors: Parola("Pagina", "il suo server non permette a questa pagina di leggerla (CORS)."),
  reteIrraggiungibile: Parola("Pagina", "il server non risponde (errore di rete)."),
  reteInterrotta: Parola("Pagina", "lo scaricamento si è interrotto."),
  reteNonPermessa: Parola("Pagina", "questa pagina legge partite solo dal proprio sito o da indirizzi https."),
  reteIndirizzo: Parola("Pagina", "l'indirizzo non è valido."),
  scaricamento: Parola("Pagina", "Scaricamento..."),
  analisi: Parola("Pagina", "Analisi della partita..."),
  dettagli: Parola("Pagina", "Dettagli"),
  richiamaAvviso: Parola("Pagina", "Mostra di nuovo l'ultimo avviso"),
  nonLetto: (nome, perche) => riempi(Parola("Pagina", "%1 — non letta: %2"), nome, perche),
  // The core itself failed (out of memory, say): it has no sentence to give.
  erroreNucleo: Parola("zarvo::FinestraErrore", "Si è verificato un errore"),
  about: Parola("Pagina", "Zarvo rivede le partite di Burraco salvate (file .zrv) mossa per mossa, nel browser. Le carte sono il mazzo «Tigullio International» di Luciano Montanaro (kdegames-card-data-kf5), distribuito con la GNU Lesser General Public License, versione 2 o successiva."),
  tasti: Parola("Pagina", "← → mossa · Ctrl+← → turno · PagSu PagGiù mano · Inizio Fine · Spazio gioca/pausa · P punteggio · V come l'ho vista · N rilievo"),
  vpDi: Parola("zarvo::FinestraStatistiche", "Victory point nel tempo di:"),
  condividi: Parola("Pagina", "Condividi"),
  copiato: Parola("Pagina", "Collegamento copiato negli appunti."),
};

// Said by the core only for a file with no bytes at all, a notice no window
// of the desktop gives: filed here, under the page's context, for the
// catalogue (the core keeps it as "Il file \xE8 vuoto.").
Parola("Pagina", "Il file è vuoto.");
