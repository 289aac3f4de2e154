// The pixels of a PNG file as RGB, for comparing pictures: 8-bit grey,
// grey with alpha, RGB and RGBA, not interlaced (what Qt and Chromium write).
// Transparent parts are taken as they are: both pictures are opaque.
import { inflateSync } from 'node:zlib';

const canali = { 0: 1, 2: 3, 4: 2, 6: 4 };

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

export function leggiPng(byte) {
  let posto = 8;
  let larghezza = 0;
  let altezza = 0;
  let tipo = 0;
  const dati = [];
  while (posto < byte.length) {
    const lunghezza = byte.readUInt32BE(posto);
    const nome = byte.toString('latin1', posto + 4, posto + 8);
    const corpo = byte.subarray(posto + 8, posto + 8 + lunghezza);
    if (nome === 'IHDR') {
      larghezza = corpo.readUInt32BE(0);
      altezza = corpo.readUInt32BE(4);
      tipo = corpo[9];
      if (corpo[8] !== 8 || corpo[12] !== 0 || !(tipo in canali)) throw new Error(`PNG not read: depth ${corpo[8]}, type ${tipo}, interlace ${corpo[12]}`);
    } else if (nome === 'IDAT') dati.push(corpo);
    posto += 12 + lunghezza;
  }
  const n = canali[tipo];
  const riga = larghezza * n;
  const grezzi = inflateSync(Buffer.concat(dati));
  const pixel = new Uint8Array(riga * altezza);
  for (let y = 0; y < altezza; y++) {
    const filtro = grezzi[y * (riga + 1)];
    const da = y * (riga + 1) + 1;
    const qui = y * riga;
    for (let x = 0; x < riga; x++) {
      const a = x >= n ? pixel[qui + x - n] : 0;
      const b = y > 0 ? pixel[qui - riga + x] : 0;
      const c = x >= n && y > 0 ? pixel[qui - riga + x - n] : 0;
      const v = grezzi[da + x];
      pixel[qui + x] = (filtro === 0 ? v : filtro === 1 ? v + a : filtro === 2 ? v + b : filtro === 3 ? v + ((a + b) >> 1) : v + paeth(a, b, c)) & 255;
    }
  }
  const rgb = new Uint8Array(larghezza * altezza * 3);
  for (let i = 0; i < larghezza * altezza; i++) {
    const p = pixel.subarray(i * n, i * n + n);
    if (n <= 2) rgb.fill(p[0], i * 3, i * 3 + 3);
    else rgb.set(p.subarray(0, 3), i * 3);
  }
  return { larghezza, altezza, rgb };
}
