#!/usr/bin/env bash
# Installs on a Debian machine the packages the build, the tests and the demo need; does nothing when all
# are there. Later needs go into PACKAGES, nowhere else. The sample data (fonts, sounds, magnetic variation
# grid) is made by the build itself.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config ccache lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpoppler-glib-dev libfreetype-dev libfontconfig-dev libjpeg62-turbo-dev fonts-dejavu-core fonts-dejavu-extra
  python3-fonttools sox python3-matplotlib
  clang libclang-rt-dev
  python3-clang libclang1
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "bootstrap: installing ${missing[*]}"
  SUDO=()
  [ "$(id -u)" -ne 0 ] && SUDO=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -q
  "${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

