// The menu of the loaded screens (categories merged by caption), its search
// (ranked by caption, category, what a screen works on and class), the home page of the work areas
// and the configuration the runs read.
import { $, estado, el, api, semAcento, consultaDaSelecao } from './comum.js';
import { abrirTela } from './painel.js';
import { podeSair } from './grades.js';
import { novaPagina } from './execucao.js';

// A category's caption without its ordering code ("00 Interno" -> "Interno").
export function semCodigo(nome) { return (nome || '').replace(/^\s*\d+\s+/, '').trim(); }

// Categories of the same caption (codes apart, singular or plural) merged;
// screens without a caption and empty categories left out.
export function juntarCategorias(lista) {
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

export function botaoTela(t, caminho, extra) {
  const motivo = t.habilitada ? null : (t.motivo || 'Desabilitada para a empresa selecionada');
  return el('button', {
    type: 'button', 'data-classe': t.classe, disabled: !t.habilitada, title: t.classe,
    'aria-describedby': null, onclick: () => abrirTela(t.classe, t.titulo),
  }, t.titulo, extra ? el('span', { class: 'caminho', texto: ' ' + extra }) : null,
  motivo ? el('span', { class: 'motivo', texto: ' (' + motivo + ')' }) : null);
}

export function montarCategoria(c) {
  const lista = el('ul');
  for (const t of c.telas) lista.append(el('li', {}, botaoTela(t)));
  const d = el('details', {}, el('summary', { texto: c.nome }), lista);
  for (const sub of c.categorias || []) d.append(montarCategoria(sub));
  return d;
}

// Every screen of the menu with the words it is found by.
export function indexarMenu(categorias, caminho, r) {
  for (const c of categorias) {
    const aqui = caminho.concat(c.nome);
    for (const t of c.telas) r.push({ tela: t, caminho: aqui.join(' / '), titulo: semAcento(t.titulo), categoria: semAcento(aqui.join(' ')), classe: semAcento(t.classe),
      palavras: semAcento((t.palavras || []).join(' ')) });
    indexarMenu(c.categorias || [], aqui, r);
  }
  return r;
}

// Words of the search against a screen: the caption counts most, its start
// more than its middle; then the category, the words of what the screen
// works on (`palavras`: "horas extras", "folha mensal"), the class name. A
// word matches a word starting with it, or its stem (the word less its
// last letter: "banco" finds "bancária").
export function pontuar(entrada, palavras, termo) {
  const palavrasDe = (t) => t.split(/[^a-z0-9]+/).filter(Boolean);
  const tit = palavrasDe(entrada.titulo);
  const cat = palavrasDe(entrada.categoria);
  const extras = palavrasDe(entrada.palavras || '');
  let total = 0;
  for (const p of palavras) {
    const raiz = p.length > 4 ? p.slice(0, -1) : p;
    const casa = (w) => w.startsWith(p) || (raiz.length > 3 && w.startsWith(raiz));
    if (tit.some(casa)) total += tit[0] && casa(tit[0]) ? 30 : 20;
    else if (cat.some(casa)) total += 8;
    else if (extras.some(casa)) total += 5;
    else if (entrada.classe.includes(raiz)) total += 3;
    else return 0;
  }
  if (entrada.titulo === termo) total += 100;
  else if (entrada.titulo.startsWith(termo)) total += 40;
  return total - tit.length * 0.5;
}

export async function carregarMenu() {
  const r = await api('GET', '/api/menu?' + consultaDaSelecao());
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
  // The entries of the work areas are found too (the forms printed by name;
  // one no run opens, grey with its reason).
  const vistas = new Set(estado.indice.map((e) => e.tela.classe));
  const daArea = (itens, caminho) => {
    for (const i of itens) {
      if (i.children && i.children.length) daArea(i.children, caminho.concat(i.caption));
      else if (i.class && (i.registered || i.report) && !vistas.has(i.class)) {
        vistas.add(i.class);
        const tela = { classe: i.class, titulo: i.caption, habilitada: i.enabled !== false, motivo: i.reason || (i.enabled === false ? 'não disponível' : null) };
        estado.indice.push({ tela, caminho: caminho.join(' / '), titulo: semAcento(i.caption), categoria: semAcento(caminho.join(' ')), classe: semAcento(i.class), daArea: true });
      }
    }
  };
  for (const a of estado.areas) daArea(a.itens, ['Áreas de Trabalho', a.titulo]);
  menu.replaceChildren(...estado.menu.map(montarCategoria));
  filtrarMenu();
  if (!$('painel') && $('inicio')) mostrarInicio({ semHistorico: true });
}

// The search: the server ranks the menu's screens for the clerk's words
// (GET /api/menu/busca, which also knows what each screen works on), the
// work areas' forms follow them; a server without that call, or one that
// fails, leaves the page's own ranking of the menu. One request per pause in
// typing, the later answer winning.
let numeroBusca = 0, esperaBusca = null, buscaEmCurso = Promise.resolve();
export function filtrarMenu() {
  const texto = $('busca').value.trim();
  const termo = semAcento(texto);
  const resultados = $('menu-resultados');
  $('menu').hidden = !!termo;
  const numero = ++numeroBusca;
  clearTimeout(esperaBusca);
  if (!termo) { resultados.replaceChildren(); resultados.hidden = true; return; }
  const palavras = termo.split(/\s+/).filter(Boolean);
  const locais = (estado.indice || []).map((e) => ({ e, n: pontuar(e, palavras, termo) })).filter((x) => x.n > 0)
    .sort((a, b) => b.n - a.n).map((x) => x.e);
  // The results of the words before are not these words'.
  resultados.hidden = false;
  resultados.replaceChildren(el('p', { class: 'dica', texto: 'Buscando…' }));
  // One search at a time: a pause while the previous one is still answered
  // waits for it, and words typed meanwhile skip it.
  esperaBusca = setTimeout(() => { buscaEmCurso = buscaEmCurso.then(async () => {
    if (numero !== numeroBusca) return;  // later words have their own search
    const r = await api('GET', '/api/menu/busca?texto=' + encodeURIComponent(texto) + '&' + consultaDaSelecao());
    if (numero !== numeroBusca) return;  // a later search answers
    let achados = locais;
    if (r.status === 200 && Array.isArray(r.json.telas)) {
      const vistas = new Set(r.json.telas.map((t) => t.classe));
      achados = r.json.telas.map((t) => ({ tela: t, caminho: t.caminho || '' }))
        .concat(locais.filter((e) => e.daArea && !vistas.has(e.tela.classe)));
    }
    achados = achados.slice(0, 40);
    resultados.hidden = false;
    resultados.replaceChildren(el('p', { class: 'dica', texto: achados.length ? achados.length + ' tela(s) para "' + texto + '":' : 'Nenhuma tela encontrada.' }),
      el('ul', {}, ...achados.map((e) => el('li', {}, botaoTela(e.tela, e.caminho)))));
  }).catch(() => {}); }, 200);
}

// The home page: the work areas by task, each entry opening its screen or
// form; an entry this installation lacks is shown with the reason.
export function mostrarInicio(opcoes) {
  if (!podeSair()) return;
  novaPagina();
  if (!(opcoes && opcoes.semHistorico) && location.hash) history.pushState({}, '', location.pathname);
  const principal = $('principal');
  const secoes = [];
  const itens = (lista) => el('ul', {}, ...lista.map((i) => {
    if (i.children && i.children.length) return el('li', {}, el('span', { class: 'grupo', texto: i.caption }), itens(i.children));
    if (!i.class) return el('li', { texto: i.caption });
    // An entry no run opens (a record form): grey, with the server's reason.
    if (i.enabled === false) return el('li', { class: 'indisponivel' }, i.caption, el('span', { class: 'motivo', texto: ' (' + (i.reason || 'não disponível') + ')' }));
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
export async function mostrarConfiguracao() {
  const r = await api('GET', '/api/configuracao');
  const sec = $('configuracao');
  if (!sec || r.status !== 200) return;
  const c = r.json;
  sec.replaceChildren(el('h3', { texto: 'Configuração' }),
    el('ul', {}, ...c.chaves.map((k) => el('li', { id: 'config-' + k.chave },
      el('strong', { texto: k.descricao + ': ' }),
      k.definida === false ? 'pela data da lei (ligado nas competências a partir de 03/2024, desligado antes)'
        : (k.ligada ? 'ligado' : 'desligado'),
      el('span', { class: 'dica', texto: ' (' + k.chave + (k.definida === false ? '=1 ou =0 o fixa em todas as competências'
        : '=' + (k.ligada ? '0 desliga' : '1 liga')) + ', na seção [' + c.secao + '] de ' +
        c.arquivo + (c.existe ? '' : ', arquivo ainda não criado') + '; lido a cada execução)' })))));
}
