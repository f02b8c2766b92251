#!/usr/bin/python3
"""Writes src/perf/perf_tables.cpp: the airframe drag and speedbrake factors, the N1 limit tables, the takeoff
stabilizer trim, the takeoff speeds and the EFB takeoff and landing limits.

Each family is made from a simple model of what it describes (a drag polar with a compressibility rise, a
flat-rated engine, a trim line per weight, V-speeds growing with weight, a runway-limited weight growing with
length) and then the flight-manual rows below are written over it exactly. The shape rules each family must
keep are checked before anything is written; a failed check writes nothing.

Usage: gen_perf_tables.py [OUTPUT]   (default: src/perf/perf_tables.cpp beside this script)
"""
import math
import os
import sys


def lerp_table(xs, ys, x):
    """Piecewise-linear through (xs, ys), xs ascending, extrapolated along the end segments."""
    k = 0
    while k < len(xs) - 2 and x >= xs[k + 1]:
        k += 1
    f = (x - xs[k]) / (xs[k + 1] - xs[k])
    return ys[k] + f * (ys[k + 1] - ys[k])


def rnd(v, step):
    return round(round(v / step) * step, 6)


def check(cond, what):
    if not cond:
        raise SystemExit("gen_perf_tables: shape rule broken: " + what)


def unimodal(values):
    """Rising (not falling) up to one peak, then not rising."""
    i = 0
    while i + 1 < len(values) and values[i + 1] >= values[i] - 1e-9:
        i += 1
    return all(values[j + 1] <= values[j] + 1e-9 for j in range(i, len(values) - 1))


# ---------------------------------------------------------------------------------------------------------
# Airframe drag
DRAG_SPEEDS = list(range(130, 341, 10))
DRAG_ALTS = list(range(0, 41001, 1000)) + [43000]
DRAG_WEIGHTS = [86, 93, 100, 107, 114, 121, 128, 135, 142, 149, 156, 163, 170, 177]
DRAG_ROWS_UP = {
    (130, 0): [6027, 6807, 7690, 8641, 9679, 10717, 11755, 12793, 13831, 14869, 15907, 16945, 17983, 19021],
    (250, 10000): [7973, 8157, 8356, 8570, 8797, 9038, 9293, 9561, 9843, 10140, 10450, 10774, 11113, 11466],
    (340, 35000): [23294, 23388, 23496, 23602, 23713, 23838, 23968, 24096, 24238, 24385, 22850, 23025, 23206,
                   23401],
}
DRAG_ROWS_DOWN = {
    (250, 0): [14019, 13981, 13970, 13987, 14029, 14099, 14190, 14311, 14454, 14623, 14818, 15036, 15279, 15508],
}
SB_SPEEDS = [130, 160, 180, 220]
SB_POSITIONS = [0, 409, 819, 2048, 4096, 6144, 10240, 12288, 16384]
SB_WEIGHTS = [86, 114, 142, 170]
SB_SHARE = [0.0, 0.02, 0.04, 0.08, 0.14, 0.25, 0.5, 0.7, 1.0]   # of the full-extension increment
SB_ROWS_UP = {(130, 16384): [1.66, 1.36, 1.26, 1.27], (180, 4096): [1.23, 1.17, 1.14, 1.11],
              (220, 16384): [3.4, 2.03, 2.24, 2.07]}
SB_ROWS_DOWN = {(130, 16384): [1.47, 1.28, 1.21, 1.22]}


def polar_drag(v, h, w):
    """Drag (lb) of the clean aircraft at an indicated airspeed (kt), altitude (ft) and weight (1000 lb)."""
    q = 0.5 * 1.225 * (v * 0.514444) ** 2          # Pa, indicated ~ equivalent
    s = 127.0
    lift = w * 1000.0 * 4.44822
    cl = lift / (q * s)
    ratio = 1.0 - h / 145442.0 if h < 36089.0 else 0.751865
    delta = ratio ** 5.255876 if h < 36089.0 else 0.223361 * math.exp((36089.0 - h) / 20806.0)
    qc = 1013.25 * ((1.0 + 0.2 * (v / 661.4788) ** 2) ** 3.5 - 1.0)
    mach = math.sqrt(5.0 * ((qc / (1013.25 * delta) + 1.0) ** (2.0 / 7.0) - 1.0))
    mcrit = 0.80 - 0.03 * cl
    wave = 0.5 * max(0.0, mach - mcrit) ** 2
    cd = 0.0242 + 0.0418 * cl * cl + wave
    return cd * q * s / 4.44822


def gear_increment(v, w):
    """Extra drag (lb) of the gear down: about 2300 lb at 130 kt, 4000..6000 at 250 kt, none from 330 kt."""
    at250 = 6000.0 - 2000.0 * (w - 86) / 91.0
    return max(0.0, lerp_table([130, 250, 290, 330, 340], [2300.0, at250, at250 * 0.5, 0.0, 0.0], v))


def drag_tables():
    up = {}
    for v in DRAG_SPEEDS:
        for h in DRAG_ALTS:
            up[(v, h)] = [float(round(polar_drag(v, h, w))) for w in DRAG_WEIGHTS]
    for key, row in DRAG_ROWS_UP.items():
        up[key] = [float(x) for x in row]
    down = {key: [float(round(a + gear_increment(key[0], w))) for a, w in zip(row, DRAG_WEIGHTS)]
            for key, row in up.items()}
    for key, row in DRAG_ROWS_DOWN.items():
        down[key] = [float(x) for x in row]
    for v in (330, 340):
        for h in DRAG_ALTS:
            down[(v, h)] = list(up[(v, h)])
    for h in DRAG_ALTS:
        for v in DRAG_SPEEDS:
            if v <= 200 and (v, h) not in DRAG_ROWS_UP:
                check(all(b > a for a, b in zip(up[(v, h)], up[(v, h)][1:])), f"drag grows with weight {v} {h}")
        for i in range(len(DRAG_WEIGHTS)):
            col = [up[(v, h)][i] for v in DRAG_SPEEDS if v >= 260]
            check(all(b > a for a, b in zip(col, col[1:])), f"drag grows with speed at {h} ft")
        for i in range(len(DRAG_WEIGHTS)):
            check(2000 <= down[(130, h)][i] - up[(130, h)][i] <= 2600, f"gear at 130 kt {h}")
            check(3900 <= down[(250, h)][i] - up[(250, h)][i] <= 6100, f"gear at 250 kt {h}")
            check(down[(330, h)][i] == up[(330, h)][i] and down[(340, h)][i] == up[(340, h)][i], "gear at 330")
    return up, down


