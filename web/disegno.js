// Paints the table as data (the core's table, as "zarvo-cli table FILE
// --to N --json" prints it) as the desktop's table window paints its model:
// the felt, then the players' frame, the labels, the cards and the markers
// bottom to top in stacking order, then the buttons, the stock bar and the
// move grid above them all. Where the model's values alone do not say how
// (the order of things on one level, the box a text is cut at, the rows the
// grid shows), the core says it in the data for both faces.
//
// The pictures are the desktop's: each card drawn from the deck's SVG at the
// screen's pixels, and the felt, the markers and the icons drawn by the
// desktop's own code when the page is built (figure/, one sheet per pixel
// ratio, loaded when a table first needs it).

// The wood around the table where the canvas is wider or taller than it.
const LEGNO = '#74441c';
// Fonts of the desktop the game client runs on, and the free ones the page
// brings in their place, as the desktop finds them where they are missing.
const FAMIGLIE = {
  'Comic Sans MS': "'Comic Sans MS', 'Comic Neue', cursive",
  Arial: "Arial, 'Liberation Sans', sans-serif",
};

const colore = (c) => `#${(c ?? 0).toString(16).padStart(6, '0')}`;

// To the nearest whole pixel, halves to the even neighbour, as the core
// rounds every box of the layout.
export function arrotonda(valore) {
  const vicino = Math.round(valore);
  return Math.abs(valore % 1) === 0.5 && vicino % 2 !== 0 ? vicino - 1 : vicino;
}
const riquadro = (box) => box.map(arrotonda);

// A box of table units on a canvas drawn at scala from (x0, y0): each edge
// rounded on its own, as the desktop places its controls.
function inPixel([left, top, width, height], scala, [x0, y0]) {
  const sinistra = Math.round(left * scala);
  const alto = Math.round(top * scala);
  return [x0 + sinistra, y0 + alto, Math.round((left + width) * scala) - sinistra, Math.round((top + height) * scala) - alto];
}

const comeJson = (risposta) => Promise.resolve(risposta).then((r) => {
  if (!r.ok) throw new Error(`${r.url}: ${r.status}`);
  return r.json();
});

async function immagine(indirizzo) {
  const figura = new Image();
  figura.src = indirizzo;
  await figura.decode();
  return figura;
}

// What the table is drawn with: the deck, and the sheets of the pictures and
// of the felt the build drew at pixel ratios 1, 2 and 3 (figure.json says
// where each picture lies on them). Requests already made may be given.
export async function caricaRisorse({ figure, carte } = {}) {
  const [indice, posti, mazzo] = await Promise.all([
    comeJson(figure ?? fetch('figure/figure.json')),
    comeJson(carte ?? fetch('mazzo/carte.json')),
    immagine('mazzo/tigullio-international.svg'),
  ]);
  return new Risorse(indice, posti, mazzo);
}

class Risorse {
  constructor(indice, posti, mazzo) {
    this.indice = indice;
    this.posti = posti; // where each card's element lies in the deck's document
    this.mazzo = mazzo;
    this.fogli = new Map(); // 'figure@2' -> {immagine, promessa}
    this.carte = new Map(); // 'king_spade@142x192' -> canvas
    this.misureCarte = []; // the two card sizes drawn last, whose cards are kept
  }

  // The sheets' ratio for a scale: the smallest that is not coarser.
  rapporto(scala) {
    const { rapporti } = this.indice;
    return rapporti.find((r) => r >= scala - 1e-3) ?? rapporti.at(-1);
  }

  // A sheet ('figure' or 'feltro') at the ratio for the scale, or, while it
  // arrives, one of another ratio (or null): arrivato is called once it is here.
  foglio(nome, scala, arrivato) {
    const rapporto = this.rapporto(scala);
    const voce = this.carica(nome, rapporto);
    if (voce.immagine) return { immagine: voce.immagine, rapporto };
    voce.promessa.then(arrivato, () => {});
    for (const r of this.indice.rapporti) {
      const altra = this.fogli.get(`${nome}@${r}`);
      if (altra?.immagine) return { immagine: altra.immagine, rapporto: r };
    }
    return null;
  }

  carica(nome, rapporto) {
    const chiave = `${nome}@${rapporto}`;
    let voce = this.fogli.get(chiave);
    if (!voce) {
      voce = { immagine: null };
      voce.promessa = fetch(`figure/${chiave}.png`).then((r) => r.blob()).then((b) => createImageBitmap(b))
        .then((bitmap) => { voce.immagine = bitmap; });
      this.fogli.set(chiave, voce);
    }
    return voce;
  }

