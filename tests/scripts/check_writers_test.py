#!/usr/bin/python3
"""scripts/check_writers.py on a tiny source tree (tests/fixtures/writers): every kind of write makes a record
live, and a record that is only read, only reset or only passed as a const reference is reported."""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
FIXTURE = os.path.join(ROOT, "tests", "fixtures", "writers")
SCRIPT = os.path.join(ROOT, "scripts", "check_writers.py")


def run_check(tree):
    with tempfile.TemporaryDirectory() as build:
        units = []
        for d, _, files in os.walk(os.path.join(tree, "src")):
            units += [os.path.join(d, f) for f in files if f.endswith(".cpp")]
        db = [{"directory": build, "file": u,
               "arguments": ["c++", "-std=c++20", "-I" + os.path.join(tree, "src"), "-c", u]} for u in units]
        with open(os.path.join(build, "compile_commands.json"), "w") as f:
            json.dump(db, f)
        p = subprocess.run([sys.executable, SCRIPT, "--build", build, "--root", tree, "--no-waiting", "--jobs", "2"],
                           capture_output=True, text=True)
    return p.returncode, sorted(re.findall(r"(g_\w+) is read and nothing writes it", p.stdout)), p.stdout + p.stderr


class CheckWritersTest(unittest.TestCase):
    def test_each_kind_of_write_counts_and_the_unwritten_are_reported(self):
        code, missing, out = run_check(FIXTURE)
        self.assertEqual(code, 1, out)
        self.assertEqual(missing, ["g_const_use", "g_only_read", "g_reset_only", "g_waiting"], out)

    def test_a_new_record_read_and_never_written_fails(self):
        with tempfile.TemporaryDirectory() as tree:
            subprocess.run(["cp", "-r", os.path.join(FIXTURE, "src"), tree], check=True)
            with open(os.path.join(tree, "src", "sys", "records.cpp"), "a") as f:
                f.write("double g_new_input;\ndouble use_new() { return g_new_input * 2.0; }\n")
            code, missing, out = run_check(tree)
        self.assertEqual(code, 1, out)
        self.assertIn("g_new_input", missing, out)


if __name__ == "__main__":
    unittest.main()
