// Files and links that are no game to show: each says so in a box that names
// the file, the plain sentence first and any report under "Dettagli"; the
// box closes with its button or Esc, comes back from the strip, and the game
// that was open stays where it was.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { avviaServitore } from './servitore.mjs';
import { avviaBrowser, campioni, paginaSorvegliata, sim, sito } from './ambiente.mjs';

const giochi = mkdtempSync(join(tmpdir(), 'zarvo-non-letti-'));
let servitore;
let altrove; // another origin, over https: the games with CORS, the rest without
let browser;

before(async () => {
  copyFileSync(join(campioni, 'partita-2-giocatori.zrv'), join(giochi, 'buona.zrv'));
  writeFileSync(join(giochi, 'vuota.zrv'), '');
  writeFileSync(join(giochi, 'corta.zrv'), '\xab');
  writeFileSync(join(giochi, 'rotta.zrv'), 'not a game at all');
  // The signature and two names, but not one move.
  writeFileSync(join(giochi, 'senza mosse.zrv'), Buffer.from('\xab\x02\x0cAnna\x04\x02\x0dBruno\x04\xbb\r\n', 'latin1'));
  // A discard in the middle whose cards are not hex: the analysis reports it
  // and stops there, and the game opens with the moves before it.
  execFileSync(sim, ['--players', '2', '--hands', '1', '--seed', '9', '-o', join(giochi, 'sim.zrv')]);
  const guasta = readFileSync(join(giochi, 'sim.zrv'));
  const scarto = guasta.indexOf(Buffer.from('\x02.', 'latin1'), guasta.length / 2);
  guasta.fill('Z'.charCodeAt(0), scarto + 4, scarto + 8);
  writeFileSync(join(giochi, 'mosse guaste.zrv'), guasta);
  // Names a link must carry: a percent sign, spaces, accents, "#" and "?".
  for (const nome of ['vinta 100%.zrv', 'è già #2?.zrv', '50%25.zrv']) copyFileSync(join(campioni, 'partita-2-giocatori.zrv'), join(giochi, nome));

  servitore = await avviaServitore(sito, giochi);
  const chiavi = mkdtempSync(join(tmpdir(), 'zarvo-tls-'));
  execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1', '-subj', '/CN=127.0.0.1',
    '-keyout', join(chiavi, 'chiave.pem'), '-out', join(chiavi, 'certificato.pem')], { stdio: 'ignore' });
  altrove = await avviaServitore(sito, giochi, {
    tls: { key: readFileSync(join(chiavi, 'chiave.pem')), cert: readFileSync(join(chiavi, 'certificato.pem')) },
    intestazioni: (percorso) => (percorso.includes('cors') || percorso.endsWith('buona.zrv') ? { 'access-control-allow-origin': '*' } : {}),
  });
  browser = await avviaBrowser();
});
after(async () => {
  await browser?.close();
  servitore?.server.close();
  altrove?.server.close();
});

async function apri(query = '') {
  const pagina = await paginaSorvegliata(browser, { ignoreHTTPSErrors: true });
  await pagina.goto(`${servitore.indirizzo}/index.html${query}`);
  await pagina.evaluate(() => window.zarvo.ready);
  return pagina;
}

const posizione = (pagina) => pagina.evaluate(() => window.zarvo.position());
const avviso = (pagina) => pagina.evaluate(() => ({
  visibile: !document.querySelector('#avviso').hidden,
  file: document.querySelector('#avviso .file').textContent,
  frase: document.querySelector('#avviso .frase').textContent,
  dettagli: document.querySelector('#avviso details').hidden ? null : document.querySelector('#avviso pre').textContent,
}));
const apriCollegamento = (pagina, valore) => pagina.evaluate((v) => window.zarvo.open(v), valore);
async function apriScelto(pagina, nome) {
  const prima = await pagina.evaluate(() => window.zarvo.state());
  await pagina.setInputFiles('#file', join(giochi, nome));
  // The picker's change starts the opening; the next answer comes after it.
  await pagina.waitForFunction((p) => JSON.stringify(window.zarvo.state()) !== p || !document.querySelector('#avviso').hidden, JSON.stringify(prima));
  await posizione(pagina);
}

