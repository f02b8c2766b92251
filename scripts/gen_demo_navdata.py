#!/usr/bin/python3
"""Writes the demo region's navigation data (Seattle and Portland) into the embedded add-on tree, with the
two airports' supplement files.

Airports, runways and navaids are cut out of the public-domain OurAirports files of the shared world
database; the fixes, airways and procedures are our own, laid out around them. The output is committed;
rerun after changing this script:

    gen_demo_navdata.py [--world DIR]   (DIR holds Permanent/ of the world database)
"""
import argparse
import csv
import math
import os

from gen_nav_stations import ILS

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'data', 'Documents', 'Prepar3D v5 Add-ons', 'JexaData', 'navdata')
BOX = (45.0, 48.6, -124.0, -121.0)   # lat min, lat max, lon min, lon max
MAGVAR_EAST = 15.5                   # about right for the region; headings in the files are magnetic
STATIONS = os.path.join(HERE, '..', 'data', 'Simulator', 'nav_stations.txt')


def inside(lat, lon):
    return BOX[0] <= lat <= BOX[1] and BOX[2] <= lon <= BOX[3]


def dest(lat, lon, true_course, dist_nm, digits=6):
    d = math.radians(dist_nm / 60.0)
    f1, l1, t = math.radians(lat), math.radians(lon), math.radians(true_course)
    f2 = math.asin(math.sin(f1) * math.cos(d) + math.cos(f1) * math.sin(d) * math.cos(t))
    l2 = l1 + math.atan2(math.sin(t) * math.sin(d) * math.cos(f1), math.cos(d) - math.sin(f1) * math.sin(f2))
    return round(math.degrees(f2), digits), round(math.degrees(l2), digits)


def write(rel, lines):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(''.join(l + '\r\n' for l in lines).encode('ascii'))


def data_lines(path):
    with open(path, 'rb') as f:
        for raw in f.read().decode('ascii').split('\r\n'):
            if raw and not raw.startswith(';'):
                yield raw


# The ILS of the demo's approaches as the host's receivers have them (data/Simulator/nav_stations.txt, written by
# gen_nav_stations.py): by runway, the localizer's ident, frequency, position and true course.
def ils_stations():
    locs = {}
    with open(STATIONS) as f:
        for line in f:
            w = line.split()
            if len(w) >= 8 and w[0] == 'LOC':
                locs[w[1]] = (w[2], float(w[3]), float(w[4]), float(w[7]))
    return {airport + rw: (ident,) + locs[ident] for airport, rw, ident, _ in ILS}


# A runway end with its ILS: the frequency and the magnetic localizer course in columns 60-68.
def with_ils(line, ils):
    _, mhz, _, _, true_course = ils
    course = int(math.floor(true_course - MAGVAR_EAST + 0.5)) % 360
    return line[:60] + '%6s%03d' % (mhz, course) + line[69:]


def ils_navaid_line(key, ils):
    ident, mhz, lat, lon, _ = ils
    return '%-24s%-4s %-4s%10.6f%11.6f%6sT' % ('%s ILS %s' % (key[:4], key[4:]), ident, 'ILSD', lat, lon, mhz)


def cut_world(world):
    perm = os.path.join(world, 'Permanent')
    airports = [l for l in data_lines(os.path.join(perm, 'airports.dat')) if inside(float(l[4:14]), float(l[14:25]))]
    idents = {l[0:4] for l in airports}
    ils = ils_stations()
    runways = [l for l in data_lines(os.path.join(perm, 'wpNavAPT.txt')) if l[24:28] in idents]
    runways = [with_ils(l, ils[l[24:31].strip()]) if l[24:31].strip() in ils else l for l in runways]
    navaids = [l for l in data_lines(os.path.join(perm, 'wpNavAID.txt')) if inside(float(l[33:43]), float(l[43:54]))]
    navaids = sorted(navaids + [ils_navaid_line(k, v) for k, v in ils.items()], key=lambda l: (l[24:28], l[29:33]))
    head = '; %s, demo region cut from OurAirports data (public domain)'
    write('Permanent/airports.dat', [head % 'airports.dat'] + airports)
    write('Permanent/wpNavAPT.txt', [head % 'wpNavAPT.txt' + '; headings magnetic; ILS as nav_stations.txt'] + runways)
    write('Permanent/wpNavAID.txt', [head % 'wpNavAID.txt' + '; ILS as nav_stations.txt'] + navaids)
    return {l[24:28] + l[28:31].strip(): l for l in runways}


