// Grids: a grid item or a form's grid as an editable table, its rows as the
// CSV of a --grade file, the rows a run wrote read back, and the edits not
// yet sent never thrown away silently.
import { $, estado, el, cabecalhosSessao } from './comum.js';
import { acompanharNome, definirNome, pedirNome } from './nomes.js';
import { pedirPesquisa, abrirPesquisa } from './pesquisa.js';
import { horasNaLinha, valorDaCelula, recusarHorasGrade } from './horas.js';
import { executar } from './execucao.js';

// A grid item or a grid of the form as an editable table.
export function tabelaGrade(grade, linhas) {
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
        // A stored row's key: shown, its code's name under it.
        tr.append(el('td', { 'data-coluna': c.name, 'data-valor': v, class: c.lookupList ? 'com-pesquisa' : null }, v,
          c.lookupList ? el('span', { class: 'nome-codigo' }) : null));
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
  // The table says when the loaded rows' names are all asked for.
  if ((linhas || []).length) nomesDaGrade(corpo, grade, colunas).finally(() => { corpo.dataset.nomes = 'lidos'; });
  const tabela = el('table', { class: 'grade-tabela', 'data-grade': grade.name },
    el('thead', {}, el('tr', {}, ...(grade.delete && !grade.item ? [el('th', { scope: 'col', texto: 'Excluir' })] : []),
      ...colunas.map((c) => el('th', { scope: 'col', title: c.name, texto: c.caption || c.name })))), corpo);
  const caixa = el('div', { class: 'grade' }, tabela);
  if (grade.insert || grade.item) caixa.append(el('button', { type: 'button', class: 'secundario', texto: 'Adicionar linha', onclick: () => adicionar(null) }));
  return caixa;
}

// A code as the look-up's rows name it ("020" is 20).
const codigoNormal = (v) => { const t = String(v ?? '').trim(); return /^\d+$/.test(t) ? String(Number(t)) : t; };

// The names of the codes of the rows a run loaded: one look-up request per
// column (its first 500 rows), not one per cell; a code past them is asked
// alone, and one the look-up lacks is said so.
async function nomesDaGrade(corpo, grade, colunas) {
  for (const c of colunas.filter((x) => x.lookupList)) {
    const celulas = Array.from(corpo.querySelectorAll('[data-coluna="' + CSS.escape(c.name) + '"]'))
      .filter((x) => codigoNormal(x.tagName === 'TD' ? x.dataset.valor : x.value) !== '');
    if (!celulas.length) continue;
    const r = await pedirPesquisa(c.name, { grade: grade.name, limite: 500 });
    if (r.status !== 200) continue;
    const nomes = new Map(r.json.linhas.map((l) => [codigoNormal(l.chave), l.descricao || '']));
    const completa = r.json.linhas.length >= r.json.total;
    for (const x of celulas) {
      const codigo = x.tagName === 'TD' ? x.dataset.valor : x.value;
      // Code 0 the look-up lacks is "none" (a row without it), not a fault.
      const nenhum = codigoNormal(codigo) === '0' && !nomes.has('0');
      const nome = nenhum ? '' : nomes.get(codigoNormal(codigo));
      if (x.tagName === 'INPUT') {
        if (x.value !== codigo) continue;  // typed meanwhile: its own request
        if (nome !== undefined) definirNome(x, nome);
        else if (!completa) pedirNome(x, 0);
        else definirNome(x, 'Código ' + codigo.trim() + ' não encontrado.', true);
      } else {
        const rotulo = x.querySelector('.nome-codigo');
        if (!rotulo) continue;
        rotulo.textContent = nome !== undefined ? nome : completa ? 'Código ' + codigo.trim() + ' não encontrado.' : '';
        rotulo.classList.toggle('nome-desconhecido', nome === undefined);
      }
    }
  }
}

// The table's rows as the CSV a --grade file holds (";", header of the
// columns); the table keeps which of its rows each line of the CSV is
// (empty rows are not sent), to mark the one the screen refuses.
export function csvDaTabela(tabela, colunas) {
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
  const enviadas = linhas.map((l, i) => ({ l, i })).filter(({ l }) => todas.some((n) => l[n] !== ''));
  tabela.linhasEnviadas = enviadas.map(({ i }) => i);
  return [todas.join(';'), ...enviadas.map(({ l }) => todas.map((n) => campo(l[n])).join(';'))].join('\n') + '\n';
}

