#!/usr/bin/env bash
# Counts the GoogleTest cases skipped in the last ctest run of each build
# folder given (its Testing/Temporary/LastTest.log holds every test's output)
# and prints them grouped by reason: the first line of the skip's message.
# Never fails: a missing log only says so.
set -uo pipefail
logs=()
for pasta in "$@"; do
  log="$pasta/Testing/Temporary/LastTest.log"
  if [ -f "$log" ]; then
    logs+=("$log")
  else
    echo "casos pulados: sem registro de testes em $pasta"
  fi
done
[ "${#logs[@]}" -gt 0 ] || exit 0
awk '
  # "file:line: Skipped", then the message, then "[  SKIPPED ] Case (n ms)".
  /: Skipped$/ { lendo = 1; motivo = ""; next }
  /^\[  SKIPPED \] .*\([0-9]+ ms\)$/ {
    m = motivo == "" ? "(sem motivo)" : motivo
    if (length(m) > 160) m = substr(m, 1, 157) "..."
    n[m]++; total++
    lendo = 0; motivo = ""
    next
  }
  /^\[ RUN      \]/ { lendo = 0; motivo = "" }
  lendo && motivo == "" && $0 !~ /^[[:space:]]*$/ { motivo = $0 }
  END {
    printf "Casos pulados: %d\n", total
    for (m in n) printf "%7d  %s\n", n[m], m | "sort -rn"
  }
' "${logs[@]}" || true
