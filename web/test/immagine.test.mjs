// The page's picture of a position against the desktop's: "zarvo --render"
// of the same game, move and chair, as I saw it or not, at scale 1 and 2.
// Both faces paint one table as data with one set of pictures and the same
// font files, so they may differ only where a text is smoothed.
//
// How near is measured on the two pictures' RGB channels (0..255):
// - the PSNR of the whole picture is at least PSNR_MINIMO;
// - every block of 16 x 16 pixels of the picture (the last row and column
//   of blocks are narrower) differs, as the mean absolute difference of its
//   channels, by at most SOGLIE.testo where it meets the box of a text (a
//   label, a row of the move grid) grown by MARGINE table units on each side,
//   where the two font engines place and smooth the glyphs each their own
//   way; by at most SOGLIE.carta where it meets a card, which the two SVG
//   renderers smooth each their own way; by at most SOGLIE.libero elsewhere.
// The bounds are what the drawing meets today, above the worst measured
// (2x, 4 players' move 200: 25.2 dB; blocks 99.8, text 139.3, card 17.2),
// still far from a table drawn wrong: the stand-ins the page drew before
// measured 13 dB, and a card missing or out of place puts white where the
// felt is, some 170 apart.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { avviaServitore } from './servitore.mjs';
import { avviaBrowser, campioni, cli, sim, sito, zarvo } from './ambiente.mjs';
import { leggiPng } from './png.mjs';

const PSNR_MINIMO = 24;
const LATO = 16;
const SOGLIE = { libero: 110, testo: 160, carta: 24 };
const MARGINE = 6;

const giochi = mkdtempSync(join(tmpdir(), 'zarvo-immagini-'));
let servitore;
let browser;

before(async () => {
  for (const nome of ['partita-2-giocatori.zrv', 'partita-4-giocatori.zrv']) copyFileSync(join(campioni, nome), join(giochi, nome));
  execFileSync(sim, ['--players', '4', '--hands', '2', '--seed', '35', '-o', join(giochi, 'sim-4.zrv')]);
  servitore = await avviaServitore(sito, giochi);
  browser = await avviaBrowser();
});
after(async () => {
  await browser?.close();
  servitore?.server.close();
});

// The players of a game, in the order of their seats.
function giocatori(file) {
  const { players } = JSON.parse(execFileSync(cli, ['replay', '--json', '--to', '0', file], { maxBuffer: 1 << 26 }));
  return players.filter(Boolean);
}

function disegnoDesktop(file, mossa, utente, comeLaVide, scala) {
  const uscita = join(giochi, `desktop-${mossa}-${scala}.png`);
  const argomenti = ['--render', file, '--to', String(mossa), '--user', utente, '--scale', String(scala), '-o', uscita];
  if (comeLaVide) argomenti.push('--as-seen');
  execFileSync(zarvo, argomenti, {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: giochi, XDG_RUNTIME_DIR: giochi, LC_ALL: 'C.UTF-8', LANGUAGE: '' },
  });
  return leggiPng(readFileSync(uscita));
}

// The boxes of the table's texts, in table units, grown by the margin.
function scatoleDiTesto(tavolo) {
  const scatole = tavolo.labels.filter((e) => e.text).map((e) => {
    const [left, top, width, height] = e.box;
    // A label that sizes itself keeps its edge or middle: its text may reach either side of the layout's box.
    return e.auto_size ? [left - width, top, 3 * width, height] : [left, top, width, height];
  });
  const [x, y, w] = tavolo.move_grid.box;
  tavolo.move_grid.shown_rows.forEach((_, i) => scatole.push([x, y + i * tavolo.move_grid.row_height, w, tavolo.move_grid.row_height]));
  return scatole.map(([left, top, width, height]) => [left - MARGINE, top - MARGINE, width + 2 * MARGINE, height + 2 * MARGINE]);
}

// The cards' boxes: each face is drawn from the deck's SVG by each face's
// own renderer, which smooth its lines each their own way.
const scatoleDiCarte = (tavolo) => tavolo.cards.map((c) => c.box);

