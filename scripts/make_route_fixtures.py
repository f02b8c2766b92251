#!/usr/bin/env python3
"""Writes the route-file fixture on the demo's KSEA to KPDX data and the legs a load of it must give.

  make_route_fixtures.py [FIXTURE_DIR]

KSEAKPDX.Route  a route file as a user or another program writes it: legs of every kind the file holds
                (discontinuity, airway, direct, holds, procedure legs with a course, an arc), each constraint
                form, weather, navaids by ident and by frequency, and two runway legs without any
                missed-approach mark (RW09 before RW27L)
KSEAKPDX.legs   one line per leg of the loaded route (the dump format of tests/state/route_sections_test.cpp),
                with the values worked out here by hand from the file's keys

The expected lines are written from the table below, not from the module, so a reader that drifts shows.
"""
import os
import sys

NO_NAVAID = (-200.0, -200.0)

# Every field of a dump line, with the value a leg keeps when its file names nothing.
DEFAULTS = dict(type=3, via="", name="", name1="", pos=(-200.0, -200.0), over=0, path=0, hdg=-1.0, turn=0,
                alt=(0, -1000, -1000), spd=(0, 0, 1, 0, 0.0), cond=(0, -1), dist=(0.0, 0.0), navaid=NO_NAVAID,
                fa=(-200.0, -200.0), centre=(-200.0, -200.0), wx0=(-1000, -1, -1, -1000, 0),
                wx1=(-1000, -1, -1, -1000, 0), map=0, hold=None)

# (keys as the file gives them, what the loaded leg holds where it differs from DEFAULTS)
LEGS = [
    ({"RouteName": "DIRECT", "type": "3", "name": "RW09", "name1": "RW09", "Latitude": "47.4638",
      "Longitude": "-122.308", "AltitudeConstraint": "0", "Altitude": "-1000", "SpeedConstraint": "1",
      "Speed": "250A", "Heading": "165"},
     # the first leg to a fix flies no course of its own; the first runway leg is the missed-approach point
     dict(via="DIRECT", name="RW09", name1="RW09", pos=(47.4638, -122.308), over=1, spd=(1, 2, 1, 250, -1.0),
          map=1)),
    ({"RouteName": "V23", "type": "2", "name": "OLM", "name1": "OLM", "Latitude": "46.9716",
      "Longitude": "-122.9017", "AltitudeConstraint": "1", "Altitude": "12000", "SpeedConstraint": "1",
      "Speed": "250B", "frequence": "CAN", "frequenceID": "CAN", "Weather.0.Alt": "35000",
      "Weather.0.WindDIR": "270", "Weather.0.WindSPD": "80", "Weather.0.OAT": "-50", "Weather.0.ManualInput": "1",
      "Weather.1.Alt": "-1000", "Weather.1.WindDIR": "100", "Weather.1.WindSPD": "20", "Weather.1.OAT": "5"},
     dict(type=2, via="V23", name="OLM", name1="OLM", pos=(46.9716, -122.9017), alt=(4, 12000, -1000),
          spd=(1, 3, 1, 250, -1.0), navaid=(47.410599, -122.838997), wx0=(35000, 270, 80, -50, 1))),
    ({"type": "-2"}, dict(type=-2)),
    ({"RouteName": "V23", "type": "2", "name": "CHEHA", "name1": "CHEHA", "Latitude": "46.65", "Longitude": "-122.95",
      "AltitudeConstraint": "1", "Altitude": "5000A", "SpeedConstraint": "1", "Speed": "0.78A", "frequence": "116.6"},
     dict(type=2, via="V23", name="CHEHA", name1="CHEHA", pos=(46.65, -122.95), alt=(2, -1000, 5000),
          spd=(1, 2, 0, -1, 0.78), navaid=(45.747799, -122.592003))),
    ({"RouteName": "V23", "type": "8", "name": "LEWIS", "name1": "LEWIS", "Latitude": "46.3", "Longitude": "-122.9",
      "AltitudeConstraint": "1", "Altitude": "9000B", "SpeedConstraint": "1", "Speed": "90", "Hold_QUAD": "NE",
      "Hold_Radial": "45", "Hold_InboundCRS": "225", "Hold_DIR": "LEFT"},
     dict(type=8, via="V23", name="LEWIS", name1="LEWIS", pos=(46.3, -122.9), over=1, alt=(1, 9000, -1000),
          hold=("NE", 45.0, 225.0, "R", 1.0, -1.0, -1))),
    ({"RouteName": "V23", "type": "8", "name": "TOU", "name1": "TOU", "Latitude": "46.5", "Longitude": "-122.7",
      "AltitudeConstraint": "1", "Altitude": "15000", "Hold_DIR": "L", "Hold_LEG_DIST": "4", "Hold_EFC_TIME": "1234"},
     dict(type=8, via="V23", name="TOU", name1="TOU", pos=(46.5, -122.7), over=1, alt=(4, 15000, -1000),
          hold=("", 0.0, 0.0, "L", 1.5, 4.0, 1234))),
    ({"RouteName": "COLUM1", "type": "4", "name": "COLUM", "name1": "COLUM", "Latitude": "45.9", "Longitude": "-122.8",
      "ConditionPoint": "1", "LegType": "1", "Condition": "1", "Heading": "105", "AltitudeConstraint": "1",
      "Altitude": "5000A9000B", "SpeedConstraint": "1", "Speed": "0.30", "FA_Coor_Latitude": "45.6",
      "FA_Coor_Longitude": "-122.7"},
     # a course to an altitude: its course stays, the condition altitude is the floor
     dict(type=4, via="COLUM1", name="COLUM", name1="COLUM", pos=(45.9, -122.8), path=1, hdg=105.0,
          alt=(3, 9000, 5000), cond=(1, 5000), fa=(45.6, -122.7))),
    ({"RouteName": "COLUM1", "type": "4", "name": "ARCFX", "name1": "ARCFX", "Latitude": "45.7", "Longitude": "-122.75",
      "LegType": "3", "CenterLatitude": "45.59", "CenterLongitude": "-122.6", "Dist": "12.5", "TurnDirection": "L",
      "AltitudeConstraint": "1", "Altitude": "9000B5000A", "Heading": "200"},
     dict(type=4, via="COLUM1", name="ARCFX", name1="ARCFX", pos=(45.7, -122.75), path=3, hdg=200.0, turn=1,
          alt=(3, 9000, 5000), dist=(12.5, 12.5), centre=(45.59, -122.6))),
    ({"RouteName": "I10R", "type": "6", "name": "RW27L", "name1": "RW27L", "Latitude": "45.58", "Longitude": "-122.58",
      "AltitudeConstraint": "1", "Altitude": "-500", "Heading": "90"},
     dict(type=6, via="I10R", name="RW27L", name1="RW27L", pos=(45.58, -122.58), alt=(4, -500, -1000))),
    ({"RouteName": "V23", "type": "2", "name": "KELSO", "name1": "KELSO", "Latitude": "46.15", "Longitude": "-122.91",
      "AltitudeConstraint": "1", "Altitude": "11000S"},
     dict(type=2, via="V23", name="KELSO", name1="KELSO", pos=(46.15, -122.91), alt=(5, 11000, -1000))),
]

