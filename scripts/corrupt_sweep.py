#!/usr/bin/env python3
"""Runs jexa-sim once per damaged data file and checks that the run survives it.

Each case copies the demo's Documents and simulator folders to a temporary folder, damages one file in one way
(truncated, filled with garbage, emptied, given a 1 MB line, given a NUL byte, re-encoded as UTF-16, removed)
and runs jexa-sim on the copy. A case fails when the run does not reach its end with exit code 0, a sanitizer
reports anything, a file changes other than the livery's MyConfig line of aircraft.cfg or the fuel file's LoadFuel
line (written back to 0 once the fuel is loaded), the variant's autosave and the EFBs' EFB.ini, which the
shutdown writes, or a
file that was
removed or emptied is not named in the summary. Whether the other damage is named is shown: a reader's own
rule accepts some of it (a 1 MB line of capitals is a valid fix, any bytes of the right length are a valid
magnetic variation grid).

  scripts/corrupt_sweep.py --sim build/asan/jexa-sim            # the full sweep
  scripts/corrupt_sweep.py --sim build/test/jexa-sim --quick    # a few cases, for the test run
"""
import argparse
import concurrent.futures
import difflib
import os
import random
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ADDON = "Prepar3D v5 Add-ons"
NAV = f"{ADDON}/JexaData/navdata"
AIRCRAFT = f"{ADDON}/Jexa737VIZ/SimObjects/Airplanes/Jexa 737-VIZ8/aircraft.cfg"
MODULE_DIR = f"{ADDON}/Jexa737VIZ/Jexa/737VIZ"
FUEL_FILE = f"{MODULE_DIR}/Config.ini"
# The livery's option file, which the shutdown writes (under the name it gives aircraft.cfg when there is none).
LIVERY_OPTIONS = f"Documents/{MODULE_DIR}/MyConfig/"
# The host puts the build's stand-ins of the add-on's outside libraries in place before the module starts.
OUTSIDE_LIBRARIES = "Documents/Prepar3D v5 Add-ons/Jexa737VIZ/gauges/"
# The variant's autosave, the cockpit the shutdown writes.
AUTOSAVE = f"Documents/{MODULE_DIR}/autosave_Max8.Save"
# The two EFBs' settings, written back at every shutdown.
EFB_SETTINGS = f"Documents/{MODULE_DIR}/EFB.ini"