def speedbrake_tables():
    def full(rows, v, i):
        return lerp_table([130, 220], [rows[(130, 16384)][i], rows.get((220, 16384), None)[i]
                                       if (220, 16384) in rows else 1.0 + (rows[(130, 16384)][i] - 1.0) * 2.5], v)
    up, down = {}, {}
    for v in SB_SPEEDS:
        for b, share in zip(SB_POSITIONS, SB_SHARE):
            up[(v, b)] = [round(1.0 + (full(SB_ROWS_UP, v, i) - 1.0) * share, 3) for i in range(4)]
            down[(v, b)] = [round(1.0 + (full(SB_ROWS_DOWN, v, i) - 1.0) * share, 3) for i in range(4)]
    up.update(SB_ROWS_UP)
    down.update(SB_ROWS_DOWN)
    for t in (up, down):
        for v in SB_SPEEDS:
            check(all(x == 1.0 for x in t[(v, 0)]), "speedbrake 0 is 1.0")
            for i in range(4):
                col = [t[(v, b)][i] for b in SB_POSITIONS]
                check(all(b >= a for a, b in zip(col, col[1:])), f"factor grows with speedbrake {v}")
    return up, down


# ---------------------------------------------------------------------------------------------------------
# N1 limits
TO_TEMPS = list(range(60, -51, -5))
TO_ALTS = [-2000, -1000] + list(range(0, 14001, 1000)) + [14500]
TO_15 = [86.2, 87.4, 88.5, 88.9, 89.2, 89.5, 89.9, 90.2, 90.5, 90.9, 91.0, 90.5, 90.2, 89.5, 88.8, 88.1, 87.3, 86.9]
TO_30 = [88.5, 89.8, 91.0, 90.8, 90.8, 90.8, 90.8, 90.7, 90.5, 90.3, 88.1, 87.7, 87.2, 86.4, 85.5, 84.7, 83.8, 83.4]
TO_60_HEAD = [83.8, 84.3, 84.7, 84.8, 84.3]
TO_60_LAST = 76.2
TO_TELLING = {  # (rating, selection, temperature): leading values of the row
    (0, 1, 15): [82.6, 83.7, 84.9], (0, 2, 15): [78.8, 79.9, 81.0],
    (1, 0, 15): [87.8, 89.1, 90.4], (2, 0, 15): [89.4, 90.7, 91.9],
}
RATING_OFFSET = [0.0, 1.7, 3.3]
SELECTION_OFFSET = [0.0, -3.6, -7.5]
TO_PACKS_OFF = [0.7, 0.8, 0.8, 0.9, 1.0, 0.9, 1.0, 1.0, 1.1, 1.2, 1.4, 1.4, 1.6, 1.8, 2.0, 2.0, 2.0, 2.1]
TO_ANTI_ICE = [[0.0] * 11 + [-0.4, -0.9, -0.9, -0.9, -0.8, -0.9, -0.9]] * 2 + \
    [[0.0] * 11 + [-0.4, -0.9, -0.9, -0.4, 0.0, 0.0, 0.0]]
ADJ_ROWS = list(range(115, -1, -5))              # assumed temperature minus OAT
ADJ_OATS = [-40, -20, 0] + list(range(5, 56, 5))
MAXT_OATS = list(range(60, -11, -5))
MAXT_15 = [63, 61, 59, 58, 56, 54, 52, 49, 47, 45, 44, 43, 43, 43, 43, 42, 42, 42]
MAXT_60_HEAD = [83, 84, 85, 86, 84]
MAXT_60_LAST = 62
MIN_ASSUMED = [34, 32] + [30 - 2 * i for i in range(15)] + [1]
CLB_TEMPS = list(range(60, -41, -5))
CLB_ALTS = [0, 5000, 10000, 15000, 20000, 25000, 30000, 33000, 35000, 37000, 39000, 41000]
CLB_15 = [80.8, 83.6, 86.3, 87.5, 87.0, 89.8, 90.2, 90.5, 88.1, 87.2, 86.6, 86.0]
CLB_ANTI_ICE = [[0, 0, -0.6, -0.7, -0.8, -0.9, -1.2, -1.5, -1.8, -2.0, -2.1, -2.1],
                [0, 0, -1.4, -1.7, -2.1, -2.2, -2.6, -3.2, -4.0, -4.2, -4.2, -4.2]]
GA_PACKS_OFF = [0.4, 0.5, 0.6, 0.6, 0.7, 0.7, 0.7, 0.7, 0.8, 0.9, 0.9, 1.1, 1.2, 1.5, 1.5, 1.6, 1.7, 1.8]
GA_ANTI_ICE = [[0.0] * 11 + [-0.9, -1.4, -1.4, -1.4, -1.5, -1.5, -1.6],
               [0.0] * 11 + [-0.8, -2.1, -2.2, -2.2, -2.4, -2.5, -2.5]]
CON_LEVELS = [1000, 3000, 5000, 10000, 12000, 14000, 16000, 18000, 20000, 22000, 24000, 25000, 27000, 29000,
              31000, 33000, 35000, 37000]
CON_TEMP_START = {37000: -55, 35000: -55, 33000: -50, 31000: -50, 29000: -45, 27000: -45, 25000: -40,
                  24000: -40, 22000: -35, 20000: -35, 18000: -30, 16000: -30, 14000: -25, 12000: -20,
                  10000: -20, 5000: -15, 3000: -5, 1000: -5}
