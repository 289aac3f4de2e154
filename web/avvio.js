// What the page starts before anything else, to save its time: the core's
// worker, the indexes of the deck and of the table's pictures, and the
// download of the game the address names, which the worker makes, keeping
// the page's thread free of its bytes.
// The first module the page imports, so that it runs before the others.
import { canale, nuovoLavoratore } from './canale.js';

const gioco = new URLSearchParams(location.search).get('game') || null;
const chiedi = canale(nuovoLavoratore());
const scaricata = gioco === null ? null : chiedi('download', { address: gioco, base: location.href });
// Its failure is told once the page can tell it.
scaricata?.catch(() => {});

// The page's face for scripts is there from the start: until the page has
// its words (English ones are fetched before anything is shown), it only
// tells when it is ready, as the whole one does once it replaces it.
let pronta;
window.zarvo = { ready: new Promise((fatto) => { pronta = fatto; }) };

export const avvio = {
  pronta,
  chiedi,
  risorse: { figure: fetch('figure/figure.json'), carte: fetch('mazzo/carte.json') },
  gioco,
  scaricata,
};
