// A game named by an address: where to fetch it from, its bytes with the
// fraction read so far, the name it is shown under, and, when it cannot be
// read, which failure it was and why, in the page's words.
import { T } from './testi.js';

// A file name as the address spells it, its "%XX" escapes decoded as far as
// they are escapes: "vinta%20100%.zrv" is "vinta 100%.zrv".
function nomeDaIndirizzo(url) {
  const ultimo = url.pathname.split('/').pop().replace(/(%[0-9A-Fa-f]{2})+/g, (escape) => {
    try {
      return decodeURIComponent(escape);
    } catch {
      return escape;
    }
  });
  return ultimo || url.hostname;
}

// The addresses a link's "game" may mean, in order. First as an address,
// where "#" is part of the name and a "%" that starts no escape is a
// percent sign; then, each if the one before is not found, as the plain
// path of a file whose name holds "?" or "%XX" itself, and as an address
// with a fragment after all.
function indirizzi(valore) {
  const candidati = [
    valore.replaceAll('#', '%23').replace(/%(?![0-9A-Fa-f]{2})/g, '%25'),
    valore.replace(/[%?#]/g, encodeURIComponent),
    valore,
  ].map((indirizzo) => new URL(indirizzo, location.href));
  return candidati.filter((url, i) => candidati.findIndex((altro) => altro.href.split('#')[0] === url.href.split('#')[0]) === i);
}

class ErroreRete extends Error {}

// One request: its answer, or an ErroreRete telling why there is none. A
// fetch that fails does not say whether the host is out of reach or
// refused this page (CORS): a request that does not ask to read the answer
// tells them apart. The page's policy lets it read games only from its own
// site and over https, so nothing else is asked for.
async function chiedi(url) {
  if (url.origin !== location.origin && url.protocol !== 'https:') throw new ErroreRete(T.reteNonPermessa);
  try {
    return await fetch(url);
  } catch {
    const raggiunto = url.origin !== location.origin && (await fetch(url, { mode: 'no-cors' }).then(() => true, () => false));
    throw new ErroreRete(raggiunto ? T.reteCors : T.reteIrraggiungibile);
  }
}

async function risposta(valore) {
  let candidati;
  try {
    candidati = indirizzi(valore);
  } catch {
    throw new ErroreRete(T.reteIndirizzo);
  }
  // Where none is found, the answer told is the first one's.
  let prima = null;
  for (const url of candidati) {
    const r = await chiedi(url);
    prima ??= r;
    if (r.ok) return r;
    if (r.status !== 404) throw new ErroreRete(T.reteStato(r.status, r.statusText));
  }
  throw new ErroreRete(T.reteStato(prima.status, prima.statusText));
}

// The download started before the page's other modules run; its failure is
// kept to be told once the page can tell it.
export function scaricaInizio(valore) {
  const inizio = risposta(valore);
  inizio.catch(() => {});
  return { valore, inizio };
}

// The game's bytes and the name it is shown under; avanzamento(fraction) as
// they arrive, with no fraction when the server does not tell how many
// there are (a compressed answer tells the length of its compressed bytes).
// A failure is an Error whose message tells the user what went wrong, and
// whose "nome" is the file's name as far as the address tells it.
export async function scaricaPartita(valore, avanzamento, iniziata = null) {
  let nome = valore;
  try {
    nome = nomeDaIndirizzo(new URL(valore, location.href));
  } catch {}
  try {
    const r = await (iniziata?.valore === valore ? iniziata.inizio : risposta(valore));
    nome = nomeDaIndirizzo(new URL(r.url));
    const totale = r.headers.get('content-encoding') ? 0 : Number(r.headers.get('content-length')) || 0;
    let contenuto = new Uint8Array(totale || 1 << 20);
    let letti = 0;
    let turno = performance.now();
    const lettore = r.body.getReader();
    for (;;) {
      const { done, value } = await lettore.read().catch(() => {
        throw new ErroreRete(T.reteInterrotta);
      });
      if (done) break;
      if (letti + value.length > contenuto.length) {
        const piuGrande = new Uint8Array(Math.max(2 * contenuto.length, letti + value.length));
        piuGrande.set(contenuto.subarray(0, letti));
        contenuto = piuGrande;
      }
      contenuto.set(value, letti);
      letti += value.length;
      avanzamento(totale && letti <= totale ? letti / totale : undefined);
      // Pieces already arrived would all be read in one go: the page gets
      // its turn every few milliseconds.
      if (performance.now() - turno > 20) {
        await new Promise((fatto) => setTimeout(fatto));
        turno = performance.now();
      }
    }
    return { contenuto: letti === contenuto.length ? contenuto.buffer : contenuto.buffer.slice(0, letti), nome };
  } catch (errore) {
    if (!(errore instanceof ErroreRete)) throw errore;
    throw Object.assign(new Error(T.erroreRete(valore, errore.message)), { nome });
  }
}
