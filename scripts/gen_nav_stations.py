#!/usr/bin/python3
"""Writes the NAV radio stations of the demo region into data/Simulator/nav_stations.txt.

VORs and DMEs come from the public-domain OurAirports navaids; each ILS runway of the demo's approaches gets a
localizer beyond the far end, a 3-degree glide slope 1000 ft past the threshold and a DME at the glide slope,
placed from the OurAirports runway ends. ILS idents and frequencies are our own. The output is committed; rerun
after changing this script:

    gen_nav_stations.py [--ourairports DIR]

The file: '#' starts a comment line; one station a line, fields separated by blanks:
    VOR IDENT MHZ LAT LON ELEV_FT RANGE_NM VAR         (VAR: the station's variation, east positive, or '-')
    DME IDENT MHZ LAT LON ELEV_FT RANGE_NM
    LOC IDENT MHZ LAT LON ELEV_FT RANGE_NM COURSE_TRUE VAR
    GS  IDENT MHZ LAT LON ELEV_FT RANGE_NM ANGLE
Stations of one frequency and ident belong together (a VOR and its DME, a localizer, its glide slope and DME).
"""
import argparse
import csv
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'data', 'Simulator', 'nav_stations.txt')
BOX = (45.0, 48.6, -124.0, -121.0)   # as gen_demo_navdata.py cuts the demo region
RANGE_NM = {'HIGH': 130, 'MEDIUM': 40, 'LOW': 25}
LOC_RANGE_NM, GS_RANGE_NM, ILS_DME_RANGE_NM = 25, 18, 25
LOC_BEYOND_FT, GS_PAST_THRESHOLD_FT = 1000.0, 1000.0
FT_PER_NM = 6076.11568

# The demo's ILS approaches (KSEA.app, KPDX.app): our own idents and localizer frequencies.
ILS = [('KSEA', '16L', 'ISEA', 110.30), ('KSEA', '34R', 'ITNW', 111.70), ('KPDX', '10R', 'IPDX', 111.30)]


def inside(lat, lon):
    return BOX[0] <= lat <= BOX[1] and BOX[2] <= lon <= BOX[3]


def course(a, b):
    f1, f2 = math.radians(a[0]), math.radians(b[0])
    dl = math.radians(b[1] - a[1])
    y = math.sin(dl) * math.cos(f2)
    x = math.cos(f1) * math.sin(f2) - math.sin(f1) * math.cos(f2) * math.cos(dl)
    return math.degrees(math.atan2(y, x)) % 360.0


def dest(p, true_course, dist_nm):
    d = math.radians(dist_nm / 60.0)
    f1, l1, t = math.radians(p[0]), math.radians(p[1]), math.radians(true_course)
    f2 = math.asin(math.sin(f1) * math.cos(d) + math.cos(f1) * math.sin(d) * math.cos(t))
    l2 = l1 + math.atan2(math.sin(t) * math.sin(d) * math.cos(f1), math.cos(d) - math.sin(f1) * math.sin(f2))
    return math.degrees(f2), (math.degrees(l2) + 540.0) % 360.0 - 180.0


def num(s, default=None):
    try:
        return float(s)
    except ValueError:
        return default


def find_ourairports(given):
    if given:
        return given
    for up in (('..', '..'), ('..', '..', '..')):
        d = os.path.join(HERE, *up, 'shared', 'data', 'world-navdata', 'ourairports')
        if os.path.isdir(d):
            return d
    raise SystemExit('OurAirports folder not found; give --ourairports DIR')


def navaid_lines(folder):
    lines = []
    with open(os.path.join(folder, 'navaids.csv'), newline='') as f:
        for r in csv.DictReader(f):
            kind = r['type']
            if kind not in ('VOR', 'VOR-DME', 'VORTAC', 'DME', 'TACAN'):
                continue
            lat, lon = num(r['latitude_deg']), num(r['longitude_deg'])
            if lat is None or lon is None or not inside(lat, lon):
                continue
            mhz = num(r['frequency_khz'], 0.0) / 1000.0
            elev = num(r['elevation_ft'], 0.0)
            rng = RANGE_NM.get(r['power'], 40)
            var = num(r['slaved_variation_deg'])
            if var is None:
                var = num(r['magnetic_variation_deg'])
            ident = r['ident']
            if kind in ('VOR', 'VOR-DME', 'VORTAC'):
                lines.append('VOR %-4s %6.2f %10.6f %11.6f %5.0f %3d %s' % (
                    ident, mhz, lat, lon, elev, rng, '-' if var is None else '%.3f' % var))
            if kind != 'VOR':
                dlat, dlon = num(r['dme_latitude_deg'], lat), num(r['dme_longitude_deg'], lon)
                delev = num(r['dme_elevation_ft'], elev)
                lines.append('DME %-4s %6.2f %10.6f %11.6f %5.0f %3d' % (ident, mhz, dlat, dlon, delev, rng))
    return lines


def ils_lines(folder):
    ends = {}
    with open(os.path.join(folder, 'runways.csv'), newline='') as f:
        for r in csv.DictReader(f):
            for a, b in (('le', 'he'), ('he', 'le')):
                ends[(r['airport_ident'], r[a + '_ident'])] = (
                    (num(r[a + '_latitude_deg']), num(r[a + '_longitude_deg'])), num(r[a + '_elevation_ft'], 0.0),
                    (num(r[b + '_latitude_deg']), num(r[b + '_longitude_deg'])), num(r[b + '_elevation_ft'], 0.0))
    lines = []
    for airport, runway, ident, mhz in ILS:
        thr, thr_elev, far, far_elev = ends[(airport, runway)]
        crs = course(thr, far)
        loc = dest(far, crs, LOC_BEYOND_FT / FT_PER_NM)
        gs = dest(thr, crs, GS_PAST_THRESHOLD_FT / FT_PER_NM)
        lines.append('# %s %s' % (airport, runway))
        lines.append('LOC %-4s %6.2f %10.6f %11.6f %5.0f %3d %7.3f -' % (ident, mhz, loc[0], loc[1], far_elev,
                                                                      LOC_RANGE_NM, crs))
        lines.append('GS  %-4s %6.2f %10.6f %11.6f %5.0f %3d 3.00' % (ident, mhz, gs[0], gs[1], thr_elev, GS_RANGE_NM))
        lines.append('DME %-4s %6.2f %10.6f %11.6f %5.0f %3d' % (ident, mhz, gs[0], gs[1], thr_elev, ILS_DME_RANGE_NM))
    return lines


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--ourairports', help='folder of navaids.csv and runways.csv')
    ap.add_argument('--out', default=OUT)
    args = ap.parse_args()
    folder = find_ourairports(args.ourairports)
    lines = ['# NAV radio stations of the demo region (Seattle, Portland), written by scripts/gen_nav_stations.py',
             '# from OurAirports navaids and runways (public domain); ILS idents and frequencies are our own.',
             '# VOR IDENT MHZ LAT LON ELEV_FT RANGE_NM VAR | DME IDENT MHZ LAT LON ELEV_FT RANGE_NM',
             '# LOC IDENT MHZ LAT LON ELEV_FT RANGE_NM COURSE_TRUE VAR | GS IDENT MHZ LAT LON ELEV_FT RANGE_NM ANGLE']
    lines += navaid_lines(folder) + ils_lines(folder)
    with open(args.out, 'w') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
