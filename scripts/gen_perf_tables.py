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
# Buffet Mach boundaries, [altitude][weight], per family (737-8 / 737-8200, 737-9).
BUF_ALTS = [20000, 22000, 24000, 25000, 27000, 29000, 31000, 33000, 35000, 37000, 39000, 41000]
BUF_LOW_A_W8 = [94, 155, 158, 159, 171, 174, 175.5, 190]
BUF_LOW_B_W8 = [94, 146, 147, 161, 162, 176, 177.3, 178, 190]
BUF_HIGH_W8 = [94, 120, 130, 140, 145, 147, 161, 162, 176, 177.3, 178, 185, 190]
BUF_LOW_A_W9 = [94, 140, 155, 157, 158, 173, 174, 185, 191, 192, 200]
BUF_LOW_B_W9 = [94, 142, 145, 146, 159, 161, 176, 177.2, 193, 195, 200]
BUF_HIGH_W9 = [94, 130, 140, 145, 146, 157, 160, 161, 176, 177, 190, 193, 195, 200]
BUF_LOW_A_20 = [0.345, 0.44, 0.453, 0.455, 0.47, 0.475, 0.477, 0.495]
BUF_LOW_A_41 = [0.565, 0.75, 0.765, 0.774, 0.774, 0.774, 0.78, 0.78]
BUF_LOW_B_20 = [0.33, 0.427, 0.428, 0.45, 0.454, 0.476, 0.479, 0.48, 0.499]
BUF_LOW_B_41 = [0.58, 0.763] + [0.78] * 7
BUF_HIGH_33 = [0.865, 0.864, 0.864, 0.864, 0.859, 0.85, 0.848, 0.839, 0.839, 0.837, 0.831, 0.827, 0.827]
BUF_HIGH_41 = [0.861, 0.84, 0.825, 0.81, 0.798, 0.78, 0.78, 0.78, 0.78, 0.78, 0.812, 0.805, 0.82]
BUF_HIGH9_20 = [0.865, 0.865, 0.865, 0.865, 0.864, 0.863, 0.862, 0.862, 0.858, 0.857, 0.85, 0.849, 0.848, 0.845]
BUF_HIGH9_41 = [0.86, 0.825, 0.81, 0.794] + [0.78] * 10


def blend_rows(lo, hi, f):
    return [round(a + (b - a) * f, 3) for a, b in zip(lo, hi)]


def buffet_low(row20, row41):
    """The boundary rises with altitude more steeply near the ceiling."""
    rows = [blend_rows(row20, row41, ((h - 20000) / 21000.0) ** 1.3) for h in BUF_ALTS]
    rows = [[min(0.78, v) for v in r] for r in rows]
    for i, r in enumerate(rows):
        check(all(b >= a for a, b in zip(r, r[1:])), "low-speed buffet rises with weight")
        check(max(r) <= 0.78, "low-speed buffet capped at 0.78")
        if i:
            check(all(b >= a for a, b in zip(rows[i - 1], r)), "low-speed buffet rises with altitude")
    return rows


def buffet_high(row_flat, flat_top, row41):
    """Flat up to flat_top ft, then falling toward row41."""
    rows = []
    for h in BUF_ALTS:
        f = 0.0 if h <= flat_top else ((h - flat_top) / (41000.0 - flat_top)) ** 1.5
        rows.append(blend_rows(row_flat, row41, f))
    for i, r in enumerate(rows):
        check(all(0.78 <= v <= 0.865 for v in r), "high-speed buffet within 0.78..0.865")
        if i:
            check(all(b <= a for a, b in zip(rows[i - 1], r)), "high-speed buffet falls with altitude")
    return rows


