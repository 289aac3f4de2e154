// The core runs here, off the page's thread: opening a 20 MB log or reading
// a folder's worth of games never freezes the page. Each request names a
// method of the core's game or statistics; the answer is its JSON text, or
// for the opening and the marks what the page needs of it (see Valore).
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
let scaricato = null; // the bytes of the last game downloaded, until opened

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
  async scarica({ valore, base }) {
    const { scaricaPartita } = await import('./rete.js');
    const { contenuto, nome } = await scaricaPartita(valore, base, (quota) => postMessage({ avanzamento: quota }));
    scaricato = contenuto;
    return new Valore({ nome }, []);
  },
  async apri({ contenuto: dati, nome, utente, comeLoVidi }) {
    const core = await modulo;
    partita ??= new core.Partita();
    const contenuto = dati ?? scaricato;
    scaricato = null;
    // The fraction of the file read, each hundredth of it.
    let detta = 0;
    const testo = partita.apri(new Uint8Array(contenuto), nome, utente, comeLoVidi, (quota) => {
      if (quota - detta < 0.01 && quota < 1) return;
      detta = quota;
      postMessage({ avanzamento: quota });
    });
    // The bytes go back with the answer, for the page to hand them on
    // without a copy of its own.
    return new Valore({ testo, contenuto }, [contenuto]);
  },
  eventi: () => partita.eventi(),
  vai: ({ mossa, comeLoVidi }) => partita.vai(mossa, comeLoVidi),
  avanti: ({ comeLoVidi }) => partita.avanti(comeLoVidi),
  ruota: ({ comeLoVidi }) => partita.ruota(comeLoVidi),
  posizione: () => partita.posizione(),
  destinazioni: () => partita.destinazioni(),
  riepilogo: () => partita.riepilogo(),
  // A long game has a hundred thousand marks, tens of megabytes of text: the
  // page gets only what it draws and walks, the moves with a mark in order
  // and the tooltip of each tick the timeline has room for.
  async rilievi({ mosse }) {
    // Loaded only now, so that the module's compilation waits for nothing.
    const { primePerMillesimo } = await import('./linea.js');
    const { marks } = JSON.parse(partita.rilievi());
    const perMossa = Map.groupBy(marks, (r) => r.move);
    const conMarchio = Int32Array.from(perMossa.keys()).sort();
    const tacche = primePerMillesimo(conMarchio, mosse)
      .map(([millesimo, mossa]) => [millesimo, mossa, perMossa.get(mossa).map((r) => r.text).join('\n')]);
    return new Valore({ conta: marks.length, mosse: conMarchio, tacche }, [conMarchio.buffer]);
  },
  async statistiche({ files, utente }) {
    const core = await modulo;
    statistiche ??= new core.Statistiche();
    statistiche.svuota();
    const letti = files.map(({ contenuto, nome }, i) => {
      const letto = statistiche.aggiungi(new Uint8Array(contenuto), nome);
      postMessage({ avanzamento: (i + 1) / files.length });
      return letto;
    });
    // The figures, and how each file was read, in the order given.
    return `{"figure":${statistiche.figure(utente)},"file":[${letti.join(',')}]}`;
  },
};

onmessage = async ({ data: { id, comando, argomenti } }) => {
  try {
    // The answer goes as its text: a string crosses to the page far faster
    // than the objects it stands for; what is mostly numbers goes as them.
    const risposta = await comandi[comando](argomenti ?? {});
    if (risposta instanceof Valore) postMessage({ id, valore: risposta.valore }, risposta.trasferiti);
    else postMessage({ id, risposta });
  } catch (errore) {
    postMessage({ id, errore: String(errore?.message ?? errore), nome: errore?.nome, perche: errore?.perche });
  }
};
