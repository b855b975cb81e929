#!/usr/bin/env bash
# Writes the command reference, docs/referencia/, from what the host itself
# prints: the menu (`folha menu`) gives the areas (its first-level
# categories, one page each), the menu path and the caption of every screen,
# and `folha params SCREEN` (on a fresh demo database) the screen's parameters (alias, caption, type,
# dictionary, options, default value, hint, and whether it is required,
# hidden or disabled), the same text `folha run SCREEN --help` ends with.
#
#   scripts/docs-referencia.sh [--folha PROGRAMA] [--conferir]
#
# With --conferir nothing is written: the pages are generated into a
# temporary folder and compared with the committed ones; any difference is
# shown and ends the script with 1 (regenerate with this script and commit).
#
# A default that the screen works out from today's date when it opens (the
# generation date, the current competence, the base year) would change the
# pages every day: the values that hold today's date, this month or this
# year (or the one before) are written as "(calculado pela data de hoje)".
set -uo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
folha=$raiz/build/bin/folha
conferir=0
while [ $# -gt 0 ]; do
  case "$1" in
    --folha) folha="${2:-}"; shift 2 ;;
    --folha=*) folha="${1#*=}"; shift ;;
    --conferir) conferir=1; shift ;;
    -h|--help) sed -n '2,18p' "$0"; exit 0 ;;
    *) echo "docs-referencia.sh: opção desconhecida: $1" >&2; exit 2 ;;
  esac
