// What the page starts before anything else, to save its time: the core's
// worker, the card sheet, and the download of the game the address names,
// which the worker makes, keeping the page's thread free of its bytes.
// The first module the page imports, so that it runs before the others.
import { canale, nuovoLavoratore } from './canale.js';

const gioco = new URLSearchParams(location.search).get('game') || null;
const chiedi = canale(nuovoLavoratore());
const scaricata = gioco === null ? null : chiedi('scarica', { valore: gioco, base: location.href });
// Its failure is told once the page can tell it.
scaricata?.catch(() => {});

export const avvio = {
  chiedi,
  mazzo: [fetch('mazzo/carte.json'), fetch('mazzo/carte.png')],
  gioco,
  scaricata,
};
