#!/usr/bin/python3
"""Writes a magdec.bgl variation grid from World Magnetic Model coefficients.

Layout: a 136-byte header (zeros), then 360 columns of 181 signed 16-bit little-endian values, column j
being longitude j degrees east, element i latitude i - 90; a value v is v * 360 / 65536 degrees of
declination, east positive.

    gen_magdec.py [--cof WMM2025.COF] --out magdec.bgl [--year 2026.6]
    gen_magdec.py [--cof WMM2025.COF] --point LAT LON [--year 2026.6]   prints the declination in degrees
"""
import argparse
import math
import os
import struct
import sys

A_WGS84 = 6378.137
F_WGS84 = 1.0 / 298.257223563
E2 = F_WGS84 * (2.0 - F_WGS84)
A_REF = 6371.2


def read_cof(path):
    epoch = None
    terms = []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            if epoch is None:
                epoch = float(parts[0])
                continue
            if parts[0].startswith('9999'):
                break
            n, m = int(parts[0]), int(parts[1])
            terms.append((n, m, float(parts[2]), float(parts[3]), float(parts[4]), float(parts[5])))
    nmax = max(t[0] for t in terms)
    g = [[0.0] * (nmax + 1) for _ in range(nmax + 1)]
    h = [[0.0] * (nmax + 1) for _ in range(nmax + 1)]
    dg = [[0.0] * (nmax + 1) for _ in range(nmax + 1)]
    dh = [[0.0] * (nmax + 1) for _ in range(nmax + 1)]
    for n, m, gnm, hnm, dgnm, dhnm in terms:
        g[n][m], h[n][m], dg[n][m], dh[n][m] = gnm, hnm, dgnm, dhnm
    return epoch, nmax, g, h, dg, dh


class Model:
    def __init__(self, cof, year):
        epoch, self.nmax, g, h, dg, dh = read_cof(cof)
        dt = year - epoch
        n1 = self.nmax + 1
        # Schmidt semi-normalisation folded into the coefficients, so that the plain recursion can be used.
        s = [[0.0] * n1 for _ in range(n1)]
        s[0][0] = 1.0
        for n in range(1, n1):
            s[n][0] = s[n - 1][0] * (2 * n - 1) / n
            for m in range(1, n + 1):
                s[n][m] = s[n][m - 1] * math.sqrt((n - m + 1) * (2 if m == 1 else 1) / (n + m))
        self.g = [[(g[n][m] + dt * dg[n][m]) * s[n][m] for m in range(n1)] for n in range(n1)]
        self.h = [[(h[n][m] + dt * dh[n][m]) * s[n][m] for m in range(n1)] for n in range(n1)]
        self.k = [[0.0] * n1 for _ in range(n1)]
        for n in range(2, n1):
            for m in range(n + 1):
                self.k[n][m] = ((n - 1) ** 2 - m ** 2) / ((2 * n - 1) * (2 * n - 3))

    def legendre(self, lat_deg, alt_km):
        """Geocentric radius, geocentric latitude and the Legendre functions of one geodetic latitude."""
        lat = math.radians(max(-89.999, min(89.999, lat_deg)))
        rc = A_WGS84 / math.sqrt(1.0 - E2 * math.sin(lat) ** 2)
        p = (rc + alt_km) * math.cos(lat)
        z = (rc * (1.0 - E2) + alt_km) * math.sin(lat)
        r = math.hypot(p, z)
        latc = math.asin(z / r)
        theta = math.pi / 2.0 - latc
        ct, st = math.cos(theta), math.sin(theta)
        n1 = self.nmax + 1
        P = [[0.0] * n1 for _ in range(n1)]
        dP = [[0.0] * n1 for _ in range(n1)]
        P[0][0] = 1.0
        for n in range(1, n1):
            for m in range(n + 1):
                if n == m:
                    P[n][m] = st * P[n - 1][m - 1]
                    dP[n][m] = st * dP[n - 1][m - 1] + ct * P[n - 1][m - 1]
                elif n == 1 or m == n - 1:
                    P[n][m] = ct * P[n - 1][m]
                    dP[n][m] = ct * dP[n - 1][m] - st * P[n - 1][m]
                else:
                    P[n][m] = ct * P[n - 1][m] - self.k[n][m] * P[n - 2][m]
                    dP[n][m] = ct * dP[n - 1][m] - st * P[n - 1][m] - self.k[n][m] * dP[n - 2][m]
        return (lat, r, latc, st, P, dP)

    def declination_at(self, leg, lon_deg):
        lat, r, latc, st, P, dP = leg
        lon = math.radians(lon_deg)
        br = bt = bp = 0.0
        for n in range(1, self.nmax + 1):
            ar = (A_REF / r) ** (n + 2)
            gn, hn, Pn, dPn = self.g[n], self.h[n], P[n], dP[n]
            for m in range(n + 1):
                cm, sm = math.cos(m * lon), math.sin(m * lon)
                gh = gn[m] * cm + hn[m] * sm
                br += (n + 1) * ar * gh * Pn[m]
                bt -= ar * gh * dPn[m]
                bp += ar * m * (gn[m] * sm - hn[m] * cm) * Pn[m]
        x_c, y_c, z_c = -bt, bp / st, -br
        psi = latc - lat
        x = x_c * math.cos(psi) - z_c * math.sin(psi)
        return math.degrees(math.atan2(y_c, x))

    def declination(self, lat_deg, lon_deg, alt_km=0.0):
        return self.declination_at(self.legendre(lat_deg, alt_km), lon_deg)


def grid_bytes(model):
    rows = [model.legendre(i - 90, 0.0) for i in range(181)]
    out = bytearray(136)
    for j in range(360):
        lon = j if j < 180 else j - 360
        for i in range(181):
            v = int(round(model.declination_at(rows[i], lon) * 65536.0 / 360.0))
            out += struct.pack('<h', max(-32768, min(32767, v)))
    return bytes(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--cof', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), 'wmm', 'WMM2025.COF'))
    ap.add_argument('--year', type=float, default=2026.6)
    ap.add_argument('--out')
    ap.add_argument('--point', nargs=2, type=float)
    args = ap.parse_args()
    model = Model(args.cof, args.year)
    if args.point:
        print('%.6f' % model.declination(args.point[0], args.point[1]))
        return 0
    if not args.out:
        ap.error('--out or --point is required')
    data = grid_bytes(model)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    tmp = '%s.%d.tmp' % (args.out, os.getpid())
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, args.out)
    return 0


if __name__ == '__main__':
    sys.exit(main())