done
[ -x "$folha" ] || { echo "docs-referencia.sh: programa não encontrado: $folha (construa com scripts/build.sh)" >&2; exit 1; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/folha-referencia-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
# The host's output folder stays in the temporary folder.
export FOLHA_SAIDA=$tmp/saida
destino=$raiz/docs/referencia
[ "$conferir" = 1 ] && destino=$tmp/referencia
mkdir -p "$destino" "$tmp/params"

# Many screens read the database when they open: they are described on a
# fresh demo database.
if ! "$folha" db demo --db "fb:$tmp/referencia.fdb" >"$tmp/db.log" 2>&1; then
  cat "$tmp/db.log" >&2
  echo "docs-referencia.sh: folha db demo falhou." >&2
  exit 1
fi
if ! "$folha" menu >"$tmp/menu.txt" 2>"$tmp/menu.err"; then
  cat "$tmp/menu.err" >&2
  echo "docs-referencia.sh: folha menu falhou." >&2
  exit 1
fi

# The menu as rows (fields split by the unit separator, \037): area, menu path, order, caption, class, marks. A line
# "[N] Caption (actClass) ..." is an action of the menu; "Caption (Class)" a
# menu item with a screen class; any other line a category.
awk '
  { match($0, /^ */); nivel = RLENGTH / 2; l = substr($0, RLENGTH + 1)
    ordem = ""
    if (l ~ /^\[[0-9]+\] /) { ordem = substr(l, 2, index(l, "]") - 2); l = substr(l, index(l, "]") + 2) }
    if (match(l, /\((act)?(T[nmN]|TM|n[mM]ox)[A-Za-z0-9_]*\)/)) {
      leg = substr(l, 1, RSTART - 1); sub(/ +$/, "", leg)
      cls = substr(l, RSTART + 1, RLENGTH - 2); sub(/^act/, "", cls)
      marcas = substr(l, RSTART + RLENGTH); sub(/^ +/, "", marcas)
      caminho = ""
      for (i = 0; i < nivel; i++) caminho = caminho (i ? " / " : "") cat[i]
      area = nivel ? cat[0] : "Sem categoria"
      printf "%s\037%s\037%s\037%s\037%s\037%s\n", area, caminho, ordem, leg, cls, marcas
    } else { cat[nivel] = l }
  }' "$tmp/menu.txt" >"$tmp/telas.tsv"

# The parameters of every screen class, four at a time.
cut -d$'\037' -f5 "$tmp/telas.tsv" | sort -u >"$tmp/classes.txt"
export folha tmp
xargs -P 4 -I{} sh -c '"$folha" params "$1" --db "fb:$tmp/referencia.fdb" >"$tmp/params/$1.txt" 2>&1; echo $? >"$tmp/params/$1.rc"' _ {} \
  <"$tmp/classes.txt"

hoje=$(date +%d/%m/%Y)
mes=$(date +%m/%Y)
ano=$(date +%Y)
anterior=$((ano - 1))
# A page's file name: the area in lower case, without accents and numbers.
slug() { printf '%s' "$1" | iconv -f UTF-8 -t ASCII//TRANSLIT 2>/dev/null | tr 'A-Z' 'a-z' |
  sed -e 's/[^a-z0-9]\+/-/g' -e 's/^-//' -e 's/-$//'; }

{
  echo "# Referência dos comandos"
  echo
  echo "Gerada por \`scripts/docs-referencia.sh\` a partir de \`folha menu\` e \`folha params\`;"
  echo "não edite à mão (o teste \`docs.referencia\` compara estas páginas com o que o programa"
  echo "mostra). Cada tela roda com \`build/bin/folha run TELA --db fb:out/demo.fdb ALIAS=VALOR ...\`,"
  echo "e \`build/bin/folha run TELA --help\` mostra os mesmos parâmetros. Os comandos do"
  echo "programa estão em [o host, \`folha\`](../host.md)."
  echo
  echo "| área do menu | telas |"
  echo "|---|---|"
} >"$destino/README.md"

cut -d$'\037' -f1 "$tmp/telas.tsv" | awk '!visto[$0]++' >"$tmp/areas.txt"
while IFS= read -r area; do
  nome=$(slug "$area")
  [ -n "$nome" ] || nome=area
  pagina=$destino/$nome.md
  n=$(awk -F'\037' -v a="$area" '$1 == a' "$tmp/telas.tsv" | wc -l)
  echo "| [$area]($nome.md) | $n |" >>"$destino/README.md"
  {
    echo "# $area"
    echo
    echo "Gerada por \`scripts/docs-referencia.sh\`; não edite à mão. [Todas as áreas](README.md)."
    awk -F'\037' -v a="$area" '$1 == a' "$tmp/telas.tsv" | while IFS=$'\037' read -r _ caminho ordem leg cls marcas; do
      echo
      echo "## ${leg:-$cls} (\`$cls\`)"
      echo
      [ -n "$caminho" ] && echo "- Menu: $caminho${ordem:+ (ordem $ordem)}"
      [ -n "$marcas" ] && echo "- Marcas do menu: $marcas"
      echo "- Executar: \`build/bin/folha run $cls --db fb:out/demo.fdb ...\`"
      echo
      if [[ "$marcas" == *"não registrada"* ]]; then
        echo 'Ainda não disponível: o menu lista esta entrada, mas `folha run` não conhece a tela.'
      elif [ "$(cat "$tmp/params/$cls.rc")" = 0 ]; then
        echo '```text'
        sed -e "s#$hoje#(calculado pela data de hoje)#g" \
            -e "s#\(valor: .*\)$mes#\1(calculado pela data de hoje)#" \
            -e "s#^\(    valor: \)\($ano\|$anterior\)\$#\1(calculado pela data de hoje)#" \
            -e "s#^\(    valor: .*/\)\($ano\|$anterior\)\$#\1(ano calculado pela data de hoje)#" \
            -e 's/[[:space:]]*$//' "$tmp/params/$cls.txt"
        echo '```'
      else
        echo "Sem parâmetros descritos: \`folha params $cls\` respondeu:"
        echo
        echo '```text'
        sed -e 's/[[:space:]]*$//' "$tmp/params/$cls.txt"
        echo '```'
      fi
    done
  } >"$pagina"
done <"$tmp/areas.txt"

telas=$(wc -l <"$tmp/telas.tsv")
paginas=$(wc -l <"$tmp/areas.txt")
if [ "$conferir" = 1 ]; then
  if diff -ru "$raiz/docs/referencia" "$destino" >"$tmp/diff.txt"; then
    echo "docs-referencia.sh: a referência (${paginas} páginas, ${telas} telas) confere com o programa."
    exit 0
  fi
  head -80 "$tmp/diff.txt"
  echo "docs-referencia.sh: docs/referencia/ difere do que o programa mostra; rode scripts/docs-referencia.sh e registre." >&2
  exit 1
fi
echo "docs-referencia.sh: ${paginas} páginas, ${telas} telas escritas em docs/referencia/."
