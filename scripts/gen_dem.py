#!/usr/bin/env python3
"""Writes the sample terrain tile W140N90.DEM (40 W-wide tile 140 W to 100 W, 90 N to 40 N) at its full size as a
sparse file: only the Pacific Northwest block 45-48.6 N, 124-121 W holds samples, made from a generated field
(cones at the real volcano summits and Mount Olympus, the Cascade crest, the Olympic dome, flat airports and sea);
the rest of the tile reads 0 m. Checks the cells the tests and the demo rest on."""
import argparse
import math
import os
import struct
import sys

COLUMNS, ROWS = 4800, 6000
NORTH, WEST = 90.0, -140.0
PER_DEGREE = 120
SEA = -9999
AREA = (45.0, 48.6, -124.0, -121.0)   # south, north, west, east

# name, lat, lon, summit metres, base radius degrees
SUMMITS = [
    ("Rainier", 46.8529, -121.7604, 4392, 0.16),
    ("Adams", 46.2024, -121.4909, 3743, 0.14),
    ("Hood", 45.3735, -121.6959, 3426, 0.13),
    ("Glacier Peak", 48.1125, -121.1139, 3213, 0.12),
    ("St Helens", 46.1914, -122.1956, 2549, 0.12),
    ("Olympus", 47.8013, -123.7108, 2432, 0.14),
]
# name, lat, lon, metres, flat radius degrees
AIRPORTS = [
    ("KSEA", 47.4490, -122.3093, 132, 0.035),
    ("KPDX", 45.5887, -122.5975, 9, 0.035),
    ("KBFI", 47.5300, -122.3020, 6, 0.02),
]
# A sample's whole 2 x 2 block around a summit or airport reads its height exactly.
PLATEAU = 1.5 / PER_DEGREE


def cell_lat(r):
    return NORTH - (r + 0.5) / PER_DEGREE


def cell_lon(c):
    return WEST + (c + 0.5) / PER_DEGREE


def is_sea(lat, lon):
    # Puget Sound, and the Strait of Juan de Fuca west of Whidbey.
    if ((lat - 47.65) / 0.55) ** 2 + ((lon + 122.47) / 0.07) ** 2 < 1.0:
        return True
    return 48.15 < lat < 48.45 and lon < -122.75


def height(lat, lon):
    if is_sea(lat, lon):
        return SEA
    coslat = math.cos(math.radians(lat))
    h = 60.0 + 30.0 * math.sin(lat * 7.0) * math.cos(lon * 5.0)
    h += 1700.0 * math.exp(-((lon + 121.35) / 0.22) ** 2)                            # Cascade crest
    h += 1300.0 * math.exp(-(((lat - 47.80) / 0.30) ** 2 + ((lon + 123.60) / 0.35) ** 2))  # Olympic dome
    for _, plat, plon, top, radius in SUMMITS:
        d = math.hypot(lat - plat, (lon - plon) * coslat)
        if d <= PLATEAU:
            return top
        h = max(h, top * (1.0 - d / radius))
    for _, alat, alon, elev, radius in AIRPORTS:
        d = math.hypot(lat - alat, (lon - alon) * coslat)
        if d <= radius:
            return elev
        blend = min(1.0, (d - radius) / radius)
        h = elev + (h - elev) * blend
    return int(round(max(h, 1.0)))


def rows_and_columns():
    s, n, w, e = AREA
    r0 = math.ceil((NORTH - n) * PER_DEGREE - 0.5)
    r1 = math.floor((NORTH - s) * PER_DEGREE - 0.5)
    c0 = math.ceil((w - WEST) * PER_DEGREE - 0.5)
    c1 = math.floor((e - WEST) * PER_DEGREE - 0.5)
    return range(r0, r1 + 1), range(c0, c1 + 1)


def read_sample(f, lat, lon):
    r = int((NORTH - 0.5 / PER_DEGREE - lat) * PER_DEGREE + 0.5)
    c = int((lon - WEST - 0.5 / PER_DEGREE) * PER_DEGREE + 0.5)
    f.seek((r * COLUMNS + c) * 2)
    return struct.unpack(">h", f.read(2))[0]


def check(path):
    faults = []
    with open(path, "rb") as f:
        if os.fstat(f.fileno()).st_size != COLUMNS * ROWS * 2:
            faults.append("not full size")
        for name, lat, lon, top, _ in SUMMITS:
            got = read_sample(f, lat, lon)
            if got != top:
                faults.append(f"{name} {got} m, not {top}")
        for name, lat, lon, elev, _ in AIRPORTS:
            got = read_sample(f, lat, lon)
            if got != elev:
                faults.append(f"{name} {got} m, not {elev}")
        for lat, lon in ((47.65, -122.47), (48.3, -123.5)):
            if read_sample(f, lat, lon) != SEA:
                faults.append(f"{lat} {lon} not sea")
        # Low ground between Olympus and the sound, and nothing outside the block.
        if not 0 < read_sample(f, 47.75, -122.9) < 700:
            faults.append("no low ground west of the sound")
        if read_sample(f, 44.0, -122.0) != 0 or read_sample(f, 47.0, -125.0) != 0:
            faults.append("samples outside the block")
    return faults


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    tmp = args.out + ".tmp"
    rows, columns = rows_and_columns()
    with open(tmp, "wb") as f:
        f.truncate(COLUMNS * ROWS * 2)
        for r in rows:
            lat = cell_lat(r)
            f.seek((r * COLUMNS + columns[0]) * 2)
            f.write(b"".join(struct.pack(">h", height(lat, cell_lon(c))) for c in columns))
    faults = check(tmp)
    if faults:
        os.unlink(tmp)
        sys.exit("gen_dem: " + "; ".join(faults))
    os.replace(tmp, args.out)


if __name__ == "__main__":
    main()
