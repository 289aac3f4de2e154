// The core runs here, off the page's thread: opening a 20 MB log or reading
// a folder's worth of games never freezes the page. Each request names a
// method of the core's game or statistics; the answer is its JSON text.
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

const comandi = {
  async apri({ contenuto, nome, utente, comeLoVidi }) {
    const core = await modulo;
    partita ??= new core.Partita();
    postMessage({ avanzamento: 0.5 });
    return partita.apri(new Uint8Array(contenuto), nome, utente, comeLoVidi);
  },
  eventi: () => partita.eventi(),
  vai: ({ mossa, comeLoVidi }) => partita.vai(mossa, comeLoVidi),
  avanti: ({ comeLoVidi }) => partita.avanti(comeLoVidi),
  ruota: ({ comeLoVidi }) => partita.ruota(comeLoVidi),
  posizione: () => partita.posizione(),
  destinazioni: () => partita.destinazioni(),
  riepilogo: () => partita.riepilogo(),
  rilievi: () => partita.rilievi(),
  async statistiche({ files, utente }) {
    const core = await modulo;
    statistiche ??= new core.Statistiche();
    statistiche.svuota();
    files.forEach(({ contenuto, nome }, i) => {
      statistiche.aggiungi(new Uint8Array(contenuto), nome);
      postMessage({ avanzamento: (i + 1) / files.length });
    });
    return statistiche.figure(utente);
  },
};

onmessage = async ({ data: { id, comando, argomenti } }) => {
  try {
    // The answer goes as its text: a string crosses to the page far faster
    // than the objects it stands for.
    postMessage({ id, risposta: await comandi[comando](argomenti ?? {}) });
  } catch (errore) {
    postMessage({ id, errore: String(errore?.message ?? errore) });
  }
};