CON_SPEEDS = [160, 200, 240, 280, 320, 360]
CON_1000_160 = [84.2, 85.0, 85.8, 86.5, 87.3, 88.1, 88.9, 88.7, 87.9, 86.9, 85.9, 84.9]
CON_37000_240 = [87.1, 88.1, 89.1, 90.0, 91.0, 91.9, 92.8, 93.4, 93.0, 92.0, 91.2, 90.7]
CON_ANTI_ICE = [[0, 0, 0, -1.1, -1.1, -1.0, -1.2, -1.2, -1.1, -1.0, -0.9, -0.8, -0.8, -1.0, -1.0, -1.3, -1.8, -2.0],
                [0, 0, 0, -2.8, -3.0, -3.0, -3.3, -3.7, -3.5, -3.5, -3.1, -3.3, -3.4, -3.6, -3.9, -4.8, -1.8, -6.1]]
LEVER_CAP = 104.3


def flat_rated(t, corner, peak, fall):
    """N1 of a flat-rated engine: the corrected N1 is held up to the corner temperature, so the N1 rises as
    the square root of the temperature; beyond it the N1 falls linearly."""
    if t <= corner:
        return peak * math.sqrt((t + 273.15) / (corner + 273.15))
    return peak - fall * (t - corner)


def takeoff_base():
    """The TO table of the LEAP-1B25, by (temperature, altitude column)."""
    sixty = []
    for j, h in enumerate(TO_ALTS):
        sixty.append(TO_60_HEAD[j] if j < len(TO_60_HEAD)
                     else lerp_table([2000, 14500], [TO_60_HEAD[-1], TO_60_LAST], h))
    table = {}
    for j in range(len(TO_ALTS)):
        a, b, c = TO_15[j], TO_30[j], sixty[j]
        for t in TO_TEMPS:
            if t >= 30:
                v = lerp_table([30, 60], [b, c], t)
            elif t >= 15:
                v = lerp_table([15, 30], [a, b], t)
            else:
                v = a * math.sqrt((t + 273.15) / 288.15)
            table[(t, j)] = round(v, 1)
    return table


def takeoff_tables():
    base = takeoff_base()
    out = {}
    for r in range(3):
        for s in range(3):
            rows = {key: round(min(LEVER_CAP, v + RATING_OFFSET[r] + SELECTION_OFFSET[s]), 1)
                    for key, v in base.items()}
            for (tr, ts, tt), lead in TO_TELLING.items():
                if (tr, ts) == (r, s):
                    for j, v in enumerate(lead):
                        rows[(tt, j)] = v
            out[(r, s)] = rows
    for (r, s), rows in out.items():
        for j in range(len(TO_ALTS)):
            check(unimodal([rows[(t, j)] for t in reversed(TO_TEMPS)]), f"takeoff N1 corner {r} {s} {j}")
            if s:
                check(all(abs(out[(r, 0)][(t, j)] - rows[(t, j)] - (3.5 if s == 1 else 7.5)) <= 0.6
                          for t in TO_TEMPS), f"derate {s}")
    return out


def assumed_adjustment(r, s):
    rows = []
    for d in ADJ_ROWS:
        row = []
        for oat in ADJ_OATS:
            if d <= 0 or d + oat > 75:
                row.append(0.0)
                continue
            full = 86.0 + RATING_OFFSET[r] + SELECTION_OFFSET[s]
            row.append(round(min(9.0, 0.62 * full * (1.0 - math.sqrt((oat + 273.15) / (oat + d + 273.15)))), 1))
        rows.append(row)
    for row in rows:
        check(all(0.0 <= v <= 9.0 for v in row), "adjustment range")
    return rows


def max_assumed(r, s):
    sixty = [MAXT_60_HEAD[j] if j < len(MAXT_60_HEAD)
             else round(lerp_table([2000, 14500], [MAXT_60_HEAD[-1], MAXT_60_LAST], h)) for j, h in enumerate(TO_ALTS)]
    rows = []
    for oat in MAXT_OATS:
        if oat >= 15:
            row = [round(lerp_table([15, 60], [a, b], oat)) for a, b in zip(MAXT_15, sixty)]
        else:
            row = list(MAXT_15)
        rows.append([float(v - r - 2 * s) for v in row])
    if r == 0 and s == 0:
        check(rows[MAXT_OATS.index(15)] == MAXT_15, "highest assumed at 15")
    for row in rows:
        check(all(v > m for v, m in zip(row, MIN_ASSUMED)), "highest above lowest")
    return rows


def max_assumed_valid(r):
    valid = []
    for oat in MAXT_OATS:
        row = []
        for h in TO_ALTS:
            bad = False
            if r == 1:
                bad = (oat in (60, 55) and h in (9000, 10000, 11000)) or (oat == 50 and h == 11000)
            elif r == 2:
                bad = (oat == 60 and h >= 7000) or (oat == 55 and h >= 10000) or (oat == 50 and h >= 12000) or \
                      (oat == 45 and h == 14500)
            row.append(0 if bad else 1)
        valid.append(row)
    return valid


def climb_table(r):
    rows = {}
    for j, h in enumerate(CLB_ALTS):
        corner = 25.0 - 40.0 * h / 41000.0
        fall = 0.2
        n15 = CLB_15[j]
        peak = n15 + fall * (15 - corner) if corner < 15 else n15 / math.sqrt(288.15 / (corner + 273.15))
        for t in CLB_TEMPS:
            rows[(t, j)] = round(min(LEVER_CAP, flat_rated(t, corner, peak, fall) + RATING_OFFSET[r]), 1)
        if r == 0:
            rows[(15, j)] = n15
    for j in range(len(CLB_ALTS)):
        check(unimodal([rows[(t, j)] for t in reversed(CLB_TEMPS)]), f"climb corner {r} {j}")
    return rows


def ga_table(to_base, r):
    return {key: round(min(LEVER_CAP, v - 0.3 + RATING_OFFSET[r]), 1) for key, v in to_base.items()}


