#!/usr/bin/env python3
"""Runs one short scenario through jexa-sim three times, the displays drawing: twice headless on the manual clock
and once at the simulator's pace with the real clock (--realtime). The two headless runs must give the same log,
trace, SDK dump, snapshots and CDU texts, byte for byte: a headless run's outputs may not depend on how fast the
machine or the render thread is. The realtime run must give their trace and SDK dump: the module's outputs may
not depend on the clock it runs on either. Prints what differs and exits 1 when anything does.

    scripts/check_same_runs.py --sim build/test/jexa-sim
"""
import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Short, with a route entered and executed, so that the render thread builds the path between frames, and with
# CDU texts; on the panel whose ND and CDU draw, with snapshots of both taken as the route is built and flown.
SCENARIO = "route_edits"
FRAMES = 300
PANEL = "panel_nd_cdu.cfg"
SNAPSHOTS = "".join("at %d snapshot %s\n" % (f, w) for f in (150, 260, 299) for w in ("ND_CAPT", "CDU1_IFR"))


def run(sim, work, name, realtime):
    run_dir = os.path.join(work, name)
    os.makedirs(run_dir)
    scenario = os.path.join(run_dir, "scenario.txt")
    with open(os.path.join(ROOT, "data", "scenarios", SCENARIO + ".txt")) as src, open(scenario, "w") as dst:
        dst.write(src.read() + SNAPSHOTS)
    shutil.copytree(os.path.join(ROOT, "data", "Documents"), os.path.join(run_dir, "Documents"))
    cmd = [sim, "--panel", os.path.join(ROOT, "data", "panels", PANEL),
           "--scenario", scenario,
           "--frames", str(FRAMES), "--companion",
           "--documents", os.path.join(run_dir, "Documents"), "--out", os.path.join(run_dir, "out"),
           "--log", os.path.join(run_dir, "sim.log"), "--trace", os.path.join(run_dir, "trace.csv"),
           "--dump-sdk", os.path.join(run_dir, "sdk.bin"), "--sim-dir", os.path.join(ROOT, "data", "Simulator")]
    if realtime:
        cmd.append("--realtime")
    done = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    outputs = {"status": str(done.returncode).encode()}
    # A failed run's last words (a sanitizer's report among them) say why; they are not compared.
    if done.returncode != 0:
        err = done.stderr.decode(errors="replace")
        report = min([i for i in (err.find("WARNING: "), err.find("ERROR: ")) if i >= 0], default=-1)
        print("%s run ended with status %d:\n%s" % (name, done.returncode,
                                                    err[report:report + 4000] if report >= 0 else err[-4000:]))
    for f in ("sim.log", "trace.csv", "sdk.bin"):
        p = os.path.join(run_dir, f)
        outputs[f] = open(p, "rb").read().replace(run_dir.encode(), b"@RUN@") if os.path.exists(p) else b""
    out = os.path.join(run_dir, "out")
    # The summary holds the run's own speed.
    for f in sorted(os.listdir(out)) if os.path.isdir(out) else []:
        if f != "summary.txt":
            outputs["out/" + f] = open(os.path.join(out, f), "rb").read()
    return outputs


def differing(a, b, names=None):
    keys = sorted(set(a) | set(b)) if names is None else names
    return [k for k in keys if a.get(k) != b.get(k)]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sim", required=True)
    a = ap.parse_args()
    sim = os.path.abspath(a.sim)
    work = tempfile.mkdtemp(prefix="jexa_same_runs_")
    try:
        # The three at once: the headless runs must not depend on the load the realtime run puts beside them.
        with concurrent.futures.ThreadPoolExecutor(3) as pool:
            first, second, paced = pool.map(lambda r: run(sim, work, *r),
                                            [("first", False), ("second", False), ("paced", True)])
    finally:
        shutil.rmtree(work, ignore_errors=True)
    problems = []
    if first["status"] != b"0":
        problems.append("the headless run ended with status " + first["status"].decode())
    if not any(k.endswith(".png") for k in first) or not any(k.endswith(".txt") for k in first):
        problems.append("the headless run wrote no snapshot or no CDU text to compare")
    problems += ["headless runs differ in " + k for k in differing(first, second)]
    paced_names = ["status", "trace.csv", "sdk.bin"]
    # The real clock is the one input a machine's load can change: a realtime run that differs is run once
    # more, alone, before its difference counts.
    if differing(first, paced, paced_names):
        work = tempfile.mkdtemp(prefix="jexa_same_runs_")
        try:
            paced = run(sim, work, "paced_again", True)
        finally:
            shutil.rmtree(work, ignore_errors=True)
    problems += ["the realtime run differs in " + k for k in differing(first, paced, paced_names)]
    for p in problems:
        print(p)
    print("%d outputs differ" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
