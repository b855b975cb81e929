// A screen's parameter panel: a control per item, the values the selection
// gives, the screen's evaluation after each change (enabled, visible,
// required, its refusals beside their fields) and the values sent.
import { $, estado, el, api, semAcento, selecaoDaPagina, consultaDaSelecao } from './comum.js';
import { nomePeriodo, periodoSelecionado } from './selecao.js';
import { acompanharNome, pedirNome } from './nomes.js';
import { pedirPesquisa, abrirPesquisa } from './pesquisa.js';
import { prepararHoras, horasDoPainel, mostrarUnidadeHoras } from './horas.js';
import { tabelaGrade, podeSair } from './grades.js';
import { confirmarExecucao, nomeDoEnvio, executar, novaPagina } from './execucao.js';

// --- parameter panel ------------------------------------------------------------------

export function idItem(alias) { return 'item-' + alias; }

export function controleDoItem(item) {
  const comum = { id: idItem(item.alias), name: item.alias, 'data-alias': item.alias };
  // A check list ("opções") takes several of its options, its value the
  // ticked ones joined by ";" (as "0;1").
  if (item.options && item.options.length && (item.type === 'opções' || item.multiple)) {
    const marcados = String(item.value || '').split(';').map((v) => v.trim());
    const s = el('select', { ...comum, multiple: true, size: Math.min(item.options.length, 6) });
    for (const o of item.options) {
      const op = el('option', { value: o.value, texto: o.caption });
      op.selected = marcados.includes(String(o.value));
      s.append(op);
    }
    return s;
  }
  if (item.options && item.options.length) {
    const s = el('select', comum);
    if (!item.required) s.append(el('option', { value: '', texto: '' }));
    for (const o of item.options) s.append(el('option', { value: o.value, texto: o.caption }));
    s.value = item.value || '';
    return s;
  }
  const dicas = { 'data': 'dd/mm/aaaa', 'mês/ano': 'mm/aaaa', 'seleção': 'códigos: 1;2 ou 1..5' };
  const modo = item.type === 'inteiro' || item.type === 'seleção' ? 'numeric' : item.type === 'decimal' ? 'decimal' : null;
  // Codes of companies and periods offered from the selection bar's lists.
  const dic = (item.dictionary || '').toUpperCase();
  const lista = dic === 'CODIGOEMPRESA' ? 'lista-empresas' : dic === 'CODIGOPERCALCULO' ? 'lista-periodos' : null;
  const campo = el('input', { ...comum, type: 'text', value: item.value || '', list: lista, placeholder: dicas[item.type] || (item.lookup || item.lookupList ? 'código' : null), inputmode: modo, title: item.hint || null });
  if (!item.lookupList) return campo;
  // A code with a look-up: typed, or picked from the look-up's rows (F2).
  campo.addEventListener('keydown', (ev) => {
    if (ev.key === 'F2' || (ev.altKey && ev.key === 'ArrowDown')) { ev.preventDefault(); abrirPesquisa(item); }
  });
  campo.setAttribute('aria-keyshortcuts', 'F2');
  const botao = el('button', { type: 'button', id: 'pesquisar-' + item.alias, class: 'secundario', texto: 'Pesquisar…',
    title: 'Pesquisar (F2)', 'aria-label': 'Pesquisar ' + (item.caption || item.alias), onclick: () => abrirPesquisa(item) });
  const rotulo = el('span', { id: 'nome-' + item.alias, class: 'nome-codigo', 'aria-live': 'polite' });
  acompanharNome(campo, rotulo, item.lookupList.multiple, (codigo) => pedirPesquisa(item.alias, { codigo, limite: 1 }));
  return [campo, botao, rotulo];
}

// The companies and the selected company's periods, for the code fields.
export function listasDeCodigos() {
  const empresas = el('datalist', { id: 'lista-empresas' });
  const periodos = el('datalist', { id: 'lista-periodos' });
  if (estado.opcoes) {
    for (const e of estado.opcoes.empresas) empresas.append(el('option', { value: String(e.codigo), texto: e.nome }));
    for (const p of estado.opcoes.periodos)
      if (String(p.empresa) === (estado.selecao.CodigoEmpresa || ''))
        periodos.append(el('option', { value: String(p.codigo), texto: nomePeriodo(p) }));
  }
  return [empresas, periodos];
}

