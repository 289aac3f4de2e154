// The charts of the match summary and of the statistics, as the desktop
// draws them: a scale of round steps with its values, a label under each
// point (the hand, or the game), each series a line through its points
// with their values, and a legend. Built element by element, names as text.
const SVG = 'http://www.w3.org/2000/svg';
const [LARGHEZZA, ALTEZZA] = [600, 240];
const CARATTERE = 11;
// Values are written beside the points only while they have room.
const PUNTI_CON_VALORI = 24;

function elemento(nome, attributi, ...figli) {
  const e = document.createElementNS(SVG, nome);
  for (const [chiave, valore] of Object.entries(attributi)) e.setAttribute(chiave, String(valore));
  e.append(...figli);
  return e;
}

// A step of 1, 2 or 5 times a power of ten that gives about five grid lines.
function passoGriglia(ampiezza) {
  const grezzo = ampiezza / 5;
  const potenza = 10 ** Math.floor(Math.log10(grezzo));
  return [1, 2, 5].map((f) => f * potenza).find((passo) => grezzo <= passo) ?? 10 * potenza;
}

// punti: the label under each point; serie: [{valori, colore, prima, nomi}],
// the legend telling the words before the names, then each name a
// <tspan class="nome"> of its own, joined by " - ".
export function grafico(svg, punti, serie) {
  svg.setAttribute('viewBox', `0 0 ${LARGHEZZA} ${ALTEZZA}`);
  const valori = serie.flatMap((s) => s.valori);
  let minimo = Math.min(0, ...valori);
  let massimo = Math.max(0, ...valori);
  if (massimo - minimo < 1) massimo = minimo + 1;
  const passo = passoGriglia(massimo - minimo);
  minimo = Math.floor(minimo / passo) * passo;
  massimo = Math.ceil(massimo / passo) * passo;
  const sinistra = 8 + 0.6 * CARATTERE * Math.max(String(minimo).length, String(massimo).length);
  const area = { x: sinistra, y: 2.2 * CARATTERE + 8, larghezza: LARGHEZZA - sinistra - 12, altezza: ALTEZZA - 4.4 * CARATTERE - 16 };
  const y = (v) => area.y + area.altezza - ((v - minimo) / (massimo - minimo)) * area.altezza;
  const x = (i) => (punti.length > 1 ? area.x + (i * area.larghezza) / (punti.length - 1) : area.x + area.larghezza / 2);

  const figli = [];
  for (let v = minimo; v <= massimo + passo / 2; v += passo) {
    figli.push(elemento('line', { x1: area.x, y1: y(v), x2: area.x + area.larghezza, y2: y(v), stroke: v === 0 ? '#808000' : '#c0c080' }));
    figli.push(elemento('text', { class: 'scala', x: area.x - 4, y: y(v) + CARATTERE / 3, 'text-anchor': 'end', 'font-size': CARATTERE }, String(v)));
  }
  // About a dozen labels along the bottom, however many points.
  const ogni = Math.max(1, Math.ceil(punti.length / 12));
  punti.forEach((testo, i) => {
    if (i % ogni === 0) figli.push(elemento('text', { class: 'ascissa', x: x(i), y: area.y + area.altezza + CARATTERE + 4, 'text-anchor': 'middle', 'font-size': CARATTERE, fill: '#808000' }, String(testo)));
  });
  let legenda = area.x;
  serie.forEach(({ valori: vs, colore, prima, nomi }, k) => {
    const gruppo = elemento('g', { class: 'serie' });
    const posti = vs.slice(0, punti.length).map((v, i) => [x(i), y(v), v]);
    gruppo.append(elemento('polyline', { fill: 'none', stroke: colore, 'stroke-width': 2, points: posti.map(([px, py]) => `${px},${py}`).join(' ') }));
    for (const [px, py, v] of posti) {
      gruppo.append(elemento('circle', { cx: px, cy: py, r: 3, fill: colore }));
      if (posti.length <= PUNTI_CON_VALORI) gruppo.append(elemento('text', { class: 'valore', x: px, y: py + (k ? CARATTERE + 3 : -5), 'text-anchor': 'middle', 'font-size': CARATTERE - 1, fill: colore }, String(v)));
    }
    const testo = elemento('text', { x: legenda + 18, y: CARATTERE + 4, fill: colore, 'font-size': CARATTERE + 1 }, prima);
    nomi.forEach((nome, i) => testo.append(i ? ' - ' : '', elemento('tspan', { class: 'nome' }, nome)));
    gruppo.append(elemento('rect', { x: legenda, y: 5, width: 14, height: CARATTERE, fill: colore }), testo);
    figli.push(gruppo);
    // The next legend starts after this one's words, as far as they can be told without measuring.
    legenda += 40 + 0.6 * (CARATTERE + 1) * (prima.length + nomi.join(' - ').length);
  });
  svg.replaceChildren(...figli);
}
