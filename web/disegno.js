// Paints the core's table model on a canvas at the window's size: the
// desktop's table (1018 x 763) scaled to fit. Cards come from a sheet the
// build draws from the deck's SVG; each card is one copy from that sheet, so
// a jump repaints the whole table in a millisecond or two.
export const LARGHEZZA = 1018;
export const ALTEZZA = 763;

const colore = (c) => `#${(c ?? 0).toString(16).padStart(6, '0')}`;

// The deck as the build drew it: one sheet of every card, and where each
// card lies on it in the deck's units. The sheet is decoded off the page's thread.
// The two requests may have been made already.
export async function caricaMazzo(cartella, [indiceChiesto, foglioChiesto] = []) {
  const [indice, foglio] = await Promise.all([
    (indiceChiesto ?? fetch(`${cartella}/carte.json`)).then((r) => r.json()),
    (foglioChiesto ?? fetch(`${cartella}/carte.png`)).then((r) => r.blob()).then((b) => createImageBitmap(b)),
  ]);
  return { foglio, scala: indice.scala, limiti: indice.carte };
}

// A card at its place, by the deck element the core names for it; an
// element the deck lacks is a plain card with a red cross, as on the desktop.
function disegnaCarta(ctx, mazzo, elemento, left, top, width, height) {
  const limiti = mazzo?.limiti[elemento];
  if (limiti) {
    const [x, y, w, h] = limiti.map((v) => v * mazzo.scala);
    ctx.drawImage(mazzo.foglio, x, y, w, h, left, top, width, height);
    return;
  }
  ctx.fillStyle = '#fff';
  ctx.strokeStyle = '#444';
  ctx.fillRect(left, top, width, height);
  ctx.strokeRect(left + 0.5, top + 0.5, width - 1, height - 1);
  ctx.strokeStyle = '#c00';
  ctx.lineWidth = 2;
  ctx.beginPath();
  ctx.moveTo(left, top);
  ctx.lineTo(left + width, top + height);
  ctx.moveTo(left + width, top);
  ctx.lineTo(left, top + height);
  ctx.stroke();
  ctx.lineWidth = 1;
}

// The markers of the table, drawn plainly: a king for a burraco, a well for
// the pozzetto, a stop sign for the closing, a fan of cards for the turn, a
// hand pointing at the card taken.
function disegnaSegno(ctx, { picture: figura, index: indice, box: [left, top, width, height] }) {
  const w = width || 32;
  const h = height || 32;
  ctx.save();
  ctx.translate(left, top);
  const cerchio = (riempimento, testo) => {
    ctx.fillStyle = riempimento;
    ctx.strokeStyle = '#222';
    ctx.beginPath();
    ctx.arc(w / 2, h / 2, Math.min(w, h) / 2 - 1, 0, 2 * Math.PI);
    ctx.fill();
    ctx.stroke();
    ctx.fillStyle = '#fff';
    ctx.font = `bold ${Math.round(Math.min(w, h) * 0.5)}px 'Liberation Sans', Arial, sans-serif`;
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillText(testo, w / 2, h / 2 + 1);
  };
  const poligono = (punti, riempimento, bordo) => {
    ctx.beginPath();
    punti.forEach(([x, y], i) => (i ? ctx.lineTo(x, y) : ctx.moveTo(x, y)));
    ctx.closePath();
    ctx.fillStyle = riempimento;
    ctx.fill();
    ctx.strokeStyle = bordo;
    ctx.lineWidth = 2;
    ctx.stroke();
  };
  switch (figura) {
    case 'burraco': cerchio('#b8860b', 'B'); break;
    case 'pozzetto': cerchio('#1f5fa8', 'P'); break;
    case 'closing': cerchio('#c0392b', 'C'); break;
    case 'turn':
      ctx.fillStyle = '#2e8b57';
      ctx.beginPath();
      ctx.arc(w / 2, h / 2, Math.min(w, h) / 2, 0, 2 * Math.PI);
      ctx.fill();
      for (const angolo of [-0.35, 0, 0.35]) {
        ctx.save();
        ctx.translate(w / 2, h / 2 + 10);
        ctx.rotate(angolo);
        ctx.fillStyle = '#fff';
        ctx.strokeStyle = '#333';
        ctx.fillRect(-7, -26, 14, 20);
        ctx.strokeRect(-7, -26, 14, 20);
        ctx.restore();
      }
      ctx.fillStyle = '#f2c29b';
      ctx.beginPath();
      ctx.ellipse(w / 2, h / 2 + 12, 10, 7, 0, 0, 2 * Math.PI);
      ctx.fill();
      break;
    case 'various':
      if (indice === 1 || indice === 2 || indice === 16) cerchio(indice === 2 ? '#888' : '#b8860b', 'K');
      else if (indice === 3) poligono([[0, h / 2], [w, 0], [w, h]], '#f2c29b', '#a86e48');
      else if (indice === 4) poligono([[w / 2, 0], [w, h], [0, h]], '#f2c29b', '#a86e48');
      else if (indice === 5) poligono([[w, h / 2], [0, 0], [0, h]], '#f2c29b', '#a86e48');
      else poligono([[0, 0], [w, h / 2], [0, h]], '#ff0', '#880');
      break;
    default: break;
  }
  ctx.restore();
}

