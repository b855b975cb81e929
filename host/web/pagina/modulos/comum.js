// What every module of the page shares: the page's state (the session, the
// selection, the run followed), the element helpers and the one way to call
// the JSON API of `folha web` (its CSRF token, the end of a session).
export const estado = { csrf: null, usuario: null, selecao: {}, opcoes: null, execucao: null, relogio: null, saindo: false };

export const $ = (id) => document.getElementById(id);

export function el(tag, atributos, ...filhos) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(atributos || {})) {
    if (v === null || v === undefined || v === false) continue;
    if (k === 'texto') e.textContent = v;
    else if (k.startsWith('on')) e.addEventListener(k.slice(2), v);
    else e.setAttribute(k, v === true ? '' : v);
  }
  for (const f of filhos) if (f !== null && f !== undefined) e.append(f);
  return e;
}

// What the page does when the server says the session ended (the login,
// set by the module of the login: this one imports no other).
let aoTerminarSessao = () => {};
export function quandoSessaoTerminar(f) { aoTerminarSessao = f; }

export async function api(metodo, caminho, corpo) {
  const opcoes = { method: metodo, headers: {}, credentials: 'same-origin' };
  // The token of the page's own login goes with every call, reads too: a
  // cookie another page of this computer set is refused (403), never browsed.
  if (estado.csrf) opcoes.headers['X-CSRF-Token'] = estado.csrf;
  const sessaoDoPedido = estado.csrf;
  if (corpo !== undefined) {
    opcoes.headers['Content-Type'] = 'application/json';
    opcoes.body = JSON.stringify(corpo);
  }
  // A read the server turns away only because this page's own other look-ups
  // still hold its children (429) is asked again after a pause: the clerk's
  // click is not lost behind a search typed a moment before. So is a request
  // that changes nothing twice (the selection's confirmation, a panel's
  // evaluation, a look-up); never a run.
  const repetivel = metodo === 'GET' || caminho === '/api/selecao' || /^\/api\/telas\/[^/]+\/(avaliar$|pesquisa\/)/.test(caminho);
  let r, json = null;
  for (let tentativa = 0; ; ++tentativa) {
    r = await fetch(caminho, opcoes);
    json = null;
    try { json = await r.json(); } catch (e) { json = null; }
    if (r.status !== 429 || !repetivel || tentativa >= 20) break;
    await new Promise((ok) => setTimeout(ok, 250 + 250 * Math.min(tentativa, 7)));
  }
  // A read of a session the clerk is leaving, or has left (its answer came
  // after "Sair"), does not tell her the session ended: the logout says so.
  if (r.status === 401 && caminho !== '/api/sessao' && !estado.saindo && estado.csrf && estado.csrf === sessaoDoPedido)
    aoTerminarSessao('Sua sessão terminou: entre de novo.');
  else if (r.status === 403 && json && json.sessao_trocada && !(metodo === 'DELETE' && caminho === '/api/sessao')) aoTerminarSessao(json.erro);
  return { status: r.status, json: json || {} };
}

// The selection this page shows, sent with every request that depends on
// it: a tab runs what it shows, whatever another tab of the session
// confirmed since. As a body's "selecao", or as the query of a read.
export function selecaoDaPagina() {
  return { CodigoEmpresa: estado.selecao.CodigoEmpresa || '', CodigoPerCalculo: estado.selecao.CodigoPerCalculo || '' };
}
export function consultaDaSelecao() {
  const q = new URLSearchParams();
  for (const [n, v] of Object.entries(selecaoDaPagina())) q.set('selecao.' + n, v);
  return q.toString();
}

// The headers of a download the page reads itself (the session's token).
export function cabecalhosSessao() { return estado.csrf ? { 'X-CSRF-Token': estado.csrf } : {}; }

export function semAcento(t) {
  return (t || '').normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
}
