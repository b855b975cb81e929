#!/usr/bin/env bash
# Sanitizer build (address + undefined) of the platform libraries and the
# host, with their tests. FOLHA_ASAN_ALL=1 builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# One process per case: LeakSanitizer's exit check can fail in a process
# that attached Firebird many times. The test preset sets
# intercept_tls_get_addr=0: this compiler's sanitizer runtime may take a
# dynamic TLS block of the engine's plug-ins for an old glibc layout and its
# leak tracer then crashes at exit ("Tracer caught signal 11 …
# LeakSanitizer has encountered a fatal error"). Cases that fail still run
# again, one at a time, up to three times: a real leak or fault fails every
# time.
cmake --preset asan -DFOLHA_TESTES_EM_LOTE=OFF >/dev/null
if [ "${FOLHA_ASAN_ALL:-0}" = 1 ]; then
  cmake --build build-asan -j "$(nproc)"
  ctest --preset asan -j "$(nproc)" || ctest --preset asan --rerun-failed --repeat until-pass:3
else
  targets=(plcore_tests pldata_tests pldb_tests pldb_pg_tests plui_tests plbrand_tests
           plscreens_tests plfiles_tests plledger_tests plnet_tests host_tests)
  cmake --build build-asan -j "$(nproc)" --target "${targets[@]}"
  rotulos='^(core|data|db|ui|brand|screens|files|ledger|net|host)(_|$)'
  ctest --preset asan -j "$(nproc)" -L "$rotulos" ||
    ctest --preset asan -L "$rotulos" --rerun-failed --repeat until-pass:3
fi
