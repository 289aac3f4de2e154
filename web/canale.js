// The page's side of a worker of the core: each request goes with its
// number, and its answer comes back under the same number. Progress comes
// in between, told to the channel's suAvanzamento(fraction).
export function canale(lavoratore) {
  const inAttesa = new Map();
  let ultimoId = 0;
  const chiedi = (comando, argomenti = {}, trasferiti = []) => {
    const id = ++ultimoId;
    return new Promise((risolvi, rifiuta) => {
      inAttesa.set(id, { risolvi, rifiuta });
      lavoratore.postMessage({ id, comando, argomenti }, trasferiti);
    });
  };
  chiedi.suAvanzamento = null;
  lavoratore.onmessage = ({ data }) => {
    if ('avanzamento' in data) return chiedi.suAvanzamento?.(data.avanzamento);
    const { risolvi, rifiuta } = inAttesa.get(data.id);
    inAttesa.delete(data.id);
    if ('errore' in data) rifiuta(Object.assign(new Error(data.errore), { nome: data.nome, perche: data.perche }));
    else risolvi('valore' in data ? data.valore : JSON.parse(data.risposta));
    return undefined;
  };
  return chiedi;
}

// A worker with the core of its own.
export const nuovoLavoratore = () => new Worker(new URL('./lavoratore.js', import.meta.url), { type: 'module' });
