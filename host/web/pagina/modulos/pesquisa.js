// The look-up dialog of an item or a grid column: the rows the server lists
// with the panel's values, a filter, pages of rows; one row picked or
// several ticked fill the field as typed codes would.
import { $, el, api, selecaoDaPagina } from './comum.js';
import { idItem, valoresDoPainel } from './painel.js';
import { definirNome } from './nomes.js';

// The rows of the open screen's look-up of an item, or of a grid column
// (`grade` in the request), with the panel's values.
export function pedirPesquisa(alias, pedido) {
  return api('POST', '/api/telas/' + encodeURIComponent($('painel').dataset.classe) + '/pesquisa/' + encodeURIComponent(alias),
    { selecao: selecaoDaPagina(), itens: valoresDoPainel(), ...pedido });
}

// --- look-ups of the panel's items ------------------------------------------------------

// The dialog of an item's look-up: the rows the server lists (the panel's
// values go with the request), a filter, pages; one row picked, or several
// ticked for an item that takes several codes, fill the field as typed
// codes would ("1;3;7").
// A grid cell's look-up (campo the cell, grade its grid) takes one code.
export const pesquisa = { item: null, campo: null, grade: null, escolhidos: [], inicio: 0, limite: 50, pedido: 0, total: 0, nomes: {} };

export function partesDoValor(v) {
  return String(v || '').split(/[;,]/).map((x) => x.trim()).filter((x) => x !== '');
}

export async function abrirPesquisa(item, celula, grade) {
  const campo = celula || $(idItem(item.alias));
  if (!campo || campo.disabled) return;
  const multipla = !!item.lookupList.multiple;
  Object.assign(pesquisa, { item, campo, grade: grade || null, multipla, escolhidos: multipla ? partesDoValor(campo.value) : (campo.value.trim() ? [campo.value.trim()] : []), inicio: 0 });
  $('pesquisa-titulo').textContent = 'Pesquisar ' + (item.caption || item.alias) + (multipla ? ' (marque um ou mais)' : ' (escolha um)');
  $('pesquisa-filtro').value = '';
  // The rows of the look-up opened before are not this one's.
  $('pesquisa-tabela').tHead.replaceChildren();
  $('pesquisa-tabela').tBodies[0].replaceChildren();
  const d = $('dialogo-pesquisa');
  if (!d.open) d.showModal();
  $('pesquisa-filtro').focus();
  await listarPesquisa();
}

export async function listarPesquisa() {
  const { item } = pesquisa;
  const numero = ++pesquisa.pedido;
  $('pesquisa-info').textContent = 'Pesquisando…';
  const r = await pedirPesquisa(item.alias, { filtro: $('pesquisa-filtro').value, inicio: pesquisa.inicio, limite: pesquisa.limite,
    ...(pesquisa.grade ? { grade: pesquisa.grade } : {}) });
  if (numero !== pesquisa.pedido) return;  // a later request answers
  const corpo = $('pesquisa-tabela').tBodies[0];
  if (r.status !== 200) {
    corpo.replaceChildren();
    $('pesquisa-info').textContent = r.json.erro || ('A pesquisa falhou (' + r.status + ').');
    return;
  }
  const p = r.json;
  pesquisa.total = p.total;
  $('pesquisa-tabela').tHead.replaceChildren(el('tr', {}, el('th', { scope: 'col', texto: pesquisa.multipla ? 'Marcar' : 'Escolher' }),
    ...p.colunas.map((c) => el('th', { scope: 'col', texto: c.titulo }))));
  corpo.replaceChildren(...p.linhas.map((l, n) => {
    if (l.descricao) pesquisa.nomes[l.chave] = l.descricao;
    const rotulo = l.chave + (l.descricao ? ' - ' + l.descricao : '');
    const explicito = pesquisa.escolhidos.includes(l.chave);
    // A code inside a range typed in the field is kept by the range.
    const naFaixa = pesquisa.multipla && l.marcada && !explicito;
    const marca = el('input', {
      type: pesquisa.multipla ? 'checkbox' : 'radio', name: 'pesquisa-escolha', value: l.chave, id: 'pesquisa-linha-' + n,
      'aria-label': rotulo, checked: explicito || naFaixa, disabled: naFaixa, title: naFaixa ? 'Já incluído por uma faixa do campo' : null,
    });
    marca.addEventListener('change', () => marcarPesquisa(l.chave, marca.checked));
    marca.addEventListener('keydown', (ev) => { if (ev.key === 'Enter') { ev.preventDefault(); if (!pesquisa.multipla) marcarPesquisa(l.chave, true); confirmarPesquisa(); } });
    const tr = el('tr', { class: marca.checked ? 'escolhida' : null, 'data-chave': l.chave,
      ondblclick: () => { if (!pesquisa.multipla) { marcarPesquisa(l.chave, true); confirmarPesquisa(); } } },
      el('td', {}, marca), ...l.valores.map((v) => el('td', { texto: v })));
    return tr;
  }));
  const ate = pesquisa.inicio + p.linhas.length;
  let info = p.total === 0 ? 'Nenhuma linha.' : 'Linhas ' + (pesquisa.inicio + 1) + ' a ' + ate + ' de ' + p.total + '.';
  if (p.selecao_faltante && p.selecao_faltante.length) info += ' A pesquisa depende da seleção de ' + p.selecao_faltante.join(', ') + ' (barra de seleção).';
  if (pesquisa.multipla) info += ' Marcados: ' + (pesquisa.escolhidos.join(';') || 'nenhum') + '.';
  $('pesquisa-info').textContent = info;
  $('pesquisa-anteriores').disabled = pesquisa.inicio === 0;
  $('pesquisa-proximas').disabled = ate >= p.total;
}

