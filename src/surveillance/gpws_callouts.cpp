/*
 * Speaks the altitude call-outs, runs the aural self-test and works out the ground proximity
 * lamps. Its state is kept in the globals below, among them counters that rest at -1 and are moved
 * once per update. gpws_modes_step calls the steps in a fixed order: the panel step counts down
 * and may start a test, the test step plays or advances it, the call-outs compare this update's
 * altitude with the last one, and the lights come at the end because they read the test state and
 * alert code the others leave. Call-outs give way to priority aurals; the self-test does not look
 * at them.
 */
#include "surveillance/gpws_callouts.h"
#include "base/load_values.h"

#include <cmath>
#include <iterator>

#include "autoflight/autoflight.h"
#include "controls/panel_steps.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/warning_panel_records.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_values.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "sound/sound_buffer.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "state/options.h"
#include "surveillance/airport_map.h"
#include "surveillance/egpws_lookahead.h"
#include "surveillance/gpws_modes.h"
#include "surveillance/gpws_records.h"
#include "systems/air_ground.h"
#include "systems/efis_clocks.h"
#include "systems/irs_model.h"
#include "systems/lamp_level.h"
#include "systems/nav_radios.h"
#include "systems/power_gate.h"

int32_t g_gpws_test_state = kGpwsTestIdle;
int32_t g_gpws_test_step_timer = -1;
int32_t g_gpws_test_long_timer = -1;
uint32_t g_gpws_test_cursor;
int32_t g_gpws_test_hold = -1;
int32_t g_gpws_test_hold_frames = -1;
uint8_t g_gpws_test_stop_armed[2] = {1, 1};
// A lock-out blocks its call-out only from 1 up, so -1 is at rest. The list needs one entry for
// each GpwsCallout.
int32_t g_gpws_callout_lockout[kGpwsCalloutCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
uint8_t g_gpws_2500_armed;
double g_gpws_baro_prev;
uint8_t g_gpws_inop_light;
uint8_t g_runway_inop_light;
uint8_t g_runway_awareness_inop;
int32_t g_runway_inhibit_timer = 1080;
uint8_t g_below_gs_active[2];
uint8_t g_below_gs_light[2];
uint8_t g_terrain_fail;

namespace {

constexpr int32_t kStepPause = 10;
constexpr int32_t kHoldUpdates = 54;
constexpr int32_t kHoldLights = 51;          // SYS TEST held this long lights GPWS INOP
constexpr int32_t kRunwayInhibitUpdates = 1080;
constexpr uint32_t kCursorInopFrom = 2'340'000;   // the test aural's end, where GPWS INOP lights
constexpr uint32_t kCursorGlideslopeTo = 120'000; // the test aural's opening, which lights BELOW G/S
constexpr int kBrkGpwsLights = 273, kBrkGpwsLights1 = 239, kBusGpwsLights1 = 40, kBrkGpwsLights2 = 237,
              kBusGpwsLights2 = 32;

struct TestState {
    const char* word;
    uint8_t Options::*option;   // null: always part of the test
};
// Indexed by test state, so the order of the rows is the order of the test. Row 0 only fills the
// gap below kGpwsTestFirst. The first and last rows have no option, which keeps both test aurals
// in the sequence whatever call-outs are switched off.
constexpr TestState kTestStates[kGpwsTestLast + 1] = {
    {nullptr, nullptr},
    {"GPWS_test", nullptr},
    {"CallOut_ApproachMinimums", &Options::GPWS_ApproachMins},
    {"CallOut_Minimums", &Options::GPWS_Mins},
    {"CallOut_2500", &Options::GPWS_2500},
    {"CallOut_1000", &Options::GPWS_1000},
    {"CallOut_500", &Options::GPWS_500},
    {"CallOut_400", &Options::GPWS_400},
    {"CallOut_300", &Options::GPWS_300},
    {"CallOut_200", &Options::GPWS_200},
    {"CallOut_100", &Options::GPWS_100},
    {"CallOut_50", &Options::GPWS_50},
    {"CallOut_40", &Options::GPWS_40},
    {"CallOut_30", &Options::GPWS_30},
    {"CallOut_20", &Options::GPWS_20},
    {"CallOut_10", &Options::GPWS_10},
    {"GPWS_test1", nullptr},
};
constexpr const char* kTestAurals[2] = {"GPWS_test", "GPWS_test1"};

bool test_running() { return g_gpws_test_state != kGpwsTestIdle; }
bool irs_navigating() { return g_irs_nav[0] || g_irs_nav[1]; }
uint32_t position_of(const char* word) { return sound_slot_position(sound_slot(word)); }

bool enabled(int32_t state) {
    const uint8_t Options::*option = kTestStates[state].option;
    return option == nullptr || g_options.*option != 0;
}

// The state after `state`, skipping the call-outs whose option is off; idle after the last.
int32_t next_state(int32_t state) {
    // From state 3, with GPWS_2500 and GPWS_1000 off and GPWS_500 on, this passes 4 and 5 and
    // gives 6. State 16 has no option, so idle is reached only after it.
    for (int32_t s = state + 1; s <= kGpwsTestLast; ++s)
        if (enabled(s)) return s;
    return kGpwsTestIdle;
}

// Leaves the long timer alone, so the displays' test picture runs its own length even when the
// sequence stops early.
void end_test() {
    g_gpws_test_state = kGpwsTestIdle;
    g_gpws_test_step_timer = -1;
}

void test_button(bool on_ground) {
    if (g_gpws_test_hold >= 0) --g_gpws_test_hold;
    if (!g_gpws_test_button)
        g_gpws_test_hold_frames = -1;
    else if (!test_running())
        ++g_gpws_test_hold_frames;
    // The release step stands first in the condition so that it runs every update, during a test
    // too. A release while a test runs starts nothing.
    if (!gpws_test_release_step() || test_running()) return;
    egpws_terrain_popup();
    // Only a fault bars the start here. If the computer is inop for another reason, gpws_test_step
    // finds the pause running later in the same update and ends the test at once.
    if (on_ground && !g_gpws_fault) {
        g_gpws_test_long_timer = kGpwsTestUpdates;
        g_gpws_test_state = kGpwsTestFirst;
        g_gpws_test_step_timer = kStepPause;
    } else {
        g_gpws_test_state = g_gpws_test_step_timer = g_gpws_test_long_timer = g_gpws_test_hold = -1;
    }
}

bool crosses_down(double prev, double now, double x) { return prev > x && x > now; }

// A call-out whose crossing holds: it plays unless a priority aural is sounding or its lock-out runs.
void attempt(GpwsCallout lockout, const char* word) {
    // The lock-out is taken only when the word is played. Set to 180 and lowered once per update,
    // it bars the same word for about ten seconds, so an altitude wavering around the height does
    // not repeat it. A refused crossing is not kept for later.
    if (gpws_priority_sounds_playing() != 0 || g_gpws_callout_lockout[lockout] >= 1) return;
    g_gpws_callout_lockout[lockout] = kCalloutLockout;
    sound_play(word, 1);
}

// Minimums against one altitude; true when a crossing held.
bool minimums_on(double prev, double now, double minimums) {
    // With minimums of 200 the first call is due on passing 280 and the second on passing 200.
    // Both give true even when attempt stays silent, so no numbered call-out takes their place in
    // that update.
    if (g_options.GPWS_ApproachMins && crosses_down(prev, now, minimums + 80.0)) {
        attempt(kCalloutApproachMinimums, "CallOut_ApproachMinimums");
        return true;
    }
    if (g_options.GPWS_Mins && crosses_down(prev, now, minimums)) {
        attempt(kCalloutMinimums, "CallOut_Minimums");
        return true;
    }
    return false;
}

// Takes the minimums from side 0's panel and compares them with the altitude its mode asks for:
// the radio altitude, or the barometric altitude against the one gpws_callouts stored last. A
// setting of -1000 means no minimums.
bool minimums(double ra, double ra_prev, bool baro_valid, double baro) {
    if (!g_efis_panel_ok[0]) return false;
    constexpr int32_t kUnset = -1000;
    if (g_efis_mins_mode[0] == MinsMode::kRadio && g_efis_radio_mins[0] != kUnset &&
        minimums_on(ra_prev, ra, g_efis_radio_mins[0]))
        return true;
    return g_efis_mins_mode[0] == MinsMode::kBaro && g_efis_baro_mins[0] != kUnset && baro_valid &&
           minimums_on(g_gpws_baro_prev, baro, g_efis_baro_mins[0]);
}

// On a glideslope every receiver agrees with: the 500 call-out would only repeat what the approach shows.
bool smart_500_suppressed() {
    // Stays false when both glideslope flags read 0, so without a glideslope the 500 is still
    // spoken.
    bool any = false;
    for (int r = 0; r < 2; ++r) {
        const double a = tok(r == 0 ? kTokNav1Signal : kTokNav2Signal);
        const double b = tok(r == 0 ? kTokNav1GsFlag : kTokNav2GsFlag);
        const auto flags = static_cast<uint32_t>(tok(r == 0 ? kTokNav1Flags : kTokNav2Flags));
        if (a != 0.0 && (flags & 0x20u)) return false;
        // A receiver without the flag has no say. One with it must have its needle within 100, so
        // a single receiver far off brings the call-out back.
        if (b == 0.0) continue;
        if (std::fabs(tok(r == 0 ? kTokNav1GsNeedle : kTokNav2GsNeedle)) > 100.0) return false;
        any = true;
    }
    return any;
}

struct Numbered {
    uint8_t Options::*option;   // null: always spoken
    double feet;
    GpwsCallout lockout;
    const char* word;
};
// At most one row is spoken per update, the first in table order whose height is crossed. A drop
// from 55 to 35 ft in one update crosses 50 and 40, and speaks 40 because that row stands earlier.
constexpr Numbered kNumbered[] = {
    {&Options::GPWS_100, 100.0, kCallout100, "CallOut_100"},   {&Options::GPWS_1000, 1000.0, kCallout1000, "CallOut_1000"},
    {&Options::GPWS_20, 20.0, kCallout20, "CallOut_20"},       {&Options::GPWS_200, 200.0, kCallout200, "CallOut_200"},
    {&Options::GPWS_30, 30.0, kCallout30, "CallOut_30"},       {&Options::GPWS_300, 300.0, kCallout300, "CallOut_300"},
    {&Options::GPWS_40, 40.0, kCallout40, "CallOut_40"},       {&Options::GPWS_400, 400.0, kCallout400, "CallOut_400"},
    {&Options::GPWS_50, 50.0, kCallout50, "CallOut_50"},       {&Options::GPWS_500, 500.0, kCallout500, "CallOut_500"},
    {nullptr, 60.0, kCallout60, "CallOut_60"},
};

// The second side serves only when the first is invalid, and 0 is written when neither is valid.
// gpws_callouts stores that 0 as the previous altitude, so the first valid reading after a gap
// cannot look like a descent through positive minimums.
bool baro_altitude(double* feet) {
    const int side = g_adiru[0].altitude_valid ? 0 : 1;
    *feet = g_adiru[side].altitude_valid ? g_adiru[side].altitude : 0.0;
    return g_adiru[side].altitude_valid != 0;
}

}  // namespace

void gpws_test_hold_start() {
    if (!test_running()) g_gpws_test_hold = kHoldUpdates;
}

void gpws_panel_and_test_start(bool on_ground) {
    gpws_panel_timers_step();
    // Counted before test_button, so a test started in this update keeps the full 864 for its
    // first pass.
    if (g_gpws_test_long_timer >= 0) --g_gpws_test_long_timer;
    test_button(on_ground);
    for (int32_t& t : g_gpws_callout_lockout)
        if (t >= 0) --t;
}

void gpws_test_step() {
    if (g_gpws_inop) {
        for (int a = 0; a < 2; ++a) {
            // The mark falls with the stop and rises again once the computer works, which limits
            // each aural to one stop per inop spell. Position 0 means it is not sounding and
            // leaves the mark up.
            if (!g_gpws_test_stop_armed[a] || position_of(kTestAurals[a]) == 0) continue;
            sound_stop(kTestAurals[a]);
            g_gpws_test_stop_armed[a] = 0;
        }
        if (g_gpws_test_step_timer >= 0) end_test();
        return;
    }
    g_gpws_test_stop_armed[0] = g_gpws_test_stop_armed[1] = 1;
    if (!test_running()) return;
    int32_t& timer = g_gpws_test_step_timer;
    // A missing buffer reads position 0: its state counts as finished.
    if (timer < 0 && position_of(kTestStates[g_gpws_test_state].word) == 0) {
        g_gpws_test_state = next_state(g_gpws_test_state);
        if (!test_running()) return end_test();
        timer = kStepPause;
    }
    // The pause of 10 runs down to 0, the aural starts and the timer goes to -1, which lets the
    // next update look for the aural's end. Advancing to another state sets the pause again.
    if (timer == 0) sound_play(kTestStates[g_gpws_test_state].word, 1);
    if (timer >= 0) --timer;
}

void gpws_test_cursor_and_v1(bool on_ground) {
    // While the long timer runs but the aural has no buffer, the cursor keeps its last value.
    if (g_gpws_test_long_timer < 0)
        g_gpws_test_cursor = 0;
    else if (const int32_t slot = sound_slot(kTestAurals[0]); sound_buffer(slot))
        g_gpws_test_cursor = sound_slot_position(slot);

    const double was = g_tok_cas.previous.n, now = g_tok_cas.value.n;
    // The comparison includes V1 on the upper side only, so one update catches the rise: with V1
    // at 140, going from 139.6 to 140.0 speaks, and from 140.0 to 141 does not.
    if (!g_gpws_inop && g_v1 > 0.0 && g_v1_set && on_ground && was < g_v1 && g_v1 <= now &&
        (g_deu_ready[0] || g_deu_ready[1]) && g_options.GPWS_V1)
        sound_play("V1", 1);
}

void gpws_callouts(double ra, double ra_prev) {
    double baro;
    const bool baro_valid = baro_altitude(&baro);
    if (ra > 2550.0) g_gpws_2500_armed = 1;
    // The lambda lets each branch end the search with a return while the barometric altitude below
    // is still stored for the next update's minimums.
    [&] {
        if (g_options.GPWS_10 && crosses_down(ra_prev, ra, 10.0)) return attempt(kCallout10, "CallOut_10");
        // Checked before the numbered heights: with radio minimums of 200 and their option on,
        // passing 200 ft belongs to minimums and not to the 200 call-out.
        if (minimums(ra, ra_prev, baro_valid, baro)) return;
        for (const Numbered& n : kNumbered) {
            if ((n.option && !(g_options.*n.option)) || !crosses_down(ra_prev, ra, n.feet)) continue;
            if (n.lockout == kCallout500 && g_options.GPWS_500_Smart && smart_500_suppressed()) return;
            return attempt(n.lockout, n.word);
        }
        if (g_options.GPWS_2500 && g_gpws_2500_armed && crosses_down(ra_prev, ra, 2500.0)) {
            // Disarmed before the aurals are checked, so a 2500 kept silent by a priority aural is
            // not spoken late.
            g_gpws_2500_armed = 0;
            // 2500 keeps no lock-out of its own: the arming above 2550 ft is what keeps it to once a descent.
            if (gpws_priority_sounds_playing() == 0) sound_play("CallOut_2500", 1);
        }
    }();
    g_gpws_baro_prev = baro;
}

void gpws_lights_step(bool airspeed_valid, double airspeed) {
    const bool powered = g_circuit_breakers[kBrkGpwsLights] && (elec_powered(kBrkGpwsLights1, kBusGpwsLights1) ||
                                                                 elec_powered(kBrkGpwsLights2, kBusGpwsLights2));
    const bool on_ground = g_on_ground[0] != 0;

    gpws_inop_lights_timers_step();
    const PushButton& inop_press = g_warning_lights[kLightGpwsInop];
    // A press outside a test sets the hold to 54 and test_button lowers it once per update, so the
    // lamp answers at 50, on the fourth count.
    const bool held_test = g_gpws_test_button && on_ground && !g_gpws_fault && g_gpws_test_hold < kHoldLights;
    if (held_test) egpws_terrain_popup();
    const bool in_test = (g_gpws_test_state == 1 && g_gpws_test_cursor > kCursorInopFrom) || g_gpws_test_state >= 2;
    // One lost side is enough to light GPWS INOP, although g_gpws_inop waits until both radio
    // altimeters, for example, are gone. The displays' TERR FAIL follows g_gpws_inop alone.
    const bool failed = g_gpws_inop || !irs_navigating() || !g_efis_panel_ok[0] || !g_efis_panel_ok[1] ||
                        !g_radio_altimeter_valid[0] || !g_radio_altimeter_valid[1] || g_fmc_failed[0] ||
                        g_fmc_failed[1] || !g_fcc_available[0] || !g_fcc_available[1] || !g_deu_ready[0] ||
                        !g_deu_ready[1];
    g_terrain_fail = g_gpws_inop;
    g_gpws_inop_light = lamp_level(powered, inop_press.timer > 0 || held_test || in_test || failed);

    const PushButton& runway_press = g_warning_lights[kLightRunwayInop];
    // The condition must hold for 1080 updates in a row, about a minute. One update at 250 kt or
    // less, or without a valid airspeed, starts the count over.
    if (g_gpws_inhibit[kInhibitRunway].lever == 1 && airspeed_valid && airspeed > 250.0) {
        if (g_runway_inhibit_timer >= 0) --g_runway_inhibit_timer;
    } else {
        g_runway_inhibit_timer = kRunwayInhibitUpdates;
    }
    g_runway_awareness_inop =
        g_gpws_inop || !irs_navigating() || g_airport_map_state == 2 || g_runway_inhibit_timer < 1;
    g_runway_inop_light = lamp_level(powered, runway_press.timer > 0 || g_runway_awareness_inop);

    if (!g_gpws_powered) return;
    const bool test_opening = g_gpws_test_long_timer > 0 && g_gpws_test_cursor >= 1 &&
                              g_gpws_test_cursor < kCursorGlideslopeTo;
    for (int s = 0; s < 2; ++s) {
        const PushButton& b = g_gs_inhibit_button[s];
        // The confirmation has already run in this update, so the previous code is the one the
        // aurals just acted on, and the lamp goes with it.
        g_below_gs_active[s] = g_gpws_prev_alert_code == kGpwsGlideslope || test_opening;
        const uint8_t held = b.pressed >= kLitPressMark ? kLitPressMark : 0;
        // While the button is held in, lamp levels 0 to 2 become 3 to 5, so one byte carries both
        // brightness and button.
        g_below_gs_light[s] = static_cast<uint8_t>(lamp_level(true, g_below_gs_active[s] || b.timer > 0) + held);
    }
}

LOAD_VALUES(g_below_gs_active, g_below_gs_light, g_gpws_2500_armed, g_gpws_baro_prev, g_gpws_callout_lockout, g_gpws_inop_light,
            g_gpws_test_cursor, g_gpws_test_hold, g_gpws_test_hold_frames, g_gpws_test_long_timer, g_gpws_test_state,
            g_gpws_test_step_timer, g_gpws_test_stop_armed, g_runway_awareness_inop, g_runway_inhibit_timer,
            g_runway_inop_light, g_terrain_fail)