// The worst block of each kind: where no text nor card is, where a text is,
// where a card is (and no text).
export function confronta(pagina, desktop, { testi, carte }, scala) {
  assert.deepEqual([pagina.larghezza, pagina.altezza], [desktop.larghezza, desktop.altezza]);
  const { larghezza, altezza } = desktop;
  let quadrati = 0;
  for (let i = 0; i < desktop.rgb.length; i++) quadrati += (pagina.rgb[i] - desktop.rgb[i]) ** 2;
  const psnr = 10 * Math.log10((255 * 255) / Math.max(quadrati / desktop.rgb.length, 1e-9));
  const peggiori = [];
  const peggiore = { libero: 0, testo: 0, carta: 0 };
  for (let by = 0; by < altezza; by += LATO) {
    for (let bx = 0; bx < larghezza; bx += LATO) {
      const w = Math.min(LATO, larghezza - bx);
      const h = Math.min(LATO, altezza - by);
      let somma = 0;
      for (let y = by; y < by + h; y++) {
        for (let i = (y * larghezza + bx) * 3, fine = i + w * 3; i < fine; i++) somma += Math.abs(pagina.rgb[i] - desktop.rgb[i]);
      }
      const media = somma / (w * h * 3);
      const [ux, uy, uw, uh] = [bx / scala, by / scala, w / scala, h / scala];
      const incontra = (scatole) => scatole.some(([l, t, sw, sh]) => ux < l + sw && l < ux + uw && uy < t + sh && t < uy + uh);
      const tipo = incontra(testi) ? 'testo' : incontra(carte) ? 'carta' : 'libero';
      peggiore[tipo] = Math.max(peggiore[tipo], media);
      if (media > SOGLIE[tipo]) peggiori.push(`${tipo} block at ${bx},${by}: ${media.toFixed(1)}`);
    }
  }
  return { psnr, peggiori, peggiore };
}

describe('the page\'s picture of a position is the desktop\'s', () => {
  const casi = [
    { nome: 'partita-2-giocatori.zrv', mosse: [31, 150, 'fine'] },
    { nome: 'partita-4-giocatori.zrv', mosse: [31, 200, 400] },
    { nome: 'sim-4.zrv', mosse: [12, 140, 'fine'] },
  ];
  for (const { nome, mosse } of casi) {
    test(`${nome} at moves ${mosse.join(', ')}, from two chairs, as seen and not, at 1x and 2x`, async () => {
      const file = join(giochi, nome);
      const misure = [];
      // Every case is measured before any fails, so that a failure reports them all.
      const falliti = [];
      for (const utente of giocatori(file).slice(0, 2)) {
        const contesto = await browser.newContext({ locale: 'it-IT', viewport: { width: 1280, height: 900 } });
        const pagina = await contesto.newPage();
        const errori = [];
        pagina.on('pageerror', (errore) => errori.push(errore));
        await pagina.goto(`${servitore.indirizzo}/index.html?game=/giochi/${nome}&user=${encodeURIComponent(utente)}`);
        await pagina.evaluate(() => window.zarvo.ready);
        const { moves } = await pagina.evaluate(() => window.zarvo.state());
        for (const voluta of mosse) {
          const mossa = voluta === 'fine' ? moves : voluta;
          await pagina.evaluate((n) => window.zarvo.jump(n), mossa);
          for (const comeLaVide of [false, true]) {
            if ((await pagina.evaluate(() => window.zarvo.state().asISawIt)) !== comeLaVide) {
              await pagina.keyboard.press('v');
              await pagina.evaluate(() => window.zarvo.position());
            }
            const tavolo = await pagina.evaluate(() => window.zarvo.table());
            for (const scala of [1, 2]) {
              const url = await pagina.evaluate((s) => window.zarvo.picture({ scale: s }), scala);
              const suPagina = leggiPng(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
              const desktop = disegnoDesktop(file, mossa, utente, comeLaVide, scala);
              const esito = confronta(suPagina, desktop, { testi: scatoleDiTesto(tavolo), carte: scatoleDiCarte(tavolo) }, scala);
              const caso = `${utente}, move ${mossa}${comeLaVide ? ', as seen' : ''}, ${scala}x`;
              misure.push(`${caso}: ${esito.psnr.toFixed(1)} dB, worst block ${esito.peggiore.libero.toFixed(1)} (text ${esito.peggiore.testo.toFixed(1)}, card ${esito.peggiore.carta.toFixed(1)})`);
              if (esito.psnr < PSNR_MINIMO) falliti.push(`${caso}: PSNR ${esito.psnr.toFixed(2)} dB`);
              if (esito.peggiori.length) falliti.push(`${caso}: ${esito.peggiori.slice(0, 5).join('; ')}`);
            }
          }
        }
        assert.deepEqual(errori, []);
        await contesto.close();
      }
      console.log(`${nome}\n  ${misure.join('\n  ')}`);
      assert.deepEqual(falliti, []);
    });
  }
});
