/*
 * Runs the law of the engaged roll mode once per update and sets the armed and engaged roll
 * annunciations. afds_lateral_modes first annunciates what is armed, then calls one mode function,
 * which gives aileron, roll or rudder commands and writes g_fma_roll_mode. The armed part
 * therefore sees the engaged annunciation of the update before. Last, the heading reference for
 * CWS either follows the aircraft or stays frozen.
 */
#include "autoflight/lateral_modes.h"
#include "base/load_values.h"

#include <cctype>
#include <initializer_list>
#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "autoflight/course_laws.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/lnav.h"
#include "autoflight/nav_sources.h"
#include "autoflight/roll_laws.h"
#include "base/numeric.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "autoflight/mcp_records.h"
#include "fmc/path/runway_lookup.h"
#include "fmc/route/route_list.h"
#include "navdb/procedures.h"
#include "perf/wind_components.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/flight_controls.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

int32_t g_cws_roll_active;

namespace {

constexpr double kDegToRad = 0.017453292519943295;

bool in_air() { return !g_on_ground[0] && !g_on_ground[1]; }
int side() { return g_ap_side == 1 ? 1 : 0; }

// Codes 6 and 7 are the ones the autoland text table shows as LAND 3 and LAND 2.
bool autoland_shown() { return g_autoland_fma_shown == 6 || g_autoland_fma_shown == 7; }

void armed_annunciation() {
    int32_t armed = g_afds_roll_armed;
    bool radio_shown = g_fma_roll_mode == FmaRoll::kVorLoc || g_fma_roll_mode == FmaRoll::kBackCourse;
    auto radio = [&] {
        // While VOR/LOC or B/CRS is already annunciated as engaged, the armed code is left as it
        // was.
        if (!radio_shown) g_lateral_mode = active_approach_is_back_course() ? kArmedBackCourse : kArmedVorLoc;
    };
    if (armed == kRollVorLoc) {
        radio();
    } else if (armed == kRollAppLoc) {
        if (g_app_guidance_kind[side()] == 2)
            g_lateral_mode = kArmedFac;
        else
            radio();
    } else if (armed == kRollLnav) {
        g_lateral_mode = kArmedLnav;
    } else {
        // ROLLOUT shows as armed only below 1500 ft with nothing else armed, and drops out once it
        // is engaged.
        bool rollout = autoland_shown() && tok(kTokRadioHeight) < 1500 && g_fma_roll_mode != FmaRoll::kRollout;
        g_lateral_mode = rollout ? kArmedRollout : kArmedRollNone;
    }
}

// Aims a latched turn the long way round 90 degrees ahead until the error has come within a degree.
double latched_target(double target, double e, int32_t latch) {
    // Heading 10, MCP heading 100, latched left: the error is +90, so the aim is -80 and the turn
    // goes left. Once the heading passes 280 the error turns negative, and the selected heading
    // itself keeps the turn going the same way.
    if (latch == kTurnLeft && e > 1) return g_irs_heading - 90;
    if (latch == kTurnRight && e < -1) return g_irs_heading + 90;
    return target;
}

void heading_select() {
    if (!in_air()) {
        g_fma_roll_mode = FmaRoll::kHdgSel;
        return;
    }
    double target = g_mcp_heading;
    double e = signed_angle(target - g_irs_heading);
    // The selector adds 5 degrees of bank per step to a base of 10, so position 3 allows 25.
    roll_cmd_heading_select(latched_target(target, e, g_hdg_sel_turn_dir), 10 + 5 * Bank_Limit_Selector_Status);
    g_fma_roll_mode = FmaRoll::kHdgSel;
}

void vor_loc() {
    if (!in_air()) return;
    int32_t r = vor_loc_receiver();
    if (r < 0 || !receiver_usable(r)) {
        // The unusable receiver is signalled through the armed mode; the engaged mode is not
        // changed here, and no new roll command is given.
        g_afds_roll_armed = kRollHold;
        g_fma_roll_mode = FmaRoll::kNone;
        return;
    }
    bool localizer = receiver_is_localizer(r);
    // The course law counts receivers from 1, because approach() passes 0 for guidance without
    // one.
    roll_cmd_radio_course(r + 1, localizer ? 1 : 2);
    g_fma_roll_mode = localizer && active_approach_is_back_course() ? FmaRoll::kBackCourse : FmaRoll::kVorLoc;
}

bool receiver_localizer_bit(int32_t r) {
    return (static_cast<int32_t>(tok(r == 0 ? kTokNav1Code : kTokNav2Code)) & 0x80) != 0;
}

void rollout(int32_t source) {
    g_fma_roll_mode = FmaRoll::kRollout;
    int32_t r = source - 1;
    double course = r >= 0 ? g_loc_course[r] : g_ian_final_course;
    // Takes the course direction nearer the aircraft's heading: course 90 with heading 268 becomes
    // 270.
    if (std::cos((course - g_irs_heading) * kDegToRad) < 0) course = normalise_angle_360(course + 180);
    // ROLLOUT is already annunciated at this point, so it shows even when no rudder command
    // follows.
    if (!g_rudder_hyd_powered || r < 0 || !receiver_localizer_bit(r)) return;
    LatLon station{g_vor_latlon[r][0], g_vor_latlon[r][1]};
    if (!latlon_valid(&station)) return;
    LatLon reference = gc_destination(&station, normalise_angle_360(course + 180 + tok(kTokHeading)), 10.0);
    rudder_cmd_rollout(course, cross_track_nm(&reference, &station, &g_sim_position));
}

void approach() {
    double ra = g_radio_altitude[side()];
    // The drift class is chosen once, at the first update at or below 500 ft, and kept while it is
    // nonzero. A drift of 7 degrees gives 2, and later drift changes do not alter it.
    if (g_align_drift_class == 0 && ra <= 500) {
        double d = std::fabs(g_drift_angle);
        g_align_drift_class = d > 10 ? 1 : d > 5 ? 2 : 3;
    }
    int32_t source = approach_source();
    if (source == 0) return;
    bool ground = g_on_ground[side()] != 0;
    bool radio = source == 1 || source == 2;
    // A radio approach may enter rollout just before touchdown, below 2 ft; other guidance waits
    // for the ground.
    if (autoland_shown() && ((radio && !ground && ra < 2) || ground)) {
        rollout(source);
        return;
    }
    if (ground) return;
    if (radio) {
        // Losing the localizer bit leaves the last annunciation standing and gives no new roll
        // command.
        if (!receiver_localizer_bit(source - 1)) return;
        roll_cmd_radio_course(source, 1);
        g_fma_roll_mode = active_approach_is_back_course() ? FmaRoll::kBackCourse : FmaRoll::kVorLoc;
    } else {
        roll_cmd_radio_course(0, 1);
        g_fma_roll_mode = FmaRoll::kFac;
    }
    if (g_rudder_hyd_powered && autoland_shown()) rudder_cmd_align();
}

void takeoff() {
    if (!g_options.TakeoffHeadingSelect) {
        g_fma_roll_mode = FmaRoll::kNone;
        aileron_cmd(0);
        return;
    }
    double target = g_mcp_heading;
    double e = signed_angle(target - g_irs_heading);
    // Within 11 degrees the latch follows the short way round. Beyond that it keeps its side, so a
    // large heading change is flown in the latched direction.
    if (std::fabs(e) < 11) g_hdg_sel_turn_dir = e < 0 ? kTurnLeft : kTurnRight;
    // Bank is held to 8 degrees until a valid radio altimeter reads above 400 ft; an invalid one
    // keeps the low limit.
    double limit = g_radio_altimeter_valid[side()] && g_radio_altitude[side()] > 400
                       ? 10 + 5 * Bank_Limit_Selector_Status
                       : 8;
    roll_cmd_heading_select(latched_target(target, e, g_hdg_sel_turn_dir), limit);
    g_fma_roll_mode = FmaRoll::kHdgSel;
}

}  // namespace

