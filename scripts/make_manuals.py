#!/usr/bin/python3
"""Writes the manuals the DOCUMENTS tests and the demo read, as small hand-made PDF files (only the standard
library is used):

- tests/fixtures/manuals/: "twelve/" and "thirteen/" libraries of minimal one-page PDFs; "thirteen/" also holds
  "A.PDF", a file named "PDF", a folder "x.pdf" and a hidden ".hidden.pdf", none of which but A.PDF is a manual;
- tests/fixtures/efb/docs/: Bookmark.ini variants (a three-level tree with Index.2.0 at page 7, "Index.None",
  sections with an empty Text and with Page 0) and a small page picture;
- the demo's Manual folder under the add-on data folder: "FCTM" (24 pages, a three-level outline), "QRH"
  (no outline) and a manual whose name has 60 characters and no space.

Run from the repository root; --check only compares what it would write with what is there."""
import argparse
import os
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIXTURES = os.path.join(ROOT, "tests", "fixtures", "manuals")
DOC_FIXTURES = os.path.join(ROOT, "tests", "fixtures", "efb", "docs")
DEMO_MANUALS = os.path.join(ROOT, "data", "Documents", "Prepar3D v5 Add-ons", "Jexa737VIZ", "Jexa", "737VIZ",
                            "Manual")
PAGE_PICTURE = os.path.join(ROOT, "tests", "fixtures", "images", "rgb_32x16.jpg")

# The FCTM's outline: (title, page, children). Its titles are the search's cases: both words, one word, the
# letter case, whole words inside and beside other characters.
FCTM_OUTLINE = [
    ("GENERAL INFORMATION", 1, [
        ("Introduction", 1, []),
        ("Operating Philosophy", 2, []),
    ]),
    ("FUEL SYSTEM", 3, [
        ("FUEL SYSTEM - BOOST PUMP", 4, [
            ("fuel pumps", 5, []),
            ("PUMPS", 6, []),
        ]),
        ("FUEL QUANTITY", 7, [
            ("2PUMP", 8, []),
            ("(PUMP)", 9, []),
        ]),
        ("PUMP.", 10, []),
    ]),
    ("TAKEOFF AND INITIAL CLIMB", 11, [
        ("Thrust Use", 12, []),
        ("Rotation and Liftoff", 14, []),
    ]),
    ("APPROACH AND LANDING", 16, [
        ("Stabilized Approach", 17, [
            ("Flap Extension Schedule", 18, []),
        ]),
        ("Landing Roll", 20, []),
    ]),
    ("NON-NORMAL OPERATIONS", 22, []),
]
LONG_NAME = "FLIGHTCREWOPERATIONSMANUALVOLUMEONEANDTWOWITHQUICKREFERENCE_"[:60]


def pdf_text(text):
    return "(" + text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)") + ")"


def make_pdf(page_texts, outline=None):
    """A PDF with one page per text (A4 portrait, the text in Helvetica) and, when given, an outline."""
    objects = {}   # number -> bytes of the object's body
    n_pages = len(page_texts)
    catalog, pages_root, font = 1, 2, 3
    first_page = 4
    page_numbers = []
    for i, text in enumerate(page_texts):
        page_obj, content_obj = first_page + 2 * i, first_page + 2 * i + 1
        page_numbers.append(page_obj)
        lines = [text, "Page %d of %d" % (i + 1, n_pages)]
        stream = "BT /F1 28 Tf 60 760 Td %s Tj 0 -40 Td /F1 16 Tf %s Tj ET\n" % (pdf_text(lines[0]), pdf_text(lines[1]))
        stream += "4 w 40 40 515 762 re S\n"
        objects[content_obj] = ("<< /Length %d >>\nstream\n%sendstream" % (len(stream), stream)).encode("latin-1")
        objects[page_obj] = ("<< /Type /Page /Parent %d 0 R /MediaBox [0 0 595 842] /Contents %d 0 R "
                             "/Resources << /Font << /F1 %d 0 R >> >> >>" % (pages_root, content_obj, font)).encode()
    objects[pages_root] = ("<< /Type /Pages /Kids [%s] /Count %d >>" %
                           (" ".join("%d 0 R" % p for p in page_numbers), n_pages)).encode()
    objects[font] = b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"
    next_obj = first_page + 2 * n_pages
    outlines_obj = None
    if outline:
        outlines_obj = next_obj
        next_obj += 1

        def add_level(items, parent):
            nonlocal next_obj
            numbers = list(range(next_obj, next_obj + len(items)))
            next_obj += len(items)
            total = 0
            for k, (title, page, children) in enumerate(items):
                me = numbers[k]
                entry = "<< /Title %s /Parent %d 0 R /Dest [%d 0 R /XYZ 0 842 0]" % (
                    pdf_text(title), parent, page_numbers[page - 1])
                if k > 0:
                    entry += " /Prev %d 0 R" % numbers[k - 1]
                if k + 1 < len(items):
                    entry += " /Next %d 0 R" % numbers[k + 1]
                if children:
                    first, last, count = add_level(children, me)
                    entry += " /First %d 0 R /Last %d 0 R /Count %d" % (first, last, count)
                    total += count
                objects[me] = (entry + " >>").encode("latin-1")
                total += 1
            return numbers[0], numbers[-1], total

        first, last, count = add_level(outline, outlines_obj)
        objects[outlines_obj] = ("<< /Type /Outlines /First %d 0 R /Last %d 0 R /Count %d >>" %
                                 (first, last, count)).encode()
    cat = "<< /Type /Catalog /Pages %d 0 R" % pages_root
    if outlines_obj:
        cat += " /Outlines %d 0 R /PageMode /UseOutlines" % outlines_obj
    objects[catalog] = (cat + " >>").encode()
    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = {}
    for number in sorted(objects):
        offsets[number] = len(out)
        out += b"%d 0 obj\n" % number + objects[number] + b"\nendobj\n"
    xref = len(out)
    count = max(objects) + 1
    out += b"xref\n0 %d\n0000000000 65535 f \n" % count
    for number in range(1, count):
        out += b"%010d 00000 n \n" % offsets[number]
    out += b"trailer\n<< /Size %d /Root %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (count, catalog, xref)
    return bytes(out)


