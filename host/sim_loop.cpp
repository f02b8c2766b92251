/*
 * Drives the installed module through a scripted flight, one fixed-rate frame at a time. In each
 * frame run_frames applies the due scenario commands, steps the aircraft and its surroundings,
 * moves time on, delivers the simulator's events and data, and then runs the module's update
 * services. Commands go through apply_scenario_command, which writes the tables in g_sim or
 * forwards to the panel, companion, aircraft, traffic and weather code. Commands with a condition
 * are parked in g_waiting, and CDU key releases in g_cdu_releases, for apply_due to take up later.
 * Without realtime pacing the clock is advanced by hand, and a module thread that doesn't finish
 * in time ends the run.
 */
#include "host/sim_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cinttypes>
#include <string>
#include <thread>

#include "host/companion.h"
#include "host/file_reports.h"
#include "host/gauge_api.h"
#include "host/input_words.h"
#include "host/panel_host.h"
#include "host/panel_input.h"
#include "host/sim_aircraft.h"
#include "host/sim_connect.h"
#include "host/sim_state.h"
#include "host/terrain_tiles.h"
#include "host/traffic.h"
#include "host/weather.h"
#include "platform/audio.h"
#include "platform/diag.h"
#include "platform/gauge.h"
#include "platform/win.h"

