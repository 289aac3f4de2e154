// A game named by an address, as the worker of the core downloads it: where
// to fetch it from, its bytes with the fraction read so far, the name it is
// shown under, and, when it cannot be read, which failure it was and why,
// as the key of the page's text that says it (testi.js, "rete..."). base is
// the page's address, which a relative address, and the page's own site,
// are taken from.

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
function indirizzi(valore, base) {
  const candidati = [
    valore.replaceAll('#', '%23').replace(/%(?![0-9A-Fa-f]{2})/g, '%25'),
    valore.replace(/[%?#]/g, encodeURIComponent),
    valore,
  ].map((indirizzo) => new URL(indirizzo, base));
  return candidati.filter((url, i) => candidati.findIndex((altro) => altro.href.split('#')[0] === url.href.split('#')[0]) === i);
}

// Why a game cannot be read: the key of the page's text and what it needs.
class ErroreRete extends Error {
  constructor(...perche) {
    super(perche[0]);
    this.perche = perche;
  }
}

// One request: its answer, or an ErroreRete telling why there is none. A
// fetch that fails does not say whether the host is out of reach or
// refused this page (CORS): a request that does not ask to read the answer
// tells them apart. The page's policy lets it read games only from its own
// site and over https, so nothing else is asked for.
async function chiedi(url, sito) {
  if (url.origin !== sito && url.protocol !== 'https:') throw new ErroreRete('reteNonPermessa');
  try {
    return await fetch(url);
  } catch {
    const raggiunto = url.origin !== sito && (await fetch(url, { mode: 'no-cors' }).then(() => true, () => false));
    throw new ErroreRete(raggiunto ? 'reteCors' : 'reteIrraggiungibile');
  }
}

async function risposta(valore, base) {
  let candidati;
  try {
    candidati = indirizzi(valore, base);
  } catch {
    throw new ErroreRete('reteIndirizzo');
  }
  // Where none is found, the answer told is the first one's.
  let prima = null;
  for (const url of candidati) {
    const r = await chiedi(url, new URL(base).origin);
    prima ??= r;
    if (r.ok) return r;
    if (r.status !== 404) throw new ErroreRete('reteStato', r.status, r.statusText);
  }
  throw new ErroreRete('reteStato', prima.status, prima.statusText);
}

// The game's bytes and the name it is shown under; avanzamento(fraction) as
// they arrive, with no fraction when the server does not tell how many
// there are (a compressed answer tells the length of its compressed bytes).
// A failure is an ErroreRete, its "nome" the file's name as far as the
// address tells it.
export async function scaricaPartita(valore, base, avanzamento) {
  let nome = valore;
  try {
    nome = nomeDaIndirizzo(new URL(valore, base));
  } catch {}
  try {
    const r = await risposta(valore, base);
    nome = nomeDaIndirizzo(new URL(r.url));
    const totale = r.headers.get('content-encoding') ? 0 : Number(r.headers.get('content-length')) || 0;
    let contenuto = new Uint8Array(totale || 1 << 20);
    let letti = 0;
    let detta = 0;
    const lettore = r.body.getReader();
    for (;;) {
      const { done, value } = await lettore.read().catch(() => {
        throw new ErroreRete('reteInterrotta');
      });
      if (done) break;
      if (letti + value.length > contenuto.length) {
        const piuGrande = new Uint8Array(Math.max(2 * contenuto.length, letti + value.length));
        piuGrande.set(contenuto.subarray(0, letti));
        contenuto = piuGrande;
      }
      contenuto.set(value, letti);
      letti += value.length;
      // Each hundredth, or no fraction at all.
      const quota = totale && letti <= totale ? letti / totale : undefined;
      if (quota === undefined || quota - detta >= 0.01 || quota === 1) {
        detta = quota ?? 0;
        avanzamento(quota);
      }
    }
    return { contenuto: letti === contenuto.length ? contenuto.buffer : contenuto.buffer.slice(0, letti), nome };
  } catch (errore) {
    if (errore instanceof ErroreRete) errore.nome = nome;
    throw errore;
  }
}
