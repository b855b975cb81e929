#!/usr/bin/env bash
# Measures a run of .ci/run as the smallest CI machine would make it: on two
# cores (taskset -c 0,1) and, with --frio, with an empty compiler cache of
# its own. Prints the number of compile steps and of distinct sources of the
# build graph (they must be equal: scripts/fontes-unicas.sh) and the wall
# time of each stage (.ci/run prints them). FOLHA_CPUS picks two other
# cores when 0 and 1 are busy (e.g. FOLHA_CPUS=13,14).
#   scripts/ci-tempo.sh [--frio]
# Run it on a fresh clone: it builds into the clone's build folders.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--frio" ]; then
  cache=$(mktemp -d /tmp/folha-ccache.XXXXXX)
  export CCACHE_DIR=$cache
  trap 'rm -rf "$cache"' EXIT
  echo "cache de compilação vazio em $cache"
fi
cpus=${FOLHA_CPUS:-0,1}
command -v taskset >/dev/null || cpus=""
inicio=$SECONDS
status=0
if [ -n "$cpus" ]; then
  taskset -c "$cpus" ./.ci/run || status=$?
else
  ./.ci/run || status=$?
fi
echo "total de .ci/run: $((SECONDS - inicio)) s (status $status)"
./scripts/fontes-unicas.sh build || status=$?
exit "$status"
