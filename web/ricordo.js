// What the page keeps of where the user was. The address follows the
// position shown (#move=N&user=NAME&as-seen=1), replaced rather than pushed,
// so that a link opens at that very move, from that chair, covered as it
// was seen; the settings stay in the browser's storage for the next visit.
const CHIAVE = 'zarvo.impostazioni';

// The position an address's fragment names: {mossa, utente, comeLoVidi},
// each null where it says nothing, and the game it holds itself, if any:
// {nome, dati} (see conPartita). "#200" is move 200 too.
export function leggiIndirizzo(frammento = location.hash) {
  const testo = frammento.replace(/^#/, '');
  if (/^\d+$/.test(testo)) return { mossa: Number(testo), utente: null, comeLoVidi: null, partita: null };
  const voci = new URLSearchParams(testo);
  const mossa = /^\d+$/.test(voci.get('move') ?? '') ? Number(voci.get('move')) : null;
  // A position named without the toggle was seen with it off.
  const comeLoVidi = voci.has('as-seen') ? voci.get('as-seen') === '1' : mossa === null ? null : false;
  const partita = voci.get('zrv') ? { nome: voci.get('name') || 'partita.zrv', dati: voci.get('zrv') } : null;
  return { mossa, utente: voci.get('user') || null, comeLoVidi, partita };
}

// The fragment of a position, with the game itself when it is given.
export function frammento({ mossa, utente, comeLoVidi }, partita = null) {
  const voci = new URLSearchParams({ move: String(mossa) });
  if (utente) voci.set('user', utente);
  if (comeLoVidi) voci.set('as-seen', '1');
  if (partita) {
    voci.set('name', partita.nome);
    voci.set('zrv', partita.dati);
  }
  return `#${voci}`;
}

// A game carried in a link: its bytes deflated (the browser's own
// CompressionStream) and written in base64url, which an address holds as it is.
export async function conPartita(contenuto) {
  const flusso = new Blob([contenuto]).stream().pipeThrough(new CompressionStream('deflate-raw'));
  const compressi = new Uint8Array(await new Response(flusso).arrayBuffer());
  let binario = '';
  for (let i = 0; i < compressi.length; i += 0x8000) binario += String.fromCharCode(...compressi.subarray(i, i + 0x8000));
  return btoa(binario).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

// Its bytes again; a fragment that is no game's (cut short, edited) fails.
export async function dallaPartita(dati) {
  const binario = atob(dati.replace(/-/g, '+').replace(/_/g, '/'));
  const compressi = Uint8Array.from(binario, (c) => c.charCodeAt(0));
  return new Response(new Blob([compressi]).stream().pipeThrough(new DecompressionStream('deflate-raw'))).arrayBuffer();
}

// Written a few times a second at most: a browser stops listening to a page
// that replaces its address hundreds of times in a few seconds, as a fast
// replay would.
let voluto = null;
let attesa = null;
export function segnaIndirizzo(posizione, partita = null) {
  voluto = frammento(posizione, partita);
  attesa ??= setTimeout(() => {
    attesa = null;
    if (location.hash !== voluto) history.replaceState(history.state, '', voluto);
  }, 150);
}

// The settings remembered: {velocita, veloci, comeLoVidi}, those never set missing.
export function impostazioni() {
  try {
    const lette = JSON.parse(localStorage.getItem(CHIAVE));
    return lette && typeof lette === 'object' ? lette : {};
  } catch {
    return {};
  }
}

export function ricorda(cambiate) {
  try {
    localStorage.setItem(CHIAVE, JSON.stringify({ ...impostazioni(), ...cambiate }));
  } catch {
    // A browser that keeps nothing (a private window, storage refused) forgets them.
  }
}