# The files a run of the scenario below reads: (folder, path inside it). Every cockpit sound is read as
# well; --all-sounds takes each of them, otherwise a few stand for the rest.
READ_FILES = [
    ("Documents", f"{NAV}/Permanent/wpNavFIX.txt"),
    ("Documents", f"{NAV}/Permanent/wpNavAPT.txt"),
    ("Documents", f"{NAV}/Permanent/airports.dat"),
    ("Documents", f"{NAV}/Permanent/wpNavAID.txt"),
    ("Documents", f"{NAV}/Permanent/wpNavRTE.txt"),
    ("Documents", f"{NAV}/Permanent/wpNavGLS.txt"),
    ("Documents", f"{NAV}/Permanent/fmc_ident.txt"),
    ("Documents", f"{NAV}/Supplemental/wpNavFIX.txt"),
    ("Documents", f"{NAV}/Supplemental/fmc_ident.txt"),
    ("Documents", AIRCRAFT),
    ("Documents", f"{MODULE_DIR}/Sound/Engine/sound8.cfg"),
    ("Documents", f"{MODULE_DIR}/Sound/Engine/Jexa737VIZ_Whine.wav"),
    ("Documents", f"{MODULE_DIR}/Sound/Engine/Jexa737VIZ_Fan.wav"),
    ("Documents", f"{MODULE_DIR}/Fonts/Jexa737VIZ_CDU.ttf"),
    ("Documents", f"{MODULE_DIR}/Fonts/Jexa737VIZ_DU.ttf"),
    ("Simulator", "Scenery/BASE/Scenery/magdec.bgl"),
    ("Simulator", "nav_stations.txt"),
    ("Documents", f"{NAV}/Permanent/SID/KSEA.sid"),
    ("Documents", f"{NAV}/Permanent/SID/KSEA.sidtrs"),
    ("Documents", f"{NAV}/Permanent/STAR/KPDX.star"),
    ("Documents", f"{NAV}/Permanent/STAR/KPDX.app"),
    ("Documents", f"{NAV}/Permanent/STAR/KSEA.app"),
    ("Documents", f"{NAV}/Permanent/Supp/KSEA.supp"),
    ("Documents", f"{NAV}/MAP/KPDX.map"),
    ("Documents", FUEL_FILE),
    ("Simulator", "Jexa/wx/currentflightplanwx.txt"),
]
# Files an airport or a flight may lack: their removal is no fault to name.
OPTIONAL = {f"{NAV}/MAP/KPDX.map", "Jexa/wx/currentflightplanwx.txt"}
SAMPLE_SOUNDS = [
    ("Documents", f"{MODULE_DIR}/Sound/Switches/Jexa737VIZ_ACPMicPush.wav"),
    ("Documents", f"{MODULE_DIR}/Sound/EGPWS/Jexa737VIZ_BankAngle.wav"),
    ("Simulator", "Sound/MRSDITL.wav"),
]
QUICK = [
    ("Documents", f"{NAV}/Permanent/wpNavFIX.txt", "garbage"),
    ("Documents", f"{NAV}/Permanent/wpNavAID.txt", "remove"),
    ("Documents", AIRCRAFT, "utf16"),
    ("Documents", AIRCRAFT, "long-line"),
    ("Documents", f"{MODULE_DIR}/Sound/Engine/sound8.cfg", "truncate"),
    ("Documents", f"{MODULE_DIR}/Sound/Switches/Jexa737VIZ_ACPMicPush.wav", "nul"),
    ("Simulator", "Scenery/BASE/Scenery/magdec.bgl", "empty"),
    ("Simulator", "nav_stations.txt", "garbage"),
    ("Documents", f"{NAV}/Permanent/SID/KSEA.sid", "empty"),
    ("Documents", FUEL_FILE, "garbage"),
]

SCENARIO = """at 0 token 60 1.0
at 0 token 336 256
at 0 title "Jexa 737-8 Charter Colours"
at 2 send 668 1 0 0
at 3 send 669 1 2 1
at 10 view 2
at 10 cdu-key 1 RTE
at 12 cdu-type 1 "KSEA"
at 12 cdu-key 1 LSK1L
at 14 cdu-type 1 "KPDX"
at 14 cdu-key 1 LSK1R
at 18 cdu-key 1 LSK6R
at 20 cdu-key 1 EXEC
at 22 cdu-key 1 DEP_ARR
at 24 cdu-key 1 LSK1L
at 28 cdu-key 1 DEP_ARR
at 30 cdu-key 1 LSK2R
at 5 manager_write 427635 u8 2
at 5 manager_write 427672 i32 1
at 34 cdu-key 1 LEGS
at 36 cdu-type 1 "SEA"
at 36 cdu-key 1 LSK1L
at 38 cdu-key 1 EXEC
at 40 cdu-key 1 LSK6R
at 42 cdu-key 1 LSK6R
at 60 send 20 1 0 0
"""
# SEA on the route and its cruise winds asked for on RTE DATA at frame 42: the weather file is read 126 frames
# later.
FRAMES = 200
TIMEOUT = 300
SANITIZER_WORDS = ("AddressSanitizer", "LeakSanitizer", "ThreadSanitizer", "UndefinedBehaviorSanitizer", "runtime error:")
MUST_BE_NAMED = ("remove", "empty")


