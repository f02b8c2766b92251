#!/usr/bin/env bash
# Builds the release module and runs the simulator stand-in on the demo panel and scenario, at the
# simulator's own pace so that the cockpit sounds load and play. Everything goes into out/: the summary
# (also on the screen), the simulator's log, the flight as CSV (trace.csv), the displays as PNG, the cockpit sound as a WAV file, and the
# Documents tree the run used (a copy, since the module writes its options and the livery back into it).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DJEXA_TESTS=OFF -DJEXA_BENCH=OFF
ninja -C build/release jexa-sim jexa737viz jexa_pdf_reader
rm -rf out
mkdir -p out
cp -r data/Documents out/Documents
mkdir -p "out/Documents/Prepar3D v5 Add-ons/Jexa737VIZ/gauges"
cp build/release/gauges/PDFParser.so "out/Documents/Prepar3D v5 Add-ons/Jexa737VIZ/gauges/"
build/release/jexa-sim --panel data/panels/panel_2d.cfg --scenario data/scenarios/demo.txt --frames 870 \
  --trace out/trace.csv --realtime --documents out/Documents --out out --log out/sim.log --audio-out out/cockpit.wav --companion --models all
/usr/bin/python3 scripts/plot_flight.py out/trace.csv --log out/sim.log -o out/flight.png
