#!/usr/bin/python3
"""Makes the module's six private font files from the system's DejaVu fonts, renamed to the families the
module looks for. Run with Debian's python3 (python3-fonttools). Output folder: the add-on's Fonts folder,
or the folder given as the first argument."""
import os
import sys

from fontTools.ttLib import TTFont

DEJAVU = "/usr/share/fonts/truetype/dejavu"
ADDON_FONTS = os.path.join("data", "Documents", "Prepar3D v5 Add-ons", "Jexa737VIZ", "Jexa", "737VIZ", "Fonts")

# file written, family name stored in it, DejaVu face it is made from
FONTS = [
    ("Jexa737VIZ_CDU.ttf", "Jexa737VIZ_font 1", "DejaVuSansMono.ttf"),
    ("Jexa737VIZ_DU.ttf", "Jexa737VIZ_font 3", "DejaVuSansCondensed.ttf"),
    ("Jexa737VIZ_HUD_1.ttf", "737VIZ_HUD_FONT", "DejaVuSans.ttf"),
    ("Jexa737VIZ_PFD_W_B.ttf", "Jexa737VIZ_PFD_W_B", "DejaVuSansCondensed-Bold.ttf"),
    ("Jexa737VIZ_PFD_W_S.ttf", "Jexa737VIZ_PFD_W_S", "DejaVuSansCondensed.ttf"),
    ("Jexa_EFB_font.ttf", "Jexa_font_EFB", "DejaVuSans.ttf"),
]


def rename(font, family):
    names = font["name"]
    # Only the Regular style is used; the typographic names go so that readers see one family.
    names.removeNames(nameID=16)
    names.removeNames(nameID=17)
    postscript = family.replace(" ", "")
    for name_id, text in ((1, family), (2, "Regular"), (3, postscript + "-Regular"), (4, family),
                          (6, postscript + "-Regular")):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, ADDON_FONTS)
    os.makedirs(out, exist_ok=True)
    for file_name, family, source in FONTS:
        font = TTFont(os.path.join(DEJAVU, source))
        rename(font, family)
        font.save(os.path.join(out, file_name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
