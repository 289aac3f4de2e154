// The page: opens games in the core's worker, draws the table it answers
// with, and moves through the game as the desktop viewer does.
import { T, inglese } from './testi.js';
import { Tavolo, caricaMazzo } from './disegno.js';

const $ = (selettore) => document.querySelector(selettore);
const tavolo = new Tavolo($('#tavolo'));
const parametri = new URLSearchParams(location.search);
const utente = parametri.get('user') ?? '';

// ---- The workers: each answers one request at a time, in order, by
// number. The game's own worker answers the table; a second one finds the
// review's marks and reads the statistics, whole replays of their own that
// must not hold up the jumps.
function canale(lavoratore, avanzamento) {
  const inAttesa = new Map();
  let ultimoId = 0;
  lavoratore.onmessage = ({ data }) => {
    if ('avanzamento' in data) return avanzamento?.(data.avanzamento);
    const { risolvi, rifiuta } = inAttesa.get(data.id);
    inAttesa.delete(data.id);
    if ('errore' in data) rifiuta(new Error(data.errore));
    else risolvi(JSON.parse(data.risposta));
  };
  return (comando, argomenti = {}, trasferiti = []) => {
    const id = ++ultimoId;
    return new Promise((risolvi, rifiuta) => {
      inAttesa.set(id, { risolvi, rifiuta });
      lavoratore.postMessage({ id, comando, argomenti }, trasferiti);
    });
  };
}
const nuovoLavoratore = () => new Worker(new URL('./lavoratore.js', import.meta.url), { type: 'module' });
const chiedi = canale(window.avvioZarvo?.lavoratore ?? nuovoLavoratore(), (quota) => mostraAvanzamento(true, quota));
let inStatistiche = false;
// Started once a game is shown, so that it takes nothing from the page's start.
let secondo = null;
const chiediSecondo = (...richiesta) => {
  secondo ??= canale(nuovoLavoratore(), (quota) => inStatistiche && mostraAvanzamento(true, quota));
  return secondo(...richiesta);
};

// ---- What the page shows now.
const stato = {
  partita: null, // the core's answer to the opening
  vista: null, // the last table answered
  rilievi: [],
  comeLoVidi: false,
  gioca: false,
  veloci: false,
  velocita: 1,
  affretta: false, // the move playing now ends at once
  finestrePunteggio: 0,
  file: [], // several files given at once: {nome, contenuto}
};
let mazzo = null;
const mazzoPronto = caricaMazzo('mazzo', window.avvioZarvo?.mazzo).then((m) => { mazzo = m; }, () => {});

// Commands run one after the other: a jump asked while a move plays waits for it.
let coda = Promise.resolve();
function esegui(lavoro) {
  const fatto = coda.then(lavoro);
  coda = fatto.catch(() => {});
  return fatto;
}

// ---- Texts of the page.
document.title = T.titolo;
$('#apri').textContent = T.apri;
$('#invito').textContent = T.trascina;
$('#statistiche').textContent = T.statistiche;
$('#informazioni').textContent = T.informazioni;
$('#etichettaVelocita span').textContent = T.velocita;
$('#etichettaVeloci').textContent = T.veloci;
$('#etichettaComeLoVidi').textContent = T.comeLoVidi;
$('#punteggio').textContent = T.punteggio;
$('#riepilogo').textContent = T.riepilogo;
$('#gioca').textContent = T.giocaBreve;
document.documentElement.lang = inglese ? 'en' : 'it';
const suggerimenti = {
  Inizio: T.inizio, ManoPrecedente: T.manoPrecedente, TurnoPrecedente: T.turnoPrecedente, Indietro: T.indietro,
  GiocaOPausa: T.gioca, Avanti: T.avanti, TurnoSuccessivo: T.turnoSuccessivo, ManoSuccessiva: T.manoSuccessiva,
  Fine: T.fine, Ruota: T.ruota, ProssimoRilievo: T.prossimoRilievo, Punteggio: T.punteggio, Riepilogo: T.riepilogo,
};
for (const pulsante of document.querySelectorAll('[data-comando]')) pulsante.title = suggerimenti[pulsante.dataset.comando];
for (const finestra of document.querySelectorAll('dialog form button[value=chiudi]')) finestra.textContent = T.chiudi;
$('#finestraInformazioni .testo').textContent = T.about;
$('#finestraInformazioni .tasti').textContent = T.tasti;

