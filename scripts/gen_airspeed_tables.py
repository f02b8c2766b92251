#!/usr/bin/python3
"""Writes src/perf/airspeed_tables.cpp: the twelve indicated/true airspeed tables.

The values come from the compressible-flow relation between calibrated and true airspeed in the standard
atmosphere (and at ISA +/-20 C), with an airspeed-dependent position error that reproduces the flight-test
rows below exactly. The position error is solved in indicated knots from those rows and carried to the
other altitudes, temperatures and weights; the true-to-indicated tables invert each row and cap at 400 kt.

Usage: gen_airspeed_tables.py [OUTPUT]   (default: src/perf/airspeed_tables.cpp beside this script)
"""
import math
import os
import sys

P0 = 1013.25          # hPa
T0 = 288.15           # K
A0 = 661.4788         # kt, speed of sound at T0
CAP = 400.0

ALTS = [2000.0 * i for i in range(22)]
CAS_COLS = [0, 100, 130, 140, 150, 160, 170, 180, 190, 200, 220, 240, 260, 280, 300, 320, 340]
TAS_COLS = [0] + list(range(140, 541, 20)) + [600]
DEVS = [("isa", 0.0), ("plus20", 20.0), ("minus20", -20.0)]
WEIGHTS = [("100k", 100000), ("180k", 180000)]

# Flight-test rows: (deviation, weight, altitude) -> true airspeed per indicated column.
CAS_ROWS = {
    (0.0, 100000, 0.0): [0.0, 99.7, 131.8, 141.1, 150.5, 160.0, 169.5, 180.6, 188.7, 198.3, 217.4, 236.4,
                         255.4, 274.2, 292.8, 311.3, 329.7],
    (0.0, 100000, 30000.0): [0.0, 161.8, 213.0, 227.6, 242.4, 257.2, 272.0, 286.7, 301.4, 316.0, 345.0,
                             373.4, 401.3, 428.6, 455.4, 481.6, 507.2],
    (0.0, 180000, 0.0): [0.0, 99.7, 129.4, 139.2, 149.1, 158.9, 172.2, 181.3, 190.5, 199.8, 218.5, 237.2,
                         255.9, 274.6, 293.1, 311.6, 329.9],
    (20.0, 100000, 0.0): [0.0, 103.1, 136.3, 145.9, 155.7, 165.5, 175.3, 185.2, 195.1, 205.0, 224.8, 244.5,
                          264.1, 283.5, 302.8, 322.0, 340.9],
    (-20.0, 100000, 0.0): [0.0, 96.2, 127.2, 136.1, 145.2, 154.4, 163.6, 172.8, 182.0, 191.2, 209.7, 228.1,
                           246.3, 264.5, 282.5, 300.3, 318.0],
}
TAS_ROWS = {
    (0.0, 100000, 0.0): [0.0, 138.7, 159.9, 179.3, 201.7, 222.6, 243.7, 264.8, 286.1, 307.7, 329.3, 351.1,
                         372.8, 394.6] + [CAP] * 9,
    (0.0, 100000, 30000.0): [0.0, 86.5, 98.9, 110.6, 122.3, 134.7, 148.3, 161.9, 175.3, 189.0, 202.7, 216.5,
                             230.5, 244.7, 259.0, 273.7, 288.4, 303.5, 318.7, 334.3, 350.0, 365.6, CAP],
}


def temperature_ratio(h):
    return 1.0 - h / 145442.0 if h < 36089.0 else 0.751865


def pressure(h):
    if h < 36089.0:
        return P0 * (1.0 - h / 145442.0) ** 5.255876
    return P0 * 0.223361 * math.exp((36089.0 - h) / 20806.0)


def tas_from_cas(h, cas, dev):
    if cas <= 0.0:
        return 0.0
    qc = P0 * ((1.0 + 0.2 * (cas / A0) ** 2) ** 3.5 - 1.0)
    mach = math.sqrt(5.0 * ((qc / pressure(h) + 1.0) ** (2.0 / 7.0) - 1.0))
    return mach * A0 * math.sqrt((temperature_ratio(h) * T0 + dev) / T0)


def bisect(f, target, lo, hi):
    for _ in range(100):
        mid = 0.5 * (lo + hi)
        if f(mid) < target:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def position_error(h, dev, row):
    """Indicated-knot offsets that make the relation pass through the row's values."""
    return [0.0 if v == 0 else bisect(lambda c: tas_from_cas(h, c, dev), t, v - 80.0, v + 80.0) - v
            for v, t in zip(CAS_COLS, row)]


def error_model():
    base = {dev: position_error(0.0, dev, CAS_ROWS[(dev, 100000, 0.0)]) for _, dev in DEVS}
    heavy = [a - b for a, b in zip(position_error(0.0, 0.0, CAS_ROWS[(0.0, 180000, 0.0)]), base[0.0])]
    trend = [a - b for a, b in zip(position_error(30000.0, 0.0, CAS_ROWS[(0.0, 100000, 30000.0)]), base[0.0])]

    def error(h, dev, weight, col):
        e = base[dev][col] + (heavy[col] if weight == 180000 else 0.0)
        return e + trend[col] * min(h, 30000.0) / 30000.0
    return error


