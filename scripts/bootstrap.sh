#!/usr/bin/env bash
# Installs on a Debian machine the packages the build, the tests and the demo need; does nothing when all
# are there. Later needs go into PACKAGES, nowhere else.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core fonts-dejavu-extra
  python3-fonttools sox
  clang libclang-rt-dev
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

# Sample data that is made, not committed: the private fonts, the cockpit sounds and the magnetic variation grid.
cd "$(dirname "$0")/.."
/usr/bin/python3 scripts/make_fonts.py
/usr/bin/python3 scripts/make_sounds.py
magdec=data/Simulator/Scenery/BASE/Scenery/magdec.bgl
[ -f "$magdec" ] || /usr/bin/python3 scripts/gen_magdec.py --out "$magdec"