  // Both sheets at the ratio for the scale, for a picture that must not wait.
  prepara(scala) {
    const rapporto = this.rapporto(scala);
    return Promise.all(['figure', 'feltro'].map((nome) => this.carica(nome, rapporto).promessa));
  }

  // A card drawn from the deck at this many pixels, as the desktop draws it:
  // the element's own box, as the desktop's renderer measures it, stretched
  // to the card. Null for an element the deck lacks.
  carta(elemento, larghezza, altezza) {
    const posto = this.posti[elemento];
    const limiti = this.indice.carte[elemento];
    if (!posto || !limiti) return null;
    const misura = `${larghezza}x${altezza}`;
    if (this.misureCarte[0] !== misura) {
      if (this.misureCarte[1] !== misura) {
        const vecchia = this.misureCarte[1];
        for (const chiave of this.carte.keys()) if (chiave.endsWith(`@${vecchia}`)) this.carte.delete(chiave);
      }
      this.misureCarte = [misura, this.misureCarte[0]];
    }
    const chiave = `${elemento}@${misura}`;
    let tela = this.carte.get(chiave);
    if (!tela) {
      tela = new OffscreenCanvas(larghezza, altezza);
      const [x, y, w, h] = limiti;
      tela.getContext('2d').drawImage(this.mazzo, posto[0] + x, posto[1] + y, w, h, 0, 0, larghezza, altezza);
      this.carte.set(chiave, tela);
    }
    return tela;
  }
}

// A picture over its box: where the picture has the box's size in pixels it
// is put on whole pixels as it is, otherwise stretched to the box, as the
// desktop draws its pictures.
function dipingiFigura(ctx, sorgente, [sx, sy, sw, sh], [left, top, width, height], scala, [x0, y0]) {
  const x = x0 + left * scala;
  const y = y0 + top * scala;
  if (Math.abs(width * scala - sw) < 1 && Math.abs(height * scala - sh) < 1) {
    ctx.drawImage(sorgente, sx, sy, sw, sh, Math.round(x), Math.round(y), sw, sh);
  } else {
    ctx.drawImage(sorgente, sx, sy, sw, sh, x, y, width * scala, height * scala);
  }
}

// A card the deck lacks: a plain card with a red cross.
function cartaMancante(ctx, [left, top, width, height]) {
  ctx.fillStyle = '#fff';
  ctx.strokeStyle = '#444';
  ctx.lineWidth = 1;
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
}

// A font as the desktop asks for it: the pixel size its points have on the
// 96 dpi screen the layout was made for.
function carattere({ family, points, bold }) {
  const pixel = Math.max(1, arrotonda((points * 96) / 72));
  return `${bold ? 'bold ' : ''}${pixel}px ${FAMIGLIE[family] ?? family}`;
}

// How tall a font's lines are, in whole pixels as the desktop's font engine
// gives them: the build measured the table's fonts there (figure.json);
// another is measured here.
function metrica(ctx, indice, font) {
  const { family, points, bold } = font;
  const misurata = indice.caratteri?.[`${family}|${arrotonda((points * 96) / 72)}|${bold ? 1 : 0}`];
  if (misurata) return misurata;
  const m = ctx.measureText('');
  return { ascent: Math.round(m.fontBoundingBoxAscent), descent: Math.round(m.fontBoundingBoxDescent), leading: 0 };
}

// Words to lines no wider than the box; a word longer than a line stays
// whole on a line of its own.
function aCapo(ctx, testo, larghezza) {
  const righe = [];
  let riga = '';
  for (const parola of testo.split(/\s+/).filter(Boolean)) {
    const prova = riga ? `${riga} ${parola}` : parola;
    if (riga && ctx.measureText(prova).width > larghezza) {
      righe.push(riga);
      riga = parola;
    } else riga = prova;
  }
  if (riga) righe.push(riga);
  return righe;
}

