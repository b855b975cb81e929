#!/usr/bin/env bash
# Configures and builds into ./build (Ninja, RelWithDebInfo); arguments go to
# the configuration (e.g. -DFOLHA_TESTES_EM_LOTE=ON). FOLHA_ALVOS names the
# targets to build (default: all of them); FOLHA_JOBS caps the parallel jobs.
# With FOLHA_TEMPOS set to a file, the wall time of each stage is appended
# to it ("etapa segundos").
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache keyed on paths relative to the clone, so a fresh clone elsewhere
# still finds what an earlier build compiled (PCH needs the sloppiness).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# Hashes of unchanged headers kept between compiles (keyed by inode and
# time): a cache hit otherwise reads every header again, the precompiled
# ones of up to 200 MB too, and that was half of a warm build's time.
export CCACHE_INODECACHE=${CCACHE_INODECACHE:-1}
inicio=$SECONDS
cmake --preset default "$@" >/dev/null
[ -n "${FOLHA_TEMPOS:-}" ] && echo "configuração $((SECONDS - inicio))" >> "$FOLHA_TEMPOS"
inicio=$SECONDS
# shellcheck disable=SC2086
cmake --build build -j "${FOLHA_JOBS:-$(nproc)}" ${FOLHA_ALVOS:+--target $FOLHA_ALVOS}
[ -n "${FOLHA_TEMPOS:-}" ] && echo "compilação $((SECONDS - inicio))" >> "$FOLHA_TEMPOS"
exit 0
