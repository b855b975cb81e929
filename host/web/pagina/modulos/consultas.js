// The stored consultations: their list by description, their parameters
// from the selection, the table in the Brazilian forms and the command
// line's CSV.
import { $, estado, el, api, cabecalhosSessao } from './comum.js';
import { periodoSelecionado, periodoDe } from './selecao.js';
import { podeSair } from './grades.js';
import { novaPagina } from './execucao.js';

// --- consultations ----------------------------------------------------------------------

// The first and last day of the month of a competence "dd/mm/aaaa".
function diasDoMes(competencia) {
  const m = /^(\d{2})\/(\d{2})\/(\d{4})/.exec(competencia || '');
  if (!m) return null;
  const ultimo = new Date(Date.UTC(Number(m[3]), Number(m[2]), 0)).getUTCDate();
  return { inicio: '01/' + m[2] + '/' + m[3], fim: String(ultimo).padStart(2, '0') + '/' + m[2] + '/' + m[3] };
}

// A stored consultation's parameter taken from a selection (the confirmed
// one by default), by its name: the company, the period, its competence and
// the first and last days of the competence's month ("" when none).
export function parametroDaSelecao(nome, selecao) {
  const sel = selecao || estado.selecao;
  const n = nome.toUpperCase().replace(/^P/, '');
  const p = periodoDe(sel.CodigoEmpresa, sel.CodigoPerCalculo);
  const dias = p ? diasDoMes(p.competencia) : null;
  if (n === 'CODIGOEMPRESA') return sel.CodigoEmpresa || '';
  if (n === 'CODIGOPERCALCULO') return sel.CodigoPerCalculo || '';
  if (n === 'COMPET' && p) return p.competencia || '';
  if (n === 'DATAINICIAL' && dias) return dias.inicio;
  if (n === 'DATAFINAL' && dias) return dias.fim;
  return '';
}

// The stored consultation of a period's results by the period's kind: the
// terminations' (60), the vacations' (50), the provisions' of the 13th
// salary (70) and of vacation in days (72), none for the vacation
// provision (71, nome null), else the month's (the 13th salary's periods
// among them).
export function consultaDoPeriodo(p) {
  const tipo = p ? Number(p.tipo) : 0;
  if (tipo === 60) return { nome: 'ResultadoFolhaDemo03', texto: 'Ver os resultados das rescisões' };
  if (tipo === 50) return { nome: 'ResultadoFolhaDemo02', texto: 'Ver os resultados das férias' };
  if (tipo === 70) return { nome: 'ResultadoFolhaDemo04', texto: 'Ver a provisão de 13º salário' };
  if (tipo === 72) return { nome: 'ResultadoFolhaDemo05', texto: 'Ver a provisão de férias em dias' };
  if (tipo === 71) return { nome: null, texto: 'Nenhuma consulta gravada mostra os resultados da provisão de férias.' };
  return { nome: 'ResultadoFolhaDemo01', texto: 'Ver os resultados do mês' };
}

// The consultations with a description first, by it (the name beside it);
// those without one after, by name, in a group of their own.
export function opcoesConsultas(consultas) {
  const opcao = (c) => el('option', { value: c.nome, 'data-descricao': c.descricao || null,
    texto: c.descricao ? c.descricao + ' (' + c.nome + ')' : c.nome });
  const descritas = consultas.filter((c) => c.descricao).sort((a, b) => a.descricao.localeCompare(b.descricao, 'pt-BR'));
  const outras = consultas.filter((c) => !c.descricao);
  const grupos = [];
  if (descritas.length) grupos.push(el('optgroup', { label: 'Consultas', id: 'consultas-descritas' }, ...descritas.map(opcao)));
  if (outras.length) {
    grupos.push(el('optgroup', { label: 'Outras consultas armazenadas (sem descrição)', id: 'consultas-sem-descricao' },
      ...outras.map(opcao)));
  }
  return grupos;
}

