// The page's service worker: the page keeps working without a network.
// Every file of the page (elenco.json, written by the build) is kept at the
// first visit; each request of the page's own files tries the network
// first, so that a new version is picked up at the next visit, and falls
// back to what was kept as soon as the network fails. Games are never kept.
const CASSETTO = 'zarvo';
const base = new URL('./', self.location.href);
let pagina = null; // the page's own files, as addresses

async function elenco() {
  pagina ??= (async () => {
    const risposta = await caches.match(new URL('elenco.json', base)) ?? await fetch(new URL('elenco.json', base));
    return new Set((await risposta.clone().json()).map((file) => new URL(file, base).href));
  })();
  // Asked again next time when it could not be had.
  pagina.catch(() => { pagina = null; });
  return pagina;
}

self.addEventListener('install', (evento) => {
  evento.waitUntil((async () => {
    const cassetto = await caches.open(CASSETTO);
    await cassetto.add(new URL('elenco.json', base));
    // Taken from the browser's own cache where the visit just fetched them, not downloaded twice.
    await cassetto.addAll([...await elenco()].map((indirizzo) => new Request(indirizzo, { cache: 'force-cache' })));
    await self.skipWaiting();
  })());
});
self.addEventListener('activate', (evento) => evento.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (evento) => {
  const richiesta = evento.request;
  const indirizzo = new URL(richiesta.url);
  // Another site's answers go as the browser gets them, untouched.
  if (richiesta.method !== 'GET' || !indirizzo.href.startsWith(base.href)) return;
  indirizzo.search = '';
  indirizzo.hash = '';
  // The page's address as a link gives it, with its game and position, is the page.
  if (indirizzo.href === base.href) indirizzo.href = new URL('index.html', base).href;
  evento.respondWith((async () => {
    const nostro = (await elenco().catch(() => new Set())).has(indirizzo.href) || indirizzo.href === new URL('elenco.json', base).href;
    if (!nostro) return fetch(richiesta);
    try {
      const risposta = await fetch(richiesta);
      if (risposta.ok) {
        const copia = risposta.clone();
        evento.waitUntil(caches.open(CASSETTO).then((cassetto) => cassetto.put(indirizzo.href, copia)));
      }
      return risposta;
    } catch (errore) {
      const tenuta = await caches.match(indirizzo.href);
      if (tenuta) return tenuta;
      throw errore;
    }
  })());
});