const famiglie = {
  'Comic Sans MS': "'Comic Sans MS', 'Comic Neue', cursive",
  Arial: "Arial, 'Liberation Sans', sans-serif",
  'Courier New': "'Courier New', 'Liberation Mono', monospace",
  'MS Sans Serif': "'MS Sans Serif', 'Liberation Sans', sans-serif",
};

function aCapo(ctx, testo, larghezza) {
  const righe = [];
  let riga = '';
  for (const parola of testo.split(/\s+/)) {
    const prova = riga ? `${riga} ${parola}` : parola;
    if (riga && ctx.measureText(prova).width > larghezza) {
      righe.push(riga);
      riga = parola;
    } else riga = prova;
  }
  if (riga) righe.push(riga);
  return righe;
}

function disegnaEtichetta(ctx, e) {
  const pixel = Math.max(1, Math.round((e.font.points * 96) / 72));
  ctx.font = `${e.font.bold ? 'bold ' : ''}${pixel}px ${famiglie[e.font.family] ?? e.font.family}`;
  let [left, top, width, height] = e.box;
  let allineamento = e.align;
  if (e.auto_size) {
    // The layout's own text fixes the edge or middle a later text keeps.
    const larghezza = ctx.measureText(e.text).width;
    const iniziale = ctx.measureText(e.initial_text).width;
    if (allineamento === 'center') left += (iniziale - larghezza) / 2;
    else if (allineamento === 'right') left += iniziale - larghezza;
    width = larghezza;
    height = pixel * 1.25;
    allineamento = 'left';
  }
  if (e.background !== null) {
    ctx.fillStyle = colore(e.background);
    ctx.fillRect(left, top, width, height);
  }
  let margine = 0;
  if (e.border) {
    ctx.strokeStyle = '#646464';
    ctx.lineWidth = 1;
    ctx.strokeRect(left + 0.5, top + 0.5, width - 1, height - 1);
    margine = 2;
  }
  if (!e.text) return;
  ctx.fillStyle = colore(e.color);
  ctx.textBaseline = 'alphabetic';
  ctx.textAlign = allineamento;
  const x = allineamento === 'left' ? left + margine : allineamento === 'center' ? left + width / 2 : left + width - margine;
  const righe = e.wrap ? aCapo(ctx, e.text, width) : [e.text];
  righe.forEach((riga, i) => ctx.fillText(riga, x, top + pixel * (1 + i * 1.2)));
}

// The felt in its wooden frame, the outlines of the areas, the panel behind
// the hand and score labels, the players' frame and the stock bar.
function disegnaSfondo(ctx, tavolo) {
  const legno = ctx.createLinearGradient(0, 0, 0, ALTEZZA);
  legno.addColorStop(0, '#865226');
  legno.addColorStop(0.5, '#74441c');
  legno.addColorStop(1, '#5e3614');
  ctx.fillStyle = legno;
  ctx.fillRect(0, 0, LARGHEZZA, ALTEZZA);
  const panno = ctx.createRadialGradient(509, 350, 0, 509, 350, 620);
  panno.addColorStop(0, '#1e8e86');
  panno.addColorStop(1, '#10645e');
  ctx.fillStyle = panno;
  ctx.fillRect(28, 28, 962, 644);
  ctx.strokeStyle = '#b08048';
  ctx.lineWidth = 2;
  ctx.strokeRect(26, 26, 966, 648);
  ctx.lineWidth = 1;
  ctx.strokeStyle = 'rgba(255,255,255,.16)';
  for (const [x, y, w, h] of Object.values(tavolo.areas ?? {})) {
    if (w > 5 && h > 5) {
      ctx.beginPath();
      ctx.roundRect(x + 2.5, y + 2.5, w - 5, h - 5, 6);
      ctx.stroke();
    }
  }
  ctx.fillStyle = '#b4e6b4';
  ctx.strokeStyle = '#5a9a5a';
  ctx.beginPath();
  ctx.roundRect(28.5, 442.5, 120, 229, 5);
  ctx.fill();
  ctx.stroke();
  const r = tavolo.frame;
  if (r && r.box[2] > 0) {
    const [x, y, w, h] = r.box;
    ctx.fillStyle = colore(r.background);
    ctx.strokeStyle = colore(r.border);
    ctx.lineWidth = 2;
    ctx.beginPath();
    ctx.roundRect(x + 1, y + 1, w - 2, h - 2, 8);
    ctx.fill();
    ctx.stroke();
    ctx.lineWidth = 1;
  }
  const b = tavolo.stock_bar;
  if (b?.visible && b.box[2] > 0) {
    const [x, y, w, h] = b.box;
    const pieno = (h * Math.max(0, Math.min(108, b.value))) / 108;
    ctx.fillStyle = colore(b.background);
    ctx.fillRect(x, y, w, h);
    ctx.fillStyle = colore(b.color);
    ctx.fillRect(x, y + h - pieno, w, pieno);
  }
  const [x, y, w, h] = tavolo.move_grid?.box ?? [0, 0, 0, 0];
  if (w > 0 && h > 0) {
    // The move grid: the hand's last lines that fit, newest at the bottom.
    ctx.fillStyle = '#d8f0d0';
    ctx.fillRect(x, y, w, h);
    ctx.fillStyle = '#113';
    ctx.font = "11px 'Liberation Sans', Arial, sans-serif";
    ctx.textAlign = 'left';
    tavolo.move_grid.rows.slice(-Math.floor(h / 16)).forEach((riga, i) => ctx.fillText(riga.text, x + 4, y + 16 * (i + 1) - 4));
  }
}

