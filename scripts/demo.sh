#!/usr/bin/env bash
# Builds the release module and runs the simulator stand-in on the demo panel and scenario. The summary goes
# to the screen and to out/summary.txt, the simulator's log to out/sim.log.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DJEXA_TESTS=OFF -DJEXA_BENCH=OFF
ninja -C build/release jexa-sim
mkdir -p out
build/release/jexa-sim --panel data/panels/panel_2d.cfg --scenario data/scenarios/demo.txt --frames 360 \
  --out out --log out/sim.log --companion
