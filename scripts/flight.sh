#!/usr/bin/env bash
# Builds the release module and flies data/scenarios/flight.txt headless, KSEA gate to KPDX 10R: out/flight/
# gets the simulator's log, the trace, the CDU pages the scenario writes, flight.png (scripts/plot_flight.py)
# and the flight's summary, also on the screen: block time, distance flown, fuel used, touchdown point and
# sink rate, the speed, flaps, gear and sink rate at 1000 ft above the runway, and the FMC's fuel predicted at KPDX against the fuel left at the stop.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DJEXA_TESTS=OFF -DJEXA_BENCH=OFF >/dev/null
ninja -C build/release jexa-sim jexa737viz
rm -rf out/flight
mkdir -p out/flight
cp -r data/Documents out/flight/Documents
FRAMES=${JEXA_FLIGHT_FRAMES:-35000}
build/release/jexa-sim --panel data/panels/panel_cdu_only.cfg --scenario data/scenarios/flight.txt --frames "$FRAMES" \
  --trace out/flight/trace.csv --documents out/flight/Documents --out out/flight --log out/flight/sim.log --companion \
  > out/flight/summary.txt
/usr/bin/python3 scripts/plot_flight.py out/flight/trace.csv --log out/flight/sim.log -o out/flight/flight.png
/usr/bin/python3 - out/flight/trace.csv <<'PY' | tee -a out/flight/summary.txt
import csv, math, sys
rows = list(csv.DictReader(open(sys.argv[1])))
f = lambda r, k: float(r[k])
nm = 0.0
for a, b in zip(rows, rows[1:]):
    dlat = math.radians(f(b, 'lat') - f(a, 'lat'))
    dlon = math.radians(f(b, 'lon') - f(a, 'lon')) * math.cos(math.radians(f(a, 'lat')))
    step = math.hypot(dlat, dlon) * 3440.065
    nm += step if step < 0.1 else 0.0   # the host's move to the runway is no flying
moving = [r for r in rows if f(r, 'gs_kt') > 1.0]
block = (f(moving[-1], 'frame') - f(moving[0], 'frame')) / 18.0 if moving else 0.0
print('flight: block time %d:%02d, distance flown %.1f NM' % (block // 60, block % 60, nm))
if 'fuel_kg' in rows[0] and moving:
    # From the pushback: the tanks hold the module's load by then, not the simulator's first guess.
    print('flight: fuel used %.0f kg from the pushback' % (f(moving[0], 'fuel_kg') - f(rows[-1], 'fuel_kg')))
prog = 'out/flight/CDU1_01321.txt'
try:
    dest = next(l for l in open(prog).read().split('\n')[:14] if l.startswith('KPDX'))
    predicted = float(dest[19:]) * 1000.0
    left = f(rows[-1], 'fuel_kg')
    print('flight: FMC fuel predicted at KPDX %.0f kg after PERF INIT, %.0f kg left at the stop (%+.1f %%)'
          % (predicted, left, 100.0 * (predicted - left) / left))
except (OSError, StopIteration, ValueError):
    print('flight: no PROGRESS page with the fuel predicted at KPDX')
gate = next((b for a, b in zip(rows, rows[1:])
             if f(a, 'gs_kt') > 100 and f(a, 'agl_ft') >= 1000 > f(b, 'agl_ft') and f(b, 'vs_fpm') < 0), None)
if gate is not None:
    print('flight: at 1000 ft above the runway %.0f kt, flaps %.0f, gear %s, sink rate %.0f ft/min'
          % (f(gate, 'ias_kt'), f(gate, 'flaps'), 'down' if f(gate, 'gear') >= 100 else 'not down', -f(gate, 'vs_fpm')))
pair = next(((a, b) for a, b in zip(rows, rows[1:]) if f(a, 'on_ground') == 0 and f(b, 'on_ground') == 1), None)
if pair is None:
    print('flight: no touchdown')
else:
    # Past the KPDX 10R threshold along the localizer's true course (the runway's 105 is magnetic).
    last, td = pair   # the sink rate of the last frame in the air: the model's V/S is zero on the ground
    lat0, lon0, crs = 45.595155, -122.621510, math.radians(119.07)
    n = math.radians(f(td, 'lat') - lat0) * 20925646.0
    e = math.radians(f(td, 'lon') - lon0) * 20925646.0 * math.cos(math.radians(lat0))
    print('flight: touchdown %.0f ft past the 10R threshold, %.0f ft off the centreline, sink rate %.0f ft/min'
          % (n * math.cos(crs) + e * math.sin(crs), -n * math.sin(crs) + e * math.cos(crs), -f(last, 'vs_fpm')))
PY
echo "out/flight: sim.log, trace.csv, flight.png, summary.txt"