def buffet_tables():
    a8 = buffet_low(BUF_LOW_A_20, BUF_LOW_A_41)
    b8 = buffet_low(BUF_LOW_B_20, BUF_LOW_B_41)
    h8 = buffet_high(BUF_HIGH_33, 33000, BUF_HIGH_41)
    # The 737-9 low-speed boundaries follow the 737-8 rows on its own weight axis.
    a9 = buffet_low([round(lerp_table(BUF_LOW_A_W8, BUF_LOW_A_20, w), 3) for w in BUF_LOW_A_W9],
                    [round(min(0.78, lerp_table(BUF_LOW_A_W8, BUF_LOW_A_41, w)), 3) for w in BUF_LOW_A_W9])
    b9 = buffet_low([round(lerp_table(BUF_LOW_B_W8, BUF_LOW_B_20, w), 3) for w in BUF_LOW_B_W9],
                    [round(min(0.78, lerp_table(BUF_LOW_B_W8, BUF_LOW_B_41, w)), 3) for w in BUF_LOW_B_W9])
    h9 = buffet_high(BUF_HIGH9_20, 20000, BUF_HIGH9_41)
    return a8, b8, h8, a9, b9, h9


# ---------------------------------------------------------------------------------------------------------
# ECON Mach by cost index and weight, one table per altitude (per engine rating from 35000 ft).
ECON_WEIGHTS = [94, 110, 120, 130, 140, 150, 160, 170, 180, 190]
ECON_ALTS = [10000, 15000, 20000, 25000, 27000, 29000, 31000, 33000, 35000, 37000, 39000, 41000]
_CI60 = [0, 10, 20, 30, 40, 50, 60]
ECON_CIS = {10000: _CI60, 15000: _CI60, 20000: _CI60 + [70], 25000: _CI60[:6] + [60, 80, 100, 120],
            27000: _CI60 + [80, 100, 120, 140, 160], 29000: _CI60 + [80, 100, 120, 140, 160],
            31000: _CI60 + [80, 100, 120, 140], 33000: _CI60 + [80, 100, 120]}
for _h in (35000, 37000, 39000, 41000):
    ECON_CIS[_h] = _CI60 + [80, 100, 120]
ECON_CI_ROWS = 12
ECON_CI0 = {10000: [0.384, 0.41, 0.426, 0.439, 0.452, 0.466, 0.48, 0.494, 0.509, 0.523],
            25000: [0.5, 0.541, 0.565, 0.585, 0.605, 0.626, 0.646, 0.666, 0.682, 0.698],
            35000: [0.622, 0.672, 0.697, 0.724, 0.746, 0.765, 0.778, 0.78, 0.778, 0.775]}
ECON_TOP_10000 = [0.586, 0.592, 0.599, 0.608, 0.617, 0.625, 0.632, 0.638, 0.642, 0.647]
ECON_TOP_41000 = [0.816, 0.808, 0.805, 0.801, 0.794, 0.786, 0.786, 0.786, 0.786, 0.786]


def econ_ci0(h, rating):
    if h <= 25000:
        row = [lerp_table([10000, 25000], [a, b], h) for a, b in zip(ECON_CI0[10000], ECON_CI0[25000])]
    elif h <= 35000:
        row = [lerp_table([25000, 35000], [a, b], h) for a, b in zip(ECON_CI0[25000], ECON_CI0[35000])]
    else:
        row = [v + 0.004 * (h - 35000) / 2000.0 for v in ECON_CI0[35000]]
    if h >= 35000:
        row = [v - 0.003 * rating for v in row]   # the weaker climb thrust of the smaller ratings is 1B25's
    return row


def econ_table(h, rating):
    cis = ECON_CIS[h]
    top_delta = [lerp_table([10000, 41000], [a - c, b - 0.02], h)
                 for a, b, c in zip(ECON_TOP_10000, [0.06] * 10, ECON_CI0[10000])]
    ci0 = econ_ci0(h, rating)
    top = [c + d for c, d in zip(ci0, top_delta)]
    if h == 41000:
        top = [v - 0.003 * rating for v in ECON_TOP_41000] if rating else list(ECON_TOP_41000)
        ci0 = [min(a, b) for a, b in zip(ci0, top)]
    if h == 10000:
        top = list(ECON_TOP_10000)
    if h < 35000:
        top = [max(top[:i + 1]) for i in range(len(top))]
    rows = []
    for ci in cis:
        f = (ci / cis[-1]) ** 0.5
        rows.append([round(a + (b - a) * f, 3) for a, b in zip(ci0, top)])
    if h in ECON_CI0 and (h != 35000 or rating == 0):
        rows[0] = list(ECON_CI0[h])
    if h == 10000:
        rows[-1] = list(ECON_TOP_10000)
    if h == 41000 and rating == 0:
        rows[-1] = list(ECON_TOP_41000)
    for i in range(1, len(rows)):
        check(all(b >= a for a, b in zip(rows[i - 1], rows[i])), "ECON Mach rises with cost index")
    if h < 35000:
        for r in rows:
            check(all(b >= a for a, b in zip(r, r[1:])), "ECON Mach rises with weight")
    return rows


