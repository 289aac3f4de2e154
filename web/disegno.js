// Paints the core's table model into an SVG of the desktop's table size;
// the browser scales it to the window. Cards come from the deck's SVG as
// one picture, each card a window on it at the element's bounds.
const NS = 'http://www.w3.org/2000/svg';
export const LARGHEZZA = 1018;
export const ALTEZZA = 763;

const semi = ['heart', 'diamond', 'club', 'spade'];
const nomiValori = { 11: 'jack', 12: 'queen', 13: 'king' };

// The deck's element for a face (1..54, the jokers last) or a back (1 red, 2 blue).
export function elementoCarta(figura, indice) {
  if (figura === 'dorso') return indice === 2 ? 'blue_back' : 'red_back';
  if (indice === 53) return 'red_jocker';
  if (indice === 54) return 'black_jocker';
  const seme = semi[Math.floor((indice - 1) / 13)];
  const valore = ((indice - 1) % 13) + 1;
  return `${nomiValori[valore] ?? valore}_${seme}`;
}

function nuovo(tipo, attributi = {}) {
  const elemento = document.createElementNS(NS, tipo);
  for (const [nome, valore] of Object.entries(attributi)) elemento.setAttribute(nome, valore);
  return elemento;
}

const colore = (c) => `#${(c ?? 0).toString(16).padStart(6, '0')}`;

// The deck's SVG read once: where each card lies on its sheet. The deck
// lays its cards out itself, each suit a group of cards placed by <use>
// along a row, the rows placed by <use> in the document; a card is as big
// as its outline.
export async function caricaMazzo(indirizzo) {
  const testo = await (await fetch(indirizzo)).text();
  const documento = new DOMParser().parseFromString(testo, 'image/svg+xml');
  const radice = documento.documentElement;
  const [, , larghezza, altezza] = (radice.getAttribute('viewBox') ?? '0 0 755 450').split(/[\s,]+/).map(Number);
  const contorno = documento.querySelector('[id="card-outline"] rect');
  const misura = [Number(contorno?.getAttribute('width') ?? 58), Number(contorno?.getAttribute('height') ?? 88)];
  const riferimento = (uso) => (uso.getAttribute('href') ?? uso.getAttributeNS('http://www.w3.org/1999/xlink', 'href') ?? '').slice(1);
  const numero = (uso, nome) => Number(uso.getAttribute(nome) ?? 0);
  const limiti = {};
  for (const riga of radice.querySelectorAll(':scope > use')) {
    const gruppo = documento.getElementById(riferimento(riga));
    for (const carta of gruppo?.querySelectorAll(':scope > use') ?? []) {
      limiti[riferimento(carta)] = [numero(riga, 'x') + numero(carta, 'x'), numero(riga, 'y') + numero(carta, 'y'), ...misura];
    }
  }
  return { indirizzo, larghezza, altezza, limiti };
}

// A card as a window on the deck's picture; an element the deck lacks is a
// plain card with a red cross, as on the desktop.
export function cartaSvg(mazzo, figura, indice, [left, top, width, height]) {
  const nome = elementoCarta(figura, indice);
  const limiti = mazzo?.limiti[nome];
  if (!limiti) {
    const g = nuovo('g', { 'data-carta': nome });
    g.append(nuovo('rect', { x: left, y: top, width, height, rx: 4, fill: '#fff', stroke: '#444' }));
    g.append(nuovo('path', { d: `M${left} ${top}L${left + width} ${top + height}M${left + width} ${top}L${left} ${top + height}`, stroke: '#c00', 'stroke-width': 2 }));
    return g;
  }
  const finestra = nuovo('svg', {
    x: left, y: top, width, height, viewBox: limiti.join(' '), preserveAspectRatio: 'none', 'data-carta': nome,
  });
  finestra.append(nuovo('image', { href: mazzo.indirizzo, width: mazzo.larghezza, height: mazzo.altezza }));
  return finestra;
}