// The consultations' page, `escolhida` chosen (and run) when given. Its
// parameters come from `selecao` (the confirmed selection by default), else
// from `valores`. With `porPeriodo` the consultation follows the period's
// kind when the selection changes.
export async function abrirConsultas(escolhida, valores, opcoes) {
  if (!podeSair()) return;
  const { selecao, porPeriodo, executar = !!escolhida } = opcoes || {};
  estado.gradeAlterada = false;
  const pagina = novaPagina();
  const principal = $('principal');
  const r = await api('GET', '/api/consultas');
  if (pagina !== estado.pagina) return;  // another page was opened meanwhile
  if (r.status !== 200) { principal.replaceChildren(el('p', { class: 'erro', texto: r.json.erro })); return; }
  const lista = el('select', {id: 'consulta-nome'}, ...opcoesConsultas(r.json.consultas));
  const params = el('div', { class: 'painel', id: 'consulta-parametros' });
  const mostrarParams = () => {
    const c = r.json.consultas.find((x) => x.nome === lista.value);
    params.replaceChildren(...(c ? c.parametros : []).flatMap((p) => {
      const daSelecao = parametroDaSelecao(p.nome, selecao);
      const valor = daSelecao || (valores && valores[p.nome] !== undefined ? valores[p.nome] : '');
      return [
        el('label', { for: 'cp-' + p.nome, texto: p.descricao || p.nome + ' (' + p.tipo + ')' }),
        el('div', { class: 'linha-item' }, el('input', { id: 'cp-' + p.nome, 'data-parametro': p.nome, type: 'text',
          'data-da-selecao': daSelecao ? '1' : null, value: valor || null }),
        daSelecao ? el('span', { class: 'da-selecao', texto: 'da seleção' }) : null)];
    }));
  };
  lista.addEventListener('change', mostrarParams);
  const form = el('form', { id: 'form-consulta', 'data-por-periodo': porPeriodo ? '1' : null,
    onsubmit: (ev) => { ev.preventDefault(); consultar(); } },
    el('h2', { texto: 'Consultas gravadas' }),
    el('label', { for: 'consulta-nome', texto: 'Consulta' }), lista, params,
    el('p', { id: 'consulta-erro', class: 'erro', role: 'alert' }),
    el('div', { class: 'acoes' }, el('button', { type: 'submit', id: 'consultar', texto: 'Consultar' })));
  principal.replaceChildren(form, el('section', { id: 'consulta-resultado' }));
  if (escolhida) {
    if (!r.json.consultas.some((c) => c.nome === escolhida)) { $('consulta-erro').textContent = 'A consulta ' + escolhida + ' não está gravada neste banco.'; return; }
    lista.value = escolhida;
  }
  mostrarParams();
  if (escolhida && executar) await consultar(); else lista.focus();
}

// The consultations' page after a new selection: the parameters of the
// selection taken again (those typed kept), the consultation of the
// period's kind when it was opened by it, and its table made again.
export async function refazerConsultas() {
  const form = $('form-consulta');
  if (!form) return false;
  const valores = {};
  for (const i of document.querySelectorAll('[data-parametro]')) if (!i.dataset.daSelecao) valores[i.dataset.parametro] = i.value;
  const porPeriodo = !!form.dataset.porPeriodo;
  const nome = porPeriodo ? consultaDoPeriodo(periodoSelecionado()).nome : $('consulta-nome').value;
  await abrirConsultas(nome, valores, { porPeriodo, executar: !!$('tabela-consulta') });
  return true;
}

// Values the Brazilian way: money with two decimals, dates dd/mm/aaaa.
export const formatoDinheiro = new Intl.NumberFormat('pt-BR', { minimumFractionDigits: 2, maximumFractionDigits: 2 });
export const formatoInteiro = new Intl.NumberFormat('pt-BR', { maximumFractionDigits: 0, useGrouping: false });
export function textoBrasileiro(v, tipo) {
  if (v === null || v === undefined) return '';
  if (typeof v === 'number') return tipo === 'decimal' ? formatoDinheiro.format(v) : formatoInteiro.format(v);
  const d = /^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}:\d{2}(?::\d{2})?))?/.exec(String(v));
  if (d) return d[3] + '/' + d[2] + '/' + d[1] + (d[4] && d[4] !== '00:00:00' && d[4] !== '00:00' ? ' ' + d[4] : '');
  return String(v);
}

