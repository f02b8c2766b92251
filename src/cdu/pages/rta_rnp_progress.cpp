// RTA PROGRESS 3/5 and RNP PROGRESS 4/5: the required time of arrival with the speed that meets it, and the
// navigation performance with the active leg. Every value is read anew each frame.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "autoflight/autoflight.h"
#include "base/geodesy.h"
#include "cdu/keys/nav_options.h"
#include "cdu/pages/legs_columns.h"
#include "cdu/pages/page_draw.h"
#include "cdu/pages/page_route.h"
#include "cdu/pages/progress_pages.h"
#include "fmc/core/cruise_rta.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviations.h"
#include "fmc/core/speed_schedule_values.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_path_state.h"
#include "fmc/route/route_rnp.h"
#include "navdb/procedures.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"

namespace {

// Draws the RTA page and the RNP page, and decides for both the pages and the keys which of the
// two RTA sets is shown. The RTA page picks a set, finds the RTA waypoint in the shown leg list,
// and hands that leg to the helpers for time error, distance and ETA; a waypoint missing from the
// list leaves those fields empty. The RNP page describes the first leg of the shown list, then the
// navigation accuracy and the deviations. In the two-element arrays, index 0 is the active value
// and index 1 the modified one, and reverse colour marks where they differ.
constexpr int32_t kDay = 86400;
constexpr int32_t kHalfDay = kDay / 2;
constexpr double kUnsetValue = -100000.0;

// The simulator's position stands in while the FMC has none, so distances on these pages can still
// be shown before the FMC position is set.
LatLon present_position() { return latlon_valid(&g_position) ? g_position : g_sim_position; }
bool leg_position_ok(const FlightPlanLeg* l) {
    LatLon p{l->lat, l->lon};
    return latlon_valid(&p);
}
// Returns 0.0 when either end is invalid, so a caller cannot tell that case from being at the leg;
// active_leg checks the leg's position beforehand.
double distance_to(const FlightPlanLeg* l) {
    LatLon here = present_position(), there{l->lat, l->lon};
    return latlon_valid(&here) && latlon_valid(&there) ? gc_distance_nm(&here, &there) : 0.0;
}

// "%02d%02d:%02d" of a time of day right-aligned at the column, a small "Z" after it.
void clock_seconds(int32_t cdu, int32_t row, int32_t last_column, int64_t t, int32_t colour = kCduWhite) {
    // Wraps negative times and times past midnight into one day, as progress_eta does: 87000
    // becomes 600 and prints as 0010:00.
    t = ((t % kDay) + kDay) % kDay;
    page_putf_right(cdu, row, last_column, kLarge, colour, "%02d%02d:%02d", static_cast<int>(t / 3600),
                    static_cast<int>(t % 3600 / 60), static_cast<int>(t % 60));
    page_put(cdu, "Z", row, last_column + 1, kSmall, colour);
}

// The speed mode of the present flight phase [active, MOD], its RTA code and its MOD group's flag.
struct PhaseMode {
    // Points at one of the global two-element mode arrays and does not own it. Null means the
    // phase has no speed mode, and must be checked before indexing.
    const SpeedMode* modes;
    SpeedMode rta;
    // A copy of the group's flag taken at the call, so the struct is meant for use within the same
    // frame.
    uint8_t pending;
};
// Preflight shares the climb entry and Approach the descent entry. In cruise a step in progress
// switches to the step's own mode array and its climb or descent RTA code, yet the pending flag
// remains that of the cruise group.
PhaseMode phase_mode() {
    switch (g_flight_phase) {
    case FlightPhase::Preflight:
    case FlightPhase::Climb: return {g_clb_speed_mode, SpeedMode::ClimbRta, g_mod_group2_pending};
    case FlightPhase::Cruise:
        switch (g_crz_step_state[0]) {
        case CruiseStep::Climb: return {g_crz_clb_speed_mode, SpeedMode::ClimbRta, g_mod_group3_pending};
        case CruiseStep::Descent: return {g_crz_des_speed_mode, SpeedMode::DescentRta, g_mod_group3_pending};
        default: return {g_crz_speed_mode, SpeedMode::CruiseRta, g_mod_group3_pending};
        }
    case FlightPhase::Descent:
    case FlightPhase::Approach: return {g_des_speed_mode, SpeedMode::DescentRta, g_mod_group4_pending};
    default: return {nullptr, SpeedMode::None, 0};
    }
}

void rta_title(int32_t cdu) {
    page_put(cdu, "RTA PROGRESS", 0, 5);
    page_put(cdu, "3/5", 0, 20, kSmall);
    const PhaseMode p = phase_mode();
    if (!p.modes) return;
    // The RTA code differs from phase to phase, so both modes are compared with the code that
    // belongs to the present one.
    const bool active = p.modes[0] == p.rta, mod = p.modes[1] == p.rta;
    // MOD appears when the pending change would switch RTA on or off. If a change is pending but
    // both sets agree on RTA mode, neither tag is drawn; ACT needs that no change is pending.
    if (p.pending && active != mod) page_put(cdu, "MOD", 0, 1, kLarge, kCduReverse);
    else if (!p.pending && active) page_put(cdu, "ACT", 0, 1);
}

// Shows how far the prediction misses the RTA. A negative RTA or predicted time means there is
// none, and the field stays blank under its label.
void time_error(int32_t cdu, const FlightPlanLeg* leg, int32_t set) {
    if (g_rta_time[set] < 0 || leg->pred_time < 0) return;
    // The predicted arrival and the RTA may lie on either side of midnight.
    int32_t error = (leg->pred_clock + leg->pred_time - g_rta_time[set]) % kDay;
    // Folds the error to the nearer side of midnight. An arrival at 23:58 (86280) against an RTA
    // of 00:01 (60) gives 86220, above half a day, so a day is subtracted and -180 remains: three
    // minutes early.
    if (error > kHalfDay) error -= kDay;
    if (error < -kHalfDay) error += kDay;
    const int32_t tol = g_rta_tolerance;
    const int32_t mode = g_rta_kind[set];
    // Kind 0 is an exact time and can be missed both ways. Kind 1, shown as A, cannot be late, and
    // kind 2, shown as B, cannot be early, so those errors count as on time.
    const bool late = error > tol && (mode == 0 || mode == 2);
    const bool early = error < -tol && (mode == 0 || mode == 1);
    // This must come before the ON TIME test: an unknown kind sets neither flag and would
    // otherwise be reported as on time.
    if (mode < 0 || mode > 2) return;
    if (!late && !early) {
        page_put(cdu, "ON TIME", 4, 17);
        return;
    }
    page_put_right(cdu, late ? "LATE" : "EARLY", 4, 16);
    // The cap of 3599 seconds prints as 59:59, so the minutes cannot grow past two digits.
    const int32_t e = std::min(std::abs(error), 3599);
    page_putf_right(cdu, 4, 23, kLarge, kCduWhite, "%02d:%02d", e / 60, e % 60);
}

bool reason_in(std::initializer_list<int32_t> codes) {
    for (int32_t c : codes)
        if (g_fmc_speed_reason == c) return true;
    return false;
}

// A flap manoeuvre speed is flown: the restriction line shows it instead of the phase's restriction.
bool flap_speed_reason() {
    const int32_t r = g_fmc_speed_reason;
    return (r >= 20 && r <= 28) || (r >= 47 && r <= 54) || (r >= 70 && r <= 79);
}

// Fills the restriction line from the set shown. A flap speed comes first and ends the function;
// otherwise the climb restriction serves up to cruise and the descent restriction in descent and
// approach. differs_shown is true while the modified set is displayed, which allows differences to
// be marked in reverse.
void speed_restriction(int32_t cdu, int32_t set, bool differs_shown) {
    char alt[16], text[32];
    if (flap_speed_reason()) {
        std::snprintf(text, sizeof text, "%.0f/FLAPS", g_fmc_target_speed);
        page_put(cdu, text, 6, 0, kLarge, kCduMagenta);
        return;
    }
    if (g_flight_phase >= FlightPhase::Preflight && g_flight_phase <= FlightPhase::Cruise) {
        const bool differs = differs_shown && (g_clb_restr_speed[1] != g_clb_restr_speed[0] ||
                                               g_clb_restr_alt[1] != g_clb_restr_alt[0]);
        const int32_t a = g_clb_restr_alt[set];
        // The climb restriction applies below its altitude, so at or above it the line turns to
        // dashes. The descent branch has no such comparison and shows its restriction whenever an
        // altitude is set.
        if (a > 0 && tok(kTokAltitude) < a) {
            format_altitude_fl(a, alt, sizeof alt, 0);
            std::snprintf(text, sizeof text, "%d/%s", g_clb_restr_speed[set], alt);
            // Reverse for a modified value takes precedence over magenta, which marks the
            // restriction as the reason for the speed now being flown.
            page_put(cdu, text, 6, 0, kLarge,
                     differs ? kCduReverse : (reason_in({19, 45}) ? kCduMagenta : kCduWhite));
        } else {
            page_put(cdu, "---/-----", 6, 0, kLarge, differs ? kCduReverse : kCduWhite);
        }
    } else if (g_flight_phase == FlightPhase::Descent || g_flight_phase == FlightPhase::Approach) {
        const bool differs = differs_shown && (g_speed_restriction[1] != g_speed_restriction[0] ||
                                               g_speed_restriction_alt[1] != g_speed_restriction_alt[0]);
        const int32_t a = g_speed_restriction_alt[set];
        if (a < 1) {
            page_put(cdu, "---/-----", 6, 0, kLarge, differs ? kCduReverse : kCduWhite);
        } else {
            format_altitude_fl(a, alt, sizeof alt, 1);
            std::snprintf(text, sizeof text, "%d/%s", g_speed_restriction[set], alt);
            page_put(cdu, text, 6, 0, kLarge, differs ? kCduReverse : (reason_in({69}) ? kCduMagenta : kCduWhite));
        }
    }
}

// The RTA leg's row: the distance along the route to it, its constraint altitude and its ETA.
void rta_leg_row(int32_t cdu, const FlightPlanLeg* head, const FlightPlanLeg* leg) {
    char text[16];
    // Direct distance to the first leg plus the list distance from there to the RTA leg. The leg
    // was found by walking from head, so head is not null here.
    progress_distance_text(distance_to(head) + leg_list_distance(head, leg), text, sizeof text);
    page_put_right(cdu, text, 8, 3);
    page_put(cdu, "NM", 8, 4, kSmall);
    // Without a constraint the FMC's predicted altitude stands in.
    const int32_t altitude = leg->alt_kind == AltitudeConstraint::kAtOrAbove ? leg->alt2 : leg->alt_kind == AltitudeConstraint::kNone ? leg->pred_alt : leg->alt1;
    // Values of -1000 or less are treated as no altitude and leave the field blank.
    if (altitude > -1000) {
        legs_altitude_text(leg, altitude, text, sizeof text);
        page_put_right(cdu, text, 8, 14, kSmall);
    }
    page_put(cdu, "/", 8, 15);
    if (leg->pred_time >= 0) clock_seconds(cdu, 8, 22, static_cast<int64_t>(leg->pred_time) + progress_time_of_day());
}

// In the air both ends of the window are drawn whatever the kind. On the ground the kind decides:
// 0 keeps both, 1 keeps the first time, 2 the last, and any other value draws nothing.
void rta_window(int32_t cdu, int32_t set, bool air) {
    const char* label = "FIRST--RTA WINDOW---LAST";
    if (!air) {
        switch (g_rta_kind[set]) {
        case 0: break;
        case 1: label = "FIRST--RTA WINDOW-------"; break;
        case 2: label = "-------T/O WINDOW---LAST"; break;
        default: return;
        }
    }
    page_put(cdu, label, 9, 0, kSmall);
    const int64_t now = progress_time_of_day();
    // A flight time over a ground speed near zero is no arrival time.
    auto usable = [](double t) { return std::isfinite(t) && std::fabs(t) < 1e9; };
    // The label itself tells which ends to draw: F at index 0 for the first time, T at index 23
    // for the last. All three labels are therefore 24 characters long, and a changed text must
    // keep both its length and these end letters.
    if (label[0] == 'F' && usable(g_rta_time_a[set]))
        clock_seconds(cdu, 10, 6, now + static_cast<int64_t>(g_rta_time_a[set]));
    if (label[23] == 'T' && usable(g_rta_time_b[set]))
        clock_seconds(cdu, 10, 22, now + static_cast<int64_t>(g_rta_time_b[set]));
}

}  // namespace

