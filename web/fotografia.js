// Pictures of the table, as the desktop's "Salva immagine" and "Copia
// immagine" make them: the table area at 1x, 2x or 3x its size, as shown
// (as I saw it when the toggle is on), named GAME-mossa-N.png.
import { T } from './parole.mjs';
import { immagineTavolo } from './disegno.js';

const $ = (selettore) => document.querySelector(selettore);

// vista() is the position shown (null before a game), nome() the game's
// file name, scala() the table's scale on screen, risorse() what it is drawn
// with. Returns the PNG data URL of a scale, for window.zarvo.picture.
export function fotografia({ vista, nome, scala, risorse }) {
  const immagine = (s) => immagineTavolo(vista().table, risorse(), s);
  const nomeImmagine = () => `${nome().replace(/\.[^.]*$/, '')}-mossa-${vista().table.move}.png`;
  // The scale of 1x, 2x and 3x closest to the table's on screen.
  const scalaVicina = () => Math.min(3, Math.max(1, Math.round(scala())));

  const finestra = $('#finestraImmagine');
  finestra.querySelector('h2').textContent = T.salvaImmagine;
  finestra.querySelector('.dimensione').textContent = T.dimensione;
  finestra.querySelector('button[value=salva]').textContent = T.salva;
  finestra.querySelector('button[value=chiudi]').textContent = T.chiudi;
  $('#salvaImmagine').textContent = T.salvaImmagine;
  $('#copiaImmagine').textContent = T.copiaImmagine;

  function salva() {
    if (!vista()) return;
    // The sizes offered are the table's, as the core gives it.
    const [larghezza, altezza] = vista().table.size;
    $('#scalaImmagine').replaceChildren(...[1, 2, 3].map((s) => new Option(`${s}× (${larghezza * s} × ${altezza * s})`, s)));
    $('#scalaImmagine').value = String(scalaVicina());
    finestra.querySelector('.file').textContent = nomeImmagine();
    finestra.showModal();
  }
  finestra.addEventListener('close', async () => {
    if (finestra.returnValue !== 'salva') return;
    const file = nomeImmagine();
    const indirizzo = URL.createObjectURL(await immagine(Number($('#scalaImmagine').value)));
    Object.assign(document.createElement('a'), { href: indirizzo, download: file }).click();
    setTimeout(() => URL.revokeObjectURL(indirizzo), 60000);
  });
  function copia() {
    if (!vista()) return;
    // The picture is promised at once, while the click still lets the page write.
    navigator.clipboard.write([new ClipboardItem({ 'image/png': immagine(scalaVicina()) })]).catch(() => {});
  }
  $('#salvaImmagine').onclick = salva;
  $('#copiaImmagine').onclick = copia;
  // Ctrl+Shift+S and Ctrl+C, as on the desktop; Ctrl+C leaves a selected text to the browser.
  document.addEventListener('keydown', (evento) => {
    if (document.querySelector('dialog[open]') || !evento.ctrlKey) return;
    const tasto = evento.key.toLowerCase();
    if (evento.shiftKey && tasto === 's') {
      evento.preventDefault();
      salva();
    } else if (!evento.shiftKey && tasto === 'c' && !String(getSelection())) {
      evento.preventDefault();
      copia();
    }
  });

  return async (s) => {
    const png = await immagine(s);
    return new Promise((fatto, fallito) => {
      const lettore = new FileReader();
      lettore.onload = () => fatto(lettore.result);
      lettore.onerror = () => fallito(lettore.error);
      lettore.readAsDataURL(png);
    });
  };
}