def econ_tables():
    """Tables in order: 10000 .. 33000 ft, then 35000 .. 41000 ft for LEAP-1B25, -1B27, -1B28."""
    out = [econ_table(h, 0) for h in ECON_ALTS[:8]]
    for rating in range(3):
        out += [econ_table(h, rating) for h in ECON_ALTS[8:]]
    return out


# ---------------------------------------------------------------------------------------------------------
# LRC Mach [rating][altitude][weight]; holding speed [weight][altitude]; engine-out maximum altitude
# [rating][ISA +0, +10, +15, +20][weight]; turbulence N1 [737-7, 737-8, 737-9][altitude][weight].
LRC_ALTS = ECON_ALTS
LRC_WEIGHTS = ECON_WEIGHTS
LRC_ROWS = {10000: [0.42, 0.445, 0.46, 0.477, 0.492, 0.507, 0.522, 0.537, 0.552, 0.568],
            29000: [0.594, 0.63, 0.656, 0.68, 0.703, 0.723, 0.741, 0.76, 0.776, 0.789],
            41000: [0.752, 0.792, 0.796, 0.795, 0.79, 0.781, 0.78, 0.78, 0.78, 0.78]}


def lrc_table(rating):
    rows = []
    for h in LRC_ALTS:
        lo, hi = (10000, 29000) if h <= 29000 else (29000, 41000)
        f = (h - lo) / float(hi - lo)
        row = blend_rows(LRC_ROWS[lo], LRC_ROWS[hi], f)
        if h >= 35000 and rating:
            row = [round(min(0.8, v + 0.002 * rating), 3) for v in row]
        rows.append(row)
    for i in range(1, len(rows)):
        check(all(b >= a - 0.02 for a, b in zip(rows[i - 1], rows[i])), "LRC Mach rises with altitude")
    return rows


HOLD_WEIGHTS = [90, 100, 110, 120, 130, 140, 150, 160, 170, 180]
HOLD_ALTS = [1500, 5000, 10000, 15000, 20000, 25000, 30000, 35000, 41000]
HOLD_ROWS = {90: [179] * 9, 100: [185] * 8 + [186], 120: [197, 197, 197, 197, 198, 199, 200, 202, 206],
             150: [217, 219, 219, 220, 222, 223, 226, 228, 230], 180: [239, 239, 241, 242, 244, 246, 249, 252, 255]}


def holding_table():
    keys = sorted(HOLD_ROWS)
    rows = []
    for w in HOLD_WEIGHTS:
        if w in HOLD_ROWS:
            rows.append([float(v) for v in HOLD_ROWS[w]])
            continue
        k = max(i for i in range(len(keys) - 1) if keys[i] <= w)
        f = (w - keys[k]) / float(keys[k + 1] - keys[k])
        rows.append([rnd(a + (b - a) * f, 0.5) for a, b in zip(HOLD_ROWS[keys[k]], HOLD_ROWS[keys[k + 1]])])
    for i in range(1, len(rows)):
        check(all(b > a for a, b in zip(rows[i - 1], rows[i])), "holding speed grows with weight")
    return rows


