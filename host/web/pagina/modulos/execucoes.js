// "Minhas execuções": the clerk's runs the server keeps (for its retention),
// latest first, with their state, company, period, start and end, the files
// to download and the question of one that waits, answered here. A run goes
// on in the server when the page is left or reloaded; the page asks before
// leaving one, and says at the start which of the clerk's runs still go.
import { $, estado, el, api } from './comum.js';
import { periodoDe, nomePeriodo } from './selecao.js';
import { podeSair } from './grades.js';
import { novaPagina, prazoDaPergunta } from './execucao.js';
import { itemArquivo } from './arquivos.js';

const emPalavras = {
  executando: 'Em andamento',
  aguardando_resposta: 'Aguardando resposta',
  concluida: 'Concluída',
  falhou: 'Falhou',
  recusada: 'Recusada',
  cancelada: 'Cancelada',
};
const viva = (e) => e.estado === 'executando' || e.estado === 'aguardando_resposta';

// "2025-06-30T14:05:09-03:00" as the clerk reads it, "30/06/2025 14:05":
// the date and the hour each whole (a narrow column puts the hour under
// the date, never breaks either).
function dataHora(t) {
  const m = /^(\d{4})-(\d{2})-(\d{2})T(\d{2}:\d{2})/.exec(t || '');
  if (!m) return '';
  return el('span', {}, el('span', { class: 'inteiro', texto: m[3] + '/' + m[2] + '/' + m[1] }), ' ',
    el('span', { class: 'inteiro', texto: m[4] }));
}

// A message's text with its names of classes, files and folders (a long
// word with "_", "/", "." or a capital inside: "nmoxRRTermoRescisaoCtroTrab:")
// marked, the only words that may break anywhere to fit their column.
function textoComNomes(texto) {
  return (texto || '').split(/(\s+)/).map((p) =>
    p.length >= 16 && /[_/.]|[a-z][A-Z]/.test(p) ? el('span', { class: 'identificador', texto: p }) : p);
}

function empresaDe(codigo) {
  const e = estado.opcoes && estado.opcoes.empresas.find((x) => String(x.codigo) === String(codigo));
  return e ? e.codigo + ' - ' + e.nome : String(codigo);
}

// The runs of the clerk's account (null when the server did not answer).
async function lerExecucoes() {
  const r = await api('GET', '/api/execucoes');
  return r.status === 200 ? r.json.execucoes || [] : null;
}

// The notice beside the menu's entry: the clerk's runs still going.
function avisarVivas(lista) {
  const vivas = lista.filter(viva);
  estado.vivas = new Set(vivas.map((e) => e.id));
  const aguardando = vivas.filter((e) => e.estado === 'aguardando_resposta').length;
  $('aviso-execucoes').textContent = !vivas.length ? ''
    : vivas.length + (vivas.length === 1 ? ' execução sua continua' : ' execuções suas continuam') + ' no servidor' +
      (aguardando ? ' (' + aguardando + ' aguardando resposta)' : '') + ': veja em "Minhas execuções".';
}

// Watches the clerk's runs while any goes on, for the notice (and for the
// question asked before leaving the page).
let vigia = null;
export async function vigiarExecucoes() {
  clearTimeout(vigia);
  if (!estado.csrf) return;  // logged out
  const lista = await lerExecucoes();
  if (!lista || !estado.csrf) return;
  avisarVivas(lista);
  if (estado.vivas.size) vigia = setTimeout(vigiarExecucoes, 3000);
}

// The session ended: nothing more is watched.
export function pararVigia() {
  clearTimeout(vigia);
  estado.vivas = new Set();
  if ($('aviso-execucoes')) $('aviso-execucoes').textContent = '';
}

// A run started in this page: watched until it ends.
export function execucaoIniciada(id) {
  estado.vivas = estado.vivas || new Set();
  estado.vivas.add(id);
  clearTimeout(vigia);
  vigia = setTimeout(vigiarExecucoes, 3000);
}

