// A game whose texts are attacks (tests/fixtures/ostile.zrv, with a file
// name that is one too), opened by link and by the picker and walked
// through every window that shows a name: no script of it runs, no request
// breaks the page's policy, and each name is shown as the very text the
// file holds, as the desktop converts it from Windows-1252.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { avviaServitore } from './servitore.mjs';
import { avviaBrowser, campioni, cli, fixture, paginaSorvegliata, sito } from './ambiente.mjs';

// The file name attacks too, and holds every character a link must carry.
const NOME = '<img src=x onerror=window.pwned=1> "a" \'b\' & 100% #1 ?è.zrv';
const giochi = mkdtempSync(join(tmpdir(), 'zarvo-ostile-'));
const percorso = join(giochi, NOME);
let servitore;
let browser;

// The players' names straight from the file's bytes (the messages 0C..0F).
function nomiNelFile(byte) {
  const nomi = [];
  for (let i = 0; i < byte.length; i++) {
    if (byte[i] !== 0x02 || byte[i + 1] < 0x0c || byte[i + 1] > 0x0f) continue;
    nomi[byte[i + 1] - 0x0c] = [...byte.subarray(i + 2, byte.indexOf(0x04, i))];
  }
  return nomi;
}
let nomi;

before(async () => {
  copyFileSync(fixture('ostile.zrv'), percorso);
  copyFileSync(join(campioni, 'partita-4-giocatori.zrv'), join(giochi, 'partita-4-giocatori.zrv'));
  servitore = await avviaServitore(sito, giochi);
  browser = await avviaBrowser();
  // Decoded as Windows-1252 is on the web, where the five bytes it leaves
  // undefined are the C1 controls of the same number, as the desktop has
  // them; by the browser, as Node's decoder takes the code page for Latin-1.
  const pagina = await browser.newPage();
  nomi = await pagina.evaluate((byte) => byte.map((b) => new TextDecoder('windows-1252').decode(new Uint8Array(b))),
    nomiNelFile(readFileSync(fixture('ostile.zrv'))));
  await pagina.close();
});
after(async () => {
  await browser?.close();
  servitore?.server.close();
});

// No script of the file ran, and nothing was refused: a global set by any
// handler stays undefined, and the policy had nothing to stop.
async function nessunoScript(pagina) {
  assert.deepEqual(await pagina.evaluate(() => [window.pwned, window.violazioniCsp]), [undefined, 0]);
  assert.deepEqual(pagina.errori, []);
}

test('the file\'s own names are what the headless tool prints', () => {
  assert.equal(nomi.length, 4);
  assert.equal(nomi[3].length, 200);
  assert.match(nomi[3], /\u20ac\u0081\u201a[^]*\u008d\u017d\u008f\u0090\u2018[^]*\u009d\u017e\u0178/);
  const json = JSON.parse(execFileSync(cli, ['replay', '--json', percorso], { env: { ...process.env, XDG_CONFIG_HOME: '/nonexistent' } }));
  assert.deepEqual(json.players, nomi);
});

test('opened by link and walked through, it shows its names as text and runs nothing', async () => {
  const pagina = await paginaSorvegliata(browser);
  await pagina.goto(`${servitore.indirizzo}/index.html?game=${encodeURIComponent(`/giochi/${NOME}`)}`);
  await pagina.evaluate(() => window.zarvo.ready);
  assert.equal(await pagina.textContent('#titolo'), NOME);
  assert.equal(await pagina.isHidden('#avviso'), true);

  // End, then the last hand's score window, and the summary with its chart.
  await pagina.keyboard.press('End');
  await pagina.evaluate(() => window.zarvo.position());
  await pagina.keyboard.press('p');
  await pagina.waitForSelector('#finestraPunteggio[open]');
  await pagina.click('#finestraPunteggio button');
  await pagina.keyboard.press('F2');
  await pagina.waitForSelector('#finestraRiepilogo[open]');
  // The viewer sits in seat 1: seats 1 and 3 are "Gioco", 2 and 4 the others.
  assert.deepEqual(await pagina.$$eval('#finestraRiepilogo .grafico tspan.nome', (t) => t.map((x) => x.textContent)),
    [nomi[0], nomi[2], nomi[1], nomi[3]]);
  assert.equal(await pagina.$$eval('#finestraRiepilogo .grafico *', (e) => e.filter((x) => !['line', 'polyline', 'text', 'tspan'].includes(x.localName)).length), 0);
  await pagina.click('#finestraRiepilogo button');

  // Every mark's tooltip names its player as the file does.
  const rilievi = JSON.parse(execFileSync(cli, ['review', '--json', percorso], { env: { ...process.env, XDG_CONFIG_HOME: '/nonexistent' } })).marks;
  await pagina.waitForFunction((n) => window.zarvo.state().marks === n, rilievi.length);
  const titoli = new Map(await pagina.$$eval('#tacche span.rilievo', (t) => t.map((x) => [Number(x.dataset.mossa), x.title])));
  assert.ok(rilievi.some((r) => nomi.includes(r.player)));
  for (const r of rilievi.filter((x) => x.player)) assert.ok(titoli.get(r.move)?.includes(r.player), `mark at move ${r.move}`);
  for (const tacca of (await pagina.$$('#tacche span.rilievo')).slice(0, 5)) await tacca.hover();
  await nessunoScript(pagina);

  // The page and both workers of the core run under a policy that refuses
  // code made from text, and the core's glue never asked for any. (Asked
  // from a task of their own: the test's own evaluation is let through.)
  const daTesto = () => new Promise((fatto) => setTimeout(() => {
    try {
      Function('return 1');
      fatto('eseguito');
    } catch (errore) {
      fatto(errore.name);
    }
  }));
  assert.equal(pagina.workers().length, 2);
  for (const luogo of [pagina, ...pagina.workers()]) assert.equal(await luogo.evaluate(daTesto), 'EvalError');
  await pagina.context().close();
});

test('opened by the picker, alone and with a sample for the statistics, it runs nothing either', async () => {
  const pagina = await paginaSorvegliata(browser);
  await pagina.goto(`${servitore.indirizzo}/index.html`);
  await pagina.evaluate(() => window.zarvo.ready);
  await pagina.setInputFiles('#file', percorso);
  await pagina.waitForFunction((nome) => document.querySelector('#titolo').textContent === nome, NOME);
  await pagina.evaluate(() => window.zarvo.position());

  await pagina.setInputFiles('#file', [percorso, join(giochi, 'partita-4-giocatori.zrv')]);
  await pagina.waitForSelector('#finestraStatistiche[open]');
  assert.deepEqual(await pagina.$$eval('#elenco option', (o) => o.map((x) => x.textContent)), [NOME, 'partita-4-giocatori.zrv']);
  // The players' table: one row a player, its first cell the name.
  const righe = await pagina.$$eval('#finestraStatistiche .contenuto table:first-of-type tr td:first-child', (c) => c.map((x) => x.textContent));
  for (const nome of nomi) assert.ok(righe.includes(nome), JSON.stringify(nome));
  assert.ok(righe.includes(await pagina.textContent('#finestraStatistiche .grafico tspan.nome')));
  await pagina.click('#finestraStatistiche button');
  await nessunoScript(pagina);
  await pagina.context().close();
});