# Our own fixes (true positions).
SEA16L = (47.463799, -122.307999)
SEA34R = (47.431198, -122.307999)
PDX10R = (45.595155, -122.621510)
PDX28L = (45.580515, -122.583901)
FIXES = {
    'ELLIO': (47.650000, -122.400000), 'PUGET': (47.600000, -122.550000), 'CEDAR': (47.350000, -121.900000),
    'TACOM': (47.250000, -122.450000), 'RAINR': (46.850000, -121.760000), 'OLYMP': (47.050000, -122.900000),
    'CHEHA': (46.650000, -122.950000), 'LEWIS': (46.300000, -122.900000), 'COLUM': (45.900000, -122.750000),
    'WILLA': (45.400000, -122.700000), 'HOODS': (45.450000, -122.200000), 'SAUVI': (45.700000, -122.850000),
    'SEAIF': dest(*SEA16L, 0.0, 12.0), 'SEAFA': dest(*SEA16L, 0.0, 6.0),
    'SEAIB': dest(*SEA34R, 180.0, 12.0), 'SEAFB': dest(*SEA34R, 180.0, 6.0),
    'PDXIF': dest(*PDX10R, 300.5, 12.0), 'PDXFA': dest(*PDX10R, 300.5, 6.0),
}
SUPP_FIXES = {'JEXAA': (47.500000, -122.700000)}
AIRWAYS = [
    ('V23', ['SEA', 'TACOM', 'OLYMP', 'CHEHA', 'LEWIS', 'COLUM', 'BTG']),
    ('V4', ['PUGET', 'ELLIO', 'SEA', 'CEDAR', 'RAINR']),
    ('J589', ['PAE', 'SEA', 'OLM', 'UBG']),
]
NAVAID_POS = {'SEA': (47.435398, -122.309998), 'BTG': (45.747799, -122.592003), 'PAE': (47.919800, -122.278000),
              'OLM': (46.971600, -122.902000), 'UBG': (45.353199, -122.977997)}


def pos(name):
    return FIXES.get(name) or NAVAID_POS[name]


def fix_line(name, p):
    return '%-5s%24s%10.6f%11.6f' % (name, '', p[0], p[1])


def leg(kind, name=None, at=None, **kw):
    d = {'Leg': kind}
    if name:
        d['Name'] = name
    p = at or (pos(name) if name and name in FIXES else None)
    if p:
        d['Latitude'], d['Longitude'] = '%.6f' % p[0], '%.6f' % p[1]
    d.update({k: str(v) for k, v in kw.items()})
    return d


def proc_file(rel, procedures):
    lines = ['[list]']
    lines += ['Procedure.%d=%s' % (i, e) for i, (e, _) in enumerate(procedures)]
    for entry, legs in procedures:
        for n, l in enumerate(legs):
            lines += ['', '[%s.%d]' % (entry, n)] + ['%s=%s' % kv for kv in l.items()]
    write(rel, lines)


# GLS approaches of our own on runways of the cut (channel, approach ident, glide path).
GLS = [('KSEA', '16L', '21816', 'G16LA', '3.00'), ('KSEA', '34R', '21834', 'G34RA', '3.00'),
       ('KPDX', '10R', '20710', 'G10RA', '3.00')]


def gls_lines(runways_by_key):
    lines = ['; wpNavGLS.txt, demo GLS approaches made for this project']
    for airport, des, channel, ident, gp in GLS:
        r = runways_by_key[airport + des]
        lines.append('%-24s%-4s%-3s%s%s%s%s%s%s%s%s' % (r[0:24], airport, des, r[31:36], r[36:39], r[39:49], r[49:60],
                                                       channel, r[36:39], r[69:74], ident + gp))
    return lines


def course_and_distance(lat1, lon1, lat2, lon2):
    f1, f2, dl = math.radians(lat1), math.radians(lat2), math.radians(lon2 - lon1)
    c = math.acos(max(-1.0, min(1.0, math.sin(f1) * math.sin(f2) + math.cos(f1) * math.cos(f2) * math.cos(dl))))
    crs = math.degrees(math.atan2(math.sin(dl) * math.cos(f2),
                                  math.cos(f1) * math.sin(f2) - math.sin(f1) * math.cos(f2) * math.cos(dl))) % 360.0
    return crs, math.degrees(c) * 60.0


