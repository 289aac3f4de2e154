// The page in headless Chromium, against the headless tool: the same core
// must show the same game at every move, and the page's controls must move
// through it as the desktop viewer's do.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { avviaServitore } from './servitore.mjs';
import { avviaBrowser, campioni, immagini, posizioneCli, sim, sito } from './ambiente.mjs';

const giochi = mkdtempSync(join(tmpdir(), 'zarvo-web-'));
let servitore;
let browser;

before(async () => {
  for (const nome of ['partita-2-giocatori.zrv', 'partita-4-giocatori.zrv', 'partita-4-giocatori-raccolte.zrv']) copyFileSync(join(campioni, nome), join(giochi, nome));
  execFileSync(sim, ['--players', '4', '--hands', '3', '--seed', '41', '-o', join(giochi, 'sim-4.zrv')]);
  execFileSync(sim, ['--players', '2', '--hands', '2', '--seed', '42', '-o', join(giochi, 'sim-2.zrv')]);
  // A long match: a megabyte read in many blocks.
  execFileSync(sim, ['--players', '4', '--hands', '200', '--seed', '43', '-o', join(giochi, 'lunga.zrv')]);
  // A game whose first byte is not a game file's.
  const rotta = readFileSync(join(giochi, 'sim-2.zrv'));
  rotta[0] = 0x00;
  writeFileSync(join(giochi, 'rotta.zrv'), rotta);
  writeFileSync(join(giochi, 'vuota.zrv'), '');
  // A game whose moves are damaged in the middle: the replay reports them and goes on.
  const guasta = readFileSync(join(campioni, 'partita-2-giocatori.zrv'));
  for (let i = Math.floor((guasta.length * 2) / 5), fine = i + 200; i < fine; i += 7) guasta[i] = 0x41;
  writeFileSync(join(giochi, 'guasta.zrv'), guasta);
  servitore = await avviaServitore(sito, giochi);
  browser = await avviaBrowser();
});
after(async () => {
  await browser?.close();
  servitore?.server.close();
});

async function apri(nome, { utente, lingua = 'it-IT' } = {}) {
  const contesto = await browser.newContext({ locale: lingua, viewport: { width: 1280, height: 900 } });
  const pagina = await contesto.newPage();
  const errori = [];
  pagina.on('pageerror', (errore) => errori.push(errore));
  const query = `game=/giochi/${nome}${utente ? `&user=${encodeURIComponent(utente)}` : ''}`;
  await pagina.goto(`${servitore.indirizzo}/index.html?${query}`);
  await pagina.evaluate(() => window.zarvo.ready);
  pagina.errori = errori;
  return pagina;
}

const stato = (pagina) => pagina.evaluate(() => window.zarvo.state());
const posizione = (pagina) => pagina.evaluate(() => window.zarvo.position());
const salta = (pagina, n) => pagina.evaluate((m) => window.zarvo.jump(m), n);

describe('the page shows the position the headless tool gives', () => {
  const casi = [
    { nome: 'partita-2-giocatori.zrv', mosse: [0, 1, 37, 150, 'fine'] },
    { nome: 'partita-4-giocatori.zrv', mosse: [5, 120, 333, 'fine', 60] },
    { nome: 'partita-4-giocatori-raccolte.zrv', mosse: [200, 17], utente: 'Bruno' },
    { nome: 'sim-4.zrv', mosse: [1, 99, 260, 'fine', 3] },
    { nome: 'sim-2.zrv', mosse: [44, 'fine', 0] },
    { nome: 'guasta.zrv', mosse: [150, 'fine', 20] },
  ];
  for (const { nome, mosse, utente } of casi) {
    test(`${nome} at moves ${mosse.join(', ')}${utente ? ` from ${utente}'s chair` : ''}`, async () => {
      const pagina = await apri(nome, { utente });
      const { moves } = await stato(pagina);
      for (const voluta of mosse) {
        const mossa = voluta === 'fine' ? moves : Math.min(voluta, moves);
        await salta(pagina, mossa);
        assert.deepEqual(await posizione(pagina), posizioneCli(join(giochi, nome), mossa, utente), `move ${mossa}`);
      }
      assert.deepEqual(pagina.errori, []);
      await pagina.context().close();
    });
  }
});

