#!/usr/bin/env bash
# Checks the documentation: every relative link of README.md and docs/**/*.md
# resolves, and every shell example of those pages runs as written.
#
#   scripts/docs-exemplos.sh [--folha PROGRAMA] [--so-links] [PAGINA.md ...]
#
# The examples of a page are its fenced ```sh blocks and, in the prose, the
# inline `build/bin/folha ... --db fb:out/demo.fdb` (or `folha ...`) and
# `printf ...` spans, run in the page's order from a work folder that stands
# for the project's root: it holds out/demo.fdb, a copy of the database the
# main job (scripts/demo.sh) leaves, and build/bin/folha, the host under
# test. The program is named as the page names it: nothing is added to the
# PATH, so a bare `folha` fails (127) as it does on a clerk's machine.
#
# Two passes. First the guide (docs/guia) in reading order, its index and
# then the pages its task list links, one after the other on ONE copy of
# the database and one work folder, as a clerk follows it: an example that
# shows figures an earlier page changed without saying so fails here.
# Then every page on a fresh copy of its own: an example that needs what an
# earlier page did fails there.
#
# Each block runs as one bash script (-e, and no pipefail: a pipeline ends
# with its last command's code, as in the clerk's shell) and must end with 0
# and print no [Erro] line; a block whose info string says `codigo=N` must
# end with N instead. Every ```text block quotes the output of the last example
# before it on the page (a ```sh block or an inline span), wherever it
# stands, prose and headings between included: it is that example's whole
# output, line by line in order (each line within the output's line, runs of
# blanks compared as one, empty lines aside), or it marks what it leaves out
# with lines that are only an elision ("..." or "…"), the parts around them
# in the output in order (see divergencia below), so a figure that moved,
# and rows left out unmarked, fail. A text block
# with no example before it fails, unless its info string says what it is
# instead: `text demo`, what scripts/demo.sh prints (compared with the main
# job's output), or `text forma`, a form or layout no command prints (a
# synopsis, a file's fields). The generated reference (docs/referencia) is
# compared with the program by scripts/docs-referencia.sh --conferir.
# An example must leave no file in the work folder outside out/ (what would
# be a file in the clerk's project folder, the source tree). A block marked
# `sem-execucao` in its info string (```sh sem-execucao: needs a
# certificate, a portal, a machine set-up) is not run and is listed as
# skipped. An example that stops with "…: não disponível ainda" passes only
# where its own paragraph (or, for a block, the paragraph before it) says it
# stops there.
#
# FOLHA_DOCS_DEMO=FILE.fdb uses that database (one scripts/demo.sh left)
# instead of running the main job first: quicker while writing a page.
#
# Exit code: 0 when every link resolves and every example passed, 1
# otherwise, 2 on a bad command line.
set -uo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
folha=$raiz/build/bin/folha
so_links=0
paginas=()
while [ $# -gt 0 ]; do
  case "$1" in
    --folha) folha="${2:-}"; shift 2 ;;
    --folha=*) folha="${1#*=}"; shift ;;
    --so-links) so_links=1; shift ;;
    -h|--help) sed -n "2,50p" "$0"; exit 0 ;;
    -*) echo "docs-exemplos.sh: opção desconhecida: $1" >&2; exit 2 ;;
    *) paginas+=("$1"); shift ;;
  esac
