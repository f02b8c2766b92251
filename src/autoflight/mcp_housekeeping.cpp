/*
 * Turns the selected courses, speed, heading, altitude and vertical speed into digit cells for the
 * MCP windows, and keeps the simulator's autopilot values and several panel timers in step.
 * mcp_panel_update runs the display path: it settles the speed-limit flag, handles power loss,
 * decides whether the speed window is open, then fills g_mcp_windows. The other entry points work
 * on shared globals that the knob code writes too. g_mcp_speed holds knots while g_mcp_ias_mach is
 * nonzero and thousandths of Mach otherwise, so the two must change together.
 */
#include "autoflight/mcp_housekeeping.h"
#include "fmc/core/mcp_course_entries.h"
#include "fmc/core/mcp_course_records.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "base/control_primitives.h"
#include "base/countdown.h"
#include "base/numeric.h"
#include "fmc/core/cdu_messages.h"
#include "fmc/core/scratchpad_messages.h"
#include "base/frame_rate.h"
#include "cdu/screen/cdu_screen.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "autoflight/mcp_records.h"
#include "controls/panel_steps.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "fmc/core/fmc_values.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/failures.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

constexpr double kChangeoverAltitude = 26000.0;

void send(uint32_t event, int32_t value) { trigger_key_event(event, static_cast<uint32_t>(value)); }


// Hundreds, tens and units of a value (0 for the places it does not reach).
void three_digits(uint8_t* cells, int32_t v) {
    if (v < 0) v = -v;
    cells[0] = static_cast<uint8_t>(v / 100 % 10);
    cells[1] = static_cast<uint8_t>(v / 10 % 10);
    cells[2] = static_cast<uint8_t>(v % 10);
}

void fill(uint8_t* cells, int n, uint8_t code) {
    for (int i = 0; i < n; ++i) cells[i] = code;
}

// Leaves the sign, decimal-point and speed-flag cells alone, so callers set those themselves.
void all_cells(uint8_t code) {
    McpWindowCells& w = g_mcp_windows;
    for (uint8_t* c : {w.course1, w.course2, w.speed, w.heading}) fill(c, 3, code);
    fill(w.altitude, 5, code);
    fill(w.vs, 4, code);
}

void lights_test_cells() {
    McpWindowCells& w = g_mcp_windows;
    // Twenty ticks lit, then twenty blank: tick 59 leaves 19 and is lit, tick 60 leaves 20 and is
    // blank.
    bool lit = saturate_to_i32(tok(kTokTick18)) % 40 < 20;
    all_cells(lit ? 8 : kMcpCellBlank);
    if (lit) {
        w.altitude[4] = 0;
        w.vs[3] = 0;
    }
    w.vs_sign = lit ? kMcpCellPlus : kMcpCellBlank;
    w.speed_point = lit ? 1 : 0;
    w.speed_flag = lit ? kMcpCellTest : kMcpCellBlank;
}

void speed_cells() {
    McpWindowCells& w = g_mcp_windows;
    if (!g_mcp_speed_window_open) {
        fill(w.speed, 3, kMcpCellBlank);
        w.speed_point = 0;
        return;
    }
    if (g_mcp_ias_mach) {
        three_digits(w.speed, g_mcp_speed);
        w.speed_point = 0;
        return;
    }
    int32_t m = g_mcp_speed < 0 ? 0 : g_mcp_speed;
    int32_t tenths = m / 100 % 10, hundredths = m / 10 % 10;
    // Mach is held in thousandths but shown in hundredths, so the last digit rounds with a carry.
    // For 796, the 6 lifts hundredths from 9 to 10, which becomes 0 and moves tenths from 7 to 8,
    // giving cells 0, 8, 0.
    if (m % 10 >= 5 && ++hundredths == 10) {
        hundredths = 0;
        tenths = (tenths + 1) % 10;
    }
    w.speed[0] = 0;
    w.speed[1] = static_cast<uint8_t>(tenths);
    w.speed[2] = static_cast<uint8_t>(hundredths);
    w.speed_point = 1;
}

