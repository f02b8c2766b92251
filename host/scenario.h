// Scenario scripts: one command per line, "# comments", "at FRAME COMMAND ARGS...". Frame 0 acts before the
// gauges' pre-initialise, frame n at the start of frame n. Each command is a row of kScenarioCommands.
// "at FRAME when CONDITION VALUE COMMAND ARGS..." waits from FRAME on for the host's aircraft, as the crew acts
// on what it sees rather than on the clock: the command runs once, at the start of the first frame the
// condition holds (FRAME itself when it already does). The conditions are rows of kScenarioConditions.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/panel_file.h"

namespace host {

enum ScenarioKind : int32_t {
    kCmdToken,    // token ID VALUE             (a number, or "text" for a text token)
    kCmdVar,      // var "NAME" UNITS INDEX VALUE
    kCmdSimvar,   // simvar "NAME" UNITS VALUE  (a number, three numbers for a position, or "text")
    kCmdPause,    // pause 1|0
    kCmdSlew,     // slew 1|0
    kCmdTitle,    // title "TEXT"
    kCmdSend,     // send ID PLAY VALUE VALUE2  (a control command, as an outside program sends it)
    kCmdFailure,  // failure INDEX MODE TIMER ACTIVE  (a failure message; the other fields 0)
    kCmdSound,    // sound 1|0
    kCmdView,     // view MODE                  (2 the virtual cockpit)
    kCmdCalc,     // calc "CODE" "TEXT"         (the text result of that calculator code)
    kCmdNamed,    // named "NAME" VALUE         (a named variable, as the model declares it)
    kCmdWindow,   // window IDENT 1|0           (opens or closes a panel window)
    kCmdClick,    // click GAUGE X Y            (left press and release, design pixels of the gauge)
    kCmdMouse,    // mouse GAUGE X Y EVENT      (one event: left, left_release, right, ..., wheel_down)
    kCmdKey,      // key KEY MODIFIERS          (a tap: "A", "BACK", "F1" or a code; "none", "ctrl+shift")
    kCmdKeyHold,  // keyhold KEY MODIFIERS N    (key-down, N auto-repeats, key-up)
    kCmdSnapshot, // snapshot GAUGE             (each instance's element as PNG into the output folder)
    // The manager program's side of its block (with --companion): each sets its field and its flag.
    kCmdManagerRequest,  // manager_request KIND "NAME"   (1 load panel, 2 save panel, 3 load route, 4 save route)
    kCmdManagerFailure,  // manager_failure INDEX SECONDS
    kCmdManagerKey,      // manager_key COMMAND KEY MODIFIERS
    kCmdManagerGround,   // manager_ground ITEM STATE
    kCmdManagerPushback, // manager_pushback REQUEST DISTANCE   (1 start, 2 stop, 3 record only)
    kCmdManagerWrite,    // manager_write OFFSET TYPE VALUE    (u8, i32 or f64 at an offset: options and flags)
    kCmdKeyEvent, // key-event ID VALUE         (as the pilot's joystick or keyboard sends it)
    // The CDUs (1 or 2), through their control commands as send gives them.
    kCmdCduKey,   // cdu-key CDU NAME           (pressed, released the next frame; EXEC, INIT_REF, LSK1L, ...)
    kCmdCduType,  // cdu-type CDU "TEXT"        (each character pressed and released)
    kCmdCduText,  // cdu-text CDU               (the screen from the SDK block into CDU<n>_<frame>.txt; --companion)
    kCmdSdkDump,  // sdk-dump                   (the four SDK blocks as --dump-sdk writes them, into SDK_<frame>.bin)
    kCmdManagerDump,  // manager-dump           (the manager block as --dump-manager writes it, into MANAGER_<frame>.bin)
    // The flight model.
    kCmdPlace,     // place LAT LON ALT HDG KIAS ground|air  (feet, true degrees; in the air trimmed level;
                   // after the first frame it slews for its frame, as the simulator's reposition does)
    kCmdWeight,    // weight KG
    kCmdWind,      // wind DIR KT                 (the direction it blows from, true)
    kCmdIsa,       // isa DEV                     (kelvin off the standard temperature)
    kCmdElevation, // elevation FT | dem          (of the ground under the aircraft; dem: from the terrain tiles,
                   //   every frame)
    kCmdEngines,   // engines 1|0                 (running at once, or stopped)
    kCmdFly,       // fly bank DEG | pitch DEG | fd KIAS | off   (the host pilot; bank right wing down positive;
                   //   fd: rotates at KIAS, then follows the flight director's pitch bar)
    kCmdThrottle,  // throttle F                  (both levers, -1 reverse .. 1)
    kCmdTraffic,   // traffic ID "CALL" LAT LON ALT TRACK KT VS  (another aircraft: feet, true degrees, ft/min)
    kCmdTrafficOff,// traffic-off ID
    kCmdWxActive,  // wx-active 1|0               (the weather program runs; --weather)
    kCmdWxShear,   // wx-shear LAT LON RANGE_M    (the windshear it reports)
    kCmdWxCell,    // wx-cell LAT LON RADIUS_NM PEAK  (a weather cell of its radar pictures)
};

// What a condition compares, as the aircraft was at the end of the frame before.
enum ScenarioWhen : int32_t {
    kWhenAlways,
    kWhenAltBelow,  // alt_below FT     (true altitude above sea level)
    kWhenAltAbove,  // alt_above FT
    kWhenIasBelow,  // ias_below KT
    kWhenIasAbove,  // ias_above KT
    kWhenGsWithin,  // gs_within DOTS   (NAV 1 receives a glide slope this close to its path; one dot 0.35 degrees)
};

struct ConditionSpec {
    const char* word;
    int32_t when;
};
extern const ConditionSpec kScenarioConditions[];
extern const size_t kScenarioConditionCount;

// The host's aircraft as the conditions read it.
struct AircraftNow {
    double alt_ft;
    double ias_kt;
    bool has_gs;
    double gs_dots;   // above the path positive
};

// One argument as written: numbers keep their value, texts their characters.
struct ScenarioArg {
    bool is_text;
    double number;
    std::string text;
};

struct ScenarioCommand {
    int64_t frame;
    int32_t kind;
    int line;
    std::vector<ScenarioArg> args;
    int32_t when = kWhenAlways;
    double when_value = 0.0;
};

bool condition_holds(const ScenarioCommand& cmd, const AircraftNow& now);

struct CommandSpec {
    const char* word;
    int32_t kind;
    // One letter per argument: i integer, n number, b flag 0|1, q quoted text, w word or quoted text,
    // v number or quoted text, V number, three numbers or quoted text (last only), k key, m modifiers,
    // e mouse event, o a number that may be left out (last only).
    const char* pattern;
};
extern const CommandSpec kScenarioCommands[];
extern const size_t kScenarioCommandCount;

// Commands sorted by frame, file order kept within a frame.
bool parse_scenario(const std::string& text, std::vector<ScenarioCommand>* out, ParseError* error);
bool load_scenario(const char* path, std::vector<ScenarioCommand>* out, ParseError* error);

}  // namespace host
