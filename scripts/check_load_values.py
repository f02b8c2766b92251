#!/usr/bin/env python3
"""Fails when a unit of the module defines a writable record (file-scope or class-static, named or not) that its
LOAD_VALUES(...) list does not name: the whole-module reset would leave that record as the last flight left it. Reads the symbols of the built objects (nm), so every kind of record counts.

  check_load_values.py BUILD_DIR            check
  check_load_values.py BUILD_DIR --write    add to each unit's list what its object defines and the list lacks

Function-local statics cannot be named from outside their function and fail the check: give them file scope.
Thread-local records are the kept answers of pure functions (base/kept_answers.h) and stay out."""
import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SRC = os.path.join(ROOT, "src")
# The registry's own records.
OWN = {"base/load_values.cpp"}
# Writable records that hold no flight state, each with its reason.
EXEMPT = {
    "Linkage": "the gauge table the simulator reads; constant in use",
    "ImportTable": "where the simulator stores its gauge API table before the module runs",
    "g_module": "the library's handle, which the load itself reports (dll_main) whichever unit starts first",
    "gc_memo::g_finds": "the kept-answer tables that other units enrol while the library loads",
    "gc_memo::g_tables": "the count of those tables",
}
# Function-local statics that hold no flight state, each with its reason.
LOCAL_EXEMPT = {
    "aural_slot()::slot": "a sound slot looked up once by name; constant after",
    "pointer_slots()::slots": "the addresses of the records that keep leg pointers, registered once for the library",
    "register_leg_pointers()::registered": "that registration, made once",
    "lnav_cross_track()::registered": "that registration, made once",
    "predictions_run()::registered": "that registration, made once",
    "path_pieces(int)::pieces": "scratch, cleared at each call",
    "unit_toward(int)::table": "a constant table made at the first call",
    "prediction_wind_at_leg(FlightPlanLeg const*, double, double, double, int)::speed": "a token's address",
    "prediction_wind_at_leg(FlightPlanLeg const*, double, double, double, int)::direction": "a token's address",
    "load_magvar_grid()::raw": "scratch, filled at each load",
    "written_extent<": "a bound of the rows a loader wrote, for its clear; a larger bound clears more",
}
LIST = re.compile(r"^LOAD_VALUES\((.*?)\)\s*$", re.M | re.S)


def object_records(obj):
    out = subprocess.run(["nm", "-C", "-f", "sysv", obj], capture_output=True, text=True, check=True).stdout
    names, local_statics = [], []
    for line in out.splitlines():
        cols = [c.strip() for c in line.split("|")]
        if len(cols) < 7:
            continue
        name, cls, typ, section = cols[0], cols[2], cols[3], cols[6]
        if cls not in ("b", "B", "d", "D") or typ != "OBJECT":
            continue
        if section.startswith(".tbss") or section.startswith(".tdata"):
            continue
        if name.startswith(("guard variable", "vtable", "typeinfo", "DW.ref", "__", ".L")):
            continue
        name = name.replace("(anonymous namespace)::", "")
        if name.startswith("load_values_"):
            continue
        if re.search(r"(^|::)k[A-Z]\w*$", name):
            continue
        if ")::" in name:
            if not any(name.startswith(k) for k in LOCAL_EXEMPT):
                local_statics.append(name)
            continue
        # Tables named as constants (kName) that only the type system leaves writable, such as arrays of
        # pointers to constant text.
        if re.match(r"^(\w+::)*k[A-Z]", name):
            continue
        if name in EXEMPT:
            continue
        names.append(name)
    return sorted(set(names)), local_statics


def listed(text):
    found = []
    for m in LIST.finditer(text):
        found += [n.strip() for n in m.group(1).replace("\n", " ").split(",") if n.strip()]
    return found


def format_list(names):
    lines, line = [], "LOAD_VALUES("
    for i, n in enumerate(names):
        piece = n + (", " if i + 1 < len(names) else ")")
        if len(line) + len(piece.rstrip()) > 116:
            lines.append(line.rstrip())
            line = "            "
        line += piece
    lines.append(line)
    return "\n".join(lines) + "\n"


def rewrite(path, names):
    with open(path) as f:
        text = f.read()
    text = LIST.sub("", text).rstrip("\n") + "\n"
    if names:
        if '#include "base/load_values.h"' not in text:
            # After the unit's own header (the first include), so the include order stays the unit's.
            m = re.search(r'^#include .*$', text, re.M)
            at = m.end() + 1 if m else 0
            text = text[:at] + '#include "base/load_values.h"\n' + text[at:]
        text += "\n" + format_list(names)
    with open(path, "w") as f:
        f.write(text)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    build = sys.argv[1]
    write = "--write" in sys.argv[2:]
    objdir = os.path.join(build, "CMakeFiles", "jexa_module_objects.dir", "src")
    if not os.path.isdir(objdir):
        print(f"check_load_values: no module objects under {objdir}")
        return 2
    faults = []
    for dirpath, _, files in os.walk(objdir):
        for f in sorted(files):
            if not f.endswith(".cpp.o"):
                continue
            rel = os.path.relpath(os.path.join(dirpath, f[:-2]), objdir)
            if rel in OWN:
                continue
            src = os.path.join(SRC, rel)
            if not os.path.exists(src):
                continue
            names, local_statics = object_records(os.path.join(dirpath, f))
            for s in local_statics:
                faults.append(f"src/{rel}: function-local static record {s}: give it file scope and list it")
            with open(src) as fh:
                have = listed(fh.read())
            missing = [n for n in names if n not in have]
            # A listed name the object lacks is left alone: an optimising build folds constants and drops
            # records nothing uses, and a name that no longer exists fails the unit's compilation anyway.
            if write:
                if missing:
                    rewrite(src, sorted(set(have) | set(names)))
                continue
            for n in missing:
                faults.append(f"src/{rel}: record {n} is missing from its LOAD_VALUES list")
    for line in faults:
        print(line)
    if faults:
        print(f"check_load_values: {len(faults)} fault(s)")
        return 1
    print("check_load_values: every record of the module has its load value kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())