void altitude_cells() {
    McpWindowCells& w = g_mcp_windows;
    int32_t a = g_mcp_altitude < 0 ? 0 : g_mcp_altitude;
    // Only the ten-thousands place is blanked: 9500 shows as blank, 9, 5, 0, 0, while 500 keeps a
    // zero in the thousands cell.
    w.altitude[0] = a < 10000 ? kMcpCellBlank : static_cast<uint8_t>(a / 10000 % 10);
    w.altitude[1] = static_cast<uint8_t>(a / 1000 % 10);
    w.altitude[2] = static_cast<uint8_t>(a / 100 % 10);
    w.altitude[3] = static_cast<uint8_t>(a / 10 % 10);
    w.altitude[4] = static_cast<uint8_t>(a % 10);
}

void vs_cells() {
    McpWindowCells& w = g_mcp_windows;
    // The window shows only while V/S is engaged or armed. Both open flags are rewritten here, so
    // the 1 set by afds_vs_wheel_select does not last once neither holds.
    if (g_afds_pitch_mode != PitchMode::kVs && g_afds_pitch_armed != PitchMode::kVs) {
        fill(w.vs, 4, kMcpCellBlank);
        w.vs_sign = kMcpCellBlank;
        w.vs_open = 0;
        g_mcp_vs_window_open = 0;
        return;
    }
    // The cells take the magnitude and the sign has its own cell: -1850 gives 1, 8, 5, 0 with a
    // minus.
    int32_t v = saturate_to_i32(std::fabs(g_mcp_vs)) % 10000;
    w.vs[0] = static_cast<uint8_t>(v / 1000);
    w.vs[1] = static_cast<uint8_t>(v / 100 % 10);
    w.vs[2] = static_cast<uint8_t>(v / 10 % 10);
    w.vs[3] = static_cast<uint8_t>(v % 10);
    w.vs_sign = g_mcp_vs < 0 ? kMcpCellMinus : kMcpCellPlus;
    w.vs_open = 1;
    g_mcp_vs_window_open = 1;   // the wheel sets the window's speed while it shows
}

void speed_flag_cell() {
    bool air = !g_on_ground[0] && !g_on_ground[1];
    uint8_t code = kMcpCellBlank;
    // The flag blinks in the air: blank for the first 10 ticks of each kFramesPerSecond period,
    // lit for the rest. Too fast (1) shows code 8, too slow (2) shows code 10.
    if (air && g_mcp_speed_limit_flag != 0 && std::fmod(tok(kTokTick18), kFramesPerSecond) >= 10)
        code = g_mcp_speed_limit_flag == 1 ? 8 : 10;
    g_mcp_windows.speed_flag = code;
}

// Raises the flag at a limit and drops it only 15 knots back inside, so it does not flicker around
// the limit. A maximum of 340 sets it above 340 and clears it below 325; a low-speed value of 140
// sets it below 135 and clears it above 150. A limit of -1 means no value, and neither raises nor
// clears the flag.
void speed_limit_flag() {
    if (!g_mcp_powered || g_on_ground[0] || g_on_ground[1] || g_frame_count < 16) {
        g_mcp_speed_limit_flag = 0;
        return;
    }
    const double max_speed = g_vmax_speed;
    double speed = mcp_speed_knots();
    double minimum = -1;
    if (g_min_manoeuvre_speed != -1) {
        bool second = g_stick_shaker_speed != -1 && g_speed_limits_valid[0] != 0 && g_speed_limits_valid[1] != 0;
        minimum = (second ? g_stick_shaker_speed : g_min_manoeuvre_speed) - 5;
    }
    uint8_t before = g_mcp_speed_limit_flag;
    if (minimum != -1 && speed < minimum) g_mcp_speed_limit_flag = 2;
    // Tested after the minimum, so the maximum wins if both limits are broken at once.
    if (max_speed != -1 && speed > max_speed) g_mcp_speed_limit_flag = 1;
    // Only the step from 0 to a raised flag leaves V/S for level change; a flag that stays up does
    // not repeat the request on later updates.
    if (before == 0 && g_mcp_speed_limit_flag != 0 && g_afds_pitch_mode == PitchMode::kVs) {
        g_at_mode_request = AtMode::kLvlChg;
        g_afds_pitch_armed = PitchMode::kLvlChg;
        g_speed_reversion_flag = 0;
    }
    if (g_mcp_speed_limit_flag == 1 && max_speed != -1 && speed < max_speed - 15) g_mcp_speed_limit_flag = 0;
    if (g_mcp_speed_limit_flag == 2 && minimum != -1 && speed > minimum + 15) g_mcp_speed_limit_flag = 0;
}