def con_tables(r):
    levels = []
    for h in CON_LEVELS:
        start = CON_TEMP_START[h]
        temps = [start + 5 * i for i in range(12)]
        nspeeds = 4 if h >= 35000 else 5 if h >= 31000 else 6
        corner = lerp_table([1000, 37000], [25.0, -20.0], h)
        peak = lerp_table([1000, 37000], [88.9, 93.4], h)
        fall = lerp_table([1000, 37000], [0.2, 0.135], h)
        ref = 240 if h == 37000 else 160
        rows = []
        for v in CON_SPEEDS[:nspeeds]:
            gain = 0.3 * (v - ref) / 40.0
            rows.append([round(min(LEVER_CAP, flat_rated(t, corner, peak, fall) + gain + RATING_OFFSET[r]), 1)
                         for t in temps])
        if r == 0 and h == 1000:
            rows[0] = list(CON_1000_160)
        if r == 0 and h == 37000:
            rows[2] = list(CON_37000_240)
        for row in rows:
            check(unimodal(row), f"continuous corner {h}")
        levels.append((temps, rows))
    return levels


# ---------------------------------------------------------------------------------------------------------
# Takeoff stabilizer trim
TRIM_CG = list(range(6, 37, 2))
TRIM_W8 = [82, 80, 70, 60, 50, 40]
TRIM_W9 = [100, 90, 80, 70, 60, 50, 40]
TRIM_82 = [8.50, 8.50, 8.50, 8.25, 7.75, 7.50, 7.00, 6.75, 6.50, 6.00, 5.75, 5.25, 5.00, 4.50, 4.25, 3.75]
TRIM_60 = [8.00, 7.50, 7.25, 7.00, 6.75, 6.50, 6.00, 5.75, 5.50, 5.00, 4.75, 4.25, 4.00, 3.50, 3.25, 3.00]
TRIM_40 = [6.00, 5.50, 5.25, 5.00, 4.75, 4.50, 4.25, 4.00, 3.75, 3.50, 3.25, 3.00, 3.00, 3.00, 3.00, 3.00]
TRIM_82_TO2_HEAD = [8.50, 8.50, 8.50, 8.50, 8.25, 8.00, 7.75, 7.25]
TRIM_82_TO2_LAST = 4.50
TRIM_82_HIGH_FLAP_HEAD = [8.50, 8.50, 8.25, 7.75, 7.25, 6.75, 6.25, 6.00]
TRIM_82_HIGH_FLAP_LAST = 3.00
TRIM_100_IDX3 = [8.50, 8.50, 8.50, 8.25, 8.00, 7.50, 7.25, 7.00, 6.50, 6.25, 5.75, 5.50, 5.00, 4.75, 4.50, 4.00]


def trim_line(w):
    """The unrounded TO trim of the 737-8 low-flap table along the CG at a weight (t), through the three
    telling rows' slopes."""
    start = lerp_table([40, 60, 82], [6.0, 8.0, 9.375], w)
    slope = lerp_table([40, 60, 82], [0.136, 0.167, 0.1875], w)
    return [start - slope * (cg - 6) for cg in TRIM_CG]


def clamp_trim(v, step):
    return min(8.5, max(3.0, rnd(v, step)))


def head_and_line(head, last):
    """A row given by its leading values and its last: the rest on the line between them."""
    n0 = len(head)
    return head + [rnd(lerp_table([TRIM_CG[n0 - 1], 36], [head[-1], last], cg), 0.25) for cg in TRIM_CG[n0:]]


def trim_tables():
    tables = {}
    for e in range(5):
        weights = TRIM_W9 if e >= 3 else TRIM_W8
        scale = 82.0 / 100.0 if e >= 3 else 1.0
        step = 0.1 if e == 1 else 0.25
        shift = {0: 0.0, 1: 0.05, 2: 0.1, 3: 0.0, 4: 0.1}[e]
        for band in range(2):
            for s in range(3):
                rows = []
                for w in weights:
                    line = trim_line(w * scale)
                    extra = [0.0, 0.25, 0.5][s] - (0.75 if band else 0.0) + shift
                    rows.append([clamp_trim(v + extra, step) for v in line])
                tables[(e, band, s)] = rows
    t = tables
    t[(0, 0, 0)][0], t[(0, 0, 0)][3], t[(0, 0, 0)][5] = list(TRIM_82), list(TRIM_60), list(TRIM_40)
    t[(0, 0, 2)][0] = head_and_line(TRIM_82_TO2_HEAD, TRIM_82_TO2_LAST)
    t[(0, 1, 0)][0] = head_and_line(TRIM_82_HIGH_FLAP_HEAD, TRIM_82_HIGH_FLAP_LAST)
    t[(3, 0, 0)][0] = list(TRIM_100_IDX3)
    telling = {(0, 0, 0, 0), (0, 0, 0, 3), (0, 0, 0, 5), (0, 0, 2, 0), (0, 1, 0, 0), (3, 0, 0, 0)}
    # The made rows give way to the telling ones: a derate never trims below the selection under it, nor
    # above a telling row over it, and the high-flap band never above the low one.
    for e in range(5):
        for band in range(2):
            for s in range(3):
                for i in range(len(t[(e, band, s)])):
                    if (e, band, s, i) in telling:
                        continue
                    row = t[(e, band, s)][i]
                    if s:
                        row = [max(a, b) for a, b in zip(row, t[(e, band, s - 1)][i])]
                    if s < 2 and (e, band, s + 1, i) in telling:
                        row = [min(a, b) for a, b in zip(row, t[(e, band, s + 1)][i])]
                    if band:
                        row = [min(a, b) for a, b in zip(row, t[(e, 0, s)][i])]
                    if i and (e, band, s, i - 1) in telling:
                        row = [min(a, b) for a, b in zip(row, t[(e, band, s)][i - 1])]
                    if i + 1 < len(t[(e, band, s)]) and (e, band, s, i + 1) in telling:
                        row = [max(a, b) for a, b in zip(row, t[(e, band, s)][i + 1])]
                    t[(e, band, s)][i] = row
    for (e, band, s), rows in t.items():
        step = 0.1 if e == 1 else 0.25
        for i, row in enumerate(rows):
            check(all(3.0 <= v <= 8.5 and abs(v / step - round(v / step)) < 1e-6 for v in row), f"trim steps {e}")
            check(all(b <= a for a, b in zip(row, row[1:])), f"trim falls with CG {e} {band} {s}")
            if i:
                check(all(b <= a for a, b in zip(rows[i - 1], row)), f"trim falls with weight {e} {band} {s}")
            if s:
                check(all(v >= lo for v, lo in zip(row, t[(e, band, s - 1)][i])), f"derate trims higher {e}")
            if band:
                check(all(v <= lo for v, lo in zip(row, t[(e, 0, s)][i])), f"high flap trims lower {e}")
    return t


