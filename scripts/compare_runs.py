#!/usr/bin/env python3
"""Runs every scenario under data/scenarios through jexa-sim and keeps what each run gave: the log, the trace,
the SDK blocks at the end and the PNG snapshots. With --record DIR it writes them into DIR; with --compare DIR
it runs again and names every output that differs from the one recorded, so that a change meant to keep the
behaviour can be checked to keep it, byte for byte.

    scripts/compare_runs.py --build build/test --record /tmp/before
    ... change the code, rebuild ...
    scripts/compare_runs.py --build build/test --compare /tmp/before
"""
import argparse
import concurrent.futures
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Frames a scenario runs to its end; the panel is the CDU's so that the render thread builds the FMC's path as
# on the full panel, except for the demo, whose pictures are half of what it shows.
FRAMES = {
    "approach": 6400, "autoflight": 5600, "autoflight_turn": 4400, "cruise": 1800, "demo": 870,
    "disengage": 600, "efb_ground": 880, "engine_start": 3400, "flight": 7000, "go_around": 9000, "gs_capture": 3800, "host_inputs": 201,
    "landing": 1000, "links": 300, "lnav_descent": 5400, "pushback": 1400, "route_edits": 300, "rto": 520,
    "vor_capture": 3400,
}
PANELS = {"demo": "panel_nd_cdu.cfg"}
DEFAULT_FRAMES = 600
DEFAULT_PANEL = "panel_cdu_only.cfg"


def run_one(build, name, work):
    run = os.path.join(work, name)
    shutil.rmtree(run, ignore_errors=True)
    os.makedirs(run)
    shutil.copytree(os.path.join(ROOT, "data", "Documents"), os.path.join(run, "Documents"))
    cmd = [os.path.join(build, "jexa-sim"),
           "--panel", os.path.join(ROOT, "data", "panels", PANELS.get(name, DEFAULT_PANEL)),
           "--scenario", os.path.join(ROOT, "data", "scenarios", name + ".txt"),
           "--frames", str(FRAMES.get(name, DEFAULT_FRAMES)), "--companion",
           "--documents", os.path.join(run, "Documents"), "--out", os.path.join(run, "out"),
           "--log", os.path.join(run, "sim.log"), "--trace", os.path.join(run, "trace.csv"),
           "--dump-sdk", os.path.join(run, "sdk.bin"), "--sim-dir", os.path.join(ROOT, "data", "Simulator")]
    done = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    outputs = {"status": str(done.returncode).encode()}
    for f in ("sim.log", "trace.csv", "sdk.bin"):
        p = os.path.join(run, f)
        data = open(p, "rb").read() if os.path.exists(p) else b""
        outputs[f] = data.replace(run.encode(), b"@RUN@")
    out = os.path.join(run, "out")
    for f in sorted(os.listdir(out)) if os.path.isdir(out) else []:
        if f.endswith(".png") or f.endswith(".bin"):
            outputs["out/" + f] = open(os.path.join(out, f), "rb").read()
    shutil.rmtree(run, ignore_errors=True)
    return name, outputs


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "test"))
    mode = ap.add_mutually_exclusive_group(required=True)
    mode.add_argument("--record")
    mode.add_argument("--compare")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--only", nargs="*", help="scenario names (default: all)")
    a = ap.parse_args()
    build = os.path.abspath(a.build)
    names = a.only or sorted(f[:-4] for f in os.listdir(os.path.join(ROOT, "data", "scenarios")) if f.endswith(".txt"))
    work = tempfile.mkdtemp(prefix="jexa_compare_")
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        results = dict(pool.map(lambda n: run_one(build, n, work), names))
    shutil.rmtree(work, ignore_errors=True)

    if a.record:
        for name, outputs in results.items():
            d = os.path.join(a.record, name)
            shutil.rmtree(d, ignore_errors=True)
            os.makedirs(os.path.join(d, "out"))
            for f, data in outputs.items():
                open(os.path.join(d, f), "wb").write(data)
        print("recorded %d scenarios in %s" % (len(results), a.record))
        return 0

    differ = 0
    for name in names:
        d = os.path.join(a.compare, name)
        before = {}
        for base, _, files in os.walk(d):
            for f in files:
                p = os.path.join(base, f)
                before[os.path.relpath(p, d)] = open(p, "rb").read()
        now = results[name]
        for f in sorted(set(before) | set(now)):
            if before.get(f) != now.get(f):
                differ += 1
                print("%s: %s differs (%s -> %s)" % (name, f, digest(before.get(f)), digest(now.get(f))))
                if f in ("sim.log", "trace.csv") and f in before and f in now:
                    print("    " + first_difference(before[f], now[f]))
    print("%d scenarios, %d outputs differ" % (len(names), differ))
    return 1 if differ else 0


def digest(data):
    return "missing" if data is None else hashlib.sha1(data).hexdigest()[:10]


def first_difference(a, b):
    la, lb = a.decode(errors="replace").splitlines(), b.decode(errors="replace").splitlines()
    for i, (x, y) in enumerate(zip(la, lb)):
        if x != y:
            return "line %d: %r -> %r" % (i + 1, x[:160], y[:160])
    return "one is longer: %d -> %d lines" % (len(la), len(lb))


if __name__ == "__main__":
    sys.exit(main())