# The airport map files' runway sections, from OurAirports' runways.csv: the centre between the two runway ends,
# the true heading there from the primary end toward the other, the length between the ends (the published
# length_ft is rounded and would put the ends metres off the file's own positions), the width, the displaced
# thresholds (so that a threshold refined from the map file, an end plus its offset, is the runway list's own)
# and the closed flag; in the order of the primary ends' designators. The surface around them is ours: a hold-short point beside
# the last runway's primary threshold with a taxiway to it, the aprons of MAP_SURFACE with their gates as parkings
# (types 8, 9 and 10 in turn), a connector from the first apron to its runway holding short, a helipad, and two
# parkings by the airport's centre.
FT = 0.3048
MAP_SURFACE = {
    'KSEA': {
        'aprons': [[(47.4400, -122.3040), (47.4485, -122.3040), (47.4485, -122.2995), (47.4400, -122.2995)],
                   [(47.4500, -122.3035), (47.4530, -122.3035), (47.4530, -122.2990)]],
        'connector': [(47.4436, -122.3040), (47.4436, -122.3068), (47.4436, -122.3072)],
        'helipad': (47.4420, -122.2985),
    },
    'KPDX': {
        'aprons': [[(45.5870, -122.5965), (45.5915, -122.5965), (45.5915, -122.5900), (45.5870, -122.5900)],
                   [(45.5850, -122.6000), (45.5865, -122.6000), (45.5865, -122.5970)]],
        'connector': [(45.5893, -122.5965), (45.5912, -122.6010), (45.5915, -122.6016)],
        'helipad': (45.5880, -122.5890),
    },
}


def csv_runways(world, airport):
    with open(os.path.join(world, 'ourairports', 'runways.csv'), newline='') as f:
        rows = [r for r in csv.DictReader(f) if r['airport_ident'] == airport and r['le_latitude_deg']]
    return sorted(rows, key=lambda r: r['le_ident'].zfill(3))


def feet_or_zero(text):
    return float(text) * FT if text else 0.0


def map_file(world, airport):
    lines = ['; %s.map, runways from OurAirports runways.csv (public domain); the surface made for this project'
             % airport]
    n = 0
    centres = []
    for r in csv_runways(world, airport):
        la1, lo1 = float(r['le_latitude_deg']), float(r['le_longitude_deg'])
        la2, lo2 = float(r['he_latitude_deg']), float(r['he_longitude_deg'])
        crs, dist = course_and_distance(la1, lo1, la2, lo2)
        centre = dest(la1, lo1, crs, dist / 2.0, 12)
        crs = course_and_distance(centre[0], centre[1], la2, lo2)[0]   # the runway's course at the centre
        prim = r['le_ident'].zfill(2) if r['le_ident'][:1].isdigit() and len(r['le_ident']) == 1 else r['le_ident']
        sec = r['he_ident'].zfill(2) if r['he_ident'][:1].isdigit() and len(r['he_ident']) == 1 else r['he_ident']
        lines += ['[Runway.%d]' % n, 'PrimaryID=%s' % prim, 'SecondaryID=%s' % sec,
                  'Position=%.6f,%.6f' % centre, 'Heading=%.9f' % crs, 'Length=%.6f' % (dist * 1852.0),
                  'Width=%.2f' % (float(r['width_ft']) * FT),
                  'PrimaryOffset=%.2f' % feet_or_zero(r['le_displaced_threshold_ft']),
                  'SecondaryOffset=%.2f' % feet_or_zero(r['he_displaced_threshold_ft'])]
        if r['closed'] == '1':
            lines.append('RunwayClose=1')
        lines.append('')
        last = (la1, lo1, crs)
        centres.append(centre)
        n += 1
    lat = sum(c[0] for c in centres) / len(centres)
    lon = sum(c[1] for c in centres) / len(centres)
    hold = dest(last[0], last[1], last[2] + 90.0, 0.05)
    inner = dest(last[0], last[1], last[2] + 90.0, 0.1)
    made = MAP_SURFACE[airport]
    points = [(1, hold), (0, inner)] + [(0, made['connector'][0]), (0, made['connector'][1]), (2, made['connector'][2])]
    gates = GATES[airport]
    aprons = made['aprons']
    surface = ['[Airport]', 'Runways=%d' % n, 'Position=%.6f,%.6f' % (lat, lon), 'Points=%d' % len(points),
               'Taxiways=3', 'Aprons=%d' % len(aprons), 'Helipads=1', 'Parkings=%d' % (2 + len(gates)), '']
    for k, (mark, at) in enumerate(points):
        surface += ['[Point.%d]' % k] + (['HoldShort=%d' % mark] if mark else []) + ['Position=%.6f,%.6f' % at, '']
    surface += ['[Taxiway.0]', 'Name=A', 'Type=1', 'Width=23', 'Start=1', 'End=0', '',
                '[Taxiway.1]', 'Name=B', 'Type=1', 'Width=23', 'Start=2', 'End=3', '',
                '[Taxiway.2]', 'Name=B', 'Type=1', 'Width=23', 'Start=3', 'End=4', '']
    for k, corners in enumerate(aprons):
        surface += ['[Apron.%d]' % k, 'Points=%d' % len(corners)]
        surface += ['Point.%d=%.6f,%.6f' % (c, la, lo) for c, (la, lo) in enumerate(corners)] + ['']
    surface += ['[Helipad.0]', 'Position=%.6f,%.6f' % made['helipad'], '']
    for k in range(2):
        surface += ['[Parking.%d]' % k, 'Name=GATE %d' % (k + 1), 'Type=1',
                    'Position=%.6f,%.6f' % dest(lat, lon, 270.0, 0.3 + 0.05 * k), '']
    for k, (name, la, lo) in enumerate(gates):
        surface += ['[Parking.%d]' % (k + 2), 'Name=%s' % name, 'Type=%d' % (8 + k % 3), 'Position=%.4f,%.4f' % (la, lo), '']
    write('MAP/%s.map' % airport, lines[:1] + surface + lines[1:])


