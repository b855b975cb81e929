// Hours as the clerk types them (10:30, 10h30, 10) for the hour events,
// in the panel of the bulk event entries and in the rows of a grid of
// postings; the screens store minutes.
import { $, el, semAcento } from './comum.js';
import { idItem } from './painel.js';

// --- hours ------------------------------------------------------------------------------

// Hours as a clerk types them, in minutes: hh:mm (10:00, 10:30), 10h, 10h30
// or a bare 10 (ten hours); null if not hours. A comma or a dot is refused:
// "10,30" may mean 10:30 or ten and three tenths of an hour (10:18).
export function horasParaMinutos(texto) {
  const t = String(texto).trim().toLowerCase();
  const m = /^(\d{1,4})(?::([0-5]\d)|h(?:([0-5]\d)(?:min)?)?)?$/.exec(t);
  return m ? Number(m[1]) * 60 + Number(m[2] || m[3] || 0) : null;
}

// The refusal of hours not read, with the form expected.
export function recusaHoras(texto, onde) {
  const t = String(texto).trim();
  return 'Horas inválidas: "' + t + '"' + (onde ? ' (' + onde + ')' : '') +
      '. Digite as horas como hh:mm (10:30 são dez horas e meia), 10h30 ou 10' +
      (/[,.]/.test(t) ? '; a vírgula e o ponto não separam as horas dos minutos.' : '.');
}

// A screen of event entries whose value/reference item takes hours: its
// events item, its value item (caption "Referência") and the "Valor /
// Referência" choice, told by the screen's model; the hour events come
// from the server (eventosHora), with the reference kind of every event
// (eventosReferencia) for the codes a range takes.
export const horas = {
  eventos: null,
  codigos: new Set(),
  daTela: new Set(),
  referencias: {}
};
export function prepararHoras(t) {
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
export function lerSelecao(texto) {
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
export function eventosDoPainel(texto) {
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
export function listaCurta(codigos) {
  return codigos.slice(0, 8).join(', ') + (codigos.length > 8 ? ' e mais ' + (codigos.length - 8) : '');
}

// The hour value item as it stands: its alias, its minutes (null when not
// hours) and its refusal; null when the item takes no hours now (the events
// are not all hour events, or the reference is not entered).
export function horasDoPainel() {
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
    if (r.minutos === null) r.erro = recusaHoras(vr.value);
  }
  return r;
}

// The unit beside the value item while it takes hours.
export function mostrarUnidadeHoras() {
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
export function minutosParaHoras(texto) {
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
export function horasNaLinha(tr) {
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
  ref.title = emHoras ? 'Horas em hh:mm: 10:30, 10h30 ou 10' : '';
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
export function valorDaCelula(c) {
  if (c.tagName === 'TD') return c.dataset.valor;
  if (c.type === 'checkbox') return c.checked ? '1' : '0';
  if (c.dataset.horas !== '1' || c.value.trim() === '') return c.value;
  if (c.dataset.mostrado !== undefined && c.value === c.dataset.mostrado) return c.dataset.original;
  const m = horasParaMinutos(c.value);
  return m === null ? c.value : String(m);
}

// Hours of a grid not read: refused beside the grid, nothing sent (true).
export function recusarHorasGrade(raiz) {
  for (const e of raiz.querySelectorAll('.recusa-grade')) e.remove();
  for (const c of raiz.querySelectorAll('input[data-horas="1"]')) {
    if (c.value.trim() === '' || c.value === c.dataset.mostrado || horasParaMinutos(c.value) !== null)
      continue;
    const aviso = el('p', {
      class: 'recusa recusa-grade',
      id: 'recusa-grade',
      role: 'alert',
      texto: recusaHoras(c.value, c.getAttribute('aria-label') || '')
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
