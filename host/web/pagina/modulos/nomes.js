// The name beside a code typed or picked in a field or a grid cell, asked of
// the field's look-up for that exact code once typing stops.

// --- names beside codes -----------------------------------------------------------------

// The name of the code a field holds, asked of its look-up for that exact
// code once typing stops (one request per change, the later answer wins);
// the name shown goes at once when the field changes, so it never names a
// code the field no longer holds.
export const nomesDosCampos = new WeakMap();

// The one code of a value ("" none): a list or a range names no one.
export function codigoUnico(valor, multipla) {
  const v = String(valor || '').trim();
  if (!v || (multipla && !/^\d+$/.test(v))) return '';
  return v;
}

export function acompanharNome(campo, rotulo, multipla, pedir) {
  nomesDosCampos.set(campo, { rotulo, multipla, pedir, numero: 0, espera: null });
  campo.addEventListener('input', () => pedirNome(campo, 400));
}

export function mostrarNome(n, texto, desconhecido) {
  n.rotulo.textContent = texto;
  n.rotulo.classList.toggle('nome-desconhecido', !!desconhecido);
}

// Asks the name of the field's code after `atraso` ms (none for a value
// the screen or a pick put there).
export function pedirNome(campo, atraso) {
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
    // Code 0 the look-up lacks is "none", not an unknown code.
    else if (/^0+$/.test(codigo)) mostrarNome(n, '', false);
    else mostrarNome(n, 'Código ' + codigo + ' não encontrado' + falta + '.', true);
  }, atraso);
}

// The name of a code picked in the look-up, known already.
export function definirNome(campo, nome, desconhecido) {
  const n = nomesDosCampos.get(campo);
  if (!n) return;
  clearTimeout(n.espera);
  ++n.numero;
  mostrarNome(n, nome, !!desconhecido);
}
