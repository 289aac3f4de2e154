// What the page starts before anything else, to save its time: the core's
// worker, the card sheet, and the download of the game the address names.
// The first module the page imports, so that it runs before the others.
import { scaricaInizio } from './rete.js';

const gioco = new URLSearchParams(location.search).get('game') || null;

// A worker with the core of its own.
export const nuovoLavoratore = () => new Worker(new URL('./lavoratore.js', import.meta.url), { type: 'module' });

export const avvio = {
  lavoratore: nuovoLavoratore(),
  mazzo: [fetch('mazzo/carte.json'), fetch('mazzo/carte.png')],
  gioco,
  partita: gioco === null ? null : scaricaInizio(gioco),
};