def map_config():
    write('MAP/Config.ini', ['; the airport map files\' set, made for this project', '[General]',
                             'Data=JEXA DEMO MAP 2026'])


def procedures():
    proc_file('Permanent/SID/KSEA.sid', [
        ('CEDAR1.16L', [leg('VA', Heading=165, Altitude=1000), leg('DF', 'CEDAR', Altitude='6000A'), leg('TF', 'RAINR', Altitude='FL180')]),
        ('CEDAR1.34R', [leg('VD', at=SEA34R, Heading=345, Frequency='116.80', NavDist=5),
                        leg('DF', 'CEDAR', Altitude='6000A'), leg('TF', 'RAINR')]),
        ('PUGET1.16L', [leg('VA', Heading=165, Altitude=1500), leg('VM', Heading=250)]),
        ('OLYMP2.16L', [leg('CA', Heading=165, Altitude=2000), leg('CF', 'TACOM', Heading=195, Speed='250B'),
                        leg('TF', 'OLYMP', Altitude='10000A')]),
    ])
    proc_file('Permanent/SID/KSEA.sidtrs', [
        ('YKM.CEDAR1', [leg('TF', 'RAINR'), leg('TF', 'HOODS')]),
    ])
    proc_file('Permanent/STAR/KSEA.star', [
        ('OLYMP1.16L', [leg('IF', 'OLYMP', Altitude='12000B'), leg('TF', 'TACOM', Altitude='10000B', Speed=250),
                        leg('TF', 'SEAIF', Altitude='4000A', Speed=210)]),
        ('OLYMP1.34R', [leg('IF', 'OLYMP', Altitude='12000B'), leg('TF', 'TACOM', Altitude='10000B', Speed=250),
                        leg('TF', 'SEAIB', Altitude='4000A', Speed=210)]),
    ])
    proc_file('Permanent/STAR/KSEA.app', [
        ('I16L.16L', [leg('IF', 'SEAIF', Altitude='4000A', Frequency='116.80'),
                        leg('CF', 'SEAFA', Heading=165, Altitude=2300),
                        leg('CF', at=SEA16L, Heading=165, MAP=1),
                        leg('CA', Heading=165, Altitude=2000), leg('DF', 'CEDAR', Altitude=6000),
                        leg('HM', 'CEDAR', Heading=345, TurnDirection='R', Altitude=6000)]),
        ('I34R.34R', [leg('IF', 'SEAIB', Altitude='4000A'), leg('CF', 'SEAFB', Heading=345, Altitude=2200),
                        leg('CF', at=SEA34R, Heading=345, MAP=1),
                        leg('CA', Heading=345, Altitude=2000), leg('DF', 'ELLIO', Altitude=5000)]),
    ])
    proc_file('Permanent/STAR/KSEA.apptrs', [
        ('OLYMP.I16L', [leg('IF', 'OLYMP', Altitude='6000A'), leg('TF', 'SEAIF', Altitude='4000A')]),
    ])
    proc_file('Permanent/SID/KPDX.sid', [
        ('HOODS1.28L', [leg('VA', Heading=285, Altitude=1000), leg('VI', Heading=30),
                        leg('CF', 'COLUM', Heading=330), leg('TF', 'LEWIS')]),
        ('WILLA1.10R', [leg('VA', Heading=105, Altitude=1500), leg('DF', 'WILLA', Altitude='5000A')]),
    ])
    proc_file('Permanent/STAR/KPDX.star', [
        ('COLUM1.10R', [leg('IF', 'LEWIS', Altitude='FL190B'), leg('TF', 'COLUM', Altitude='11000B10000A'),
                        leg('TF', 'PDXIF', Altitude='4000A', Speed=210)]),
    ])
    proc_file('Permanent/STAR/KPDX.app', [
        ('I10R.10R', [leg('IF', 'PDXIF', Altitude='4000A'), leg('CF', 'PDXFA', Heading=105, Altitude=2200),
                        leg('CF', at=PDX10R, Heading=105, MAP=1), leg('CA', Heading=105, Altitude=1500),
                        leg('DF', 'HOODS', Altitude=4000)]),
    ])
    # A Supplemental revision of one SID: it replaces the Permanent one of the same name and runway.
    proc_file('Supplemental/SID/KSEA.sid', [
        ('PUGET1.16L', [leg('VA', Heading=165, Altitude=2000), leg('DF', 'PUGET', Altitude='5000A')]),
    ])


