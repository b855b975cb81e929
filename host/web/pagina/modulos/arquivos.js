// The files a run wrote: links by folder with their captions, and a zip of
// them made in the page (stored, no compression).
import { el, api, cabecalhosSessao } from './comum.js';

export function urlArquivo(id, nome) { return '/api/execucoes/' + id + '/arquivos/' + nome.split('/').map(encodeURIComponent).join('/'); }

// A file as the clerk reads it: its folder and the name it is downloaded
// by (`downloads`, from the runs' list: a file named after a class goes by
// what it holds, company and month), else its name in the run's folder.
export function nomeBaixado(nome, downloads) {
  const d = downloads && downloads[nome];
  if (!d) return nome;
  const i = nome.lastIndexOf('/');
  return nome.slice(0, i + 1) + d;
}

export function linkArquivo(id, nome, downloads) {
  const url = urlArquivo(id, nome);
  const pdf = nome.toLowerCase().endsWith('.pdf');
  const mostrado = nomeBaixado(nome, downloads);
  return el('a', { href: url, target: pdf ? '_blank' : null, rel: pdf ? 'noopener' : null, download: pdf ? null : mostrado.split('/').pop(),
    'data-nome': nome, texto: mostrado });
}

// A file's link, with its caption beside it when the screen gave one.
export function itemArquivo(id, nome, legendas, downloads) {
  const legenda = legendas && legendas[nome];
  return el('li', {}, linkArquivo(id, nome, downloads), legenda ? el('span', { class: 'legenda-arquivo', texto: ' — ' + legenda }) : null);
}

// The names a finished run's files are downloaded by and its zip's
// (`pacote`), as the runs' list gives them; null when it does not answer.
export async function nomesBaixados(id) {
  const r = await api('GET', '/api/execucoes');
  const e = r.status === 200 && (r.json.execucoes || []).find((x) => x.id === id);
  if (!e) return null;
  const downloads = {};
  for (const a of e.arquivos || []) if (a.download) downloads[a.nome] = a.download;
  return { downloads, pacote: e.pacote };
}

// The run's files by their folder ("banco/BB0001.0001"), each one to download.
export function listaArquivos(id, arquivos, legendas, downloads) {
  const pastas = new Map();
  for (const n of arquivos) {
    const i = n.lastIndexOf('/');
    const pasta = i < 0 ? '' : n.slice(0, i);
    if (!pastas.has(pasta)) pastas.set(pasta, []);
    pastas.get(pasta).push(n);
  }
  const ul = el('ul', { id: 'arquivos' });
  for (const [pasta, nomes] of pastas) {
    const itens = nomes.map((n) => itemArquivo(id, n, legendas, downloads));
    if (!pasta) ul.append(...itens);
    else ul.append(el('li', { class: 'pasta' }, el('span', { class: 'grupo', texto: pasta + '/' }), el('ul', {}, ...itens)));
  }
  return ul;
}

// --- a zip of the run's files, made in the page (stored, no compression) ---

export const tabelaCrc = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) { let c = n; for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1; t[n] = c >>> 0; }
  return t;
})();
export function crc32(u) { let c = 0xffffffff; for (let i = 0; i < u.length; i++) c = tabelaCrc[(c ^ u[i]) & 0xff] ^ (c >>> 8); return (c ^ 0xffffffff) >>> 0; }

// A time as a zip entry keeps it (MS-DOS, local time, 2 s steps).
function horaDos(d) { return (d.getHours() << 11) | (d.getMinutes() << 5) | Math.floor(d.getSeconds() / 2); }
function dataDos(d) { return ((Math.max(1980, d.getFullYear()) - 1980) << 9) | ((d.getMonth() + 1) << 5) | d.getDate(); }

// Each file `{nome, dados, data}` stored with its time (`data`, a Date:
// the file's own as the server gives it, else the moment the zip is made).
export function montarZip(arquivos) {
  const partes = [], central = [];
  let pos = 0;
  const enc = new TextEncoder();
  const agora = new Date();
  for (const { nome, dados, data } of arquivos) {
    const n = enc.encode(nome);
    const crc = crc32(dados);
    const quando = data instanceof Date && !Number.isNaN(data.getTime()) ? data : agora;
    const cab = new DataView(new ArrayBuffer(30));
    cab.setUint32(0, 0x04034b50, true); cab.setUint16(4, 20, true); cab.setUint16(6, 0x0800, true);
    cab.setUint32(14, crc, true); cab.setUint32(18, dados.length, true); cab.setUint32(22, dados.length, true);
    cab.setUint16(10, horaDos(quando), true); cab.setUint16(12, dataDos(quando), true);
    cab.setUint16(26, n.length, true);
    const c = new DataView(new ArrayBuffer(46));
    c.setUint32(0, 0x02014b50, true); c.setUint16(4, 20, true); c.setUint16(6, 20, true); c.setUint16(8, 0x0800, true);
    c.setUint32(16, crc, true); c.setUint32(20, dados.length, true); c.setUint32(24, dados.length, true);
    c.setUint16(12, horaDos(quando), true); c.setUint16(14, dataDos(quando), true);
    c.setUint16(28, n.length, true); c.setUint32(42, pos, true);
    partes.push(new Uint8Array(cab.buffer), n, dados);
    central.push(new Uint8Array(c.buffer), n);
    pos += 30 + n.length + dados.length;
  }
  const tam = central.reduce((s, x) => s + x.length, 0);
  const fim = new DataView(new ArrayBuffer(22));
  fim.setUint32(0, 0x06054b50, true); fim.setUint16(8, arquivos.length, true); fim.setUint16(10, arquivos.length, true);
  fim.setUint32(12, tam, true); fim.setUint32(16, pos, true);
  return new Blob([...partes, ...central, new Uint8Array(fim.buffer)], { type: 'application/zip' });
}

// Each entry under its folder by the name the file is downloaded by.
export async function baixarZip(id, arquivos, nomeZip, aviso, downloads) {
  aviso.textContent = 'Preparando o zip…';
  const lidos = [];
  for (const nome of arquivos) {
    const r = await fetch(urlArquivo(id, nome), { credentials: 'same-origin', headers: cabecalhosSessao() });
    if (!r.ok) { aviso.textContent = 'Não foi possível ler ' + nome + ' (' + r.status + ').'; return; }
    const modificado = r.headers.get('Last-Modified');
    lidos.push({ nome: nomeBaixado(nome, downloads), dados: new Uint8Array(await r.arrayBuffer()), data: modificado ? new Date(modificado) : null });
  }
  const a = el('a', { href: URL.createObjectURL(montarZip(lidos)), download: nomeZip });
  document.body.append(a); a.click(); a.remove();
  aviso.textContent = '';
}
