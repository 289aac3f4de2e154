// The page on a phone: the table as large as the screen allows, controls a
// finger can hit, an address that holds the position shown, settings kept
// between visits, the mark reached named in the status line, and a page
// that installs and reloads without a network.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { avviaServitore } from './servitore.mjs';
import { avviaBrowser, campioni, cli, sito } from './ambiente.mjs';

const giochi = mkdtempSync(join(tmpdir(), 'zarvo-telefono-'));
let servitore;
let browser;

before(async () => {
  for (const nome of ['partita-2-giocatori.zrv', 'partita-4-giocatori.zrv']) copyFileSync(join(campioni, nome), join(giochi, nome));
  servitore = await avviaServitore(sito, giochi);
  browser = await avviaBrowser();
});
after(async () => {
  await browser?.close();
  servitore?.server.close();
});

const zarvoCli = (...argomenti) => JSON.parse(execFileSync(cli, argomenti, { cwd: giochi, maxBuffer: 1 << 28, env: { ...process.env, XDG_CONFIG_HOME: '/nonexistent' } }));
const telefono = (width, height) => ({ viewport: { width, height }, isMobile: true, hasTouch: true, deviceScaleFactor: 3, locale: 'it-IT' });

async function apri(contesto, indirizzo) {
  const pagina = await contesto.newPage();
  pagina.errori = [];
  pagina.on('pageerror', (errore) => pagina.errori.push(errore));
  await pagina.goto(`${servitore.indirizzo}/${indirizzo}`);
  await pagina.evaluate(() => window.zarvo.ready);
  return pagina;
}

// Every control shown, measured as a finger meets it: a check box by the label that toggles it.
const bersagliPiccoli = (pagina) => pagina.evaluate(() => {
  const piccoli = [];
  for (const elemento of document.querySelectorAll('button, select, input, [data-comando]')) {
    const bersaglio = elemento.type === 'checkbox' ? elemento.closest('label') : elemento;
    const { width, height } = bersaglio.getBoundingClientRect();
    if (!bersaglio.checkVisibility() || width === 0) continue;
    if (width < 44 || height < 44) piccoli.push(`${elemento.id || elemento.dataset.comando || elemento.textContent}: ${width}×${height}`);
  }
  return piccoli;
});

for (const { larghezza, altezza, scala } of [{ larghezza: 390, altezza: 844, scala: 0.38 }, { larghezza: 844, altezza: 390, scala: 0.45 }]) {
  test(`at ${larghezza}×${altezza} the table fills the screen and every control takes a finger`, async () => {
    const contesto = await browser.newContext(telefono(larghezza, altezza));
    const pagina = await apri(contesto, 'index.html?game=/giochi/partita-4-giocatori.zrv');
    const vista = await pagina.evaluate(() => window.zarvo.view());
    assert.ok(vista.scale >= scala, `scale ${vista.scale}`);
    assert.ok(Math.abs(vista.width - 1018 * vista.scale) < 0.01);
    // Inside the screen.
    assert.ok(vista.x >= 0 && vista.y >= 0 && vista.x + vista.width <= larghezza + 0.5 && vista.y + vista.height <= altezza + 0.5, JSON.stringify(vista));
    assert.deepEqual(await bersagliPiccoli(pagina), []);
    // The invitation asks for the picker: a phone has nothing to drop files with.
    assert.match(await pagina.textContent('#invito'), /^Premi «Apri partite…»/);
    assert.deepEqual(pagina.errori, []);
    await contesto.close();
  });
}

test('the address holds the position shown, and a fresh browser opens it there', async () => {
  const nome = 'partita-4-giocatori.zrv';
  const { players } = zarvoCli('replay', '--json', nome);
  const contesto = await browser.newContext(telefono(390, 844));
  const pagina = await apri(contesto, `index.html?game=/giochi/${nome}`);
  const storia = await pagina.evaluate(() => history.length);
  await pagina.evaluate(() => window.zarvo.jump(200));
  const prima = (await pagina.evaluate(() => window.zarvo.state())).viewerSeat;
  await pagina.click('#ruota');
  await pagina.click('#etichettaComeLoVidi');
  await pagina.waitForFunction(() => window.zarvo.state().asISawIt && /as-seen=1/.test(location.hash));
  const [posizione, tavolo] = await pagina.evaluate(() => Promise.all([window.zarvo.position(), window.zarvo.table()]));
  assert.notEqual(tavolo.viewer_seat, prima);
  const altro = players[tavolo.viewer_seat - 1];
  await pagina.waitForFunction((nome) => new URLSearchParams(location.hash.slice(1)).get('user') === nome, altro);
  const indirizzo = pagina.url();
  assert.equal(new URLSearchParams(new URL(indirizzo).hash.slice(1)).get('move'), '200');
  assert.equal(await pagina.evaluate(() => window.zarvo.link()), indirizzo);
  // Replaced, not pushed: the history does not grow with the steps.
  assert.equal(await pagina.evaluate(() => history.length), storia);
  await contesto.close();

  const nuovo = await browser.newContext(telefono(390, 844));
  const riaperta = await apri(nuovo, indirizzo.slice(servitore.indirizzo.length + 1));
  assert.equal((await riaperta.evaluate(() => window.zarvo.state())).asISawIt, true);
  assert.deepEqual(await riaperta.evaluate(() => window.zarvo.position()), posizione);
  assert.deepEqual(await riaperta.evaluate(() => window.zarvo.table()), tavolo);
  assert.deepEqual(tavolo, zarvoCli('table', nome, '--to', '200', '--user', altro, '--as-seen'));
  assert.deepEqual(riaperta.errori, []);
  await nuovo.close();
});