bool is_back_course_name(const char* name) {
    // "B27" passes and "BC" does not. The tests stop at the first mismatch, so a short name is not
    // read past its end.
    return name != nullptr && name[0] == 'B' && std::isdigit(static_cast<unsigned char>(name[1])) &&
           std::isdigit(static_cast<unsigned char>(name[2]));
}

bool active_approach_is_back_course() {
    int base = g_active_route == 1 ? 0 : g_active_route == 2 ? 10 : -1;
    if (base < 0) return false;
    // Route 1 looks in slots 4 and 8, route 2 in 14 and 18; only the first leg of each is tested.
    for (int kind : {base + 4, base + 8}) {
        const ProcedureLeg* p = g_selected_procedures[kind][0];
        if (p != nullptr && is_back_course_name(p->name)) return true;
    }
    return false;
}

void afds_lateral_modes() {
    armed_annunciation();
    g_cws_roll_active = g_ap_cws_a || g_ap_cws_b ? 1 : 0;
    switch (g_afds_roll_mode) {
    case kRollHdgSel: heading_select(); break;
    case kRollLnav: lnav_path_steering(law_side()); break;
    case kRollVorLoc: vor_loc(); break;
    case kRollAppLoc: approach(); break;
    case kRollHold:
        g_cws_roll_active = 1;
        g_fma_roll_mode = FmaRoll::kNone;
        if (in_air()) roll_cmd_wheel_steering();
        break;
    case kRollTakeoff: takeoff(); break;
    default:
        aileron_cmd(0);
        g_fma_roll_mode = FmaRoll::kNone;
        break;
    }
    bool cws = g_ap_cws_a || g_ap_cws_b;
    bool held = g_afds_roll_mode == kRollHold && (g_ap_cmd_a || g_ap_cmd_b || g_fd_roll_ok[0] || g_fd_roll_ok[1]);
    // The reference follows the heading until CWS or a roll hold in use needs it, then stays at
    // the last value. Without this, the hold would start from an old heading.
    if (!cws && !held) g_roll_hold_heading = g_irs_heading;
}

LOAD_VALUES(g_cws_roll_active)