// A text in its box, cut at the box: aligned left, centred or right, at the
// top of the box or in its middle; wrapped at words when asked.
function scriviTesto(ctx, metriche, testo, [left, top, width, height], { align, centrata = false, wrap = false }) {
  const { ascent, descent, leading } = metriche;
  const righe = wrap ? aCapo(ctx, testo, width) : [testo];
  const altezzaRiga = ascent + descent;
  const altezza = righe.length * altezzaRiga + (righe.length - 1) * leading;
  ctx.save();
  ctx.beginPath();
  ctx.rect(left, top, width, height);
  ctx.clip();
  ctx.textAlign = 'left';
  ctx.textBaseline = 'alphabetic';
  let y = top + (centrata ? (height - altezza) / 2 : 0);
  for (const riga of righe) {
    const larghezza = ctx.measureText(riga).width;
    const x = align === 'center' ? left + (width - larghezza) / 2 : align === 'right' ? left + width - larghezza : left;
    ctx.fillText(riga, x, y + ascent);
    y = Math.ceil(y + altezzaRiga + leading);
  }
  ctx.restore();
}

function dipingiEtichetta(ctx, indice, e) {
  ctx.font = carattere(e.font);
  const metriche = metrica(ctx, indice, e.font);
  let posto = riquadro(e.box);
  let testo = e.text_box && riquadro(e.text_box);
  let align = e.align;
  if (e.auto_size) {
    // The layout's own text fixes the edge or middle a later text keeps.
    const larghezza = Math.round(ctx.measureText(e.text).width);
    const iniziale = Math.round(ctx.measureText(e.initial_text).width);
    let left = e.box[0];
    if (align === 'center') left += (iniziale - larghezza) / 2;
    else if (align === 'right') left += iniziale - larghezza;
    posto = [arrotonda(left), arrotonda(e.box[1]), larghezza, metriche.ascent + metriche.descent];
    testo = posto;
    align = 'left';
  }
  const [left, top, width, height] = posto;
  if (e.background !== null) {
    ctx.fillStyle = colore(e.background);
    ctx.fillRect(left, top, width, height);
  }
  if (e.border) {
    ctx.strokeStyle = colore(e.border_color);
    ctx.lineWidth = 1;
    ctx.strokeRect(left + 0.5, top + 0.5, width - 1, height - 1);
  }
  if (!e.text) return;
  ctx.fillStyle = colore(e.color);
  scriviTesto(ctx, metriche, e.text, testo, { align, wrap: e.wrap });
}

function dipingiCornice(ctx, { box, background, border, pen, radius }) {
  const [left, top, width, height] = riquadro(box);
  ctx.fillStyle = colore(background);
  ctx.strokeStyle = colore(border);
  ctx.lineWidth = pen;
  ctx.beginPath();
  ctx.roundRect(left + pen / 2, top + pen / 2, width - pen, height - pen, radius);
  ctx.fill();
  ctx.stroke();
}

// The table at scala pixels a unit, its corner at (x0, y0) of the canvas,
// with the resources; a sheet still on its way calls ridisegna when here.
export function dipingi(ctx, tavolo, risorse, scala, origine, ridisegna = () => {}) {
  const [larghezza, altezza] = tavolo.size;
  const area = inPixel([0, 0, larghezza, altezza], scala, origine);
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.beginPath();
  ctx.rect(...area);
  ctx.clip();
  ctx.imageSmoothingEnabled = true;
  ctx.imageSmoothingQuality = 'low';
  const feltro = risorse.foglio('feltro', scala, ridisegna);
  if (feltro) ctx.drawImage(feltro.immagine, ...area);
  else {
    ctx.fillStyle = LEGNO;
    ctx.fillRect(...area);
  }
  const figure = risorse.foglio('figure', scala, ridisegna);
  const figura = (nome) => {
    const posto = figure && risorse.indice.figure[nome];
    return posto && posto.map((v) => v * figure.rapporto);
  };

  const elementi = [
    { level: tavolo.frame.level, key: tavolo.frame.key, dipingi: () => dipingiCornice(ctx, tavolo.frame) },
    ...tavolo.labels.map((e) => ({ ...e, dipingi: () => dipingiEtichetta(ctx, risorse.indice, e) })),
    ...tavolo.cards.map((c) => ({
      ...c,
      dipingi: () => {
        const box = riquadro(c.box);
        const carta = risorse.carta(c.element, Math.round(box[2] * scala), Math.round(box[3] * scala));
        if (carta) {
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          dipingiFigura(ctx, carta, [0, 0, carta.width, carta.height], box, scala, origine);
        } else cartaMancante(ctx, box);
      },
    })),
    ...tavolo.markers.map((s) => ({
      ...s,
      dipingi: () => {
        const posto = figura(s.element);
        if (!posto) return;
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        dipingiFigura(ctx, figure.immagine, posto, riquadro(s.box), scala, origine);
      },
    })),
  ].sort((a, b) => a.level - b.level || a.key - b.key);
  for (const elemento of elementi) {
    ctx.setTransform(scala, 0, 0, scala, ...origine);
    elemento.dipingi();
  }
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  for (const pulsante of tavolo.buttons) {
    if (pulsante.visible) dipingiPulsante(ctx, pulsante, risorse.indice.figure[pulsante.element], figura(pulsante.element), figure, scala, origine);
  }
  dipingiBarra(ctx, tavolo.stock_bar, scala, origine);
  dipingiGriglia(ctx, tavolo.move_grid, risorse.indice, figura, figure, scala, origine);
  ctx.restore();
}

