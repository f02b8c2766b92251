#!/usr/bin/env python3
"""Cuts the fuzz targets' seed inputs from data/ and tests/fixtures into tests/fuzz/corpus/<target>/.

Run from anywhere; rewrites the seed folders. The seeds are small on purpose: the fuzzer grows them.
"""
import os
import struct
import sys
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "tests", "fuzz", "corpus")
NAV = os.path.join(ROOT, "data", "Documents", "Prepar3D v5 Add-ons", "JexaData", "navdata")
FIX = os.path.join(ROOT, "tests", "fixtures", "navdb", "procdb", "navdata")
SOUND8 = os.path.join(ROOT, "data", "Documents", "Prepar3D v5 Add-ons", "Jexa737VIZ", "Jexa", "737VIZ",
                      "Sound", "Engine", "sound8.cfg")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def head_lines(data, n):
    return b"".join(data.splitlines(keepends=True)[:n])


def put(target, name, data):
    d = os.path.join(OUT, target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def wav(fmt_tag=1, channels=1, rate=22050, bits=16, data=b"\x00\x00\x10\x00\x20\x00", extra=None, odd_chunk=False):
    block = channels * bits // 8
    fmt = struct.pack("<HHIIHH", fmt_tag, channels, rate, rate * block, block, bits)
    if extra is not None:
        fmt += struct.pack("<H", len(extra)) + extra
    body = b"WAVE"
    if odd_chunk:
        body += b"LIST" + struct.pack("<I", 3) + b"abc\x00"
    body += b"fmt " + struct.pack("<I", len(fmt)) + fmt
    body += b"data" + struct.pack("<I", len(data)) + data + (b"\x00" if len(data) % 2 else b"")
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    # WAV reader: a read-length byte, then the file.
    put("wav", "pcm16", b"\x03" + wav())
    put("wav", "stereo_odd_chunk", b"\x00" + wav(channels=2, data=b"\x01\x02\x03\x04\x05\x06\x07\x08", odd_chunk=True))
    put("wav", "extensible", b"\x01" + wav(fmt_tag=0xFFFE, extra=b"\x10\x00" * 11, data=b"\x00" * 7))
    put("wav", "short_data", b"\x02" + wav()[:-3])

    # INI document.
    put("ini", "aircraft_cfg", read(os.path.join(ROOT, "tests", "fixtures", "links", "aircraft.cfg")))
    put("ini", "sound8_cfg", head_lines(read(SOUND8), 16))
    put("ini", "procedure", head_lines(read(os.path.join(FIX, "Permanent", "SID", "KTST.sid")), 30))
    state = os.path.join(ROOT, "tests", "fixtures", "state")
    put("state_file", "seeded", read(os.path.join(state, "seeded.Save")))
    put("state_file", "out_of_range", b"[General]\r\nLights_Test_Status=4294967299\r\nEmergency_Light_Switch_Status=-1\r\n"
        b"CAPT_CDU_Brightness_Status=abc\r\nDOOR_L_FWD=2x\r\n")
    put("state_file", "radios", b"[Autopilot]\r\nIASMACH_Window=99999999999\r\nHeading_Window=-1\r\n\r\n"
        b"[Communications]\r\nVHF1_ActiveFreq=9999.99\r\nVHF2_StandbyFreq=-18.000\r\nVHF1_StandbyFreq=1e+0009\r\n"
        b"VHF3_ActiveFreq=\xc3\xa9\t12345\r\nHF1_FREQ_Active=12//45\r\nRTP_2_RadioSelect=-7\r\n"
        b"ACP_RVC_SPKR_Switch_3_Status=261\r\n")
    put("state_file", "routes", b"[RTE1]\r\nORIGIN_AIRPORT=KSEA\r\nRUNWAY=16L\r\nPre_Name=RW16L\r\nPre_Latitude=47.4638\r\n"
        b"Pre_Longitude=-122.308\r\nPre_Speed=250B\r\nPre_Altitude=5000\r\nPre_LegType=3\r\nPre_Dist=-4\r\n"
        b"[RTE1.0]\r\nname=OLM\r\ntype=8\r\nDist=-5\r\nDist2=3\r\n[RTE1.1]\r\ntype=-2\r\n"
        b"[RTE2.0]\r\nname=N47W122\r\n[RTE2.1]\r\nname=ABCDEFGHIJKLMNOPQRSTUVW\r\nname1=ABCDEFGH\r\n")
    routes = os.path.join(state, "routes")
    put("route_file", "KSEAKPDX", read(os.path.join(routes, "KSEAKPDX.Route")))
    put("route_file", "odd_values", b"[RTE]\r\nORIGIN_AIRPORT=KSEAXX\r\n[RTE.0]\r\nname=RW36R\r\ntype=99\r\n"
        b"LegType=-9\r\nCondition=7\r\nRadial=99999999999\r\nAltitudeConstraint=3\r\nAltitude=--5A-B9S\r\n"
        b"Speed=1e300B\r\nWeather.0.Alt=0\r\nWeather.0.OAT=-99999\r\nFLTPhase=-4\r\nTurnDirection=LR\r\n"
        b"[RTE.1]\r\n[RTE.2]\r\nname=X\r\n[CDU]\r\nCRZ_ALT=41001\r\nCOST_INDEX=-2\r\n")

    # Option files: the text read as the styles file and as a livery's file.
    options = os.path.join(ROOT, "tests", "fixtures", "options")
    for name in ("Styles.ini", "values.ini", "hand_written.ini"):
        put("options", name.replace(".ini", "").lower(), read(os.path.join(options, name)))

    # Navigation files: selector byte (file, 0x10 also Supplemental), then the file.
    files = ["wpNavRTE.txt", "wpNavFIX.txt", "wpNavAPT.txt", "airports.dat", "wpNavAID.txt", "wpNavGLS.txt"]
    for i, name in enumerate(files):
        text = head_lines(read(os.path.join(NAV, "Permanent", name)), 12)
        put("navdata", name, bytes([i]) + text)
        put("navdata", name + ".supp", bytes([i | 0x10]) + head_lines(text, 4))
    obstacle = (b"; obstacles\r\n" + b"RADIO MAST".ljust(32) + b"  47.500000-122.300000 450 520\r\n"
                + b"TOWER".ljust(32) + b" -33.950000 151.180000 120 130\r\n")
    put("navdata", "Obstacle.txt", b"\x06" + obstacle)

    # Procedures: kind byte, the Permanent file, NUL, the Supplemental file.
    sid = read(os.path.join(FIX, "Permanent", "SID", "KTST.sid"))
    app = read(os.path.join(FIX, "Permanent", "STAR", "KTST.app"))
    supp = read(os.path.join(FIX, "Supplemental", "SID", "KTST.sid"))
    put("procedures", "sid", b"\x00" + head_lines(sid, 60))
    put("procedures", "sid_supp", b"\x00" + head_lines(sid, 30) + b"\x00" + supp)
    put("procedures", "app", b"\x04" + head_lines(app, 80))
    put("procedures", "app_other_airport", b"\x18" + head_lines(app, 40))

    # Magnetic variation: position, flags, file (136-byte header, then the grid's first columns).
    grid = b"".join(struct.pack("<h", (v * 37) % 4000 - 2000) for v in range(2000))
    put("magdec", "seattle_padded", struct.pack("<dd", 47.45, -122.3) + b"\x01" + b"\x00" * 136 + grid)
    put("magdec", "corner_raw", struct.pack("<dd", 90.0, 180.0) + b"\x03" + b"\x00" * 136 + grid[:64])
    put("magdec", "short", struct.pack("<dd", -45.0, 10.0) + b"\x00" + b"\x00" * 200)

    # Terrain tiles: position, flags, the tile's first bytes (row 0 and part of row 1 of W180N90).
    rows = b"".join(struct.pack(">H", (v * 4099) % 65536) for v in range(4800 + 64))
    put("dem_tiles", "first_rows", struct.pack("<dd", 0.01, 3.3) + b"\x00" + rows)
    put("dem_tiles", "corner_raw", struct.pack("<dd", 90.0, -180.0) + b"\x01" + rows[:8])
    put("dem_tiles", "off_globe", struct.pack("<dd", 1e300, float("nan")) + b"\x01" + b"\xff" * 30)

    # Host files.
    for name in ("panel_2d.cfg", "panel_vc.cfg"):
        put("panel", name, head_lines(read(os.path.join(ROOT, "data", "panels", name)), 25))
    for name in ("demo.txt", "links.txt"):
        put("scenario", name, read(os.path.join(ROOT, "data", "scenarios", name)))

    # Registered messages: kind byte (0 command, 1 failure, 2 quick-save, 3 multicrew), length, payload.
    def msg(kind, payload):
        return bytes([kind, len(payload)]) + payload
    command = struct.pack("<i4xddd", 12, 1.0, 1.0, 0.0)
    failure = struct.pack("<iiiiddiidB", 5, 1, 30, 2, 250.0, 0.0, 0, 0, 0.0, 1)
    qv = struct.pack("<i", 2) + b"MYROUTE".ljust(36, b"\x00") + struct.pack("<d", 1.0)
    multicrew = struct.pack("<i4xddd", 4, 1.0, 2.0, 1.0)
    put("messages", "command", msg(0, command) + msg(0, struct.pack("<i4xddd", 700, 1.0, 0.0, 0.0)))
    put("messages", "failure", msg(1, failure))
    put("messages", "qv", msg(2, qv))
    put("messages", "multicrew", msg(3, multicrew) + msg(3, struct.pack("<i4xddd", 6, 0.0, 1.0, 0.0)))

    # Key events: id - 65536 (u16), value (i32).
    def key(i, v):
        return struct.pack("<Hi", i - 65536, v)
    put("key_events", "flaps", key(66534, -16384) + key(66534, 0) + key(65758, 0) + key(65759, 0))
    put("key_events", "throttles", key(65765, -16383) + key(65765, 16383) + key(65820, 8000) + key(65821, 0))
    put("key_events", "gear_brakes", key(66079, 0) + key(65700, 1) + key(66387, 16383) + key(65752, 0))
    put("key_events", "axes", key(65764, 16383) + key(66818, -16383) + key(65611, 1) + key(65608, 1))

    # Simulator values: an op byte (0 token: id u16 then a value; 1 aircraft variable: its number then a value;
    # 2 a frame), a value as a kind byte (0..7 nan, inf, -inf, 1e308, -1e308, 2^32, -2^31-1, 0; below 128 the
    # next byte as a small number; else a raw double).
    def tok(i, kind, extra=b""):
        return b"\x00" + struct.pack("<H", i) + bytes([kind]) + extra
    def avar_value(n, kind):
        return b"\x01" + bytes([n, kind])
    frames = b"\x02" * 3
    put("sim_values", "tick", frames + tok(1, 1) + frames + tok(1, 0) + frames + tok(1, 3) + frames + tok(1, 5) + frames)
    put("sim_values", "clock_radios", frames + b"".join(tok(i, 0) for i in (5, 8, 9, 24, 27)) + frames +
        b"".join(tok(i, 3) for i in (5, 8, 9, 24, 27, 77)) + frames + b"".join(tok(i, 4) for i in (77, 635, 978)) + frames)
    put("sim_values", "fuel_power_vars", b"".join(tok(i, 0) for i in (635, 654, 978)) + frames +
        b"".join(avar_value(n, 0) for n in (2, 4, 5, 13, 14)) + frames + b"".join(avar_value(n, 3) for n in range(17)) +
        frames + tok(77, 200, struct.pack("<d", 12.5)) + frames)

    # LEGS entries: a key byte (its value / 4 picks the press, the rest the line) and the scratchpad text.
    def press(key_byte, text=b""):
        return bytes([key_byte]) + text + b"\n"
    put("legs_entries", "entries", press(0x00, b"CCC") + press(0x04, b"N47W008") + press(0x08, b"ABC090/10") +
        press(0x0c, b"BBB/-5") + press(0x01, b"ABC090/DEF180") + press(0x04, b"250A/FL150") +
        press(0x08, b"LEWIS") + press(0x0a, b"CCC") + press(0x0c) + press(0x10))
    put("legs_entries", "direct_abeam", press(0x15) + press(0x00, b"EEE") + press(0x18) + press(0x08, b"ABC") +
        press(0x0c) + press(0x12))

    # Performance entries: a key byte (its value / 12 picks the page, the rest the key) and the scratchpad text.
    put("perf_entries", "perf_init", press(0, b"150/25") + press(1, b"12.5/20") + press(2, b"60.0") +
        press(3, b"3.0") + press(4, b"30") + press(6, b"FL350") + press(7, b"270/") + press(8, b"-9F") +
        press(9, b"-40F") + press(10, b"FL18") + press(65) + press(11))
    put("perf_entries", "limits_takeoff", press(13, b"250/.720") + press(19, b"200") + press(12, b"5") +
        press(24, b"25") + press(26, b"25.5") + press(30, b"145") + press(36, b"270/X5") + press(37, b"U1.5/275") +
        press(39, b"01000") + press(43, b"50/25") + press(48, b"40/15") + press(50) + press(63) + press(48, b"DELETE"))

    # EFB entries: a field byte (0 the airport search; its upper bits the units) and the text typed.
    put("efb_entry", "performance", press(1, b"270/15") + press(1, b"T20") + press(2, b"80F") + press(3, b"29.92") +
        press(4, b"65") + press(5, b"MAX") + press(6, b"24.5") + press(71, b"400/10") + press(11, b"-1") +
        press(12, b"5.5") + press(0, b"K??"))
    put("efb_entry", "fuel_and_options", press(34, b"10000") + press(13, b"12") + press(16, b"1400") +
        press(35, b"999999") + press(47, b"25") + press(49, b"20001") + press(59, b"9999") + press(60, b"90") +
        press(61, b"3.8") + press(63, b"12.255") + press(128, b"SEATTLE") + press(44, b"100"))

    # MENU entries: a key byte (its value / 12 picks the page, the rest the key) and the scratchpad text.
    put("menu_entries", "hgs_data", press(12, b"3000") + press(13, b"-50") + press(14, b"-3.00") + press(36) +
        press(12) + press(14) + press(12, b"2500A") + press(13, b"+") + press(14, b".5") + press(16) + press(23) +
        press(12, b"DELETE") + press(17))
    put("menu_entries", "modes_menu", press(25) + press(27) + press(40) + press(27) + press(41) + press(27) +
        press(24) + press(29) + press(44) + press(0) + press(4) + press(5))

    # VNAV and APPROACH REF entries: a key byte (its value / 12 picks the page, the rest the key) and the text.
    put("vnav_entries", "climb_cruise", press(1, b"250/.78") + press(2, b"240/10000") + press(2, b"/FL120") +
        press(0, b"FL370") + press(13, b".78") + press(18, b"FL390") + press(20, b"270/45") + press(103) +
        press(25, b"/.79") + press(37, b".78/280") + press(38, b"2405/10000") + press(104))
    put("vnav_entries", "forecasts_approach", press(62, b"FL240") + press(63, b"10000") + press(68, b"270/35") +
        press(69, b"/40") + press(68, b"270/4X") + press(60, b"FL180") + press(66, b"25/FL200") +
        press(67, b"27F") + press(63, b"DELETE") + press(72, b"66.5") + press(78) + press(78, b"15/116") +
        press(81, b"+20") + press(80, b"/110") + press(90))

    # SimConnect: length (u16), message (size, version, id, ...).
    def sc(body_id, body):
        m = struct.pack("<III", 12 + len(body), 4, body_id) + body
        return struct.pack("<H", len(m)) + m
    open_msg = sc(2, b"Sim".ljust(256, b"\x00") + struct.pack("<8I", 5, 0, 0, 0, 5, 0, 0, 0))
    event = sc(3, struct.pack("<III", 0, 1, 1))
    frame = sc(7, struct.pack("<IIIff", 0, 4, 0, 18.0, 1.0))
    data = bytearray(512)
    data[184:184 + 12] = b"Jexa 737-8 X"
    obj = sc(8, struct.pack("<7I", 0, 1, 0, 0, 1, 1, 1) + bytes(data))
    put("simconnect", "open_event_frame", open_msg + event + frame)
    put("simconnect", "object_data", open_msg + obj + frame)

    # Manager block: offset (u32), length, bytes, then how many exchanges run.
    def write(offset, payload, updates=1):
        return struct.pack("<IB", offset, len(payload)) + payload + bytes([updates])
    put("manager", "keys_changed", write(8 + 304 * 3 + 32, b"KEY".ljust(40, b"A"), 0) + write(4, b"\x01"))
    put("manager", "options", write(427432, struct.pack("<iiii", 1, 1, 0, 1), 0) + write(427672, struct.pack("<i", 1)))
    put("manager", "request", write(427680, b"MYPANEL\x00", 0) + write(427676, struct.pack("<i", 3)))
    put("manager", "ground", write(428704 + 4, struct.pack("<i", 2), 0) + write(429352, struct.pack("<i", 1), 2))
    put("manager", "failures", write(429452, b"\x01\x00\x00\x00" + struct.pack("<i", 20), 0)
        + write(441004, struct.pack("<i", 1)))
    put("manager", "pushback", write(441008, struct.pack("<dii", 50.0, 1, 0), 0) + write(441032, struct.pack("<i", 1), 3))

    # Engine sounds: N1 1, N1 2, altitude (doubles), then sound8.cfg with the seed's own sound file.
    cfg = read(SOUND8).replace(b"Jexa737VIZ_Whine", b"a").replace(b"Jexa737VIZ_Fan", b"a")
    put("fuel_file", "load", b"\x01[737-8]\r\nLoadFuel=1\r\nTank_Main_1=3000\r\nTank_Center=2000\r\n"
        b"Tank_Main_2=3000\r\nSeatMap=737_8_2L178S\r\n")
    put("fuel_file", "other_variant", b"\x03[737-8]\nLoadFuel=1\n[737-9]\nLoadFuel=1\nTank_Center=x\n")
    put("sound_cfg", "sound8", struct.pack("<ddd", 60.0, 95.0, 20000.0) + cfg)
    put("sound_cfg", "one_section", struct.pack("<ddd", 0.0, 100.0, -500.0) + head_lines(cfg, 13))

    # NAV stations: the aircraft (latitude, longitude, altitude, frequency, OBS), then the station file.
    stations = read(os.path.join(ROOT, "data", "Simulator", "nav_stations.txt"))
    put("nav_stations", "ksea_16l", struct.pack("<ddddd", 47.6276, -122.308, 3900.0, 110.30, 0.0) + stations)
    put("nav_stations", "sea_vor_antimeridian", struct.pack("<ddddd", 47.6, 237.7, 9000.0, 116.80, 340.0)
        + head_lines(stations, 30))

    # Profile functions: flags, section, key, value (length-prefixed), then the file.
    def prof(flags, section, key, value, text):
        return bytes([flags]) + b"".join(bytes([len(x)]) + x for x in (section, key, value)) + text
    cfg_text = read(os.path.join(ROOT, "tests", "fixtures", "links", "aircraft.cfg"))
    put("profile", "replace", prof(63 << 2, b"fltsim.0", b"title", b"Changed", cfg_text))
    put("profile", "insert", prof(8 << 2, b"General", b"NewKey", b"  spaced  ", cfg_text))
    put("profile", "delete_key", prof(2 | 16 << 2, b"fltsim.0", b"title", b"", cfg_text))
    put("profile", "delete_section", prof(1, b"fltsim.0", b"", b"", cfg_text))
    put("profile", "new_section", prof(0, b"Added", b"k", b"v", b"[A]\r\nx=1\r\n"))

    # PNG pictures: a small grey one with alpha and an RGB one, made here, and a display fixture.
    def png(width, height, colour_type, channels):
        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
        rows = b"".join(b"\x00" + bytes((x * 40 + y * 7) % 256 for x in range(width * channels)) for y in range(height))
        header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
    supp = os.path.join(ROOT, "tests", "fixtures", "cdu", "navdata")
    put("airport_supp", "ksea_both", read(os.path.join(supp, "Permanent", "Supp", "KSEA.supp")) + b"\0" +
        read(os.path.join(supp, "Supplemental", "Supp", "KSEA.supp")))
    put("airport_supp", "lf_only", b"[Transition_Altitude]\nAltitude=18000\n[Gate]\nA1=47.44,-122.30\n")
    put("png", "grey_alpha_3x2", png(3, 2, 4, 2))
    put("png", "rgb_5x4", png(5, 4, 2, 3))
    put("png", "map_route_clipped", read(os.path.join(ROOT, "tests", "fixtures", "displays", "map_route_clipped.png")))
    # Pictures from memory: the two PNG seeds and the JPEG fixtures (baseline, progressive, grey).
    put("image_decode", "grey_alpha_3x2.png", png(3, 2, 4, 2))
    put("image_decode", "rgb_5x4.png", png(5, 4, 2, 3))
    for name in ("rgb_32x16.jpg", "progressive_32x16.jpg", "gray_32x16.jpg"):
        put("image_decode", name, read(os.path.join(ROOT, "tests", "fixtures", "images", name)))

    # Weather files: the export fixture in 128-byte chunks with its header, and the demo's own file in 7-byte ones.
    weather = os.path.join(ROOT, "tests", "fixtures", "fmc", "weather")
    put("weather_file", "export_header", bytes([127 << 1 | 1]) + read(os.path.join(weather, "export.txt")))
    put("weather_file", "own_small_chunks", bytes([6 << 1]) +
        read(os.path.join(weather, "Jexa", "wx", "currentflightplanwx.txt")))

    # Traffic tables: the own altitude byte (x 200 ft), then two aircraft closing on 47N 122W over three ticks.
    def slot(ident, lat, lon, alt, call):
        return struct.pack("<IfffH4s15s3s", ident, lat, lon, alt, 0, b"", call, b"")
    def table(*slots):
        return b"".join(slots) + bytes(40 * (96 - len(slots)))
    first = table(slot(1, 47.01, -122.0, 15300, b"ABC1"), slot(2, 47.0, -122.01, 15000, b"ABC2"))
    second = table(slot(1, 47.009, -122.0, 15310, b"ABC1"), slot(2, 47.0, -122.009, 14990, b"ABC2"))
    put("tcas_table", "two_converging", bytes([75]) + first + second + first)
    # Radar pictures: a row count (two bytes), a gain, the rows' bytes, then the drawing's choices.
    rows = bytes((r * 7 + c) & 255 for r in range(10) for c in range(20))
    put("wxr_picture", "small_picture", struct.pack("<h", 10) + bytes([3]) + rows + bytes([1, 10, 12, 120, 200, 0]))
    put("wxr_picture", "too_many_rows", struct.pack("<h", 600) + bytes([0]) + bytes(range(256)))
    put("wxr_picture", "halved", struct.pack("<h", 400) + bytes([6]) + bytes(range(256)) * 4)
    return 0


if __name__ == "__main__":
    sys.exit(main())
