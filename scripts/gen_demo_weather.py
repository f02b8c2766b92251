#!/usr/bin/env python3
"""Writes the module's own flight-plan weather file for the demo flight, data/Simulator/Jexa/wx/
currentflightplanwx.txt: for each waypoint of KSEA OLYMP2 V23 LEWIS COLUM1 KPDX, for the top of descent and
for both airports, two lines of ten level tokens DDD@SS(T) at 6,000 to 49,000 ft, lines ending in CR LF.
The winds veer and strengthen with height and southward; temperatures follow a standard lapse.
"""
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
OUT = os.path.join(ROOT, "data", "Simulator", "Jexa", "wx", "currentflightplanwx.txt")
WAYPOINTS = ["KSEA", "TACOM", "OLYMP", "CHEHA", "LEWIS", "TOD", "COLUM", "KPDX"]
ALTS = [6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000, 44000, 49000]


def token(i, k, alt):
    direction = (240 + 4 * k + 2 * i) % 360
    speed = 10 + 3 * k + i
    temp = round(15 - 1.98 * alt / 1000) if alt < 36089 else -56
    return "%03d@%d(%+d)" % (direction, speed, temp)


def main():
    lines = []
    for i, name in enumerate(WAYPOINTS):
        toks = [token(i, k, a) for k, a in enumerate(ALTS)]
        lines.append(name + " " + " ".join(toks[:6]))
        lines.append("      " + " ".join(toks[6:]))
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