# ---------------------------------------------------------------------------------------------------------
# Takeoff speeds
TOS_W85 = list(range(40, 86, 5))
TOS_W90 = list(range(40, 91, 5))
TOS_V1 = [98, 106, 114, 121, 128, 134, 140, 146, 152, 156]
TOS_VR = [100, 107, 115, 122, 129, 135, 141, 147, 152, 157]
TOS_V2 = [117, 123, 129, 134, 140, 145, 149, 154, 158, 162]
TOS_WET_V1 = [86, 94, 102, 110, 117, 124, 130, 136, 142, 148]
TOS_IDX4_V1 = [101, 109, 117, 124, 131, 137, 143, 149, 155, 160, 165]
TOS_TO2_V1_HEAD = [103, 111, 118]
TOS_TO2_V1_LAST = 162
TOS_FLAP_OFFSET = {0: (5, 6), 1: (0, 0), 2: (-2, -3), 3: (-4, -6), 4: (-6, -9)}   # at 40 t and 85 t
TOS_R_OFFSET = [(0, 0), (2, 3), (5, 6)]
TOS_ALTS = [-2000, 0, 2000, 4000, 6000, 8000, 10000, 12000, 14500]
TOS_OATS = [60, 50, 40, 30, 20, 10, 0, -60]
TOS_V1_AT30 = [0, 0, 1, 3, 4, 7, 9, 11, 13]
TOS_V2_AT30 = [0, 0, 0, -1, -1, -2, -3, -3, -4]
TOS_SLOPES = [-2, -1, 0, 1, 2]
TOS_WINDS = [-15, -10, -5, 0, 20, 40]
TOS_SLOPE_DRY = {85: [-3, -2, 0, 2, 2], 40: [-1, -1, 0, 1, 1]}
TOS_SLOPE_WET = {85: [-5, -3, 0, 3, 6], 40: [-2, -1, 0, 1, 3]}
TOS_WIND_DRY = [-2, -1, -1, 0, 1, 1]
TOS_WIND_WET = {85: [-3, -2, -1, 0, 1, 3], 40: [-2, -1, -1, 0, 1, 2]}
CONTAM_ALTS = [0, 5000, 10000, 14500]
CONTAM_W8 = [90, 80, 70, 60, 50, 40]
CONTAM_W9 = [95, 85, 75, 65, 55, 45, 35]
CONTAM_DEPTHS = [0, 3, 6, 13]
CONTAM_V1 = {0: [0] * 6, 3: [-12, -14, -15, -17, -19, -22], 6: [-9, -11, -13, -15, -17, -21],
             13: [-1, -3, -6, -9, -14, -19]}
CONTAM_ALT_SHARE = [1.0, 0.6, 0.25, 0.05]
MINV1_OATS = list(range(60, -1, -5)) + [-60]
MINV1_30 = [107, 107, 102, 98, 94, 87, 83, 78, 73]
MINV1_0 = [107, 107, 104, 101, 98, 95, 92, 88, 84]


def tos_weights(e):
    return TOS_W90 if e in (1, 2, 4) else TOS_W85


def extend(row, weights):
    """A 40..85 t row continued to the given weights along its last segment."""
    return [round(lerp_table(TOS_W85, row, w)) for w in weights]


def base_speeds(e, wet, speed, r, flap):
    weights = tos_weights(e)
    if wet and speed == 0:
        if e == 0 and r == 0 and flap == 1:
            return list(TOS_WET_V1)
        dry = base_speeds(e, 0, 0, r, flap)
        return [round(v - 12 + 4 * min(1.0, (w - 40) / 45.0)) for v, w in zip(dry, weights)]
    if e >= 3:
        v1 = [v - (1 if e == 3 else 0) for v in TOS_IDX4_V1[:len(weights)]]
        idx0 = extend([TOS_V1, TOS_VR, TOS_V2][speed], weights)
        row = [a + (b - c) for a, b, c in zip(v1, idx0, extend(TOS_V1, weights))]
    else:
        row = [v + e for v in extend([TOS_V1, TOS_VR, TOS_V2][speed], weights)]
    lo, hi = TOS_FLAP_OFFSET[flap]
    rlo, rhi = TOS_R_OFFSET[r]
    out = []
    for w, v in zip(weights, row):
        f = (w - 40) / 45.0
        v += lo + f * (hi - lo) + rlo + f * (rhi - rlo)
        out.append(round(v))
    if e == 0 and r == 0 and flap == 1:
        out = list([TOS_V1, TOS_VR, TOS_V2][speed])
    if e == 0 and r == 2 and flap == 1 and speed == 0 and not wet:
        out = TOS_TO2_V1_HEAD + [round(lerp_table([50, 85], [TOS_TO2_V1_HEAD[-1], TOS_TO2_V1_LAST], w))
                                 for w in weights[3:]]
    if e == 0 and r == 0 and speed == 0 and not wet and flap in (0, 4):
        check(out[0] == (103 if flap == 0 else 92) and out[-1] == (162 if flap == 0 else 147), "flap V1 rows")
    if e == 4 and r == 0 and flap == 1 and speed == 0 and not wet:
        out = list(TOS_IDX4_V1)
    return out


def base_valid(e, r, flap):
    weights = tos_weights(e)
    row = [1] * 11
    if flap == 4:
        row[0] = 0                       # flap 25 at 40 t: below the minimum control weight
    if r == 2 and flap == 0:
        row[len(weights) - 1] = 0        # TO-2 with flap 1 at the top weight: not enough thrust
    return row


