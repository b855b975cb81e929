// The clerk's pages: login, the menu with its search and the selection bar,
// each screen's parameter panel, its run (progress, questions, notice tree,
// files), grid screens and stored consultations. Everything goes through the
// JSON API of `folha web`; no payroll rule lives here.
'use strict';

const estado = { csrf: null, usuario: null, selecao: {}, opcoes: null, execucao: null, relogio: null };

const $ = (id) => document.getElementById(id);

function el(tag, atributos, ...filhos) {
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

async function api(metodo, caminho, corpo) {
  const opcoes = { method: metodo, headers: {}, credentials: 'same-origin' };
  if (metodo !== 'GET' && estado.csrf) opcoes.headers['X-CSRF-Token'] = estado.csrf;
  if (corpo !== undefined) {
    opcoes.headers['Content-Type'] = 'application/json';
    opcoes.body = JSON.stringify(corpo);
  }
  const r = await fetch(caminho, opcoes);
  let json = null;
  try { json = await r.json(); } catch (e) { json = null; }
  if (r.status === 401 && caminho !== '/api/sessao') mostrarEntrada('Sua sessão terminou: entre de novo.');
  return { status: r.status, json: json || {} };
}

// --- login ----------------------------------------------------------------------------

function mostrarEntrada(mensagem) {
  pararAcompanhamento();
  estado.csrf = null;
  localStorage.removeItem('folha-csrf');
  $('app').hidden = true;
  $('entrada').hidden = false;
  $('entrada-erro').textContent = mensagem || '';
  $('entrada-usuario').focus();
}

async function entrar(ev) {
  ev.preventDefault();
  $('entrada-erro').textContent = '';
  const r = await api('POST', '/api/sessao', { usuario: $('entrada-usuario').value.trim(), senha: $('entrada-senha').value });
  $('entrada-senha').value = '';
  if (r.status !== 200) {
    $('entrada-erro').textContent = r.json.erro || 'Não foi possível entrar.';
    return;
  }
  // The CSRF token comes with the login only: kept for reloads and the other tabs of this server.
  localStorage.setItem('folha-csrf', r.json.csrf);
  iniciar(r.json);
}

async function sair() {
  await api('DELETE', '/api/sessao');
  mostrarEntrada('Sessão encerrada.');
}

async function iniciar(sessao) {
  estado.csrf = sessao.csrf;
  estado.usuario = sessao.usuario;
  estado.selecao = sessao.selecao || {};
  $('usuario-nome').textContent = sessao.usuario.codigo + ' - ' + sessao.usuario.nome;
  $('entrada').hidden = true;
  $('app').hidden = false;
  await carregarSelecao();
  await carregarMenu();
  abrirEndereco();
  $('busca').focus();
}

// The screen of the page's address (#tela/CLASSE), else the home page.
function abrirEndereco() {
  const m = /^#tela\/(.+)$/.exec(location.hash);
  if (!m) { mostrarInicio({ semHistorico: true }); return; }
  const classe = decodeURIComponent(m[1]);
  const achada = (estado.indice || []).find((e) => e.tela.classe === classe);
  abrirTela(classe, achada ? achada.tela.titulo : classe, { semHistorico: true });
}

// --- selection bar --------------------------------------------------------------------

// A period as the clerk names it: "06/2025 Mensal" (its code apart).
function nomePeriodo(p) {
  const compet = (p.competencia || '').slice(3);
  return compet + ' ' + (p.tipo_nome || ('tipo ' + p.tipo));
}

async function carregarSelecao() {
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

function preencherPeriodos() {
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
function periodoSelecionado() {
  if (!estado.opcoes) return null;
  return estado.opcoes.periodos.find((p) => String(p.empresa) === (estado.selecao.CodigoEmpresa || '') &&
    String(p.codigo) === (estado.selecao.CodigoPerCalculo || '')) || null;
}

// A selection picked in the bar but not confirmed is shown as such.
function marcarSelecaoPendente() {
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

function descreverSelecao() {
  const e = estado.selecao.CodigoEmpresa;
  if (!e) return 'nenhuma empresa';
  const p = periodoSelecionado();
  return 'empresa ' + e + (p ? ', período ' + p.codigo + ' (' + nomePeriodo(p) + ')' : '');
}

let selecaoMensagem = null;
async function confirmarSelecao(ev) {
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

// --- menu -----------------------------------------------------------------------------

function semAcento(t) {
  return (t || '').normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
}

// A category's caption without its ordering code ("00 Interno" -> "Interno").
function semCodigo(nome) { return (nome || '').replace(/^\s*\d+\s+/, '').trim(); }

// Categories of the same caption (codes apart, singular or plural) merged;
// screens without a caption and empty categories left out.
function juntarCategorias(lista) {
  const r = [];
  const chave = (n) => semAcento(semCodigo(n)).replace(/s$/, '');
  for (const c of lista) {
    const nome = semCodigo(c.nome);
    if (!nome) continue;
    let alvo = r.find((x) => chave(x.nome) === chave(nome));
    if (!alvo) { alvo = { nome, habilitada: c.habilitada !== false, telas: [], categorias: [] }; r.push(alvo); }
    for (const t of c.telas || []) if ((t.titulo || '').trim() && !alvo.telas.some((x) => x.classe === t.classe)) alvo.telas.push(t);
    alvo.categorias.push(...(c.categorias || []));
  }
  for (const c of r) c.categorias = juntarCategorias(c.categorias);
  return r.filter((c) => c.telas.length || c.categorias.length);
}

function botaoTela(t, caminho, extra) {
  const motivo = t.habilitada ? null : (t.motivo || 'Desabilitada para a empresa selecionada');
  return el('button', {
    type: 'button', 'data-classe': t.classe, disabled: !t.habilitada, title: t.classe,
    'aria-describedby': null, onclick: () => abrirTela(t.classe, t.titulo),
  }, t.titulo, extra ? el('span', { class: 'caminho', texto: ' ' + extra }) : null,
  motivo ? el('span', { class: 'motivo', texto: ' (' + motivo + ')' }) : null);
}

function montarCategoria(c) {
  const lista = el('ul');
  for (const t of c.telas) lista.append(el('li', {}, botaoTela(t)));
  const d = el('details', {}, el('summary', { texto: c.nome }), lista);
  for (const sub of c.categorias || []) d.append(montarCategoria(sub));
  return d;
}

// Every screen of the menu with the words it is found by.
function indexarMenu(categorias, caminho, r) {
  for (const c of categorias) {
    const aqui = caminho.concat(c.nome);
    for (const t of c.telas) r.push({ tela: t, caminho: aqui.join(' / '), titulo: semAcento(t.titulo), categoria: semAcento(aqui.join(' ')), classe: semAcento(t.classe) });
    indexarMenu(c.categorias || [], aqui, r);
  }
  return r;
}

// Words of the search against a screen: the caption counts most, its start
// more than its middle; the category and the class name find it too. A
// word matches a word starting with it, or its stem (the word less its
// last letter: "banco" finds "bancária").
function pontuar(entrada, palavras, termo) {
  const palavrasDe = (t) => t.split(/[^a-z0-9]+/).filter(Boolean);
  const tit = palavrasDe(entrada.titulo);
  const cat = palavrasDe(entrada.categoria);
  let total = 0;
  for (const p of palavras) {
    const raiz = p.length > 4 ? p.slice(0, -1) : p;
    const casa = (w) => w.startsWith(p) || (raiz.length > 3 && w.startsWith(raiz));
    if (tit.some(casa)) total += tit[0] && casa(tit[0]) ? 30 : 20;
    else if (cat.some(casa)) total += 8;
    else if (entrada.classe.includes(raiz)) total += 6;
    else return 0;
  }
  if (entrada.titulo === termo) total += 100;
  else if (entrada.titulo.startsWith(termo)) total += 40;
  return total - tit.length * 0.5;
}

async function carregarMenu() {
  const r = await api('GET', '/api/menu');
  const menu = $('menu');
  if (r.status !== 200) {
    menu.replaceChildren(el('p', { class: 'erro', texto: r.json.erro || 'Menu indisponível.' }));
    return;
  }
  const categorias = r.json.categorias.slice();
  if (r.json.telas && r.json.telas.length) categorias.push({ nome: 'Outras telas', telas: r.json.telas, categorias: [] });
  estado.menu = juntarCategorias(categorias);
  estado.indice = indexarMenu(estado.menu, [], []);
  estado.areas = r.json.areas || [];
  // The entries of the work areas are found too (the forms printed by name).
  const vistas = new Set(estado.indice.map((e) => e.tela.classe));
  const daArea = (itens, caminho) => {
    for (const i of itens) {
      if (i.children && i.children.length) daArea(i.children, caminho.concat(i.caption));
      else if (i.class && (i.registered || i.report) && !vistas.has(i.class)) {
        vistas.add(i.class);
        const tela = { classe: i.class, titulo: i.caption, habilitada: true };
        estado.indice.push({ tela, caminho: caminho.join(' / '), titulo: semAcento(i.caption), categoria: semAcento(caminho.join(' ')), classe: semAcento(i.class) });
      }
    }
  };
  for (const a of estado.areas) daArea(a.itens, ['Áreas de Trabalho', a.titulo]);
  menu.replaceChildren(...estado.menu.map(montarCategoria));
  filtrarMenu();
  if (!$('painel') && $('inicio')) mostrarInicio({ semHistorico: true });
}

function filtrarMenu() {
  const termo = semAcento($('busca').value.trim());
  const resultados = $('menu-resultados');
  $('menu').hidden = !!termo;
  if (!termo) { resultados.replaceChildren(); resultados.hidden = true; return; }
  const palavras = termo.split(/\s+/).filter(Boolean);
  const achados = (estado.indice || []).map((e) => ({ e, n: pontuar(e, palavras, termo) })).filter((x) => x.n > 0)
    .sort((a, b) => b.n - a.n).slice(0, 40);
  resultados.hidden = false;
  resultados.replaceChildren(el('p', { class: 'dica', texto: achados.length ? achados.length + ' tela(s) para "' + $('busca').value.trim() + '":' : 'Nenhuma tela encontrada.' }),
    el('ul', {}, ...achados.map(({ e }) => el('li', {}, botaoTela(e.tela, e.caminho)))));
}

// The home page: the work areas by task, each entry opening its screen or
// form; an entry this installation lacks is shown with the reason.
function mostrarInicio(opcoes) {
  if (!podeSair()) return;
  if (!(opcoes && opcoes.semHistorico) && location.hash) history.pushState({}, '', location.pathname);
  const principal = $('principal');
  const secoes = [];
  const itens = (lista) => el('ul', {}, ...lista.map((i) => {
    if (i.children && i.children.length) return el('li', {}, el('span', { class: 'grupo', texto: i.caption }), itens(i.children));
    if (!i.class) return el('li', { texto: i.caption });
    if (i.registered || i.report) return el('li', {}, el('button', { type: 'button', class: 'link', 'data-classe': i.class, texto: i.caption, onclick: () => abrirTela(i.class, i.caption) }));
    return el('li', { class: 'indisponivel' }, i.caption, el('span', { class: 'motivo', texto: ' (ainda não disponível nesta instalação)' }));
  }));
  for (const a of estado.areas || []) {
    secoes.push(el('details', { class: 'area' }, el('summary', { texto: a.titulo }), itens(a.itens)));
  }
  principal.replaceChildren(el('div', { id: 'inicio' },
    el('h2', { texto: 'Áreas de trabalho' }),
    el('p', { class: 'dica', texto: 'Escolha uma tela no menu, busque-a pelo nome ou abra-a pela área de trabalho da tarefa.' }),
    ...secoes, el('section', { id: 'configuracao' })));
  mostrarConfiguracao();
}

// The switches of the configuration the runs read, and where they are set.
async function mostrarConfiguracao() {
  const r = await api('GET', '/api/configuracao');
  const sec = $('configuracao');
  if (!sec || r.status !== 200) return;
  const c = r.json;
  sec.replaceChildren(el('h3', { texto: 'Configuração' }),
    el('ul', {}, ...c.chaves.map((k) => el('li', { id: 'config-' + k.chave },
      el('strong', { texto: k.descricao + ': ' }), k.ligada ? 'ligado' : 'desligado',
      el('span', { class: 'dica', texto: ' (' + k.chave + '=' + (k.ligada ? '0 desliga' : '1 liga') + ', na seção [' + c.secao + '] de ' +
        c.arquivo + (c.existe ? '' : ', arquivo ainda não criado') + '; lido a cada execução)' })))));
}

// --- parameter panel ------------------------------------------------------------------

function idItem(alias) { return 'item-' + alias; }

function controleDoItem(item) {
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

// The rows of the open screen's look-up of an item, or of a grid column
// (`grade` in the request), with the panel's values.
function pedirPesquisa(alias, pedido) {
  return api('POST', '/api/telas/' + encodeURIComponent($('painel').dataset.classe) + '/pesquisa/' + encodeURIComponent(alias),
    { itens: valoresDoPainel(), ...pedido });
}

// --- names beside codes -----------------------------------------------------------------

// The name of the code a field holds, asked of its look-up for that exact
// code once typing stops (one request per change, the later answer wins);
// the name shown goes at once when the field changes, so it never names a
// code the field no longer holds.
const nomesDosCampos = new WeakMap();

// The one code of a value ("" none): a list or a range names no one.
function codigoUnico(valor, multipla) {
  const v = String(valor || '').trim();
  if (!v || (multipla && !/^\d+$/.test(v))) return '';
  return v;
}

function acompanharNome(campo, rotulo, multipla, pedir) {
  nomesDosCampos.set(campo, { rotulo, multipla, pedir, numero: 0, espera: null });
  campo.addEventListener('input', () => pedirNome(campo, 400));
}

function mostrarNome(n, texto, desconhecido) {
  n.rotulo.textContent = texto;
  n.rotulo.classList.toggle('nome-desconhecido', !!desconhecido);
}

// Asks the name of the field's code after `atraso` ms (none for a value
// the screen or a pick put there).
function pedirNome(campo, atraso) {
  const n = nomesDosCampos.get(campo);
  if (!n) return;
  clearTimeout(n.espera);
  const numero = ++n.numero;
  mostrarNome(n, '', false);
  const codigo = codigoUnico(campo.value, n.multipla);
  if (!codigo) return;
  n.espera = setTimeout(async () => {
    const r = await n.pedir(codigo);
    // A later change asks again; this answer names an old code.
    if (numero !== n.numero || codigoUnico(campo.value, n.multipla) !== codigo) return;
    if (r.status !== 200) { mostrarNome(n, r.json.erro || 'Nome do código não obtido (' + r.status + ').', true); return; }
    const l = r.json.linhas[0];
    const falta = (r.json.selecao_faltante || []).length ? ' (a pesquisa depende da seleção de ' + r.json.selecao_faltante.join(', ') + ')' : '';
    if (l) mostrarNome(n, l.descricao || '', false);
    else mostrarNome(n, 'Código ' + codigo + ' não encontrado' + falta + '.', true);
  }, atraso);
}

// The name of a code picked in the look-up, known already.
function definirNome(campo, nome) {
  const n = nomesDosCampos.get(campo);
  if (!n) return;
  clearTimeout(n.espera);
  ++n.numero;
  mostrarNome(n, nome, false);
}

// --- look-ups of the panel's items ------------------------------------------------------

// The dialog of an item's look-up: the rows the server lists (the panel's
// values go with the request), a filter, pages; one row picked, or several
// ticked for an item that takes several codes, fill the field as typed
// codes would ("1;3;7").
// A grid cell's look-up (campo the cell, grade its grid) takes one code.
const pesquisa = { item: null, campo: null, grade: null, escolhidos: [], inicio: 0, limite: 50, pedido: 0, total: 0, nomes: {} };

function partesDoValor(v) {
  return String(v || '').split(/[;,]/).map((x) => x.trim()).filter((x) => x !== '');
}

async function abrirPesquisa(item, celula, grade) {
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

async function listarPesquisa() {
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

function marcarPesquisa(chave, marcada) {
  if (!pesquisa.multipla) pesquisa.escolhidos = marcada ? [chave] : [];
  else if (marcada && !pesquisa.escolhidos.includes(chave)) pesquisa.escolhidos.push(chave);
  else if (!marcada) pesquisa.escolhidos = pesquisa.escolhidos.filter((c) => c !== chave);
  for (const tr of $('pesquisa-tabela').tBodies[0].rows) tr.classList.toggle('escolhida', tr.querySelector('input').checked);
  if (pesquisa.multipla) $('pesquisa-info').textContent = $('pesquisa-info').textContent.replace(/ Marcados: .*$/, '') + ' Marcados: ' + (pesquisa.escolhidos.join(';') || 'nenhum') + '.';
}

function confirmarPesquisa() {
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

function fecharPesquisa() {
  $('dialogo-pesquisa').close();
  if (pesquisa.campo && pesquisa.campo.isConnected) pesquisa.campo.focus();
}

let filtroPendente = null;
function configurarPesquisa() {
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

// The companies and the selected company's periods, for the code fields.
function listasDeCodigos() {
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

// A grid item or a grid of the form as an editable table.
function tabelaGrade(grade, linhas) {
  const colunas = grade.columns.filter((c) => c.visible);
  const corpo = el('tbody');
  const adicionar = (valores) => {
    const tr = el('tr');
    // A stored row of a grid that deletes: ticked, it goes (_EXCLUIR = 1).
    if (grade.delete && !grade.item) {
      tr.append(el('td', {}, valores ? el('input', { type: 'checkbox', 'data-coluna': '_EXCLUIR', 'aria-label': 'Excluir a linha' }) : ''));
    }
    for (const c of colunas) {
      const v = valores ? (valores[c.name] ?? '') : '';
      const rotulo = (grade.caption || grade.name) + ': ' + (c.caption || c.name);
      if (c.type === 'sim/não') {
        const marcado = ['1', 'S', 's', 'Sim', 'True', 'true'].includes(String(v));
        tr.append(el('td', {}, c.readOnly && !c.key
          ? el('input', { type: 'checkbox', 'aria-label': rotulo, checked: marcado, disabled: true })
          : el('input', { type: 'checkbox', 'data-coluna': c.name, 'aria-label': rotulo, checked: marcado })));
      } else if (c.key && valores) {
        tr.append(el('td', { 'data-coluna': c.name, 'data-valor': v, texto: v }));
      } else if (c.readOnly) {
        tr.append(el('td', { texto: v }));  // shown, never sent back
      } else if (c.lookupList) {
        // A code picked from the column's look-up (F2), its name beside it.
        const campo = el('input', { type: 'text', 'data-coluna': c.name, value: v, 'aria-label': rotulo, 'aria-keyshortcuts': 'F2', title: 'Código (F2 pesquisa)' });
        const item = { alias: c.name, caption: c.caption || c.name, lookupList: c.lookupList };
        campo.addEventListener('keydown', (ev) => {
          if (ev.key === 'F2' || (ev.altKey && ev.key === 'ArrowDown')) { ev.preventDefault(); abrirPesquisa(item, campo, grade.name); }
        });
        const nome = el('span', { class: 'nome-codigo', 'aria-live': 'polite' });
        acompanharNome(campo, nome, false, (codigo) => pedirPesquisa(c.name, { grade: grade.name, codigo, limite: 1 }));
        tr.append(el('td', { class: 'com-pesquisa' }, campo,
          el('button', { type: 'button', class: 'secundario pesquisar-celula', texto: '…', title: 'Pesquisar (F2)',
            'aria-label': 'Pesquisar ' + rotulo, onclick: () => abrirPesquisa(item, campo, grade.name) }), nome));
      } else {
        tr.append(el('td', {}, el('input', { type: 'text', 'data-coluna': c.name, value: v, 'aria-label': rotulo })));
      }
    }
    corpo.append(tr);
    horasNaLinha(tr);
  };
  for (const l of linhas || []) adicionar(l);
  const tabela = el('table', { class: 'grade-tabela', 'data-grade': grade.name },
    el('thead', {}, el('tr', {}, ...(grade.delete && !grade.item ? [el('th', { scope: 'col', texto: 'Excluir' })] : []),
      ...colunas.map((c) => el('th', { scope: 'col', title: c.name, texto: c.caption || c.name })))), corpo);
  const caixa = el('div', { class: 'grade' }, tabela);
  if (grade.insert || grade.item) caixa.append(el('button', { type: 'button', class: 'secundario', texto: 'Adicionar linha', onclick: () => adicionar(null) }));
  return caixa;
}

// The table's rows as the CSV a --grade file holds (";", header of the columns).
function csvDaTabela(tabela, colunas) {
  const nomes = [];
  const linhas = [];
  for (const tr of tabela.querySelectorAll('tbody tr')) {
    const l = {};
    for (const c of tr.querySelectorAll('[data-coluna]')) {
      const n = c.dataset.coluna;
      if (!nomes.includes(n)) nomes.push(n);
      l[n] = valorDaCelula(c);
    }
    linhas.push(l);
  }
  const todas = colunas ? colunas.filter((n) => nomes.includes(n)) : nomes;
  const campo = (v) => /[;"\n]/.test(v || '') ? '"' + String(v).replace(/"/g, '""') + '"' : (v || '');
  return [todas.join(';'), ...linhas.filter((l) => todas.some((n) => l[n] !== '')).map((l) => todas.map((n) => campo(l[n])).join(';'))].join('\n') + '\n';
}

// A JSON value in the system's forms, as a --grade file gives it.
function valorCsv(v) {
  if (v === null || v === undefined) return '';
  if (typeof v === 'boolean') return v ? '1' : '0';
  if (typeof v === 'number') return String(v).replace('.', ',');
  const d = /^(\d{4})-(\d{2})-(\d{2})$/.exec(v);
  return d ? d[3] + '/' + d[2] + '/' + d[1] : String(v);
}

function lerCsv(texto) {
  const linhas = [];
  let campo = '', linha = [], aspas = false;
  for (let i = 0; i < texto.length; i++) {
    const c = texto[i];
    if (aspas) {
      if (c === '"' && texto[i + 1] === '"') { campo += '"'; i++; } else if (c === '"') aspas = false; else campo += c;
    } else if (c === '"') aspas = true;
    else if (c === ';') { linha.push(campo); campo = ''; }
    else if (c === '\n' || c === '\r') {
      if (c === '\r' && texto[i + 1] === '\n') i++;
      linha.push(campo); campo = '';
      if (linha.length > 1 || linha[0] !== '') linhas.push(linha);
      linha = [];
    } else campo += c;
  }
  if (campo !== '' || linha.length) { linha.push(campo); linhas.push(linha); }
  if (!linhas.length) return [];
  const cab = linhas[0].map((h) => h.replace(/^\ufeff/, ''));
  return linhas.slice(1).map((l) => Object.fromEntries(cab.map((h, i) => [h, l[i] ?? ''])));
}

function valoresDoPainel() {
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

// --- hours ------------------------------------------------------------------------------

// Hours as a clerk types them, in minutes: 10:00, 10:30, 10h, 10h30, 10,5
// (hours and a fraction: 10:30) or a bare 10 (ten hours); null if not hours.
function horasParaMinutos(texto) {
  const t = String(texto).trim().toLowerCase();
  let m = /^(\d{1,4})(?::([0-5]\d)|h(?:([0-5]\d)(?:min)?)?)?$/.exec(t);
  if (m) return Number(m[1]) * 60 + Number(m[2] || m[3] || 0);
  m = /^(\d{1,4})[,.](\d{1,2})$/.exec(t);
  if (m) {
    const minutos = Number(m[1]) * 60 + Number(m[2].padEnd(2, '0')) * 60 / 100;
    return Number.isInteger(minutos) ? minutos : null;
  }
  return null;
}

// A screen of event entries whose value/reference item takes hours: its
// events item, its value item (caption "Referência") and the "Valor /
// Referência" choice, told by the screen's model; the hour events come
// from the server (eventosHora), with the reference kind of every event
// (eventosReferencia) for the codes a range takes.
const horas = {
  eventos: null,
  codigos: new Set(),
  daTela: new Set(),
  referencias: {}
};
function prepararHoras(t) {
  horas.eventos = null;
  // The grids' rows take hours by their own event.
  horas.daTela = new Set((t.eventosHora || []).map(String));
  horas.referencias = t.eventosReferencia || {};
  if (!t.eventosHora) return;
  const evento = t.items.find((i) => /^CodigoEvento/i.test(i.dictionary || ''));
  const valor = t.items.find(
      (i) => (i.dictionary || '').toUpperCase() === 'DICVALOR' && /refer/.test(semAcento(i.caption || '')));
  const opcao = t.items.find(
      (i) => (i.options || []).some((o) => /^refer/.test(semAcento(o.caption))) &&
          (i.options || []).some((o) => semAcento(o.caption) === 'valor') && i.options.length === 2);
  if (!evento || !valor || !opcao) return;
  Object.assign(
      horas, {eventos: evento.alias, valor: valor.alias, opcao, codigos: new Set(t.eventosHora.map(String))});
  // An update ("Atualizar") takes only the events of the reference kinds
  // ticked in the kinds list (Hora=1 ... Imposto=7).
  const tipo = t.items.find((i) => (i.options || []).some((o) => semAcento(o.caption) === 'atualizar'));
  const tipos = t.items.find(
      (i) => (i.options || []).some((o) => semAcento(o.caption) === 'hora') &&
          (i.options || []).some((o) => semAcento(o.caption) === 'media'));
  horas.tipo = tipo ?
      {alias: tipo.alias, atualizar: tipo.options.find((o) => semAcento(o.caption) === 'atualizar').value} :
      null;
  horas.tipos = tipos ? tipos.alias : null;
}

// A selection of codes as the screens read it ("20;21", "1-20",
// "10,20..25", "30..", "..5"): its items as [first, last]; null when the
// text is not one (the screen refuses it itself).
function lerSelecao(texto) {
  const numero = (t) => (/^-?\d{1,18}$/.test(t) ? Number(t) : NaN);
  const itens = [];
  for (const parte of String(texto || '').split(/[;,]/)) {
    const item = parte.trim();
    if (!item) continue;
    let sep = item.indexOf('..'), tam = 2;
    if (sep < 0) {
      // "a-b"; a leading "-" is a sign.
      const h = item.indexOf('-', 1);
      sep = h >= 0 && h + 1 < item.length && item.indexOf('-', h + 2) < 0 ? h : -1;
      tam = 1;
    }
    if (sep < 0) {
      const v = numero(item);
      if (Number.isNaN(v)) return null;
      itens.push([v, v]);
      continue;
    }
    const a = item.slice(0, sep).trim(), b = item.slice(sep + tam).trim();
    if ((!a && !b) || (tam === 1 && (!a || !b))) return null;
    const de = a ? numero(a) : -Infinity, ate = b ? numero(b) : Infinity;
    if (Number.isNaN(de) || Number.isNaN(ate)) return null;
    itens.push([de, ate]);
  }
  return itens;
}

// The registered events the events item takes now, as hour events and
// others (an update only those of the kinds ticked); null when its text is
// not a selection.
function eventosDoPainel(texto) {
  const itens = lerSelecao(texto);
  if (!itens) return null;
  let kinds = null;
  const tp = horas.tipo && $(idItem(horas.tipo.alias)), ks = horas.tipos && $(idItem(horas.tipos));
  if (tp && ks && !ks.disabled && tp.value === String(horas.tipo.atualizar)) {
    const marcados = Array.from(ks.selectedOptions || []).map((o) => o.value);
    if (marcados.length) kinds = new Set(marcados);
  }
  const r = {horas: [], outros: []};
  for (const [codigo, tipo] of Object.entries(horas.referencias)) {
    const n = Number(codigo);
    if (!itens.some(([de, ate]) => n >= de && n <= ate)) continue;
    if (kinds && !kinds.has(String(tipo))) continue;
    (horas.codigos.has(codigo) ? r.horas : r.outros).push(n);
  }
  r.horas.sort((a, b) => a - b);
  r.outros.sort((a, b) => a - b);
  return r;
}

// "1, 2, 3 e mais 40" for a refusal that lists codes.
function listaCurta(codigos) {
  return codigos.slice(0, 8).join(', ') + (codigos.length > 8 ? ' e mais ' + (codigos.length - 8) : '');
}

// The hour value item as it stands: its alias, its minutes (null when not
// hours) and its refusal; null when the item takes no hours now (the events
// are not all hour events, or the reference is not entered).
function horasDoPainel() {
  if (!horas.eventos || !$('painel')) return null;
  const ev = $(idItem(horas.eventos)), vr = $(idItem(horas.valor)), op = $(idItem(horas.opcao.alias));
  if (!ev || !vr || !op || vr.disabled) return null;
  // Every event the codes and ranges take counts.
  const eventos = eventosDoPainel(ev.value);
  if (!eventos || !eventos.horas.length) return null;
  const marcados = op.multiple ? Array.from(op.selectedOptions).map((o) => semAcento(o.textContent)) : [];
  if (!marcados.some((c) => /^refer/.test(c))) return null;
  const r = {alias: horas.valor, minutos: null, erro: '', misto: eventos.outros.length > 0};
  if (r.misto) {
    // One number would be minutes for some and another unit for the rest.
    r.erro = 'Eventos de horas (' + listaCurta(eventos.horas) + ') e de outras referências (' +
        listaCurta(eventos.outros) + ') juntos: a mesma referência seria minutos para uns e outra unidade ' +
        'para os outros. Lance os eventos de horas em separado.';
  } else if (marcados.includes('valor')) {
    r.erro = 'Eventos de horas: marque só "Referência" em "' + (horas.opcao.caption || horas.opcao.alias) +
        '" e digite as horas (10:00); o mesmo número iria para o valor.';
  } else if (vr.value.trim() !== '') {
    r.minutos = horasParaMinutos(vr.value);
    if (r.minutos === null)
      r.erro =
          'Horas inválidas: "' + vr.value.trim() + '". Digite as horas como 10:00, 10h, 10,5 (10:30) ou 10.';
  }
  return r;
}

// The unit beside the value item while it takes hours.
function mostrarUnidadeHoras() {
  if (!horas.eventos) return;
  const vr = $(idItem(horas.valor));
  if (!vr) return;
  const h = horasDoPainel();
  let u = $('unidade-' + horas.valor);
  if (!u) {
    u = el('span', {id: 'unidade-' + horas.valor, class: 'unidade', 'aria-live': 'polite'});
    vr.after(u);
  }
  u.textContent = h && !h.misto ? 'hh:mm' : '';
  vr.placeholder = h && !h.misto ? '10:00' : '';
  if (h && !h.misto)
    vr.setAttribute('aria-describedby', u.id);
  else if (vr.getAttribute('aria-describedby') === u.id)
    vr.removeAttribute('aria-describedby');
}

// --- hours in a grid of event results ---------------------------------------------------

// Minutes as hours, "13200" -> "220:00" (to the nearest minute); null when
// the text is not a number.
function minutosParaHoras(texto) {
  const t = String(texto).trim().replace(',', '.');
  if (t === '' || !/^-?\d+(\.\d+)?$/.test(t)) return null;
  const m = Math.round(Math.abs(Number(t)));
  const h = Math.floor(m / 60), mm = m % 60;
  return (Number(t) < 0 && m ? '-' : '') + String(h).padStart(2, '0') + ':' + String(mm).padStart(2, '0');
}

// A row of a grid with an event column and a reference column (CodigoEvento
// and ReferEvento): while its event is an hour event the reference is shown
// and typed in hours; a stored value goes back as stored while its hours
// shown are not changed.
function horasNaLinha(tr) {
  const celula = (nome) =>
      Array.from(tr.querySelectorAll('[data-coluna]')).find((c) => c.dataset.coluna.toLowerCase() === nome);
  const ev = celula('codigoevento'), ref = celula('referevento');
  if (!ev || !ref || ref.tagName !== 'INPUT' || !horas.daTela.size) return;
  if (ev.tagName === 'INPUT' && !ev.dataset.horasOuvidas) {
    ev.dataset.horasOuvidas = '1';
    ev.addEventListener('input', () => horasNaLinha(tr));
  }
  const emHoras = horas.daTela.has(String(ev.tagName === 'TD' ? ev.dataset.valor : ev.value).trim());
  ref.dataset.horas = emHoras ? '1' : '';
  ref.placeholder = emHoras ? '10:00' : '';
  ref.title = emHoras ? 'Horas: 10:00, 10h30, 10,5 (10:30) ou 10' : '';
  if (emHoras && ref.dataset.original === undefined && ev.tagName === 'TD') {
    const mostrado = minutosParaHoras(ref.value);
    if (mostrado !== null) {
      Object.assign(ref.dataset, {original: ref.value, mostrado});
      ref.value = mostrado;
    }
  }
  let u = ref.nextElementSibling;
  if (!u || !u.classList.contains('unidade')) {
    u = el('span', {class: 'unidade'});
    ref.after(u);
  }
  u.textContent = emHoras ? 'hh:mm' : '';
}

// A cell's value as the grid file takes it: an hour reference as minutes.
function valorDaCelula(c) {
  if (c.tagName === 'TD') return c.dataset.valor;
  if (c.type === 'checkbox') return c.checked ? '1' : '0';
  if (c.dataset.horas !== '1' || c.value.trim() === '') return c.value;
  if (c.dataset.mostrado !== undefined && c.value === c.dataset.mostrado) return c.dataset.original;
  const m = horasParaMinutos(c.value);
  return m === null ? c.value : String(m);
}

// Hours of a grid not read: refused beside the grid, nothing sent (true).
function recusarHorasGrade(raiz) {
  for (const e of raiz.querySelectorAll('.recusa-grade')) e.remove();
  for (const c of raiz.querySelectorAll('input[data-horas="1"]')) {
    if (c.value.trim() === '' || c.value === c.dataset.mostrado || horasParaMinutos(c.value) !== null)
      continue;
    const aviso = el('p', {
      class: 'recusa recusa-grade',
      id: 'recusa-grade',
      role: 'alert',
      texto: 'Horas inválidas: "' + c.value.trim() + '" (' + (c.getAttribute('aria-label') || '') +
          '). Digite as horas como 10:00, 10h, 10,5 (10:30) ou 10.'
    });
    c.closest('.grade').after(aviso);
    c.setAttribute('aria-describedby', aviso.id);
    // Gone once the cell is typed again.
    c.addEventListener('input', () => {
      aviso.remove();
      c.removeAttribute('aria-describedby');
    }, {once: true});
    c.focus();
    return true;
  }
  return false;
}

let avaliacaoPendente = null;
function agendarAvaliacao() {
  clearTimeout(avaliacaoPendente);
  avaliacaoPendente = setTimeout(avaliar, 250);
}

async function avaliar() {
  if (!$('painel') || $('painel').dataset.relatorio) return;
  const tela = $('painel').dataset.classe;
  // A folder item is the run's own folder: filled for the panel's checks.
  const itens = valoresDoPainel();
  for (const o of document.querySelectorAll('#painel .linha-item.pasta output')) itens[o.id.slice(5)] = 'pasta-da-execucao';
  for (const c of document.querySelectorAll('#painel input[data-arquivo]')) if (c.files.length) itens[c.dataset.arquivo] = nomeDoEnvio(c.files[0]);
  const r = await api('POST', '/api/telas/' + encodeURIComponent(tela) + '/avaliar', { itens });
  if (r.status !== 200) return;
  // The hour item keeps the hours typed: the screen answers its minutes.
  const emHoras = horasDoPainel();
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
    if (document.activeElement !== c && i.valor !== undefined && c.value !== i.valor && c.tagName !== 'SELECT' && c.type !== 'file') {
      c.value = i.valor;
      pedirNome(c, 0);  // the screen's value names another code
    }
  }
  const recusas = r.json.recusas.map((x) => ({item: x.item, erro: x.mensagem}));
  mostrarUnidadeHoras();
  const h = horasDoPainel();
  if (h && h.erro) recusas.unshift({item: h.alias, erro: h.erro});
  mostrarRecusas(recusas);
}

function mostrarRecusas(recusas) {
  for (const e of document.querySelectorAll('#painel .recusa')) e.remove();
  $('painel-erro').textContent = '';
  for (const x of recusas) {
    const c = x.item ? $(idItem(x.item)) : null;
    if (c) {
      const aviso = el('p', { class: 'recusa', id: 'recusa-' + x.item, role: 'alert', texto: x.erro });
      c.closest('.linha-item').after(aviso);
      c.setAttribute('aria-describedby', aviso.id);
    } else {
      $('painel-erro').textContent = x.erro;
    }
  }
}

// The selection's value for an item that names the selected company,
// period or competence (by its dictionary and caption), else null.
function valorDaSelecao(item) {
  const dic = (item.dictionary || '').toUpperCase();
  const rotulo = semAcento(item.caption || '').trim();
  const p = periodoSelecionado();
  if (dic === 'CODIGOEMPRESA' && /^empresas?( ativa)?$/.test(rotulo)) return estado.selecao.CodigoEmpresa || null;
  if (dic === 'CODIGOPERCALCULO' && /^periodo( de calculo)?$/.test(rotulo)) return estado.selecao.CodigoPerCalculo || null;
  if (item.type === 'mês/ano' && /^competencia$/.test(rotulo) && p) return (p.competencia || '').slice(3) || null;
  return null;
}

// A folder of the server the run writes into: the run's own folder.
function ehPasta(item) {
  if (item.path) return item.path.kind === 'folder' && !item.path.read;
  return (item.dictionary || '').toUpperCase() === 'DICDIRETORIO';
}

async function abrirTela(classe, titulo, opcoes) {
  if (!(opcoes && opcoes.semFoco) && !podeSair()) return;
  estado.gradeAlterada = false;
  pararAcompanhamento();
  // Each screen has its own address, so Back and Forward stay in the page.
  const endereco = '#tela/' + encodeURIComponent(classe);
  if (!(opcoes && opcoes.semHistorico) && location.hash !== endereco) history.pushState({ classe, titulo }, '', endereco);
  const principal = $('principal');
  principal.replaceChildren(el('p', { class: 'dica', texto: 'Carregando ' + titulo + '…' }));
  const r = await api('GET', '/api/telas/' + encodeURIComponent(classe));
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
      controle = el('div', { class: 'linha-item' + (partes.length > 1 ? ' com-pesquisa' : '') }, ...partes,
        daSelecao ? el('span', { class: 'da-selecao', texto: 'da seleção' }) : null);
    }
    if (!item.visible) { rotulo.hidden = true; controle.hidden = true; }
    painel.append(rotulo, controle);
  }
  const pdf = el('input', { type: 'checkbox', id: 'gerar-pdf', checked: !!t.report, disabled: !!t.report });
  // The screen's own refusals, in Portuguese beside the field, in place of
  // the browser's validation bubble.
  const form = el('form', { id: 'painel', novalidate: true, 'data-classe': classe, 'data-titulo': titulo, 'data-relatorio': t.report ? '1' : null,
    onsubmit: (ev) => { ev.preventDefault(); executar(classe, t, []); } },
    el('h2', { texto: titulo }),
    ...(t.report ? [el('p', { class: 'dica', texto: 'Formulário impresso pelo nome (' + classe + '): sai num PDF, um por rescisão do período ou do contrato informado.' })] : []),
    ...(t.labels || []).filter((l) => l.caption).map((l) => el('p', { class: 'dica', texto: l.caption })),
    painel,
    el('p', { id: 'painel-erro', class: 'erro', role: 'alert' }),
    el('div', { class: 'acoes' },
      el('button', { type: 'submit', id: 'executar', texto: t.report ? 'Imprimir' : 'Executar' }),
      el('span', { class: 'caixa' }, pdf, el('label', { for: 'gerar-pdf', class: 'inline', texto: 'Imprimir o relatório em PDF' }))));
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

// --- runs -----------------------------------------------------------------------------

function confirmarExecucao(titulo, executarTela) {
  const d = $('dialogo-confirmar');
  $('confirmar-texto').textContent = 'Executar "' + titulo + '" agora? A tela pode gravar arquivos ou dados.';
  $('confirmar-executar').onclick = () => { d.close(); executarTela(); };
  $('confirmar-cancelar').onclick = () => d.close();
  d.showModal();
  $('confirmar-executar').focus();
}

// A file picked for a file item: its plain name (letters, digits, "_-. ").
function nomeDoEnvio(f) { return f.name.replace(/[^A-Za-z0-9_.\- ]/g, '_').replace(/^\.+/, '_') || 'arquivo'; }

function base64DoArquivo(f) {
  return new Promise((ok, falha) => {
    const r = new FileReader();
    r.onload = () => ok(String(r.result).replace(/^[^,]*,/, ''));
    r.onerror = () => falha(r.error);
    r.readAsDataURL(f);
  });
}

async function executar(classe, tela, botoes, grades) {
  const corpo = { tela: classe, itens: valoresDoPainel(), pdf: $('gerar-pdf') ? $('gerar-pdf').checked : false };
  for (const c of document.querySelectorAll('#painel input[data-arquivo]')) {
    if (c.disabled || !c.files.length) continue;
    const nome = nomeDoEnvio(c.files[0]);
    corpo.arquivos = corpo.arquivos || {};
    corpo.arquivos[nome] = await base64DoArquivo(c.files[0]);
    corpo.itens[c.dataset.arquivo] = nome;
  }
  const gi = {};
  for (const caixa of document.querySelectorAll('#painel [data-grade-item]')) {
    const csv = csvDaTabela(caixa.querySelector('table'));
    if (csv.split('\n').length > 2) gi[caixa.dataset.gradeItem] = csv;
  }
  if (Object.keys(gi).length) corpo.grades_itens = gi;
  if (grades && Object.keys(grades).length) corpo.grades = grades;
  if (botoes.length) corpo.botoes = botoes;
  const h = horasDoPainel();
  if (h && h.erro) {
    mostrarRecusas([{item: h.alias, erro: h.erro}]);
    return;
  }
  mostrarRecusas([]);
  $('executar').disabled = true;
  const r = await api('POST', '/api/execucoes', corpo);
  $('executar').disabled = false;
  if (r.status === 422 && r.json.item) { mostrarRecusas([{ item: r.json.item, erro: r.json.erro }]); return; }
  if (r.status !== 201) { mostrarRecusas([{ erro: r.json.erro || ('Falha ao executar (' + r.status + ').') }]); return; }
  estado.execucao = { id: r.json.id, classe, tela, resultados: classe === 'TnmoxDPCalculo' };
  const sec = $('execucao');
  sec.replaceChildren(el('h2', { texto: 'Execução' }),
    el('progress', { id: 'progresso', max: '1' }), el('p', { id: 'progresso-texto', class: 'dica' }),
    el('div', { class: 'acoes' }, el('button', { type: 'button', id: 'cancelar', class: 'secundario', texto: 'Cancelar execução', onclick: cancelar })),
    el('div', { id: 'resultado' }));
  acompanhar();
}

function pararAcompanhamento() {
  clearTimeout(estado.relogio);
  estado.relogio = null;
  const d = $('dialogo-pergunta');
  if (d && d.open) d.close();
}

async function cancelar() {
  if (!estado.execucao) return;
  await api('DELETE', '/api/execucoes/' + estado.execucao.id);
}

function perguntar(id, pergunta) {
  const d = $('dialogo-pergunta');
  if (d.open) return;
  $('pergunta-texto').textContent = pergunta.texto;
  const caixa = $('pergunta-botoes');
  caixa.replaceChildren(...pergunta.botoes.map((b) => el('button', {
    type: 'button', texto: b, onclick: async () => {
      // A state asked for before the answer is stale: it would ask again.
      estado.seqResposta = seqAcompanhar + 1;
      d.close();
      await api('POST', '/api/execucoes/' + id + '/resposta', { botao: b });
      acompanhar();
    },
  })));
  d.showModal();
  caixa.firstChild.focus();
}

let seqAcompanhar = 0;
async function acompanhar() {
  clearTimeout(estado.relogio);
  const ex = estado.execucao;
  if (!ex) return;
  const meu = ++seqAcompanhar;
  const r = await api('GET', '/api/execucoes/' + ex.id);
  if (r.status !== 200 || !estado.execucao || estado.execucao.id !== ex.id) return;
  if (meu < (estado.seqResposta || 0)) return;
  const e = r.json;
  const barra = $('progresso');
  if (e.progresso && barra) {
    barra.max = Math.max(1, e.progresso.total || 1);
    barra.value = Math.min(barra.max, e.progresso.posicao || 0);
    $('progresso-texto').textContent = e.progresso.texto || '';
  }
  if (e.estado === 'aguardando_resposta' && e.pergunta) perguntar(ex.id, e.pergunta);
  if (e.estado === 'executando' || e.estado === 'aguardando_resposta') {
    estado.relogio = setTimeout(acompanhar, 400);
    return;
  }
  concluir(ex, e);
}

// The run's end in words; its exit code only as detail.
function fimEmPalavras(e) {
  const m = (e.mensagem || '').trim();
  if (e.estado === 'concluida') return 'Concluída';
  if (e.estado === 'cancelada') return 'Cancelada' + (m ? ': ' + m : '');
  return 'Falhou' + (m ? ': ' + m : '');
}

// Where a notice belongs, as the command line prints it.
function ondeDoAviso(a) {
  const partes = [];
  if (a.empresa !== undefined && a.empresa !== null) partes.push('Empresa: ' + a.empresa);
  if (a.estabelecimento !== undefined && a.estabelecimento !== null) partes.push('Estabelecimento: ' + a.estabelecimento);
  if (a.contrato !== undefined && a.contrato !== null) partes.push('Contrato: ' + a.contrato);
  return partes.length ? ' (' + partes.join(', ') + ')' : '';
}

function classeDoTipo(tipo) { return tipo ? semAcento(tipo).replace(/[^a-z]/g, '') : ''; }

function arvore(avisos) {
  const lista = el('ul');
  for (const a of avisos) {
    const texto = (a.tipo ? '[' + a.tipo + '] ' : '') + a.texto + ondeDoAviso(a);
    const classe = ((a.tipo || '') + ' ' + classeDoTipo(a.tipo)).trim();
    if (a.filhos && a.filhos.length) {
      lista.append(el('li', { class: classe }, el('details', { open: true, class: classe }, el('summary', {}, el('pre', { texto })), arvore(a.filhos))));
    } else {
      lista.append(el('li', { class: classe }, el('pre', { texto })));
    }
  }
  return lista;
}

function urlArquivo(id, nome) { return '/api/execucoes/' + id + '/arquivos/' + nome.split('/').map(encodeURIComponent).join('/'); }

function linkArquivo(id, nome) {
  const url = urlArquivo(id, nome);
  const pdf = nome.toLowerCase().endsWith('.pdf');
  return el('a', { href: url, target: pdf ? '_blank' : null, rel: pdf ? 'noopener' : null, download: pdf ? null : nome.split('/').pop(), texto: nome });
}

// A file's link, with its caption beside it when the screen gave one.
function itemArquivo(id, nome, legendas) {
  const legenda = legendas && legendas[nome];
  return el('li', {}, linkArquivo(id, nome), legenda ? el('span', { class: 'legenda-arquivo', texto: ' — ' + legenda }) : null);
}

// The run's files by their folder ("banco/BB0001.0001"), each one to download.
function listaArquivos(id, arquivos, legendas) {
  const pastas = new Map();
  for (const n of arquivos) {
    const i = n.lastIndexOf('/');
    const pasta = i < 0 ? '' : n.slice(0, i);
    if (!pastas.has(pasta)) pastas.set(pasta, []);
    pastas.get(pasta).push(n);
  }
  const ul = el('ul', { id: 'arquivos' });
  for (const [pasta, nomes] of pastas) {
    const itens = nomes.map((n) => itemArquivo(id, n, legendas));
    if (!pasta) ul.append(...itens);
    else ul.append(el('li', { class: 'pasta' }, el('span', { class: 'grupo', texto: pasta + '/' }), el('ul', {}, ...itens)));
  }
  return ul;
}

// --- a zip of the run's files, made in the page (stored, no compression) ---

const tabelaCrc = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) { let c = n; for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1; t[n] = c >>> 0; }
  return t;
})();
function crc32(u) { let c = 0xffffffff; for (let i = 0; i < u.length; i++) c = tabelaCrc[(c ^ u[i]) & 0xff] ^ (c >>> 8); return (c ^ 0xffffffff) >>> 0; }

function montarZip(arquivos) {
  const partes = [], central = [];
  let pos = 0;
  const enc = new TextEncoder();
  for (const { nome, dados } of arquivos) {
    const n = enc.encode(nome);
    const crc = crc32(dados);
    const cab = new DataView(new ArrayBuffer(30));
    cab.setUint32(0, 0x04034b50, true); cab.setUint16(4, 20, true); cab.setUint16(6, 0x0800, true);
    cab.setUint32(14, crc, true); cab.setUint32(18, dados.length, true); cab.setUint32(22, dados.length, true);
    cab.setUint16(26, n.length, true);
    const c = new DataView(new ArrayBuffer(46));
    c.setUint32(0, 0x02014b50, true); c.setUint16(4, 20, true); c.setUint16(6, 20, true); c.setUint16(8, 0x0800, true);
    c.setUint32(16, crc, true); c.setUint32(20, dados.length, true); c.setUint32(24, dados.length, true);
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

async function baixarZip(id, arquivos, nomeZip, aviso) {
  aviso.textContent = 'Preparando o zip…';
  const lidos = [];
  for (const nome of arquivos) {
    const r = await fetch(urlArquivo(id, nome), { credentials: 'same-origin' });
    if (!r.ok) { aviso.textContent = 'Não foi possível ler ' + nome + ' (' + r.status + ').'; return; }
    lidos.push({ nome, dados: new Uint8Array(await r.arrayBuffer()) });
  }
  const a = el('a', { href: URL.createObjectURL(montarZip(lidos)), download: nomeZip });
  document.body.append(a); a.click(); a.remove();
  aviso.textContent = '';
}

async function concluir(ex, e) {
  estado.execucao = null;
  if ($('dialogo-pergunta').open) $('dialogo-pergunta').close();
  if ($('cancelar')) $('cancelar').remove();
  const barra = $('progresso');
  // The bar ends full on success and stops where it was otherwise.
  if (barra) {
    if (e.estado === 'concluida') barra.value = barra.max;
    else { barra.value = barra.value || 0; barra.classList.add('parada'); }
  }
  if ($('progresso-texto')) $('progresso-texto').textContent = '';
  const res = $('resultado');
  if (!res) return;
  res.replaceChildren(el('p', { id: 'estado-execucao', class: e.estado === 'concluida' ? 'sucesso' : 'erro' },
    fimEmPalavras(e), el('span', { class: 'detalhe', texto: ' (código ' + e.codigo_saida + ')' })));
  if (e.avisos.length) res.append(el('h3', { texto: 'Avisos' }), el('div', { class: 'avisos', id: 'avisos' }, arvore(e.avisos)));
  if (e.mensagens && e.mensagens.length) res.append(el('ul', {}, ...e.mensagens.map((m) => el('li', { texto: Array.isArray(m) ? m[1] : (m.text || JSON.stringify(m)) }))));
  if (e.arquivos.length) {
    res.append(el('h3', {texto: 'Arquivos gravados'}), listaArquivos(e.id, e.arquivos, e.legendas));
    if (e.arquivos.length > 1) {
      const aviso = el('span', { class: 'dica', 'aria-live': 'polite' });
      res.append(el('div', { class: 'acoes' }, el('button', { type: 'button', id: 'baixar-zip', class: 'secundario',
        texto: 'Baixar todos (zip)', onclick: () => baixarZip(e.id, e.arquivos, ex.classe + '.zip', aviso) }), aviso));
    }
  } else res.append(el('p', { class: 'dica', texto: 'Nenhum arquivo gravado.' }));
  if (e.estado === 'concluida' && ex.resultados) mostrarLinksResultados(res);
  if (e.estado === 'concluida' && (ex.tela.grids || []).some((g) => !g.item)) await mostrarGrades(ex, e);
}

// After a calculation: the month's results and the payslips of the selection.
function mostrarLinksResultados(res) {
  const p = periodoSelecionado();
  const sel = { CODIGOEMPRESA: estado.selecao.CodigoEmpresa || '', CODIGOPERCALCULO: estado.selecao.CodigoPerCalculo || '' };
  res.append(el('h3', { texto: 'Resultados' }), el('div', { class: 'acoes' },
    el('button', { type: 'button', id: 'ver-resultados', texto: 'Ver os resultados do mês' + (p ? ' (' + nomePeriodo(p) + ')' : ''),
      onclick: () => abrirConsultas('ResultadoFolhaDemo01', sel) }),
    el('button', { type: 'button', id: 'ver-holerites', class: 'secundario', texto: 'Imprimir os holerites',
      onclick: () => abrirTela('TnMoxDPHoleriteRelGrafico', 'Relatório envelope de pagamento') })));
}

// A grid screen after its run: its grids as tables (ticks and editable
// cells), and its buttons, which run it again with the edited rows.
async function mostrarGrades(ex, e) {
  const res = $('resultado');
  const form = el('div', { id: 'grades' });
  const formGrades = ex.tela.grids.filter((g) => !g.item);
  for (const g of formGrades) {
    // The grid's rows as the run wrote them (JSON: an array of objects).
    const nome = [ex.classe + '_' + g.name, ex.classe].flatMap((n) => [n + '.json', n + '.csv']).find((n) => e.arquivos.includes(n));
    let linhas = [];
    if (nome) {
      const r = await fetch('/api/execucoes/' + e.id + '/arquivos/' + encodeURIComponent(nome), { credentials: 'same-origin' });
      if (r.ok && nome.endsWith('.json')) linhas = (await r.json()).map((l) => Object.fromEntries(Object.entries(l).map(([k, v]) => [k, valorCsv(v)])));
      else if (r.ok) linhas = lerCsv(await r.text());
    }
    form.append(el('h3', { texto: g.caption || g.name }), tabelaGrade(g, linhas));
  }
  const botoes = (ex.tela.actions || []).filter((a) => a.visible !== false);
  form.append(el('div', { class: 'acoes' }, ...botoes.map((b) => el('button', {
    type: 'button', disabled: !b.enabled, texto: (b.caption || b.name).replace(/&(.)/g, '$1'),
    onclick: () => {
      if (recusarHorasGrade(form)) return;
      const grades = {};
      for (const g of formGrades) {
        const t = form.querySelector('table[data-grade="' + CSS.escape(g.name) + '"]');
        grades[g.name] = csvDaTabela(t, [...g.columns.map((c) => c.name), '_EXCLUIR']);
      }
      estado.gradeAlterada = false;
      executar(ex.classe, ex.tela, [b.name], grades);
    },
  }))));
  // A grid without a button to send it is for reading only.
  if (!botoes.some((b) => b.enabled)) {
    for (const c of form.querySelectorAll('input, button.pesquisar-celula')) c.disabled = true;
    form.prepend(el('p', { class: 'dica', id: 'grade-leitura', texto: 'Grade só para leitura: esta tela não tem botão que grave alterações.' }));
  } else {
    form.addEventListener('input', () => { estado.gradeAlterada = true; });
    form.addEventListener('change', () => { estado.gradeAlterada = true; });
  }
  res.append(form);
}

// Edits of a grid not yet sent are never thrown away silently.
function podeSair() {
  if (!estado.gradeAlterada || !$('grades')) return true;
  if (!window.confirm('As alterações da grade ainda não foram gravadas (nenhum botão da tela foi pressionado). Descartá-las?')) return false;
  estado.gradeAlterada = false;
  return true;
}
window.addEventListener('beforeunload', (ev) => { if (estado.gradeAlterada && $('grades')) { ev.preventDefault(); ev.returnValue = ''; } });

// A run still going when the page closes is stopped, as Ctrl+C stops it.
window.addEventListener('pagehide', () => {
  if (!estado.execucao || !estado.csrf) return;
  fetch('/api/execucoes/' + estado.execucao.id, { method: 'DELETE', keepalive: true, credentials: 'same-origin', headers: { 'X-CSRF-Token': estado.csrf } });
});

$('dialogo-pergunta').addEventListener('cancel', (ev) => ev.preventDefault());

// --- consultations ----------------------------------------------------------------------

// A stored consultation's parameter taken from the selection, by its name.
function parametroDaSelecao(nome) {
  const n = nome.toUpperCase().replace(/^P/, '');
  const p = periodoSelecionado();
  if (n === 'CODIGOEMPRESA') return estado.selecao.CodigoEmpresa || '';
  if (n === 'CODIGOPERCALCULO') return estado.selecao.CodigoPerCalculo || '';
  if (n === 'COMPET' && p) return p.competencia || '';
  return '';
}

// The consultations with a description first, by it (the name beside it);
// those without one after, by name, in a group of their own.
function opcoesConsultas(consultas) {
  const opcao = (c) => el('option', { value: c.nome, texto: c.descricao ? c.descricao + ' (' + c.nome + ')' : c.nome });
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

async function abrirConsultas(escolhida, valores) {
  if (!podeSair()) return;
  estado.gradeAlterada = false;
  pararAcompanhamento();
  const principal = $('principal');
  const r = await api('GET', '/api/consultas');
  if (r.status !== 200) { principal.replaceChildren(el('p', { class: 'erro', texto: r.json.erro })); return; }
  const lista = el('select', {id: 'consulta-nome'}, ...opcoesConsultas(r.json.consultas));
  const params = el('div', { class: 'painel', id: 'consulta-parametros' });
  const mostrarParams = () => {
    const c = r.json.consultas.find((x) => x.nome === lista.value);
    params.replaceChildren(...(c ? c.parametros : []).flatMap((p) => [
      el('label', { for: 'cp-' + p.nome, texto: p.descricao || p.nome + ' (' + p.tipo + ')' }),
      el('div', { class: 'linha-item' }, el('input', { id: 'cp-' + p.nome, 'data-parametro': p.nome, type: 'text',
        value: (valores && valores[p.nome] !== undefined ? valores[p.nome] : parametroDaSelecao(p.nome)) || null }))]));
  };
  lista.addEventListener('change', mostrarParams);
  const form = el('form', { id: 'form-consulta', onsubmit: (ev) => { ev.preventDefault(); consultar(); } },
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
  if (escolhida) consultar(); else lista.focus();
}

// Values the Brazilian way: money with two decimals, dates dd/mm/aaaa.
const formatoDinheiro = new Intl.NumberFormat('pt-BR', { minimumFractionDigits: 2, maximumFractionDigits: 2 });
const formatoInteiro = new Intl.NumberFormat('pt-BR', { maximumFractionDigits: 0, useGrouping: false });
function textoBrasileiro(v, tipo) {
  if (v === null || v === undefined) return '';
  if (typeof v === 'number') return tipo === 'decimal' ? formatoDinheiro.format(v) : formatoInteiro.format(v);
  const d = /^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}:\d{2}(?::\d{2})?))?/.exec(String(v));
  if (d) return d[3] + '/' + d[2] + '/' + d[1] + (d[4] && d[4] !== '00:00:00' && d[4] !== '00:00' ? ' ' + d[4] : '');
  return String(v);
}

async function consultar() {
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
  const cab = el('tr', {}, ...colunas.map((c, i) => el('th', { scope: 'col', tabindex: '0', texto: c, 'aria-sort': 'none',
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
    const resp = await fetch('/api/consultas/' + encodeURIComponent(nome) + '?' + q.toString() + '&formato=csv', { credentials: 'same-origin' });
    if (!resp.ok) { $('consulta-erro').textContent = 'Não foi possível gerar o CSV (' + resp.status + ').'; return; }
    const a = el('a', { href: URL.createObjectURL(await resp.blob()), download: nome + '.csv' });
    document.body.append(a); a.click(); a.remove();
  };
  const escolhida = $('consulta-nome').selectedOptions[0];
  sec.replaceChildren(el('h3', { id: 'consulta-titulo', texto: escolhida ? escolhida.textContent : nome }),
    el('p', { texto: linhas.length + ' linha(s).' }),
    el('button', { type: 'button', id: 'baixar-csv', class: 'secundario', texto: 'Baixar CSV', onclick: csv }),
    el('div', { class: 'grade' }, el('table', { id: 'tabela-consulta' }, el('thead', {}, cab), corpo)));
}

// --- start ------------------------------------------------------------------------------

document.addEventListener('DOMContentLoaded', async () => {
  $('form-entrada').addEventListener('submit', entrar);
  $('sair').addEventListener('click', sair);
  $('form-selecao').addEventListener('submit', confirmarSelecao);
  $('sel-empresa').addEventListener('change', () => { preencherPeriodos(); marcarSelecaoPendente(); });
  $('sel-periodo').addEventListener('change', marcarSelecaoPendente);
  $('busca').addEventListener('input', filtrarMenu);
  $('abrir-consultas').addEventListener('click', () => abrirConsultas());
  $('abrir-inicio').addEventListener('click', () => mostrarInicio());
  window.addEventListener('popstate', () => abrirEndereco());
  configurarPesquisa();
  const r = await api('GET', '/api/sessao');
  const csrf = localStorage.getItem('folha-csrf');
  if (r.status === 200 && csrf)
    iniciar(Object.assign(r.json, {csrf}));
  else
    mostrarEntrada();
});
