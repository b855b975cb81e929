// A run of the open screen: started with the panel's values, followed
// (progress, the screen's questions), cancelled, and its end in words with
// the notice tree, the files and what comes next.
import { $, estado, el, api, semAcento, selecaoDaPagina } from './comum.js';
import { nomePeriodo, periodoDe } from './selecao.js';
import { valoresDoPainel, mostrarRecusas, abrirTela, avaliar, rotuloDoItem } from './painel.js';
import { horasDoPainel } from './horas.js';
import { csvDaTabela, mostrarGrades, marcarRecusaGrade } from './grades.js';
import { listaArquivos, baixarZip, nomesBaixados } from './arquivos.js';
import { abrirConsultas, consultaDoPeriodo } from './consultas.js';
import { execucaoIniciada } from './execucoes.js';

// --- runs -----------------------------------------------------------------------------

export function confirmarExecucao(titulo, executarTela) {
  const d = $('dialogo-confirmar');
  $('confirmar-texto').textContent = 'Executar "' + titulo + '" agora? A tela pode gravar arquivos ou dados.';
  $('confirmar-executar').onclick = () => { d.close(); executarTela(); };
  $('confirmar-cancelar').onclick = () => d.close();
  d.showModal();
  $('confirmar-executar').focus();
}

// A file picked for a file item: its plain name (letters, digits, "_-. ").
export function nomeDoEnvio(f) { return f.name.replace(/[^A-Za-z0-9_.\- ]/g, '_').replace(/^\.+/, '_') || 'arquivo'; }

export function base64DoArquivo(f) {
  return new Promise((ok, falha) => {
    const r = new FileReader();
    r.onload = () => ok(String(r.result).replace(/^[^,]*,/, ''));
    r.onerror = () => falha(r.error);
    r.readAsDataURL(f);
  });
}

export async function executar(classe, tela, botoes, grades) {
  // No "pdf": the server prints the screen's report when it has one; the
  // box unticked, its datasets only; a form printed by name, its PDF.
  // The selection this page shows, not the session's (another tab may have
  // confirmed another since).
  const corpo = { tela: classe, selecao: selecaoDaPagina(), itens: valoresDoPainel() };
  if (tela.report) corpo.pdf = true;
  else if ($('gerar-pdf') && !$('gerar-pdf').checked) corpo.pdf = false;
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
  // Nothing runs while a value stays that the screen cannot read: the
  // panel is evaluated as it stands now, not as it stood at the last change.
  $('executar').disabled = true;
  const a = await avaliar();
  if (a && a.naoLidos.length) {
    $('executar').disabled = false;
    $('painel-erro').textContent = 'Nada foi executado: corrija o valor que a tela não leu (' +
      a.naoLidos.map((x) => rotuloDoItem(x.item)).join(', ') + ').';
    const c = $('item-' + a.naoLidos[0].item);
    if (c) c.focus();
    return;
  }
  mostrarRecusas([]);
  const r = await api('POST', '/api/execucoes', corpo);
  $('executar').disabled = false;
  // A grid's rows refused are still the clerk's edits, not sent.
  if (r.status !== 201 && corpo.grades) estado.gradeAlterada = true;
  // The selection missing: said beside the selection bar, where it is chosen.
  if (r.status === 422 && r.json.selecao_faltante) {
    $('sel-erro').textContent = r.json.erro;
    mostrarRecusas([{ erro: r.json.erro }]);
    return;
  }
  // A grid's refused row: its cell marked, the words beside the grid.
  if (r.status === 422 && (r.json.grade || r.json.item) && r.json.motivo !== undefined) {
    const texto = marcarRecusaGrade(r.json);
    if (texto !== null) {
      mostrarRecusas(r.json.item ? [{ item: r.json.item, erro: texto }] : []);
      return;
    }
  }
  if (r.status === 422 && r.json.item) { mostrarRecusas([{ item: r.json.item, erro: r.json.erro }]); return; }
  if (r.status !== 201) { mostrarRecusas([{ erro: r.json.erro || ('Falha ao executar (' + r.status + ').') }]); return; }
  estado.execucao = { id: r.json.id, classe, tela, resultados: classe === 'TnmoxDPCalculo', selecao: { ...estado.selecao } };
  execucaoIniciada(r.json.id);
  const sec = $('execucao');
  sec.replaceChildren(
      el('h2', {texto: 'Execução'}), el('progress', {id: 'progresso', max: '1'}),
      el('p', {id: 'progresso-texto', class: 'dica'}),
      el('p', {id: 'espera-texto', class: 'aviso-pagina', role: 'status', hidden: true}),
      el('div', {class: 'acoes'}, el('button', {
           type: 'button',
           id: 'cancelar',
           class: 'secundario',
           texto: 'Cancelar execução',
           onclick: cancelar
         })),
      el('div', {id: 'resultado'}));
  acompanhar();
}