export function valoresDoPainel() {
  const itens = {};
  for (const c of document.querySelectorAll('#painel [data-alias]')) {
    if (c.disabled || c.closest('.linha-item[hidden]')) continue;
    const v = c.multiple ? Array.from(c.selectedOptions).map((o) => o.value).join(';') : c.value;
    if (v !== '') itens[c.dataset.alias] = v;
  }
  // Hours typed as the clerk writes them go as the minutes the screen stores.
  const h = horasDoPainel();
  // Hours not read are refused beside the field, not sent.
  if (h && h.erro) delete itens[h.alias];
  else if (h && h.minutos !== null && itens[h.alias] !== undefined) itens[h.alias] = String(h.minutos);
  return itens;
}

let avaliacaoPendente = null;
export function agendarAvaliacao() {
  clearTimeout(avaliacaoPendente);
  avaliacaoPendente = setTimeout(avaliar, 250);
}

// The screen's evaluation of the panel as it stands: each item's state, and
// the refusals shown beside their fields. The page never changes what the
// clerk typed: a field typed (or picked) keeps its text; only the others
// take the screen's value. A value an item could not read stays as typed,
// marked, beside its refusal. Answers the refusals and the items the screen
// could not read ({item, erro}), or null when the evaluation failed or a
// later one took its place.
let numeroAvaliacao = 0;
export async function avaliar() {
  if (!$('painel') || $('painel').dataset.relatorio) return { recusas: [], naoLidos: [] };
  clearTimeout(avaliacaoPendente);
  const numero = ++numeroAvaliacao;
  const tela = $('painel').dataset.classe;
  // A folder item is the run's own folder: filled for the panel's checks.
  const itens = valoresDoPainel();
  for (const o of document.querySelectorAll('#painel .linha-item.pasta output')) itens[o.id.slice(5)] = 'pasta-da-execucao';
  for (const c of document.querySelectorAll('#painel input[data-arquivo]')) if (c.files.length) itens[c.dataset.arquivo] = nomeDoEnvio(c.files[0]);
  const r = await api('POST', '/api/telas/' + encodeURIComponent(tela) + '/avaliar', { selecao: selecaoDaPagina(), itens });
  if (r.status !== 200 || numero !== numeroAvaliacao || !$('painel') || $('painel').dataset.classe !== tela) return null;
  // The hour item keeps the hours typed: the screen answers its minutes.
  const emHoras = horasDoPainel();
  const naoLidos = [];
  for (const i of r.json.itens) {
    if (emHoras && i.alias === emHoras.alias) delete i.valor;
    const c = $(idItem(i.alias));
    if (!c || c.tagName === 'OUTPUT') continue;
    c.disabled = !i.habilitado;
    c.required = i.obrigatorio && i.habilitado;
    const botao = $('pesquisar-' + i.alias);
    if (botao) botao.disabled = !i.habilitado;
    const linha = c.closest('.linha-item');
    for (const n of linha ? [linha, linha.previousElementSibling] : []) if (n) n.hidden = !i.visivel;
    const rot = document.querySelector('label[for="' + c.id + '"]');
    if (rot) rot.classList.toggle('obrigatorio', i.obrigatorio);
    // A value the item could not read: kept as typed, marked.
    const naoLido = typeof i.nao_lido === 'string' && i.habilitado && i.visivel;
    c.classList.toggle('nao-lido', naoLido);
    if (naoLido) { c.setAttribute('aria-invalid', 'true'); naoLidos.push({ item: i.alias, erro: i.nao_lido }); }
    else c.removeAttribute('aria-invalid');
    if (naoLido || c.dataset.digitado) continue;
    // A field being edited keeps its text; one the screen disabled (and
    // cleared) is no longer the clerk's to edit.
    if ((document.activeElement !== c || c.disabled) && i.valor !== undefined && c.value !== i.valor && c.tagName !== 'SELECT' && c.type !== 'file') {
      c.value = i.valor;
      pedirNome(c, 0);  // the screen's value names another code
    }
  }
  const recusas = r.json.recusas.map((x) => ({item: x.item, erro: x.mensagem}));
  mostrarUnidadeHoras();
  const h = horasDoPainel();
  if (h && h.erro) {
    recusas.unshift({item: h.alias, erro: h.erro});
    naoLidos.unshift({item: h.alias, erro: h.erro});
  }
  mostrarRecusas(recusas);
  return { recusas, naoLidos };
}

// An item's caption as the panel shows it (its alias without one).
export function rotuloDoItem(alias) {
  const r = document.querySelector('#painel label[for="' + CSS.escape(idItem(alias)) + '"]');
  return r && r.textContent.trim() ? '"' + r.textContent.trim() + '"' : alias;
}

// The control of an item by its alias, in any letter case (a refusal may
// name the item otherwise than the screen's model).
function controleDe(alias) {
  const exato = $(idItem(alias));
  if (exato) return exato;
  const a = String(alias || '').toLowerCase();
  return Array.from(document.querySelectorAll('#painel [id^="item-"]')).find((c) => c.id.slice(5).toLowerCase() === a) || null;
}