EO_ALT_WEIGHTS = [[95, 100, 110, 120, 130, 140, 150, 160, 170, 172, 180, 190],                       # LEAP-1B28
                  [95, 100, 110, 120, 130, 140, 146, 150, 154, 160, 170, 174, 180, 190],             # LEAP-1B27
                  [95, 100, 110, 120, 132, 138, 145, 150, 156, 160, 170, 174, 180, 190]]             # LEAP-1B25
EO_ALT_ISA0 = [[32600, 31600, 29500, 27300, 25400, 23900, 22500, 21300, 20200, 20000, 18800, 17400],
               [32700, 31600, 29400, 27300, 25300, 23600, 22700, 22000, 21500, 20600, 19000, 18200, 17200, 15400],
               [32600, 31600, 29400, 27300, 25000, 23600, 22200, 21200, 20000, 19200, 16800, 15200, 14200, 13000]]
EO_ALT_ISA20 = [[31600, 30200, 27500, 25100, 23400, 22100, 20800, 19200, 16000, 15000, 14000, 13000],
                [31600, 30200, 27600, 25000, 23100, 21200, 20200, 18200, 15200, 14400, 13400, 13000, 12400, 11300],
                [31600, 30200, 27500, 25000, 21600, 16800, 14800, 14200, 13600, 13000, 11800, 11400, 10800, 9600]]
EO_ALT_COLS = 14


def eo_altitude_table(t):
    """t: 0 LEAP-1B28, 1 LEAP-1B27, 2 LEAP-1B25; ISA +15 lies a little nearer ISA +10 than ISA +20."""
    lo, hi = EO_ALT_ISA0[t], EO_ALT_ISA20[t]
    mid = [float(rnd(a + (b - a) * 0.45, 100)) for a, b in zip(lo, hi)]
    rows = [list(map(float, lo)), list(map(float, lo)), mid, list(map(float, hi))]
    for r in rows:
        check(all(b < a for a, b in zip(r, r[1:])), "engine-out altitude falls with weight")
    check(all(hi[i] <= mid[i] <= lo[i] for i in range(len(lo))), "ISA +15 between +10 and +20")
    return rows


TURB_ALTS = [15000, 20000, 25000, 30000, 35000, 40000]
TURB_WEIGHTS = [40, 50, 60, 70, 80, 90]
TURB8 = {15000: [64.3, 65.0, 66.1, 67.3, 68.9, 70.9], 25000: [72.2, 73.0, 74.3, 75.7, 77.6, 79.8],
         35000: [76.8, 78.2, 80.0, 82.5, 85.7, 85.7]}


def turbulence_tables():
    r8 = {h: TURB8[h] for h in TURB8}
    r8[20000] = [round((a + b) / 2, 1) for a, b in zip(TURB8[15000], TURB8[25000])]
    r8[30000] = [round((a + b) / 2, 1) for a, b in zip(TURB8[25000], TURB8[35000])]
    r8[40000] = [round(min(87.5, v + 1.8), 1) for v in TURB8[35000]]
    t8 = [r8[h] for h in TURB_ALTS]
    t7 = [[round(v - 0.6, 1) for v in r] for r in t8]
    t9 = [[round(min(88.0, v + 0.7), 1) for v in r] for r in t8]
    for t in (t7, t8, t9):
        for i, r in enumerate(t):
            check(all(b >= a for a, b in zip(r, r[1:])), "turbulence N1 grows with weight")
            if i:
                check(all(b >= a for a, b in zip(t[i - 1], r)), "turbulence N1 grows with altitude")
    return [t7, t8, t9]