test('moves played one by one leave the table a jump leaves', async () => {
  const pagina = await apri('sim-4.zrv');
  await pagina.check('#veloci');
  await salta(pagina, 40);
  for (let i = 0; i < 6; i++) await pagina.evaluate(() => window.zarvo.step());
  assert.equal((await stato(pagina)).move, 46);
  const passo = await posizione(pagina);
  assert.deepEqual(passo, posizioneCli(join(giochi, 'sim-4.zrv'), 46));
  await salta(pagina, 10);
  await salta(pagina, 46);
  assert.deepEqual(await posizione(pagina), passo);
  await pagina.context().close();
});

test('the keys, the timeline and the rotation move the page as on the desktop', async () => {
  const pagina = await apri('partita-4-giocatori.zrv');
  const { moves } = await stato(pagina);
  const dopo = async (tasto) => {
    await pagina.keyboard.press(tasto);
    await pagina.evaluate(() => window.zarvo.position());
    return (await stato(pagina)).move;
  };
  assert.equal(await dopo('End'), moves);
  assert.equal(await dopo('Home'), 0);
  const inizioMano2 = await dopo('PageDown');
  assert.ok(inizioMano2 > 0 && inizioMano2 < moves);
  assert.equal((await posizione(pagina)).hand, 2);
  assert.equal(await dopo('PageUp'), 0);
  await salta(pagina, 50);
  assert.equal(await dopo('ArrowLeft'), 49);
  const turno = await dopo('Control+ArrowRight');
  assert.ok(turno > 49);
  assert.ok((await dopo('Control+ArrowLeft')) < turno);

  // A click on the timeline's third tick goes to the start of hand 3.
  await pagina.click('#tacche span.mano:nth-child(3)');
  await pagina.evaluate(() => window.zarvo.position());
  const terza = await pagina.getAttribute('#tacche span.mano:nth-child(3)', 'data-mossa');
  assert.equal((await stato(pagina)).move, Number(terza));

  // Four rotations bring the chair back; each one shows another hand at the bottom.
  const prima = await posizione(pagina);
  const seggi = [];
  for (let i = 0; i < 4; i++) {
    await pagina.click('#ruota');
    await pagina.evaluate(() => window.zarvo.position());
    seggi.push((await stato(pagina)).viewerSeat);
  }
  assert.equal(new Set(seggi).size, 4);
  assert.notDeepEqual(seggi[0], prima.viewerSeat);
  assert.deepEqual(await posizione(pagina), prima);

  // V turns "as I saw it" on and off: some faces turn to backs, none
  // appears, and V again gives the same table back.
  const tavolo = async () => {
    await pagina.evaluate(() => window.zarvo.position());
    return pagina.evaluate(() => window.zarvo.table());
  };
  const facce = (t) => new Set(t.cards.filter((c) => c.picture === 'face').map((c) => `${c.card}@${c.box}`));
  await salta(pagina, 50);
  const scoperto = await tavolo();
  await pagina.keyboard.press('v');
  const coperto = await tavolo();
  assert.equal((await stato(pagina)).asISawIt, true);
  const facceScoperte = facce(scoperto);
  const facceCoperte = facce(coperto);
  assert.ok(facceCoperte.size < facceScoperte.size);
  for (const faccia of facceCoperte) assert.ok(facceScoperte.has(faccia), faccia);
  assert.equal(coperto.cards.length, scoperto.cards.length);
  await pagina.keyboard.press('v');
  assert.deepEqual(await tavolo(), scoperto);
  assert.equal((await stato(pagina)).asISawIt, false);
  await pagina.context().close();
});

test('Space plays the game and pauses it after the move in progress; P shows the last score again', async () => {
  const pagina = await apri('sim-2.zrv');
  await pagina.check('#veloci');
  await salta(pagina, 20);
  await pagina.keyboard.press(' ');
  await pagina.waitForFunction(() => window.zarvo.state().move >= 23);
  assert.equal((await stato(pagina)).playing, true);
  await pagina.keyboard.press(' ');
  await pagina.evaluate(() => window.zarvo.position());
  const ferma = await stato(pagina);
  assert.equal(ferma.playing, false);
  await new Promise((fatto) => setTimeout(fatto, 500));
  assert.equal((await stato(pagina)).move, ferma.move);

  // No hand has ended yet: P shows nothing; after the first one it shows that hand.
  await pagina.keyboard.press('p');
  await pagina.evaluate(() => window.zarvo.position());
  assert.equal(await pagina.isVisible('#finestraPunteggio'), false);
  const inizi = await pagina.$$eval('#tacche span.mano', (t) => t.map((x) => Number(x.dataset.mossa)));
  await salta(pagina, inizi[1] + 5);
  await pagina.keyboard.press('p');
  await pagina.waitForSelector('#finestraPunteggio[open]');
  assert.match(await pagina.textContent('#finestraPunteggio h2'), /Mano 1 di 2/);
  await pagina.context().close();
});