namespace host {

namespace {

constexpr int64_t kProgressEvery = 1000;
constexpr uint32_t kFrameWorkTimeoutMs = 30000;   // the module's threads owe a frame at most this much real time

// A signal handler may portably write only a narrow set of objects, and volatile sig_atomic_t is
// one of them, hence no bool here. The frame loop reads it once a frame.
volatile std::sig_atomic_t g_stop = 0;
// While open, the ground under the aircraft follows the terrain tiles every frame.
TerrainTiles g_ground_tiles;
bool g_frames_stalled = false;

// The levers as a joystick's throttle axes move them: one axis event per engine, which the simulator and the
// module's throttle handler both see. Reverse has no forward axis: the simulator's levers take it directly.
constexpr uint32_t kEventThrottleAxis[2] = {66420, 66423};
void throttle_levers(double lever) {
    // NaN would slip past both the sign test and std::min and reach the integer cast below, whose
    // result is then undefined.
    if (!std::isfinite(lever)) return;
    if (lever < 0.0) {
        aircraft().set_throttle(lever);
        return;
    }
    // Maps 0..1 onto the axis range -16383..16383: lever 0 gives -16383, 0.5 gives 0, and 1 or
    // more gives 16383.
    const double axis = std::round(std::min(lever, 1.0) * 32766.0 - 16383.0);
    // The cast goes through int32_t because converting a negative double straight to unsigned is
    // undefined. Idle, -16383, travels as 0xFFFFC001.
    for (uint32_t id : kEventThrottleAxis) send_key_event(id, static_cast<uint32_t>(static_cast<int32_t>(axis)));
}

// Text is taken from args[first] alone. Otherwise up to three numbers are copied from there on,
// and components with no argument stay as SimValue{} leaves them.
SimValue value_of(const std::vector<ScenarioArg>& args, size_t first) {
    SimValue v{};
    if (args[first].is_text) {
        v.is_text = true;
        v.text = args[first].text;
        return v;
    }
    for (size_t i = first; i < args.size() && i - first < 3; ++i) v.n[i - first] = args[i].number;
    return v;
}

// Frame n ends at n * 1000 / 18 ms, so the fraction of a millisecond carries from frame to frame.
uint32_t frame_ms(int64_t frame) { return static_cast<uint32_t>(frame * 1000 / kFrameRate - (frame - 1) * 1000 / kFrameRate); }

// Drops the fraction toward zero, so 2.9 becomes 2. The number must fit an int32_t.
int32_t int_arg(const ScenarioArg& a) { return static_cast<int32_t>(a.number); }

// u8, i32 or f64 at an offset of the manager block.
bool manager_write_typed(const ScenarioArg& offset, const ScenarioArg& type, const ScenarioArg& value) {
    // Checked before the cast, since a negative offset has no valid size_t value.
    if (offset.number < 0) return false;
    size_t at = static_cast<size_t>(offset.number);
    // An integer field holds no NaN, infinity or out-of-range number: such a value is refused.
    double n = value.number;
    if (type.text == "u8") {
        // The cast truncates toward zero, so the open bounds admit just what lands in 0..255: -0.5
        // becomes 0 and 255.9 becomes 255. Written as a negated test, it also refuses NaN, for
        // which both comparisons are false.
        if (!(n > -1.0 && n < 256.0)) return false;
        uint8_t v = static_cast<uint8_t>(n);
        return companion_manager_write(at, &v, sizeof v);
    }
    if (type.text == "i32") {
        // The same scheme for 32 bits: the bounds lie one outside the int32_t range, and a double
        // holds both exactly.
        if (!(n > -2147483649.0 && n < 2147483648.0)) return false;
        int32_t v = static_cast<int32_t>(n);
        return companion_manager_write(at, &v, sizeof v);
    }
    if (type.text == "f64") return companion_manager_write(at, &value.number, sizeof value.number);
    return false;
}

// Sends a registered message to the simulator's main window as an outside program does: WM_COPYDATA whose
// dwData is the message id, delivered (and hooked) on this thread before the send returns.
void send_copydata(const char* message_name, const void* data, uint32_t size) {
    plat::Window window = plat::find_window("FS98MAIN", nullptr);
    // Without the window nothing is sent, and messages_sent stays as it was.
    if (!window) return;
    // This record and the caller's buffer live on the stack, which is enough only because the send
    // below is synchronous. A posted message would outlive them.
    plat::CopyData cd{plat::register_window_message(message_name), size, data};
    ++g_sim.messages_sent;
    plat::send_message(window, plat::kWmCopyData, 0, reinterpret_cast<intptr_t>(&cd));
}

// The command record is 32 bytes; the sender declares 34, the last two zero.
void send_command(const std::vector<ScenarioArg>& a) {
    uint8_t buffer[34] = {};
    int32_t id = static_cast<int32_t>(a[0].number);
    double fields[3] = {a[1].number, a[2].number, a[3].number};
    std::memcpy(buffer, &id, sizeof id);
    // The id fills bytes 0..3, bytes 4..7 stay zero as padding, and the three doubles start at 8,
    // 16 and 24, ending at byte 32.
    std::memcpy(buffer + 8, fields, sizeof fields);
    sim_log("send command %d play %.6g value %.6g value2 %.6g", id, fields[0], fields[1], fields[2]);
    send_copydata("Jexa737VIZ_MSG_GAU", buffer, sizeof buffer);
}

// The 49-byte failure record: index, mode, timer in seconds, then zeros up to the active byte.
void send_failure(const std::vector<ScenarioArg>& a) {
    uint8_t buffer[49] = {};
    int32_t head[3] = {static_cast<int32_t>(a[0].number), static_cast<int32_t>(a[1].number),
                       static_cast<int32_t>(a[2].number)};
    // Three 32-bit integers fill bytes 0..11. The active flag is the last byte, 48, so bytes
    // 12..47 keep the zeros of the initialiser.
    std::memcpy(buffer, head, sizeof head);
    buffer[48] = static_cast<uint8_t>(static_cast<int32_t>(a[3].number));
    sim_log("send failure %d mode %d timer %d active %u", head[0], head[1], head[2], buffer[48]);
    send_copydata("Jexa737VIZ_FAILURE_MSG_SDK", buffer, sizeof buffer);
}

constexpr int32_t kCduFirstId = 1149;   // CDU 1's first key; CDU 2's are 72 further
constexpr int32_t kCduIdStride = 72;
// Each array holds both CDUs back to back, at one byte a cell. One screen is 14 * 24 = 336 cells,
// so text at 1068 plus 2 * 336 gives size at 1740, and another 672 gives colour at 2412.
constexpr size_t kSdkCduText = 1068, kSdkCduSize = 1740, kSdkCduColour = 2412, kCduCells = 14 * 24;

// CDU keys pressed by cdu-key, released at the start of the next frame.
std::vector<int32_t> g_cdu_releases;

// Value 0 presses the key and value 1 releases it, as the callers use it. Each press needs a
// matching release with the same id.
void send_cdu_key(int32_t id, double value) {
    send_command({ScenarioArg{false, static_cast<double>(id), {}}, ScenarioArg{false, 1.0, {}},
                  ScenarioArg{false, value, {}}, ScenarioArg{false, 0.0, {}}});
}

// CDUs count from 1. Key offset 5 on CDU 2 is 1149 + 1 * 72 + 5 = 1226.
int32_t cdu_key_id(const ScenarioArg& cdu, int32_t offset) {
    return kCduFirstId + (static_cast<int32_t>(cdu.number) - 1) * kCduIdStride + offset;
}

// 14 text rows, 14 size rows (L large, s small) and 14 colour rows of a hex digit a cell.
bool write_cdu_text(int32_t cdu) {
    char text[kCduCells];
    uint8_t size[kCduCells], colour[kCduCells];
    // CDU 1 starts at cell 0 and CDU 2 at cell 336 of each array.
    size_t at = (cdu - 1) * kCduCells;
    // All three arrays must be readable before a file is created, so a failed read leaves no
    // partial picture behind.
    if (!companion_read_sdk(kSdkCduText + at, text, sizeof text) || !companion_read_sdk(kSdkCduSize + at, size, sizeof size) ||
        !companion_read_sdk(kSdkCduColour + at, colour, sizeof colour))
        return false;
    std::string out;
    for (size_t i = 0; i < kCduCells; ++i) {
        char c = text[i];
        // Bytes outside printable ASCII become spaces, which keeps every row exactly 24 characters
        // wide. Where char is signed, bytes from 0x80 up are negative and fail the first test.
        out += c >= ' ' && c < 0x7F ? c : ' ';
        if (i % 24 == 23) out += '\n';
    }
    for (size_t i = 0; i < kCduCells; ++i) {
        out += size[i] ? 's' : 'L';
        if (i % 24 == 23) out += '\n';
    }
    for (size_t i = 0; i < kCduCells; ++i) {
        // Only the low four bits select the digit, so the index stays within the 16 characters.
        out += "0123456789abcdef"[colour[i] & 0xF];
        if (i % 24 == 23) out += '\n';
    }
    char name[48];
    std::snprintf(name, sizeof name, "/CDU%d_%05" PRId64 ".txt", cdu, g_sim.frame);
    std::string path = g_sim.out_dir + name;
    // Binary mode keeps '\n' a single byte on Windows too, so the 42 rows of 25 bytes always come
    // to 1050.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Buffered data may fail to reach the disk only at close, so that result counts too. fclose
    // stands first in the expression so that it runs even after a short write.
    ok = std::fclose(f) == 0 && ok;
    sim_log("cdu-text %s", path.c_str());
    return ok;
}

// Takes the values that conditions are tested against. Altitude is converted from metres to feet,
// so 3048 m reads 10000, and has_gs tells whether gs_dots holds a real glide slope reading.
AircraftNow aircraft_now() {
    const fm::FlightModel& m = aircraft();
    AircraftNow now{m.state().alt_m / 0.3048, m.ias_kt(), false, 0.0};
    now.has_gs = nav1_glide_slope_dots(&now.gs_dots);
    return now;
}

// The commands that wait for a condition, in the order they began to wait.
std::vector<const ScenarioCommand*> g_waiting;

// Order matters here: releases owed from the previous frame go first, then newly due commands,
// then waiting ones. The scenario must be sorted by frame, since the scan stops at the first later
// command, and *next carries the position between calls. The vector must also stay unchanged
// during the run, because g_waiting holds pointers into it.
void apply_due(const std::vector<ScenarioCommand>& scenario, size_t* next, int64_t frame) {
    std::vector<int32_t> releases;
    // Swapping empties the shared list before any command runs, so keys pressed below are released
    // next frame and not in this one. A key pressed in two successive frames thus sees its release
    // in between.
    releases.swap(g_cdu_releases);
    for (int32_t id : releases) send_cdu_key(id, 1.0);
    // Using <= also picks up commands whose frame has already passed.
    while (*next < scenario.size() && scenario[*next].frame <= frame) {
        const ScenarioCommand& cmd = scenario[(*next)++];
        if (cmd.when == kWhenAlways) apply_scenario_command(cmd);
        else g_waiting.push_back(&cmd);
    }
    if (g_waiting.empty()) return;
    // Read once, after the unconditional commands have acted. Every waiting command in this frame
    // is judged on the same values, even if an earlier one moves the aircraft.
    const AircraftNow now = aircraft_now();
    size_t kept = 0;
    for (const ScenarioCommand* cmd : g_waiting) {
        // Commands still waiting slide down over those that ran, which keeps their order. With A,
        // B and C waiting and only B holding, A and C end up in slots 0 and 1 and the resize
        // leaves two. Each command therefore runs at most once per wait.
        if (!condition_holds(*cmd, now)) {
            g_waiting[kept++] = cmd;
            continue;
        }
        sim_log("scenario line %d: its condition holds", cmd->line);
        apply_scenario_command(*cmd);
    }
    g_waiting.resize(kept);
}

// Named by the frame, in the output folder: a scenario names no path of its own.
void dump_blocks(const ScenarioCommand& cmd, const char* prefix, const char* what, const char* blocks,
                 bool (*dump)(const char*)) {
    // The frame is padded to five digits, so files sort by time: prefix SDK at frame 90 gives
    // SDK_00090.bin.
    char name[48];
    std::snprintf(name, sizeof name, "/%s_%05" PRId64 ".bin", prefix, g_sim.frame);
    std::string path = g_sim.out_dir + name;
    if (dump(path.c_str()))
        sim_log("%s %s", what, path.c_str());
    else
        std::fprintf(stderr, "jexa-sim: line %d: no %s to write (with --companion only)\n", cmd.line, blocks);
}

}  // namespace

// Arguments are indexed by position, mostly without a look at their count, so the command must
// already carry what its kind needs. A command that can't be carried out reports its scenario line
// on stderr where a result is checked, and the run goes on.
void apply_scenario_command(const ScenarioCommand& cmd) {
    const std::vector<ScenarioArg>& a = cmd.args;
    switch (cmd.kind) {
    case kCmdToken: {
        int32_t id = static_cast<int32_t>(a[0].number);
        if (a[1].is_text) {
            // An id holds either a text or a number: setting one erases the other from its table.
            g_sim.token_texts[id] = a[1].text;
            g_sim.tokens.erase(id);
        } else {
            g_sim.tokens[id] = a[1].number;
            g_sim.scenario_tokens[id] = a[1].number;
            g_sim.token_texts.erase(id);
            // The flight model writes its tokens every frame; the simulator's autopilot master is its state.
            if (id == 123) aircraft().set_autopilot_master(a[1].number);
        }
        break;
    }
    case kCmdVar: {
        std::string key = aircraft_var_key(a[0].text, a[1].text, static_cast<int32_t>(a[2].number));
        // The value goes under the same key into two tables, the live one and a record of what the
        // scenario itself set.
        g_sim.aircraft_vars[key] = a[3].number;
        g_sim.scenario_vars[key] = a[3].number;
        break;
    }
    case kCmdSimvar: {
        // Texts and positions are asked for without units.
        bool unitless = a[2].is_text || a.size() == 5;
        g_sim.simvars[simvar_key(a[0].text, unitless ? "" : a[1].text)] = value_of(a, 2);
        break;
    }
    case kCmdPause:
        // The event is only queued here and goes out with sc_deliver_frame later in the frame,
        // while the aircraft is paused at once.
        sc_queue_event("Pause", a[0].number != 0.0 ? 1 : 0);
        aircraft_pause(a[0].number != 0.0);
        break;
    case kCmdSlew:
        aircraft_slew(a[0].number != 0.0);
        break;
    case kCmdTitle:
        g_sim.simvars[simvar_key("TITLE", "")] = value_of(a, 0);
        break;
    case kCmdSend:
        send_command(a);
        break;
    case kCmdFailure:
        send_failure(a);
        break;
    case kCmdSound:
        sc_queue_event("Sound", a[0].number != 0.0 ? 1 : 0);
        break;
    case kCmdView:
        sc_queue_event("View", static_cast<uint32_t>(static_cast<int32_t>(a[0].number)));
        break;
    case kCmdCalc:
        g_sim.calculator_texts[a[0].text] = a[1].text;
        break;
    case kCmdNamed:
        // Registering by name yields the id that the setter needs, so a scenario can set a
        // variable before any gauge has registered it.
        g_gauge_api.set_named_variable_value(g_gauge_api.register_named_variable(a[0].text.c_str()), a[1].number);
        break;
    case kCmdWindow:
        panel_set_window(static_cast<uint32_t>(a[0].number), a[1].number != 0.0);
        break;
    case kCmdClick: {
        int32_t x = static_cast<int32_t>(a[1].number), y = static_cast<int32_t>(a[2].number);
        // Press and release arrive within the same frame, with no module update between them. A
        // button that must stay down across frames needs separate mouse commands.
        panel_mouse(a[0].text, x, y, plat::kMouseLeftSingle);
        panel_mouse(a[0].text, x, y, plat::kMouseLeftRelease);
        break;
    }
    case kCmdMouse:
        panel_mouse(a[0].text, static_cast<int32_t>(a[1].number), static_cast<int32_t>(a[2].number),
                    static_cast<uint32_t>(a[3].number));
        break;
    case kCmdKey:
        panel_key(static_cast<uint32_t>(a[0].number), static_cast<uint32_t>(a[1].number), 0);
        break;
    case kCmdKeyHold:
        // The same call as for a plain key, which passes 0 as the last argument.
        panel_key(static_cast<uint32_t>(a[0].number), static_cast<uint32_t>(a[1].number),
                  static_cast<int32_t>(a[2].number));
        break;
    case kCmdSnapshot:
        if (panel_snapshot(a[0].text) == 0)
            std::fprintf(stderr, "jexa-sim: line %d: no picture of %s\n", cmd.line, a[0].text.c_str());
        break;
    case kCmdManagerRequest:
        companion_manager_request(int_arg(a[0]), a[1].text);
        break;
    case kCmdManagerFailure:
        companion_manager_failure(int_arg(a[0]), int_arg(a[1]));
        break;
    case kCmdManagerKey:
        companion_manager_key(int_arg(a[0]), int_arg(a[1]), int_arg(a[2]));
        break;
    case kCmdManagerGround:
        companion_manager_ground_item(int_arg(a[0]), int_arg(a[1]));
        break;
    case kCmdManagerPushback:
        companion_manager_pushback(int_arg(a[0]), a[1].number);
        break;
    case kCmdManagerWrite:
        if (!manager_write_typed(a[0], a[1], a[2]))
            std::fprintf(stderr, "jexa-sim: line %d: manager block not written\n", cmd.line);
        break;
    case kCmdKeyEvent:
        send_key_event(static_cast<uint32_t>(static_cast<int32_t>(a[0].number)),
                       static_cast<uint32_t>(static_cast<int32_t>(a[1].number)));
        break;
    case kCmdCduKey: {
        int32_t offset = 0;
        cdu_key_offset_of(a[1].text, &offset);
        send_cdu_key(cdu_key_id(a[0], offset), 0.0);
        // The release waits for the next apply_due, so the module gets an update with the key
        // down.
        g_cdu_releases.push_back(cdu_key_id(a[0], offset));
        break;
    }
    case kCmdCduType:
        for (char c : a[1].text) {
            int32_t offset = 0;
            cdu_char_offset_of(c, &offset);
            // Each character is pressed and released at once, so a whole line is typed within one
            // frame and nothing is left in g_cdu_releases.
            send_cdu_key(cdu_key_id(a[0], offset), 0.0);
            send_cdu_key(cdu_key_id(a[0], offset), 1.0);
        }
        break;
    case kCmdCduText:
        if (!write_cdu_text(static_cast<int32_t>(a[0].number)))
            std::fprintf(stderr, "jexa-sim: line %d: no CDU screen to write (the SDK block needs --companion)\n", cmd.line);
        break;
    case kCmdSdkDump: return dump_blocks(cmd, "SDK", "sdk-dump", "SDK blocks", companion_dump_sdk);
    case kCmdManagerDump: return dump_blocks(cmd, "MANAGER", "manager-dump", "manager block", companion_dump_manager);
    case kCmdPlace:
        aircraft_place(a[0].number, a[1].number, a[2].number, a[3].number, a[4].number, a[5].text == "ground");
        break;
    case kCmdWeight:
        aircraft().set_weight(a[0].number);
        break;
    case kCmdWind:
        aircraft().set_wind(a[0].number, a[1].number);
        break;
    case kCmdIsa:
        aircraft().set_isa(a[0].number);
        break;
    case kCmdElevation:
        if (a[0].is_text) {
            g_ground_tiles.open(terrain_tile_folder(plat::documents_folder()));
            // Set at once, so commands later in the same frame already see the ground. After that
            // run_frames refreshes it while the tiles are open.
            aircraft().set_elevation(g_ground_tiles.elevation_ft(aircraft().state().lat_deg, aircraft().state().lon_deg));
        } else {
            // The tiles must close first: while they are open, run_frames would overwrite the
            // fixed elevation right after the commands of this frame.
            g_ground_tiles.close();
            aircraft().set_elevation(a[0].number);
        }
        break;
    case kCmdEngines:
        aircraft().set_engines(a[0].number != 0.0);
        break;
    case kCmdFly:
        // The number is optional and defaults to 0.
        aircraft_fly(a[0].text, a.size() > 1 ? a[1].number : 0.0);
        break;
    case kCmdThrottle:
        throttle_levers(a[0].number);
        break;
    case kCmdTraffic:
        traffic_set(int_arg(a[0]), a[1].text, a[2].number, a[3].number, a[4].number, a[5].number, a[6].number,
                    a[7].number);
        sim_log("traffic %d \"%s\"", int_arg(a[0]), a[1].text.c_str());
        break;
    case kCmdTrafficOff:
        traffic_remove(int_arg(a[0]));
        sim_log("traffic-off %d", int_arg(a[0]));
        break;
    case kCmdWxActive:
        weather_active(a[0].number != 0.0);
        sim_log("wx-active %d", a[0].number != 0.0 ? 1 : 0);
        break;
    case kCmdWxShear:
        weather_shear(a[0].number, a[1].number, a[2].number);
        sim_log("wx-shear %.6f %.6f %.0f", a[0].number, a[1].number, a[2].number);
        break;
    case kCmdWxCell:
        weather_cell(a[0].number, a[1].number, a[2].number, a[3].number);
        sim_log("wx-cell %.6f %.6f %.1f %.0f", a[0].number, a[1].number, a[2].number, a[3].number);
        break;
    default:
        break;
    }
}

// Nothing in the loop clears the flag. A request made before the first frame therefore runs no
// frames, but pre-initialise and disconnect still take place.
void request_stop() { g_stop = 1; }

namespace {
// A headless frame whose threads did not finish in time: going on would make the run depend on the machine's
// load, so it ends there and says why.
int64_t stalled(int64_t frame, const char* what) {
    // Returns the frame it was given so that run_frames can return it directly. Because that skips
    // the normal end of the loop, the module is disconnected here.
    sim_log("frame %lld: %s after %u s: the run stops", static_cast<long long>(frame), what, kFrameWorkTimeoutMs / 1000);
    std::fprintf(stderr, "jexa-sim: frame %lld: %s after %u s\n", static_cast<long long>(frame), what,
                 kFrameWorkTimeoutMs / 1000);
    g_frames_stalled = true;
    module_service(plat::kServiceDisconnect);
    return frame;
}
}  // namespace

bool frames_stalled() { return g_frames_stalled; }

namespace {
FrameCosts g_costs;
double seconds_between(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}
}  // namespace

const FrameCosts& frame_costs() { return g_costs; }

// Frame 0 commands run before the module's pre-initialise, so it starts with the scenario's
// variables already in place. The clock for costs and realtime pacing starts after that, which
// leaves start-up time out of both.
int64_t run_frames(const LoopSettings& settings, const std::vector<ScenarioCommand>& scenario) {
    size_t next = 0;
    g_waiting.clear();
    g_sim.frame = 0;
    apply_due(scenario, &next, 0);
    module_service(plat::kServicePreInitialize);
    log_new_reports();
    auto start = std::chrono::steady_clock::now();
    g_costs = FrameCosts{};
    // A negative frame count is taken as 0, since as a size_t it would ask for an enormous block.
    g_costs.update_seconds.reserve(static_cast<size_t>(settings.frames > 0 ? settings.frames : 0));
    int64_t frame = 0;
    while (frame < settings.frames && !g_stop) {
        // Frames count from 1, and g_sim.frame is set before the commands because dump and CDU
        // file names use it.
        g_sim.frame = ++frame;
        apply_due(scenario, &next, frame);
        // Done after the commands and before the flight model step, so the step uses the ground
        // under a newly placed aircraft.
        if (g_ground_tiles.is_open())
            aircraft().set_elevation(g_ground_tiles.elevation_ft(aircraft().state().lat_deg, aircraft().state().lon_deg));
        flight_model_step();
        companion_frame();
        // Whole milliseconds alternate to carry the fraction: frame 1 takes 55, frame 2 takes 56,
        // and 18 frames make exactly 1000.
        traffic_step(frame_ms(frame) / 1000.0);
        weather_frame(aircraft().state().lat_deg, aircraft().state().lon_deg);
        if (settings.realtime)
            std::this_thread::sleep_until(start + std::chrono::microseconds(frame * 1000000 / kFrameRate));
        else if (!plat::advance_clock(frame_ms(frame)))
            return stalled(frame, "a module thread did not sleep again");
        plat::audio::advance(frame_ms(frame));
        // The frame event's writes count with the update they belong to.
        const int64_t writes_before = g_sim.named_writes;
        const int64_t active_before = plat::read_counter("active_updates", 0);
        sc_deliver_frame();
        plat::run_due_timers();
        const auto update = std::chrono::steady_clock::now();
        module_service(plat::kServicePreUpdate);
        module_service(plat::kServicePreDraw);
        // Writes enter the statistics only if the module's active_updates counter moved during
        // this frame. Idle frames would otherwise pull the average per update down.
        if (plat::read_counter("active_updates", 0) != active_before) {
            const int64_t writes = g_sim.named_writes - writes_before;
            ++g_sim.named_write_updates;
            g_sim.named_writes_in_updates += writes;
            g_sim.named_writes_most = std::max(g_sim.named_writes_most, writes);
        }
        // Times only the two services above. Event delivery and timers ran before the stamp was
        // taken.
        g_costs.update_seconds.push_back(seconds_between(update, std::chrono::steady_clock::now()));
        // Refreshed each frame, so a run that stalls in the wait below still has a figure. It is
        // read before that wait, so the last frame's wait isn't included.
        g_costs.wall_seconds = seconds_between(start, std::chrono::steady_clock::now());
        // Without realtime pacing, the next frame may not start until the module's threads have
        // finished this one, or results would vary with machine load. A realtime run doesn't wait.
        if (!settings.realtime && !plat::wait_frame_work(kFrameWorkTimeoutMs))
            return stalled(frame, "the module's frame work was still owed");
        log_new_reports();
        if (frame % kProgressEvery == 0)
            std::fprintf(stderr, "jexa-sim: frame %lld of %lld\n", static_cast<long long>(frame),
                         static_cast<long long>(settings.frames));
    }
    // Reached after the last frame or a stop request. Reports are collected once more afterwards,
    // since the module may still write some while it disconnects.
    module_service(plat::kServiceDisconnect);
    log_new_reports();
    g_ground_tiles.close();
    return frame;
}

}  // namespace host
