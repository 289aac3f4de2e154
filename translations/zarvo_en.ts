<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Avvio</name>
    <message>
        <source>Attenzione</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Applicazione già in esecuzione</source>
        <translation>Zarvo is already running</translation>
    </message>
    <message>
        <source>Zarvo non può essere eseguito mentre è in corso una partita.</source>
        <translation>Zarvo cannot run while a game is being played.</translation>
    </message>
</context>
<context>
    <name>ColonneClassifica</name>
    <message>
        <source>Volatilità</source>
        <translation>Volatility</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Rating Glicko-2: 1500 per chi comincia</source>
        <translation>Glicko-2 rating: 1500 for a newcomer</translation>
    </message>
    <message>
        <source>Deviazione</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>L&apos;incertezza del rating: il valore vero sta entro due deviazioni nel 95% dei casi</source>
        <translation>The rating&apos;s uncertainty: the true value lies within two deviations 95 times in 100</translation>
    </message>
    <message>
        <source>Quanto i risultati del giocatore variano</source>
        <translation>How much the player&apos;s results vary</translation>
    </message>
    <message>
        <source>Partite</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>Partite finite ai victory point</source>
        <translation>Matches finished on victory points</translation>
    </message>
    <message>
        <source>Vinte</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Partite vinte ai victory point</source>
        <translation>Matches won on victory points</translation>
    </message>
    <message>
        <source>Pari</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>Partite finite pari ai victory point</source>
        <translation>Matches drawn on victory points</translation>
    </message>
    <message>
        <source>Perse</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Partite perse ai victory point</source>
        <translation>Matches lost on victory points</translation>
    </message>
    <message>
        <source>VP fatti</source>
        <translation>VP for</translation>
    </message>
    <message>
        <source>Victory point fatti</source>
        <translation>Victory points made</translation>
    </message>
    <message>
        <source>VP subiti</source>
        <translation>VP against</translation>
    </message>
    <message>
        <source>Victory point degli avversari</source>
        <translation>The opponents&apos; victory points</translation>
    </message>