# The airport supplement files: transition altitude and level 18000 ft, and gates along the terminals (the
# demo aircraft parks at KSEA A2).
GATES = {
    'KSEA': [('A1', 47.4431, -122.3013), ('A2', 47.4436, -122.3016), ('A3', 47.4441, -122.3019),
             ('B1', 47.4448, -122.3022), ('B2', 47.4453, -122.3025), ('N1', 47.4475, -122.3030),
             ('S1', 47.4402, -122.2998)],
    'KPDX': [('C1', 45.5893, -122.5925), ('C2', 45.5898, -122.5920), ('D1', 45.5880, -122.5935),
             ('E1', 45.5905, -122.5950)],
}


def supp_files():
    for airport, gates in sorted(GATES.items()):
        write('Permanent/Supp/%s.supp' % airport,
              ['; %s.supp, demo airport supplement made for this project' % airport,
               '[Transition_Altitude]', 'Altitude=18000', '', '[Transition_Level]', 'Altitude=18000', '', '[Gate]'] +
              ['%s=%.4f,%.4f' % g for g in gates])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--world', default=os.path.join(HERE, '..', '..', 'shared', 'data', 'world-navdata'))
    args = ap.parse_args()
    runways = cut_world(args.world)
    write('Permanent/wpNavGLS.txt', gls_lines(runways))
    map_file(args.world, 'KSEA')
    map_file(args.world, 'KPDX')
    map_config()
    write('Permanent/wpNavFIX.txt', ['; wpNavFIX.txt, demo fixes made for this project'] +
          [fix_line(n, p) for n, p in sorted(FIXES.items())])
    write('Supplemental/wpNavFIX.txt', ['; wpNavFIX.txt, supplemental demo fix'] +
          [fix_line(n, p) for n, p in sorted(SUPP_FIXES.items())])
    rte = ['; wpNavRTE.txt, demo airways made for this project']
    for name, points in AIRWAYS:
        rte += ['%s %d %s %.6f %.6f' % (name, (i + 1) * 10, p, pos(p)[0], pos(p)[1]) for i, p in enumerate(points)]
    write('Permanent/wpNavRTE.txt', rte)
    procedures()
    supp_files()


if __name__ == '__main__':
    main()
