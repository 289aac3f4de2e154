// The page and the headless tool are two faces of one core: the table the
// page draws is the one "zarvo-cli table" prints, from the same chair, in
// the same language, covered alike as the viewer saw it; the statistics of
// files opened together are what "zarvo-cli stats --json" prints for them;
// and the page's keys and buttons ask for the core's own commands.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { avviaServitore } from './servitore.mjs';
import { avviaBrowser, campioni, cli, sim, sito } from './ambiente.mjs';

const giochi = mkdtempSync(join(tmpdir(), 'zarvo-facce-'));
// The dates of the games are local times: both faces are asked in the same zone, not UTC.
const ZONA = 'Europe/Rome';
const ambienteCli = { ...process.env, XDG_CONFIG_HOME: '/nonexistent', TZ: ZONA };
let servitore;
let browser;

const campioniUsati = ['partita-2-giocatori.zrv', 'partita-4-giocatori.zrv', 'partita-4-giocatori-raccolte.zrv'];
before(async () => {
  for (const nome of campioniUsati) copyFileSync(join(campioni, nome), join(giochi, nome));
  execFileSync(sim, ['--players', '4', '--hands', '3', '--seed', '41', '-o', join(giochi, 'sim-4.zrv')]);
  execFileSync(sim, ['--players', '2', '--hands', '2', '--seed', '42', '-o', join(giochi, 'sim-2.zrv')]);
  const rotta = readFileSync(join(giochi, 'sim-2.zrv'));
  rotta[0] = 0x00;
  writeFileSync(join(giochi, 'rotta.zrv'), rotta);
  servitore = await avviaServitore(sito, giochi);
  browser = await avviaBrowser();
});
after(async () => {
  await browser?.close();
  servitore?.server.close();
});

const zarvoCli = (...argomenti) => JSON.parse(execFileSync(cli, argomenti, { cwd: giochi, maxBuffer: 1 << 28, env: ambienteCli }));

async function apri(query, lingua) {
  const contesto = await browser.newContext({ locale: lingua === 'en' ? 'en-GB' : 'it-IT', timezoneId: ZONA, viewport: { width: 1280, height: 900 } });
  const pagina = await contesto.newPage();
  pagina.errori = [];
  pagina.on('pageerror', (errore) => pagina.errori.push(errore));
  await pagina.goto(`${servitore.indirizzo}/index.html${query}`);
  await pagina.evaluate(() => window.zarvo.ready);
  return pagina;
}

describe('the page draws the table "zarvo-cli table" prints', () => {
  // Each game at a few moves, from the chair the user sits in (none given:
  // the file's own) and from another player's, in both languages, with "as
  // I saw it" on and off.
  const casi = [
    { nome: 'partita-2-giocatori.zrv', mosse: [0, 37, 150, 'fine'], altro: 1 },
    { nome: 'partita-4-giocatori.zrv', mosse: [5, 120, 333, 'fine'], altro: 2 },
    { nome: 'sim-4.zrv', mosse: [1, 99, 260, 'fine'], altro: 3 },
    { nome: 'sim-2.zrv', mosse: [0, 44, 'fine'], altro: 1 },
  ];
  for (const { nome, mosse, altro } of casi) {
    for (const lingua of ['it', 'en']) {
      for (const chi of ['own', 'other']) {
        test(`${nome}, ${lingua}, ${chi === 'own' ? 'its own chair' : 'another player\'s chair'}`, async () => {
          const utente = chi === 'other' ? zarvoCli('replay', '--json', nome).players[altro] : null;
          const pagina = await apri(`?game=/giochi/${encodeURIComponent(nome)}${utente ? `&user=${encodeURIComponent(utente)}` : ''}`, lingua);
          const { moves } = await pagina.evaluate(() => window.zarvo.state());
          for (const voluta of mosse) {
            const mossa = voluta === 'fine' ? moves : Math.min(voluta, moves);
            await pagina.evaluate((m) => window.zarvo.jump(m), mossa);
            for (const comeLaVide of [false, true]) {
              if ((await pagina.evaluate(() => window.zarvo.state().asISawIt)) !== comeLaVide) await pagina.keyboard.press('v');
              const argomenti = ['table', nome, '--to', String(mossa), '--lang', lingua];
              if (utente) argomenti.push('--user', utente);
              if (comeLaVide) argomenti.push('--as-seen');
              assert.deepEqual(await pagina.evaluate(() => window.zarvo.table()), zarvoCli(...argomenti), argomenti.join(' '));
            }
          }
          assert.deepEqual(pagina.errori, []);
          await pagina.context().close();
        });
      }
    }
  }
});

