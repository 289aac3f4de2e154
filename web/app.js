// The page: opens games in the core's worker, draws the table it answers
// with, and moves through the game as the desktop viewer does.
import { avvio } from './avvio.js';
import { canale, nuovoLavoratore } from './canale.js';
import { T, lingua } from './parole.mjs';
import { Tavolo, caricaRisorse } from './disegno.js';
import { fotografia } from './fotografia.js';
import { dimenticaAvviso, mostraAvviso } from './avviso.js';
import { grafico } from './grafici.js';
import { primePerMillesimo } from './linea.js';
import { conPartita, dallaPartita, frammento, impostazioni, leggiIndirizzo, ricorda, segnaIndirizzo } from './ricordo.js';

const $ = (selettore) => document.querySelector(selettore);
const tavolo = new Tavolo($('#tavolo'));
const parametri = new URLSearchParams(location.search);
// The position the address names (its fragment), which a link opens at.
const ancora = leggiIndirizzo();
const utente = ancora.utente ?? parametri.get('user') ?? '';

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
  rilievi: { count: 0, moves: [], ticks: [] }, // the marks' moves in order, and the ticks'
  rilieviPronti: null, // the marks' answer, once asked for
  comeLoVidi: false,
  gioca: false,
  veloci: false,
  velocita: 1,
  affretta: false, // the move playing now ends at once
  finestrePunteggio: 0,
  file: [], // the files given together by the picker: {nome, contenuto, salvata}
  scelto: null, // which of them is shown
  statistiche: null, // their statistics, once read
  nome: null, // the name of the game shown
  contenuto: null, // its bytes, for a link that holds it
  nelFrammento: null, // the game as the address holds it, when it came so: {nome, dati}
};
// The settings of the last visit; the address's "as I saw it" before them.
const ricordate = impostazioni();
stato.velocita = [0.5, 1, 2, 4].includes(ricordate.velocita) ? ricordate.velocita : 1;
stato.veloci = ricordate.veloci === true;
stato.comeLoVidi = ancora.comeLoVidi ?? ricordate.comeLoVidi === true;
$('#velocita').value = String(stato.velocita);
$('#veloci').checked = stato.veloci;
$('#comeLoVidi').checked = stato.comeLoVidi;
// The deck and the desktop's pictures the table is drawn with.
let risorse = null;
const mazzoPronto = caricaRisorse(avvio.risorse).then((r) => { risorse = r; }, () => {});