function mostraAvanzamento(visibile, quota) {
  const riquadro = $('#avanzamento');
  riquadro.hidden = !visibile;
  const barra = riquadro.querySelector('progress');
  if (quota === undefined) barra.removeAttribute('value');
  else barra.value = quota;
}
function mostraAvviso(testo) {
  const avviso = $('#avviso');
  avviso.textContent = testo;
  avviso.hidden = !testo;
}

// ---- Opening.
async function apriContenuto(contenuto, nome) {
  mostraAvviso('');
  $('#avanzamento span').textContent = T.caricamento;
  mostraAvanzamento(true);
  try {
    const copia = contenuto.slice(0);
    const info = await chiedi('apri', { contenuto, nome, utente, comeLoVidi: stato.comeLoVidi }, [contenuto]);
    await mazzoPronto;
    if (!info.aperta) {
      mostraAvviso([info.avviso, ...info.segnalazioni].filter(Boolean).join('\n\n'));
      await riapriPrecedente();
      return false;
    }
    stato.aperta = { contenuto: copia.slice(0), nome };
    stato.partita = info;
    stato.rilievi = [];
    $('#invito').hidden = true;
    $('#striscia').hidden = false;
    $('#titolo').textContent = nome;
    preparaLinea(info);
    mostra(info.vista);
    if (info.segnalazioni.length) mostraAvviso(info.segnalazioni.join('\n\n'));
    const aperta = stato.partita;
    chiediSecondo('apri', { contenuto: copia, nome, utente, comeLoVidi: false }, [copia])
      .then(() => chiediSecondo('rilievi'))
      .then((r) => {
        if (stato.partita !== aperta) return;
        stato.rilievi = r.marks;
        preparaRilievi();
      }, () => {});
    return true;
  } catch (errore) {
    // The core failing outright (out of memory, say) is told, and the page goes on.
    mostraAvviso(String(errore.message ?? errore));
    return false;
  } finally {
    mostraAvanzamento(false);
  }
}

// A file that does not open leaves the game shown where it was: the core
// opens it again and goes back to the move on screen.
async function riapriPrecedente() {
  if (!stato.aperta || !stato.vista) return;
  const { contenuto, nome } = stato.aperta;
  const copia = contenuto.slice(0);
  await chiedi('apri', { contenuto: copia, nome, utente, comeLoVidi: stato.comeLoVidi }, [copia]);
  await vai(stato.vista.mossa);
}

async function apriIndirizzo(indirizzo, giaChiesta = null) {
  $('#avanzamento span').textContent = T.caricamento;
  mostraAvanzamento(true);
  let risposta;
  try {
    risposta = (await giaChiesta) ?? await fetch(indirizzo);
    if (!risposta.ok) throw new Error(risposta.statusText);
  } catch {
    mostraAvanzamento(false);
    mostraAvviso(T.erroreRete(indirizzo));
    return false;
  }
  const totale = Number(risposta.headers.get('content-length')) || 0;
  const pezzi = [];
  let letti = 0;
  const lettore = risposta.body.getReader();
  for (;;) {
    const { done, value } = await lettore.read();
    if (done) break;
    pezzi.push(value);
    letti += value.length;
    if (totale) mostraAvanzamento(true, letti / totale / 2);
  }
  const contenuto = new Uint8Array(letti);
  let dove = 0;
  for (const pezzo of pezzi) { contenuto.set(pezzo, dove); dove += pezzo.length; }
  return apriContenuto(contenuto.buffer, decodeURIComponent(indirizzo.split('/').pop().split('?')[0]));
}

async function apriFile(elenco) {
  const file = [...elenco];
  if (!file.length) return;
  if (file.length === 1) return esegui(async () => apriContenuto(await file[0].arrayBuffer(), file[0].name));
  stato.file = await Promise.all(file.map(async (f) => ({ nome: f.name, contenuto: await f.arrayBuffer() })));
  const scelta = $('#elenco');
  scelta.replaceChildren(...stato.file.map((f, i) => new Option(f.nome, i)));
  scelta.hidden = false;
  $('#statistiche').hidden = false;
  await esegui(() => apriContenuto(stato.file[0].contenuto.slice(0), stato.file[0].nome));
  return mostraStatistiche();
}