test('a link holding the game opens it at that position, with no server holding the file', async () => {
  const contesto = await browser.newContext({ locale: 'it-IT', permissions: ['clipboard-read', 'clipboard-write'] });
  const pagina = await apri(contesto, 'index.html');
  await pagina.setInputFiles('#file', join(giochi, 'partita-2-giocatori.zrv'));
  await pagina.waitForFunction(() => window.zarvo.state().moves > 0);
  await pagina.evaluate(() => window.zarvo.jump(150));
  await pagina.check('#comeLoVidi');
  const collegamento = await pagina.evaluate(() => window.zarvo.link({ game: true }));
  assert.equal(new URL(collegamento).search, '');
  // "Condividi", with no share sheet in this browser, copies it: the game is small enough for a chat.
  await pagina.click('#condividi');
  await pagina.waitForFunction((atteso) => navigator.clipboard.readText().then((t) => t === atteso), collegamento);
  const [posizione, tavolo] = await pagina.evaluate(() => Promise.all([window.zarvo.position(), window.zarvo.table()]));
  await contesto.close();

  const nuovo = await browser.newContext({ locale: 'it-IT' });
  const riaperta = await apri(nuovo, collegamento.slice(servitore.indirizzo.length + 1));
  assert.deepEqual(await riaperta.evaluate(() => window.zarvo.position()), posizione);
  assert.deepEqual(await riaperta.evaluate(() => window.zarvo.table()), tavolo);
  // The address keeps the game as the position moves, so a reload shows it again.
  await riaperta.evaluate(() => window.zarvo.jump(10));
  await riaperta.waitForFunction(() => /zrv=/.test(location.hash) && /move=10&/.test(location.hash));
  await riaperta.reload();
  await riaperta.evaluate(() => window.zarvo.ready);
  assert.equal((await riaperta.evaluate(() => window.zarvo.state())).move, 10);
  assert.deepEqual(riaperta.errori, []);
  await nuovo.close();
});

test('the settings are kept for the next visit', async () => {
  const contesto = await browser.newContext({ locale: 'it-IT' });
  const pagina = await apri(contesto, 'index.html?game=/giochi/partita-2-giocatori.zrv');
  await pagina.selectOption('#velocita', '2');
  await pagina.check('#veloci');
  await pagina.check('#comeLoVidi');
  const seconda = await apri(contesto, 'index.html?game=/giochi/partita-2-giocatori.zrv');
  assert.equal(await seconda.inputValue('#velocita'), '2');
  assert.equal(await seconda.isChecked('#veloci'), true);
  assert.equal((await seconda.evaluate(() => window.zarvo.state())).asISawIt, true);
  // The table answered is covered as the viewer saw it.
  assert.deepEqual(await seconda.evaluate(() => window.zarvo.table()), zarvoCli('table', 'partita-2-giocatori.zrv', '--to', '0', '--as-seen'));
  await contesto.close();
});

test('N names the mark it reaches in the status line', async () => {
  const contesto = await browser.newContext({ locale: 'it-IT' });
  const pagina = await apri(contesto, 'index.html?game=/giochi/partita-4-giocatori.zrv');
  await pagina.waitForFunction(() => window.zarvo.state().marks > 0);
  await pagina.keyboard.press('n');
  await pagina.waitForFunction(() => document.querySelector('#rilievoRaggiunto').textContent !== '');
  const { move } = await pagina.evaluate(() => window.zarvo.state());
  const { marks } = zarvoCli('review', '--json', 'partita-4-giocatori.zrv');
  assert.equal(move, marks.find((m) => m.move > 0).move);
  const testo = await pagina.textContent('#rilievoRaggiunto');
  for (const { player } of marks.filter((m) => m.move === move)) assert.ok(testo.includes(player), testo);
  // A step away leaves the mark behind.
  await pagina.keyboard.press('ArrowLeft');
  await pagina.waitForFunction(() => document.querySelector('#rilievoRaggiunto').textContent === '');
  await contesto.close();
});