// A grid's refusal of one of the rows sent ({grade or item, linha, coluna,
// motivo}): its cell (or its row) marked, and the screen's words by the
// row and column the clerk sees, never by the file the rows went in. A
// refusal of a grid item is said beside the item (the answer, for
// mostrarRecusas); of a form's grid, below the grid. Answers the words,
// or null when the grid is not on the page.
export function marcarRecusaGrade(recusa) {
  for (const c of document.querySelectorAll('.grade-tabela .nao-lido')) { c.classList.remove('nao-lido'); c.removeAttribute('aria-invalid'); }
  for (const p of document.querySelectorAll('.recusa-grade')) p.remove();
  const tabela = recusa.grade ? document.querySelector('#grades table[data-grade="' + CSS.escape(recusa.grade) + '"]')
    : recusa.item ? document.querySelector('[data-grade-item="' + CSS.escape(recusa.item) + '"] table') : null;
  if (!tabela) return null;
  const indice = recusa.linha ? (tabela.linhasEnviadas || [])[recusa.linha - 1] ?? recusa.linha - 1 : null;
  const tr = indice !== null ? tabela.tBodies[0].rows[indice] : null;
  let alvo = tr, titulo = '';
  if (tr && recusa.coluna) {
    const c = Array.from(tr.querySelectorAll('[data-coluna]')).find((x) => x.dataset.coluna.toLowerCase() === String(recusa.coluna).toLowerCase());
    if (c) {
      alvo = c;
      const th = tabela.tHead.rows[0].cells[Array.from(tr.cells).indexOf(c.closest('td'))];
      titulo = th ? th.textContent : recusa.coluna;
    }
  }
  if (alvo) { alvo.classList.add('nao-lido'); alvo.setAttribute('aria-invalid', 'true'); }
  const texto = (tr ? 'Linha ' + (indice + 1) + (titulo ? ', coluna "' + titulo + '"' : '') + ': ' : '') + (recusa.motivo || recusa.erro);
  if (recusa.grade) tabela.closest('.grade').after(el('p', { class: 'recusa recusa-grade', id: 'recusa-grade-' + recusa.grade, role: 'alert', texto }));
  if (alvo && alvo.focus) alvo.focus();
  return texto;
}

// A JSON value in the system's forms, as a --grade file gives it.
export function valorCsv(v) {
  if (v === null || v === undefined) return '';
  if (typeof v === 'boolean') return v ? '1' : '0';
  if (typeof v === 'number') return String(v).replace('.', ',');
  const d = /^(\d{4})-(\d{2})-(\d{2})$/.exec(v);
  return d ? d[3] + '/' + d[2] + '/' + d[1] : String(v);
}

export function lerCsv(texto) {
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

// A grid screen after its run: its grids as tables (ticks and editable
// cells), and its buttons, which run it again with the edited rows.
export async function mostrarGrades(ex, e) {
  const res = $('resultado');
  const form = el('div', { id: 'grades' });
  const formGrades = ex.tela.grids.filter((g) => !g.item);
  for (const g of formGrades) {
    // The grid's rows as the run wrote them (JSON: an array of objects).
    const nome = [ex.classe + '_' + g.name, ex.classe].flatMap((n) => [n + '.json', n + '.csv']).find((n) => e.arquivos.includes(n));
    let linhas = [];
    if (nome) {
      const r = await fetch('/api/execucoes/' + e.id + '/arquivos/' + encodeURIComponent(nome), { credentials: 'same-origin', headers: cabecalhosSessao() });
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
export function podeSair() {
  if (!estado.gradeAlterada || !$('grades')) return true;
  if (!window.confirm('As alterações da grade ainda não foram gravadas (nenhum botão da tela foi pressionado). Descartá-las?')) return false;
  estado.gradeAlterada = false;
  return true;
}
export function configurarGrades() {
  window.addEventListener('beforeunload', (ev) => { if (estado.gradeAlterada && $('grades')) { ev.preventDefault(); ev.returnValue = ''; } });
}