// A button of the table: its colour in a grey border a pixel of the table
// wide, its face in the middle at the table's scale.
function dipingiPulsante(ctx, pulsante, faccia, posto, figure, scala, origine) {
  const [x, y, w, h] = inPixel(riquadro(pulsante.box), scala, origine);
  const bordo = Math.max(1, Math.round(scala));
  ctx.fillStyle = colore(pulsante.background);
  ctx.fillRect(x, y, w, h);
  ctx.fillStyle = colore(pulsante.border);
  ctx.fillRect(x, y, w, bordo);
  ctx.fillRect(x, y + h - bordo, w, bordo);
  ctx.fillRect(x, y, bordo, h);
  ctx.fillRect(x + w - bordo, y, bordo, h);
  if (!posto) return;
  const [fw, fh] = faccia.slice(2).map((v) => arrotonda(v * scala));
  const dentro = [w - 2 * bordo, h - 2 * bordo];
  const fx = x + bordo + Math.trunc((dentro[0] - fw) / 2);
  const fy = y + bordo + Math.trunc((dentro[1] - fh) / 2);
  ctx.drawImage(figure.immagine, ...posto, fx, fy, fw, fh);
}

function dipingiBarra(ctx, barra, scala, origine) {
  if (!barra.visible) return;
  const [x, y, w, h] = inPixel(riquadro(barra.box), scala, origine);
  const pieno = Math.round(barra.filled * (h / barra.box[3]));
  ctx.fillStyle = colore(barra.background);
  ctx.fillRect(x, y, w, h);
  ctx.fillStyle = colore(barra.color);
  ctx.fillRect(x, y + h - pieno, w, pieno);
}

// The move grid: the rows the core says it shows, from its top, each an
// icon centred in its cell and a text cut at the end of its own.
function dipingiGriglia(ctx, griglia, indice, figura, figure, scala, origine) {
  const [x, y, w, h] = inPixel(riquadro(griglia.box), scala, origine);
  if (w <= 0 || h <= 0) return;
  ctx.save();
  ctx.beginPath();
  ctx.rect(x, y, w, h);
  ctx.clip();
  ctx.fillStyle = colore(griglia.background);
  ctx.fillRect(x, y, w, h);
  ctx.setTransform(scala, 0, 0, scala, x, y);
  ctx.font = carattere(griglia.font);
  const metriche = metrica(ctx, indice, griglia.font);
  const [icone, testi] = griglia.columns;
  const riga = griglia.row_height;
  griglia.shown_rows.forEach((r, i) => {
    const alto = i * riga;
    const posto = figura(r.element);
    if (posto) {
      // Centred as a box of whole pixels is centred in another.
      const [fw, fh] = posto.slice(2).map((v) => v / figure.rapporto);
      const cx = Math.trunc((icone - 1) / 2);
      const cy = alto + Math.trunc((riga - 1) / 2);
      ctx.save();
      ctx.beginPath();
      ctx.rect(0, alto, icone, riga);
      ctx.clip();
      ctx.drawImage(figure.immagine, ...posto, cx - Math.trunc((fw - 1) / 2), cy - Math.trunc((fh - 1) / 2), fw, fh);
      ctx.restore();
    }
    ctx.fillStyle = colore(griglia.color);
    const margine = griglia.text_margin;
    scriviTesto(ctx, metriche, r.text, [icone + margine, alto, testi - 2 * margine, riga], { align: 'left', centrata: true });
  });
  ctx.restore();
}