test('N goes to the next mark of the review', async () => {
  const pagina = await apri('partita-4-giocatori-raccolte.zrv');
  await pagina.waitForFunction(() => window.zarvo.state().marks > 0);
  const primo = await pagina.getAttribute('#tacche span.rilievo', 'title');
  assert.ok(primo);
  await pagina.keyboard.press('n');
  await pagina.evaluate(() => window.zarvo.position());
  assert.ok((await stato(pagina)).move > 0);
  await pagina.context().close();
});

test('the score window appears once at the end of each hand played, never on a jump', async () => {
  const pagina = await apri('sim-2.zrv');
  await pagina.check('#veloci');
  const { moves } = await stato(pagina);
  await salta(pagina, moves);
  assert.equal((await stato(pagina)).scoreWindows, 0);
  // Play the last moves of each hand: the window waits for its OK.
  const inizi = await pagina.$$eval('#tacche span.mano', (t) => t.map((s) => Number(s.dataset.mossa)));
  const fini = [...inizi.slice(1), moves];
  for (const [i, fine] of fini.entries()) {
    await salta(pagina, fine - 3);
    const gioca = pagina.evaluate(async () => { for (let k = 0; k < 3; k++) await window.zarvo.step(); });
    await pagina.waitForSelector('#finestraPunteggio[open]');
    assert.match(await pagina.textContent('#finestraPunteggio h2'), new RegExp(`Mano ${i + 1} di 2`));
    await pagina.click('#finestraPunteggio button');
    await gioca;
    assert.equal((await stato(pagina)).scoreWindows, i + 1);
  }
  await pagina.context().close();
});

test('a damaged file shows the program\'s message and the page goes on', async () => {
  const pagina = await apri('rotta.zrv');
  assert.equal(await pagina.textContent('#avviso .frase'), 'Il file scelto è corrotto e non può essere aperto.');
  assert.equal(await pagina.isVisible('#avviso'), true);
  assert.equal(await pagina.isHidden('#striscia'), true);
  await pagina.evaluate(() => window.zarvo.open('/giochi/sim-2.zrv'));
  assert.equal(await pagina.isHidden('#avviso'), true);
  assert.equal((await stato(pagina)).move, 0);

  // An empty file cannot be read: a plain sentence, then the error report as the desktop's window gives it.
  await pagina.evaluate(() => window.zarvo.open('/giochi/vuota.zrv'));
  assert.equal(await pagina.textContent('#avviso .frase'), 'Il file è vuoto.');
  assert.match(await pagina.textContent('#avviso pre'), /Posizione: 5[^]*Numero: 63[^]*Numero di record non valido/);
  await pagina.evaluate(() => window.zarvo.open('/giochi/sim-2.zrv'));

  // Once a game is shown, a file that does not open leaves it where it was.
  await salta(pagina, 25);
  await pagina.evaluate(() => window.zarvo.open('/giochi/rotta.zrv'));
  assert.equal(await pagina.textContent('#avviso .frase'), 'Il file scelto è corrotto e non può essere aperto.');
  assert.equal((await stato(pagina)).move, 25);
  assert.deepEqual(await posizione(pagina), posizioneCli(join(giochi, 'sim-2.zrv'), 25));
  assert.deepEqual(pagina.errori, []);
  await pagina.context().close();
});

test('moves that fail on the way are counted in the strip, with their reports', async () => {
  const pagina = await apri('guasta.zrv');
  const { moves } = await stato(pagina);
  await salta(pagina, moves);
  assert.match(await pagina.textContent('#fallite'), /^\d+ mosse non riuscite$/);
  assert.match(await pagina.getAttribute('#fallite', 'title'), /Zarvo/);
  await salta(pagina, 0);
  assert.equal(await pagina.textContent('#fallite'), '');
  await pagina.context().close();
});

test('the page speaks English to an English browser', async () => {
  const pagina = await apri('sim-2.zrv', { lingua: 'en-GB' });
  assert.equal(await pagina.textContent('#apri'), 'Open games…');
  assert.match(await pagina.textContent('#dove'), /^Hand 1 of 2 — Move 0 of \d+$/);
  await pagina.context().close();
});