# ---------------------------------------------------------------------------------------------------------
# EFB landing distance. Normal set [term][dry, wet, contaminated][flap 15, 30, 40][A/B MAX, 3, 2, 1][3];
# non-normal set [term][configuration 0..23][dry, wet, contaminated][3]. Terms: reference (weight 60, 65, 70 t),
# elevation (0, 8000, 9000 ft), wind (10, 0, -10 kt headwind), temperature deviation (10, 0, -10), speed above
# VREF (0, 5, 10 kt), reverser (ALL OP, ONE INOP, ALL INOP).
LDG_REF_F30 = {  # [runway][autobrake]
    0: [[1440, 1535, 1620], [1630, 1745, 1845], [1910, 2050, 2170], [2385, 2570, 2735]],
    2: [[2725, 2935, 3140], None, None, [2825, 3045, 3255]],
}
LDG_WET_F30_MAX = [1595, 1715, 1835]
LDG_WET_F40_AB2 = [1809, 1941, 2055]
LDG_REF_F15_MAX = {0: [1545, 1645, 1735]}
LDG_TYPICAL = {  # flap 15 A/B MAX per runway: elevation, wind, temperature, speed, reverser
    0: [[0, 360, 415], [-70, 0, 235], [45, 0, -45], [0, 85, 170], [0, 5, 10]],
    1: [[0, 520, 610], [-100, 0, 350], [60, 0, -60], [0, 105, 210], [0, 100, 200]],
    2: [[0, 960, 1115], [-200, 0, 730], [100, 0, -100], [0, 115, 230], [0, 640, 1800]],
}
LDG_FLAP_FACTOR = [None, 1.0, 0.97]    # flap 15 from its own row, flap 40 from flap 30
LDG_NN_ROWS = {2: [[1970, 2065, 2190], [2210, 2350, 2510], [3460, 3700, 3960]],
               14: [[1340, 1430, 1510], [1550, 1670, 1795], [2870, 3100, 3325]]}
# Non-normal reference distance against the normal flap 15 A/B MAX distance, configurations 2 .. 23.
LDG_NN_FACTOR = [None, None, 1.26, 1.45, 1.38, 1.35, 1.12, 1.18, 1.05, 1.02, 1.01, 1.3, 1.1, 1.32, 0.87,
                 0.9, 1.06, 1.2, 1.08, 1.03, 1.22, 1.1, 1.02, 1.26]


def ldg_reference():
    """[runway][flap][autobrake][weight]."""
    dry30 = LDG_REF_F30[0]
    wet_ratio = [w / d for w, d in zip(LDG_WET_F30_MAX, dry30[0])]
    c30 = LDG_REF_F30[2]
    c30 = [c30[0], [round(a + (b - a) / 3.0) for a, b in zip(c30[0], c30[3])],
           [round(a + (b - a) * 2 / 3.0) for a, b in zip(c30[0], c30[3])], c30[3]]
    ab_ratio = [[v / m for v, m in zip(row, dry30[0])] for row in dry30]
    out = [[None] * 3 for _ in range(3)]
    f15 = [[round(r * m) for r, m in zip(ab_ratio[a], LDG_REF_F15_MAX[0])] for a in range(4)]
    f15[0] = list(LDG_REF_F15_MAX[0])
    f15[3] = [2605, 2780, 2945]              # 62 t reads 2675
    out[0][0], out[0][1] = f15, [list(r) for r in dry30]
    out[0][2] = [[round(v * LDG_FLAP_FACTOR[2]) for v in r] for r in dry30]
    for f in range(3):
        out[1][f] = [[round(v * wr) for v, wr in zip(r, wet_ratio)] for r in out[0][f]]
        scale = [sum(out[0][f][a]) / sum(dry30[a]) for a in range(4)]
        out[2][f] = [[round(v * scale[a]) for v in c30[a]] for a in range(4)]
    out[1][1][0] = list(LDG_WET_F30_MAX)
    out[1][2][2] = list(LDG_WET_F40_AB2)
    # At A/B 2 the autobrake's deceleration, not the runway's friction, sets the distance: the manual's wet row
    # bounds the dry one (the contaminated rows keep the flap factor).
    out[0][2][2] = [min(d, w) for d, w in zip(out[0][2][2], LDG_WET_F40_AB2)]
    out[2][1] = [list(r) for r in c30]
    for rw in range(3):
        for f in range(3):
            for row in out[rw][f]:
                check(row[0] < row[1] < row[2], "landing distance grows with weight")
            for a in range(3):
                check(all(m <= n for m, n in zip(out[rw][f][a], out[rw][f][a + 1])),
                      "landing distance grows from A/B MAX through 3 and 2 to 1")
    for f in range(3):
        for a in range(4):
            check(all(d <= w for d, w in zip(out[0][f][a], out[1][f][a])), "a wet runway is no shorter than a dry one")
    return out