$('#apri').onclick = () => $('#file').click();
$('#file').onchange = (evento) => apriFile(evento.target.files);
$('#elenco').onchange = (evento) => {
  const f = stato.file[Number(evento.target.value)];
  esegui(() => apriContenuto(f.contenuto.slice(0), f.nome));
};
const area = $('#area');
area.addEventListener('dragover', (evento) => { evento.preventDefault(); area.classList.add('sopra'); });
area.addEventListener('dragleave', () => area.classList.remove('sopra'));
area.addEventListener('drop', (evento) => {
  evento.preventDefault();
  area.classList.remove('sopra');
  apriFile(evento.dataTransfer.files);
});

// ---- The table and the strip.
function mostra(risposta) {
  if (!risposta) return;
  stato.vista = risposta;
  tavolo.disegna(risposta.tavolo, mazzo);
  $('#dove').textContent = T.stato(risposta.mano, risposta.mani, risposta.mossa, risposta.mosse);
  $('#cursore').value = risposta.mossa;
  const fallite = $('#fallite');
  fallite.textContent = risposta.fallite ? T.mosseFallite(risposta.fallite) : '';
  fallite.title = (risposta.segnalazioni ?? []).join('\n\n');
  $('#punteggio').disabled = !risposta.mano_finita || stato.gioca;
  $('#riepilogo').disabled = !risposta.mano_finita;
}

// The ticks of the timeline, one per thousandth of its length at most: a
// log of thousands of hands would otherwise fill the page with them. A
// click goes to the first move the tick stands for.
function tacche(mosse, classe, titolo) {
  const totale = Math.max(1, stato.partita.num_moves);
  const posti = new Map();
  for (const mossa of mosse) {
    const millesimo = Math.round((1000 * mossa) / totale);
    if (!posti.has(millesimo)) posti.set(millesimo, mossa);
  }
  return [...posti].map(([millesimo, mossa]) => {
    const tacca = document.createElement('span');
    tacca.className = classe;
    tacca.style.left = `${millesimo / 10}%`;
    tacca.dataset.mossa = mossa;
    if (titolo) tacca.title = titolo(mossa);
    tacca.onclick = () => salta(mossa);
    return tacca;
  });
}
function preparaLinea(info) {
  $('#cursore').max = info.num_moves;
  $('#tacche').replaceChildren(...tacche(info.inizi_mano, 'mano'));
}
function preparaRilievi() {
  const linea = $('#tacche');
  for (const vecchia of linea.querySelectorAll('.rilievo')) vecchia.remove();
  const perMossa = Map.groupBy(stato.rilievi, (r) => r.move);
  const testi = (mossa) => perMossa.get(mossa).map((r) => r.text).join('\n');
  linea.append(...tacche(perMossa.keys(), 'rilievo', testi));
}

async function vai(mossa) {
  mostra(await chiedi('vai', { mossa, comeLoVidi: stato.comeLoVidi }));
}

// Jumps are silent; one asked while the game plays stops it after the move in progress.
function salta(mossa) {
  stato.gioca = false;
  aggiornaGioca();
  return esegui(() => vai(mossa));
}

const attesa = (ms) => new Promise((fatto) => setTimeout(fatto, ms));

// One move as "Singola mossa" plays it: its flights, pauses, pop-ups and
// score window, then the table after it.
async function avanti() {
  if (!stato.partita || stato.vista.mossa >= stato.vista.mosse) return;
  stato.affretta = false;
  const risposta = await chiedi('avanti', { comeLoVidi: stato.comeLoVidi });
  for (const evento of risposta.eventi) {
    switch (evento.tipo) {
      case 'volo': {
        if (stato.affretta) break;
        const posata = risposta.tavolo.cards.find((c) => c.card === evento.carta);
        // As the viewer saw it, a card leaving or joining a hidden place flies face down.
        const carta = posata && stato.comeLoVidi && evento.dorso ? { ...posata, picture: 'back', index: evento.dorso, element: evento.elemento_dorso } : posata;
        await tavolo.volo(carta, evento.da, evento.a, evento.ms);
        break;
      }
      case 'pausa':
        if (!stato.veloci && !stato.affretta) await attesa(evento.ms / stato.velocita);
        break;
      case 'messaggio':
        mostraMessaggio(evento.testo, evento.ms);
        break;
      case 'punteggio':
        mostra(risposta);
        await finestraPunteggio(evento.punteggio);
        break;
      default:
        break;
    }
  }
  mostra(risposta);
}