// The canvas of the table: it follows its box's size and the screen's
// density, and paints the table scaled to fit, centred, the wood around it.
export class Tavolo {
  constructor(canvas) {
    this.canvas = canvas;
    this.ctx = canvas.getContext('2d');
    this.risorse = null;
    this.tavolo = null;
    // A box that changed since the table was painted (a table painted as
    // the box changed is already at its size).
    new ResizeObserver(() => {
      const [larghezza, altezza] = this.dimensione();
      if (canvas.width !== larghezza || canvas.height !== altezza) this.ridisegna();
    }).observe(canvas);
    // A canvas asks for no font by itself: the faces standing in for the
    // Windows ones are loaded here, and the table painted again with them.
    Promise.all(FACCE.map((faccia) => document.fonts.load(faccia))).then(() => this.ridisegna(), () => {});
  }

  // The canvas's size in the screen's pixels, as its box is now.
  dimensione() {
    const rapporto = window.devicePixelRatio || 1;
    return [Math.max(1, Math.round(this.canvas.clientWidth * rapporto)), Math.max(1, Math.round(this.canvas.clientHeight * rapporto))];
  }

  // The scale and the corner of the table on the canvas, sized to its box:
  // the largest that fits, centred on whole pixels.
  misura() {
    const [larghezza, altezza] = this.dimensione();
    if (this.canvas.width !== larghezza || this.canvas.height !== altezza) {
      this.canvas.width = larghezza;
      this.canvas.height = altezza;
    }
    const [w, h] = this.tavolo.size;
    const scala = Math.min(larghezza / w, altezza / h);
    return [scala, [Math.trunc((larghezza - Math.round(w * scala)) / 2), Math.trunc((altezza - Math.round(h * scala)) / 2)]];
  }

  // The table on screen is as large as one picture of 1x, 2x or 3x would be.
  scala() {
    return this.tavolo ? this.misura()[0] / (window.devicePixelRatio || 1) : 1;
  }

  disegna(tavolo, risorse) {
    this.tavolo = tavolo;
    this.risorse = risorse;
    this.ridisegna();
  }

  ridisegna() {
    const { ctx, tavolo, risorse } = this;
    if (!tavolo || !risorse) return;
    const [scala, origine] = this.misura();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = LEGNO;
    ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
    dipingi(ctx, tavolo, risorse, scala, origine, () => this.ridisegna());
  }

  // A card flying from one place to another over the table as painted;
  // resolves when it lands, where it stays until the table is painted again.
  volo(carta, da, a, durata) {
    const { ctx, canvas } = this;
    const base = new OffscreenCanvas(canvas.width, canvas.height);
    base.getContext('2d').drawImage(canvas, 0, 0);
    const [scala, origine] = this.misura();
    const [w, h] = carta ? riquadro(carta.box).slice(2) : [0, 0];
    const figura = carta && this.risorse.carta(carta.element, Math.round(w * scala), Math.round(h * scala));
    return new Promise((fatto) => {
      const inizio = performance.now();
      const passo = (ora) => {
        const t = durata > 0 ? Math.min(1, (ora - inizio) / durata) : 1;
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.drawImage(base, 0, 0);
        const posto = [arrotonda(da[0] + (a[0] - da[0]) * t), arrotonda(da[1] + (a[1] - da[1]) * t), w, h];
        if (figura) dipingiFigura(ctx, figura, [0, 0, figura.width, figura.height], posto, scala, origine);
        if (t < 1) requestAnimationFrame(passo);
        else fatto();
      };
      passo(inizio);
    });
  }
}

const FACCE = ["10px 'Comic Neue'", "bold 10px 'Comic Neue'", "10px 'Liberation Sans'", "bold 10px 'Liberation Sans'"];

// The table as a picture: a PNG of the table area at scala times its size,
// as "zarvo --render" draws it.
export async function immagineTavolo(tavolo, risorse, scala) {
  await Promise.all([risorse.prepara(scala), ...FACCE.map((faccia) => document.fonts.load(faccia))]);
  const [larghezza, altezza] = tavolo.size.map((v) => Math.round(v * scala));
  const tela = new OffscreenCanvas(larghezza, altezza);
  const ctx = tela.getContext('2d', { alpha: false });
  dipingi(ctx, tavolo, risorse, scala, [0, 0]);
  return tela.convertToBlob({ type: 'image/png' });
}
