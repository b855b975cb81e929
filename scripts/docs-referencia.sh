#!/usr/bin/env bash
# Writes the command reference, docs/referencia/, from what the host itself
# prints: the menu (`folha menu`) gives the areas (its first-level
# categories, one page each), the menu path and the caption of every screen,
# and `folha params SCREEN` (on a fresh demo database) the screen's parameters (alias, caption, type,
# dictionary, options, default value, hint, and whether it is required,
# hidden or disabled), the same text `folha run SCREEN --help` ends with.
# Under a screen's parameters, the items that share a caption are named by
# their aliases, and the notes of scripts/docs-referencia-notas.txt follow
# (what each of them is; why an item marked required may be left out).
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
    -h|--help) sed -n '2,21p' "$0"; exit 0 ;;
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
# Written afresh: a page no area names any more goes.
rm -f "$destino"/*.md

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
      # An entry without a menu category: the payslips apart, the rest together.
      area = nivel ? cat[0] : (cls ~ /Holerite/ ? "Holerites" : "Sem área no menu")
      printf "%s\037%s\037%s\037%s\037%s\037%s\n", area, caminho, ordem, leg, cls, marcas
    } else { cat[nivel] = l }
  }' "$tmp/menu.txt" >"$tmp/telas.tsv"

# The parameters of every screen class, four at a time.
cut -d$'\037' -f5 "$tmp/telas.tsv" | sort -u >"$tmp/classes.txt"
export folha tmp
xargs -P 4 -I{} sh -c '"$folha" params "$1" --db "fb:$tmp/referencia.fdb" >"$tmp/params/$1.txt" 2>&1; echo $? >"$tmp/params/$1.rc"' _ {} \
  <"$tmp/classes.txt"

# The classes the plug-ins register (PL_REGISTER_CLASS in their sources)
# that the menu does not list: those `folha params` describes are screens
# too, listed on a page of their own.
mkdir -p "$tmp/fora"
(cd "$raiz" && grep -rhoE 'PL_REGISTER_CLASS\(([a-z]+::)?[A-Za-z0-9_]+' --include=*.cpp \
  staffdesk recordsdesk gridpanes wagebase wagecore 2>/dev/null) | sed 's/.*[(:]//' | LC_ALL=C sort -u |
  LC_ALL=C comm -23 - <(LC_ALL=C sort -u "$tmp/classes.txt") >"$tmp/fora.txt"
xargs -P 4 -I{} sh -c '"$folha" params "$1" --db "fb:$tmp/referencia.fdb" >"$tmp/fora/$1.txt" 2>&1; echo $? >"$tmp/fora/$1.rc"' _ {} \
  <"$tmp/fora.txt"
while IFS= read -r cls; do
  [ "$(cat "$tmp/fora/$cls.rc")" = 0 ] || continue
  leg=$(head -1 "$tmp/fora/$cls.txt" | sed -n "s/^$cls - \(.*\) (act[A-Za-z0-9_]*)\$/\1/p")
  cp "$tmp/fora/$cls.txt" "$tmp/params/$cls.txt"
  echo 0 >"$tmp/params/$cls.rc"
  printf '%s\037%s\037%s\037%s\037%s\037%s\n' "Telas sem entrada no menu" "" "" "$leg" "$cls" "" >>"$tmp/telas.tsv"
done <"$tmp/fora.txt"

hoje=$(date +%d/%m/%Y)
mes=$(date +%m/%Y)
ano=$(date +%Y)
anterior=$((ano - 1))
# A page's file name: the area in lower case, without accents and numbers.
slug() { printf '%s' "$1" | iconv -f UTF-8 -t ASCII//TRANSLIT 2>/dev/null | tr 'A-Z' 'a-z' |
  sed -e 's/[^a-z0-9]\+/-/g' -e 's/^-//' -e 's/-$//'; }

# Under a screen's parameters: the items that share a caption, named by
# their aliases, and the notes of scripts/docs-referencia-notas.txt (what
# each of them is, why an item marked required may be left out).
notas() {
  local iguais
  iguais=$(awk '/^[A-Za-z0-9_]+ "[^"]*" / { split($0, q, "\""); c = q[2]
                  if (!(c in n)) ordem[++k] = c; n[c]++; a[c] = a[c] (n[c] > 1 ? ", " : "") "`" $1 "`" }
                END { for (i = 1; i <= k; i++) if (n[ordem[i]] > 1) printf "%s\"%s\" (%s)", (s++ ? "; " : ""), ordem[i], a[ordem[i]] }' \
             "$tmp/params/$1.txt")
  local texto
  texto=$(awk -F'\t' -v c="$1" '$1 == c { print "- " $2 }' "$raiz/scripts/docs-referencia-notas.txt")
  [ -n "$iguais$texto" ] || return 0
  echo
  [ -n "$iguais" ] && echo "- Itens de mesma legenda: $iguais."
  [ -n "$texto" ] && printf '%s\n' "$texto"
  return 0
}

{
  echo "# Referência dos comandos"
  echo
  echo "Gerada por \`scripts/docs-referencia.sh\` a partir de \`folha menu\` e \`folha params\`;"
  echo "não edite à mão (o teste \`docs.referencia\` compara estas páginas com o que o programa"
  echo "mostra). Cada tela roda com \`build/bin/folha run TELA --db fb:out/demo.fdb ALIAS=VALOR ...\`,"
  echo "e \`build/bin/folha run TELA --help\` mostra os mesmos parâmetros. Os comandos do"
  echo "programa, gerados da sua ajuda, estão em [O programa, \`folha\`](programa.md), e o que fazem em"
  echo "[o host, \`folha\`](../host.md). Categorias do menu de nomes quase iguais (\"01 Cadastro\","
  echo "\"01 Cadastros\", \"02 Cadastros\") ficam numa página só; as telas que os plug-ins registram"
  echo "sem entrada no menu estão em [Telas sem entrada no menu](telas-sem-entrada-no-menu.md)."
  echo
  echo "| área do menu | telas |"
  echo "|---|---|"
} >"$destino/README.md"

# Menu categories whose names differ only by their number or a plural
# ("01 Cadastro", "01 Cadastros", "02 Cadastros") share one page: the key
# is the name without its number, in lower case without accents, each word
# without a final "s". The page is named after the variant with most screens.
chave() { slug "$(printf '%s' "$1" | sed 's/^[0-9]\+ \+//')" | sed -e 's/s-/-/g' -e 's/s$//'; }
cut -d$'\037' -f1 "$tmp/telas.tsv" | awk '!visto[$0]++' >"$tmp/areas.txt"
: >"$tmp/grupos.tsv"
while IFS= read -r area; do
  printf '%s\t%s\t%s\n' "$(chave "$area")" "$area" "$(awk -F'\037' -v a="$area" '$1 == a' "$tmp/telas.tsv" | wc -l)"
done <"$tmp/areas.txt" >"$tmp/grupos.tsv"
cut -f1 "$tmp/grupos.tsv" | awk '!visto[$0]++' >"$tmp/chaves.txt"
while IFS= read -r k; do
  principal=$(awk -F'\t' -v k="$k" '$1 == k && $3 > m { m = $3; a = $2 } END { print a }' "$tmp/grupos.tsv")
  titulo=$(printf '%s' "$principal" | sed 's/^[0-9]\+ \+//')
  nome=$(slug "$titulo")
  [ -n "$nome" ] || nome=area
  pagina=$destino/$nome.md
  n=$(awk -F'\t' -v k="$k" '$1 == k { n += $3 } END { print n }' "$tmp/grupos.tsv")
  categorias=$(awk -F'\t' -v k="$k" '$1 == k { printf "%s\"%s\"", (c++ ? ", " : ""), $2 }' "$tmp/grupos.tsv")
  echo "| [$titulo]($nome.md) ($categorias) | $n |" >>"$destino/README.md"
  {
    echo "# $titulo"
    echo
    echo "Gerada por \`scripts/docs-referencia.sh\`; não edite à mão. [Todas as áreas](README.md)."
    echo "Categorias do menu desta página: $categorias."
    awk -F'\t' -v k="$k" '$1 == k { print $2 }' "$tmp/grupos.tsv" | while IFS= read -r area; do
    echo
    echo "## Menu \"$area\""
    awk -F'\037' -v a="$area" '$1 == a' "$tmp/telas.tsv" | while IFS=$'\037' read -r _ caminho ordem leg cls marcas; do
      echo
      echo "### ${leg:-$cls} (\`$cls\`)"
      echo
      [ -n "$caminho" ] && echo "- Menu: $caminho${ordem:+ (ordem $ordem)}"
      [ -n "$marcas" ] && echo "- Marcas do menu: $marcas"
      echo "- Executar: \`build/bin/folha run $cls --db fb:out/demo.fdb ...\`"
      echo
      if [[ "$marcas" == *"relatório impresso pelo nome"* ]]; then
        echo "Relatório impresso pelo nome: o menu não tem a tela, mas \`folha run\` imprime o relatório num PDF"
        echo "(\`build/bin/folha run $cls --db fb:out/demo.fdb pCodigoEmpresa=... --pdf ARQUIVO.pdf\`)."
        # Its parameters, when the form registers them.
        if [ "$(cat "$tmp/params/$cls.rc")" = 0 ]; then
          echo
          echo '```text'
          sed -e 's/[[:space:]]*$//' "$tmp/params/$cls.txt"
          echo '```'
        fi
      elif [[ "$marcas" == *"não registrada"* ]]; then
        echo 'Ainda não disponível: o menu lista esta entrada, mas a tela não existe (`folha run` responde "Tela ou ação desconhecida").'
      elif [ "$(cat "$tmp/params/$cls.rc")" = 0 ]; then
        echo '```text'
        sed -e "s#$hoje#(calculado pela data de hoje)#g" \
            -e "s#\(valor: .*\)$mes#\1(calculado pela data de hoje)#" \
            -e "s#^\(    valor: \)\($ano\|$anterior\)\$#\1(calculado pela data de hoje)#" \
            -e "s#^\(    valor: .*/\)\($ano\|$anterior\)\$#\1(ano calculado pela data de hoje)#" \
            -e 's/[[:space:]]*$//' "$tmp/params/$cls.txt"
        echo '```'
        notas "$cls"
      else
        echo "Sem parâmetros descritos: \`folha params $cls\` respondeu:"
        echo
        echo '```text'
        sed -e 's/[[:space:]]*$//' "$tmp/params/$cls.txt"
        echo '```'
      fi
    done
    done
  } >"$pagina"
