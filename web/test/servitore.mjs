// A static server for the browser tests and the measurements: the built
// site at /, a folder of games at /giochi/. Only on this machine's loopback.
// Every answer carries the page's policy as a header, as a host should send
// it: a header also binds the worker, which the page's own <meta> does not.
import { createServer } from 'node:http';
import { createServer as createServerTls } from 'node:https';
import { readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const tipi = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.otf': 'font/otf', '.ttf': 'font/ttf', '.png': 'image/png',
  '.json': 'application/json',
};

// The policy the page declares in its <meta>.
export function politica(sito) {
  const pagina = readFileSync(join(sito, 'index.html'), 'utf8');
  return pagina.match(/<meta http-equiv="Content-Security-Policy" content="([^"]+)">/)[1];
}

// intestazioni(percorso) adds headers of the test's own to an answer; with
// tls ({key, cert}) the server speaks https.
export async function avviaServitore(sito, giochi, { intestazioni = () => ({}), tls = null } = {}) {
  const csp = politica(sito);
  const gestisci = async (richiesta, risposta) => {
    let percorso;
    try {
      percorso = normalize(decodeURIComponent(new URL(richiesta.url, 'http://x').pathname));
    } catch {
      risposta.writeHead(400, { 'content-security-policy': csp });
      risposta.end();
      return;
    }
    const [radice, resto] = percorso.startsWith('/giochi/') ? [giochi, percorso.slice(8)] : [sito, percorso.slice(1) || 'index.html'];
    try {
      const contenuto = await readFile(join(radice, resto));
      risposta.writeHead(200, {
        'content-type': tipi[extname(resto)] ?? 'application/octet-stream', 'content-length': contenuto.length,
        'content-security-policy': csp, ...intestazioni(percorso),
      });
      risposta.end(contenuto);
    } catch {
      risposta.writeHead(404, { 'content-security-policy': csp });
      risposta.end();
    }
  };
  const server = tls ? createServerTls(tls, gestisci) : createServer(gestisci);
  await new Promise((fatto) => server.listen(0, '127.0.0.1', fatto));
  return { server, indirizzo: `${tls ? 'https' : 'http'}://127.0.0.1:${server.address().port}` };
}