export function mostrarRecusas(recusas) {
  for (const e of document.querySelectorAll('#painel .recusa')) e.remove();
  $('painel-erro').textContent = '';
  const rodape = [];
  for (const x of recusas) {
    const c = x.item ? controleDe(x.item) : null;
    const linha = c && c.closest('.linha-item');
    if (linha && !document.getElementById('recusa-' + c.id.slice(5))) {
      const aviso = el('p', { class: 'recusa', id: 'recusa-' + c.id.slice(5), role: 'alert', texto: x.erro });
      linha.after(aviso);
      c.setAttribute('aria-describedby', aviso.id);
    } else if (!linha) {
      rodape.push(x.erro);
    }
  }
  $('painel-erro').textContent = rodape.join(' ');
}

// The selection's value for an item that names the selected company,
// period or competence (by its dictionary and caption), else null.
export function valorDaSelecao(item) {
  const dic = (item.dictionary || '').toUpperCase();
  const rotulo = semAcento(item.caption || '').trim();
  const p = periodoSelecionado();
  if (dic === 'CODIGOEMPRESA' && /^empresas?( ativa)?$/.test(rotulo)) return estado.selecao.CodigoEmpresa || null;
  if (dic === 'CODIGOPERCALCULO' && /^periodo( de calculo)?$/.test(rotulo)) return estado.selecao.CodigoPerCalculo || null;
  if (item.type === 'mês/ano' && /^competencia$/.test(rotulo) && p) return (p.competencia || '').slice(3) || null;
  return null;
}

// A period item the screen keeps closed and empty: the screen takes the
// selection's period (the bulk event entries go to it), said beside it.
function notaDaSelecao(item) {
  if ((item.dictionary || '').toUpperCase() !== 'CODIGOPERCALCULO') return null;
  // A complementary calculation's period is not the selection's.
  if (/complementar/.test(semAcento(item.caption || ''))) return null;
  const p = periodoSelecionado();
  return el('span', { class: 'da-selecao', id: 'nota-' + item.alias, texto: p
    ? 'vale o período da seleção: ' + p.codigo + ' - ' + nomePeriodo(p)
    : 'vale o período da seleção (nenhum selecionado: escolha-o na barra do alto)' });
}

// The options ticked in a list that takes several, in words beside it
// ("Marcadas: Sim, Não"): both ticked is the screen's own default, not a
// single choice shown twice.
function marcadosDaLista(s) {
  const nota = el('span', { class: 'marcadas', id: 'marcadas-' + s.dataset.alias, 'aria-live': 'polite' });
  const mostrar = () => {
    const m = Array.from(s.selectedOptions, (o) => o.textContent);
    nota.textContent = 'várias escolhas; marcadas: ' + (m.length ? m.join(', ') : 'nenhuma');
  };
  s.addEventListener('change', mostrar);
  mostrar();
  return nota;
}

// A folder of the server the run writes into: the run's own folder.
export function ehPasta(item) {
  if (item.path) return item.path.kind === 'folder' && !item.path.read;
  return (item.dictionary || '').toUpperCase() === 'DICDIRETORIO';
}