void rta_progress_page(int32_t cdu) {
    rta_title(cdu);
    const int32_t set = progress_rta_shown_set();
    const bool mod = set == 1;
    const char* ident = g_rta_fix[set];
    const bool has_ident = ident[0] != '\0';
    // Both flags must have left the ground. The speed lines and the two-ended window depend on
    // this.
    const bool air = !g_on_ground[0] && !g_on_ground[1];
    page_put(cdu, " RTA WPT", 1, 0, kSmall);
    page_dashes(cdu, 11);
    page_put(cdu, "<LIMITS", 12, 0);
    // Without a waypoint the page stops after the entry dashes. The title, the dashed line and the
    // LIMITS prompt are drawn above this point so that they remain.
    if (!has_ident) {
        page_put(cdu, "------", 2, 0);
        return;
    }
    page_put(cdu, "RTA", 1, 21, kSmall);
    const bool ident_differs = mod && std::strcmp(g_rta_fix[1], g_rta_fix[0]) != 0;
    // The text shown comes from g_rta_fix2, while g_rta_fix is the key for comparing the sets and
    // for finding the leg below.
    page_putf(cdu, 2, 0, kLarge, ident_differs ? kCduReverse : kCduWhite, "%.12s", static_cast<const char*>(g_rta_fix2[set]));
    // A change of either the time or its kind puts both the time and the A or B letter in reverse,
    // since the two form one entry.
    const int32_t time_colour =
        mod && (g_rta_time[1] != g_rta_time[0] || g_rta_kind[1] != g_rta_kind[0]) ? kCduReverse : kCduWhite;
    if (g_rta_time[set] >= 0) clock_seconds(cdu, 2, 21, g_rta_time[set], time_colour);
    else page_put_right(cdu, "----:--", 2, 21, kLarge, time_colour);
    if (g_rta_kind[set] == 1 || g_rta_kind[set] == 2) page_put(cdu, g_rta_kind[set] == 1 ? "A" : "B", 2, 23, kLarge, time_colour);

    const int32_t list = page_shown_list(page_shown_route(cdu));
    const FlightPlanLeg* head = g_route_heads[list];
    const FlightPlanLeg* leg = head;
    while (leg && !(leg->name[0] && std::strcmp(leg->name, ident) == 0)) leg = leg->next;

    page_put(cdu, "TIME ERROR", 3, 14, kSmall);
    if (leg) time_error(cdu, leg, set);
    page_put(cdu, "GMT", 5, 21, kSmall);
    page_putf_right(cdu, 6, 22, kLarge, kCduWhite, "%02.0f%02.0f:%02.0f", tok(kTokZuluHour), tok(kTokZuluMinute),
                    tok(kTokZuluSecond));
    page_put(cdu, "Z", 6, 23, kSmall);
    if (air) {
        page_put(cdu, " RTA SPD", 3, 0, kSmall);
        const double v = g_fmc_target_speed;
        const int32_t colour = reason_in({12, 13, 39, 63, 64}) ? kCduMagenta : kCduWhite;
        // A target below 1 is a Mach number and is printed without its leading zero: 0.785 times
        // 1000 gives ".785". Other values are printed as whole numbers.
        if (v < 1.0) page_putf(cdu, 4, 0, kLarge, colour, ".%.0f", v * 1000.0);
        else page_putf(cdu, 4, 0, kLarge, colour, "%.0f", v);
        page_put(cdu, " SPD REST", 5, 0, kSmall);
        speed_restriction(cdu, set, mod);
    }
    page_put(cdu, "DIST--TO", 7, 0, kSmall);
    // Falls back to the stored RTA text when no leg was found, so the distance heading still names
    // the waypoint.
    page_putf(cdu, 7, 9, kSmall, kCduWhite, "%.6s", leg ? leg->name1 : g_rta_fix2[set]);
    page_put(cdu, "--ALT/ETA", 7, 15, kSmall);
    if (leg) rta_leg_row(cdu, head, leg);
    rta_window(cdu, set, air);
}