done <"$tmp/chaves.txt"

# The host's own commands, from its help: every command and subcommand.
{
  echo "# O programa, \`folha\`: comandos e opções"
  echo
  echo "Gerada por \`scripts/docs-referencia.sh\` a partir de \`folha --help\` e \`folha COMANDO --help\`;"
  echo "não edite à mão. [Todas as áreas](README.md); o que cada opção faz está em [o host](../host.md)."
  comandos() { sed -n '/^Comandos:/,/^$/p' | awk 'NR > 1 && NF { print $1 }'; }
  ajuda() {
    echo
    echo "## \`folha${1:+ $1}\`"
    echo
    echo '```text'
    # shellcheck disable=SC2086
    "$folha" $1 --help 2>&1 | sed -e 's/[[:space:]]*$//'
    echo '```'
  }
  ajuda ""
  for c in $("$folha" --help | comandos); do
    ajuda "$c"
    for sub in $("$folha" "$c" --help | comandos); do ajuda "$c $sub"; done
  done
} >"$destino/programa.md"
echo "| [O programa, \`folha\`: comandos e opções](programa.md) | $("$folha" --help | sed -n '/^Comandos:/,/^$/p' | awk 'NR > 1 && NF' | wc -l) comandos |" >>"$destino/README.md"

telas=$(wc -l <"$tmp/telas.tsv")
paginas=$(($(wc -l <"$tmp/chaves.txt") + 1))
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