export function marcarPesquisa(chave, marcada) {
  if (!pesquisa.multipla) pesquisa.escolhidos = marcada ? [chave] : [];
  else if (marcada && !pesquisa.escolhidos.includes(chave)) pesquisa.escolhidos.push(chave);
  else if (!marcada) pesquisa.escolhidos = pesquisa.escolhidos.filter((c) => c !== chave);
  for (const tr of $('pesquisa-tabela').tBodies[0].rows) tr.classList.toggle('escolhida', tr.querySelector('input').checked);
  if (pesquisa.multipla) $('pesquisa-info').textContent = $('pesquisa-info').textContent.replace(/ Marcados: .*$/, '') + ' Marcados: ' + (pesquisa.escolhidos.join(';') || 'nenhum') + '.';
}

export function confirmarPesquisa() {
  const { campo } = pesquisa;
  $('dialogo-pesquisa').close();
  if (!campo || !campo.isConnected) return;
  campo.value = pesquisa.escolhidos.join(';');
  // A grid cell runs its row's rules (the hours of an hour event) and
  // marks the grid changed, as typing does.
  if (pesquisa.grade) campo.dispatchEvent(new Event('input', { bubbles: true }));
  // A single code picked shows its name beside the field.
  definirNome(campo, pesquisa.escolhidos.length === 1 ? (pesquisa.nomes[pesquisa.escolhidos[0]] || '') : '');
  campo.dispatchEvent(new Event('change', { bubbles: !!pesquisa.grade }));
  campo.focus();
}

export function fecharPesquisa() {
  $('dialogo-pesquisa').close();
  if (pesquisa.campo && pesquisa.campo.isConnected) pesquisa.campo.focus();
}

let filtroPendente = null;
export function configurarPesquisa() {
  $('pesquisa-filtro').addEventListener('input', () => {
    clearTimeout(filtroPendente);
    filtroPendente = setTimeout(() => { pesquisa.inicio = 0; listarPesquisa(); }, 300);
  });
  $('pesquisa-filtro').addEventListener('keydown', (ev) => {
    if (ev.key === 'Enter') { ev.preventDefault(); clearTimeout(filtroPendente); pesquisa.inicio = 0; listarPesquisa(); }
  });
  $('pesquisa-anteriores').addEventListener('click', () => { pesquisa.inicio = Math.max(0, pesquisa.inicio - pesquisa.limite); listarPesquisa(); });
  $('pesquisa-proximas').addEventListener('click', () => { pesquisa.inicio += pesquisa.limite; listarPesquisa(); });
  $('pesquisa-confirmar').addEventListener('click', confirmarPesquisa);
  $('pesquisa-cancelar').addEventListener('click', fecharPesquisa);
}