export async function abrirTela(classe, titulo, opcoes) {
  if (!(opcoes && opcoes.semFoco) && !podeSair()) return;
  estado.gradeAlterada = false;
  const pagina = novaPagina();
  // Each screen has its own address, so Back and Forward stay in the page.
  const endereco = '#tela/' + encodeURIComponent(classe);
  if (!(opcoes && opcoes.semHistorico) && location.hash !== endereco) history.pushState({ classe, titulo }, '', endereco);
  const principal = $('principal');
  principal.replaceChildren(el('p', { class: 'dica', texto: 'Carregando ' + titulo + '…' }));
  const r = await api('GET', '/api/telas/' + encodeURIComponent(classe) + '?' + consultaDaSelecao());
  if (pagina !== estado.pagina) return;  // another page was opened meanwhile
  if (r.status !== 200) {
    principal.replaceChildren(el('p', { class: 'erro', texto: r.json.erro || 'Tela indisponível.' }));
    return;
  }
  const t = r.json;
  if (!titulo || titulo === classe) titulo = t.caption || classe;
  prepararHoras(t);
  const painel = el('div', { class: 'painel' });
  const gradesItens = {};
  for (const g of t.grids || []) if (g.item) gradesItens[g.item] = g;
  for (let item of t.items) {
    const rotulo = el('label', { for: idItem(item.alias), class: item.required ? 'obrigatorio' : null, texto: item.caption || item.alias });
    let controle;
    if (gradesItens[item.alias]) {
      controle = el('div', { class: 'linha-item', id: idItem(item.alias), 'data-grade-item': item.alias }, tabelaGrade(gradesItens[item.alias], []));
    } else if (item.path && item.path.read) {
      // A file the run reads (an import): sent with the run, into its folder.
      controle = el('div', { class: 'linha-item' }, el('input', { type: 'file', id: idItem(item.alias), 'data-arquivo': item.alias,
        disabled: !item.enabled, onchange: agendarAvaliacao }));
    } else if (ehPasta(item)) {
      // Not a value the clerk gives: the files come in the run's list.
      controle = el('div', { class: 'linha-item pasta' }, el('output', { id: idItem(item.alias), texto: 'pasta da execução (os arquivos gravados aparecem abaixo, para baixar)' }));
    } else {
      // A company or period of code 0 is none: the selection's goes there too.
      const vazio = !item.value || (item.value === '0' && /^CODIGO(EMPRESA|PERCALCULO)$/i.test(item.dictionary || ''));
      const daSelecao = vazio && item.enabled ? valorDaSelecao(item) : null;
      if (daSelecao) item = { ...item, value: daSelecao };
      const partes = [].concat(controleDoItem(item));
      for (const c of partes) c.disabled = !item.enabled;
      partes[0].addEventListener('change', agendarAvaliacao);
      // What the clerk typed or picked is the clerk's: the evaluation
      // never writes over it.
      // "da seleção" only while the value is the selection's (another
      // company typed is not the selection's).
      const marca = daSelecao ? el('span', { class: 'da-selecao', id: 'da-selecao-' + item.alias, texto: 'da seleção' }) : null;
      for (const ev of ['input', 'change']) {
        partes[0].addEventListener(ev, () => {
          partes[0].dataset.digitado = '1';
          if (marca) marca.hidden = partes[0].value.trim() !== daSelecao;
        });
      }
      controle = el('div', { class: 'linha-item' + (partes.length > 1 ? ' com-pesquisa' : '') }, ...partes,
        marca,
        vazio && !item.enabled ? notaDaSelecao(item) : null,
        partes[0].multiple ? marcadosDaLista(partes[0]) : null);
    }
    if (!item.visible) { rotulo.hidden = true; controle.hidden = true; }
    painel.append(rotulo, controle);
  }
  // Ticked, the screen's report is printed when it has one (the payslips');
  // a form printed by name always prints.
  const pdf = el('input', { type: 'checkbox', id: 'gerar-pdf', checked: true, disabled: !!t.report });
  // The screen's own refusals, in Portuguese beside the field, in place of
  // the browser's validation bubble.
  const form = el('form', { id: 'painel', novalidate: true, 'data-classe': classe, 'data-titulo': titulo, 'data-relatorio': t.report ? '1' : null,
    onsubmit: (ev) => { ev.preventDefault(); executar(classe, t, []); } },
    el('h2', { texto: titulo }),
    ...(t.report ? [el('p', { class: 'dica', texto: 'O formulário "' + (t.caption || titulo) + '" sai num PDF, um por rescisão do período ou do contrato informado.' })] : []),
    ...(t.labels || []).filter((l) => l.caption).map((l) => el('p', { class: 'dica', texto: l.caption })),
    painel,
    el('p', { id: 'painel-erro', class: 'erro', role: 'alert' }),
    el('div', { class: 'acoes' },
      el('button', { type: 'submit', id: 'executar', texto: t.report ? 'Imprimir' : 'Executar' }),
      el('span', { class: 'caixa' }, pdf, el('label', { for: 'gerar-pdf', class: 'inline', texto: 'Imprimir o relatório em PDF (se a tela tiver um)' }))));
  // Enter in a field asks first: a screen may write files or the database.
  form.addEventListener('keydown', (ev) => {
    if (ev.key !== 'Enter' || ev.target.tagName === 'BUTTON' || ev.target.tagName === 'TEXTAREA') return;
    ev.preventDefault();
    confirmarExecucao(titulo, () => executar(classe, t, []));
  });
  principal.replaceChildren(form, ...listasDeCodigos(), el('section', { id: 'execucao', class: 'execucao', 'aria-live': 'polite' }));
  mostrarUnidadeHoras();
  // The names of the codes the panel opens with (its defaults, the selection's).
  for (const c of form.querySelectorAll('input[data-alias]')) if (c.value.trim() && !c.disabled) pedirNome(c, 0);
  const primeiro = form.querySelector('input:not([disabled]), select:not([disabled])');
  if (primeiro && !(opcoes && opcoes.semFoco)) primeiro.focus();
}
