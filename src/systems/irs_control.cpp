/*
 * Turns selector moves and keypad entries into changes of each unit's state and of its countdowns,
 * which are loaded here but not run down. An entered position is stored with its drift and may
 * move the state on; irs_alignment_on_reaching then loads an alignment time only for a unit in
 * kRealigningWithPosition. Both judge a position against the simulator's with near_true_position.
 */
#include "systems/irs_control.h"

#include <cmath>

#include "base/frame_rate.h"
#include "base/geodesy.h"
#include "base/numeric.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/irs_messages.h"
#include "systems/irs_model.h"

namespace {

enum IrsMode { kOff, kAlign, kNav, kAtt };
constexpr double kAlignLatitudeLimit = 78.25;
constexpr int32_t kHeadingToken = kTokPlaneHeading;

// The shown flag keeps a repeated fault from adding the message again; nothing here clears it.
void report_align_fault(int irs) {
    if (g_irs_align_fault_shown[irs]) return;
    irs_message_add(irs, 4, "34-21004", "ALIGN FAULT");
    g_irs_align_fault_shown[irs] = 1;
}

// Each axis must differ by less than one degree: 47.0 against 47.99 passes, 47.0 against 48.0 does
// not.
bool near_true_position(int irs) {
    const LatLon& p = g_irs_position[irs];
    return std::fabs(p.lat - g_sim_position.lat) < 1.0 && std::fabs(p.lon - g_sim_position.lon) < 1.0;
}

// Widened to 64 bits before the multiplication, so a large option value cannot overflow ahead of
// the clamp.
int32_t saturated_updates(int32_t seconds) { return clamp_to_i32(int64_t{seconds} * kFramesPerSecond); }

}  // namespace

void irs_mode_selected(int32_t irs, uint8_t mode, int dir) {
    IrsState& state = g_irs_state[irs];
    switch (mode) {
        case kOff:
            if (state != IrsState::kOff) g_irs_shutdown_timer[irs] = 540;
            state = IrsState::kOff;
            break;
        case kAlign:
            if (dir < 0) {
                // Stepping down to ALIGN means coming from NAV: a navigating unit keeps its power
                // and realigns, while one in another state goes off.
                state = state == IrsState::kNavigating ? IrsState::kRealigning : IrsState::kOff;
            } else if (state == IrsState::kOff && std::fabs(g_sim_position.lat) <= kAlignLatitudeLimit) {
                // A fresh start drops the old position, so the unit needs a new entry.
                g_irs_power_up_delay[irs] = 36;
                state = IrsState::kAligning;
                g_irs_position[irs] = kUnsetPosition;
            }
            break;
        case kNav:
            // Coming back from ATT before its 36-update delay has run out leaves the state as it
            // was; later, the unit goes off.
            if (dir < 0 && g_irs_att_select_delay[irs] <= 0) state = IrsState::kOff;
            break;
        case kAtt: g_irs_att_select_delay[irs] = 36; break;
        default: break;
    }
}

void irs_alignment_on_reaching(int32_t irs, bool at_nav) {
    IrsState& state = g_irs_state[irs];
    if (state == IrsState::kOff || state == IrsState::kAligning || state == IrsState::kRealigning) {
        g_irs_motion_timer[irs] = 3;
        return;
    }
    if (state != IrsState::kRealigningWithPosition) return;
    switch (g_options.IRU_Alignment_FullTime) {
        case 0: g_irs_align_timer[irs] = 540; break;
        case 1: g_irs_align_timer[irs] = 108; break;
        case 2: g_irs_align_timer[irs] = saturated_updates(g_options.IRS_Second); break;
        case 3:
            if (!near_true_position(irs)) {
                report_align_fault(irs);
                break;
            }
            // The quick alignment keeps a hundredth of the drift, so 5 nm becomes 0.05 nm. A
            // position too far off gets neither this nor a timer.
            g_irs_drift_dist[irs] *= 0.01;
            g_irs_align_timer[irs] = 10;
            if (at_nav) state = IrsState::kNavigating;
            break;
        default: break;
    }
}

void irs_display_test_start(int32_t irs) {
    if (g_irs_state[irs] == IrsState::kOff || !g_on_ground[irs]) return;
    g_irs_test_count[irs] = 270;
    g_irs_display_test_count[irs] = 216;
}

void irs_att_heading_enter(double heading) {
    g_irs_att_heading = heading;
    // The plain difference is stored: 100 entered against a simulator heading of 90 gives 10.
    g_irs_att_heading_offset = heading - tok(kHeadingToken);
    for (int i = 0; i < 2; ++i)
        if (g_irs_state[i] == IrsState::kAttitude) g_irs_heading_entry_timer[i] = 36;
}

void irs_position_enter(int32_t irs, bool has_lat, double lat, bool has_lon, double lon) {
    if (has_lat) {
        g_irs_position[irs].lat = lat;
        g_irs_lat_entered[irs] = 1;
    }
    if (has_lon) {
        g_irs_position[irs].lon = lon;
        g_irs_lon_entered[irs] = 1;
    }
    const LatLon& to = g_irs_position[irs];
    // The reference sees this entry merged with a half stored earlier. Drift runs from the
    // simulator's position to the entered one, and keeps its old value while the pair is not
    // valid.
    if (latlon_valid(&to)) {
        g_irs_drift_dist[irs] = gc_distance_nm(&g_sim_position, &to);
        g_irs_drift_course[irs] = gc_initial_course(&g_sim_position, &to);
    }
    IrsState& state = g_irs_state[irs];
    switch (state) {
        case IrsState::kAligning: state = IrsState::kAligningWithPosition; break;
        case IrsState::kAlignedWaitingPosition:
            if (near_true_position(irs))
                state = IrsState::kNavigating;
            else
                report_align_fault(irs);
            break;
        case IrsState::kAligningWithPosition: break;
        default:
            // Here a position too far off changes no state and reports no fault.
            if (near_true_position(irs)) state = IrsState::kRealigningWithPosition;
            break;
    }
}

void irs_clr_cue_clear() { g_isdu_clr_cue = 0; }

void irs_message_cursor_next(int32_t irs) {
    // The count test also guards the modulo against zero. With three messages, cursor 2 wraps to
    // 0.
    if (g_irs_msg_count[irs] > 0) g_irs_msg_cursor[irs] = (g_irs_msg_cursor[irs] + 1) % g_irs_msg_count[irs];
}

void irs_message_cursor_reset(int32_t irs) { g_irs_msg_cursor[irs] = 0; }