// The commands the core names and the keys that ask for them (Navigazione),
// bound once the core has told them.
const comandiNucleo = chiedi('commands');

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
$('#invito').textContent = matchMedia('(pointer: coarse)').matches ? T.scegli : T.trascina;
$('#statistiche').textContent = T.statistiche;
$('#informazioni').textContent = T.informazioni;
$('#condividi').textContent = T.condividi;
$('#etichettaVelocita span').textContent = T.velocita;
$('#etichettaVeloci').textContent = T.veloci;
$('#etichettaComeLoVidi').textContent = T.comeLoVidi;
$('#punteggio').textContent = T.punteggio;
$('#riepilogo').textContent = T.riepilogo;
$('#gioca').textContent = T.giocaBreve;
$('#etichettaGiocatoreGrafico').textContent = T.vpDi;
document.documentElement.lang = lingua;
const suggerimenti = {
  Inizio: T.inizio, ManoPrecedente: T.manoPrecedente, TurnoPrecedente: T.turnoPrecedente, Indietro: T.indietro,
  GiocaOPausa: T.gioca, Avanti: T.avanti, TurnoSuccessivo: T.turnoSuccessivo, ManoSuccessiva: T.manoSuccessiva,
  Fine: T.fine, Ruota: T.ruota, RilievoSuccessivo: T.prossimoRilievo, Punteggio: T.punteggio, Riepilogo: T.riepilogo,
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
    const aperto = await chiedi('open', { bytes: contenuto, name: nome, user: utente, as_seen: stato.comeLoVidi, language: lingua }, contenuto ? [contenuto] : []);
    const info = JSON.parse(aperto.text);
    await mazzoPronto;
    const detto = { frase: info.notice?.text, rapporti: info.reports };
    if (!info.opened) {
      esito = detto;
      return esito;
    }
    esito = true;
    stato.partita = info;
    stato.nome = nome;
    stato.rilievi = { count: 0, moves: [], ticks: [] };
    $('#invito').hidden = true;
    $('#striscia').hidden = false;
    $('#condividi').hidden = false;
    $('#titolo').textContent = nome;
    // The table painted before the timeline's ticks are added: painting
    // measures the page, which would lay out a thousand ticks too.
    mostra(info.view);
    preparaLinea(info);
    if (info.notice) mostraAvviso(nome, detto.frase, detto.rapporti);
    else dimenticaAvviso();
    const aperta = stato.partita;
    stato.contenuto = aperto.bytes;
    const copia = aperto.bytes.slice(0);
    stato.rilieviPronti = chiediSecondo('open', { bytes: copia, name: nome, user: utente, as_seen: false, language: lingua }, [copia])
      .then(() => chiediSecondo('marks', { moves: info.num_moves }))
      .then((r) => {
        if (stato.partita !== aperta) return;
        stato.rilievi = r;
        preparaRilievi();
      });
    stato.rilieviPronti.catch(() => {});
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
  stato.nelFrammento = null;
  mostraAvanzamento(true, undefined, T.scaricamento);
  let nome;
  try {
    ({ name: nome } = await (iniziata ?? chiedi('download', { address: valore, base: location.href })));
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
  stato.nelFrammento = null;
  stato.file = await Promise.all(file.map(async (f) => ({ nome: f.name, contenuto: await f.arrayBuffer(), salvata: f.lastModified })));
  stato.statistiche = null;
  const scelta = $('#elenco');
  scelta.replaceChildren(...stato.file.map((f, i) => new Option(f.nome, i)));
  stato.scelto = null;
  scelta.hidden = file.length < 2;
  $('#statistiche').hidden = file.length < 2;
  // The first of them that is a game is shown; those before it say why not.
  await esegui(async () => {
    let primo = null;
    for (const [i, f] of stato.file.entries()) {
      const esito = await apriContenuto(f.contenuto.slice(0), f.nome, { tace: file.length > 1 });
      if (esito === true) {
        scelta.value = String(i);
        stato.scelto = i;
        return;
      }
      if (file.length > 1) segnaNonLetto(i, esito.frase);
      primo ??= { nome: f.nome, ...esito };
    }
    if (file.length > 1) mostraAvviso(primo.nome, primo.frase, primo.rapporti);
  });
  if (file.length > 1) await mostraStatistiche();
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
  const { table: t } = risposta;
  tavolo.disegna(t, risorse);
  $('#dove').textContent = T.stato(t.hand, risposta.hands, t.move, risposta.moves);
  $('#cursore').value = t.move;
  const fallite = $('#fallite');
  fallite.textContent = risposta.failed_moves ? T.mosseFallite(risposta.failed_moves) : '';
  fallite.title = (risposta.reports ?? []).join('\n\n');
  $('#punteggio').disabled = !risposta.hand_over || stato.gioca;
  $('#riepilogo').disabled = !risposta.hand_over;
  $('#rilievoRaggiunto').textContent = '';
  segnaIndirizzo(posizioneMostrata(), stato.nelFrammento);
}

// The position shown as the address names it: the move, the name of the
// player whose chair it is seen from, and "as I saw it".
function posizioneMostrata() {
  const { move, viewer_seat: seggio } = stato.vista.table;
  return { mossa: move, utente: stato.partita?.players[seggio - 1], comeLoVidi: stato.comeLoVidi };
}

// A game the address holds itself, opened as a file would be; a fragment
// that does not inflate is shown as the bytes it has, which the core tells
// to be no game.
async function apriDalFrammento({ nome, dati }) {
  stato.nelFrammento = { nome, dati };
  const contenuto = await dallaPartita(dati).catch(() => new TextEncoder().encode(dati).buffer);
  const aperta = (await apriContenuto(contenuto, nome)) === true;
  if (!aperta) stato.nelFrammento = null;
  return aperta;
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
  $('#tacche').replaceChildren(...tacche(primePerMillesimo(info.hand_starts, info.num_moves), 'mano'));
}
function preparaRilievi() {
  const linea = $('#tacche');
  for (const vecchia of linea.querySelectorAll('.rilievo')) vecchia.remove();
  linea.append(...tacche(stato.rilievi.ticks, 'rilievo'));
}

async function vai(mossa) {
  mostra(await chiedi('go', { move: mossa, as_seen: stato.comeLoVidi }));
}

function fermaGioco() {
  stato.gioca = false;
  aggiornaGioca();
}

// Jumps are silent; one asked while the game plays stops it after the move in progress.
function salta(mossa) {
  fermaGioco();
  return esegui(() => vai(mossa));
}

const attesa = (ms) => new Promise((fatto) => setTimeout(fatto, ms));

// One move as "Singola mossa" plays it: its flights, pauses, pop-ups and
// score window, then the table after it.
async function avanti() {
  if (!stato.partita || stato.vista.table.move >= stato.vista.moves) return;
  stato.affretta = false;
  const risposta = await chiedi('step', { as_seen: stato.comeLoVidi });
  for (const evento of risposta.events) {
    switch (evento.kind) {
      case 'flight': {
        if (stato.affretta) break;
        const posata = risposta.table.cards.find((c) => c.card === evento.card);
        // As the viewer saw it, a card leaving or joining a hidden place flies face down.
        const carta = posata && stato.comeLoVidi && evento.back ? { ...posata, picture: 'back', index: evento.back, element: evento.back_element } : posata;
        await tavolo.volo(carta, evento.from, evento.to, evento.ms);
        break;
      }
      case 'pause':
        if (!stato.veloci && !stato.affretta) await attesa(evento.ms / stato.velocita);
        break;
      case 'message':
        mostraMessaggio(evento.text, evento.ms);
        break;
      case 'score':
        mostra(risposta);
        await finestraPunteggio(evento.score);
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

function tabella(elemento, intestazione, righe) {
  elemento.replaceChildren();
  const testa = elemento.insertRow();
  for (const testo of intestazione) {
    const cella = document.createElement('th');
    cella.textContent = testo;
    testa.append(cella);
  }
  // A cell is its value, or {valore, colonne} for one that spans columns.
  for (const riga of righe) {
    const tr = elemento.insertRow();
    for (const valore of riga) {
      const cella = tr.insertCell();
      cella.textContent = valore?.colonne ? valore.valore : valore ?? '';
      if (valore?.colonne) cella.colSpan = valore.colonne;
    }
  }
}

// The score window of a hand, its rows as the core gives them: waits for its OK, as on the desktop.
function finestraPunteggio(punteggio) {
  const finestra = $('#finestraPunteggio');
  stato.finestrePunteggio += 1;
  finestra.querySelector('h2').textContent = T.manoDi(punteggio.hand, punteggio.hands);
  tabella(finestra.querySelector('table'), ['', T.gioco, T.avversari], punteggio.rows.map((r) => [r.caption, r.noi, r.loro]));
  finestra.showModal();
  return new Promise((fatto) => finestra.addEventListener('close', fatto, { once: true }));
}

// Each move queued by itself, so that what is asked during play (the
// rotation, the summary) acts after the move in progress rather than at the
// pause. A play started again after a pause ends the loop before it.
let giri = 0;
async function giocaTutto() {
  const giro = ++giri;
  while (stato.gioca && giro === giri && stato.vista.table.move < stato.vista.moves) await esegui(avanti);
  if (giro === giri) fermaGioco();
}
function aggiornaGioca() {
  const pulsante = $('#gioca');
  pulsante.textContent = stato.gioca ? T.pausa : T.giocaBreve;
  pulsante.title = stato.gioca ? T.pausa : T.gioca;
  if (stato.vista) $('#punteggio').disabled = !stato.vista.hand_over || stato.gioca;
}

// The commands whose move the core decides (MossaDelComando); the marks'
// ones are answered by the worker that found the marks.
const salti = new Set(['Inizio', 'ManoPrecedente', 'TurnoPrecedente', 'Indietro', 'TurnoSuccessivo', 'ManoSuccessiva', 'Fine', 'RilievoSuccessivo', 'RilievoPrecedente']);

async function comando(nome) {
  if (nome === 'Statistiche') return mostraStatistiche();
  if (!stato.partita) return undefined;
  if (salti.has(nome)) {
    // Where the command goes is read from the move shown once the moves before it are done.
    fermaGioco();
    return esegui(async () => {
      const rilievo = nome.startsWith('Rilievo');
      if (rilievo) await stato.rilieviPronti;
      const meta = await (rilievo ? chiediSecondo : chiedi)('target', { command: nome, move: stato.vista.table.move });
      if (meta === null) return;
      await vai(meta);
      // The status line names the mark reached, which a touch screen shows no tooltip of.
      if (rilievo) $('#rilievoRaggiunto').textContent = (await chiediSecondo('marks_at', { move: meta })).map((r) => r.text).join(' · ');
    });
  }
  switch (nome) {
    case 'Avanti':
      // Pressed while a move plays, that move ends at once and the next one plays.
      stato.affretta = true;
      return esegui(avanti);
    case 'GiocaOPausa':
      stato.gioca = !stato.gioca;
      aggiornaGioca();
      if (stato.gioca) giocaTutto();
      return undefined;
    case 'Ruota': return esegui(async () => mostra(await chiedi('rotate', { as_seen: stato.comeLoVidi })));
    case 'ComeLaVidi':
      stato.comeLoVidi = !stato.comeLoVidi;
      $('#comeLoVidi').checked = stato.comeLoVidi;
      ricorda({ comeLoVidi: stato.comeLoVidi });
      return esegui(() => vai(stato.vista.table.move));
    case 'Punteggio': {
      const riepilogo = await esegui(() => chiedi('summary'));
      return riepilogo.last_hand ? finestraPunteggio(riepilogo.last_hand) : undefined;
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
$('#velocita').onchange = (evento) => {
  stato.velocita = Number(evento.target.value);
  ricorda({ velocita: stato.velocita });
};
$('#veloci').onchange = (evento) => {
  stato.veloci = evento.target.checked;
  ricorda({ veloci: stato.veloci });
};
$('#comeLoVidi').onchange = () => comando('ComeLaVidi');
$('#statistiche').onclick = () => mostraStatistiche();
$('#informazioni').onclick = () => $('#finestraInformazioni').showModal();

// "Condividi": a link holding the game, to the phone's share sheet where
// there is one, else to the clipboard. A link longer than common chat apps
// take (8000 characters, about a 6 KB compressed game) gives way to the file
// itself: shared where the sheet takes files, else saved.
const LINK_MASSIMO = 8000;
$('#condividi').onclick = async () => {
  const collegamento = await window.zarvo.link({ game: true });
  if (!collegamento) return;
  const file = new File([stato.contenuto], stato.nome, { type: 'application/octet-stream' });
  try {
    if (collegamento.length <= LINK_MASSIMO && navigator.share) await navigator.share({ url: collegamento, title: stato.nome });
    else if (collegamento.length <= LINK_MASSIMO) {
      await navigator.clipboard.writeText(collegamento);
      mostraMessaggio(T.copiato, 2000);
    } else if (navigator.canShare?.({ files: [file] })) await navigator.share({ files: [file], title: stato.nome });
    else {
      const salva = Object.assign(document.createElement('a'), { href: URL.createObjectURL(file), download: stato.nome });
      salva.click();
      setTimeout(() => URL.revokeObjectURL(salva.href), 1000);
    }
  } catch {
    // The share sheet closed, or the clipboard refused: nothing was shared.
  }
};

const picture = fotografia({
  vista: () => stato.vista, nome: () => stato.nome, scala: () => tavolo.scala(), risorse: () => risorse,
});

// The keys: the core's, written as the desktop reads them ("Ctrl+Left",
// "PgUp", "Shift+N"), matched against the browser's names of the key
// pressed; and the two the desktop binds beside them, on its summary offer
// and its statistics.
const nomiTasti = { ArrowLeft: 'Left', ArrowRight: 'Right', PageUp: 'PgUp', PageDown: 'PgDown', ' ': 'Space' };
const tasti = new Map([['F2', 'Riepilogo'], ['F3', 'Statistiche']]);
comandiNucleo.then(({ keys }) => {
  for (const { key, command } of keys) tasti.set(key, command);
});
function nomeTasto(evento) {
  const tasto = nomiTasti[evento.key] ?? (evento.key.length === 1 ? evento.key.toUpperCase() : evento.key);
  return `${evento.ctrlKey ? 'Ctrl+' : ''}${evento.shiftKey ? 'Shift+' : ''}${tasto}`;
}
document.addEventListener('keydown', (evento) => {
  if (document.querySelector('dialog[open]')) return;
  if (evento.target instanceof HTMLInputElement && evento.target.type !== 'range' && evento.target.type !== 'checkbox') return;
  const nome = tasti.get(nomeTasto(evento));
  if (!nome) return;
  evento.preventDefault();
  comando(nome);
});

// A swipe across the table with one finger goes to the next or previous
// turn, a tap to the next move; two fingers pinch and pan the page, the
// browser's own zoom.
let inizioTocco = null;
const dita = new Set();
tavolo.canvas.addEventListener('pointerdown', (evento) => {
  dita.add(evento.pointerId);
  inizioTocco = dita.size === 1 ? [evento.clientX, evento.clientY] : null;
});
tavolo.canvas.addEventListener('pointercancel', (evento) => {
  dita.delete(evento.pointerId);
  inizioTocco = null;
});
tavolo.canvas.addEventListener('pointerup', (evento) => {
  dita.delete(evento.pointerId);
  if (!inizioTocco) return;
  const dx = evento.clientX - inizioTocco[0];
  const dy = evento.clientY - inizioTocco[1];
  inizioTocco = null;
  if (Math.abs(dx) > 50 && Math.abs(dx) > 2 * Math.abs(dy)) comando(dx < 0 ? 'TurnoSuccessivo' : 'TurnoPrecedente');
  // A finger's tap steps, as the strip's ▶ does; a mouse's click does nothing, as on the desktop.
  else if (evento.pointerType === 'touch' && Math.hypot(dx, dy) < 10) comando('Avanti');
});

// ---- The match summary and the statistics.
async function mostraRiepilogo() {
  if (!stato.partita) return;
  const riepilogo = await esegui(() => chiedi('summary'));
  const finestra = $('#finestraRiepilogo');
  finestra.querySelector('h2').textContent = T.riepilogo;
  const elemento = finestra.querySelector('table');
  const mani = riepilogo.columns.filter((c) => c.hand).map((c) => c.hand);
  if (!riepilogo.columns.length) {
    elemento.replaceChildren();
    elemento.insertRow().insertCell().textContent = T.nessunaMano;
  } else {
    const intestazione = [''];
    for (const { hand } of riepilogo.columns) {
      const titolo = hand ? T.mano(hand) : T.partita;
      intestazione.push(`${titolo} ${T.gioco}`, `${titolo} ${T.avversari}`);
    }
    const righe = riepilogo.rows.map((r) => [r.caption, ...r.values.flatMap((v) => v ?? ['', ''])]);
    // The marks of each kind and player, hand by hand, as the desktop's summary lists them.
    await stato.rilieviPronti?.catch(() => {});
    const rilievi = await chiediSecondo('mark_rows', { hands: mani }).catch(() => []);
    for (const r of rilievi) righe.push([`${r.label} — ${r.player}`, ...[...r.per_hand, r.total].map((n) => ({ valore: n, colonne: 2 }))]);
    tabella(elemento, intestazione, righe);
  }
  const totali = riepilogo.rows.find((r) => r.key === 'TotalePartita').values;
  grafico(finestra.querySelector('.grafico'), [0, ...mani],
    [0, 1].map((k) => ({ valori: [0, ...totali.slice(0, mani.length).map((v) => v[k])], colore: k ? '#c00000' : '#0000c0',
      prima: `${k ? T.avversari : T.gioco}: `, nomi: riepilogo.sides[k] })));
  finestra.showModal();
}

// The statistics of the files opened together, as the worker reads them:
// {figures: {statistics (as "zarvo-cli stats --json"), columns, texts}, files}.
function leggiStatistiche() {
  if (!stato.file.length) return Promise.resolve(null);
  stato.statistiche ??= (async () => {
    mostraAvanzamento(true, 0, T.lettura);
    const copie = stato.file.map((f) => ({ name: f.nome, bytes: f.contenuto.slice(0), saved: f.salvata }));
    inStatistiche = true;
    try {
      return await chiediSecondo('statistics', { files: copie, user: utente, language: lingua }, copie.map((c) => c.bytes));
    } finally {
      inStatistiche = false;
      mostraAvanzamento(false);
    }
  })();
  return stato.statistiche;
}

// The chart of the player chosen: his victory points against his opponents', game by game.
function graficoStatistiche(statistiche) {
  const scelto = statistiche.players[Number($('#giocatoreGrafico').value)];
  const serie = scelto?.vp_series ?? [];
  grafico($('#finestraStatistiche .grafico'), serie.map((_, i) => i + 1),
    [{ valori: serie.map((p) => p[0]), colore: '#0000c0', prima: '', nomi: scelto ? [scelto.name] : [] },
      { valori: serie.map((p) => p[1]), colore: '#c00000', prima: T.avversari, nomi: [] }]);
}

async function mostraStatistiche() {
  if (stato.file.length < 2) return;
  const { figures: { statistics, columns, texts }, files } = await leggiStatistiche();
  files.forEach(({ notice }, i) => notice && segnaNonLetto(i, notice.text));
  const finestra = $('#finestraStatistiche');
  finestra.querySelector('h2').textContent = T.statistiche;
  const contenuto = finestra.querySelector('.contenuto');
  contenuto.replaceChildren();
  for (const [titolo, righe, testi] of [[T.giocatori, statistics.players, texts.players], [T.coppie, statistics.partnerships, texts.partnerships]]) {
    if (!righe.length) continue;
    const h3 = document.createElement('h3');
    h3.textContent = titolo;
    const elemento = document.createElement('table');
    tabella(elemento, ['', ...columns.map((c) => c.title)], righe.map((r, i) => [r.name, ...testi[i]]));
    elemento.rows[0].querySelectorAll('th').forEach((th, i) => { if (i) th.title = columns[i - 1].description; });
    contenuto.append(h3, elemento);
  }
  // Named as the page has them, with the sentence the page gives each.
  const nonLetti = files.flatMap((f, i) => (f.read ? [] : [`${stato.file[i].nome}: ${f.notice.text}`]));
  if (nonLetti.length) {
    const h3 = document.createElement('h3');
    h3.textContent = T.nonLetti;
    const elenco = document.createElement('ul');
    for (const testo of nonLetti) elenco.append(Object.assign(document.createElement('li'), { textContent: testo }));
    contenuto.append(h3, elenco);
  }
  const scelta = $('#giocatoreGrafico');
  scelta.replaceChildren(...statistics.players.map((g, i) => new Option(g.name, i)));
  scelta.onchange = () => graficoStatistiche(statistics);
  graficoStatistiche(statistics);
  finestra.showModal();
}

// ---- For scripts and tests. They answer through the worker, so they
// return promises: position() the "position" member of "zarvo-cli replay
// FILE --to N --json" for the game and move on screen, table() what
// "zarvo-cli table" prints for it (from the chair shown, in the page's
// language, covered as the viewer saw it when the toggle is on),
// statistics() what "zarvo-cli stats --json" prints for the files opened
// together, jump(n) once the table at move n is drawn.
window.zarvo = {
  position: () => esegui(() => chiedi('position')),
  table: () => esegui(async () => stato.vista?.table ?? null),
  statistics: async () => (await leggiStatistiche())?.figures.statistics ?? null,
  commands: () => comandiNucleo,
  // The table area's box on the screen, in CSS pixels, and its scale.
  view: () => {
    const riquadro = tavolo.canvas.getBoundingClientRect();
    // Before a game there is no table: the box is the canvas's.
    const [larghezza, altezza] = stato.vista?.table.size ?? [riquadro.width, riquadro.height];
    const scale = Math.min(riquadro.width / larghezza, riquadro.height / altezza);
    const [width, height] = [larghezza * scale, altezza * scale];
    return { x: riquadro.x + (riquadro.width - width) / 2, y: riquadro.y + (riquadro.height - height) / 2, width, height, scale };
  },
  // The address of the position shown: link() that of the game where it is
  // (its web address, or the link it came in), link({ game: true }) one
  // holding the game itself, whatever its length, which needs no web host.
  link: ({ game = false } = {}) => esegui(async () => {
    if (!stato.vista) return null;
    if (!game) return `${location.origin}${location.pathname}${location.search}${frammento(posizioneMostrata(), stato.nelFrammento)}`;
    const partita = { nome: stato.nome, dati: await conPartita(stato.contenuto) };
    return `${location.origin}${location.pathname}${frammento(posizioneMostrata(), partita)}`;
  }),
  jump: (n) => salta(n),
  step: () => esegui(avanti),
  open: (indirizzo) => esegui(() => apriIndirizzo(indirizzo)),
  state: () => ({
    move: stato.vista?.table.move ?? null,
    moves: stato.vista?.moves ?? null,
    hand: stato.vista?.table.hand ?? null,
    viewerSeat: stato.vista?.table.viewer_seat ?? null,
    scoreWindows: stato.finestrePunteggio,
    asISawIt: stato.comeLoVidi,
    playing: stato.gioca,
    marks: stato.rilievi.count,
    language: lingua,
  }),
  // The picture "Salva immagine" saves, as a PNG data URL: scale 1, 2 or 3.
  picture: ({ scale = 1 } = {}) => esegui(() => picture(scale)),
  ready: null,
};
// A game by link, at its web address or in the link itself, opens at the move its address names.
window.zarvo.ready = avvio.gioco === null && !ancora.partita ? mazzoPronto.then(() => true) : esegui(async () => {
  const aperta = avvio.gioco !== null ? await apriIndirizzo(avvio.gioco, avvio.scaricata) : await apriDalFrammento(ancora.partita);
  if (aperta && ancora.mossa !== null) await vai(Math.min(ancora.mossa, stato.vista.moves));
  return aperta;
});
avvio.pronta(window.zarvo.ready);

// The installed page opens the ".zrv" files the system hands it (the
// manifest's file_handlers), as the picker's.
window.launchQueue?.setConsumer(async ({ files }) => {
  if (files.length) await apriFile(await Promise.all(files.map((maniglia) => maniglia.getFile())));
});

// Kept for offline use and installable (servizio.js); a page opened from a
// file, or a browser without service workers, goes on without.
navigator.serviceWorker?.register('servizio.js').catch(() => {});