namespace {

// ---- RNP PROGRESS

bool heading_leg(const FlightPlanLeg* l) { return l->condition_point == 1; }

// The order of the tests decides the wording: hold, procedure turn and arc are recognised by type
// before the course is considered, so such a leg is described by its kind even when it also has a
// course.
void leg_description(int32_t cdu, const FlightPlanLeg* l) {
    if (l->type == LegType::kHold) {
        page_put(cdu, "HOLD AT", 1, 1, kSmall);
    } else if (l->leg_type == LegClass::kProcedureTurn) {
        page_put(cdu, "PROC TURN", 1, 1, kSmall);
    } else if (l->leg_type == LegClass::kDmeArc || l->leg_type == LegClass::kRadiusToFix) {
        // Rounded to the nearest mile and limited to 99, which keeps the radius to two digits:
        // 12.6 reads "13 ARC".
        const int32_t radius = std::min(static_cast<int32_t>(std::lround(l->dist)), 99);
        page_putf(cdu, 1, 1, kSmall, kCduWhite, "%d ARC %s", radius, l->turn_dir == 1 ? "L" : "R");
    } else if (l->course >= 0.0) {
        // Here the letter needs a turn direction of 1 or 2, so a leg without one shows its course
        // alone.
        if (l->turn_dir == 1 || l->turn_dir == 2) page_put(cdu, l->turn_dir == 1 ? "L" : "R", 1, 0, kSmall);
        page_putf_right(cdu, 1, 4, kSmall, kCduWhite, "%03.0f", l->course);
        page_degree(cdu, 1, 5, kSmall);
        if (heading_leg(l)) page_put(cdu, "HDG", 1, 6, kSmall);
    } else {
        page_put(cdu, "---", 1, 2, kSmall);
        page_degree(cdu, 1, 5, kSmall);
    }
}

// The speed part of the constraint: the speed text right-aligned before its "/".
void leg_speed(int32_t cdu, const FlightPlanLeg* l) {
    // An altitude window takes more room to the right, so the slash and the speed before it move
    // six columns left.
    const int32_t slash = l->alt_kind == AltitudeConstraint::kWindow ? 11 : 17;
    char text[16];
    legs_speed_text(l, text, sizeof text);
    if (!text[0]) {
        page_put(cdu, "/", 2, slash);
        page_put_right(cdu, "---", 2, slash - 1, kLarge, l->mod_speed ? kCduReverse : kCduWhite);
    } else if (l->mod_speed || l->speed_constraint) {
        page_put(cdu, "/", 2, slash);
        page_put_right(cdu, text, 2, slash - 1, kLarge, l->mod_speed ? kCduReverse : kCduWhite);
    } else {
        page_put(cdu, "/", 2, slash, kSmall);
        page_put_right(cdu, text, 2, slash - 1, kSmall);
    }
}

void leg_altitude(int32_t cdu, const FlightPlanLeg* l) {
    // An exact altitude is drawn here at column 23; the other kinds go to the column routine
    // shared with the LEGS pages.
    if (l->alt_kind != AltitudeConstraint::kAt) {
        legs_altitude_column(cdu, l, 2, kCduWhite, kCduWhite);
        return;
    }
    char text[16];
    legs_altitude_text(l, l->alt1, text, sizeof text);
    page_put_right(cdu, text, 2, 23, kLarge, l->mod_alt ? kCduReverse : kCduWhite);
}

void active_leg(int32_t cdu) {
    const FlightPlanLeg* l = g_route_heads[page_shown_list(page_shown_route(cdu))];
    // Without a leg or a valid leg position the first two rows stay blank; the RNP rows further
    // down do not depend on the leg and are still drawn.
    if (!l || !leg_position_ok(l)) return;
    leg_description(cdu, l);
    if (!heading_leg(l)) page_putf_right(cdu, 1, 14, kSmall, kCduWhite, "%.1fNM", distance_to(l));
    // A slope of zero means no glide path to show. The sign is dropped, so a descent of -3 degrees
    // reads 3.00.
    if (l->slope != 0.0) {
        page_put(cdu, "GP", 1, 16, kSmall);
        page_putf_right(cdu, 1, 22, kSmall, kCduWhite, "%.2f", std::fabs(l->slope));
        page_degree(cdu, 1, 23, kSmall);
    }
    page_putf(cdu, 2, 0, kLarge, kCduWhite, "%.12s", l->name1);
    leg_altitude(cdu, l);
    leg_speed(cdu, l);
}

}  // namespace