test('several files give a list to choose from and the statistics over all of them', async () => {
  const contesto = await browser.newContext({ locale: 'it-IT' });
  const pagina = await contesto.newPage();
  await pagina.goto(`${servitore.indirizzo}/index.html`);
  await pagina.evaluate(() => window.zarvo.ready);
  await pagina.setInputFiles('#file', ['sim-2.zrv', 'sim-4.zrv', 'rotta.zrv'].map((nome) => join(giochi, nome)));
  await pagina.waitForSelector('#finestraStatistiche[open]');
  const testo = await pagina.textContent('#finestraStatistiche .contenuto');
  assert.match(testo, /Coppie/);
  assert.match(testo, /rotta\.zrv: .*corrotto/);
  assert.deepEqual(await pagina.$$eval('#elenco option', (o) => o.map((x) => x.textContent)),
    ['sim-2.zrv', 'sim-4.zrv', 'rotta.zrv — non letta: Il file scelto è corrotto e non può essere aperto.']);
  await pagina.click('#finestraStatistiche button');
  assert.equal(await pagina.textContent('#titolo'), 'sim-2.zrv');
  await pagina.selectOption('#elenco', '1');
  await pagina.waitForFunction(() => document.querySelector('#titolo').textContent === 'sim-4.zrv');
  // The game opened second shows nothing of the first.
  assert.deepEqual(await posizione(pagina), posizioneCli(join(giochi, 'sim-4.zrv'), 0));
  await salta(pagina, 77);
  assert.deepEqual(await posizione(pagina), posizioneCli(join(giochi, 'sim-4.zrv'), 77));
  await contesto.close();
});

test('while a game opens, the bar tells the fraction downloaded, then the fraction of the file read', async () => {
  const contesto = await browser.newContext({ locale: 'it-IT' });
  const pagina = await contesto.newPage();
  await pagina.addInitScript(() => {
    window.avanzamenti = [];
    addEventListener('DOMContentLoaded', () => {
      const riquadro = document.querySelector('#avanzamento');
      new MutationObserver(() => {
        const barra = riquadro.querySelector('progress');
        if (!riquadro.hidden) window.avanzamenti.push([riquadro.querySelector('span').textContent, barra.hasAttribute('value') ? barra.value : null]);
      }).observe(riquadro, { attributes: true, subtree: true, childList: true });
    });
  });
  await pagina.goto(`${servitore.indirizzo}/index.html?game=/giochi/lunga.zrv`);
  await pagina.evaluate(() => window.zarvo.ready);
  const avanzamenti = await pagina.evaluate(() => window.avanzamenti);
  const frazioni = (passo) => avanzamenti.filter(([testo, quota]) => testo === passo && quota !== null).map(([, quota]) => quota);
  const scaricata = frazioni('Scaricamento...');
  const letta = frazioni('Analisi della partita...');
  assert.equal(scaricata.at(-1), 1);
  assert.ok(letta.length >= 5, JSON.stringify(letta));
  assert.equal(letta.at(-1), 1);
  for (const passo of [scaricata, letta]) assert.deepEqual(passo, [...passo].sort((a, b) => a - b));
  assert.deepEqual(avanzamenti.findLastIndex(([testo]) => testo === 'Scaricamento...') < avanzamenti.findIndex(([testo]) => testo === 'Analisi della partita...'), true);
  await contesto.close();
});

test('a swipe across the table goes to the next turn, and back', async () => {
  const pagina = await apri('sim-4.zrv');
  await salta(pagina, 30);
  const riquadro = await pagina.locator('#tavolo').boundingBox();
  const striscia = async (da, a) => {
    const y = riquadro.y + riquadro.height / 2;
    await pagina.mouse.move(riquadro.x + da, y);
    await pagina.mouse.down();
    await pagina.mouse.move(riquadro.x + a, y, { steps: 5 });
    await pagina.mouse.up();
    await pagina.evaluate(() => window.zarvo.position());
    return (await stato(pagina)).move;
  };
  const avanti = await striscia(700, 300);
  assert.ok(avanti > 30);
  assert.ok((await striscia(300, 700)) < avanti);
  await pagina.context().close();
});

test('pictures of a hand in progress and of the match summary', async () => {
  const pagina = await apri('partita-4-giocatori.zrv');
  mkdirSync(immagini, { recursive: true });
  await salta(pagina, 120);
  await pagina.screenshot({ path: join(immagini, 'web-tavolo.png') });
  await salta(pagina, (await stato(pagina)).moves);
  await pagina.click('#riepilogo');
  await pagina.waitForSelector('#finestraRiepilogo[open]');
  assert.match(await pagina.textContent('#finestraRiepilogo table'), /Victory Point/);
  await pagina.screenshot({ path: join(immagini, 'web-riepilogo.png') });
  await pagina.context().close();
});