def middle_line_start(data):
    """The start of the line holding the middle byte (0 for a file of one line)."""
    cut = data.rfind(b"\n", 0, len(data) // 2)
    return cut + 1 if cut >= 0 else 0


def damage(path, how, seed):
    data = path.read_bytes()
    if how == "truncate":
        path.write_bytes(data[: len(data) // 2])
    elif how == "garbage":
        rng = random.Random(seed)
        path.write_bytes(bytes(rng.randrange(256) for _ in range(max(len(data), 64))))
    elif how == "empty":
        path.write_bytes(b"")
    elif how == "long-line":
        at = middle_line_start(data)
        path.write_bytes(data[:at] + b"X" * (1 << 20) + b"\r\n" + data[at:])
    elif how == "nul":
        at = len(data) // 2
        path.write_bytes(data[:at] + b"\0" + data[at:])
    elif how == "utf16":
        path.write_bytes(data.decode("latin-1").encode("utf-16"))
    elif how == "remove":
        path.unlink()
    else:
        raise ValueError(how)


DAMAGES = ("truncate", "garbage", "empty", "long-line", "nul", "utf16", "remove")


def snapshot(work):
    """Every file of the two folders by "Documents/..." or "Simulator/...", with its bytes."""
    return {p.relative_to(work).as_posix(): p.read_bytes()
            for k in ("Documents", "Simulator") for p in sorted((work / k).rglob("*")) if p.is_file()}


def only_key_changed(before, after, key):
    """after is before with the key's lines added or rewritten, nothing else."""
    a, b = before.splitlines(keepends=True), after.splitlines(keepends=True)
    for op, i1, i2, j1, j2 in difflib.SequenceMatcher(None, a, b, autojunk=False).get_opcodes():
        if op == "equal":
            continue
        if op == "delete":
            return False
        if not all(line.startswith(key) for line in b[j1:j2]):
            return False
        if not all(line.startswith(key) for line in a[i1:i2]):
            return False
    return True


def unexpected_changes(before, after, aircraft_key):
    problems = []
    for name in sorted(set(before) | set(after)):
        if name not in after:
            problems.append(f"removed {name}")
        elif name in (AUTOSAVE, EFB_SETTINGS):
            continue
        elif name not in before:
            if name.startswith(LIVERY_OPTIONS) and name.endswith(".ini"):
                continue
            if name.startswith(OUTSIDE_LIBRARIES) and name.endswith(".so"):
                continue
            problems.append(f"made {name}")
        elif before[name] != after[name]:
            if name == aircraft_key and only_key_changed(before[name], after[name], b"MyConfig="):
                continue
            if name == f"Documents/{FUEL_FILE}" and only_key_changed(before[name], after[name], b"LoadFuel="):
                continue
            problems.append(f"changed {name}")
    return problems


def named_reports(summary):
    """The summary's file problem lines."""
    lines = summary.splitlines()
    for i, line in enumerate(lines):
        if line.strip().startswith("file problems"):
            return [l.strip() for l in lines[i + 1 :] if l.startswith("    ")]
    return []


def run_case(args, folder, rel, how, index):
    work = Path(tempfile.mkdtemp(prefix="jexa_sweep_"))
    try:
        shutil.copytree(args.source / "data/Documents", work / "Documents", symlinks=False)
        shutil.copytree(args.source / "data/Simulator", work / "Simulator", symlinks=False)
        (work / "scenario.txt").write_text(SCENARIO)
        target = work / folder / rel
        if how != "none":
            damage(target, how, index)
        before = snapshot(work)
        cmd = [str(args.sim), "--panel", str(args.source / "data/panels/panel_2d.cfg"),
               "--scenario", str(work / "scenario.txt"), "--frames", str(args.frames), "--companion",
               "--documents", str(work / "Documents"), "--sim-dir", str(work / "Simulator"),
               "--out", str(work / "out"), "--log", str(work / "sim.log")]
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:abort_on_error=0",
                   UBSAN_OPTIONS="print_stacktrace=1")
        try:
            p = subprocess.run(cmd, capture_output=True, timeout=args.timeout, env=env)
            rc, out, err = p.returncode, p.stdout.decode(errors="replace"), p.stderr.decode(errors="replace")
        except subprocess.TimeoutExpired:
            rc, out, err = None, "", "timed out"
        after = snapshot(work)
        failures = []
        if rc != 0:
            failures.append(f"exit {rc}")
        if f"frames run        {args.frames}" not in out:
            failures.append("did not run to the end")
        if any(w in err for w in SANITIZER_WORDS):
            failures.append("sanitizer report")
        failures += unexpected_changes(before, after, f"Documents/{AIRCRAFT}")
        label = "<Documents>/" if folder == "Documents" else "<simulator>/"
        reports = named_reports(out)
        named = [r for r in reports if r.startswith(label + rel + ":")]
        if how in MUST_BE_NAMED and not named and not (how == "remove" and rel in OPTIONAL):
            failures.append("not named in the summary")
        detail = named[0][len(label + rel) + 2 :] if named else "not named"
        if failures and args.keep:
            kept = Path(tempfile.mkdtemp(prefix="jexa_sweep_failed_"))
            shutil.copytree(work, kept, dirs_exist_ok=True)
            (kept / "stderr.txt").write_text(err)
            detail += f" (kept in {kept})"
        return folder, rel, how, failures, detail, reports, err
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--sim", required=True, type=Path, help="the jexa-sim to run")
    ap.add_argument("--source", type=Path, default=Path(__file__).resolve().parent.parent,
                    help="the checkout holding data/ (default: this script's)")
    ap.add_argument("--quick", action="store_true", help="a few cases only")
    ap.add_argument("--all-sounds", action="store_true", help="every WAV file, not a sample")
    ap.add_argument("--only", default="", help="only files whose path contains this text")
    ap.add_argument("--damage", choices=DAMAGES, action="append", help="only this damage (repeatable)")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--frames", type=int, default=FRAMES)
    ap.add_argument("--timeout", type=int, default=TIMEOUT, help="seconds a run may take")
    ap.add_argument("--keep", action="store_true", help="keep the folders of failed cases")
    ap.add_argument("--verbose", action="store_true", help="show the failed runs' error output")
    args = ap.parse_args()
    args.sim = args.sim.resolve()
    args.source = args.source.resolve()

    if args.quick:
        cases = list(QUICK)
    else:
        files = READ_FILES + SAMPLE_SOUNDS
        if args.all_sounds:
            for folder in ("Documents", "Simulator"):
                root = args.source / "data" / folder
                files += [(folder, p.relative_to(root).as_posix()) for p in sorted(root.rglob("*.wav"))]
        files = list(dict.fromkeys(files))
        cases = [(f, r, d) for f, r in files for d in DAMAGES]
    cases = [c for c in cases if args.only in c[1] and (not args.damage or c[2] in args.damage)]
    for folder, rel, _ in cases:
        if not (args.source / "data" / folder / rel).is_file():
            sys.exit(f"corrupt_sweep: no {folder}/{rel} under {args.source}/data")

    # The undamaged run goes first: it must pass like any other.
    cases.insert(0, ("Documents", AIRCRAFT, "none"))
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(run_case, args, f, r, d, i) for i, (f, r, d) in enumerate(cases)]
        for fut in futures:
            folder, rel, how, failures, detail, _, err = fut.result()
            status = "FAIL" if failures else "ok  "
            what = f"{how:9} {folder}/{rel}: {detail}" if how != "none" else "undamaged"
            print(f"{status} {what}" + (f" [{'; '.join(failures)}]" if failures else ""), flush=True)
            if failures:
                failed += 1
                if args.verbose:
                    print(err[-4000:])
    print(f"corrupt_sweep: {len(cases) - 1} damaged files and the undamaged run, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