// The canvas of the table: it follows its box's size and the screen's
// density, and paints the table scaled to fit, centred.
export class Tavolo {
  constructor(canvas) {
    this.canvas = canvas;
    this.ctx = canvas.getContext('2d');
    this.mazzo = null;
    this.tavolo = null;
    this.base = null; // the table as last painted, under a flight
    // A box that changed since the table was painted (a table painted as
    // the box changed is already at its size).
    new ResizeObserver(() => {
      const [larghezza, altezza] = this.dimensione();
      if (canvas.width !== larghezza || canvas.height !== altezza) this.ridisegna();
    }).observe(canvas);
    // A canvas asks for no font by itself: the faces standing in for the
    // Windows ones are loaded here, and the table painted again with them.
    const facce = ["10px 'Comic Neue'", "bold 10px 'Comic Neue'", "10px 'Liberation Sans'", "bold 10px 'Liberation Sans'"];
    Promise.all(facce.map((faccia) => document.fonts.load(faccia))).then(() => this.ridisegna(), () => {});
  }

  // The canvas's size in the screen's pixels, as its box is now.
  dimensione() {
    const rapporto = window.devicePixelRatio || 1;
    return [Math.max(1, Math.round(this.canvas.clientWidth * rapporto)), Math.max(1, Math.round(this.canvas.clientHeight * rapporto))];
  }

  // From the table's pixels to the canvas's.
  misura() {
    const [larghezza, altezza] = this.dimensione();
    if (this.canvas.width !== larghezza || this.canvas.height !== altezza) {
      this.canvas.width = larghezza;
      this.canvas.height = altezza;
    }
    const scala = Math.min(larghezza / LARGHEZZA, altezza / ALTEZZA);
    return [scala, 0, 0, scala, (larghezza - LARGHEZZA * scala) / 2, (altezza - ALTEZZA * scala) / 2];
  }

  disegna(tavolo, mazzo) {
    this.tavolo = tavolo;
    this.mazzo = mazzo;
    this.ridisegna();
  }

  ridisegna() {
    const { ctx, tavolo } = this;
    if (!tavolo) return;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(0, 0, this.canvas.width, this.canvas.height);
    ctx.setTransform(...this.misura());
    ctx.save();
    ctx.beginPath();
    ctx.rect(0, 0, LARGHEZZA, ALTEZZA);
    ctx.clip();
    disegnaSfondo(ctx, tavolo);
    const elementi = [
      ...tavolo.cards.map((c) => [c.level, () => disegnaCarta(ctx, this.mazzo, c.element, ...c.box)]),
      ...tavolo.markers.map((s) => [s.level, () => disegnaSegno(ctx, s)]),
      ...tavolo.labels.map((e) => [e.level, () => disegnaEtichetta(ctx, e)]),
    ].sort((a, b) => a[0] - b[0]);
    for (const [, disegna] of elementi) disegna();
    ctx.restore();
    this.base = null;
  }

  // A card flying from one place to another over the table as painted;
  // resolves when it lands, where it stays until the table is painted again.
  volo(carta, da, a, durata) {
    const { ctx, canvas } = this;
    const [w, h] = [carta?.box[2] ?? 71, carta?.box[3] ?? 96];
    const base = new OffscreenCanvas(canvas.width, canvas.height);
    base.getContext('2d').drawImage(canvas, 0, 0);
    return new Promise((fatto) => {
      const inizio = performance.now();
      const passo = (ora) => {
        const t = durata > 0 ? Math.min(1, (ora - inizio) / durata) : 1;
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.drawImage(base, 0, 0);
        ctx.setTransform(...this.misura());
        if (carta) disegnaCarta(ctx, this.mazzo, carta.element, da[0] + (a[0] - da[0]) * t, da[1] + (a[1] - da[1]) * t, w, h);
        if (t < 1) requestAnimationFrame(passo);
        else fatto();
      };
      passo(inizio);
    });
  }
}