let chiusuraMessaggio = 0;
function mostraMessaggio(testo, ms) {
  const riquadro = $('#messaggio');
  riquadro.textContent = testo;
  riquadro.hidden = false;
  clearTimeout(chiusuraMessaggio);
  chiusuraMessaggio = setTimeout(() => { riquadro.hidden = true; }, Math.max(ms, 800) / stato.velocita);
}

function tabellaPunteggio(tabella, intestazione, righe) {
  tabella.replaceChildren();
  const testa = tabella.insertRow();
  for (const testo of intestazione) {
    const cella = document.createElement('th');
    cella.textContent = testo;
    testa.append(cella);
  }
  for (const riga of righe) {
    const tr = tabella.insertRow();
    for (const valore of riga) tr.insertCell().textContent = valore;
  }
}

// The score window: waits for its OK, as on the desktop.
function finestraPunteggio(punteggio) {
  const finestra = $('#finestraPunteggio');
  stato.finestrePunteggio += 1;
  finestra.querySelector('h2').textContent = T.manoDi(punteggio.mano, punteggio.mani);
  const righe = punteggio.righe.map((r) => [T.voci[r.chiave] ?? r.voce, r.noi, r.loro]);
  if (punteggio.victory_points) righe.push([T.victoryPoint, punteggio.victory_points.noi, punteggio.victory_points.loro]);
  tabellaPunteggio(finestra.querySelector('table'), ['', T.gioco, T.avversari], righe);
  finestra.showModal();
  return new Promise((fatto) => finestra.addEventListener('close', fatto, { once: true }));
}

async function giocaTutto() {
  while (stato.gioca && stato.vista.mossa < stato.vista.mosse) await avanti();
  stato.gioca = false;
  aggiornaGioca();
}
function aggiornaGioca() {
  const pulsante = $('#gioca');
  pulsante.textContent = stato.gioca ? T.pausa : T.giocaBreve;
  pulsante.title = stato.gioca ? T.pausa : T.gioca;
  if (stato.vista) $('#punteggio').disabled = !stato.vista.mano_finita || stato.gioca;
}

async function comando(nome) {
  if (!stato.partita) return;
  const mossa = stato.vista.mossa;
  switch (nome) {
    case 'Avanti':
      // Pressed while a move plays, that move ends at once and the next one plays.
      stato.affretta = true;
      return esegui(avanti);
    case 'Indietro': return salta(Math.max(mossa - 1, 0));
    case 'Inizio': return salta(0);
    case 'Fine': return salta(stato.vista.mosse);
    case 'TurnoPrecedente': case 'TurnoSuccessivo': case 'ManoPrecedente': case 'ManoSuccessiva':
      // Where the command goes is read from the move shown once the moves before it are done.
      stato.gioca = false;
      aggiornaGioca();
      return esegui(async () => {
        const destinazioni = await chiedi('destinazioni');
        await vai(destinazioni[nome[0].toLowerCase() + nome.slice(1)]);
      });
    case 'GiocaOPausa':
      stato.gioca = !stato.gioca;
      aggiornaGioca();
      if (stato.gioca) esegui(giocaTutto);
      return undefined;
    case 'Ruota': return esegui(async () => mostra(await chiedi('ruota', { comeLoVidi: stato.comeLoVidi })));
    case 'ComeLoVidi':
      stato.comeLoVidi = !stato.comeLoVidi;
      $('#comeLoVidi').checked = stato.comeLoVidi;
      return esegui(() => vai(stato.vista.mossa));
    case 'ProssimoRilievo': case 'RilievoPrecedente': {
      const avanti = nome === 'ProssimoRilievo';
      const rilievi = avanti ? stato.rilievi : [...stato.rilievi].reverse();
      const rilievo = rilievi.find((r) => (avanti ? r.move > mossa : r.move < mossa));
      return rilievo ? salta(rilievo.move) : undefined;
    }
    case 'Punteggio': {
      const riepilogo = await esegui(() => chiedi('riepilogo'));
      return riepilogo.ultima_mano ? finestraPunteggio(riepilogo.ultima_mano) : undefined;
    }
    case 'Riepilogo': return mostraRiepilogo();
    default: return undefined;
  }
}

