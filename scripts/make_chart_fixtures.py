#!/usr/bin/env python3
"""Writes the chart service's sample airports into data/Charts (or --out): for each airport a Data.ini chart
index and its Day and Night pictures, as the chart client leaves them under EFB\\Airport\\<ICAO>.

KSEA holds the cases the chart lists must take: the airport diagram "10-9" at 1700 x 2200 pixels, "10-10"
(before "10-9" in byte order) and "10-9A", a category written "approach", a chart without its night picture,
and an Items count one above the sections present. KPDX holds twelve charts, three of them arrivals."""
import argparse
import os
import struct
import zlib

WHITE, PAPER_NIGHT = (255, 255, 255), (24, 28, 40)
INK, INK_NIGHT = (20, 20, 20), (200, 210, 230)
RUNWAY, RUNWAY_NIGHT = (90, 90, 90), (150, 150, 160)
WATER, WATER_NIGHT = (150, 190, 230), (30, 60, 100)


class Picture:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.rows = [bytearray(bytes(colour) * width) for _ in range(height)]

    def rect(self, x0, y0, x1, y1, colour):
        x0, x1 = max(0, int(x0)), min(self.width, int(x1))
        y0, y1 = max(0, int(y0)), min(self.height, int(y1))
        if x1 <= x0:
            return
        span = bytes(colour) * (x1 - x0)
        for y in range(y0, y1):
            self.rows[y][3 * x0:3 * x1] = span

    def frame(self, inset, width, colour):
        w, h = self.width, self.height
        self.rect(inset, inset, w - inset, inset + width, colour)
        self.rect(inset, h - inset - width, w - inset, h - inset, colour)
        self.rect(inset, inset, inset + width, h - inset, colour)
        self.rect(w - inset - width, inset, w - inset, h - inset, colour)

    def png(self):
        raw = b"".join(b"\x00" + bytes(row) for row in self.rows)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def chart_picture(width, height, seed, night):
    """A chart sheet: its frame, a header band, runways drawn at angles chosen by the seed, and a water edge."""
    paper, ink = (PAPER_NIGHT, INK_NIGHT) if night else (WHITE, INK)
    p = Picture(width, height, paper)
    unit = max(1, width // 100)
    p.frame(2 * unit, unit, ink)
    p.rect(4 * unit, 4 * unit, width - 4 * unit, 12 * unit, ink)
    p.rect(0, height * 3 // 4, width // 6, height, WATER_NIGHT if night else WATER)
    runway = RUNWAY_NIGHT if night else RUNWAY
    for k in range(2 + seed % 3):
        x = width * (3 + 2 * k) // 10
        p.rect(x, height // 5, x + 3 * unit, height * 4 // 5, runway)
    for k in range(seed % 4 + 1):
        y = height * (3 + k) // 9
        p.rect(width // 6, y, width * 5 // 6, y + unit, ink)
    return p


# (section, index number, title, category text, size, has night picture)
KSEA = [
    (0, "10-9", "AIRPORT DIAGRAM", "AIRPORT", (1700, 2200), True),
    (1, "10-10", "TAKEOFF MINIMUMS", "AIRPORT", (420, 540), True),
    (2, "10-9A", "PARKING GATES", "AIRPORT", (420, 540), False),
    (3, "11-1", "ILS OR LOC RWY 16L", "approach", (420, 540), True),
    (4, "21-1", "ILS OR LOC RWY 16R", "APPROACH", (420, 540), True),
    (5, "20-3", "SUMMA TWO DEPARTURE", "DEPARTURE", (540, 420), True),
]
KSEA_ITEMS = len(KSEA) + 1   # one section more than the file holds

KPDX = [
    (0, "10-9", "AIRPORT DIAGRAM", "AIRPORT", (420, 540), True),
    (1, "10-7", "DEICING", "AIRPORT", (420, 540), True),
    (2, "10-2", "HHOOD FOUR ARRIVAL", "ARRIVAL", (420, 540), True),
    (3, "10-2A", "JOTBA ONE ARRIVAL", "ARRIVAL", (420, 540), True),
    (4, "10-2B", "KRATR TWO ARRIVAL", "ARRIVAL", (420, 540), True),
    (5, "10-3", "LAVAA SIX DEPARTURE", "DEPARTURE", (420, 540), True),
    (6, "10-3A", "PORTLAND SEVEN DEPARTURE", "DEPARTURE", (420, 540), True),
    (7, "11-1", "ILS OR LOC RWY 10R", "APPROACH", (420, 540), True),
    (8, "11-2", "ILS OR LOC RWY 10L", "APPROACH", (420, 540), True),
    (9, "11-3", "ILS OR LOC RWY 28L", "APPROACH", (420, 540), True),
    (10, "12-1", "RNAV (GPS) Y RWY 28R", "APPROACH", (420, 540), True),
    (11, "15-1", "CLASS C AIRSPACE", "AIRSPACE", (540, 420), True),
]


def write_airport(out, icao, charts, items):
    folder = os.path.join(out, icao)
    for sub in ("Day", "Night"):
        os.makedirs(os.path.join(folder, sub), exist_ok=True)
    lines = ["[Setting]", "Items=%d" % items, ""]
    for n, index, title, category, (w, h), night in charts:
        name = "%s_%d.png" % (icao, n)
        lines += ["[Charts.%d]" % n, "index_number=%s" % index, "procedure_identifier=%s" % title,
                  "Category=%s" % category, "file_day=%s" % name, "file_night=%s" % name, ""]
        with open(os.path.join(folder, "Day", name), "wb") as f:
            f.write(chart_picture(w, h, n, False).png())
        night_path = os.path.join(folder, "Night", name)
        if night:
            with open(night_path, "wb") as f:
                f.write(chart_picture(w, h, n, True).png())
        elif os.path.exists(night_path):
            os.remove(night_path)
    with open(os.path.join(folder, "Data.ini"), "w", newline="\r\n") as f:
        f.write("\n".join(lines))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=os.path.join(here, "..", "data", "Charts"))
    args = parser.parse_args()
    write_airport(args.out, "KSEA", KSEA, KSEA_ITEMS)
    write_airport(args.out, "KPDX", KPDX, len(KPDX))


if __name__ == "__main__":
    main()
