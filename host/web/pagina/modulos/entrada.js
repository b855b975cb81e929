// The login, the logout and the start of the page once a session exists:
// the selection bar and the menu loaded, the screen of the address opened.
import { $, estado, api, quandoSessaoTerminar } from './comum.js';
import { carregarSelecao } from './selecao.js';
import { carregarMenu, mostrarInicio } from './menu.js';
import { abrirTela } from './painel.js';
import { pararAcompanhamento } from './execucao.js';
import { mostrarExecucoes, vigiarExecucoes, pararVigia } from './execucoes.js';

// --- login ----------------------------------------------------------------------------

// The session's CSRF token is kept in the origin's storage (the server may
// give it at the login only), so that a reload or another tab of this
// server still sends it; it goes with the session.
const chaveCsrf = 'folha-csrf';

export function mostrarEntrada(mensagem) {
  pararAcompanhamento();
  estado.csrf = null;
  pararVigia();
  localStorage.removeItem(chaveCsrf);
  $('app').hidden = true;
  $('entrada').hidden = false;
  $('entrada-erro').textContent = mensagem || '';
  $('entrada-usuario').focus();
}

export async function entrar(ev) {
  ev.preventDefault();
  $('entrada-erro').textContent = '';
  const r = await api('POST', '/api/sessao', { usuario: $('entrada-usuario').value.trim(), senha: $('entrada-senha').value });
  $('entrada-senha').value = '';
  if (r.status !== 200) {
    $('entrada-erro').textContent = r.json.erro || 'Não foi possível entrar.';
    return;
  }
  iniciar(r.json);
}

export async function sair() {
  // The server clears the cookie whatever it answers; the page says what
  // it answered.
  let r;
  estado.saindo = true;
  try { r = await api('DELETE', '/api/sessao'); } catch (e) { r = { status: 0, json: {} }; }
  estado.saindo = false;
  if (r.status === 200) mostrarEntrada('Sessão encerrada.');
  else if (r.status === 401) mostrarEntrada('A sessão já tinha terminado.');
  else mostrarEntrada(r.json.erro || 'Não foi possível encerrar a sessão no servidor.');
}

export async function iniciar(sessao) {
  estado.csrf = sessao.csrf || localStorage.getItem(chaveCsrf);
  if (!estado.csrf) { mostrarEntrada('Entre com seu usuário e senha.'); return; }
  localStorage.setItem(chaveCsrf, estado.csrf);
  estado.usuario = sessao.usuario;
  estado.selecao = sessao.selecao || {};
  $('usuario-nome').textContent = sessao.usuario.codigo + ' - ' + sessao.usuario.nome;
  $('entrada').hidden = true;
  $('app').hidden = false;
  await carregarSelecao();
  await carregarMenu();
  abrirEndereco();
  $('busca').focus();
  // The clerk's runs still going in the server (a reload, another tab).
  vigiarExecucoes();
}

// The screen of the page's address (#tela/CLASSE), the clerk's runs
// (#execucoes), else the home page.
export function abrirEndereco() {
  if (location.hash === '#execucoes') { mostrarExecucoes({ semHistorico: true }); return; }
  const m = /^#tela\/(.+)$/.exec(location.hash);
  if (!m) { mostrarInicio({ semHistorico: true }); return; }
  const classe = decodeURIComponent(m[1]);
  const achada = (estado.indice || []).find((e) => e.tela.classe === classe);
  abrirTela(classe, achada ? achada.tela.titulo : classe, { semHistorico: true });
}