done
cd "$raiz"
if [ ${#paginas[@]} -eq 0 ]; then
  paginas=(README.md CONTRIBUTING.md)
  while IFS= read -r p; do paginas+=("$p"); done < <(find docs -name '*.md' | LC_ALL=C sort)
fi

falhas=0

# --- links ---------------------------------------------------------------------------------
# Every [text](target) whose target is not an address (http:, https:,
# mailto:) nor an anchor of the same page names a file or folder relative
# to the page; its #anchor is not checked.
links=0
for p in "${paginas[@]}"; do
  [ -f "$p" ] || { echo "docs-exemplos.sh: página inexistente: $p" >&2; exit 2; }
  dir=$(dirname "$p")
  while IFS=: read -r linha alvo; do
    case "$alvo" in http:*|https:*|mailto:*|'#'*|'') continue ;; esac
    alvo=${alvo%%#*}
    links=$((links + 1))
    if [ ! -e "$dir/$alvo" ]; then
      echo "LINK QUEBRADO $p:$linha: $alvo" >&2
      falhas=$((falhas + 1))
    fi
  done < <(awk '/^ *```/ { bloco = !bloco; next }
                !bloco { s = $0
                  while (match(s, /\]\([^) ]+\)/)) {
                    print FNR ":" substr(s, RSTART + 2, RLENGTH - 3); s = substr(s, RSTART + RLENGTH) } }' "$p")
done
echo "docs-exemplos.sh: $links links relativos conferidos em ${#paginas[@]} páginas, $falhas quebrados."
if [ "$so_links" = 1 ]; then
  [ $falhas -eq 0 ] && exit 0 || exit 1
fi

# --- examples ------------------------------------------------------------------------------
[ -x "$folha" ] || { echo "docs-exemplos.sh: programa não encontrado: $folha (construa com scripts/build.sh)" >&2; exit 1; }
folha=$(cd "$(dirname "$folha")" && pwd)/$(basename "$folha")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/folha-docs-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
if [ -n "${FOLHA_DOCS_DEMO:-}" ]; then
  # A database the main job left already (while writing pages): copied as it stands.
  mkdir -p "$tmp/demo" && cp "$FOLHA_DOCS_DEMO" "$tmp/demo/demo.fdb" || exit 1
  echo "docs-exemplos.sh: banco de demonstração copiado de $FOLHA_DOCS_DEMO"
else
echo "docs-exemplos.sh: banco de demonstração em $tmp/demo (scripts/demo.sh --no-build)"
if ! "$raiz/scripts/demo.sh" --no-build --saida "$tmp/demo" --folha "$folha" >"$tmp/demo.log" 2>&1; then
  tail -30 "$tmp/demo.log" >&2
  echo "docs-exemplos.sh: scripts/demo.sh falhou; nenhum exemplo foi executado." >&2
  exit 1
fi
fi

# Writes the examples of page $1 into folder $2: NNN.sh (the commands),
# NNN.info (line, info string, 1 when its context says it may stop at a
# step not available yet) and NNN.esperado.LINE (each text block that
# quotes it, LINE its line on the page); demo.LINE the `text demo` blocks,
# sem-comando.LINE the text blocks with no example before them.
extrair() {
  awk -v pasta="$2" -v referencia="$3" '
    function nome(n) { return sprintf("%s/%03d", pasta, n) }
    function novo(linha, info, ctx,   f) {
      n++; f = nome(n)
      printf "%d\t%s\t%d\n", linha, info, (index(ctx, "não disponível ainda") > 0) > (f ".info")
      close(f ".info"); printf "" > (f ".sh"); close(f ".sh")
      ultimo = f
      return f
    }
    # The inline examples of a paragraph: its `...` spans.
    function fechar(   s, i, c, f) {
      s = par
      while ((i = index(s, "`")) > 0) {
        if (substr(s, i, 3) == "```") break
        s = substr(s, i + 1); i = index(s, "`"); if (i == 0) break
        c = substr(s, 1, i - 1); s = substr(s, i + 1)
        # a span with an elision ("...") names a form, not an example
        if (c ~ /^printf / || (c ~ /^(build\/bin\/)?folha / && index(c, "--db fb:out/demo.fdb") > 0 && index(c, "...") == 0 && index(c, "…") == 0)) {
          f = novo(parlinha, "inline", par); print c > (f ".sh"); close(f ".sh")
        }
      }
      if (par != "") ant = par
      par = ""
    }
    /^ *```/ {
      cerca = $0; sub(/^ */, "", cerca)
      if (!bloco) {
        fechar(); bloco = 1; tipo = substr(cerca, 4)
        sh = 0; texto = 0
        if (tipo ~ /^sh( |$)/) { atual = novo(FNR, tipo, ant); sh = 1 }
        else if (tipo ~ /^text( |$)/ && !referencia) {
          texto = 1
          if (tipo ~ /^text +forma( |$)/) texto = 0
          else if (tipo ~ /^text +demo( |$)/) saida = pasta "/demo." FNR
          else if (ultimo != "") saida = ultimo ".esperado." FNR
          else saida = pasta "/sem-comando." FNR
          if (texto) printf "" > saida
        }
        next
      }
      bloco = 0
      if (sh) close(atual ".sh")
      if (texto) close(saida)
      sh = 0; texto = 0
      next
    }
    bloco && sh { l = $0; sub(/^  +/, "", l); print l > (atual ".sh"); next }
    bloco && texto { print > saida; next }
    bloco { next }
    /^[ \t]*$/ { fechar(); next }
    /^ *([-*]|[0-9]+\.) / { fechar() }
    { l = $0; sub(/^ +/, "", l); if (par == "") parlinha = FNR; par = par (par == "" ? "" : " ") l }
    END { fechar() }
  ' "$1"
}

# Blanks folded, ends trimmed: how output lines are compared.
normalizar() { sed -e 's/[[:space:]]\+/ /g' -e 's/^ //' -e 's/ $//'; }

# Why text block $1 is not what normalised output $2 shows; nothing when it
# is. Empty lines aside, the block is the whole output, line by line, in
# order (each of its lines within the output's line, runs of blanks as
# one), or it marks what it leaves out: a line that is only an elision
# ("..." or "…") stands for any lines, none included, and the parts around
# them must be in the output, each part's lines together, in order; a block
# starts with the output's first line unless it starts with an elision, and
# ends with its last unless it ends with one. A line that starts or ends
# with an elision is a line cut there, and one with an elision inside it
# (" … ") leaves out part of the line: what is left of it is within the
# output's line, in its order.
divergencia() {
  awk -v saida="$2" '
    function parte(l) {
      if (l ~ /^(\.\.\.|…)/) sub(/^(\.\.\.|…) ?/, "", l)
      if (l ~ /(\.\.\.|…)$/) sub(/ ?(\.\.\.|…)$/, "", l)
      return l
    }
    # Line l of a block within output line t: its pieces around an elision
    # inside it (" … ") in that order.
    function dentro(t, l,   n, pecas, i, k) {
      n = split(l, pecas, / (\.\.\.|…) /)
      for (i = 1; i <= n; i++) {
        if ((k = index(t, pecas[i])) == 0) return 0
        t = substr(t, k + length(pecas[i]))
      }
      return 1
    }
    # The lines of part i at output line p, one after the other.
    function casa(i, p,   j) {
      if (p < 1 || p + tam[i] - 1 > m) return 0
      for (j = 1; j <= tam[i]; j++) if (!dentro(o[p + j - 1], b[i, j])) return 0
      return 1
    }
    function contem(l,   j) { for (j = 1; j <= m; j++) if (dentro(o[j], l)) return 1; return 0 }
    BEGIN {
      while ((getline l < saida) > 0) if (l != "") o[++m] = l
      n = 1; tam[1] = 0
    }
    $0 == "" { next }
    $0 == "..." || $0 == "…" {
      if (tam[n] > 0) tam[++n] = 0
      if (n == 1 && tam[1] == 0) livreInicio = 1
      livreFim = 1; elisoes++
      next
    }
    { livreFim = 0; b[n, ++tam[n]] = parte($0); linha[n, tam[n]] = $0 }
    END {
      if (tam[n] == 0) n--
      # A line the output does not hold: a figure that moved.
      for (i = 1; i <= n; i++) for (j = 1; j <= tam[i]; j++)
        if (!contem(b[i, j])) { print "não mostrou a linha esperada: " linha[i, j]; exit }
      p = 1
      for (i = 1; i <= n; i++) {
        if (i == n && !livreFim) {
          q = m - tam[i] + 1
          if (q < p || !casa(i, q) || (i == 1 && !livreInicio && q != 1)) q = 0
        } else if (i == 1 && !livreInicio) {
          q = casa(1, 1) ? 1 : 0
        } else {
          for (q = p; q <= m && !casa(i, q); q++) {}
          if (q > m) q = 0
        }
        if (q == 0) {
          if (!elisoes && n == 1 && tam[1] < m)
            print "mostra " tam[1] " da(s) " m " linha(s) da saída sem marcar com uma linha \"…\" o que deixa de fora"
          else
            print "as linhas não estão na saída nessa ordem e juntas (marque com uma linha \"…\" o que o bloco deixa de fora), a partir de: " linha[i, 1]
          exit
        }
        p = q + tam[i]
      }
    }
  ' < <(normalizar <"$1")
}

# The guide's pages in reading order: its index, then the pages its task
# list links, in that order.
ordem_do_guia() {
  echo docs/guia/README.md
  awk '/^## Tarefas/ { t = 1; next } /^## / { t = 0 } t && match($0, /\]\([^)#]+\.md\)/) {
         print "docs/guia/" substr($0, RSTART + 2, RLENGTH - 3) }' docs/guia/README.md
}

# Files of a work folder outside its output folder and the program's: what
# an example would leave in the clerk's project folder (the source tree).
arquivos_fora_de_out() {
  (cd "$1" && find . -path ./out -prune -o -path ./build -prune -o -path ./dados -prune -o -type f -print | LC_ALL=C sort)
}

total=0
pulados=0
n_pag=0
# Runs the examples of page $1 in work folder $2 (which holds out/demo.fdb
# and build/bin/folha); $3 names the pass in the report.
executar_pagina() {
  local p=$1 trab=$2 passe=$3
  n_pag=$((n_pag + 1))
  local ex=$tmp/pagina$n_pag
  mkdir -p "$ex"
  local referencia=0
  case "$p" in docs/referencia/*) referencia=1 ;; esac
  extrair "$p" "$ex" "$referencia"
  local e l
  for e in "$ex"/sem-comando.*; do
    [ -f "$e" ] || continue
    falhas=$((falhas + 1))
    echo "FALHOU $passe $p:${e##*.}: bloco text sem exemplo antes dele (diga \`text demo\` ou \`text forma\` se não cita um comando)" >&2
  done
  for e in "$ex"/demo.*; do
    [ -f "$e" ] || continue
    if [ ! -f "$tmp/demo.log" ]; then
      echo "PULADO $passe $p:${e##*.} (text demo): FOLHA_DOCS_DEMO dado, sem a saída de scripts/demo.sh"
      continue
    fi
    normalizar <"$tmp/demo.log" >"$ex/demo.log.n"
    l=$(divergencia "$e" "$ex/demo.log.n")
    if [ -n "$l" ]; then
      falhas=$((falhas + 1))
      echo "FALHOU $passe $p:${e##*.}: a saída de scripts/demo.sh: o bloco $l" >&2
    else
      echo "ok $passe $p:${e##*.} (text demo)"
    fi
  done
  ls "$ex"/*.sh >/dev/null 2>&1 || return 0
  local sh base linha info indisp esperado codigo motivo antes depois novos
  for sh in "$ex"/*.sh; do
    base=${sh%.sh}
    IFS=$'\t' read -r linha info indisp <"$base.info"
    total=$((total + 1))
    if [[ " $info " == *" sem-execucao"* ]]; then
      local textos
      textos=$(find "$ex" -name "$(basename "$base").esperado.*" | wc -l)
      echo "PULADO $passe $p:$linha (${info#sh }): não executado aqui$([ "$textos" -gt 0 ] && echo ", nem conferido(s) o(s) $textos bloco(s) text que o cita(m)")"
      pulados=$((pulados + 1))
      continue
    fi
    esperado=0
    [[ "$info" =~ codigo=([0-9]+) ]] && esperado=${BASH_REMATCH[1]}
    antes=$(arquivos_fora_de_out "$trab")
    # The program as the page names it: build/bin/folha of the work folder;
    # a bare `folha` is not on the PATH, as on a clerk's machine. The
    # screens' work folder and their output folder stay inside the work
    # folder, and so does the product's settings file, beside the program
    # as the pages say (build/bin/folha.ini there, not the build's).
    (cd "$trab" && env -u FOLHA_SAIDA FOLHA_DADOS="$trab/dados" FOLHA_INI="$trab/build/bin/folha.ini" \
       bash -e "$sh") >"$base.saida" 2>&1
    codigo=$?
    depois=$(arquivos_fora_de_out "$trab")
    novos=$(comm -13 <(echo "$antes") <(echo "$depois") | sed 's|^\./||' | tr '\n' ' ')
    motivo=""
    if grep -q "não disponível ainda" "$base.saida" && [ "$indisp" = 1 ]; then
      echo "ok $passe $p:$linha (para num passo ainda não disponível, como a página diz)"
      continue
    fi
    if [ "$codigo" != "$esperado" ]; then
      motivo="terminou com $codigo, esperado $esperado"
    elif [ "$esperado" = 0 ] && grep -q '\[Erro\]' "$base.saida"; then
      motivo="mostrou uma linha [Erro]"
    elif [ -n "$novos" ]; then
      motivo="deixou arquivo(s) na pasta do projeto, fora de out/: $novos"
    else
      normalizar <"$base.saida" >"$base.saida.n"
      for e in "$base".esperado.*; do
        [ -f "$e" ] || continue
        l=$(divergencia "$e" "$base.saida.n")
        if [ -n "$l" ]; then
          motivo="bloco text da linha ${e##*.}: $l"
          break
        fi
      done
    fi
    # What the example left outside out/ is not carried to the next one.
    if [ -n "$novos" ]; then (cd "$trab" && comm -13 <(echo "$antes") <(echo "$depois") | xargs -r rm -f); fi
    if [ -n "$motivo" ]; then
      falhas=$((falhas + 1))
      echo "FALHOU $passe $p:$linha: $motivo" >&2
      sed 's/^/    $ /' "$sh" >&2
      tail -25 "$base.saida" | sed 's/^/    | /' >&2
    else
      echo "ok $passe $p:$linha"
    fi
  done
}

# A work folder standing for the project's root: a copy of the demo
# database in out/, the program under test as build/bin/folha and the
# project's db/ folder.
nova_pasta() {
  mkdir -p "$1/out" "$1/build/bin"
  cp "$tmp/demo/demo.fdb" "$1/out/demo.fdb"
  # The data files a page loads (db/demo/*.sql) and the official schemas a
  # page checks its files against (reference/esocial-xsd), read in place.
  ln -s "$raiz/db" "$1/db"
  ln -s "$raiz/reference" "$1/reference"
  printf '#!/bin/sh\nexec %q "$@"\n' "$folha" >"$1/build/bin/folha"
  chmod +x "$1/build/bin/folha"
}

# First pass: the guide's pages asked for, in reading order, one after the
# other on one copy of the database, as a clerk follows them. An example
# that needs what an earlier page did, or shows what an earlier page
# changed, passes here only if the page says so (and the second pass shows
# which).
guia=()
while IFS= read -r g; do
  for p in "${paginas[@]}"; do [ "$p" = "$g" ] && guia+=("$g"); done
done < <(ordem_do_guia)
if [ ${#guia[@]} -gt 0 ]; then
  echo "docs-exemplos.sh: o guia em ordem de leitura, num só banco: ${guia[*]}"
  nova_pasta "$tmp/guia"
  for p in "${guia[@]}"; do executar_pagina "$p" "$tmp/guia" "[guia]"; done
fi
# Second pass: every page on a fresh copy of its own.
for p in "${paginas[@]}"; do
  n=$((${n:-0} + 1))
  nova_pasta "$tmp/sozinha$n"
  executar_pagina "$p" "$tmp/sozinha$n" "[página]"
done
echo "docs-exemplos.sh: $total exemplos, $pulados pulados (sem-execucao), $falhas falhas (links incluídos)."
[ $falhas -eq 0 ]
