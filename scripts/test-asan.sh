#!/usr/bin/env bash
# Sanitizer build (address + undefined) of the platform libraries, the
# engine and the file writers (wagecore, wagebase, wageaudit), the host and
# the monitor. The tests of the platform, the host (its web interface too)
# and the monitor run there; the host's run the demo (every payroll kind calculated, every file
# written and read back) with the plug-ins of the normal build (build/bin,
# built first by scripts/test.sh), unchecked but bound to the checked
# libraries. The engine's and the plug-ins' own unit tests run in the normal
# build only. FOLHA_ASAN_ALL=1 builds and runs every test, plug-ins
# included, under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_INODECACHE=${CCACHE_INODECACHE:-1}
# The test preset sets intercept_tls_get_addr=0: this compiler's sanitizer
# runtime may take a dynamic TLS block of the engine's plug-ins for an old
# glibc layout and its leak tracer then crashes at exit ("Tracer caught
# signal 11 … LeakSanitizer has encountered a fatal error"). A case that
# fails is not run again: a fault that shows only now and then is a fault.
# It also sets symbolize=0: naming the frames at run time cost each process
# about 0.3 s of CPU at its leak check (a fifth of the stage); after a
# failure the reports are printed again with names, by
# scripts/simbolizar-sanitizador.py.
if [ "${FOLHA_ASAN_ALL:-0}" = 1 ]; then
  cmake --preset asan -DFOLHA_TESTES_EM_LOTE=ON -DFOLHA_MODULOS_DE= >/dev/null
  cmake --build build-asan -j "${FOLHA_JOBS:-$(nproc)}"
  ctest --preset asan -j "${FOLHA_JOBS:-$(( $(nproc) + 1 ))}" || status=$?
else
  if [ ! -e build/bin/libstaffdesk.so ] && [ ! -e build/bin/staffdesk.so ]; then
    echo "A build normal (build/bin) não tem os plug-ins: rode antes scripts/build.sh." >&2
    exit 1
  fi
  cmake --preset asan -DFOLHA_TESTES_EM_LOTE=ON "-DFOLHA_MODULOS_DE=$PWD/build/bin" >/dev/null
  targets=(plcore_tests pldata_tests pldb_tests pldb_pg_tests plui_tests plbrand_tests
           plscreens_tests plfiles_tests plledger_tests plnet_tests host_tests web_tests
           relaymon_tests retentionjob_tests)
  cmake --build build-asan -j "${FOLHA_JOBS:-$(nproc)}" --target "${targets[@]}"
  rotulos='^(core|data|db|ui|brand|screens|files|ledger|net|host|web|relaymon|retentionjob)(_|$)'
  # The browser cases run in the normal build only.
  ctest --preset asan -j "${FOLHA_JOBS:-$(( $(nproc) + 1 ))}" -L "$rotulos" -LE '^web_navegador$' || status=$?
fi
if [ "$status" != 0 ] && [ -f build-asan/Testing/Temporary/LastTest.log ]; then
  echo "Relatórios dos sanitizadores, com os nomes das funções:"
  python3 scripts/simbolizar-sanitizador.py build-asan/Testing/Temporary/LastTest.log || true
fi
exit "$status"