def ldg_corrections(ref):
    """[term 1..5][runway][flap][autobrake][3], scaled by the reference distance against flap 15 A/B MAX."""
    terms = []
    for t in range(5):
        term = []
        for rw in range(3):
            plane = []
            for f in range(3):
                rows = []
                for a in range(4):
                    k = ref[rw][f][a][1] / ref[rw][0][0][1]
                    rows.append([round(v * k) for v in LDG_TYPICAL[rw][t]])
                plane.append(rows)
            plane[0][0] = list(LDG_TYPICAL[rw][t])
            term.append(plane)
        terms.append(term)
    # Dry flap 15 A/B 1: +450 m at 5000 ft, -70 m at 5 kt headwind, 85 m per 10 deg C, 145 m per 5 kt.
    terms[0][0][0][3] = [0, 720, 830]
    terms[1][0][0][3] = [-140, 0, 470]
    terms[2][0][0][3] = [85, 0, -85]
    terms[3][0][0][3] = [0, 145, 290]
    terms[1][1][2][2] = [-95, 0, 330]        # wet flap 40 A/B 2: +165 m for 5 kt of tailwind
    for term in terms[:2]:
        for plane in term:
            for rows in plane:
                for r in rows:
                    check(r[0] < r[1] < r[2], "landing distance grows with elevation and tailwind")
    return terms


def ldg_non_normal():
    """[term][configuration][runway][3]."""
    base = [[1545, 1645, 1735], [round(v * 1715 / 1535.0) for v in [1545, 1645, 1735]],
            [round(v * 2935 / 1535.0) for v in [1545, 1645, 1735]]]
    out = [[[[0.0] * 3 for _ in range(3)] for _ in range(24)] for _ in range(6)]
    for c in range(2, 24):
        for rw in range(3):
            ref = LDG_NN_ROWS[c][rw] if c in LDG_NN_ROWS else [round(v * LDG_NN_FACTOR[c]) for v in base[rw]]
            check(ref[0] < ref[1] < ref[2], "non-normal distance grows with weight")
            out[0][c][rw] = ref
            k = ref[1] / float(base[rw][1])
            for t in range(5):
                out[t + 1][c][rw] = [round(v * k) for v in LDG_TYPICAL[rw][t]]
    return out


# EFB landing weight. Wind-corrected length [family 737-8.., 737-9][low, high part][dry, wet][20 lengths][8 winds];
# weight [family][dry, wet][rows][6 elevations], low part up to 10000 ft and high part above.
LW_LENGTHS = list(range(1200, 5001, 200))
LW_WINDS = [-15, -10, -5, 0, 10, 20, 30, 40]
LW_2000_DRY = [1470, 1640, 1820, 2000, 2090, 2180, 2270, 2350]
LW_ROWS_LOW = {False: list(range(1200, 3601, 200)), True: list(range(1200, 4201, 200))}
LW_ROWS_HIGH = {False: list(range(1400, 4401, 200)), True: list(range(1400, 5401, 200))}
LW_DRY_1200 = [51.0, 48.0, 45.2, 42.3, 39.6, 37.1]
LW_DRY_1800 = [81.6, 79.0, 75.9, 71.6, 65.2, 61.2]
LW_DRY_2000 = [86.7, 84.4, 81.5, 77.4, 71.0, 67.0]
LW_WET_1800 = [72.6, 66.9, 62.8, 59.0, 55.3, 51.7]
LW_WET_2000 = [83.5, 76.9, 71.9, 68.1, 63.6, 59.5]
LW9_DRY_1600 = [73.0, 68.2, 63.7, 59.8, 56.0, 52.4]


