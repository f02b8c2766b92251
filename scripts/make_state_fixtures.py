#!/usr/bin/env python3
"""Derives the state-file variants from the writer's saved state tests/fixtures/state/seeded.Save: each is
written another way that the reader must take exactly as the original.

  make_state_fixtures.py [FIXTURE_DIR]

lower_case     section and key names in lower case
reordered      sections and the keys within them in reverse order
spaced         before each key a line "key = other": the blanks make it another key, which nothing reads
lf_only        lines ended by LF alone
duplicate      each key given first with another value; the later one counts
comment        each value followed by a "//" comment
long_line      after each section header a line of 300 characters, outside what the format holds
out_of_range   the keys whose saved value is their fallback given values outside their range
"""
import os
import sys

# Keys whose seeded value is the fallback their range gives, with values outside that range.
OUT_OF_RANGE = {"Lights_Test_Status": "-1", "Emergency_Light_Switch_Status": "7", "Bank_Limit_Selector_Status": "9",
                "Altitude_Window_Display": "50001", "Heading_Window": "361", "Spoiler_B_Switch_Status": "-1",
                "Engine_2_Fire_Switch_Status": "12", "EFIS_1_ND_Mode_Status": "4", "Control_Panel_Switch_Status": "3",
                "EFIS_2_ND_Range": "11"}


def parse(text):
    """[(section, [(key, value)])] of the writer's CR LF text."""
    sections = []
    for line in text.split("\r\n"):
        if line.startswith("[") and line.endswith("]"):
            sections.append((line[1:-1], []))
        elif "=" in line and sections:
            key, value = line.split("=", 1)
            sections[-1][1].append((key, value))
    return sections


def write(sections, end="\r\n", extra=None, key_line=None):
    lines = []
    for i, (name, keys) in enumerate(sections):
        if i:
            lines.append("")
        lines.append("[" + name + "]")
        if extra:
            lines.extend(extra(name))
        for key, value in keys:
            lines.extend(key_line(key, value) if key_line else [key + "=" + value])
    return end.join(lines) + end


def other(value):
    return "1" if value == "0" else "0"


def variants(sections):
    lower = [(n.lower(), [(k.lower(), v) for k, v in keys]) for n, keys in sections]
    reordered = [(n, list(reversed(keys))) for n, keys in reversed(sections)]

    def out_of_range(key, value):
        return [key + "=" + OUT_OF_RANGE.get(key, value)]

    return {
        "lower_case": write(lower),
        "reordered": write(reordered),
        "spaced": write(sections, key_line=lambda k, v: [k + " = " + other(v), k + "=" + v]),
        "lf_only": write(sections, end="\n"),
        "duplicate": write(sections, key_line=lambda k, v: [k + "=" + other(v), k + "=" + v]),
        "comment": write(sections, key_line=lambda k, v: [k + "=" + v + "//was " + other(v)]),
        "long_line": write(sections, extra=lambda n: ["Long_" + "x" * 290 + "=1"]),
        "out_of_range": write(sections, key_line=out_of_range),
    }


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "state")
    with open(os.path.join(folder, "seeded.Save"), newline="") as f:
        sections = parse(f.read())
    out = os.path.join(folder, "variants")
    os.makedirs(out, exist_ok=True)
    for name, text in variants(sections).items():
        with open(os.path.join(out, name + ".Save"), "w", newline="") as f:
            f.write(text)
    for key in OUT_OF_RANGE:
        if not any(k == key for _, keys in sections for k, _ in keys):
            sys.exit(f"make_state_fixtures: {key} is not in the saved state")
    return 0


if __name__ == "__main__":
    sys.exit(main())
