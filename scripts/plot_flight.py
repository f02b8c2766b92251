#!/usr/bin/python3
"""A picture of a jexa-sim flight trace (--trace): the ground track over the route's fixes and both runways,
and below it altitude, indicated airspeed, vertical speed and N1 against time, with the milestones of the
simulator's log (--log) marked.

    /usr/bin/python3 scripts/plot_flight.py out/trace.csv [--log out/sim.log] [-o out/flight.png]
"""
import argparse
import csv
import math
import os
import re
import sys

import matplotlib
matplotlib.use('Agg')
import matplotlib.pyplot as plt  # noqa: E402

FRAME_RATE = 18.0
HERE = os.path.dirname(os.path.abspath(__file__))
NAVDATA = os.path.join(HERE, '..', 'data', 'Documents', 'Prepar3D v5 Add-ons', 'JexaData', 'navdata', 'Permanent')
ROUTE_FIXES = ['SEA', 'TACOM', 'OLYMP', 'CHEHA', 'LEWIS', 'COLUM', 'PDXIF', 'PDXFA']
RUNWAYS = [('KSEA', '16L', '34R'), ('KPDX', '10R', '28L')]
# The log's milestones: what a line says, and the label it gets.
MILESTONES = [
    (re.compile(r'FMA: pitch TO/GA'), 'TO/GA'),
    (re.compile(r'FMA: autopilot CMD A'), 'CMD A'),
    (re.compile(r'FMA: roll LNAV'), 'LNAV'),
    (re.compile(r'FMA: pitch VNAV'), 'VNAV'),
    (re.compile(r'FMA: roll VOR/LOC'), 'LOC'),
    (re.compile(r'FMA: pitch G/S'), 'G/S'),
    (re.compile(r'FMA: autopilot LAND 3'), 'LAND 3'),
    (re.compile(r'FMA: pitch FLARE'), 'FLARE'),
    (re.compile(r'FMA: .*RETARD'), 'RETARD'),
    (re.compile(r'FMA: roll ROLLOUT'), 'ROLLOUT'),
]


def read_trace(path):
    with open(path, newline='') as f:
        rows = list(csv.DictReader(f))
    if not rows:
        sys.exit('plot_flight: %s holds no rows' % path)
    cols = {k: [float(r[k]) for r in rows] for k in rows[0]}
    # Simulated time: each frame lasts 1/18 s times the simulation rate, and none while paused.
    t, now = [], 0.0
    for rate, paused in zip(cols['rate'], cols['paused']):
        if not paused:
            now += rate / FRAME_RATE
        t.append(now / 60.0)
    cols['t_min'] = t
    return cols


def fixes():
    """Positions of the route's fixes and navaids from the demo navigation data, where it is there."""
    out = {}
    for name, start in (('wpNavFIX.txt', 5), ('wpNavAID.txt', 24)):
        path = os.path.join(NAVDATA, name)
        if not os.path.exists(path):
            continue
        for line in open(path, errors='replace'):
            if line.startswith(';') or len(line) < 50:
                continue
            ident = line[:5].strip() if start == 5 else line[24:29].strip()
            m = re.search(r'(-?\d+\.\d{6})(-?\d+\.\d{6})', line[start:])
            if ident in ROUTE_FIXES and m:
                out.setdefault(ident, (float(m.group(1)), float(m.group(2))))
    return out


def runways():
    """Each runway as a line from its threshold to the reciprocal's, from the demo airport file."""
    path = os.path.join(NAVDATA, 'wpNavAPT.txt')
    ends = {}
    if os.path.exists(path):
        for line in open(path, errors='replace'):
            if len(line) < 60 or line.startswith(';'):
                continue
            ends[(line[24:28], line[28:31].strip())] = (float(line[39:49]), float(line[49:60]))
    return [(a + ' ' + r, ends[(a, r)], ends[(a, o)]) for a, r, o in RUNWAYS if (a, r) in ends and (a, o) in ends]


def milestones(log, frames, t_min):
    out = []
    if not log or not os.path.exists(log):
        return out
    seen = set()
    for line in open(log, errors='replace'):
        m = re.match(r'frame (\d+): (.*)', line)
        if not m:
            continue
        for pattern, label in MILESTONES:
            if label not in seen and pattern.search(m.group(2)):
                seen.add(label)
                out.append((int(m.group(1)), label))
    # From the trace: lift-off and touchdown.
    ground = None
    for f, g in zip(frames, TRACE['on_ground']):
        if ground is not None and g != ground:
            out.append((int(f), 'lift-off' if g == 0 else 'touchdown'))
        ground = g
    first = frames[0]
    return [(t_min[min(len(t_min) - 1, max(0, f - int(first)))], label) for f, label in sorted(out)]


def main():
    global TRACE
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('trace')
    ap.add_argument('--log', help="the simulator's log, for the milestones")
    ap.add_argument('-o', '--out', help='the picture (default: flight.png beside the trace)')
    args = ap.parse_args()
    TRACE = c = read_trace(args.trace)
    out = args.out or os.path.join(os.path.dirname(os.path.abspath(args.trace)), 'flight.png')
    marks = milestones(args.log, c['frame'], c['t_min'])

    fig = plt.figure(figsize=(11, 14))
    grid = fig.add_gridspec(5, 1, height_ratios=[3.2, 1, 1, 1, 1], hspace=0.35)
    track = fig.add_subplot(grid[0])
    lat0 = sum(c['lat']) / len(c['lat'])
    track.set_aspect(1.0 / math.cos(math.radians(lat0)), adjustable='datalim')
    for name, (lat, lon) in fixes().items():
        track.plot(lon, lat, '^', color='tab:green', ms=6)
        track.annotate(name, (lon, lat), textcoords='offset points', xytext=(5, 4), fontsize=8)
    for name, a, b in runways():
        track.plot([a[1], b[1]], [a[0], b[0]], '-', color='black', lw=3)
        track.annotate(name, (a[1], a[0]), textcoords='offset points', xytext=(6, -10), fontsize=8)
    track.plot(c['lon'], c['lat'], '-', color='tab:blue', lw=1.2, label='ground track')
    track.set_xlabel('longitude')
    track.set_ylabel('latitude')
    track.set_title('Flight: %s' % os.path.basename(args.trace))
    track.grid(alpha=0.3)
    track.legend(loc='upper right', fontsize=8)

    panels = [('alt_ft', 'altitude (ft)'), ('ias_kt', 'IAS (kt)'), ('vs_fpm', 'V/S (ft/min)'), (None, 'N1 (%)')]
    axes = []
    for i, (key, label) in enumerate(panels):
        ax = fig.add_subplot(grid[i + 1], sharex=axes[0] if axes else None)
        if key:
            ax.plot(c['t_min'], c[key], lw=1)
        else:
            ax.plot(c['t_min'], c['n1_1'], lw=1, label='N1 1')
            ax.plot(c['t_min'], c['n1_2'], lw=1, ls='--', label='N1 2')
            ax.legend(loc='upper right', fontsize=8)
        ax.set_ylabel(label)
        ax.grid(alpha=0.3)
        for t, name in marks:
            ax.axvline(t, color='tab:red', lw=0.6, alpha=0.6)
            if i == 0:
                ax.annotate(name, (t, 1.0), xycoords=('data', 'axes fraction'), rotation=90, fontsize=7,
                            va='top', ha='right', color='tab:red')
        axes.append(ax)
    axes[-1].set_xlabel('simulated time (min)')
    fig.savefig(out, dpi=90, bbox_inches='tight')
    print(out)


TRACE = None
if __name__ == '__main__':
    main()