// The files as the picker gives them: the page reads their dates from it.
async function scegli(pagina, nomi) {
  await pagina.setInputFiles('#file', nomi.map((nome) => join(giochi, nome)));
  await pagina.waitForSelector('#finestraStatistiche[open]');
}

test('the statistics of files opened together are what "zarvo-cli stats --json" prints for them', async () => {
  const nomi = ['sim-4.zrv', 'rotta.zrv', ...campioniUsati, 'sim-2.zrv'];
  for (const lingua of ['it', 'en']) {
    const pagina = await apri('', lingua);
    await scegli(pagina, nomi);
    const statistiche = await pagina.evaluate(() => window.zarvo.statistics());
    assert.deepEqual(statistiche, zarvoCli('stats', '--json', ...nomi));
    assert.ok(statistiche.players.some((g) => g.vp_series.length > 0));
    // The columns are headed in the page's language, as the desktop's window heads them.
    const titoli = await pagina.$$eval('#finestraStatistiche .contenuto table:first-of-type th', (t) => t.map((x) => x.textContent));
    assert.ok(titoli.includes(lingua === 'en' ? 'Games' : 'Partite'), titoli.join());
    assert.deepEqual(pagina.errori, []);
    await pagina.context().close();
  }
});

test('the statistics\' chart plots the chosen player\'s own finished games', async () => {
  const pagina = await apri('', 'it');
  await scegli(pagina, campioniUsati);
  await pagina.selectOption('#giocatoreGrafico', { label: 'BurracoDiSanRemo_1977' });
  const serie = await pagina.$$eval('#finestraStatistiche .grafico g.serie', (gruppi) => gruppi.map((g) => [...g.querySelectorAll('text.valore')].map((t) => Number(t.textContent))));
  assert.deepEqual(serie, [[4, 6], [16, 14]]);
  await pagina.context().close();
});

test('the page\'s buttons and keys ask for the core\'s commands, and the English page shows an English table', async () => {
  const pagina = await apri('?game=/giochi/partita-4-giocatori.zrv', 'en');
  const { commands, keys } = await pagina.evaluate(() => window.zarvo.commands());
  const nomi = await pagina.$$eval('[data-comando]', (p) => p.map((x) => x.dataset.comando));
  for (const nome of nomi) assert.ok(commands.includes(nome), nome);
  assert.ok(keys.some((k) => k.key === 'N' && k.command === 'RilievoSuccessivo'));
  // Shift+N from the end goes back to the last mark before it, as the core's keys say.
  await pagina.waitForFunction(() => window.zarvo.state().marks > 0);
  const { moves } = await pagina.evaluate(() => window.zarvo.state());
  await pagina.evaluate((m) => window.zarvo.jump(m), moves);
  await pagina.keyboard.press('Shift+N');
  await pagina.evaluate(() => window.zarvo.position());
  const { marks } = zarvoCli('review', '--json', 'partita-4-giocatori.zrv');
  // A closing with cards in hand is shown at the move before its own, which ends the hand.
  const mostrata = (m) => (m.kind === 'caught' ? m.move - 1 : m.move);
  assert.equal((await pagina.evaluate(() => window.zarvo.state())).move, mostrata(marks.filter((m) => mostrata(m) < moves).at(-1)));

  // The labels, the strip and the summary speak English.
  const testi = (await pagina.evaluate(() => window.zarvo.table())).labels.map((e) => e.text);
  assert.ok(testi.some((t) => /^Hand/.test(t)), testi.join(' | '));
  await pagina.click('#riepilogo');
  await pagina.waitForSelector('#finestraRiepilogo[open]');
  const riepilogo = await pagina.textContent('#finestraRiepilogo table');
  assert.match(riepilogo, /Cards melded/);
  assert.match(riepilogo, /Match Total/);
  await pagina.context().close();
});
