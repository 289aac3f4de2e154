// A static server for the browser tests and the measurements: the built
// site at /, a folder of games at /giochi/. Only on this machine's loopback.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const tipi = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.otf': 'font/otf', '.ttf': 'font/ttf', '.png': 'image/png',
};

export async function avviaServitore(sito, giochi) {
  const server = createServer(async (richiesta, risposta) => {
    const percorso = normalize(decodeURIComponent(new URL(richiesta.url, 'http://x').pathname));
    const [radice, resto] = percorso.startsWith('/giochi/') ? [giochi, percorso.slice(8)] : [sito, percorso.slice(1) || 'index.html'];
    try {
      const contenuto = await readFile(join(radice, resto));
      risposta.writeHead(200, { 'content-type': tipi[extname(resto)] ?? 'application/octet-stream', 'content-length': contenuto.length });
      risposta.end(contenuto);
    } catch {
      risposta.writeHead(404);
      risposta.end();
    }
  });
  await new Promise((fatto) => server.listen(0, '127.0.0.1', fatto));
  return { server, indirizzo: `http://127.0.0.1:${server.address().port}` };
}
