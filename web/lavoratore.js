// The core runs here, off the page's thread: opening a 20 MB log or reading
// a folder's worth of games never freezes the page. Each request names a
// method of the core's game or statistics; the answer is its JSON text, or
// for the opening and the marks what the page needs of it (see Valore).
// Every key of the requests and answers is an English word in snake case,
// as the headless tool writes its JSON.
// The module compiles while its loader is still arriving.
// A host that serves it under another type gets it compiled from its bytes.
const indirizzoModulo = new URL('./zarvo.wasm', import.meta.url);
const compilato = WebAssembly.compileStreaming(fetch(indirizzoModulo)).catch(() =>
  fetch(indirizzoModulo).then((r) => r.arrayBuffer()).then((byte) => WebAssembly.compile(byte)));
const modulo = import('./zarvo.mjs').then(({ default: CaricaZarvo }) => CaricaZarvo({
  instantiateWasm(importazioni, riuscita) {
    compilato.then((m) => WebAssembly.instantiate(m, importazioni)).then((istanza) => riuscita(istanza));
    return {};
  },
}));
let partita = null;
let statistiche = null;
const lingue = { partita: null, statistiche: null }; // the language each was made in
let scaricato = null; // the bytes of the last game downloaded, until opened
let rilievi = null; // the marks found, by move, for the page to ask of one

// An answer for the page as it is, its buffers moved rather than copied.
class Valore {
  constructor(valore, trasferiti) {
    this.valore = valore;
    this.trasferiti = trasferiti;
  }
}

const comandi = {
  // A game named by an address, downloaded here: its bytes never cross the
  // page's thread. The name it is shown under.
  async download({ address, base }) {
    const { scaricaPartita } = await import('./rete.js');
    const { contenuto, nome } = await scaricaPartita(address, base, (quota) => postMessage({ progress: quota }));
    scaricato = contenuto;
    return new Valore({ name: nome }, []);
  },
  // The game in the language given: a new one takes the place of the last.
  async open({ bytes, name, user, as_seen: comeLoVidi, language }) {
    const core = await modulo;
    if (lingue.partita !== language) {
      partita?.delete();
      partita = new core.Partita(language);
      lingue.partita = language;
    }
    const contenuto = bytes ?? scaricato;
    scaricato = null;
    rilievi = null;
    // The fraction of the file read, each hundredth of it.
    let detta = 0;
    const testo = partita.apri(new Uint8Array(contenuto), name, user, comeLoVidi, (quota) => {
      if (quota - detta < 0.01 && quota < 1) return;
      detta = quota;
      postMessage({ progress: quota });
    });
    // The bytes go back with the answer, for the page to hand them on
    // without a copy of its own.
    return new Valore({ text: testo, bytes: contenuto }, [contenuto]);
  },
  events: () => partita.eventi(),
  go: ({ move, as_seen: comeLoVidi }) => partita.vai(move, comeLoVidi),
  step: ({ as_seen: comeLoVidi }) => partita.avanti(comeLoVidi),
  rotate: ({ as_seen: comeLoVidi }) => partita.ruota(comeLoVidi),
  position: () => partita.posizione(),
  target: ({ command, move }) => partita.destinazione(command, move),
  summary: () => partita.riepilogo(),
  mark_rows: ({ hands }) => partita.righeRilievi(JSON.stringify(hands)),
  async commands() {
    return (await modulo).comandi();
  },
  // A long game has a hundred thousand marks, tens of megabytes of text: the
  // page gets only what it draws and walks, the moves with a mark in order
  // and the tooltip of each tick the timeline has room for; it asks for the
  // marks of a move, or a stretch of the list, when it shows them.
  async marks({ moves: mosse }) {
    // Loaded only now, so that the module's compilation waits for nothing.
    const { primePerMillesimo } = await import('./linea.js');
    const { marks } = JSON.parse(partita.rilievi());
    rilievi = { elenco: marks, perMossa: Map.groupBy(marks, (r) => r.move) };
    const conMarchio = Int32Array.from(rilievi.perMossa.keys()).sort();
    const tacche = primePerMillesimo(conMarchio, mosse)
      .map(([millesimo, mossa]) => [millesimo, mossa, rilievi.perMossa.get(mossa).map((r) => r.text).join('\n')]);
    return new Valore({ count: marks.length, moves: conMarchio, ticks: tacche }, [conMarchio.buffer]);
  },
  marks_at: ({ move }) => new Valore(rilievi?.perMossa.get(move) ?? [], []),
  marks_list: ({ from, count }) => new Valore(rilievi?.elenco.slice(from, from + count) ?? [], []),
  async statistics({ files, user, language }) {
    const core = await modulo;
    if (lingue.statistiche !== language) {
      statistiche?.delete();
      statistiche = new core.Statistiche(language);
      lingue.statistiche = language;
    }
    statistiche.svuota();
    const letti = files.map(({ bytes, name, saved }, i) => {
      const letto = statistiche.aggiungi(new Uint8Array(bytes), name, saved);
      postMessage({ progress: (i + 1) / files.length });
      return letto;
    });
    // The figures, and how each file was read, in the order given.
    return `{"figures":${statistiche.figure(user)},"files":[${letti.join(',')}]}`;
  },
};

onmessage = async ({ data: { id, command, arguments: argomenti } }) => {
  try {
    // The answer goes as its text: a string crosses to the page far faster
    // than the objects it stands for; what is mostly numbers goes as them.
    const risposta = await comandi[command](argomenti ?? {});
    if (risposta instanceof Valore) postMessage({ id, value: risposta.valore }, risposta.trasferiti);
    else postMessage({ id, answer: risposta });
  } catch (errore) {
    postMessage({ id, error: String(errore?.message ?? errore), name: errore?.nome, why: errore?.perche });
  }
};
