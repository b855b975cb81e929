#!/usr/bin/env bash
# Lists every `Substituto` marker of the tree, grouped by what stands
# outside the system, and writes the list into
# docs/desenvolvimento/limites-em-detalhe.md between the two "lista gerada"
# lines, and their count into docs/limites.md (the clerk's page) between
# the two "contagem gerada" lines (the text around them is kept as it is).
#
# The marker's form: `// Substituto: <what stands outside> — <what the code
# does instead>`, its text going on over the comment lines that follow.
# A marker of another form, or the word anywhere else in a comment (not in
# a quoted caption, nor as part of a name), is listed under "Marcadores
# fora da forma".
# Markers are named by file (no line numbers, so that edits elsewhere in a
# file do not make the list stale).
#
#   scripts/limites.sh            writes both pages
#   scripts/limites.sh --stdout   prints the list only
#   scripts/limites.sh --conferir exits 1 when a marker is out of form or
#                                 either page is not up to date
set -euo pipefail
cd "$(dirname "$0")/.."

modo="${1:-}"
destino="docs/desenvolvimento/limites-em-detalhe.md"
inicio="<!-- lista gerada por scripts/limites.sh: não editar à mão daqui até o fim da lista -->"
fim="<!-- fim da lista gerada -->"
resumo="docs/limites.md"
inicio_contagem="<!-- contagem gerada por scripts/limites.sh: não editar à mão -->"
fim_contagem="<!-- fim da contagem gerada -->"

# One line per marker: outside <TAB> instead <TAB> file:line <TAB> form (1 ok, 0 not).
marcadores() {
  git ls-files -- '*.cpp' '*.h' '*.hpp' |
    while IFS= read -r f; do [ -f "$f" ] && printf '%s\n' "$f"; done |
    LC_ALL=C sort |
    while IFS= read -r f; do
      LC_ALL=C awk -v arq="$f" '
        function limpa(s) { gsub(/^[ \t]*\/\/[ \t]?/, "", s); gsub(/[ \t]+$/, "", s); return s }
        function fecha() {
          if (texto == "") return
          t = texto
          sub(/^Substituto[ \t]*(\([^)]*\))?[ \t]*:[ \t]*/, "", t)
          ok = (texto ~ /^Substituto:/) && index(t, " — ") > 0
          if (index(t, " — ") > 0) { fora = substr(t, 1, index(t, " — ") - 1); resto = substr(t, index(t, " — ") + 5) }
          else { fora = t; resto = "" }
          gsub(/\t/, " ", fora); gsub(/\t/, " ", resto)
          printf "%s\t%s\t%s\t%d\n", fora, resto, arq, ok
          texto = ""
        }
        {
          eComentario = ($0 ~ /^[ \t]*\/\//)
          if (texto != "") {
            c = limpa($0)
            if (eComentario && c != "" && c !~ /Substituto/) { texto = texto " " c; next }
            fecha()
          }
          p = index($0, "Substituto")
          if (p > 0 && substr($0, 1, p) ~ /\/\// && substr($0, p) ~ /^Substituto[ \t]*(\([^)]*\))?[ \t]*:/) {
            texto = substr($0, p); gsub(/[ \t]+$/, "", texto); linha = FNR
            if (!eComentario) fecha()
          } else if (p > 0 && (q = index($0, "//")) > 0) {
            # The marker word anywhere else in a comment (outside quoted
            # captions, and not part of a name): a marker out of form.
            c = substr($0, q + 2); gsub(/"[^"]*"/, "", c)
            if (c ~ /(^|[^A-Za-z0-9_])Substituto([^A-Za-z0-9_]|$)/) {
              gsub(/^[ \t]+|[ \t]+$/, "", c); gsub(/\t/, " ", c)
              printf "a palavra Substituto fora da forma: %s\t\t%s\t0\n", c, arq
            }
          }
        }
        END { fecha() }
      ' "$f"
    done
}