def alt_temp_correction(speed, r):
    scale = [1.0, 0.5, -0.3][speed]
    rows = []
    for h in TOS_ALTS:
        row = []
        for t in TOS_OATS:
            v = max(0.0, h + 100.0 * (t - 30)) * 0.0009
            row.append(float(round(v * scale)))
        rows.append(row)
    c30 = TOS_OATS.index(30)
    for i in range(len(TOS_ALTS)):
        if speed == 0:
            rows[i][c30] = float(TOS_V1_AT30[i])
        elif speed == 2:
            rows[i][c30] = float(TOS_V2_AT30[i])
    return rows


def alt_temp_valid():
    return [[0 if (t == 60 and h >= 8000) or (t == 50 and h >= 12000) else 1 for t in TOS_OATS] for h in TOS_ALTS]


def side_table(values_85, values_40, top):
    """Rows by the first axis, columns by the descending weight axis top, 80, 70 ... 40."""
    weights = [top, 80, 70, 60, 50, 40]
    cols = [[round(lerp_table([40, 85], [lo, hi], min(w, 85))) for lo, hi in zip(values_40, values_85)]
            for w in weights]
    return [[float(cols[j][i]) for j in range(6)] for i in range(len(values_85))]


def contaminant_v1(e):
    weights = CONTAM_W9 if e >= 3 else CONTAM_W8
    out = []
    for share in CONTAM_ALT_SHARE:
        plane = []
        for w in weights:
            plane.append([float(round(lerp_table(CONTAM_W8[::-1], CONTAM_V1[d][::-1], w) * share))
                          for d in CONTAM_DEPTHS])
        out.append(plane)
    for plane in out:
        for row in plane:
            check(all(v <= 0 for v in row), "contaminant reduces V1")
    return out


def min_v1(r):
    rows = []
    for i in range(len(TOS_ALTS)):
        row = []
        for t in MINV1_OATS:
            if t == 30:
                v = MINV1_30[i]
            elif t == 0:
                v = MINV1_0[i]
            else:
                v = round(lerp_table([0, 30], [MINV1_0[i], MINV1_30[i]], t))
            row.append(float(v - 2 * r))
        rows.append(row)
    return rows


def check_speeds(base):
    for (e, wet, speed, r, flap), row in base.items():
        weights = tos_weights(e)
        per_t = (row[-1] - row[0]) / (weights[-1] - weights[0])
        check((1.15 <= per_t <= 1.65) if speed < 2 else (0.9 <= per_t <= 1.65), f"speed per tonne {e} {speed}")
        if r:
            check(all(a >= b for a, b in zip(row, base[(e, wet, speed, r - 1, flap)])), "derate faster")
        if flap:
            check(all(a <= b for a, b in zip(row, base[(e, wet, speed, r, flap - 1)])), "more flap slower")
        if wet and speed == 0:
            check(all(8 <= b - a <= 12 for a, b in zip(row, base[(e, 0, 0, r, flap)])), "wet V1 below dry")


# ---------------------------------------------------------------------------------------------------------
# EFB takeoff and landing limits
EFB_WINDS = [-15, -10, -5, 0, 10, 20, 30, 40]
EFB_LEN8 = list(range(1200, 6001, 200))
EFB_LEN9 = list(range(1200, 7001, 200))
WIND_3000 = [2400, 2600, 2800, 3000, 3080, 3180, 3280, 3400]
WIND_1200 = [840, 960, 1080, 1200, 1250, 1310, 1380, 1450]
RLW_OATS = [-40, 2, 6, 10, 14, 18, 22, 26, 30, 40, 50]
RLW_ALTS = [0, 2000, 4000, 6000, 8000, 10000]
RLW_DRY8 = list(range(1200, 5001, 200))
RLW_DRY9 = list(range(1200, 6001, 200))
RLW_WET8 = [1250] + list(range(1400, 5001, 200))
RLW_WET9 = [1250] + list(range(1400, 6001, 200))
RLW_1200 = [58.3, 54.8, 54.5, 54.2, 53.9, 53.6, 53.3, 53.0, 52.7, 49.2, 45.8]
RLW_3200 = [90.7, 90.7, 90.7, 90.7, 90.3, 89.8, 89.3, 88.8, 88.4, 82.4, 76.5]
RLW_POWER = 0.527
EFB_FLAP = [1, 5, 10, 15, 25]
EFB_FLAP_CORR = [-3.0, 0.0, -0.5, 1.0, 2.0]
EFB_AI_OATS = [0, 5, 10, 15]
EFB_AI = [[-0.1, -0.1, -0.65, -0.65], [-0.1, -0.1, -0.75, -0.75]]
EFB_CONTAM = {0: [0.0] * 6, 3: [-6.2, -5.3, -4.3, -3.0, -1.6, -0.1], 13: [-13.3, -10.6, -8.0, -5.4, -2.8, -0.3]}
FL_1200 = [60.4, 56.5, 56.2, 55.7, 55.3, 54.9, 54.6, 54.3, 54.0, 50.6, 47.1]
FL_2200 = [85.1, 79.6, 79.2, 78.5, 77.9, 77.5, 77.0, 76.6, 76.1, 71.3, 66.5]
FL_POWER = math.log(85.1 / 60.4) / math.log(2200.0 / 1200.0)
LDG_OATS = [54, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 0, -5, -10, -15, -20, -30, -40, -50, -54]
LDG_ALTS = list(range(0, 14001, 2000)) + [14500]
LDG_54 = [74.7, 71.8, 69.3, 65.9, 63.1, 61.0, 58.4, 55.9, 55.3]
LDG_30 = [77.5, 74.8, 72.0, 69.1, 66.1, 63.5, 60.9, 58.4, 57.8]
LDG_M54 = [90.0, 86.9, 83.9, 80.9, 77.9, 75.1, 72.1, 69.0, 68.1]
SAT8, SAT9 = 90.7, 97.5