for (const pulsante of document.querySelectorAll('[data-comando]')) pulsante.onclick = () => comando(pulsante.dataset.comando);
$('#cursore').addEventListener('input', (evento) => {
  // Dragging moves the table as it goes; only the latest place is drawn.
  const mossa = Number(evento.target.value);
  stato.gioca = false;
  esegui(async () => { if (Number($('#cursore').value) === mossa) await vai(mossa); });
});
$('#velocita').onchange = (evento) => { stato.velocita = Number(evento.target.value); };
$('#veloci').onchange = (evento) => { stato.veloci = evento.target.checked; };
$('#comeLoVidi').onchange = () => comando('ComeLoVidi');
$('#statistiche').onclick = () => mostraStatistiche();
$('#informazioni').onclick = () => $('#finestraInformazioni').showModal();

const tasti = {
  ArrowLeft: 'Indietro', ArrowRight: 'Avanti', 'Ctrl+ArrowLeft': 'TurnoPrecedente', 'Ctrl+ArrowRight': 'TurnoSuccessivo',
  PageUp: 'ManoPrecedente', PageDown: 'ManoSuccessiva', Home: 'Inizio', End: 'Fine', ' ': 'GiocaOPausa',
  p: 'Punteggio', v: 'ComeLoVidi', n: 'ProssimoRilievo', 'Shift+n': 'RilievoPrecedente', F2: 'Riepilogo', F3: 'Statistiche',
};
document.addEventListener('keydown', (evento) => {
  if (document.querySelector('dialog[open]')) return;
  if (evento.target instanceof HTMLInputElement && evento.target.type !== 'range' && evento.target.type !== 'checkbox') return;
  const tasto = evento.key.length === 1 ? evento.key.toLowerCase() : evento.key;
  const nome = tasti[`${evento.ctrlKey ? 'Ctrl+' : ''}${evento.shiftKey && tasto === 'n' ? 'Shift+' : ''}${tasto}`];
  if (!nome) return;
  evento.preventDefault();
  if (nome === 'Statistiche') mostraStatistiche();
  else comando(nome);
});

// A swipe across the table goes to the next or previous turn.
let inizioTocco = null;
tavolo.canvas.addEventListener('pointerdown', (evento) => { inizioTocco = [evento.clientX, evento.clientY]; });
tavolo.canvas.addEventListener('pointerup', (evento) => {
  if (!inizioTocco) return;
  const dx = evento.clientX - inizioTocco[0];
  const dy = evento.clientY - inizioTocco[1];
  inizioTocco = null;
  if (Math.abs(dx) > 50 && Math.abs(dx) > 2 * Math.abs(dy)) comando(dx < 0 ? 'TurnoSuccessivo' : 'TurnoPrecedente');
});

// ---- The match summary and the statistics.
function grafico(elemento, serie, etichette) {
  const [larghezza, altezza, margine] = [600, 220, 30];
  const valori = serie.flat();
  const massimo = Math.max(1, ...valori);
  const minimo = Math.min(0, ...valori);
  const punti = Math.max(1, serie[0].length - 1);
  const x = (i) => margine + ((larghezza - 2 * margine) * i) / punti;
  const y = (v) => altezza - margine - ((altezza - 2 * margine) * (v - minimo)) / (massimo - minimo || 1);
  const colori = ['#1f5fa8', '#c0392b'];
  elemento.innerHTML = `<line x1="${margine}" y1="${y(0)}" x2="${larghezza - margine}" y2="${y(0)}" stroke="#999"/>` +
    serie.map((s, k) => `<polyline fill="none" stroke="${colori[k]}" stroke-width="2" points="${s.map((v, i) => `${x(i)},${y(v)}`).join(' ')}"/>` +
      `<text x="${margine + 4}" y="${14 + 14 * k}" fill="${colori[k]}" font-size="12">${etichette[k]}</text>`).join('');
}

