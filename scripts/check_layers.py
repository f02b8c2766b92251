#!/usr/bin/env python3
"""Fails when a unit of the module includes a header of a higher layer, or when a record is declared in more
than one header or outside its owner's folder. Layers, highest first; folders on one line are one layer.
With --circles, lists the groups of units that include each other instead."""
import os
import re
import sys

LAYERS = [
    ["frame"],
    ["gauges"],
    ["links"],
    ["controls"],
    ["efb", "hud", "displays", "cdu", "animation"],
    ["fmc", "autoflight", "surveillance"],
    ["systems"],
    ["navdb", "perf", "sound", "state"],
    ["sim"],
    ["base"],
]

# Upward includes that stay, each with its reason.
ALLOWED = {
    ("efb/efb_sim_menu.cpp", "controls/ground_items.h"):
        "the DOORS page's buttons run the ground menu's door handler, as the EFB takes the click",
    ("fmc/core/fmc.cpp", "cdu/keys/cdu_key_step.h"):
        "the FMC step runs the CDU keys first, on the FMC power the last frame left, before its own computations",
    ("sim/sim_mirror.cpp", "systems/engine_indications.h"):
        "the mirror shapes each engine's indications right after that engine's refresh, in its fixed order",
    ("sim/sim_mirror.cpp", "perf/speed_trend.h"):
        "the speed trend is taken between the speed and the attitude refreshes, as the fixed order has it",
    ("animation/vc/vc_panel_misc.cpp", "controls/systems_panels/lights_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_air.cpp", "controls/systems_panels/air_systems_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_antiice.cpp", "controls/systems_panels/anti_ice_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_afs.cpp", "controls/mcp/mcp_engage.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_afs.cpp", "controls/mcp/mcp_knobs.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_afs.cpp", "controls/mcp/mcp_modes.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_comm.cpp", "controls/radios/acp_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_comm.cpp", "controls/radios/rtp_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_comm.cpp", "controls/systems_panels/lights_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_elec.cpp", "controls/electrical/electrical_handlers.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_elec.cpp", "controls/electrical/gen_drive_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_eng_apu.cpp", "controls/display_controls.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_eng_apu.cpp", "controls/electrical/electrical_handlers.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_eng_apu.cpp", "controls/systems_panels/engine_apu_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_fire.cpp", "controls/systems_panels/fire_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_fltctl.cpp", "controls/systems_panels/flight_control_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_fltctl.cpp", "controls/systems_panels/trim_levers.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_fuel.cpp", "controls/systems_panels/fuel_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_gear.cpp", "controls/systems_panels/hydraulics_gear_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_hyd.cpp", "controls/systems_panels/hydraulics_gear_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_warn.cpp", "controls/systems_panels/hydraulics_gear_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_warn.cpp", "controls/warning_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/exterior/exterior_step.cpp", "controls/ground_items.h"):
        "the exterior model's click spots run the ground menu's handlers, at the exterior step's place in the frame",
    ("animation/exterior/ground_vehicles.cpp", "controls/ground_items.h"):
        "the gear pins move at the ground vehicles' place in the frame, right after the electrical step",
    ("animation/exterior/exterior_step.cpp", "controls/systems_panels/fuel_panel.h"):
        "the fuel-service panel's click spots run the fuel panel's handlers, at the exterior step's place",
    ("animation/exterior/exterior_step.cpp", "controls/systems_panels/lights_panel.h"):
        "the wheel-well light and PILOT CALL click spots run the lights panel's handlers, at the exterior step's place",
    ("animation/vc/vc_panel_cdu.cpp", "controls/bus/command_bus.h"):
        "the 3-D cockpit's EXEC keys go through the command bus, which defers the execute to the FMC step",
    ("animation/vc/vc_panel_nav.cpp", "controls/fmc_source_switch.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_nav.cpp", "controls/mcp/efis_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_nav.cpp", "controls/radios/adf_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_nav.cpp", "controls/radios/nav_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_nav.cpp", "controls/radios/transponder_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_nav.cpp", "controls/radios/wxr_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_nav.cpp", "controls/systems_panels/irs_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_instr.cpp", "controls/display_controls.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_instr.cpp", "controls/mcp/efis_panel.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
    ("animation/vc/vc_panel_instr.cpp", "controls/standby_commands.h"):
        "the 3-D cockpit's click spots run the same handlers as the command bus, at the VC step's place in the frame",
}

# Headers of a higher layer that any lower unit may include, each with its reason.
ALLOWED_HEADERS = {
    "controls/panel_steps.h":
        "each system's step runs its panel's timers at its place in the frame, and a few steps act on a panel as "
        "the crew would (the generators' connection at start-up, the displays' transfer, the EFIS's TERR and WXR)",
}

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
INCLUDE = re.compile(r'^\s*#include\s+"([^"]+)"', re.M)
EXTERN = re.compile(r'^\s*extern\s+(?!"C")[^;(]*?\b([A-Za-z_]\w*)\s*(\[[^;]*\])?\s*;', re.M)
FUNCTION = re.compile(r'^[A-Za-z_][\w:<>,\s\*&]*\b[A-Za-z_]\w*\s*\([^;{]*\)\s*(const\s*)?;', re.M)


def rank(path):
    top = path.split("/")[0]
    for i, names in enumerate(LAYERS):
        if top in names:
            return len(LAYERS) - i
    return None


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def records_only(text):
    """A header that declares records and types but no functions: lower layers may read it."""
    body = strip_comments(text)
    body = re.sub(r"\{[^{}]*\}", ";", body)   # inline bodies of structs and functions
    return not FUNCTION.search(body) and "inline" not in body


def circles(units):
    """Groups of units that reach each other through includes (a unit is a header with its .cpp)."""
    graph = {}
    for rel, text in units.items():
        unit = os.path.splitext(rel)[0]
        for target in INCLUDE.findall(text):
            if target in units and os.path.splitext(target)[0] != unit:
                graph.setdefault(unit, set()).add(os.path.splitext(target)[0])
    index, low, stack, on, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def main():
    units = {}
    for d, _, files in os.walk(ROOT):
        for f in files:
            if f.endswith((".h", ".cpp")):
                rel = os.path.relpath(os.path.join(d, f), ROOT).replace(os.sep, "/")
                with open(os.path.join(d, f), encoding="utf-8", errors="replace") as fh:
                    units[rel] = fh.read()
    if "--circles" in sys.argv:
        for group in circles(units):
            print(" ".join(group))
        return 0
    problems = []
    for rel, text in sorted(units.items()):
        own = rank(rel)
        if own is None:
            problems.append(f"{rel}: folder has no layer")
            continue
        for target in INCLUDE.findall(text):
            if target.startswith("platform/") or target not in units:
                continue
            other = rank(target)
            if other is None or other <= own:
                continue
            if (rel, target) in ALLOWED or target in ALLOWED_HEADERS or records_only(units[target]):
                continue
            problems.append(f"{rel}: includes {target} of a higher layer")
    owners = {}
    for rel, text in units.items():
        if rel.endswith(".h"):
            for name, _ in EXTERN.findall(strip_comments(text)):
                owners.setdefault(name, []).append(rel)
    for name, headers in sorted(owners.items()):
        if len(headers) > 1:
            problems.append(f"{name}: declared in {', '.join(sorted(headers))}")
    defined = {}
    for rel, text in units.items():
        if rel.endswith(".cpp"):
            body = strip_comments(text)
            for name in owners:
                # The plain search first: the pattern is slow, and most records are not in most files.
                if name in body and re.search(r"^(?!extern)[A-Za-z_][\w:<>,\s\*&]*\b" + name + r"\s*(\[[^\n;]*\])?\s*(=|;|\{)", body, re.M):
                    defined.setdefault(name, set()).add(os.path.dirname(rel))
    for name, headers in sorted(owners.items()):
        folders = defined.get(name)
        owner = os.path.dirname(headers[0])
        # A folder's own subfolders (an application under efb/apps/) are the folder's too.
        if folders and not any(f == owner or f.startswith(owner + "/") for f in folders):
            problems.append(f"{name}: declared in {headers[0]}, defined in {', '.join(sorted(folders))}")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} layer or ownership problems")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