def wind_length(e, wet):
    lengths = EFB_LEN9 if e >= 3 else EFB_LEN8
    rows = []
    for L in lengths:
        row = []
        for w in EFB_WINDS:
            at3000 = lerp_table(EFB_WINDS, WIND_3000, w) - 3000
            at1200 = lerp_table(EFB_WINDS, WIND_1200, w) - 1200
            delta = lerp_table([1200, 3000], [at1200, at3000], L)
            if wet and w < 0:
                delta *= 1.2
            row.append(float(round(L + delta)))
        rows.append(row)
    if e == 0 and not wet:
        rows[EFB_LEN8.index(3000)] = [float(v) for v in WIND_3000]
        rows[EFB_LEN8.index(1200)] = [float(v) for v in WIND_1200]
    for L, row in zip(lengths, rows):
        check(row[EFB_WINDS.index(0)] == L, "zero wind keeps the length")
        check(all(b > a for a, b in zip(row, row[1:])), "length grows with headwind")
        check(L - row[0] > row[-1] - L, "tailwind shortens more than headwind lengthens")
    return rows


def rlw_tables(e, wet):
    rows_axis = (RLW_WET9 if wet else RLW_DRY9) if e >= 3 else (RLW_WET8 if wet else RLW_DRY8)
    sat = SAT9 if e >= 3 else SAT8
    gain = (1.07 if e >= 3 else 1.0) * (1.0 + 0.02 * (e % 3 if e < 3 else e - 3))
    planes = []
    for h in RLW_ALTS:
        alt = 1.0 - 0.015 * h / 1000.0
        plane = []
        for L in rows_axis:
            base = [v * (L / 1200.0) ** RLW_POWER * gain * alt * (0.93 if wet else 1.0) for v in RLW_1200]
            plane.append([round(min(sat, v), 1) for v in base])
        if e == 0 and not wet and h == 0:
            plane[RLW_DRY8.index(1200)] = list(RLW_1200)
            plane[RLW_DRY8.index(3200)] = list(RLW_3200)
        planes.append(plane)
    for p, plane in enumerate(planes):
        for i in range(len(rows_axis) - 1):
            check(all(b >= a for a, b in zip(plane[i], plane[i + 1])), "weight grows with length")
        for row in plane:
            check(all(b <= a for a, b in zip(row[8:], row[9:])), "weight falls with OAT above 30")
            check(max(row) <= sat, "saturation")
        if p:
            check(all(b <= a for ra, rb in zip(planes[p - 1], plane) for a, b in zip(ra, rb)), "falls with altitude")
    return planes


def efb_contam(e):
    weights = CONTAM_W9 if e >= 3 else CONTAM_W8
    depth_rows = {0: EFB_CONTAM[0], 3: EFB_CONTAM[3], 13: EFB_CONTAM[13],
                  6: [a + (b - a) * 0.3 for a, b in zip(EFB_CONTAM[3], EFB_CONTAM[13])]}
    out = []
    for k, h in enumerate(CONTAM_ALTS):
        grow = 1.0 + 0.05 * k
        plane = []
        for w in weights:
            plane.append([round(lerp_table(CONTAM_W8[::-1], depth_rows[d][::-1], w) * grow, 1) for d in CONTAM_DEPTHS])
        out.append(plane)
    return out


def field_length(nine, wet):
    rows_axis = RLW_DRY9 if nine else RLW_DRY8
    sat = SAT9 if nine else SAT8
    rows = []
    for L in rows_axis:
        rows.append([round(min(sat, v * (L / 1200.0) ** FL_POWER * (1.07 if nine else 1.0) * (0.93 if wet else 1.0)), 1)
                     for v in FL_1200])
    if not nine and not wet:
        rows[0], rows[RLW_DRY8.index(2200)] = list(FL_1200), list(FL_2200)
    for i in range(len(rows) - 1):
        check(all(b >= a for a, b in zip(rows[i], rows[i + 1])), "field length weights grow down the rows")
    return rows


def landing_weights(nine):
    rows = []
    for t in LDG_OATS:
        if t >= 30:
            row = [lerp_table([30, 54], [a, b], t) for a, b in zip(LDG_30, LDG_54)]
        else:
            row = [lerp_table([-54, 30], [a, b], t) for a, b in zip(LDG_M54, LDG_30)]
        rows.append([round(v * (1.06 if nine else 1.0), 1) for v in row])
    if not nine:
        rows[0], rows[LDG_OATS.index(30)], rows[-1] = list(LDG_54), list(LDG_30), list(LDG_M54)
    for i, row in enumerate(rows):
        check(all(b < a for a, b in zip(row, row[1:])), "landing weight falls with altitude")
        if i:
            check(all(b >= a for a, b in zip(rows[i - 1], row)), "landing weight falls with OAT")
    return rows


# ---------------------------------------------------------------------------------------------------------
def fmt(v):
    s = f"{v:.4f}".rstrip("0")
    return s + "0" if s.endswith(".") else s


def c_array(out, ctype, name, values, per_line=16):
    out.append(f"const {ctype} {name}[{len(values)}] = {{")
    for i in range(0, len(values), per_line):
        chunk = values[i:i + per_line]
        out.append("    " + ", ".join(str(int(v)) if ctype == "uint8_t" else fmt(v) for v in chunk) + ",")
    out.append("};")
    out.append("")


def flat(*nested):
    res = []

    def walk(x):
        if isinstance(x, (list, tuple)):
            for y in x:
                walk(y)
        else:
            res.append(x)
    walk(nested)
    return res


def pad(rows, n, width):
    return [list(r) for r in rows] + [[0.0] * width for _ in range(n - len(rows))]