// The markers of the table, drawn plainly: a king for a burraco, a well for
// the pozzetto, a stop sign for the closing, a hand for the turn.
function segnoSvg({ figura, indice, posto: [left, top, width, height] }) {
  const g = nuovo('g', { transform: `translate(${left} ${top})`, 'data-segno': `${figura}${indice}` });
  const w = width || 32;
  const h = height || 32;
  const cerchio = (riempimento, testo) => {
    g.append(nuovo('circle', { cx: w / 2, cy: h / 2, r: Math.min(w, h) / 2 - 1, fill: riempimento, stroke: '#222' }));
    const t = nuovo('text', { x: w / 2, y: h / 2 + 5, 'text-anchor': 'middle', 'font-size': 14, 'font-weight': 'bold', fill: '#fff' });
    t.textContent = testo;
    g.append(t);
  };
  switch (figura) {
    case 'burraco': cerchio('#b8860b', 'B'); break;
    case 'pozzetto': cerchio('#1f5fa8', 'P'); break;
    case 'chiusura': cerchio('#c0392b', 'C'); break;
    case 'turno':
      g.append(nuovo('circle', { cx: w / 2, cy: h / 2, r: Math.min(w, h) / 2, fill: '#2e8b57' }));
      for (const [dx, angolo] of [[-8, -20], [0, 0], [8, 20]]) {
        g.append(nuovo('rect', { x: w / 2 - 7 + dx, y: h / 2 - 16, width: 14, height: 20, rx: 2, fill: '#fff', stroke: '#333', transform: `rotate(${angolo} ${w / 2} ${h / 2 + 10})` }));
      }
      g.append(nuovo('ellipse', { cx: w / 2, cy: h / 2 + 12, rx: 10, ry: 7, fill: '#f2c29b', stroke: '#a86e48' }));
      break;
    case 'varie':
      if (indice === 1 || indice === 2 || indice === 16) cerchio(indice === 2 ? '#888' : '#b8860b', 'K');
      else if (indice >= 3 && indice <= 5) {
        const punte = { 3: 'M0 16L24 4L24 28Z', 4: 'M16 0L28 24L4 24Z', 5: 'M24 16L0 4L0 28Z' };
        g.append(nuovo('path', { d: punte[indice], fill: '#f2c29b', stroke: '#a86e48', 'stroke-width': 2 }));
      } else g.append(nuovo('path', { d: 'M0 0L16 8L0 16Z', fill: '#ff0' }));
      break;
    default: break;
  }
  return g;
}

const famiglie = {
  'Comic Sans MS': "'Comic Sans MS', 'Comic Neue', cursive",
  Arial: "Arial, 'Liberation Sans', sans-serif",
  'Courier New': "'Courier New', 'Liberation Mono', monospace",
  'MS Sans Serif': "'MS Sans Serif', 'Liberation Sans', sans-serif",
};
const misuratore = document.createElement('canvas').getContext('2d');

function etichettaSvg(e) {
  const pixel = Math.max(1, Math.round((e.punti * 96) / 72));
  const font = `${e.grassetto ? 'bold ' : ''}${pixel}px ${famiglie[e.famiglia] ?? e.famiglia}`;
  let [left, top, width, height] = e.posto;
  let ancora = { sinistra: 'start', centro: 'middle', destra: 'end' }[e.allineamento];
  misuratore.font = font;
  if (e.autoDimensione) {
    // The layout's own text fixes the edge or middle a later text keeps.
    const larghezza = misuratore.measureText(e.testo).width;
    const iniziale = misuratore.measureText(e.testoIniziale).width;
    if (e.allineamento === 'centro') left += (iniziale - larghezza) / 2;
    else if (e.allineamento === 'destra') left += iniziale - larghezza;
    width = larghezza;
    height = pixel * 1.25;
    ancora = 'start';
  }
  const g = nuovo('g', { 'data-etichetta': e.nome });
  if (e.sfondo !== null) g.append(nuovo('rect', { x: left, y: top, width, height, fill: colore(e.sfondo) }));
  if (e.bordo) g.append(nuovo('rect', { x: left + 0.5, y: top + 0.5, width: width - 1, height: height - 1, fill: 'none', stroke: '#646464' }));
  if (!e.testo) return g;
  const x = ancora === 'start' ? left + (e.bordo ? 2 : 0) : ancora === 'middle' ? left + width / 2 : left + width - (e.bordo ? 2 : 0);
  const righe = e.aCapo ? aCapo(e.testo, width) : [e.testo];
  righe.forEach((riga, i) => {
    const t = nuovo('text', { x, y: top + pixel * (1 + i * 1.2), 'text-anchor': ancora, fill: colore(e.colore) });
    t.style.font = font;
    t.textContent = riga;
    g.append(t);
  });
  return g;
}

function aCapo(testo, larghezza) {
  const righe = [];
  let riga = '';
  for (const parola of testo.split(/\s+/)) {
    const prova = riga ? `${riga} ${parola}` : parola;
    if (riga && misuratore.measureText(prova).width > larghezza) {
      righe.push(riga);
      riga = parola;
    } else riga = prova;
  }
  if (riga) righe.push(riga);
  return righe;
}