async function mostraRiepilogo() {
  if (!stato.partita) return;
  const riepilogo = await esegui(() => chiedi('riepilogo'));
  const finestra = $('#finestraRiepilogo');
  finestra.querySelector('h2').textContent = T.riepilogo;
  const tabella = finestra.querySelector('table');
  if (!riepilogo.colonne.length) {
    tabella.replaceChildren();
    tabella.insertRow().insertCell().textContent = T.nessunaMano;
  } else {
    const intestazione = [''];
    for (const c of riepilogo.colonne) {
      const titolo = c.mano ? T.mano(c.mano) : T.partita;
      intestazione.push(`${titolo} ${T.gioco}`, `${titolo} ${T.avversari}`);
    }
    const righe = Object.entries(T.voci).map(([chiave, voce]) => [voce, ...riepilogo.colonne.flatMap((c) => {
      const segno = chiave === 'PozzettoNonPreso' || chiave === 'CarteRimaste' ? -1 : 1;
      return [segno * c[chiave][0], segno * c[chiave][1]];
    })]);
    if (riepilogo.victory_points) righe.push([T.victoryPoint, ...riepilogo.colonne.flatMap((c) => (c.mano ? ['', ''] : riepilogo.victory_points))]);
    tabellaPunteggio(tabella, intestazione, righe);
  }
  const mani = riepilogo.colonne.filter((c) => c.mano);
  const nomi = riepilogo.giocatori.map((lato) => lato.join(' - '));
  grafico(finestra.querySelector('.grafico'), [0, 1].map((k) => [0, ...mani.map((c) => c.TotalePartita[k])]),
    [`${T.gioco}: ${nomi[0] ?? ''}`, `${T.avversari}: ${nomi[1] ?? ''}`]);
  finestra.showModal();
}

async function mostraStatistiche() {
  if (stato.file.length < 2) return;
  $('#avanzamento span').textContent = T.lettura;
  mostraAvanzamento(true, 0);
  const copie = stato.file.map((f) => ({ nome: f.nome, contenuto: f.contenuto.slice(0) }));
  inStatistiche = true;
  const figure = await chiediSecondo('statistiche', { files: copie, utente }, copie.map((c) => c.contenuto))
    .finally(() => { inStatistiche = false; });
  mostraAvanzamento(false);
  const finestra = $('#finestraStatistiche');
  finestra.querySelector('h2').textContent = T.statistiche;
  const contenuto = finestra.querySelector('.contenuto');
  contenuto.replaceChildren();
  for (const [titolo, righe] of [[T.giocatori, figure.giocatori], [T.coppie, figure.coppie]]) {
    if (!righe.length) continue;
    const h3 = document.createElement('h3');
    h3.textContent = titolo;
    const tabella = document.createElement('table');
    tabellaPunteggio(tabella, ['', ...figure.colonne.map((c) => c.titolo)], righe.map((r) => [r.nome, ...r.valori]));
    contenuto.append(h3, tabella);
  }
  if (figure.non_letti.length) {
    const h3 = document.createElement('h3');
    h3.textContent = T.nonLetti;
    const elenco = document.createElement('ul');
    for (const f of figure.non_letti) elenco.append(Object.assign(document.createElement('li'), { textContent: `${f.file}: ${f.errore}` }));
    contenuto.append(h3, elenco);
  }
  // The victory points game by game: the first player's side against the other.
  const chi = figure.giocatori[0]?.nome;
  const serie = [[], []];
  for (const partita of figure.partite) {
    const mio = partita.sides.findIndex((lato) => lato.players.includes(chi));
    const lati = mio === 1 ? [partita.sides[1], partita.sides[0]] : partita.sides;
    serie[0].push(lati[0].victory_points ?? 0);
    serie[1].push(lati[1].victory_points ?? 0);
  }
  grafico(finestra.querySelector('.grafico'), serie, [chi ?? '', T.avversari]);
  finestra.showModal();
}

// ---- For scripts and tests. position() and jump() answer through the
// worker, so both return promises: position() the "position" member of
// "zarvo-cli replay FILE --to N --json" for the game and move on screen,
// jump(n) once the table at move n is drawn.
window.zarvo = {
  position: () => esegui(() => chiedi('posizione')),
  jump: (n) => salta(n),
  step: () => esegui(avanti),
  open: (indirizzo) => esegui(() => apriIndirizzo(indirizzo)),
  state: () => ({
    move: stato.vista?.mossa ?? null,
    moves: stato.vista?.mosse ?? null,
    hand: stato.vista?.mano ?? null,
    viewerSeat: stato.vista?.viewer_seat ?? null,
    scoreWindows: stato.finestrePunteggio,
    asISawIt: stato.comeLoVidi,
    playing: stato.gioca,
    marks: stato.rilievi.length,
  }),
  // The table as drawn: the core's model, covered as the viewer saw it when the toggle is on.
  table: () => stato.vista?.tavolo ?? null,
  ready: null,
};
const gioco = parametri.get('game');
window.zarvo.ready = gioco ? esegui(() => apriIndirizzo(gioco, window.avvioZarvo?.partita)) : mazzoPronto.then(() => true);