lista() {
  local dados total fora
  dados="$(marcadores)"
  total=$(printf '%s' "$dados" | grep -c . || true)
  fora=$(printf '%s\n' "$dados" | awk -F'\t' '$4 == 0' | grep -c . || true)
  printf '%s\n\n' "$inicio"
  printf '%d marcadores `Substituto` no código (%d fora da forma).\n' "$total" "$fora"
  printf '%s\n' "$dados" | awk -F'\t' '$4 == 1' | LC_ALL=C sort -t$'\t' -k1,1 -k3,3 |
    awk -F'\t' '
      $1 != anterior { printf "\n### %s\n\n", $1; anterior = $1 }
      { printf "- `%s`: %s\n", $3, $2 }'
  if [ "$fora" -gt 0 ]; then
    printf '\n### Marcadores fora da forma\n\n'
    printf '%s\n' "$dados" | awk -F'\t' '$4 == 0 { printf "- `%s`: %s%s\n", $3, $1, ($2 == "" ? "" : " — " $2) }'
  fi
  printf '\n%s\n' "$fim"
}

documento() {
  local gerada="$1"
  if [ -f "$destino" ] && grep -qF "$inicio" "$destino"; then
    awk -v ini="$inicio" -v fim="$fim" -v arq="$gerada" '
      $0 == ini { while ((getline l < arq) > 0) print l; pulando = 1; next }
      pulando && $0 == fim { pulando = 0; next }
      !pulando { print }' "$destino"
  else
    printf '# Limites\n\n'
    printf 'O que o sistema não faz por si: cada ponto onde o código substitui algo que está fora dele.\n\n'
    cat "$gerada"
  fi
}

# The clerk's page with the count of markers of list $1 between its two
# "contagem gerada" lines (the page must have them).
resumo_atualizado() {
  local total
  total=$(grep -c '^- `' "$1" || true)
  awk -v ini="$inicio_contagem" -v fim="$fim_contagem" -v n="$total" -v pagina="$resumo" '
    $0 == ini { print; printf "Hoje são %d pontos do código marcados `Substituto`, listados em [limites em detalhe](desenvolvimento/limites-em-detalhe.md).\n", n; pulando = 1; achou = 1; next }
    pulando && $0 == fim { pulando = 0 }
    !pulando { print }
    END { if (!achou) { print pagina ": faltam as linhas da contagem gerada" > "/dev/stderr"; exit 1 } }' "$resumo"
}

tmp="$(mktemp)"
trap 'rm -f "$tmp" "$tmp.doc" "$tmp.resumo"' EXIT
lista > "$tmp"
case "$modo" in
  --stdout) cat "$tmp" ;;
  --conferir)
    documento "$tmp" > "$tmp.doc"
    status=0
    if grep -q '^### Marcadores fora da forma' "$tmp"; then
      echo "Há marcadores Substituto fora da forma (veja scripts/limites.sh --stdout)." >&2
      status=1
    fi
    if ! cmp -s "$tmp.doc" "$destino"; then
      echo "$destino não está atualizado: rode scripts/limites.sh." >&2
      status=1
    fi
    if ! resumo_atualizado "$tmp" > "$tmp.resumo" || ! cmp -s "$tmp.resumo" "$resumo"; then
      echo "$resumo não está atualizado: rode scripts/limites.sh." >&2
      status=1
    fi
    exit $status
    ;;
  "")
    mkdir -p "$(dirname "$destino")"
    documento "$tmp" > "$tmp.doc"
    cat "$tmp.doc" >"$destino"
    resumo_atualizado "$tmp" > "$tmp.resumo"
    cat "$tmp.resumo" >"$resumo"
    echo "$destino: $(grep -c '^- `' "$tmp") marcadores (contagem em $resumo)."
    ;;
  *) echo "uso: scripts/limites.sh [--stdout|--conferir]" >&2; exit 2 ;;
esac