function sfondo(svg, tavolo) {
  const defs = nuovo('defs');
  defs.innerHTML = `
    <linearGradient id="legno" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#865226"/><stop offset=".5" stop-color="#74441c"/><stop offset="1" stop-color="#5e3614"/></linearGradient>
    <radialGradient id="panno" cx=".5" cy=".5" r=".7"><stop offset="0" stop-color="#1e8e86"/><stop offset="1" stop-color="#10645e"/></radialGradient>
    <clipPath id="taglioTavolo"><rect width="${LARGHEZZA}" height="${ALTEZZA}"/></clipPath>`;
  svg.append(defs);
  svg.append(nuovo('rect', { width: LARGHEZZA, height: ALTEZZA, fill: 'url(#legno)' }));
  svg.append(nuovo('rect', { x: 28, y: 28, width: 962, height: 644, fill: 'url(#panno)', stroke: '#241406' }));
  for (const [x, y, w, h] of tavolo.aree ?? []) {
    if (w > 5 && h > 5) svg.append(nuovo('rect', { x: x + 2.5, y: y + 2.5, width: w - 5, height: h - 5, rx: 6, fill: 'none', stroke: 'rgba(255,255,255,.16)' }));
  }
  svg.append(nuovo('rect', { x: 28.5, y: 442.5, width: 120, height: 229, rx: 5, fill: '#b4e6b4', stroke: '#5a9a5a' }));
  const r = tavolo.riquadro;
  if (r && r.posto[2] > 0) {
    const [x, y, w, h] = r.posto;
    svg.append(nuovo('rect', { x: x + 1, y: y + 1, width: w - 2, height: h - 2, rx: 8, fill: colore(r.sfondo), stroke: colore(r.bordo), 'stroke-width': 2 }));
  }
  const b = tavolo.barraTallone;
  if (b?.visibile && b.posto[2] > 0) {
    const [x, y, w, h] = b.posto;
    const pieno = (h * Math.max(0, Math.min(108, b.valore))) / 108;
    svg.append(nuovo('rect', { x, y, width: w, height: h, fill: colore(b.sfondo) }));
    svg.append(nuovo('rect', { x, y: y + h - pieno, width: w, height: pieno, fill: colore(b.colore) }));
  }
}

// The move grid: the hand's last lines that fit, newest at the bottom.
function grigliaMosse(svg, log) {
  const [x, y, w, h] = log?.posto ?? [0, 0, 0, 0];
  if (w <= 0 || h <= 0) return;
  svg.append(nuovo('rect', { x, y, width: w, height: h, fill: '#d8f0d0' }));
  const altezzaRiga = 16;
  const righe = log.righe.slice(-Math.floor(h / altezzaRiga));
  righe.forEach((riga, i) => {
    const t = nuovo('text', { x: x + 4, y: y + altezzaRiga * (i + 1) - 4, 'font-size': 11, fill: '#113' });
    t.textContent = riga.testo;
    svg.append(t);
  });
}

// The whole table, in the model's stacking order.
export function disegnaTavolo(svg, tavolo, mazzo) {
  svg.replaceChildren();
  const piano = nuovo('g', { 'clip-path': 'url(#taglioTavolo)' });
  sfondo(svg, tavolo);
  svg.append(piano);
  grigliaMosse(piano, tavolo.log);
  const elementi = [
    ...tavolo.carte.map((c) => [c.livello, () => cartaSvg(mazzo, c.figura, c.indice, c.posto), c]),
    ...tavolo.segni.map((s) => [s.livello, () => segnoSvg(s)]),
    ...tavolo.etichette.map((e) => [e.livello, () => etichettaSvg(e)]),
  ].sort((a, b) => a[0] - b[0]);
  const frammento = document.createDocumentFragment();
  for (const [, crea, carta] of elementi) {
    const elemento = crea();
    if (carta) elemento.dataset.numero = carta.numero;
    frammento.append(elemento);
  }
  piano.append(frammento);
}

// A card flying from one place to another over the table; resolves when it lands.
export function volo(svg, mazzo, carta, da, a, durata) {
  const [w, h] = [carta?.posto[2] ?? 71, carta?.posto[3] ?? 96];
  const figura = carta ? cartaSvg(mazzo, carta.figura, carta.indice, [0, 0, w, h]) : nuovo('g');
  const g = nuovo('g');
  g.append(figura);
  svg.append(g);
  return new Promise((fatto) => {
    const inizio = performance.now();
    const passo = (ora) => {
      const t = durata > 0 ? Math.min(1, (ora - inizio) / durata) : 1;
      g.setAttribute('transform', `translate(${da[0] + (a[0] - da[0]) * t} ${da[1] + (a[1] - da[1]) * t})`);
      if (t < 1) requestAnimationFrame(passo);
      else fatto();
    };
    passo(inizio);
  });
}