def generate():
    out = ["// Generated by scripts/gen_perf_tables.py; do not edit.", '#include "perf/perf_tables.h"', ""]

    up, down = drag_tables()
    c_array(out, "double", "kDragGearUp", flat([up[(v, h)] for v in DRAG_SPEEDS for h in DRAG_ALTS]), 14)
    c_array(out, "double", "kDragGearDown", flat([down[(v, h)] for v in DRAG_SPEEDS for h in DRAG_ALTS]), 14)
    sbu, sbd = speedbrake_tables()
    c_array(out, "double", "kSpeedbrakeFactorGearUp", flat([sbu[(v, b)] for v in SB_SPEEDS for b in SB_POSITIONS]), 4)
    c_array(out, "double", "kSpeedbrakeFactorGearDown", flat([sbd[(v, b)] for v in SB_SPEEDS for b in SB_POSITIONS]), 4)

    to = takeoff_tables()
    c_array(out, "double", "kTakeoffN1",
            flat([[[to[(r, s)][(t, j)] for j in range(len(TO_ALTS))] for t in TO_TEMPS]
                  for r in range(3) for s in range(3)]), 18)
    c_array(out, "double", "kTakeoffPacksOff", TO_PACKS_OFF, 18)
    c_array(out, "double", "kTakeoffAntiIce", flat(TO_ANTI_ICE), 18)
    c_array(out, "double", "kAssumedAdjustment", flat([assumed_adjustment(r, s) for r in range(3) for s in range(3)]), 14)
    c_array(out, "double", "kHighestAssumed", flat([max_assumed(r, s) for r in range(3) for s in range(3)]), 18)
    c_array(out, "uint8_t", "kHighestAssumedValid", flat([max_assumed_valid(r) for r in range(3)]), 18)
    c_array(out, "double", "kLowestAssumed", [float(v) for v in MIN_ASSUMED], 18)
    c_array(out, "double", "kClimbN1", flat([[[climb_table(r)[(t, j)] for j in range(len(CLB_ALTS))] for t in CLB_TEMPS]
                                             for r in range(3)]), 12)
    c_array(out, "double", "kClimbAntiIce", flat([CLB_ANTI_ICE] * 3), 12)
    base = takeoff_base()
    c_array(out, "double", "kGoAroundN1", flat([[[ga_table(base, r)[(t, j)] for j in range(len(TO_ALTS))]
                                                 for t in TO_TEMPS] for r in range(3)]), 18)
    c_array(out, "double", "kGoAroundPacksOff", flat([GA_PACKS_OFF] * 3), 18)
    c_array(out, "double", "kGoAroundAntiIce", flat([GA_ANTI_ICE] * 3), 18)
    cons = [con_tables(r) for r in range(3)]
    c_array(out, "double", "kContinuousTemps", flat([temps for temps, _ in cons[0]]), 12)
    c_array(out, "double", "kContinuousN1", flat([[pad(rows, 6, 12) for _, rows in cons[r]] for r in range(3)]), 12)
    c_array(out, "double", "kContinuousAntiIce", flat(CON_ANTI_ICE), 18)

    trims = trim_tables()
    c_array(out, "double", "kStabTrim", flat([[[pad(trims[(e, band, s)], 7, 16) for s in range(3)] for band in range(2)]
                                              for e in range(5)]), 16)

    speeds = {}
    for e in range(5):
        for wet in range(2):
            for sp in range(3):
                for r in range(3):
                    for flap in range(5):
                        speeds[(e, wet, sp, r, flap)] = base_speeds(e, wet, sp, r, flap)
    check_speeds(speeds)
    c_array(out, "double", "kTakeoffSpeedBase",
            flat([[[[[speeds[(e, wet, sp, r, flap)] + [0.0] * (11 - len(tos_weights(e))) for flap in range(5)]
                     for r in range(3)] for sp in range(3)] for wet in range(2)] for e in range(5)]), 11)
    c_array(out, "uint8_t", "kTakeoffSpeedBaseValid",
            flat([[[[base_valid(e, r, flap) for flap in range(5)] for r in range(3)] for wet in range(2)]
                  for e in range(5)]), 11)
    c_array(out, "double", "kTakeoffSpeedAltTemp",
            flat([[[[alt_temp_correction(sp, r) for r in range(3)] for sp in range(3)] for wet in range(2)]
                  for e in range(5)]), 8)
    c_array(out, "uint8_t", "kTakeoffSpeedAltTempValid", flat([alt_temp_valid()] * 5 * 2 * 3), 8)
    slope = [[[side_table(TOS_SLOPE_WET[85] if wet else TOS_SLOPE_DRY[85], TOS_SLOPE_WET[40] if wet else
                          TOS_SLOPE_DRY[40], tos_weights(e)[-1]) for r in range(3)] for wet in range(2)] for e in range(5)]
    c_array(out, "double", "kTakeoffSpeedSlope", flat(slope), 6)
    wind = [[[side_table(TOS_WIND_WET[85] if wet else TOS_WIND_DRY, TOS_WIND_WET[40] if wet else TOS_WIND_DRY,
                         tos_weights(e)[-1]) for r in range(3)] for wet in range(2)] for e in range(5)]
    c_array(out, "double", "kTakeoffSpeedWind", flat(wind), 6)
    c_array(out, "double", "kContaminantV1",
            flat([[pad_plane(contaminant_v1(e)) for r in range(3)] for e in range(5)]), 4)
    c_array(out, "double", "kMinimumV1", flat([[min_v1(r) for r in range(3)] for e in range(5)]), 14)

    c_array(out, "double", "kEfbWindLength",
            flat([[pad(wind_length(e, wet), 30, 8) for wet in range(2)] for e in range(5)]), 8)
    c_array(out, "double", "kEfbRunwayWeight",
            flat([[[pad(p, 25, 11) for p in rlw_tables(e, wet)] for wet in range(2)] for e in range(5)]), 11)
    c_array(out, "double", "kEfbContaminant",
            flat([[[pad(p, 7, 4) for p in efb_contam(e)] for s in range(3)] for e in range(5)]), 4)
    c_array(out, "double", "kEfbFieldLength",
            flat([[pad(field_length(nine, wet), 25, 11) for wet in range(2)] for nine in (False, True)]), 11)
    c_array(out, "double", "kMaxLandingWeight", flat([landing_weights(nine) for nine in (False, True)]), 9)
    return "\n".join(out).rstrip() + "\n"


def pad_plane(planes):
    return [pad(p, 7, 4) for p in planes]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src", "perf", "perf_tables.cpp")
    text = generate()
    with open(path, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
