#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo run need.
# Quiet and quick when everything is already present.
set -euo pipefail
PKGS=(
  cmake ninja-build g++ pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev time
  firebird3.0-server-core firebird3.0-utils libfbclient2 firebird-dev
  libsoci-dev libsoci-firebird4.0 libsoci-postgresql4.0 libboost-dev
  postgresql libpq-dev
  libfmt-dev libcli11-dev libpugixml-dev nlohmann-json3-dev libmuparser-dev
  libcurl4-openssl-dev libhowardhinnant-date-dev
  libxlsxwriter-dev libzip-dev zlib1g-dev libxml2-dev libssl-dev libhpdf-dev
  poppler-utils zbar-tools fonts-liberation mupdf-tools
  python3 libxml2-utils
  chromium chromium-driver python3-selenium openssl curl
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
