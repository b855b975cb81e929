// The selection bar: the company and the calculation period, a choice not
// yet confirmed shown as such, and its confirmation, which refills the
// pages open with the new selection.
import { $, estado, el, api } from './comum.js';
import { carregarMenu } from './menu.js';
import { abrirTela } from './painel.js';
import { podeSair } from './grades.js';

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
    aviso.textContent = 'Seleção não confirmada: as telas usam ' + descreverSelecao() + '.';
  } else if (aviso.classList.contains('aviso-selecao')) {
    aviso.textContent = '';
    aviso.className = '';
  }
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
  estado.selecao = r.json.selecao;
  marcarSelecaoPendente();
  await carregarMenu();
  // The open panel is refilled with the new selection (a run going on is
  // left as it is, its panel closed with the reason).
  let sobre = '';
  const painel = $('painel');
  if (painel && !estado.execucao && podeSair()) {
    await abrirTela(painel.dataset.classe, painel.dataset.titulo, { semFoco: true });
    sobre = ' A tela aberta foi preenchida de novo com ela.';
  } else if (painel && !estado.execucao) {
    sobre = ' A tela aberta ficou como estava (a grade tem alterações não gravadas): abra-a de novo para usar a nova seleção.';
  } else if (painel) {
    sobre = ' A execução em andamento continua com a seleção anterior.';
  }
  const aviso = $('sel-estado');
  aviso.className = 'confirmacao';
  aviso.textContent = 'Seleção confirmada: ' + descreverSelecao() + '.' + sobre;
  clearTimeout(selecaoMensagem);
  selecaoMensagem = setTimeout(() => { if (aviso.classList.contains('confirmacao')) { aviso.textContent = ''; aviso.className = ''; } }, 6000);
}