function linhaExecucao(e) {
  const p = e.empresa ? periodoDe(e.empresa, e.periodo) : null;
  const estadoCelula = el('td', { class: 'estado-' + e.estado }, emPalavras[e.estado] || e.estado);
  // What happened, beside the state: why it failed or was cancelled.
  if ((e.estado === 'falhou' || e.estado === 'recusada' || e.estado === 'cancelada') && e.mensagem) estadoCelula.append(el('p', { class: 'motivo-execucao' }, ...textoComNomes(e.mensagem)));
  if (e.pergunta) {
    // The question of a run that waits, with the screen's own buttons.
    estadoCelula.append(el('p', { class: 'pergunta-execucao' }, ...textoComNomes(e.pergunta.texto)),
      el('p', { class: 'dica', texto: prazoDaPergunta(e.pergunta) }),
      el('div', { class: 'botoes-pergunta' }, ...e.pergunta.botoes.map((b) => el('button', {
        type: 'button', class: 'secundario', texto: b, onclick: async (ev) => {
          ev.target.disabled = true;
          const r = await api('POST', '/api/execucoes/' + e.id + '/resposta', { botao: b });
          if (r.status !== 200) estadoCelula.append(el('p', { class: 'erro', texto: r.json.erro || 'Resposta não aceita.' }));
          await mostrarExecucoes({ manter: true });
        },
      }))));
  }
  const arquivos = e.arquivos || [];
  return el('tr', { 'data-id': e.id, 'data-estado': e.estado },
    el('td', {}, e.titulo || e.tela, e.titulo ? el('span', { class: 'detalhe', texto: ' (' + e.tela + ')' }) : null),
    estadoCelula,
    el('td', { texto: (e.empresas && e.empresas.length ? e.empresas : e.empresa ? [e.empresa] : []).map(empresaDe).join('; ') }),
    // A run of a month of its own (a competence typed, no period) by its month.
    el('td', { texto: e.periodo ? e.periodo + (p ? ' - ' + nomePeriodo(p) : '') : e.competencia ? 'competência ' + e.competencia : '' }),
    el('td', {}, dataHora(e.inicio)),
    el('td', {}, dataHora(e.fim)),
    el('td', {}, arquivos.length
      ? el('ul', { class: 'arquivos-execucao' }, ...arquivos.map((a) => itemArquivo(e.id, a.nome, { [a.nome]: a.legenda }, { [a.nome]: a.download })))
      : ''));
}

// The page of the clerk's runs, read again every 2 s while one goes on
// (drawn again only when something changed).
let relogioLista = null;
export async function mostrarExecucoes(opcoes) {
  const manter = opcoes && opcoes.manter;
  if (!manter) {
    if (!podeSair()) return;
    estado.gradeAlterada = false;
    novaPagina();
    if (!(opcoes && opcoes.semHistorico) && location.hash !== '#execucoes') history.pushState({}, '', '#execucoes');
    $('principal').replaceChildren(el('div', { id: 'minhas-execucoes' },
      el('h2', { texto: 'Minhas execuções' }),
      el('p', { class: 'dica', texto: 'As suas execuções que o servidor guarda, as mais recentes primeiro: ' +
        'uma execução continua no servidor mesmo com a página fechada, e os arquivos ficam para baixar até o fim do prazo de guarda.' }),
      el('div', { id: 'lista-execucoes', class: 'grade' })));
  }
  clearTimeout(relogioLista);
  const lista = await lerExecucoes();
  const caixa = $('lista-execucoes');
  if (!caixa) return;
  if (!lista) { caixa.replaceChildren(el('p', { class: 'erro', texto: 'Não foi possível ler as execuções.' })); return; }
  avisarVivas(lista);
  if (!lista.length) {
    caixa.replaceChildren(el('p', { class: 'dica', texto: 'Nenhuma execução sua no servidor.' }));
  } else {
    let tabela = $('tabela-execucoes');
    if (!tabela) {
      tabela = el('table', { id: 'tabela-execucoes' },
        el('thead', {}, el('tr', {}, ...['Tela', 'Estado', 'Empresa', 'Período', 'Início', 'Fim', 'Arquivos']
          .map((t) => el('th', { scope: 'col', texto: t })))), el('tbody'));
      caixa.replaceChildren(tabela);
    }
    // A row is drawn again only when its run changed (a click on another
    // row's button is never lost to a redraw).
    const antes = new Map(Array.from(tabela.tBodies[0].rows, (tr) => [tr.dataset.id, tr]));
    tabela.tBodies[0].replaceChildren(...lista.map((e) => {
      const desenho = JSON.stringify(e);
      const tr = antes.get(e.id);
      if (tr && tr.dataset.desenho === desenho) return tr;
      const novo = linhaExecucao(e);
      novo.dataset.desenho = desenho;
      return novo;
    }));
  }
  if (lista.some(viva)) relogioLista = setTimeout(() => { if ($('lista-execucoes') && estado.csrf) mostrarExecucoes({ manter: true }); }, 2000);
}

// The list open when the selection changes is read again (it shows every
// company's runs, each with its own).
export async function refazerExecucoes() {
  if (!$('minhas-execucoes')) return false;
  await mostrarExecucoes({ manter: true });
  return true;
}

// Leaving the page (reload, close) with a run going asks first: the run
// goes on in the server, and is found again in "Minhas execuções".
export function configurarExecucoes() {
  window.addEventListener('beforeunload', (ev) => {
    if ((estado.vivas && estado.vivas.size) || estado.execucao) { ev.preventDefault(); ev.returnValue = ''; }
  });
}