def smooth_tas(error, h, dev, weight, cas):
    """The fitted relation at any indicated airspeed: the error is piecewise linear over the columns and held
    beyond the last one."""
    if cas >= CAS_COLS[-1]:
        e = error(h, dev, weight, len(CAS_COLS) - 1)
    else:
        k = max(i for i in range(len(CAS_COLS) - 1) if CAS_COLS[i] <= cas)
        f = (cas - CAS_COLS[k]) / (CAS_COLS[k + 1] - CAS_COLS[k])
        e = error(h, dev, weight, k) * (1.0 - f) + error(h, dev, weight, k + 1) * f
    return tas_from_cas(h, cas + e, dev)


def cas_table(error, dev, weight):
    rows = []
    for h in ALTS:
        given = CAS_ROWS.get((dev, weight, h))
        if given:
            rows.append(list(given))
            continue
        rows.append([round(tas_from_cas(h, v + error(h, dev, weight, c), dev), 1) for c, v in enumerate(CAS_COLS)])
    return rows


def invert_row(error, h, dev, weight, row, tas):
    """Indicated airspeed for a true airspeed through the table row (as the lookup reads it), continued past
    the last column by the fitted relation."""
    if tas <= 0.0:
        return 0.0
    last = CAS_COLS[-1]

    def g(cas):
        if cas <= last:
            k = max(i for i in range(len(CAS_COLS) - 1) if CAS_COLS[i] <= cas)
            f = (cas - CAS_COLS[k]) / (CAS_COLS[k + 1] - CAS_COLS[k])
            return row[k] + f * (row[k + 1] - row[k])
        return row[-1] + smooth_tas(error, h, dev, weight, cas) - smooth_tas(error, h, dev, weight, last)
    return bisect(g, tas, 0.0, 2000.0)


def tas_table(error, cas_rows, dev, weight):
    rows = []
    for h, row in zip(ALTS, cas_rows):
        given = TAS_ROWS.get((dev, weight, h))
        if given:
            rows.append(list(given))
            continue
        rows.append([min(CAP, round(invert_row(error, h, dev, weight, row, t), 1)) for t in TAS_COLS])
    return rows


def check_shapes(cas, tas):
    for key, rows in cas.items():
        for r in range(len(ALTS)):
            assert all(rows[r][c] < rows[r][c + 1] for c in range(len(CAS_COLS) - 1)), key
            if r:
                assert all(rows[r][c] > rows[r - 1][c] for c in range(1, len(CAS_COLS))), key
    for c in range(len(CAS_COLS)):
        assert abs(cas[("isa", "100k")][0][c] - CAS_COLS[c]) <= 0.035 * CAS_COLS[c] + 0.5
    for w, _ in WEIGHTS:
        for r in range(len(ALTS)):
            for c in range(1, len(CAS_COLS)):
                assert cas[("plus20", w)][r][c] > cas[("isa", w)][r][c] > cas[("minus20", w)][r][c]
    for d, _ in DEVS:
        for r in range(len(ALTS)):
            assert all(abs(a - b) <= 6.0 for a, b in zip(cas[(d, "100k")][r], cas[(d, "180k")][r]))
    for key, rows in tas.items():
        for r in range(len(ALTS)):
            assert all(rows[r][c] <= rows[r][c + 1] <= CAP for c in range(len(TAS_COLS) - 1)), key
            if r:
                assert all(rows[r][c] <= rows[r - 1][c] for c in range(len(TAS_COLS))), key


def c_array(name, rows, width):
    lines = [f"const double {name}[{len(rows) * width}] = {{"]
    for row in rows:
        lines.append("    " + ", ".join(f"{v:.1f}" for v in row) + ",")
    lines.append("};")
    return "\n".join(lines)


def generate():
    error = error_model()
    cas = {(d, w): cas_table(error, dev, weight) for d, dev in DEVS for w, weight in WEIGHTS}
    tas = {(d, w): tas_table(error, cas[(d, w)], dev, weight) for d, dev in DEVS for w, weight in WEIGHTS}
    check_shapes(cas, tas)
    out = ["// Generated by scripts/gen_airspeed_tables.py; do not edit.",
           '#include "perf/airspeed_tables.h"', ""]
    for d, _ in DEVS:
        for w, _ in WEIGHTS:
            out.append(c_array(f"kCasToTas_{d}_{w}", cas[(d, w)], len(CAS_COLS)))
            out.append("")
    for d, _ in DEVS:
        for w, _ in WEIGHTS:
            out.append(c_array(f"kTasToCas_{d}_{w}", tas[(d, w)], len(TAS_COLS)))
            out.append("")
    return "\n".join(out).rstrip() + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src", "perf", "airspeed_tables.cpp")
    with open(path, "w") as f:
        f.write(generate())


if __name__ == "__main__":
    main()
