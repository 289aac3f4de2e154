// The box that tells what went wrong with a file: the file's name, the plain
// sentence first, the reports for the staff under "Dettagli". It leaves the
// table usable behind it: its button or Esc closes it, and the strip's
// button brings the last one back while the game is open.
import { T } from './testi.js';

const riquadro = document.querySelector('#avviso');
const chiudi = riquadro.querySelector('.chiudi');
const dettagli = riquadro.querySelector('details');
const richiamo = document.querySelector('#richiamaAvviso');
chiudi.title = T.chiudi;
chiudi.setAttribute('aria-label', T.chiudi);
dettagli.querySelector('summary').textContent = T.dettagli;
richiamo.title = T.richiamaAvviso;
richiamo.setAttribute('aria-label', T.richiamaAvviso);

// The sentence the core chose for a file, in the page's language.
export const fraseAvviso = (avviso) => T.avvisiFile[avviso.chiave] ?? avviso.testo;

export function mostraAvviso(file, frase, rapporti = []) {
  riquadro.querySelector('.file').textContent = file;
  riquadro.querySelector('.frase').textContent = frase;
  riquadro.querySelector('pre').textContent = rapporti.join('\n\n');
  dettagli.hidden = !rapporti.length;
  dettagli.open = false;
  riquadro.hidden = false;
  richiamo.hidden = false;
}

export function chiudiAvviso() {
  riquadro.hidden = true;
}

// A game opened cleanly: there is nothing to bring back.
export function dimenticaAvviso() {
  riquadro.hidden = true;
  richiamo.hidden = true;
}

chiudi.onclick = chiudiAvviso;
richiamo.onclick = () => {
  riquadro.hidden = false;
};
document.addEventListener('keydown', (evento) => {
  if (evento.key !== 'Escape' || riquadro.hidden || document.querySelector('dialog[open]')) return;
  evento.preventDefault();
  chiudiAvviso();
});