test('installed, it reloads and opens a game with no network', async () => {
  const proprio = await avviaServitore(sito, giochi);
  const contesto = await browser.newContext({ locale: 'it-IT' });
  const pagina = await contesto.newPage();
  pagina.errori = [];
  pagina.on('pageerror', (errore) => pagina.errori.push(errore));
  await pagina.goto(`${proprio.indirizzo}/index.html`);
  // The manifest is valid, its icons load, and the favicon.
  const manifesto = await pagina.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
  assert.equal(manifesto.display, 'standalone');
  assert.ok(manifesto.name && manifesto.theme_color && manifesto.start_url);
  for (const icona of [...manifesto.icons.map((i) => i.src), 'favicon.png']) {
    assert.equal((await pagina.request.get(`${proprio.indirizzo}/${icona}`)).status(), 200, icona);
  }
  assert.ok(manifesto.icons.some((i) => i.sizes === '512x512'));
  // The service worker is active and answers for the page.
  await pagina.evaluate(() => navigator.serviceWorker.ready);
  await pagina.waitForFunction(() => navigator.serviceWorker.controller !== null);

  proprio.server.closeAllConnections();
  await new Promise((fatto) => proprio.server.close(fatto));
  await contesto.setOffline(true);
  await pagina.reload();
  await pagina.evaluate(() => window.zarvo.ready);
  assert.equal(await pagina.textContent('#apri'), 'Apri partite…');
  await pagina.setInputFiles('#file', join(giochi, 'partita-2-giocatori.zrv'));
  await pagina.waitForFunction(() => window.zarvo.state().moves > 0);
  await pagina.evaluate(() => window.zarvo.jump(37));
  assert.deepEqual(await pagina.evaluate(() => window.zarvo.table()), zarvoCli('table', 'partita-2-giocatori.zrv', '--to', '37'));
  assert.deepEqual(pagina.errori, []);
  await contesto.close();
});

// Fingers on the screen as the phone reports them: each from its start to
// its end in ten steps, then lifted.
async function gesto(pagina, da, a) {
  const cdp = await pagina.context().newCDPSession(pagina);
  const tocca = (type, punti) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: punti.map(([x, y], id) => ({ x, y, id })) });
  await tocca('touchStart', da);
  for (let passo = 1; passo <= 10; passo += 1) {
    await tocca('touchMove', da.map(([x, y], i) => [x + ((a[i][0] - x) * passo) / 10, y + ((a[i][1] - y) * passo) / 10]));
  }
  await tocca('touchEnd', []);
}

test('two fingers zoom the table and leave the move; one finger swipes a turn, a tap steps', async () => {
  for (const dita of [2, 1]) {
    const contesto = await browser.newContext(telefono(390, 844));
    const pagina = await apri(contesto, 'index.html?game=/giochi/partita-4-giocatori.zrv');
    await pagina.evaluate(() => window.zarvo.jump(200));
    const { x, y, width, height } = await pagina.evaluate(() => window.zarvo.view());
    const [cx, cy] = [x + width / 2, y + height / 2];
    if (dita === 2) {
      await gesto(pagina, [[cx - 20, cy], [cx + 20, cy]], [[cx - 120, cy], [cx + 120, cy]]);
      await pagina.waitForFunction(() => window.visualViewport.scale > 1.2);
      await pagina.evaluate(() => window.zarvo.position());
      assert.equal((await pagina.evaluate(() => window.zarvo.state())).move, 200);
    } else {
      await gesto(pagina, [[cx + 120, cy]], [[cx - 120, cy]]);
      await pagina.waitForFunction(() => window.zarvo.state().move > 200);
      // A tap is one move.
      const { move } = await pagina.evaluate(() => window.zarvo.state());
      await pagina.touchscreen.tap(cx, cy);
      await pagina.waitForFunction((m) => window.zarvo.state().move === m + 1, move);
    }
    assert.deepEqual(pagina.errori, []);
    await contesto.close();
  }
});

test('the rotation and the summary act during play, not at the pause', async () => {
  const contesto = await browser.newContext({ locale: 'it-IT' });
  const pagina = await apri(contesto, 'index.html?game=/giochi/partita-4-giocatori.zrv');
  // After the first hand's end, where the summary has something to show.
  await pagina.evaluate(() => window.zarvo.jump(400));
  const { viewerSeat } = await pagina.evaluate(() => window.zarvo.state());
  await pagina.keyboard.press('Space');
  await pagina.waitForFunction(() => window.zarvo.state().move > 401);
  await pagina.click('#ruota');
  await pagina.waitForFunction((seggio) => window.zarvo.state().viewerSeat !== seggio, viewerSeat);
  assert.equal((await pagina.evaluate(() => window.zarvo.state())).playing, true);
  await pagina.click('#riepilogo');
  await pagina.waitForSelector('#finestraRiepilogo[open]');
  assert.equal((await pagina.evaluate(() => window.zarvo.state())).playing, true);
  await contesto.close();
});
