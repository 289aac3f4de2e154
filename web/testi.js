// The page's own words: Italian, as the program speaks, and English for a
// browser that asks for English. The core's texts (reports, the table's
// labels) stay as the core gives them.
const italiano = {
  titolo: 'Zarvo — partite di Burraco',
  apri: 'Apri partite…',
  trascina: 'Trascina qui uno o più file .zrv, oppure premi «Apri partite…». I file restano sul tuo computer: niente viene inviato.',
  lettura: 'Lettura delle partite...',
  stato: (mano, mani, mossa, mosse) => `Mano ${mano} di ${mani} — Mossa ${mossa} di ${mosse}`,
  inizio: 'Inizio', manoPrecedente: 'Mano precedente', turnoPrecedente: 'Turno precedente',
  indietro: 'Una mossa indietro', avanti: 'Singola mossa', turnoSuccessivo: 'Turno successivo',
  manoSuccessiva: 'Mano successiva', fine: 'Fine', gioca: 'Tutta la partita', pausa: 'Pausa', giocaBreve: 'Gioca',
  ruota: 'Ruota i giocatori in senso antiorario', velocita: 'Velocità', veloci: 'Mosse veloci',
  punteggio: 'Punteggio', riepilogo: 'Riepilogo', statistiche: 'Statistiche',
  comeLoVidi: 'Come l\'ho vista (V)', prossimoRilievo: 'Rilievo successivo (N)',
  informazioni: 'Informazioni', chiudi: 'Chiudi',
  gioco: 'Gioco', avversari: 'Avversari', mano: (n) => `Mano ${n}`, partita: 'Partita',
  manoDi: (n, d) => `Mano ${n} di ${d}`, victoryPoint: 'Victory Point',
  giocatori: 'Giocatori', coppie: 'Coppie',
  nonLetti: 'File non letti', nessunaMano: 'Nessuna mano è ancora finita.',
  mosseFallite: (n) => `${n} mosse non riuscite`,
  voci: {
    CarteScese: 'Carte scese', BurrachiPuliti: 'Burrachi puliti', BurrachiSporchi: 'Burrachi sporchi',
    Chiusura: 'Chiusura', PozzettoNonPreso: 'Pozzetto non preso', CarteRimaste: 'Carte rimaste in mano',
    TotaleMano: 'Totale Mano', TotalePartita: 'Totale Partita',
  },
  erroreRete: (indirizzo, perche) => `La partita ${indirizzo} non può essere scaricata: ${perche}`,
  reteStato: (stato, testo) => `il server risponde ${stato}${testo ? ` (${testo})` : ''}.`,
  reteCors: 'il suo server non permette a questa pagina di leggerla (CORS).',
  reteIrraggiungibile: 'il server non risponde (errore di rete).',
  reteInterrotta: 'lo scaricamento si è interrotto.',
  reteNonPermessa: 'questa pagina legge partite solo dal proprio sito o da indirizzi https.',
  reteIndirizzo: 'l\'indirizzo non è valido.',
  scaricamento: 'Scaricamento...',
  analisi: 'Analisi della partita...',
  dettagli: 'Dettagli',
  richiamaAvviso: 'Mostra di nuovo l\'ultimo avviso',
  nonLetto: (nome, perche) => `${nome} — non letta: ${perche}`,
  // The core's sentences about a file, by their key; in Italian the core's own.
  avvisiFile: {},
  // The core itself failed (out of memory, say): it has no sentence to give.
  erroreNucleo: 'Si è verificato un errore',
  about: 'Zarvo rivede le partite di Burraco salvate (file .zrv) mossa per mossa, nel browser. ' +
    'Le carte sono il mazzo «Tigullio International» di Luciano Montanaro (kdegames-card-data-kf5), ' +
    'distribuito con la GNU Lesser General Public License, versione 2 o successiva.',
  tasti: '← → mossa · Ctrl+← → turno · PagSu PagGiù mano · Inizio Fine · Spazio gioca/pausa · P punteggio · V come l\'ho vista · N rilievo',
};

const english = {
  ...italiano,
  titolo: 'Zarvo — Burraco games',
  apri: 'Open games…',
  trascina: 'Drop one or more .zrv files here, or press “Open games…”. The files stay on your computer: nothing is uploaded.',
  lettura: 'Reading the games...',
  stato: (mano, mani, mossa, mosse) => `Hand ${mano} of ${mani} — Move ${mossa} of ${mosse}`,
  inizio: 'Start', manoPrecedente: 'Previous hand', turnoPrecedente: 'Previous turn',
  indietro: 'One move back', avanti: 'Single move', turnoSuccessivo: 'Next turn',
  manoSuccessiva: 'Next hand', fine: 'End', gioca: 'Whole game', pausa: 'Pause', giocaBreve: 'Play',
  ruota: 'Turn the players counter-clockwise', velocita: 'Speed', veloci: 'Fast moves',
  punteggio: 'Score', riepilogo: 'Summary', statistiche: 'Statistics',
  comeLoVidi: 'As I saw it (V)', prossimoRilievo: 'Next mark (N)',
  informazioni: 'About', chiudi: 'Close',
  gioco: 'Us', avversari: 'Them', mano: (n) => `Hand ${n}`, partita: 'Match',
  manoDi: (n, d) => `Hand ${n} of ${d}`,
  giocatori: 'Players', coppie: 'Partnerships',
  nonLetti: 'Files not read', nessunaMano: 'No hand has ended yet.',
  mosseFallite: (n) => `${n} moves failed`,
  voci: {
    CarteScese: 'Cards melded', BurrachiPuliti: 'Clean burracos', BurrachiSporchi: 'Dirty burracos',
    Chiusura: 'Closing', PozzettoNonPreso: 'Pozzetto not taken', CarteRimaste: 'Cards left in hand',
    TotaleMano: 'Hand total', TotalePartita: 'Match total',
  },
  erroreRete: (indirizzo, perche) => `The game ${indirizzo} cannot be downloaded: ${perche}`,
  reteStato: (stato, testo) => `the server answers ${stato}${testo ? ` (${testo})` : ''}.`,
  reteCors: 'its server does not let this page read it (CORS).',
  reteIrraggiungibile: 'the server cannot be reached (network error).',
  reteInterrotta: 'the download broke off.',
  reteNonPermessa: 'this page reads games only from its own site or from https addresses.',
  reteIndirizzo: 'the address is not valid.',
  scaricamento: 'Downloading...',
  analisi: 'Reading the game...',
  dettagli: 'Details',
  richiamaAvviso: 'Show the last notice again',
  nonLetto: (nome, perche) => `${nome} — not read: ${perche}`,
  erroreNucleo: 'An error occurred',
  avvisiFile: {
    vuoto: 'The file is empty.',
    nonPartita: 'The chosen file is damaged and cannot be opened.',
    nessunaMossa: 'No moves found in the chosen file',
    assente: 'The file does not exist.',
    errore: 'An error occurred',
  },
  about: 'Zarvo replays saved Burraco games (.zrv files) move by move, in the browser. ' +
    'The cards are the “Tigullio International” deck by Luciano Montanaro (kdegames-card-data-kf5), ' +
    'distributed under the GNU Lesser General Public License, version 2 or later.',
  tasti: '← → move · Ctrl+← → turn · PgUp PgDn hand · Home End · Space play/pause · P score · V as I saw it · N mark',
};

export const inglese = /^en\b/i.test(globalThis.navigator?.language ?? '');
export const T = inglese ? english : italiano;