HEADER = [("ORIGIN_AIRPORT", "KSEA"), ("DEST_AIRPORT", "KPDX"), ("RUNWAY", "16L"), ("SID", "OLYMP2"),
          ("DestinationSTAR", "COLUM1"), ("DestinationAPPR", "I10R")]
CDU = [("CRZ_ALT", "35000"), ("COST_INDEX", "45")]


def route_text():
    lines = ["[RTE]"] + [k + "=" + v for k, v in HEADER]
    for n, (keys, _) in enumerate(LEGS):
        lines += ["", "[RTE.%d]" % n] + [k + "=" + v for k, v in keys.items()]
    lines += ["", "[CDU]"] + [k + "=" + v for k, v in CDU]
    return "\r\n".join(lines) + "\r\n"


def dump_line(n, leg):
    f = dict(DEFAULTS, **leg)
    hold = "-" if f["hold"] is None else "%s/%g/%g/%s/%g/%g/%d" % f["hold"]
    return ("%d %d via=%s name=%s name1=%s pos=%.6f,%.6f over=%d path=%d hdg=%g turn=%d alt=%d/%d/%d "
            "spd=%d/%d/%d/%d/%g cond=%d/%d dist=%g/%g navaid=%.6f,%.6f fa=%.6f,%.6f centre=%.6f,%.6f "
            "wx0=%d/%d/%d/%d/%d wx1=%d/%d/%d/%d/%d map=%d hold=%s") % (
        (n, f["type"], f["via"], f["name"], f["name1"]) + f["pos"] + (f["over"], f["path"], f["hdg"], f["turn"]) +
        f["alt"] + f["spd"] + f["cond"] + f["dist"] + f["navaid"] + f["fa"] + f["centre"] + f["wx0"] + f["wx1"] +
        (f["map"], hold))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures",
                                                                "state", "routes")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "KSEAKPDX.Route"), "w", newline="") as f:
        f.write(route_text())
    with open(os.path.join(folder, "KSEAKPDX.legs"), "w", newline="") as f:
        f.write("".join(dump_line(n, leg) + "\n" for n, (_, leg) in enumerate(LEGS)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