describe('a file or link that is no game to show leaves the game open where it was', () => {
  const scaricata = (perche) => (url) => `La partita ${url} non può essere scaricata: ${perche}`;
  const casi = [
    { caso: 'an empty file', scelto: 'vuota.zrv', frase: 'Il file è vuoto.', dettagli: /Numero di record non valido/ },
    { caso: 'a file too short to be tested', scelto: 'corta.zrv', frase: 'Si è verificato un errore', dettagli: /Posizione: 5/ },
    { caso: 'a file that is not a game', scelto: 'rotta.zrv', frase: 'Il file scelto è corrotto e non può essere aperto.' },
    { caso: 'a game without moves', scelto: 'senza mosse.zrv', frase: 'Nessuna mossa trovata nel file selezionato' },
    { caso: 'a link the server does not have', link: () => '/giochi/assente.zrv', file: 'assente.zrv', frase: scaricata('il server risponde 404 (Not Found).') },
    { caso: 'a link to a host that refuses the page', link: () => `${altrove.indirizzo}/giochi/rotta.zrv`, file: 'rotta.zrv', frase: scaricata('il suo server non permette a questa pagina di leggerla (CORS).') },
    { caso: 'a link to a host out of reach', link: () => 'https://127.0.0.1:1/x.zrv', file: 'x.zrv', frase: scaricata('il server non risponde (errore di rete).') },
    { caso: 'a link to another host in plain http', link: () => 'http://localhost:9/x.zrv', file: 'x.zrv', frase: scaricata('questa pagina legge partite solo dal proprio sito o da indirizzi https.') },
  ];
  let pagina;
  let prima;
  before(async () => {
    pagina = await apri('?game=/giochi/buona.zrv');
    await pagina.evaluate(() => window.zarvo.jump(25));
    await pagina.click('#ruota');
    prima = await posizione(pagina);
  });
  after(() => pagina.context().close());

  for (const { caso, scelto, link, file = scelto, frase: fraseOLink, dettagli = null } of casi) {
    test(caso, async () => {
      if (scelto) await apriScelto(pagina, scelto);
      else await apriCollegamento(pagina, link());
      const frase = scelto ? fraseOLink : fraseOLink(link());
      const detto = await avviso(pagina);
      assert.deepEqual({ ...detto, dettagli: null }, { visibile: true, file, frase, dettagli: null });
      if (dettagli) assert.match(detto.dettagli, dettagli);
      else assert.equal(detto.dettagli, null);
      assert.deepEqual(await posizione(pagina), prima);
      assert.equal(await pagina.textContent('#titolo'), 'buona.zrv');
      // The box goes with Esc, comes back from the strip, and goes with its button.
      await pagina.keyboard.press('Escape');
      assert.equal(await pagina.isHidden('#avviso'), true);
      await pagina.click('#richiamaAvviso');
      assert.equal((await avviso(pagina)).frase, frase);
      await pagina.click('#avviso .chiudi');
      assert.equal(await pagina.isHidden('#avviso'), true);
      assert.deepEqual(await pagina.evaluate(() => window.violazioniCsp), 0);
      assert.deepEqual(pagina.errori, []);
    });
  }
});

test('a game whose moves are damaged opens with its reports in a box that leaves the table usable', async () => {
  const pagina = await apri('?game=/giochi/mosse%20guaste.zrv');
  const detto = await avviso(pagina);
  assert.equal(detto.file, 'mosse guaste.zrv');
  assert.equal(detto.frase, 'Si è verificato un errore');
  assert.match(detto.dettagli, /Zarvo[^]*Posizione: 20\d/);
  assert.equal(await pagina.isVisible('#avviso details pre'), false);
  await pagina.click('#avviso summary');
  assert.equal(await pagina.isVisible('#avviso details pre'), true);
  // The keys move the game behind it.
  await pagina.keyboard.press('End');
  await posizione(pagina);
  const { move, moves } = await pagina.evaluate(() => window.zarvo.state());
  assert.equal(move, moves);
  assert.equal(await pagina.isVisible('#avviso'), true);
  await pagina.keyboard.press('Escape');
  assert.equal(await pagina.isHidden('#avviso'), true);
  await pagina.click('#richiamaAvviso');
  assert.equal(await pagina.isVisible('#avviso'), true);
  // A game that opens cleanly leaves nothing to bring back.
  await apriCollegamento(pagina, '/giochi/buona.zrv');
  assert.equal(await pagina.isHidden('#avviso'), true);
  assert.equal(await pagina.isHidden('#richiamaAvviso'), true);
  assert.deepEqual(pagina.errori, []);
  await pagina.context().close();
});

test('a link opens a file whatever characters its name holds, and from another host that allows it', async () => {
  const casi = [
    // As a link spells it, each name's characters escaped once, and as written.
    [`?game=${encodeURIComponent('/giochi/vinta 100%.zrv')}`, 'vinta 100%.zrv'],
    ['?game=/giochi/vinta%20100%25.zrv', 'vinta 100%.zrv'],
    [`?game=${encodeURIComponent('/giochi/è già #2?.zrv')}`, 'è già #2?.zrv'],
    [`?game=${encodeURIComponent('/giochi/50%25.zrv')}`, '50%25.zrv'],
    [`?game=${encodeURIComponent(`${altrove.indirizzo}/giochi/buona.zrv`)}`, 'buona.zrv'],
  ];
  for (const [query, nome] of casi) {
    const pagina = await apri(query);
    assert.equal(await pagina.textContent('#titolo'), nome, query);
    assert.equal(await pagina.isHidden('#avviso'), true, query);
    assert.equal((await pagina.evaluate(() => window.zarvo.state())).move, 0);
    assert.deepEqual(await pagina.evaluate(() => window.violazioniCsp), 0);
    await pagina.context().close();
  }
});

test('of several files, the first game opens and the others that are none say why in the list', async () => {
  const pagina = await apri();
  await pagina.setInputFiles('#file', ['vuota.zrv', 'rotta.zrv', 'buona.zrv', 'senza mosse.zrv', 'sim.zrv'].map((nome) => join(giochi, nome)));
  await pagina.waitForSelector('#finestraStatistiche[open]');
  await pagina.click('#finestraStatistiche button');
  assert.equal(await pagina.textContent('#titolo'), 'buona.zrv');
  assert.equal(await pagina.inputValue('#elenco'), '2');
  assert.deepEqual(await pagina.$$eval('#elenco option', (o) => o.map((x) => x.textContent)), [
    'vuota.zrv — non letta: Il file è vuoto.',
    'rotta.zrv — non letta: Il file scelto è corrotto e non può essere aperto.',
    'buona.zrv',
    'senza mosse.zrv — non letta: Nessuna mossa trovata nel file selezionato',
    'sim.zrv',
  ]);
  assert.equal(await pagina.isHidden('#avviso'), true);
  assert.deepEqual(pagina.errori, []);
  await pagina.context().close();
});