// The MCP unpowered or without a computer: the windows go blank and the simulator's autopilot values are
// driven to their rest values.
bool power_loss() {
    // One available computer is enough to keep a powered panel alive.
    if (g_mcp_powered && (g_fcc_available[0] || g_fcc_available[1])) return false;
    g_mcp_ias_mach = 1;
    g_mcp_speed = 100;
    g_spd_intv = 0;
    g_vnav_alt_latch = 1;
    g_mcp_heading = 0;
    // Each event goes out only while the simulator's value differs, which avoids sending it again
    // on every update. The heading has to be zeroed before it is compared below.
    if (tok(kTokApAirspeed) != 100) send(key_event::kApSpeedSet, 100);
    if (tok(kTokApAltitude) != g_target_altitude) send(key_event::kApAltitudeSet, g_target_altitude);
    if (tok(kTokApHeading) != g_mcp_heading) send(key_event::kApHeadingSet, g_mcp_heading);
    all_cells(kMcpCellBlank);
    g_mcp_windows.speed_flag = g_mcp_windows.vs_sign = kMcpCellBlank;
    g_mcp_speed_window_open = 0;
    g_mcp_vs = 0;
    g_mcp_windows.speed_point = 0;
    g_mcp_windows.vs_open = 0;
    if (tok(kTokApVerticalSpeed) != 0) send(key_event::kApVsSet, 0);
    return true;
}

bool radio_above_400() {
    return (g_radio_altimeter_valid[0] && g_radio_altitude[0] > 400) ||
           (g_radio_altimeter_valid[1] && g_radio_altitude[1] > 400);
}

void speed_window_state() {
    bool vnav = (g_afds_pitch_mode == PitchMode::kVnav || g_at_mode == AtMode::kVnav) && !g_spd_intv && radio_above_400();
    // Go-around closes the window only with both engines running; with one stopped, the speed
    // stays visible unless the VNAV condition closes it.
    bool ga = g_afds_pitch_mode == PitchMode::kGoAround && tok(kTokEngine1Running) != 0 && tok(kTokEngine2Running) != 0;
    g_mcp_speed_window_open = vnav || ga ? 0 : 1;
    // Intervention survives only in VNAV pitch. Clearing it after the test above means the current
    // update still takes it into account.
    if (g_afds_pitch_mode != PitchMode::kVnav) g_spd_intv = 0;
}

}  // namespace

double mcp_speed_knots() {
    if (g_mcp_ias_mach) return g_mcp_speed;
    return mach_to_cas(g_mcp_speed / 1000.0);
}

void mcp_course_sync() {
    int32_t sim1 = saturate_to_i32(tok(kTokNav1Course)), sim2 = saturate_to_i32(tok(kTokNav2Course));
    if (g_frame_count <= 20) {
        mcp_course_set(0, sim1);
        mcp_course_set(1, sim2);
        return;
    }
    // A mismatch sends the event again on each call until the simulator reports the selected
    // course.
    if (g_mcp_course_1 != sim1) send(key_event::kCourse1Set, g_mcp_course_1);
    if (g_mcp_course_2 != sim2) send(key_event::kCourse2Set, g_mcp_course_2);
}