// The page no longer follows its run (another page opened): the run goes
// on in the server, found in "Minhas execuções".
export function pararAcompanhamento() {
  clearTimeout(estado.relogio);
  estado.relogio = null;
  estado.execucao = null;
  const d = $('dialogo-pergunta');
  if (d && d.open) d.close();
}

// Another page opened in the main area: the run is no longer followed, and a
// page still loading (its request not yet answered) gives way to this one.
// Answers the new page's number.
export function novaPagina() {
  pararAcompanhamento();
  estado.pagina = (estado.pagina || 0) + 1;
  return estado.pagina;
}

export async function cancelar() {
  if (!estado.execucao) return;
  await api('DELETE', '/api/execucoes/' + estado.execucao.id);
}

// The question's deadline in words: unanswered that long, the run is
// cancelled (as Ctrl+C).
export function prazoDaPergunta(pergunta) {
  const s = pergunta && pergunta.prazo_segundos;
  if (!s) return '';
  const t = s % 60 === 0 ? (s / 60) + (s === 60 ? ' minuto' : ' minutos') : s + (s === 1 ? ' segundo' : ' segundos');
  return 'Sem resposta em ' + t + ', a execução é cancelada.';
}

export function perguntar(id, pergunta) {
  const d = $('dialogo-pergunta');
  if (d.open) return;
  $('pergunta-texto').textContent = pergunta.texto;
  $('pergunta-prazo').textContent = prazoDaPergunta(pergunta);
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
export async function acompanhar() {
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
  // Waiting for another run or program that holds what this one writes: who.
  const espera = $('espera-texto');
  if (espera) {
    espera.textContent = e.espera || '';
    espera.hidden = !e.espera;
  }
  if (e.estado === 'aguardando_resposta' && e.pergunta) perguntar(ex.id, e.pergunta);
  if (e.estado === 'executando' || e.estado === 'aguardando_resposta') {
    estado.relogio = setTimeout(acompanhar, 400);
    return;
  }
  concluir(ex, e);
}

// The run's end in words; its exit code only as detail.
export function fimEmPalavras(e) {
  const m = (e.mensagem || '').trim();
  if (e.estado === 'concluida') return 'Concluída';
  if (e.estado === 'cancelada') return 'Cancelada' + (m ? ': ' + m : '');
  if (e.estado === 'recusada') return 'Recusada' + (m ? ': ' + m : '');
  return 'Falhou' + (m ? ': ' + m : '');
}

// Where a notice belongs, as the command line prints it.
export function ondeDoAviso(a) {
  const partes = [];
  if (a.empresa !== undefined && a.empresa !== null) partes.push('Empresa: ' + a.empresa);
  if (a.estabelecimento !== undefined && a.estabelecimento !== null) partes.push('Estabelecimento: ' + a.estabelecimento);
  if (a.contrato !== undefined && a.contrato !== null) partes.push('Contrato: ' + a.contrato);
  return partes.length ? ' (' + partes.join(', ') + ')' : '';
}

export function classeDoTipo(tipo) { return tipo ? semAcento(tipo).replace(/[^a-z]/g, '') : ''; }

export function arvore(avisos) {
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

export async function concluir(ex, e) {
  estado.execucao = null;
  if (estado.vivas) estado.vivas.delete(ex.id);
  if ($('dialogo-pergunta').open) $('dialogo-pergunta').close();
  if ($('cancelar')) $('cancelar').remove();
  const barra = $('progresso');
  // The bar ends full on success and stops where it was otherwise.
  if (barra) {
    if (e.estado === 'concluida') barra.value = barra.max;
    else { barra.value = barra.value || 0; barra.classList.add('parada'); }
  }
  if ($('progresso-texto')) $('progresso-texto').textContent = '';
  if ($('espera-texto')) $('espera-texto').hidden = true;
  const res = $('resultado');
  if (!res) return;
  // The names the files are downloaded by, before the end is shown with them.
  const nomes = e.arquivos.length ? await nomesBaixados(e.id) : null;
  if (!res.isConnected) return;  // another page opened meanwhile
  if (e.selecao_faltante) $('sel-erro').textContent = e.mensagem;
  res.replaceChildren(el('p', { id: 'estado-execucao', class: e.estado === 'concluida' ? 'sucesso' : 'erro' },
    fimEmPalavras(e), el('span', { class: 'detalhe', texto: ' (código ' + e.codigo_saida + ')' })));
  if (e.avisos.length) res.append(el('h3', { texto: 'Avisos' }), el('div', { class: 'avisos', id: 'avisos' }, arvore(e.avisos)));
  if (e.mensagens && e.mensagens.length) res.append(el('ul', {}, ...e.mensagens.map((m) => el('li', { texto: Array.isArray(m) ? m[1] : (m.text || JSON.stringify(m)) }))));
  if (e.arquivos.length) {
    const downloads = nomes ? nomes.downloads : null;
    const pacote = (nomes && nomes.pacote) || e.pacote || ex.classe + '.zip';
    res.append(el('h3', {texto: 'Arquivos gravados'}), listaArquivos(e.id, e.arquivos, e.legendas, downloads));
    if (e.arquivos.length > 1) {
      const aviso = el('span', { class: 'dica', 'aria-live': 'polite' });
      res.append(el('div', { class: 'acoes' }, el('button', { type: 'button', id: 'baixar-zip', class: 'secundario',
        texto: 'Baixar todos (zip)', 'data-pacote': pacote, onclick: () => baixarZip(e.id, e.arquivos, pacote, aviso, downloads) }), aviso));
    }
  } else res.append(el('p', { class: 'dica', texto: 'Nenhum arquivo gravado.' }));
  // The results of the company and period the run took (its panel's),
  // not the page's selection.
  if (e.estado === 'concluida' && ex.resultados) {
    mostrarLinksResultados(res, e.empresa ? { CodigoEmpresa: String(e.empresa), CodigoPerCalculo: e.periodo ? String(e.periodo) : ex.selecao.CodigoPerCalculo } : ex.selecao);
  }
  // The end in view: how the run ended and its notices (the results left
  // stale among them) start at the top of the window, not below the panel.
  $('estado-execucao').scrollIntoView({ block: 'start' });
  if (e.estado === 'concluida' && (ex.tela.grids || []).some((g) => !g.item)) await mostrarGrades(ex, e);
}

// After a calculation: the month's results and the payslips of the selection.
// The results are those of the run's selection, in the consultation of its
// period's kind (terminations, vacations, else the month's).
export function mostrarLinksResultados(res, selecao) {
  const p = periodoDe(selecao.CodigoEmpresa, selecao.CodigoPerCalculo);
  const c = consultaDoPeriodo(p);
  res.append(el('h3', { texto: 'Resultados' }), el('div', { class: 'acoes' },
    c.nome ? el('button', { type: 'button', id: 'ver-resultados', 'data-consulta': c.nome, texto: c.texto + (p ? ' (' + nomePeriodo(p) + ')' : ''),
      onclick: () => abrirConsultas(c.nome, null, { selecao, porPeriodo: true }) })
      : el('p', { class: 'dica', id: 'sem-resultados', texto: c.texto }),
    el('button', { type: 'button', id: 'ver-holerites', class: 'secundario', texto: 'Imprimir os holerites',
      onclick: () => abrirTela('TnMoxDPHoleriteRelGrafico', 'Relatório envelope de pagamento') })));
}

// The page's own listeners of the runs, set once at the start. A run is
// never cancelled by leaving the page: it goes on in the server (the page
// asks before leaving, modulos/execucoes.js).
export function configurarExecucao() {
  $('dialogo-pergunta').addEventListener('cancel', (ev) => ev.preventDefault());
}