void rnp_progress_page(int32_t cdu) {
    const bool nps = g_options.NPS != 0;
    page_put(cdu, "RNP PROGRESS", 0, 4);
    page_put(cdu, "4/5", 0, 20, kSmall);
    active_leg(cdu);
    page_put(cdu, " RNP/ACTUAL", 3, 0, kSmall);
    page_putf_right(cdu, 4, 4, g_rnp_manual ? kLarge : kSmall, kCduWhite, "%.2f", g_rnp);
    page_put(cdu, "/", 4, 5);
    // With no position source the ANP is left out, while the RNP and the slash remain.
    if (g_position_source != 0) page_putf(cdu, 4, 6, kSmall, kCduWhite, "%.2fNM", g_anp);
    if (nps) {
        page_put_right(cdu, "VERT RNP/ANP", 3, 23, kSmall);
        page_putf_right(cdu, 4, 17, g_vert_rnp_manual ? kLarge : kSmall, kCduWhite, "%.0f", g_vert_rnp_ft);
        page_put(cdu, "/", 4, 18);
        // The limit of 999 with its unit gives five characters, columns 19 to 23, directly after
        // the slash at 18.
        page_putf_right(cdu, 4, 23, kSmall, kCduWhite, "%.0fFT", std::min(g_vertical_anp, 999.0));
    }
    page_put(cdu, " XTK ERROR", 5, 0, kSmall);
    page_put_right(cdu, "VERT DEV", 5, 23, kSmall);
    char text[16];
    // An error beyond 99.99 NM blanks the field here, where PROGRESS 2/5 clamps it instead.
    if (g_xtk_error != kUnsetValue && std::fabs(g_xtk_error) <= 99.99) {
        std::snprintf(text, sizeof text, "%.2f", std::fabs(g_xtk_error));
        page_put_right(cdu, text, 6, 5);
        page_put(cdu, "NM", 6, 6, kSmall);
        // Comparing the printed text means an error that rounds to 0.00 gets no side letter.
        if (std::strcmp(text, "0.00") != 0) page_put(cdu, g_xtk_error >= 0.0 ? "R" : "L", 6, 0);
    }
    const double v = g_vnav_path_dev_display;
    if ((g_flight_phase == FlightPhase::Descent || g_flight_phase == FlightPhase::Approach) && v != kUnsetValue) {
        // Above 9999 feet the figure is held there so it stays at four digits, columns 18 to 21.
        // HI or LO still follows from the sign, and is dropped when the text rounds to 0.
        if (std::fabs(v) > 9999.0) std::snprintf(text, sizeof text, "9999");
        else std::snprintf(text, sizeof text, "%.0f", std::fabs(v));
        page_put_right(cdu, text, 6, 21);
        if (std::strcmp(text, "0") != 0) page_put_right(cdu, v >= 0.0 ? "HI" : "LO", 6, 23, kSmall);
    }
    // The approach rows belong to the NPS option, so whatever every configuration needs has to be
    // drawn before this return.
    if (!nps) return;
    page_put(cdu, " RNP--APPROACH--VERT RNP", 11, 0, kSmall);
    page_putf_right(cdu, 12, 5, g_rnp_manual ? kLarge : kSmall, kCduWhite, "%.2fNM", g_rnp);
    page_putf_right(cdu, 12, 23, g_vert_rnp_manual ? kLarge : kSmall, kCduWhite, "%.0fFT", g_vert_rnp_ft);
}

int32_t progress_rta_shown_set() {
    // Any of the three groups selects set 1, whatever the flight phase. rta_title looks at the
    // present phase's group alone, so the modified set can be on display without a MOD tag in the
    // title.
    return g_mod_group2_pending || g_mod_group3_pending || g_mod_group4_pending ? 1 : 0;
}
