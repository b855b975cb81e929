#!/usr/bin/env bash
# Builds and runs the whole test suite (the benchmarks are not built: see
# scripts/bench.sh). A throw-away PostgreSQL cluster is started for the tests
# labelled pg (when the server binaries are present). With FOLHA_TEMPOS set
# to a file, the wall time of each stage is appended to it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each test program runs in a few processes, not one per case (much faster);
# `cmake --preset default -DFOLHA_TESTES_EM_LOTE=OFF` gives one ctest test per case.
./scripts/build.sh -DFOLHA_TESTES_EM_LOTE=ON -DFOLHA_BENCH=OFF
# The tests' databases and files, and the PostgreSQL cluster, go to memory
# (/dev/shm) when it has 4 GB free: creating and removing the thousands of
# files of the test databases costs a quarter of the PostgreSQL cases' time
# on a disk's file system. FOLHA_TMP chooses the folder instead.
base=${FOLHA_TMP:-}
if [ -z "$base" ]; then
  base=/tmp
  if [ -d /dev/shm ] && [ -w /dev/shm ] &&
     [ "$(df -Pk /dev/shm | awk 'NR == 2 { print int($4 / 1048576) }')" -ge 4 ]; then
    base=/dev/shm
  fi
fi
temporaria=$(mktemp -d "$base/folha-testes-execucao.XXXXXX")
# Passable by other users (not listable), as /tmp is: a test runs a command
# as another user inside its own folder.
chmod 711 "$temporaria"
pgdir=""
limpar() {
  [ -n "$pgdir" ] && { scripts/pg-cluster.sh stop "$pgdir" >/dev/null 2>&1 || true; rm -rf "$pgdir"; }
  # After a failure the failing cases' folders stay (their programs say where).
  if [ "${status:-1}" = 0 ]; then rm -rf "$temporaria"; else rmdir "$temporaria" 2>/dev/null || true; fi
}
trap limpar EXIT
# Without the server binaries the PostgreSQL cases skip (a warning says so);
# with them, a cluster that does not start fails the run instead of letting
# every PostgreSQL case skip unnoticed.
if [ -z "${FOLHA_PG:-}" ] && [ -x scripts/pg-cluster.sh ]; then
  if compgen -G '/usr/lib/postgresql/*/bin/initdb' >/dev/null; then
    pgdir=$(mktemp -d "$base/folha-pg.XXXXXX")
    if ! FOLHA_PG=$(scripts/pg-cluster.sh start "$pgdir"); then
      echo "erro: o servidor PostgreSQL dos testes não iniciou (scripts/pg-cluster.sh); veja a mensagem acima" >&2
      exit 1
    fi
    export FOLHA_PG
  else
    echo "aviso: PostgreSQL não instalado; os casos de PostgreSQL serão pulados" >&2
  fi
fi
export TMPDIR=$temporaria
status=0
inicio=$SECONDS
# One test more than the processors: some wait on timers most of their run
# (the monitor's), and a slot they hold would leave a core idle. FOLHA_JOBS
# caps them, as it caps the build's.
ctest --test-dir build --output-on-failure -j "${FOLHA_JOBS:-$(( $(nproc) + 1 ))}" || status=$?
[ -n "${FOLHA_TEMPOS:-}" ] && echo "testes $((SECONDS - inicio))" >> "$FOLHA_TEMPOS"
pastas=(build)
# The sanitizer build of the platform and the host (CI sets FOLHA_ASAN=1).
if [ "$status" = 0 ] && [ "${FOLHA_ASAN:-0}" = 1 ]; then
  # With FOLHA_LIBERAR_OBJETOS=1 (CI) the normal build's object files and
  # precompiled headers go before the sanitizer build: its programs, which
  # are all the rest needs, stay; the compiler cache keeps the objects.
  if [ "${FOLHA_LIBERAR_OBJETOS:-0}" = 1 ]; then
    find build \( -name '*.o' -o -name '*.gch' \) -type f -delete
  fi
  rm -f build-asan/Testing/Temporary/LastTest.log  # no earlier run's cases in the count
  inicio=$SECONDS
  ./scripts/test-asan.sh || status=$?
  [ -n "${FOLHA_TEMPOS:-}" ] && echo "testes-sanitizador $((SECONDS - inicio))" >> "$FOLHA_TEMPOS"
  pastas+=(build-asan)
fi
# The skipped cases and why, for the reader of the log; the exit status is
# the tests'.
./scripts/casos-pulados.sh "${pastas[@]}" || true
exit "$status"