def fctm_pages():
    titles = {}

    def walk(items):
        for title, page, children in items:
            titles.setdefault(page, title)
            walk(children)
    walk(FCTM_OUTLINE)
    last = "FCTM"
    pages = []
    for p in range(1, 25):
        last = titles.get(p, last)
        pages.append(last)
    return pages


BOOKMARKS = {
    # Index.2.0 at page 7, with a third level under it, and sections after it at later pages.
    "Bookmark.ini": "".join("[%s]\nText=%s\nPage=%d\n\n" % s for s in [
        ("Index.0", "T0", 1), ("Index.0.0", "T00", 2), ("Index.1", "T1", 3), ("Index.2", "T2", 5),
        ("Index.2.0", "T20", 7), ("Index.2.0.0", "T200", 8), ("Index.2.1", "T21", 10), ("Index.3", "T3", 12)]),
    "Bookmark_none.ini": "[Index.None]\n",
    "Bookmark_empty_text.ini": "[Index.0]\nText=\nPage=3\n\n[Index.1]\nText=Kept\nPage=4\n",
    "Bookmark_page_zero.ini": "[Index.0]\nText=Zero\nPage=0\n\n[Index.1]\nText=Kept\nPage=2\n",
}


def outputs():
    files = {}
    one = lambda name: make_pdf(["%s" % name])
    for count, folder in ((12, "twelve"), (13, "thirteen")):
        for i in range(1, count + 1):
            name = "M%03d" % i
            files[os.path.join(FIXTURES, folder, "Manual", name + ".pdf")] = one(name)
    thirteen = os.path.join(FIXTURES, "thirteen", "Manual")
    files[os.path.join(thirteen, "A.PDF")] = one("A")
    files[os.path.join(thirteen, "PDF")] = one("not a manual")
    files[os.path.join(thirteen, ".hidden.pdf")] = one("hidden")
    files[os.path.join(thirteen, "x.pdf", "inside.txt")] = b"a folder named like a manual\n"
    for name, text in BOOKMARKS.items():
        files[os.path.join(DOC_FIXTURES, name)] = text.encode()
    with open(PAGE_PICTURE, "rb") as f:
        files[os.path.join(DOC_FIXTURES, "page1.jpg")] = f.read()
    files[os.path.join(DEMO_MANUALS, "FCTM.pdf")] = make_pdf(fctm_pages(), FCTM_OUTLINE)
    files[os.path.join(DEMO_MANUALS, "QRH.pdf")] = make_pdf(["QUICK REFERENCE HANDBOOK", "Non-Normal Checklists",
                                                             "Normal Checklists"])
    files[os.path.join(DEMO_MANUALS, LONG_NAME + ".pdf")] = make_pdf(["FLIGHT CREW OPERATIONS MANUAL"])
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    stale = []
    for path, data in sorted(outputs().items()):
        old = None
        if os.path.exists(path):
            with open(path, "rb") as f:
                old = f.read()
        if old == data:
            continue
        stale.append(os.path.relpath(path, ROOT))
        if not args.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    if args.check and stale:
        print("make_manuals: out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