void mcp_timers() {
    mcp_knob_accel_step();

    countdown_step(g_app_button_timer);
    if (running()) countdown_step(g_vnav_restriction_timer);
    countdown_step(g_mcp_alt_knob_timer);
    // alt_hold_reaction raises this flag with a count of 9, and it drops here on expiry. The count
    // stands still while running() is false.
    if (running() && countdown_step(g_pitch_button_timer)) g_pitch_button_flag = 0;
    countdown_step(g_toga_timer);
    countdown_step(g_at_floor_timer);
    countdown_step(g_at_arm_hold_timer);
    countdown_step(g_ap_disc_request_timer);

    mcp_button_release_step();

    countdown_step(g_speed_sync_timer);
    // afds_speed_knob_turned loads the timer with 30, so the FMC's copy keeps the old speed until
    // the count has gone negative, then follows the window again.
    if (g_speed_sync_timer < 0) g_fmc_mcp_speed = g_mcp_speed;
}

void mcp_altitude_to_scratchpad() {
    for (int cdu = 0; cdu < 2; ++cdu) {
        // afds_mcp_altitude_set reloads this timer with 54 as the altitude changes, so the text is
        // written once the changes stop. Page and altitude are tested at expiry because either may
        // have changed during the count.
        if (!countdown_step(g_crz_alt_highlight_timer[cdu])) continue;
        if (g_mcp_altitude <= g_cruise_alt || g_cdu_page_group[cdu] != 4 || g_cdu_subpage[cdu][4] != 1) continue;
        std::snprintf(g_scratchpad[cdu], sizeof g_scratchpad[cdu], "%d", g_mcp_altitude);
        scratchpad_text_shown(cdu);
    }
}

void mcp_ias_mach_changeover() {
    // A channel outside 0 to 3 falls back to 0, which keeps the array index in range.
    int channel = g_ap_channel >= 0 && g_ap_channel <= 3 ? g_ap_channel : 0;
    double now = g_indicated_altitude[channel].value, before = g_indicated_altitude[channel].previous;
    // A crossing needs the previous and current altitudes on either side of the threshold: 25990
    // then 26010 starts the count, while level flight at 26010 does not. The conversion itself
    // waits for the timer.
    if (before < kChangeoverAltitude && now >= kChangeoverAltitude && g_mcp_ias_mach) {
        g_mcp_changeover_timer = 180;
        g_mcp_changeover_dir = 1;
        return;
    }
    if (before > kChangeoverAltitude && now <= kChangeoverAltitude && !g_mcp_ias_mach) {
        g_mcp_changeover_timer = 180;
        g_mcp_changeover_dir = 2;
        return;
    }
    if (!countdown_step(g_mcp_changeover_timer)) return;
    // The unit is tested again at expiry, so if it was already switched during the count there is
    // nothing left to convert.
    if (g_mcp_changeover_dir == 1 && g_mcp_ias_mach) {
        int32_t m = saturate_to_i32(cas_to_mach(g_mcp_speed) * 1000 + 0.5);
        g_mcp_speed = m < 600 ? 600 : m > 820 ? 820 : m;
        g_mcp_ias_mach = 0;
        // The event takes hundredths of Mach: 780 goes out as 78.
        send(key_event::kApMachSet, g_mcp_speed / 10);
    } else if (g_mcp_changeover_dir == 2 && !g_mcp_ias_mach) {
        int32_t v = saturate_to_i32(mach_to_cas(g_mcp_speed / 1000.0) + 0.5);
        g_mcp_speed = v < 100 ? 100 : v > 340 ? 340 : v;
        g_mcp_ias_mach = 1;
        send(key_event::kApSpeedSet, g_mcp_speed);
    }
}

void mcp_panel_update() {
    // Comes before the power check so that an unpowered panel also clears its flag.
    speed_limit_flag();
    if (power_loss()) return;
    // Settled ahead of the lights test, so the open state stays current while the test pattern
    // covers the digits; speed_cells depends on it.
    speed_window_state();
    if (Lights_Test_Status == 0) {
        lights_test_cells();
        return;
    }
    McpWindowCells& w = g_mcp_windows;
    three_digits(w.course1, g_mcp_course_1);
    three_digits(w.course2, g_mcp_course_2);
    speed_flag_cell();
    speed_cells();
    three_digits(w.heading, g_mcp_heading);
    altitude_cells();
    vs_cells();
    w.speed_open = g_mcp_speed_window_open;
}
