// Measures the web page in headless Chromium, files served on this machine:
// page loaded to a 4-player game shown, the WebAssembly module compressed,
// the median jump to the table drawn, and the 20 MB log opened with the
// page's main thread kept responsive meanwhile: no task on it longer than
// 100 ms (a long-task observer from the page's start to the marks shown,
// the last answer of the opening). Prints each figure beside
// its goal and exits 1 when one misses it.
// Usage: node bench/web-misure.mjs LARGE.zrv FOUR-PLAYER.zrv   (after scripts/web --build)
import { copyFileSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { avviaServitore } from '../web/test/servitore.mjs';
import { avviaBrowser, sito } from '../web/test/ambiente.mjs';

const [grande, partita] = process.argv.slice(2);
if (!grande || !partita) {
  console.error('usage: node bench/web-misure.mjs LARGE.zrv FOUR-PLAYER.zrv');
  process.exit(2);
}
const giochi = mkdtempSync(join(tmpdir(), 'zarvo-web-misure-'));
for (const file of [grande, partita]) copyFileSync(file, join(giochi, basename(file)));
const { server, indirizzo } = await avviaServitore(sito, giochi);
const browser = await avviaBrowser();
const mediana = (valori) => [...valori].sort((a, b) => a - b)[Math.floor(valori.length / 2)];
const risultati = [];
const annota = (nome, valore, unita, obiettivo) => {
  risultati.push(valore <= obiettivo);
  console.log(`${nome.padEnd(48)} ${valore.toFixed(unita === 'MB' ? 2 : 1).padStart(9)} ${unita}  (goal <= ${obiettivo} ${unita})`);
};

// Time from the navigation's start to the table of move 0 drawn, in a page
// that opens the game from its address; the page's own clock.
async function apertura(nome, durante) {
  const contesto = await browser.newContext({ locale: 'it-IT', viewport: { width: 1280, height: 900 } });
  const pagina = await contesto.newPage();
  // Every task of 50 ms or more on the page's main thread, from its start.
  await pagina.addInitScript(() => {
    window.compitiLunghi = [];
    new PerformanceObserver((elenco) => window.compitiLunghi.push(...elenco.getEntries().map((e) => e.duration)))
      .observe({ type: 'longtask' });
  });
  await pagina.goto(`${indirizzo}/index.html?game=/giochi/${encodeURIComponent(nome)}`, { waitUntil: 'commit' });
  const misura = await pagina.evaluate(async () => {
    // The longest the main thread went without running a timer while the game opened.
    let ultimo = performance.now();
    let attesaMassima = 0;
    const battito = setInterval(() => {
      const ora = performance.now();
      attesaMassima = Math.max(attesaMassima, ora - ultimo);
      ultimo = ora;
    }, 10);
    while (!window.zarvo?.ready) await new Promise((fatto) => setTimeout(fatto, 1));
    await window.zarvo.ready;
    const mostrata = performance.now();
    clearInterval(battito);
    // The marks come from the second worker once the table is shown: the
    // page takes them too before it is done with the opening.
    await new Promise((fatto) => setTimeout(fatto, 100));
    while (window.zarvo.state().marks === 0 && performance.now() - mostrata < 60000) await new Promise((fatto) => setTimeout(fatto, 50));
    await new Promise((fatto) => setTimeout(fatto, 500));
    return { mostrata, attesaMassima, compitoPiuLungo: Math.max(0, ...window.compitiLunghi) };
  });
  if (durante) await durante(pagina);
  await contesto.close();
  return misura;
}

const caricamenti = [];
for (let i = 0; i < 5; i++) caricamenti.push(await apertura(basename(partita)));
annota('page loaded to a 4-player game shown (median)', mediana(caricamenti.map((c) => c.mostrata)), 'ms', 500);
console.log(`${"  the page's longest stall meanwhile (median)".padEnd(48)} ${mediana(caricamenti.map((c) => c.attesaMassima)).toFixed(1).padStart(9)} ms`);

const modulo = readFileSync(join(sito, 'zarvo.wasm'));
annota('WebAssembly module, gzip -9', gzipSync(modulo, { level: 9 }).length / 1e6, 'MB', 2);
console.log(`${'WebAssembly module, brotli'.padEnd(48)} ${(brotliCompressSync(modulo, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length / 1e6).toFixed(2).padStart(9)} MB`);

await apertura(basename(partita), async (pagina) => {
  const salti = await pagina.evaluate(async () => {
    const { moves } = window.zarvo.state();
    const tempi = [];
    // End, Home and clicks on the timeline: far jumps all over the game.
    const mete = [moves, 0];
    for (let i = 1; i <= 40; i++) mete.push(Math.round((moves * ((i * 37) % 41)) / 41), moves, 0);
    for (const meta of mete) {
      // A person's jumps come apart: each one starts from an idle page.
      await new Promise((fatto) => setTimeout(fatto, 40));
      const inizio = performance.now();
      await window.zarvo.jump(meta);
      document.querySelector('#tavolo').getBoundingClientRect();
      tempi.push(performance.now() - inizio);
    }
    return tempi;
  });
  annota(`jump to the table drawn (median of ${salti.length})`, mediana(salti), 'ms', 16);
});

const { mostrata, attesaMassima, compitoPiuLungo } = await apertura(basename(grande));
annota(`the ${(readFileSync(grande).length / 1e6).toFixed(0)} MB log opened, first move shown`, mostrata, 'ms', 3000);
console.log(`${"  the page's longest stall meanwhile".padEnd(48)} ${attesaMassima.toFixed(1).padStart(9)} ms`);
annota('  its longest task on the main thread, marks too', compitoPiuLungo, 'ms', 100);

await browser.close();
server.close();
process.exit(risultati.every(Boolean) ? 0 : 1);
