// The charts of the match summary and of the statistics: two series of
// points, each with its label. Built element by element, the names as text.
const SVG = 'http://www.w3.org/2000/svg';
const [LARGHEZZA, ALTEZZA, MARGINE] = [600, 220, 30];
const COLORI = ['#1f5fa8', '#c0392b'];

function elemento(nome, attributi, ...figli) {
  const e = document.createElementNS(SVG, nome);
  for (const [chiave, valore] of Object.entries(attributi)) e.setAttribute(chiave, String(valore));
  e.append(...figli);
  return e;
}

// etichette: for each series, the words before its names and the names,
// each name a <tspan class="nome"> of its own, joined by " - ".
export function grafico(svg, serie, etichette) {
  const valori = serie.flat();
  const massimo = Math.max(1, ...valori);
  const minimo = Math.min(0, ...valori);
  const punti = Math.max(1, serie[0].length - 1);
  const x = (i) => MARGINE + ((LARGHEZZA - 2 * MARGINE) * i) / punti;
  const y = (v) => ALTEZZA - MARGINE - ((ALTEZZA - 2 * MARGINE) * (v - minimo)) / (massimo - minimo || 1);
  svg.replaceChildren(
    elemento('line', { x1: MARGINE, y1: y(0), x2: LARGHEZZA - MARGINE, y2: y(0), stroke: '#999' }),
    ...serie.flatMap((s, k) => {
      const { prima, nomi } = etichette[k];
      const testo = elemento('text', { x: MARGINE + 4, y: 14 + 14 * k, fill: COLORI[k], 'font-size': 12 }, prima);
      nomi.forEach((nome, i) => testo.append(i ? ' - ' : '', elemento('tspan', { class: 'nome' }, nome)));
      return [
        elemento('polyline', { fill: 'none', stroke: COLORI[k], 'stroke-width': 2, points: s.map((v, i) => `${x(i)},${y(v)}`).join(' ') }),
        testo,
      ];
    }),
  );
}
