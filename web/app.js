// The page: opens games in the core's worker, draws the table it answers
// with, and moves through the game as the desktop viewer does.
import { avvio } from './avvio.js';
import { canale, nuovoLavoratore } from './canale.js';
import { T, inglese } from './testi.js';
import { Tavolo, caricaMazzo } from './disegno.js';
import { dimenticaAvviso, fraseAvviso, mostraAvviso } from './avviso.js';
import { grafico } from './grafici.js';
import { primePerMillesimo } from './linea.js';

const $ = (selettore) => document.querySelector(selettore);
const tavolo = new Tavolo($('#tavolo'));
const parametri = new URLSearchParams(location.search);
const utente = parametri.get('user') ?? '';

// ---- The workers (see canale.js). The game's own worker answers the
// table; a second one finds the review's marks and reads the statistics,
// whole replays of their own that must not hold up the jumps.
const chiedi = avvio.chiedi;
chiedi.suAvanzamento = (quota) => mostraAvanzamento(true, quota);
let inStatistiche = false;
// Started once a game is shown, so that it takes nothing from the page's start.
let secondo = null;
const chiediSecondo = (...richiesta) => {
  if (!secondo) {
    secondo = canale(nuovoLavoratore());
    secondo.suAvanzamento = (quota) => inStatistiche && mostraAvanzamento(true, quota);
  }
  return secondo(...richiesta);
};

// ---- What the page shows now.
const stato = {
  partita: null, // the core's answer to the opening
  vista: null, // the last table answered
  rilievi: { conta: 0, mosse: [], tacche: [] }, // the marks' moves in order, and the ticks'
  comeLoVidi: false,
  gioca: false,
  veloci: false,
  velocita: 1,
  affretta: false, // the move playing now ends at once
  finestrePunteggio: 0,
  file: [], // several files given at once: {nome, contenuto}
  scelto: null, // which of them is shown
};
let mazzo = null;
const mazzoPronto = caricaMazzo('mazzo', avvio.mazzo).then((m) => { mazzo = m; }, () => {});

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

// The fraction done of the step named, or a bar that only says work goes on
// where the fraction is not known.
function mostraAvanzamento(visibile, quota, passo) {
  const riquadro = $('#avanzamento');
  riquadro.hidden = !visibile;
  if (passo) riquadro.querySelector('span').textContent = passo;
  const barra = riquadro.querySelector('progress');
  if (quota === undefined) barra.removeAttribute('value');
  else barra.value = quota;
}

// ---- Opening.
// Shows the game in the bytes (none: those the worker downloaded last), or
// leaves the one open where it was: true once shown, else what went wrong
// ({frase, rapporti}), which the box tells unless the caller tells it otherwise.
async function apriContenuto(contenuto, nome, { tace = false } = {}) {
  mostraAvanzamento(true, undefined, T.analisi);
  let esito;
  try {
    const aperto = await chiedi('apri', { contenuto, nome, utente, comeLoVidi: stato.comeLoVidi }, contenuto ? [contenuto] : []);
    const info = JSON.parse(aperto.testo);
    await mazzoPronto;
    const detto = { frase: info.avviso && fraseAvviso(info.avviso), rapporti: info.segnalazioni };
    if (!info.aperta) {
      esito = detto;
      return esito;
    }
    esito = true;
    stato.partita = info;
    stato.rilievi = { conta: 0, mosse: [], tacche: [] };
    $('#invito').hidden = true;
    $('#striscia').hidden = false;
    $('#titolo').textContent = nome;
    // The table painted before the timeline's ticks are added: painting
    // measures the page, which would lay out a thousand ticks too.
    mostra(info.vista);
    preparaLinea(info);
    if (info.avviso) mostraAvviso(nome, detto.frase, detto.rapporti);
    else dimenticaAvviso();
    const aperta = stato.partita;
    chiediSecondo('apri', { contenuto: aperto.contenuto, nome, utente, comeLoVidi: false }, [aperto.contenuto])
      .then(() => chiediSecondo('rilievi', { mosse: info.num_moves }))
      .then((r) => {
        if (stato.partita !== aperta) return;
        stato.rilievi = r;
        preparaRilievi();
      }, () => {});
    return esito;
  } catch (errore) {
    // The core failing outright (out of memory, say) is told, and the page goes on.
    esito = { frase: T.erroreNucleo, rapporti: [String(errore.message ?? errore)] };
    return esito;
  } finally {
    mostraAvanzamento(false);
    if (esito !== true && !tace) mostraAvviso(nome, esito.frase, esito.rapporti);
  }
}

async function apriIndirizzo(valore, iniziata = null) {
  mostraAvanzamento(true, undefined, T.scaricamento);
  let nome;
  try {
    ({ nome } = await (iniziata ?? chiedi('scarica', { valore, base: location.href })));
  } catch (errore) {
    // Why, in the page's words (rete.js); the core failing, in its own.
    const [chiave, ...argomenti] = errore.perche ?? [];
    const perche = typeof T[chiave] === 'function' ? T[chiave](...argomenti) : T[chiave];
    mostraAvanzamento(false);
    mostraAvviso(errore.nome ?? valore, perche ? T.erroreRete(valore, perche) : errore.message);
    return false;
  }
  return (await apriContenuto(null, nome)) === true;
}