</context>
<context>
    <name>Catalogo</name>
    <message>
        <source>PreChat</source>
        <translation>Pre-chat</translation>
    </message>
    <message>
        <source>Posizione</source>
        <translation>Seating</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Non pronto</source>
        <translation>Not ready</translation>
    </message>
    <message>
        <source>PlayerN</source>
        <translation>PlayerN</translation>
    </message>
    <message>
        <source>PlayerE</source>
        <translation>PlayerE</translation>
    </message>
    <message>
        <source>PlayerS</source>
        <translation>PlayerS</translation>
    </message>
    <message>
        <source>PlayerW</source>
        <translation>PlayerW</translation>
    </message>
    <message>
        <source>Durata</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Mie info</source>
        <translation>My info</translation>
    </message>
    <message>
        <source>Inizio regolare</source>
        <translation>Regular start</translation>
    </message>
    <message>
        <source>Score regolare</source>
        <translation>Regular score</translation>
    </message>
    <message>
        <source>Salvataggio periodico</source>
        <translation>Periodic save</translation>
    </message>
    <message>
        <source>Partita valida</source>
        <translation>Valid game</translation>
    </message>
    <message>
        <source>Salvataggio per sospensione</source>
        <translation>Save for suspension</translation>
    </message>
    <message>
        <source>KeepAlive</source>
        <translation>KeepAlive</translation>
    </message>
    <message>
        <source>Mazziere</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>Tallone</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Presa tallone</source>
        <translation>Stock drawn</translation>
    </message>
    <message>
        <source>Raccolta scarti</source>
        <translation>Discard pile taken</translation>
    </message>
    <message>
        <source>Scarto</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Apertura</source>
        <translation>Meld</translation>
    </message>
    <message>
        <source>Legame</source>
        <translation>Lay-off</translation>
    </message>
    <message>
        <source>Pozzo 1</source>
        <translation>Pozzetto 1</translation>
    </message>
    <message>
        <source>Pozzo 2</source>
        <translation>Pozzetto 2</translation>
    </message>
    <message>
        <source>FineSmazzata</source>
        <translation>EndOfHand</translation>
    </message>
    <message>
        <source>Mischiato</source>
        <translation>Shuffled</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Utenti</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Master ha chiuso</source>
        <translation>Host closed</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Disconnessione</source>
        <translation>Disconnection</translation>
    </message>
    <message>
        <source>Riconnessione</source>
        <translation>Reconnection</translation>
    </message>
    <message>
        <source>Devi ripartire</source>
        <translation>Restart needed</translation>
    </message>
    <message>
        <source>Gioco salvato</source>
        <translation>Game saved</translation>
    </message>
    <message>
        <source>Gioco riparte</source>
        <translation>Game restarts</translation>
    </message>
    <message>
        <source>Gioco non valido</source>
        <translation>Game not valid</translation>
    </message>
    <message>
        <source>Score registrato</source>
        <translation>Score recorded</translation>
    </message>
    <message>
        <source>Gioco sospeso</source>
        <translation>Game suspended</translation>
    </message>
    <message>
        <source>CAD utente</source>
        <translation>User CAD</translation>
    </message>
    <message>
        <source>Info del gioco</source>
        <translation>Game info</translation>
    </message>
    <message>
        <source>Utente abbandona</source>
        <translation>User leaves</translation>
    </message>
    <message>
        <source>TO sospensione</source>
        <translation>Suspension timeout</translation>
    </message>
    <message>
        <source>Dati sospensione</source>
        <translation>Suspension data</translation>
    </message>
    <message>
        <source>Utente non voluto</source>
        <translation>User not wanted</translation>
    </message>
    <message>
        <source>Chat privata</source>
        <translation>Private chat</translation>
    </message>
    <message>
        <source>CGR torneo</source>
        <translation>Tournament CGR</translation>
    </message>
    <message>
        <source>Utente non attivo</source>
        <translation>User not active</translation>
    </message>
    <message>
        <source>Chat segnalata</source>
        <translation>Chat reported</translation>
    </message>
    <message>
        <source>Keepalive</source>
        <translation>Keepalive</translation>
    </message>
    <message>
        <source>- Cambio giocatore ------------------</source>
        <translation>- Player change ---------------------</translation>
    </message>
    <message>
        <source>*** Messaggio non terminato [</source>
        <translation>*** Message not ended [</translation>
    </message>
    <message>
        <source>*** Messaggio non iniziato </source>
        <translation>*** Message not started </translation>
    </message>
    <message>
        <source>= Inizio Analisi ==================</source>
        <translation>= Analysis start ==================</translation>
    </message>
    <message>
        <source>= Fine Analisi ==================</source>
        <translation>= Analysis end ==================</translation>
    </message>
</context>
<context>
    <name>ColonneFigure</name>
    <message>
        <source>Partite</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Partite giocate</source>
        <translation>Games played</translation>
    </message>
    <message>
        <source>Mani</source>
        <translation>Hands</translation>
    </message>
    <message>
        <source>Mani giocate</source>
        <translation>Hands played</translation>
    </message>
    <message>
        <source>Vinte</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Partite vinte ai victory point</source>
        <translation>Games won on victory points</translation>
    </message>
    <message>
        <source>Pari</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>Partite finite pari ai victory point</source>
        <translation>Games drawn on victory points</translation>
    </message>
    <message>
        <source>Perse</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Partite perse ai victory point</source>
        <translation>Games lost on victory points</translation>
    </message>
    <message>
        <source>Non finite</source>
        <translation>Unfinished</translation>
    </message>
    <message>
        <source>Partite non finite, senza victory point: vinte, pari e perse non le contano</source>
        <translation>Games not finished, with no victory points: won, drawn and lost leave them out</translation>
    </message>
    <message>
        <source>VP fatti</source>
        <translation>VP for</translation>
    </message>
    <message>
        <source>Victory point fatti nelle partite finite</source>
        <translation>Victory points won in the finished games</translation>
    </message>
    <message>
        <source>VP subiti</source>
        <translation>VP against</translation>
    </message>
    <message>
        <source>Victory point degli avversari nelle partite finite</source>
        <translation>The opponents&apos; victory points in the finished games</translation>
    </message>
    <message>
        <source>Media mano</source>
        <translation>Avg hand</translation>
    </message>
    <message>
        <source>Totale medio di una mano</source>
        <translation>Average hand total</translation>
    </message>
    <message>
        <source>Puliti</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Burrachi puliti fatti</source>
        <translation>Clean burracos made</translation>
    </message>
    <message>
        <source>per mano</source>
        <translation>per hand</translation>
    </message>
    <message>
        <source>Burrachi puliti per mano</source>
        <translation>Clean burracos per hand</translation>
    </message>
    <message>
        <source>Sporchi</source>
        <translation>Dirty</translation>
    </message>
    <message>
        <source>Burrachi sporchi fatti</source>
        <translation>Dirty burracos made</translation>
    </message>
    <message>
        <source>Burrachi sporchi per mano</source>
        <translation>Dirty burracos per hand</translation>
    </message>
    <message>
        <source>Chiusure</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Mani chiuse</source>
        <translation>Hands closed by going out</translation>
    </message>
    <message>
        <source>Pozzetti</source>
        <translation>Pozzetti</translation>
    </message>
    <message>
        <source>Pozzetti presi</source>
        <translation>Pozzetti taken</translation>
    </message>
    <message>
        <source>Scarti</source>
        <translation>Discards</translation>
    </message>
    <message>
        <source>Scarti fatti</source>
        <translation>Discards made</translation>
    </message>
    <message>
        <source>Regalati</source>
        <translation>Given</translation>
    </message>
    <message>
        <source>Scarti regalati: la pila raccolta subito dopo dagli avversari</source>
        <translation>Discards that gave the pile away: picked up by the opponents right after</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>Carte date agli avversari con gli scarti regalati</source>
        <translation>Cards given to the opponents with those discards</translation>
    </message>
    <message>
        <source>Scarti regalati per mano</source>
        <translation>Discards that gave the pile away, per hand</translation>
    </message>
    <message>
        <source>Usati</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Scarti regalati che gli avversari avevano calato a fine turno</source>
        <translation>Discards given away that the opponents had melded by the end of their turn</translation>
    </message>
    <message>
        <source>Matte</source>
        <translation>Wilds</translation>
    </message>
    <message>
        <source>Jolly e 2 scartati</source>
        <translation>Jokers and 2s discarded</translation>
    </message>
    <message>
        <source>Chiuso</source>
        <translation>Caught</translation>
    </message>
    <message>
        <source>Mani chiuse dagli avversari con carte ancora in mano</source>
        <translation>Hands the opponents closed while cards were still in hand</translation>
    </message>
    <message>
        <source>Punti</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Punti delle carte rimaste in mano a quelle chiusure</source>
        <translation>Points of the cards left in hand when caught</translation>
    </message>
</context>
<context>
    <name>ElencoPartite</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Quando il file della partita è stato scritto</source>
        <translation>When the game file was written</translation>
    </message>
    <message>
        <source>Giocatori</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Avversari</source>
        <translation>Opponents</translation>
    </message>
    <message>
        <source>L&apos;altro lato</source>
        <translation>The other side</translation>
    </message>
    <message>
        <source>Mani</source>
        <translation>Hands</translation>
    </message>
    <message>
        <source>Le mani giocate</source>
        <translation>The hands played</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>I punti del primo lato</source>
        <translation>The first side&apos;s points</translation>
    </message>
    <message>
        <source>Totale avv.</source>
        <translation>Opp. total</translation>
    </message>
    <message>
        <source>I punti degli avversari</source>
        <translation>The opponents&apos; points</translation>
    </message>
    <message>
        <source>VP</source>
        <translation>VP</translation>
    </message>
    <message>
        <source>I victory point del primo lato</source>
        <translation>The first side&apos;s victory points</translation>
    </message>
    <message>
        <source>VP avv.</source>
        <translation>Opp. VP</translation>
    </message>
    <message>
        <source>I victory point degli avversari</source>
        <translation>The opponents&apos; victory points</translation>
    </message>
    <message>
        <source>Risultato</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Come è finita per il primo lato</source>
        <translation>How it ended for the first side</translation>
    </message>
    <message>
        <source>Persa</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Non finita</source>
        <translation>Unfinished</translation>
    </message>
    <message>
        <source>Pari</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>Vinta</source>
        <translation>Won</translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Il lato del giocatore del filtro, o dell&apos;utente, se ha giocato; altrimenti quello del primo posto</source>
        <translation>The side of the filter&apos;s player, or the user&apos;s, if they played; otherwise the first seat&apos;s</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zarvo — partite di Burraco</source>
        <translation>Zarvo — Burraco games</translation>
    </message>
    <message>
        <source>Apri partite…</source>
        <translation>Open games…</translation>
    </message>
    <message>
        <source>Trascina qui uno o più file .zrv, oppure premi «Apri partite…». I file restano sul tuo computer: niente viene inviato.</source>
        <translation>Drop one or more .zrv files here, or press “Open games…”. The files stay on your computer: nothing is uploaded.</translation>
    </message>
    <message>
        <source>Premi «Apri partite…» e scegli uno o più file .zrv. I file restano sul tuo telefono: niente viene inviato.</source>
        <translation>Press “Open games…” and choose one or more .zrv files. The files stay on your phone: nothing is uploaded.</translation>
    </message>
    <message>
        <source>Mano %1 di %2 — Mossa %3 di %4</source>
        <translation>Hand %1 of %2 — Move %3 of %4</translation>
    </message>
    <message>
        <source>Mano precedente</source>
        <translation>Previous hand</translation>
    </message>
    <message>
        <source>Turno precedente</source>
        <translation>Previous turn</translation>
    </message>
    <message>
        <source>Una mossa indietro</source>
        <translation>One move back</translation>
    </message>
    <message>
        <source>Turno successivo</source>
        <translation>Next turn</translation>
    </message>
    <message>
        <source>Mano successiva</source>
        <translation>Next hand</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Gioca</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Punteggio</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Riepilogo</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Come l&apos;ho vista (V)</source>
        <translation>As I saw it (V)</translation>
    </message>
    <message>
        <source>Rilievo successivo (N)</source>
        <translation>Next mark (N)</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Giocatori</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Coppie</source>
        <translation>Partnerships</translation>
    </message>
    <message>
        <source>File non letti</source>
        <translation>Files not read</translation>
    </message>
    <message>
        <source>Nessuna mano è ancora finita.</source>
        <translation>No hand has ended yet.</translation>
    </message>
    <message>
        <source>%1 mosse non riuscite</source>
        <translation>%1 moves failed</translation>
    </message>
    <message>
        <source>La partita %1 non può essere scaricata: %2</source>
        <translation>The game %1 cannot be downloaded: %2</translation>
    </message>
    <message>
        <source>il server risponde %1 (%2).</source>
        <translation>the server answers %1 (%2).</translation>
    </message>
    <message>
        <source>il server risponde %1.</source>
        <translation>the server answers %1.</translation>
    </message>
    <message>
        <source>il suo server non permette a questa pagina di leggerla (CORS).</source>
        <translation>its server does not let this page read it (CORS).</translation>
    </message>
    <message>
        <source>il server non risponde (errore di rete).</source>
        <translation>the server cannot be reached (network error).</translation>
    </message>
    <message>
        <source>lo scaricamento si è interrotto.</source>
        <translation>the download broke off.</translation>
    </message>
    <message>
        <source>questa pagina legge partite solo dal proprio sito o da indirizzi https.</source>
        <translation>this page reads games only from its own site or from https addresses.</translation>
    </message>
    <message>
        <source>l&apos;indirizzo non è valido.</source>
        <translation>the address is not valid.</translation>
    </message>
    <message>
        <source>Scaricamento...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>Analisi della partita...</source>
        <translation>Reading the game...</translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mostra di nuovo l&apos;ultimo avviso</source>
        <translation>Show the last notice again</translation>
    </message>
    <message>
        <source>%1 — non letta: %2</source>
        <translation>%1 — not read: %2</translation>
    </message>
    <message>
        <source>Zarvo rivede le partite di Burraco salvate (file .zrv) mossa per mossa, nel browser. Le carte sono il mazzo «Tigullio International» di Luciano Montanaro (kdegames-card-data-kf5), distribuito con la GNU Lesser General Public License, versione 2 o successiva.</source>
        <translation>Zarvo replays saved Burraco games (.zrv files) move by move, in the browser. The cards are the “Tigullio International” deck by Luciano Montanaro (kdegames-card-data-kf5), distributed under the GNU Lesser General Public License, version 2 or later.</translation>
    </message>
    <message>
        <source>← → mossa · Ctrl+← → turno · PagSu PagGiù mano · Inizio Fine · Spazio gioca/pausa · P punteggio · V come l&apos;ho vista · N rilievo</source>
        <translation>← → move · Ctrl+← → turn · PgUp PgDn hand · Home End · Space play/pause · P score · V as I saw it · N mark</translation>
    </message>
    <message>
        <source>Condividi</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Collegamento copiato negli appunti.</source>
        <translation>Link copied to the clipboard.</translation>
    </message>
    <message>
        <source>Il file è vuoto.</source>
        <translation>The file is empty.</translation>
    </message>
</context>
<context>
    <name>ErroreArchivio</name>
    <message>
        <source>Indirizzo dell&apos;archivio condiviso non valido.</source>
        <translation>The shared library&apos;s address is not valid.</translation>
    </message>
    <message>
        <source>L&apos;indirizzo dell&apos;archivio condiviso non deve contenere la password: mettila in ~/.pgpass o in PGPASSWORD.</source>
        <translation>The shared library&apos;s address must not hold the password: put it in ~/.pgpass or PGPASSWORD.</translation>
    </message>
    <message>
        <source>Il server dell&apos;archivio rifiuta la connessione, o l&apos;indirizzo non porta a nessun server.</source>
        <translation>The library&apos;s server refused the connection, or the address leads to no server.</translation>
    </message>
    <message>
        <source>Il server dell&apos;archivio chiede una password: mettila in ~/.pgpass o in PGPASSWORD.</source>
        <translation>The library&apos;s server asks for a password: put it in ~/.pgpass or PGPASSWORD.</translation>
    </message>
    <message>
        <source>Il server dell&apos;archivio non accetta l&apos;utente o la sua password (da ~/.pgpass o PGPASSWORD).</source>
        <translation>The library&apos;s server does not accept the user or their password (from ~/.pgpass or PGPASSWORD).</translation>
    </message>
    <message>
        <source>Il database dell&apos;archivio non esiste sul server.</source>
        <translation>The library&apos;s database does not exist on the server.</translation>
    </message>
    <message>
        <source>L&apos;archivio non ha ancora le sue tabelle e l&apos;utente non ha il permesso di crearle: chiedi a chi gestisce il server.</source>
        <translation>The library has no tables yet and the user may not create them: ask whoever runs the server.</translation>
    </message>
    <message>
        <source>L&apos;utente non ha il permesso di scrivere nell&apos;archivio condiviso.</source>
        <translation>The user may not write to the shared library.</translation>
    </message>
    <message>
        <source>L&apos;archivio condiviso viene da una versione successiva di Zarvo.</source>
        <translation>The shared library comes from a newer version of Zarvo.</translation>
    </message>
    <message>
        <source>Il server dell&apos;archivio non risponde: le partite salvate fin qui restano, la prossima scansione finisce il lavoro.</source>
        <translation>The library&apos;s server does not answer: the games saved so far stay, the next scan finishes the work.</translation>
    </message>
    <message>
        <source>Il server dell&apos;archivio ha dato un errore.</source>
        <translation>The library&apos;s server gave an error.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archivio partite...	F4</source>
        <translation>Game library...	F4</translation>
    </message>
    <message>
        <source>Statistiche...	F3</source>
        <translation>Statistics...	F3</translation>
    </message>
    <message>
        <source>Automatica</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Vale dal prossimo avvio di Zarvo</source>
        <translation>Takes effect the next time Zarvo starts</translation>
    </message>
    <message>
        <source>Apri un&apos;altra partita...	Ctrl+O</source>
        <translation>Open another game...	Ctrl+O</translation>
    </message>
    <message>
        <source>Partite recenti</source>
        <translation>Recent games</translation>
    </message>
    <message>
        <source>Nessuna partita recente</source>
        <translation>No recent games</translation>
    </message>
</context>
<context>
    <name>Rilievi</name>
    <message>
        <source>Scarto regalato</source>
        <translation>Pile given away</translation>
    </message>
    <message>
        <source>Scarto usato dagli avversari</source>
        <translation>Discard used by the opponents</translation>
    </message>
    <message>
        <source>Matta scartata</source>
        <translation>Wild card discarded</translation>
    </message>
    <message>
        <source>Chiuso con carte in mano</source>
        <translation>Caught with cards in hand</translation>
    </message>
    <message>
        <source>1 carta</source>
        <translation>1 card</translation>
    </message>
    <message>
        <source>%1 carte</source>
        <translation>%1 cards</translation>
    </message>
    <message>
        <source>Mossa %1</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>%1 di %2</source>
        <translation>%1 by %2</translation>
    </message>
    <message>
        <source>%1 punti</source>
        <translation>%1 points</translation>
    </message>
</context>
<context>
    <name>zarvo</name>
    <message>
        <source>Salva immagine</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Sfoglia...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Immagini PNG (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Dimensione:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>L&apos;immagine non è stata salvata:
%1</source>
        <translation>The picture was not saved:
%1</translation>
    </message>
    <message>
        <source>Immagine non scritta</source>
        <translation>Picture not written</translation>
    </message>
</context>
<context>
    <name>zarvo::DialogoArchivioCondiviso</name>
    <message>
        <source>Archivio condiviso</source>
        <translation>Shared library</translation>
    </message>
    <message>
        <source>L&apos;archivio di un circolo su un server PostgreSQL, che i soci riempiono ciascuno con le sue cartelle. Vuoto, l&apos;archivio di questo computer. La password va in ~/.pgpass o in PGPASSWORD, mai nell&apos;indirizzo.</source>
        <translation>A club&apos;s library on a PostgreSQL server, which every member fills with their own folders. Empty, this computer&apos;s library. The password goes in ~/.pgpass or PGPASSWORD, never in the address.</translation>
    </message>
</context>
<context>
    <name>zarvo-cli</name>
    <message>
        <source>il database: un file SQLite (predefinito: $XDG_DATA_HOME/Zarvo/archivio.sqlite), o l&apos;archivio condiviso di un server PostgreSQL, postgresql://UTENTE@HOST[:PORTA]/DATABASE, con la password in ~/.pgpass o PGPASSWORD e mai nell&apos;indirizzo</source>
        <translation>the database: a SQLite file (default: $XDG_DATA_HOME/Zarvo/archivio.sqlite), or a shared library on a PostgreSQL server, postgresql://USER@HOST[:PORT]/DATABASE, with the password in ~/.pgpass or PGPASSWORD and never in the address</translation>
    </message>
    <message>
        <source>Stampa la classifica Glicko-2 dei giocatori delle partite dell&apos;archivio, dal rating più alto: ogni giorno è un periodo, ogni partita finita conta contro ogni avversario.</source>
        <translation>Print the Glicko-2 ranking of the players of the library&apos;s games, highest rating first: each day is a period, each finished match counts against each opponent.</translation>
    </message>
    <message>
        <source>Copia le cartelle, i file e le partite di un archivio in un altro, che tiene quello che aveva: da SQLite a PostgreSQL o al contrario.</source>
        <translation>Copy the folders, files and games of one library into another, which keeps what it had: from SQLite to PostgreSQL or back.</translation>
    </message>
    <message>
        <source>l&apos;archivio da copiare</source>
        <translation>the library to copy</translation>
    </message>
    <message>
        <source>l&apos;archivio che riceve la copia</source>
        <translation>the library that receives the copy</translation>
    </message>
    <message>
        <source>Partite copiate: %1. File: %2.</source>
        <translation>Games copied: %1. Files: %2.</translation>
    </message>
    <message>
        <source>Partite aggiunte: %1. Aggiornate: %2. Rimosse: %3. File non letti: %4.</source>
        <translation>Games added: %1. Updated: %2. Removed: %3. Files not read: %4.</translation>
    </message>
    <message>
        <source>Rilevata una sospensione del gioco.</source>
        <translation>The game was suspended.</translation>
    </message>
    <message>
        <source>Mossa %1 di %2</source>
        <translation>Move %1 of %2</translation>
    </message>
    <message>
        <source>Partite lette: %1 di %2</source>
        <translation>Games read: %1 of %2</translation>
    </message>
    <message>
        <source>Mano %1</source>
        <translation>Hand %1</translation>
    </message>
    <message>
        <source>Nessuna segnalazione.</source>
        <translation>Nothing to report.</translation>
    </message>
    <message>
        <source>Scarti</source>
        <translation>Discards</translation>
    </message>
    <message>
        <source>Regalati</source>
        <translation>Given</translation>
    </message>
    <message>
        <source>Carte regalate</source>
        <translation>Cards given</translation>
    </message>
    <message>
        <source>Usati</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Matte</source>
        <translation>Wilds</translation>
    </message>
    <message>
        <source>Chiusi in mano</source>
        <translation>Caught</translation>
    </message>
    <message>
        <source>Punti in mano</source>
        <translation>Points caught</translation>
    </message>
    <message>
        <source>Giocatore</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>pari</source>
        <translation>draw</translation>
    </message>
    <message>
        <source>%1  %2  %3  mani %4  totale %5  victory point %6  vince %7  errori %8</source>
        <translation>%1  %2  %3  hands %4  total %5  victory point %6  winner %7  errors %8</translation>
    </message>
    <message>
        <source>Partite</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>Legge le partite di Burraco salvate (.zrv) senza finestre.</source>
        <translation>Reads saved Burraco games (.zrv) without a window.</translation>
    </message>
    <message>
        <source>la lingua dei testi: it o en (predefinita: le impostazioni di Zarvo, poi il locale)</source>
        <translation>the language of the texts: it or en (default: Zarvo&apos;s settings, then the locale)</translation>
    </message>
    <message>
        <source>Mostra questo aiuto ed esce</source>
        <translation>Print this help message and exit</translation>
    </message>
    <message>
        <source>Mostra la versione del programma ed esce</source>
        <translation>Display program version information and exit</translation>
    </message>
    <message>
        <source>Stato d&apos;uscita: 0 fatto, 1 file assente, illeggibile o corrotto (stats: nessuna partita letta), 2 errore d&apos;uso.</source>
        <translation>Exit status: 0 done, 1 file missing, unreadable or corrupt (stats: no game read), 2 usage error.</translation>
    </message>
    <message>
        <source>Stampa la lista degli eventi di una partita, una riga per voce.</source>
        <translation>Print the event list of a game, one line per entry.</translation>
    </message>
    <message>
        <source>la partita salvata</source>
        <translation>the saved game</translation>
    </message>
    <message>
        <source>Scrive la lista degli eventi (FILE senza estensione + .txt) e i talloni (+ _Talloni.txt).</source>
        <translation>Write the event list (FILE minus its extension + .txt) and the stocks (+ _Talloni.txt).</translation>
    </message>
    <message>
        <source>Riproduce ogni mossa senza finestre e stampa il punteggio di ogni mano.</source>
        <translation>Replay every move with no window and print each hand&apos;s score.</translation>
    </message>
    <message>
        <source>il tuo nome sul servizio, che sceglie da quale sedia si vede la partita (predefinito: Utente nella sezione Installazione di ~/.config/Ombrelio2013.conf)</source>
        <translation>your name on the service, which chooses the chair the game is seen from (default: Utente in section Installazione of ~/.config/Ombrelio2013.conf)</translation>
    </message>
    <message>
        <source>si ferma dopo la mossa N (da 0 al numero delle mosse) e stampa a che punto è la partita: la mano, la mossa e i totali; con --json, anche il tavolo dopo di essa, come &quot;position&quot;</source>
        <translation>stop after move N (0..the number of moves) and print where the game stands there: the hand, the move and the match totals; with --json, also the table after it, as &quot;position&quot;</translation>
    </message>
    <message>
        <source>stampa la riproduzione come documento JSON</source>
        <translation>print the replay as a JSON document</translation>
    </message>
    <message>
        <source>Stampa come documento JSON il tavolo dopo la mossa N, come lo disegna il visore: ogni carta con il suo posto, il suo livello e la sua figura del mazzo, ogni scritta nella lingua dei testi, i segni, la barra del tallone e la griglia delle mosse.</source>
        <translation>Print as a JSON document the table after move N, as the viewer draws it: every card with its place, its stacking level and its element of the deck, every label in the language of the texts, the markers, the stock bar and the move grid.</translation>
    </message>
    <message>
        <source>la mossa dopo la quale si guarda il tavolo (da 0 al numero delle mosse)</source>
        <translation>the move after which the table is shown (0..the number of moves)</translation>
    </message>
    <message>
        <source>il tuo nome sul servizio (predefinito: come per replay)</source>
        <translation>your name on the service (default: as for replay)</translation>
    </message>
    <message>
        <source>copre le carte che allora non vedevi, come l&apos;hai vista tu</source>
        <translation>cover the cards you could not see then, as you saw it</translation>
    </message>
    <message>
        <source>Riproduce ogni mossa senza finestre ed elenca i punti da rivedere: scarti che hanno regalato la pila o che chi l&apos;ha raccolta ha calato, jolly e 2 scartati, mani chiuse con carte ancora in mano; poi il conto di ogni giocatore.</source>
        <translation>Replay every move with no window and list the marks worth a second look: discards that gave the pile away or were melded by its taker, wild cards discarded, hands closed on cards still held; then each player&apos;s tally.</translation>
    </message>
    <message>
        <source>stampa i punti e i conti come documento JSON</source>
        <translation>print the marks and the tallies as a JSON document</translation>
    </message>
    <message>
        <source>Riproduce ogni partita nei percorsi e stampa le cifre di ogni giocatore; esce con 1 quando non ha potuto leggere nessuna partita.</source>
        <translation>Replay every game under the paths and print each player&apos;s figures; exits 1 when no game could be read.</translation>
    </message>
    <message>
        <source>una partita salvata, o una cartella in cui cercare i *.zrv</source>
        <translation>a saved game, or a folder searched for *.zrv</translation>
    </message>
    <message>
        <source>il tuo nome sul servizio, in cima all&apos;elenco (predefinito: come per replay)</source>
        <translation>your name on the service, listed first (default: as for replay)</translation>
    </message>
    <message>
        <source>stampa le cifre e ogni partita come documento JSON</source>
        <translation>print the figures and every game as a JSON document</translation>
    </message>
    <message>
        <source>stampa le cifre come valori separati da virgole</source>
        <translation>print the figures as comma-separated values</translation>
    </message>
    <message>
        <source>aggiunge una riga per partita</source>
        <translation>add one row per game</translation>
    </message>
    <message>
        <source>Tiene ogni partita delle tue cartelle in un database e le elenca o le conta senza riprodurle.</source>
        <translation>Keep every game under your folders in a database and list or count them without replaying.</translation>
    </message>
    <message>
        <source>Aggiunge i percorsi alle cartelle dell&apos;archivio e legge le loro partite nuove e cambiate.</source>
        <translation>Add the paths to the library&apos;s folders and read their new and changed games.</translation>
    </message>
    <message>
        <source>una cartella in cui cercare i *.zrv, o una partita salvata (predefinito: ogni cartella)</source>
        <translation>a folder searched for *.zrv, or a saved game (default: every folder)</translation>
    </message>
    <message>
        <source>solo le partite giocate da questo giocatore</source>
        <translation>only the games this player played</translation>
    </message>
    <message>
        <source>solo le partite in cui questo giocatore era compagno del --player (predefinito: tuo compagno)</source>
        <translation>only the games where this player sat beside the --player (default: beside you)</translation>
    </message>
    <message>
        <source>solo le partite in cui questo giocatore era avversario del --player (predefinito: tuo avversario)</source>
        <translation>only the games where this player sat against the --player (default: against you)</translation>
    </message>
    <message>
        <source>solo le partite salvate in questo giorno o dopo</source>
        <translation>only the games saved on this day or after</translation>
    </message>
    <message>
        <source>solo le partite salvate in questo giorno o prima</source>
        <translation>only the games saved on this day or before</translation>
    </message>
    <message>
        <source>stampa un documento JSON</source>
        <translation>print a JSON document</translation>
    </message>
    <message>
        <source>Elenca le partite dell&apos;archivio, dalla più recente.</source>
        <translation>List the library&apos;s games, newest first.</translation>
    </message>
    <message>
        <source>Stampa le cifre di ogni giocatore sulle partite dell&apos;archivio, come stats.</source>
        <translation>Print each player&apos;s figures over the library&apos;s games, as stats does.</translation>
    </message>
    <message>
        <source>Aggiunge i byte finali 0xBB perduti (al più tre) a un file di partita che ha perso solo la fine; esce con 1 quando così non supererebbe il controllo della firma, e lo lascia com&apos;era.</source>
        <translation>Append the lost end bytes 0xBB (at most three) to a game file that only lost its end; exits 1 when that cannot make it pass the signature test, leaving it as it was.</translation>
    </message>
</context>
<context>
    <name>zarvo::DisegnoPosizione</name>
    <message>
        <source>--to %1: le mosse della partita vanno da 0 a %2</source>
        <translation>--to %1: the game has moves 0..%2</translation>
    </message>
</context>
<context>
    <name>zarvo::FinestraArchivio</name>
    <message>
        <source>Archivio partite</source>
        <translation>Game library</translation>
    </message>
    <message>
        <source>Solo le partite di questo giocatore; compagno, avversario e risultato sono i suoi</source>
        <translation>Only this player&apos;s games; partner, opponent and result are theirs</translation>
    </message>
    <message>
        <source>Solo le partite con questo compagno del giocatore, o dell&apos;utente</source>
        <translation>Only the games with this partner of the player, or of yours</translation>
    </message>
    <message>
        <source>Solo le partite contro questo avversario del giocatore, o dell&apos;utente</source>
        <translation>Only the games against this opponent of the player, or of yours</translation>
    </message>
    <message>
        <source>Il risultato del giocatore, o dell&apos;utente, ai victory point</source>
        <translation>The player&apos;s result on victory points, or yours</translation>
    </message>
    <message>
        <source>Tutte</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Vinte</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Pari</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>Perse</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Solo le partite salvate da questo giorno in poi</source>
        <translation>Only the games saved on this day or after</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Solo le partite salvate fino a questo giorno compreso</source>
        <translation>Only the games saved up to this day</translation>
    </message>
    <message>
        <source>Giocatore:</source>
        <translation>Player:</translation>
    </message>
    <message>
        <source>Compagno:</source>
        <translation>Partner:</translation>
    </message>
    <message>
        <source>Avversario:</source>
        <translation>Opponent:</translation>
    </message>
    <message>
        <source>Risultato:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Invio o un doppio clic apre la partita scelta</source>
        <translation>Enter or a double-click opens the chosen game</translation>
    </message>
    <message>
        <source>Partite lette finora</source>
        <translation>Games read so far</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ferma la lettura delle partite; quelle lette restano nell&apos;archivio</source>
        <translation>Stops reading the games; those read stay in the library</translation>
    </message>
    <message>
        <source>Aggiungi cartella…</source>
        <translation>Add folder…</translation>
    </message>
    <message>
        <source>Aggiunge all&apos;archivio le partite di un&apos;altra cartella e delle sue sottocartelle</source>
        <translation>Adds the games of another folder and its subfolders to the library</translation>
    </message>
    <message>
        <source>Statistiche</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Le statistiche delle partite dell&apos;elenco, con i suoi filtri</source>
        <translation>The statistics of the games listed, with the list&apos;s filters</translation>
    </message>
    <message>
        <source>Lettura delle partite...</source>
        <translation>Reading the games...</translation>
    </message>
    <message>
        <source>L&apos;archivio non si può usare: %1</source>
        <translation>The library cannot be used: %1</translation>
    </message>
    <message>
        <source>Lettura annullata: le partite lette restano nell&apos;archivio. </source>
        <translation>Reading cancelled: the games read stay in the library. </translation>
    </message>
    <message>
        <source>Aggiunte: %1. Aggiornate: %2. Rimosse: %3. </source>
        <translation>Added: %1. Updated: %2. Removed: %3. </translation>
    </message>
    <message>
        <source>L&apos;archivio non si può leggere: %1</source>
        <translation>The library cannot be read: %1</translation>
    </message>
    <message>
        <source>Partite nell&apos;elenco: %1.</source>
        <translation>Games listed: %1.</translation>
    </message>
    <message>
        <source>Aggiungi una cartella di partite all&apos;archivio</source>
        <translation>Add a folder of games to the library</translation>
    </message>
    <message>
        <source>Partite</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Classifica</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>Archivio condiviso…</source>
        <translation>Shared library…</translation>
    </message>
    <message>
        <source>L&apos;archivio di un circolo su un server PostgreSQL, al posto di quello di questo computer</source>
        <translation>A club&apos;s library on a PostgreSQL server, in place of this computer&apos;s</translation>
    </message>
    <message>
        <source>Non finite</source>
        <translation>Not finished</translation>
    </message>
    <message>
        <source>Togli cartella…</source>
        <translation>Remove folder…</translation>
    </message>
    <message>
        <source>Toglie dall&apos;archivio una sua cartella con le sue partite; i file restano dove sono</source>
        <translation>Removes one of the library&apos;s folders with its games; the files stay where they are</translation>
    </message>
    <message>
        <source>Archivio ricostruito: %1 partite.</source>
        <translation>Library rebuilt: %1 games.</translation>
    </message>
</context>
<context>
    <name>zarvo::FinestraErrore</name>
    <message>
        <source>Si è verificato un errore</source>
        <translation>An error occurred</translation>
    </message>
    <message>
        <source>Invia un&apos;email allo STAFF con i seguenti dati:</source>
        <translation>Email the STAFF with the following details:</translation>
    </message>
    <message>
        <source>I dati sono stati copiati negli Appunti.</source>
        <translation>The data have been copied to the clipboard.</translation>
    </message>
    <message>
        <source>Li puoi incollare nella email digitando CTRL-V (Incolla)</source>
        <translation>You can paste them into the email with CTRL-V (Paste)</translation>
    </message>
    <message>
        <source>Grazie per l&apos;aiuto, servirà a migliorare il programma.</source>
        <translation>Thank you for your help: it will make the program better.</translation>
    </message>
</context>
<context>
    <name>zarvo::FinestraLista</name>
    <message>
        <source>ListaEventi</source>
        <translation>Event list</translation>
    </message>
</context>
<context>
    <name>zarvo::FinestraMessaggio</name>
    <message>
        <source>Un click per continuare</source>
        <translation>Click to continue</translation>
    </message>
</context>
<context>
    <name>zarvo::FinestraPunteggio</name>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Riepilogo Punteggi</source>
        <translation>Score Summary</translation>
    </message>
    <message>
        <source>Mano %1 di %2</source>
        <translation>Hand %1 of %2</translation>
    </message>
    <message>
        <source>Punteggio finale.</source>
        <translation>Final score.</translation>
    </message>
    <message>
        <source>Gioco</source>
        <translation>Us</translation>
    </message>
    <message>
        <source>Avversari</source>
        <translation>Opponents</translation>
    </message>
</context>
<context>
    <name>zarvo::FinestraRevisione</name>
    <message>
        <source>Revisione</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Mossa</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Mano</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Giocatore</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Segnalazione</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Carta</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>Punti</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Doppio clic o Invio: la partita a quella mossa</source>
        <translation>Double-click or Enter: the game at that move</translation>
    </message>
</context>
<context>
    <name>zarvo::FinestraRiepilogo</name>
    <message>
        <source>Riepilogo partita</source>
        <translation>Match summary</translation>
    </message>
    <message>
        <source>Partita</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Mano %1</source>
        <translation>Hand %1</translation>
    </message>
    <message>
        <source>Gioco</source>
        <translation>Us</translation>
    </message>
    <message>
        <source>Avversari</source>
        <translation>Opponents</translation>
    </message>
</context>
<context>
    <name>zarvo::FinestraStatistiche</name>
    <message>
        <source>Victory point nel tempo di:</source>
        <translation>Victory points over time for:</translation>
    </message>
    <message>
        <source>Il giocatore del grafico, contro i suoi avversari</source>
        <translation>The chart&apos;s player, against their opponents</translation>
    </message>
    <message>
        <source>I victory point partita per partita, dalla più vecchia, con la data</source>
        <translation>The victory points game by game, oldest first, with the date</translation>
    </message>
    <message>
        <source>Scegli la cartella delle partite</source>
        <translation>Choose the folder of the games</translation>
    </message>
    <message>
        <source>Statistiche</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Cartella:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Scegli...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Scegli un&apos;altra cartella di partite salvate</source>
        <translation>Choose another folder of saved games</translation>
    </message>
    <message>
        <source>Rileggi</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Rilegge le partite della cartella</source>
        <translation>Reads the folder&apos;s games again</translation>
    </message>
    <message>
        <source>Partite lette finora</source>
        <translation>Games read so far</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ferma la lettura delle partite</source>
        <translation>Stops reading the games</translation>
    </message>
    <message>
        <source>Giocatore</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Prima l&apos;utente, poi chi ha giocato più partite</source>
        <translation>You first, then whoever played the most games</translation>
    </message>
    <message>
        <source>Coppia</source>
        <translation>Partnership</translation>
    </message>
    <message>
        <source>Le coppie delle partite a quattro</source>
        <translation>The partnerships of the 4-player games</translation>
    </message>
    <message>
        <source>La cartella non esiste.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Lettura delle partite...</source>
        <translation>Reading the games...</translation>
    </message>
    <message>
        <source>Lettura annullata: nessuna figura. &quot;Rileggi&quot; la ricomincia.</source>
        <translation>Reading cancelled: no figures. &quot;Reload&quot; starts it again.</translation>
    </message>
    <message>
        <source>Nessuna partita salvata in questa cartella.</source>
        <translation>No saved games in this folder.</translation>
    </message>
    <message>
        <source>Nessuna partita letta: %1 file non si possono leggere.</source>
        <translation>No games read: %1 files cannot be read.</translation>
    </message>
    <message>
        <source>Partite lette: %1. File non letti: %2.</source>
        <translation>Games read: %1. Files not read: %2.</translation>
    </message>
    <message>
        <source>Avversari</source>
        <translation>Opponents</translation>
    </message>
    <message>
        <source>Le partite salvate in questa cartella e nelle sue sottocartelle; Invio legge la cartella scritta</source>
        <translation>The games saved in this folder and its subfolders; Enter reads the folder typed</translation>
    </message>
</context>
<context>
    <name>zarvo::FinestraTavolo</name>
    <message>
        <source>Il mazzo di carte &quot;Tigullio International&quot; non si trova in %1.
Installare il pacchetto kdegames-card-data-kf5 per vedere le carte disegnate; intanto le carte sono mostrate in forma semplice.</source>
        <translation>The &quot;Tigullio International&quot; card deck is not in %1.
Install the package kdegames-card-data-kf5 to see the cards drawn; until then they are shown in a plain form.</translation>
    </message>
    <message>
        <source>Indicatore Tallone</source>
        <translation>Stock gauge</translation>
    </message>
    <message>
        <source>Ordina le carte per Valore</source>
        <translation>Sort the cards by rank</translation>
    </message>
    <message>
        <source>Ordina le carte per Seme</source>
        <translation>Sort the cards by suit</translation>
    </message>
    <message>
        <source>Ridisegna il tavolo</source>
        <translation>Redraw the table</translation>
    </message>
</context>
<context>
    <name>zarvo::FinestreRaccolta</name>
    <message>
        <source>Archivio partite, con i filtri dell&apos;elenco</source>
        <translation>Game library, with the list&apos;s filters</translation>
    </message>
</context>
<context>
    <name>zarvo::GraficoValutazione</name>
    <message>
        <source>%1: rating e fascia di due deviazioni</source>
        <translation>%1: rating and the band of two deviations</translation>
    </message>
</context>
<context>
    <name>zarvo::OffertaRiepilogo</name>
    <message>
        <source>Riepilogo partita (F2)</source>
        <translation>Match summary (F2)</translation>
    </message>
</context>
<context>
    <name>zarvo::PannelloClassifica</name>
    <message>
        <source>Giocatore</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Il rating Glicko-2 di ogni giocatore delle partite dell&apos;elenco: ogni giorno è un periodo, ogni partita finita conta contro ogni avversario</source>
        <translation>The Glicko-2 rating of every player of the list&apos;s games: each day is a period, each finished match counts against each opponent</translation>
    </message>
</context>
<context>
    <name>zarvo::PannelloControllo</name>
    <message>
        <source>Apri una partita salvata</source>
        <translation>Open a saved game</translation>
    </message>
    <message>
        <source>Partite salvate (*.zrv)</source>
        <translation>Saved games (*.zrv)</translation>
    </message>
    <message>
        <source>Apri un file di una partita salvata</source>
        <translation>Open a saved game file</translation>
    </message>
    <message>
        <source>Singola mossa</source>
        <translation>Single move</translation>
    </message>
    <message>
        <source>Tutto il turno di un giocatore</source>
        <translation>A player&apos;s whole turn</translation>
    </message>
    <message>
        <source>Tutta la partita</source>
        <translation>The whole game</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Ruota i giocatori in senso antiorario</source>
        <translation>Rotate the players counter-clockwise</translation>
    </message>
    <message>
        <source>Mosse veloci</source>
        <translation>Fast moves</translation>
    </message>
    <message>
        <source>Esci dal programma</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Caricamento...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Nessuna mossa trovata nel file selezionato</source>
        <translation>No moves found in the chosen file</translation>
    </message>
    <message>
        <source> Mossa 0 di %1</source>
        <translation> Move 0 of %1</translation>
    </message>
    <message>
        <source> Ingrandimento %1 %: il massimo per lo schermo</source>
        <translation> Zoom %1 %: the most the screen holds</translation>
    </message>
    <message>
        <source> Ingrandimento %1 %</source>
        <translation> Zoom %1 %</translation>
    </message>
</context>
<context>
    <name>zarvo::PosizioneMostrata</name>
    <message>
        <source> Mossa %1 di %2</source>
        <translation> Move %1 of %2</translation>
    </message>
    <message>
        <source> — 1 mossa non riuscita</source>
        <translation> — 1 move failed</translation>
    </message>
    <message>
        <source> — %1 mosse non riuscite</source>
        <translation> — %1 moves failed</translation>
    </message>
    <message>
        <source>Posizione %1: %2 %3</source>
        <translation>Position %1: %2 %3</translation>
    </message>
    <message>
        <source> Mossa %1 — %2</source>
        <translation> Move %1 — %2</translation>
    </message>
</context>
<context>
    <name>zarvo::PulsantiEsportazione</name>
    <message>
        <source>Salva la partita in chiaro</source>
        <translation>Save the game as text</translation>
    </message>
    <message>
        <source>Salva i talloni della partita</source>
        <translation>Save the game&apos;s stocks</translation>
    </message>
    <message>
        <source>Ripara un file di partita corrotto</source>
        <translation>Repair a corrupt game file</translation>
    </message>
</context>
<context>
    <name>zarvo::StilePunteggio</name>
    <message>
        <source>Carte scese</source>
        <translation>Cards melded</translation>
    </message>
    <message>
        <source>Burrachi puliti</source>
        <translation>Clean burracos</translation>
    </message>
    <message>
        <source>Burrachi sporchi</source>
        <translation>Dirty burracos</translation>
    </message>
    <message>
        <source>Chiusura</source>
        <translation>Going out</translation>
    </message>
    <message>
        <source>Pozzetto non preso</source>
        <translation>Pozzetto not taken</translation>
    </message>
    <message>
        <source>Carte rimaste in mano</source>
        <translation>Cards left in hand</translation>
    </message>
    <message>
        <source>Totale Mano</source>
        <translation>Hand Total</translation>
    </message>
    <message>
        <source>Totale Partita</source>
        <translation>Match Total</translation>
    </message>
    <message>
        <source>Victory Point</source>
        <translation>Victory Points</translation>
    </message>
</context>
<context>
    <name>zarvo::StrisciaTempo</name>
    <message>
        <source>Come l&apos;ho vista io</source>
        <translation>As I saw it</translation>
    </message>
    <message>
        <source>Come l&apos;ho vista io: le carte degli altri, il tallone e i pozzetti coperti, come al tavolo (V)</source>
        <translation>As I saw it: the others&apos; cards, the stock and the pozzetti face down, as at the table (V)</translation>
    </message>
    <message>
        <source>Revisione</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Revisione: gli scarti regalati o usati dagli avversari, le matte scartate, le chiusure subite con carte in mano (F5; N e Maiusc+N per passare dall&apos;una all&apos;altra)</source>
        <translation>Review: discards that gave the pile away or were melded by the opponents, wild cards discarded, going out against you with cards still in hand (F5; N and Shift+N go from one to the next)</translation>
    </message>
    <message>
        <source>Apri un&apos;altra partita, una delle recenti, l&apos;archivio o le statistiche</source>
        <translation>Open another game, a recent one, the library or the statistics</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Schermo intero (F11), ingrandimento (Ctrl++, Ctrl+-, Ctrl+0) e immagine della posizione (Ctrl+Maiusc+S, Ctrl+C)</source>
        <translation>Full screen (F11), zoom (Ctrl++, Ctrl+-, Ctrl+0) and a picture of the position (Ctrl+Shift+S, Ctrl+C)</translation>
    </message>
    <message>
        <source>Trascinare per scorrere le mosse; un clic su una tacca porta all&apos;inizio di quella mano</source>
        <translation>Drag to scroll through the moves; a click on a tick goes to the start of that hand</translation>
    </message>
    <message>
        <source>Inizio della partita (Home)</source>
        <translation>Start of the game (Home)</translation>
    </message>
    <message>
        <source>Inizio della mano precedente (Pag Su)</source>
        <translation>Start of the previous hand (Page Up)</translation>
    </message>
    <message>
        <source>Inizio del turno precedente (Ctrl+Sinistra)</source>
        <translation>Start of the previous turn (Ctrl+Left)</translation>
    </message>
    <message>
        <source>Una mossa indietro (Sinistra)</source>
        <translation>One move back (Left)</translation>
    </message>
    <message>
        <source>Una mossa avanti, giocata (Destra)</source>
        <translation>One move forward, played (Right)</translation>
    </message>
    <message>
        <source>Inizio del turno successivo (Ctrl+Destra)</source>
        <translation>Start of the next turn (Ctrl+Right)</translation>
    </message>
    <message>
        <source>Inizio della mano successiva (Pag Giù)</source>
        <translation>Start of the next hand (Page Down)</translation>
    </message>
    <message>
        <source>Fine della partita (Fine)</source>
        <translation>End of the game (End)</translation>
    </message>
    <message>
        <source>Mostra di nuovo il punteggio dell&apos;ultima mano finita (P)</source>
        <translation>Show the score of the last finished hand again (P)</translation>
    </message>
    <message>
        <source>Il riepilogo della partita, mano per mano, dopo la prima mano finita (F2)</source>
        <translation>The match summary, hand by hand, after the first finished hand (F2)</translation>
    </message>
    <message>
        <source>Disponibile dopo la prima mano finita</source>
        <translation>Available after the first finished hand</translation>
    </message>
    <message>
        <source>Disponibile quando le mosse non sono in corso</source>
        <translation>Available when no moves are playing</translation>
    </message>
    <message>
        <source>0,5×</source>
        <translation>0.5×</translation>
    </message>
    <message>
        <source>Velocità delle pause della riproduzione</source>
        <translation>Speed of the replay&apos;s pauses</translation>
    </message>
    <message>
        <source>Punteggio</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Riepilogo</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Partite</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Mano %1 di %2 — Mossa %3 di %4</source>
        <translation>Hand %1 of %2 — Move %3 of %4</translation>
    </message>
</context>
<context>
    <name>zarvo::TabellaNonLetti</name>
    <message>
        <source>File non letto</source>
        <translation>File not read</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>I file che non si possono leggere come partite</source>
        <translation>The files that cannot be read as games</translation>
    </message>
</context>
<context>
    <name>zarvo::Tavolo</name>
    <message>
        <source>La mano è terminata</source>
        <translation>The hand is over</translation>
    </message>
    <message>
        <source>La mano è terminata !</source>
        <translation>The hand is over!</translation>
    </message>
    <message>
        <source>La partita è terminata !</source>
        <translation>The match is over!</translation>
    </message>
    <message>
        <source>Mano</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source> di </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Turno di:</source>
        <translation>Turn:</translation>
    </message>
    <message>
        <source>Punti: </source>
        <translation>Score: </translation>
    </message>
    <message>
        <source>Tallone</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Azione</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Presa o Raccolta</source>
        <translation>Draw or Pick&#xa0;up</translation>
    </message>
    <message>
        <source>Apertura o Legame</source>
        <translation>Meld or Lay&#xa0;off</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Ricevuto il tallone</source>
        <translation>Stock received</translation>
    </message>
    <message>
        <source>Posizioni assegnate</source>
        <translation>Seats assigned</translation>
    </message>
    <message>
        <source>%1 cambia posto con %2</source>
        <translation>%1 swaps seats with %2</translation>
    </message>
    <message>
        <source>Il gioco passa a %1</source>
        <translation>Play passes to %1</translation>
    </message>
    <message>
        <source>%1 ha pescato dal tallone</source>
        <translation>%1 drew from the stock</translation>
    </message>
    <message>
        <source>%1 ha raccolto %2 carte dagli scarti</source>
        <translation>%1 picked up %2 cards from the discard pile</translation>
    </message>
    <message>
        <source>%1 ha aperto un gioco di %2 carte</source>
        <translation>%1 laid down a meld of %2 cards</translation>
    </message>
    <message>
        <source>%1 ha legato una carta nel gioco n. %2</source>
        <translation>%1 laid off a card on meld no. %2</translation>
    </message>
    <message>
        <source>%1 ha scartato</source>
        <translation>%1 discarded</translation>
    </message>
    <message>
        <source>%1 ha preso il pozzetto %2</source>
        <translation>%1 took pozzetto %2</translation>
    </message>
    <message>
        <source>Presa dal tallone</source>
        <translation>Drew from stock</translation>
    </message>
    <message>
        <source>Raccolto 1 scarto</source>
        <translation>Picked up 1 discard</translation>
    </message>
    <message>
        <source>Raccolti %1 scarti</source>
        <translation>Picked up %1 discards</translation>
    </message>
    <message>
        <source>Gioco di %1 carte</source>
        <translation>Meld of %1 cards</translation>
    </message>
    <message>
        <source>Burraco !</source>
        <translation>Burraco!</translation>
    </message>
    <message>
        <source>Legata 1 carta</source>
        <translation>Laid off 1 card</translation>
    </message>
    <message>
        <source>Presa del pozzetto</source>
        <translation>Took the pozzetto</translation>
    </message>
    <message>
        <source>Inizia a giocare %1</source>
        <translation>%1 starts to play</translation>
    </message>
    <message>
        <source>Nuova mano...</source>
        <translation>New hand...</translation>
    </message>
    <message>
        <source>Inizio dell&apos;ultima mano...</source>
        <translation>Starting the last hand...</translation>
    </message>
    <message>
        <source>Hai preso un pozzetto.</source>
        <translation>You took a pozzetto.</translation>
    </message>
    <message>
        <source>L&apos;avversario di sinistra ha preso un pozzetto.</source>
        <translation>The opponent on your left took a pozzetto.</translation>
    </message>
    <message>
        <source>Il tuo compagno ha preso un pozzetto.</source>
        <translation>Your partner took a pozzetto.</translation>
    </message>
    <message>
        <source>L&apos;avversario di destra ha preso un pozzetto.</source>
        <translation>The opponent on your right took a pozzetto.</translation>
    </message>
    <message>
        <source>Rilevata una sospensione del gioco. Impossibile continuare.</source>
        <translation>The game was suspended and cannot go on.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>O</source>
        <translation>W</translation>
    </message>
    <message>
        <source> Mossa %1 di %2</source>
        <translation> Move %1 of %2</translation>
    </message>
</context>
<context>
    <name>zarvo::TestiDelNucleo</name>
    <message>
        <source>Il file non esiste.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Il file scelto è corrotto e non può essere aperto.</source>
        <translation>The chosen file is damaged and cannot be opened.</translation>
    </message>
    <message>
        <source>Il file non è danneggiato.</source>
        <translation>The file is not damaged.</translation>
    </message>
    <message>
        <source>Il file non può essere riparato.</source>
        <translation>The file cannot be repaired.</translation>
    </message>
    <message>
        <source>Riparato.</source>
        <translation>Repaired.</translation>
    </message>
    <message>
        <source>La cartella non può essere letta.</source>
        <translation>The folder cannot be read.</translation>
    </message>
</context>
<context>
    <name>zarvo::VistaTavolo</name>
    <message>
        <source>Schermo intero</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Salva immagine...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Ingrandimento</source>
        <translation>Zoom</translation>
    </message>
</context>
</TS>
