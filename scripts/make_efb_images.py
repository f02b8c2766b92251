#!/usr/bin/python3
"""Makes the EFB VIDEO page's three camera pictures (door 1 left, the flight deck door's identification
camera, door 1 right): simple grey cabin scenes, written as PNG files into data/'s ignored ModuleResources
folder, or the folder given with --out. With --source FILE it instead writes the C++ source that embeds the
pictures as the module's IMAGE resources 4224, 4225 and 4226, read from that folder (the build compiles it
into the module). Only the standard library is used."""
import argparse
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 407, 305   # the VIDEO page's large picture; the thumbnails are these scaled down
RESOURCE_FOLDER = os.path.join("data", "ModuleResources")
FIRST_ID = 4224
# file, in resource id order (camera 0, 1, 2)
PICTURES = ["Camera_Door1_Left.png", "Camera_Identification.png", "Camera_Door1_Right.png"]


class Picture:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.rows = [[colour] * width for _ in range(height)]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, int(y0)), min(self.height, int(y1))):
            row = self.rows[y]
            for x in range(max(0, int(x0)), min(self.width, int(x1))):
                row[x] = colour

    def ellipse(self, cx, cy, rx, ry, colour):
        for y in range(max(0, int(cy - ry)), min(self.height, int(cy + ry) + 1)):
            t = (y + 0.5 - cy) / ry
            if abs(t) > 1:
                continue
            half = rx * (1 - t * t) ** 0.5
            self.rect(cx - half, y, cx + half, y + 1, colour)

    def polygon(self, points, colour):
        # Even-odd scan fill at pixel centres.
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            yc = y + 0.5
            xs = []
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay <= yc) != (by <= yc):
                    xs.append(ax + (yc - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                self.rect(round(a), y, round(b), y + 1, colour)

    def mirrored(self):
        out = Picture(self.width, self.height, 0)
        out.rows = [list(reversed(row)) for row in self.rows]
        return out

    def camera_look(self):
        """Grey-green monitor tint, darker corners and every other line dimmed, as a cabin camera shows."""
        cx, cy = self.width / 2, self.height / 2
        for y, row in enumerate(self.rows):
            line = 0.88 if y % 2 else 1.0
            for x, v in enumerate(row):
                d = ((x - cx) / cx) ** 2 + ((y - cy) / cy) ** 2
                k = line * max(0.35, 1.0 - 0.35 * d)
                g = min(255, int(v * k))
                row[x] = (int(g * 0.86), g, int(g * 0.9))

    def png(self):
        raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in self.rows)
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)   # 8-bit RGB
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def cabin(p):
    """Ceiling, side wall and floor of the forward cabin, seen from the galley."""
    p.rect(0, 0, WIDTH, 70, 70)
    p.polygon([(0, 70), (WIDTH, 70), (WIDTH, 230), (0, 230)], 120)
    p.polygon([(0, 230), (WIDTH, 230), (WIDTH, HEIGHT), (0, HEIGHT)], 55)
    for i in range(5):   # ceiling light strips
        p.rect(20 + i * 80, 30, 70 + i * 80, 38, 210)
    for x in range(-400, WIDTH + 400, 60):   # floor panel seams toward the vanishing point
        p.polygon([(WIDTH / 2 + (x - WIDTH / 2) * 0.3, 230), (WIDTH / 2 + (x - WIDTH / 2) * 0.3 + 2, 230),
                   (x + 3, HEIGHT), (x, HEIGHT)], 40)


def door_view(right):
    """The main entry door on the left wall (the right one mirrors it): frame, window, handle, the slide's
    bustle and the assist handle."""
    p = Picture(WIDTH, HEIGHT, 0)
    cabin(p)
    p.polygon([(40, 60), (200, 75), (200, 250), (40, 280)], 35)    # door frame, in perspective
    p.polygon([(50, 70), (190, 83), (190, 240), (50, 268)], 165)   # door skin
    p.ellipse(120, 120, 22, 28, 25)                                # window
    p.ellipse(120, 120, 15, 21, 90)
    p.rect(95, 160, 150, 168, 40)                                  # handle
    p.polygon([(55, 215), (185, 205), (185, 236), (55, 262)], 110)   # girt bar and bustle
    p.rect(210, 90, 216, 200, 200)                                 # assist handle
    p.rect(300, 110, 380, 215, 95)                                 # attendant panel and seat
    p.rect(310, 120, 370, 150, 150)
    if right:
        p = p.mirrored()
    recording_lamp(p)
    p.camera_look()
    return p


def recording_lamp(p):
    p.ellipse(372, 16, 6, 6, 230)


def identification_view():
    """The camera above the flight deck door: someone waiting in the forward galley to be let in."""
    p = Picture(WIDTH, HEIGHT, 0)
    cabin(p)
    p.rect(140, 60, 270, 235, 150)                                 # lavatory door behind
    p.rect(150, 140, 160, 150, 60)
    p.polygon([(118, 305), (130, 215), (160, 190), (250, 190), (280, 215), (292, 305)], 45)   # shoulders
    p.rect(190, 165, 220, 195, 150)                                # neck
    p.ellipse(205, 135, 32, 40, 175)                               # head
    p.ellipse(205, 108, 33, 18, 60)                                # hair
    p.rect(180, 230, 230, 240, 205)                                # name badge
    recording_lamp(p)
    p.camera_look()
    return p


def pictures():
    return [door_view(False), identification_view(), door_view(True)]


def write_pictures(folder):
    os.makedirs(folder, exist_ok=True)
    for name, picture in zip(PICTURES, pictures()):
        tmp = os.path.join(folder, name + ".tmp")
        with open(tmp, "wb") as f:
            f.write(picture.png())
        os.replace(tmp, os.path.join(folder, name))


def write_source(folder, path):
    lines = ["// Made by scripts/make_efb_images.py: the module's IMAGE resources, the VIDEO page's camera",
             "// pictures. Registered with the platform while the module is loaded, as its resource section is.",
             "#include <cstdint>", "", '#include "platform/resources.h"', "", "namespace {", ""]
    for i, name in enumerate(PICTURES):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        lines.append(f"const uint8_t kImage{FIRST_ID + i}[] = {{")
        for at in range(0, len(data), 24):
            lines.append("    " + ",".join(str(b) for b in data[at:at + 24]) + ",")
        lines.append("};")
    lines.append("")
    lines.append("const plat::ResourceEntry kResources[] = {")
    for i in range(len(PICTURES)):
        lines.append(f'    {{{FIRST_ID + i}, "IMAGE", kImage{FIRST_ID + i}, sizeof kImage{FIRST_ID + i}}},')
    lines += ["};", "",
              "__attribute__((constructor)) void register_resources() {",
              "    plat::register_module_resources(kResources, sizeof kResources / sizeof kResources[0]);",
              "}",
              "__attribute__((destructor)) void withdraw_resources() { plat::withdraw_module_resources(kResources); }",
              "", "}  // namespace", "",
              "// Named at the link of a program that takes the module from its static library, so that this unit,",
              "// which nothing calls, is linked in and its table registered.",
              'extern "C" const int jexa_module_resources = 1;', ""]
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        f.write("\n".join(lines))
    os.replace(tmp, path)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=os.path.join(root, RESOURCE_FOLDER), help="folder of the pictures")
    parser.add_argument("--source", help="write the embedding C++ source here instead")
    args = parser.parse_args()
    if args.source:
        write_source(args.out, args.source)
    else:
        write_pictures(args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