// A file of several that is not a game to show says why in the list.
function segnaNonLetto(indice, frase) {
  const voce = $('#elenco').options[indice];
  voce.textContent = T.nonLetto(stato.file[indice].nome, frase);
  voce.classList.add('nonLetta');
}

async function apriFile(elenco) {
  const file = [...elenco];
  if (!file.length) return;
  if (file.length === 1) return esegui(async () => apriContenuto(await file[0].arrayBuffer(), file[0].name));
  stato.file = await Promise.all(file.map(async (f) => ({ nome: f.name, contenuto: await f.arrayBuffer() })));
  const scelta = $('#elenco');
  scelta.replaceChildren(...stato.file.map((f, i) => new Option(f.nome, i)));
  stato.scelto = null;
  scelta.hidden = false;
  $('#statistiche').hidden = false;
  // The first of them that is a game is shown; those before it say why not.
  await esegui(async () => {
    let primo = null;
    for (const [i, f] of stato.file.entries()) {
      const esito = await apriContenuto(f.contenuto.slice(0), f.nome, { tace: true });
      if (esito === true) {
        scelta.value = String(i);
        stato.scelto = i;
        return;
      }
      segnaNonLetto(i, esito.frase);
      primo ??= { nome: f.nome, ...esito };
    }
    mostraAvviso(primo.nome, primo.frase, primo.rapporti);
  });
  return mostraStatistiche();
}

$('#apri').onclick = () => $('#file').click();
$('#file').onchange = (evento) => apriFile(evento.target.files);
// A file of the list that is no game says why, and the list goes back to the game shown.
$('#elenco').onchange = (evento) => {
  const indice = Number(evento.target.value);
  const f = stato.file[indice];
  esegui(async () => {
    const esito = await apriContenuto(f.contenuto.slice(0), f.nome);
    if (esito === true) stato.scelto = indice;
    else {
      segnaNonLetto(indice, esito.frase);
      evento.target.value = String(stato.scelto);
    }
  });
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

// The ticks of the timeline (see primePerMillesimo): [thousandth, move,
// tooltip]. A click goes to the move the tick stands for.
function tacche(posti, classe) {
  return posti.map(([millesimo, mossa, titolo]) => {
    const tacca = document.createElement('span');
    tacca.className = classe;
    tacca.style.left = `${millesimo / 10}%`;
    tacca.dataset.mossa = mossa;
    if (titolo) tacca.title = titolo;
    tacca.onclick = () => salta(mossa);
    return tacca;
  });
}
function preparaLinea(info) {
  $('#cursore').max = info.num_moves;
  $('#tacche').replaceChildren(...tacche(primePerMillesimo(info.inizi_mano, info.num_moves), 'mano'));
}
function preparaRilievi() {
  const linea = $('#tacche');
  for (const vecchia of linea.querySelectorAll('.rilievo')) vecchia.remove();
  linea.append(...tacche(stato.rilievi.tacche, 'rilievo'));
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
      const { mosse } = stato.rilievi;
      const meta = nome === 'ProssimoRilievo' ? mosse.find((m) => m > mossa) : mosse.findLast((m) => m < mossa);
      return meta === undefined ? undefined : salta(meta);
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
  grafico(finestra.querySelector('.grafico'), [0, 1].map((k) => [0, ...mani.map((c) => c.TotalePartita[k])]),
    [{ prima: `${T.gioco}: `, nomi: riepilogo.giocatori[0] ?? [] }, { prima: `${T.avversari}: `, nomi: riepilogo.giocatori[1] ?? [] }]);
  finestra.showModal();
}

async function mostraStatistiche() {
  if (stato.file.length < 2) return;
  mostraAvanzamento(true, 0, T.lettura);
  const copie = stato.file.map((f) => ({ nome: f.nome, contenuto: f.contenuto.slice(0) }));
  inStatistiche = true;
  const { figure, file } = await chiediSecondo('statistiche', { files: copie, utente }, copie.map((c) => c.contenuto))
    .finally(() => { inStatistiche = false; });
  mostraAvanzamento(false);
  file.forEach(({ avviso }, i) => avviso && segnaNonLetto(i, fraseAvviso(avviso)));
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
  // Named as the page has them: the core keeps names in Windows-1252.
  const nonLetti = file.flatMap((f, i) => (f.letta ? [] : [`${copie[i].nome}: ${fraseAvviso(f.avviso)}`]));
  if (nonLetti.length) {
    const h3 = document.createElement('h3');
    h3.textContent = T.nonLetti;
    const elenco = document.createElement('ul');
    for (const testo of nonLetti) elenco.append(Object.assign(document.createElement('li'), { textContent: testo }));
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
  grafico(finestra.querySelector('.grafico'), serie, [{ prima: '', nomi: chi === undefined ? [] : [chi] }, { prima: T.avversari, nomi: [] }]);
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
    marks: stato.rilievi.conta,
  }),
  // The table as drawn: the core's model, covered as the viewer saw it when the toggle is on.
  table: () => stato.vista?.tavolo ?? null,
  ready: null,
};
window.zarvo.ready = avvio.gioco === null ? mazzoPronto.then(() => true) : esegui(() => apriIndirizzo(avvio.gioco, avvio.scaricata));
