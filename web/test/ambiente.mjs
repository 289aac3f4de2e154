// Where the browser tests and the measurements find the built page, the
// headless tool, the simulator and Debian's Chromium.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

// Debian 12's Node 18 has no import.meta.dirname.
const radice = fileURLToPath(new URL('../..', import.meta.url));
export const sito = process.env.ZARVO_WEB_SITE ?? resolve(radice, 'build-web/site');
export const cli = process.env.ZARVO_CLI ?? resolve(radice, 'build/src/cli/zarvo-cli');
export const sim = process.env.ZARVO_SIM ?? resolve(radice, 'build/tools/sim/zarvo-sim');
export const campioni = resolve(radice, 'samples');
// The games of tests/fixtures, made for the tests (each with a note of how).
export const fixture = (nome) => resolve(radice, 'tests/fixtures', nome);
// The pictures of the page the tests take; docs/ keeps a copy for the README.
export const immagini = process.env.ZARVO_WEB_PICTURES ?? resolve(radice, 'build-web/immagini');

export function avviaBrowser() {
  return chromium.launch({
    executablePath: process.env.ZARVO_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  });
}

// The position "zarvo-cli replay --to N --json" gives, from the user's chair.
export function posizioneCli(file, mossa, utente) {
  const argomenti = ['replay', '--json', '--to', String(mossa)];
  if (utente) argomenti.push('--user', utente);
  argomenti.push(file);
  return JSON.parse(execFileSync(cli, argomenti, { maxBuffer: 1 << 28, env: { ...process.env, XDG_CONFIG_HOME: '/nonexistent' } })).position;
}

// A page in a context of its own that keeps what went wrong in it: its
// uncaught errors, and what its policy refused (its securitypolicyviolation
// events, counted in window.violazioniCsp).
export async function paginaSorvegliata(browser, opzioni = {}) {
  const contesto = await browser.newContext({ locale: 'it-IT', viewport: { width: 1280, height: 900 }, ...opzioni });
  const pagina = await contesto.newPage();
  pagina.errori = [];
  pagina.on('pageerror', (errore) => pagina.errori.push(errore));
  await pagina.addInitScript(() => {
    window.violazioniCsp = 0;
    document.addEventListener('securitypolicyviolation', () => { window.violazioniCsp += 1; });
  });
  return pagina;
}