// The CSV's name as the clerk reads it: the consultation's description (its
// name when it has none), the company, period and dates it was asked for.
export function nomeDoCsv(nome, descricao, parametros) {
  const v = (p) => (parametros.get(p) || '').trim();
  const partes = [descricao || nome];
  if (v('CODIGOEMPRESA')) partes.push('empresa ' + v('CODIGOEMPRESA'));
  if (v('CODIGOPERCALCULO')) partes.push('período ' + v('CODIGOPERCALCULO'));
  if (v('DATAINICIAL') && v('DATAFINAL')) partes.push(v('DATAINICIAL') + ' a ' + v('DATAFINAL'));
  return partes.join(' - ').replace(/[\/\\:"*?<>|\u0000-\u001f]/g, '-') + '.csv';
}

export async function consultar() {
  const nome = $('consulta-nome').value;
  const q = new URLSearchParams();
  for (const i of document.querySelectorAll('[data-parametro]')) q.append(i.dataset.parametro, i.value);
  const r = await api('GET', '/api/consultas/' + encodeURIComponent(nome) + '?' + q.toString());
  $('consulta-erro').textContent = r.status === 200 ? '' : (r.json.erro || 'Falha na consulta.');
  if (r.status !== 200) return;
  const { colunas, linhas } = r.json;
  // A column's kind: the server's, else decimal when a value has a fraction.
  const tipos = r.json.tipos || colunas.map((c, i) => linhas.some((l) => typeof l[i] === 'number' && !Number.isInteger(l[i])) ? 'decimal'
    : linhas.some((l) => typeof l[i] === 'number') ? 'inteiro' : 'texto');
  const sec = $('consulta-resultado');
  let ordem = { coluna: -1, asc: true };
  const corpo = el('tbody');
  const desenhar = () => corpo.replaceChildren(...linhas.map((l) => el('tr', {}, ...l.map((v, i) => el('td', {
    class: typeof v === 'number' ? 'numero' : null, texto: textoBrasileiro(v, tipos[i]) })))));
  // The headers the clerk reads: the query's captions of its columns, else their names.
  const titulos = r.json.titulos || colunas;
  const cab = el('tr', {}, ...colunas.map((c, i) => el('th', { scope: 'col', tabindex: '0', texto: titulos[i] || c, title: c, 'aria-sort': 'none',
    class: tipos[i] === 'decimal' || tipos[i] === 'inteiro' ? 'numero' : null,
    onclick: () => ordenar(i), onkeydown: (ev) => { if (ev.key === 'Enter' || ev.key === ' ') { ev.preventDefault(); ordenar(i); } } })));
  const ordenar = (i) => {
    ordem = { coluna: i, asc: ordem.coluna === i ? !ordem.asc : true };
    const num = linhas.every((l) => l[i] === null || typeof l[i] === 'number');
    linhas.sort((a, b) => {
      const x = a[i], y = b[i];
      const r2 = num ? (x ?? -Infinity) - (y ?? -Infinity) : String(x ?? '').localeCompare(String(y ?? ''), 'pt-BR');
      return ordem.asc ? r2 : -r2;
    });
    for (const [k, th] of [...cab.children].entries()) th.setAttribute('aria-sort', k === i ? (ordem.asc ? 'ascending' : 'descending') : 'none');
    desenhar();
  };
  desenhar();
  // The CSV is the command line's (";", decimal comma), written by the server.
  const csv = async () => {
    const resp = await fetch('/api/consultas/' + encodeURIComponent(nome) + '?' + q.toString() + '&formato=csv', { credentials: 'same-origin', headers: cabecalhosSessao() });
    if (!resp.ok) { $('consulta-erro').textContent = 'Não foi possível gerar o CSV (' + resp.status + ').'; return; }
    const a = el('a', { href: URL.createObjectURL(await resp.blob()), download: arquivo });
    document.body.append(a); a.click(); a.remove();
  };
  const escolhida = $('consulta-nome').selectedOptions[0];
  const arquivo = nomeDoCsv(nome, escolhida && escolhida.dataset.descricao, q);
  sec.replaceChildren(el('h3', { id: 'consulta-titulo', texto: escolhida ? escolhida.textContent : nome }),
    el('p', { texto: linhas.length + ' linha(s).' }),
    el('button', { type: 'button', id: 'baixar-csv', class: 'secundario', texto: 'Baixar CSV', 'data-arquivo': arquivo, onclick: csv }),
    el('div', { class: 'grade' }, el('table', { id: 'tabela-consulta' }, el('thead', {}, cab), corpo)));
}
