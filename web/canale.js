// The page's side of a worker of the core: each request goes with its
// number, and its answer comes back under the same number. Progress comes
// in between, told to the channel's suAvanzamento(fraction).
export function canale(lavoratore) {
  const inAttesa = new Map();
  let ultimoId = 0;
  const chiedi = (command, argomenti = {}, trasferiti = []) => {
    const id = ++ultimoId;
    return new Promise((risolvi, rifiuta) => {
      inAttesa.set(id, { risolvi, rifiuta });
      lavoratore.postMessage({ id, command, arguments: argomenti }, trasferiti);
    });
  };
  chiedi.suAvanzamento = null;
  lavoratore.onmessage = ({ data }) => {
    if ('progress' in data) return chiedi.suAvanzamento?.(data.progress);
    const { risolvi, rifiuta } = inAttesa.get(data.id);
    inAttesa.delete(data.id);
    if ('error' in data) rifiuta(Object.assign(new Error(data.error), { nome: data.name, perche: data.why }));
    else risolvi('value' in data ? data.value : JSON.parse(data.answer));
    return undefined;
  };
  return chiedi;
}

// A worker with the core of its own.
export const nuovoLavoratore = () => new Worker(new URL('./lavoratore.js', import.meta.url), { type: 'module' });