def lw_length(wet):
    rows = []
    for L in LW_LENGTHS:
        row = []
        for w, at2000 in zip(LW_WINDS, LW_2000_DRY):
            d = (at2000 - 2000) * L / 2000.0
            if wet:
                d *= 1.15 if w < 0 else 0.8
            row.append(float(round(L + d)))
        rows.append(row)
    if not wet:
        rows[LW_LENGTHS.index(2000)] = [float(v) for v in LW_2000_DRY]
    else:
        rows[LW_LENGTHS.index(1800)][LW_WINDS.index(10)] = 1870.0
    for L, row in zip(LW_LENGTHS, rows):
        check(row[3] == L and all(b > a for a, b in zip(row, row[1:])), "corrected length grows with headwind")
    return rows


def lw_weights(nine, wet, high):
    sat = SAT9 if nine else SAT8
    rows_axis = (LW_ROWS_HIGH if high else LW_ROWS_LOW)[nine]
    if nine:
        anchor = [(1600, LW9_DRY_1600 if not wet else [v * 0.9 for v in LW9_DRY_1600])]
        step = 5.0
    else:
        anchor = [(1800, LW_WET_1800 if wet else LW_DRY_1800), (2000, LW_WET_2000 if wet else LW_DRY_2000)]
        step = 5.5
    rows = []
    for L in rows_axis:
        if not nine and not wet and not high and L in (1200,):
            row = list(LW_DRY_1200)
        elif any(L == a for a, _ in anchor):
            row = list(dict(anchor)[L])
        elif L < anchor[0][0]:
            a0, r0 = anchor[0]
            row = [v - step * 1.1 * (a0 - L) / 200.0 for v in r0]
        else:
            a1, r1 = anchor[-1]
            row = [v + step * (L - a1) / 200.0 for v in r1]
        if high:
            row = [v * 0.8 for v in row]
        rows.append([round(min(sat, max(20.0, v)), 1) for v in row])
    for i in range(1, len(rows)):
        check(all(b >= a for a, b in zip(rows[i - 1], rows[i])), "landing weight grows with length")
    for r in rows:
        check(all(b <= a for a, b in zip(r, r[1:])), "landing weight falls with elevation")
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
    a8, b8, h8, a9, b9, h9 = buffet_tables()
    c_array(out, "double", "kBuffetLowA8", flat(a8), 8)
    c_array(out, "double", "kBuffetLowB8", flat(b8), 9)
    c_array(out, "double", "kBuffetHigh8", flat(h8), 13)
    c_array(out, "double", "kBuffetLowA9", flat(a9), 11)
    c_array(out, "double", "kBuffetLowB9", flat(b9), 11)
    c_array(out, "double", "kBuffetHigh9", flat(h9), 14)
    c_array(out, "double", "kEconMach", flat([pad(t, ECON_CI_ROWS, 10) for t in econ_tables()]), 10)
    c_array(out, "double", "kLrcMach", flat([lrc_table(r) for r in range(3)]), 10)
    c_array(out, "double", "kHoldingSpeed", flat(holding_table()), 9)
    c_array(out, "double", "kEngineOutMaxAlt",
            flat([[r + [0.0] * (EO_ALT_COLS - len(r)) for r in eo_altitude_table(t)] for t in range(3)]), 14)
    c_array(out, "double", "kTurbulenceN1", flat(turbulence_tables()), 6)
    ref = ldg_reference()
    corr = ldg_corrections(ref)
    c_array(out, "double", "kEfbLandingNormal", flat([ref] + corr), 12)
    c_array(out, "double", "kEfbLandingNonNormal", flat(ldg_non_normal()), 9)
    c_array(out, "double", "kEfbLandingLength",
            flat([[[lw_length(wet) for wet in (False, True)] for high in (False, True)] for nine in (False, True)]), 8)
    c_array(out, "double", "kEfbLandingWeightLow",
            flat([[pad(lw_weights(nine, wet, False), 16, 6) for wet in (False, True)] for nine in (False, True)]), 6)
    c_array(out, "double", "kEfbLandingWeightHigh",
            flat([[pad(lw_weights(nine, wet, True), 21, 6) for wet in (False, True)] for nine in (False, True)]), 6)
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
