// The selection bar: the company and the calculation period, a choice not
// yet confirmed shown as such, and its confirmation, which refills the
// pages open with the new selection.
import { $, estado, el, api } from './comum.js';
import { carregarMenu } from './menu.js';
import { abrirTela } from './painel.js';
import { podeSair } from './grades.js';
import { refazerConsultas } from './consultas.js';
import { refazerExecucoes } from './execucoes.js';

// --- selection bar --------------------------------------------------------------------

// A period as the clerk names it: "06/2025 Mensal" (its code apart).
export function nomePeriodo(p) {
  const compet = (p.competencia || '').slice(3);
  return compet + ' ' + (p.tipo_nome || ('tipo ' + p.tipo));
}

export async function carregarSelecao() {
  const r = await api('GET', '/api/selecao');
  if (r.status !== 200) return;
  estado.opcoes = r.json;
  const empresa = $('sel-empresa');
  empresa.replaceChildren(el('option', { value: '', texto: '(nenhuma)' }));
  for (const e of r.json.empresas) empresa.append(el('option', { value: String(e.codigo), texto: e.codigo + ' - ' + e.nome }));
  empresa.value = estado.selecao.CodigoEmpresa || '';
  preencherPeriodos();
  $('sel-periodo').value = estado.selecao.CodigoPerCalculo || '';
  marcarSelecaoPendente();
}

export function preencherPeriodos() {
  const empresa = $('sel-empresa').value;
  const periodo = $('sel-periodo');
  periodo.replaceChildren(el('option', { value: '', texto: '(nenhum)' }));
  if (!estado.opcoes) return;
  for (const p of estado.opcoes.periodos) {
    if (String(p.empresa) !== empresa) continue;
    periodo.append(el('option', { value: String(p.codigo), texto: p.codigo + ' - ' + nomePeriodo(p) }));
  }
}

// A period by its company and code (null when unknown).
export function periodoDe(empresa, codigo) {
  if (!estado.opcoes) return null;
  return estado.opcoes.periodos.find((p) => String(p.empresa) === String(empresa || '') &&
    String(p.codigo) === String(codigo || '')) || null;
}

// The period of the confirmed selection (null when none).
export function periodoSelecionado() {
  if (!estado.opcoes) return null;
  return estado.opcoes.periodos.find((p) => String(p.empresa) === (estado.selecao.CodigoEmpresa || '') &&
    String(p.codigo) === (estado.selecao.CodigoPerCalculo || '')) || null;
}

// A selection picked in the bar but not confirmed is shown as such.
export function marcarSelecaoPendente() {
  const pendente = $('sel-empresa').value !== (estado.selecao.CodigoEmpresa || '') ||
    $('sel-periodo').value !== (estado.selecao.CodigoPerCalculo || '');
  $('form-selecao').classList.toggle('pendente', pendente);
  const aviso = $('sel-estado');
  if (pendente) {
    aviso.className = 'aviso-selecao';
    // Before any confirmation the screens have no company at all.
    const atual = estado.selecao.CodigoEmpresa ? 'as telas usam ' + descreverSelecao() :
                                                 'as telas ainda não têm empresa';
    aviso.textContent = 'Seleção não confirmada: ' + atual + '.';
  } else if (aviso.classList.contains('aviso-selecao')) {
    aviso.textContent = '';
    aviso.className = '';
  }
}

// Every page that shows data of a company follows a confirmed selection:
// the panel and the consultations are made again with it, the list of runs
// read again; a page that cannot be (a run still going, a grid with edits
// not sent) stays with a notice at its top saying which selection it shows.
// Answers what was done, in words.
async function refazerPaginas(anterior) {
  const painel = $('painel');
  if (painel && !estado.execucao && podeSair()) {
    await abrirTela(painel.dataset.classe, painel.dataset.titulo, { semFoco: true });
    return 'A tela aberta foi preenchida de novo com ela.';
  }
  if (painel) {
    const motivo = estado.execucao ? 'a execução em andamento continua com ela' : 'a grade tem alterações não gravadas';
    avisarSelecaoAnterior('Esta tela mostra a seleção anterior (' + anterior + '): ' + motivo +
      '. Abra a tela de novo para usar a seleção confirmada.');
    return estado.execucao ? 'A execução em andamento continua com a seleção anterior.'
      : 'A tela aberta ficou como estava (a grade tem alterações não gravadas): abra-a de novo para usar a nova seleção.';
  }
  if (await refazerConsultas()) return 'A consulta aberta foi refeita com ela.';
  if (await refazerExecucoes()) return '';
  return '';
}

// A notice at the top of the page: the data it shows are of another selection.
export function avisarSelecaoAnterior(texto) {
  const principal = $('principal');
  let aviso = $('selecao-anterior');
  if (!aviso) {
    aviso = el('p', { id: 'selecao-anterior', class: 'aviso-pagina', role: 'status' });
    principal.prepend(aviso);
  }
  aviso.textContent = texto;
}

export function descreverSelecao() {
  const e = estado.selecao.CodigoEmpresa;
  if (!e) return 'nenhuma empresa';
  const p = periodoSelecionado();
  return 'empresa ' + e + (p ? ', período ' + p.codigo + ' (' + nomePeriodo(p) + ')' : '');
}

let selecaoMensagem = null;
export async function confirmarSelecao(ev) {
  ev.preventDefault();
  const corpo = {};
  if ($('sel-empresa').value) corpo.CodigoEmpresa = $('sel-empresa').value;
  if ($('sel-periodo').value) corpo.CodigoPerCalculo = $('sel-periodo').value;
  $('sel-erro').textContent = '';
  $('sel-estado').textContent = '';
  const r = await api('POST', '/api/selecao', corpo);
  if (r.status !== 200) {
    $('sel-erro').textContent = r.json.erro || 'Seleção recusada.';
    return;
  }
  const anterior = descreverSelecao();
  estado.selecao = r.json.selecao;
  marcarSelecaoPendente();
  await carregarMenu();
  const sobre = await refazerPaginas(anterior);
  const aviso = $('sel-estado');
  aviso.className = 'confirmacao';
  aviso.textContent = 'Seleção confirmada: ' + descreverSelecao() + '.' + (sobre ? ' ' + sobre : '');
  clearTimeout(selecaoMensagem);
  selecaoMensagem = setTimeout(() => { if (aviso.classList.contains('confirmacao')) { aviso.textContent = ''; aviso.className = ''; } }, 6000);
}
