/*
 * Grades a reported windshear as none, caution or warning, and drives the aurals of the alert and
 * of the radar test. pws_evaluate stores the report and the flight phase, takes the level from
 * level_of, refreshes the inhibit windows and lets alert set g_pws_state. pws_sequence_and_aurals
 * repeats the aural that fits that state, so it relies on the evaluation having run. The test
 * sequence advances even while the alert side is inactive.
 */
#include "surveillance/pws.h"
#include "base/load_values.h"

#include <cmath>

#include "base/geodesy.h"
#include "base/units.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/panel_steps.h"
#include "controls/radios/wxr_panel_records.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "surveillance/wxr_records.h"
#include "systems/air_ground.h"
#include "systems/efis_clocks.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

uint8_t g_pws_state;
LatLon g_pws_position = kUnsetPosition;
double g_pws_range;
uint8_t g_pws_approach;
WxrTestState g_pws_test_state;
int32_t g_pws_test_timer = -1;
uint8_t g_pws_test_shown;

namespace {

struct PwsLatches {
    uint8_t caution, warning;
    // The inhibit windows: take-off caution and warning, landing caution and warning.
    uint8_t to_caution, to_warning, land_caution, land_warning;
};
PwsLatches g_pws_latches;
// Frames before each alert aural repeats (windshear ahead, go-around windshear ahead, monitor radar display).
int32_t g_pws_repeat[3] = {-1, -1, -1};
int32_t g_pws_test_gap;

constexpr const char* kWindshearAhead = "PWS_WindshearAhead";
constexpr const char* kGoAroundWindshear = "PWS_GAWindshearAhead";
constexpr const char* kMonitorRadar = "PWS_MonitorRadarDisplay";
constexpr double kFeetPerNm = 6076.12;

bool can_sound(const char* word) { return g_sound_enabled != 0 && sound_buffer(sound_slot(word)) != nullptr; }
bool sounding(const char* word) { return sound_slot_position(sound_slot(word)) != 0; }

// The radio altitude in use: the first altimeter's when valid, else the second's.
struct RadioAltitude {
    bool valid;
    double now, prev;
};
RadioAltitude radio_altitude() {
    for (int32_t s = 0; s < 2; ++s)
        if (g_radio_altimeter_valid[s]) return {true, g_radio_altitude[s], g_radio_altitude_prev[s]};
    return {false, 0.0, 0.0};
}

// The value compared is the unit's ias, and a side counts only with valid air data and on the
// ground, so both speed tests are false in the air.
bool ground_speed_above(double kt) {
    for (int32_t s = 0; s < 2; ++s)
        if (g_adiru[s].air_data_valid && g_on_ground[s] && g_adiru[s].ias > kt) return true;
    return false;
}
bool ground_speed_below(double kt) {
    for (int32_t s = 0; s < 2; ++s)
        if (g_adiru[s].air_data_valid && g_on_ground[s] && g_adiru[s].ias < kt) return true;
    return false;
}
bool either_fell_through(double ft) {
    for (int32_t s = 0; s < 2; ++s)
        if (g_radio_altimeter_valid[s] && g_radio_altitude[s] <= ft && g_radio_altitude_prev[s] > ft) return true;
    return false;
}
bool either_held_above(double ft) {
    for (int32_t s = 0; s < 2; ++s)
        if (g_radio_altimeter_valid[s] && g_radio_altitude[s] > ft && g_radio_altitude_prev[s] > ft) return true;
    return false;
}

// In each pair the setting test comes first, and when neither test holds the window keeps its
// value. On take-off, 85 on the ground sets to_caution; after lift-off the speed tests no longer
// apply, so it stays set at 300 ft and clears above 400 ft. The landing windows open on the way
// down through 400 and 50 ft.
void inhibits_update(const RadioAltitude& ra) {
    PwsLatches& l = g_pws_latches;
    if (ground_speed_above(80.0)) l.to_caution = 1;
    else if ((ra.valid && ra.now > 400.0) || ground_speed_below(80.0)) l.to_caution = 0;
    if (ground_speed_above(100.0)) l.to_warning = 1;
    else if ((ra.valid && ra.now > 50.0) || ground_speed_below(100.0)) l.to_warning = 0;
    if (ra.valid && ra.now <= 400.0 && ra.prev > 400.0) l.land_caution = 1;
    else if (either_held_above(400.0) || ground_speed_below(80.0)) l.land_caution = 0;
    if (either_fell_through(50.0)) l.land_warning = 1;
    else if (either_held_above(50.0) || ground_speed_below(100.0)) l.land_warning = 0;
}

uint8_t level_of(const PwsReport& r, const RadioAltitude& ra) {
    const LatLon shear{r.latitude, r.longitude};
    const bool report_valid = std::fabs(r.latitude) <= 90.0 && std::fabs(r.longitude) <= 180.0 &&
                              !(r.latitude == 0.0 && r.longitude == 0.0) && r.range > 0.0;
    if (!report_valid || !ra.valid || !(ra.now < 1200.0)) return kPwsNone;
    const LatLon own = g_sim_position;
    const double d = gc_distance_nm(&own, &shear);
    // The variation turns the true course to the shear into a magnetic one to match the track.
    // Comparing cosines needs no wrap at north: bearing 359 against track 3 gives 356, whose
    // cosine equals that of 4 degrees, well inside 25.
    const double bearing = gc_initial_course(&own, &shear) + magvar_at(&shear);
    if (!(std::cos(deg_to_rad(bearing - g_irs_track)) > std::cos(deg_to_rad(25.0)) && d >= 0.5 && d <= 3.0))
        return kPwsNone;
    // The warning's corridor: 0.25 NM either side of the 3 NM ahead of the position along the true heading.
    const LatLon position = g_position;
    if (!latlon_valid(&position)) return kPwsCaution;
    const double course = g_irs_heading - magvar_at(&position);
    const double dp = gc_distance_nm(&position, &shear);
    const double off = deg_to_rad(gc_initial_course(&position, &shear) - course);
    // At 2 NM, a shear 5 degrees off the heading lies 0.17 NM to the side and is in the corridor;
    // at 10 degrees it is 0.35 NM out, which leaves a caution.
    const double along = dp * std::cos(off), across = dp * std::sin(off);
    const bool in_corridor = std::fabs(across) <= 0.25 && along >= 0.0 && along <= 3.0;
    const double reach = g_pws_approach ? 1.5 : 3.0;
    return in_corridor && d < reach ? kPwsWarning : kPwsCaution;
}

// The latches make the display selections happen once when an alert starts, not in each update.
// The inhibit windows block only the start: an alert already latched stays on when a window opens.
void alert(uint8_t level) {
    PwsLatches& l = g_pws_latches;
    if (level == kPwsCaution) {
        if (!l.caution && !l.to_caution && !l.land_caution) {
            l.caution = 1;
            g_pws_state = kPwsCaution;
            for (int32_t side = 0; side < 2; ++side) {
                if (g_efis_panel_ok[side] == 1) efis_wxr_auto_select(side, 1);
                single_efis_sync(side);
            }
        }
        if (l.warning) {
            l.warning = 0;
            g_pws_state = kPwsCaution;
        }
    } else if (level == kPwsWarning) {
        if (!l.warning && !l.to_warning && !l.land_warning) {
            l.warning = 1;
            g_pws_state = kPwsWarning;
            for (int32_t side = 0; side < 2; ++side) efis_wxr_auto_select(side, 0);
        }
        if (l.caution) {
            l.caution = 0;
            g_pws_state = kPwsWarning;
        }
    } else {
        l.caution = l.warning = 0;
        g_pws_state = kPwsNone;
    }
}

double finite_or(double v, double missing) { return std::isfinite(v) ? v : missing; }

void test_sequence() {
    if (g_pws_test_timer >= 0) --g_pws_test_timer;
    if (g_pws_test_gap >= 0) --g_pws_test_gap;
    WxrTestState& state = g_pws_test_state;
    const bool any_available = g_wxr_available[0] || g_wxr_available[1];
    // With no radar available on either side the aurals are skipped; the switch below then clears
    // the pattern flag in the same call, unless the next block ends the test.
    if (state != WxrTestState::kNone && state != WxrTestState::kEnding && !any_available) {
        state = WxrTestState::kWxrShown;
        g_pws_test_timer = -1;
    }
    // While this condition lasts, the ending state is held for the gap: 9 falls below 0 on the
    // tenth call after, and the state returns to none.
    if (g_wxr_system || (!g_efis_wxr[0] && !g_efis_wxr[1])) {
        if (state == WxrTestState::kNone || state == WxrTestState::kEnding) {
            if (g_pws_test_gap < 0) state = WxrTestState::kNone;
        } else {
            state = WxrTestState::kEnding;
            g_pws_test_gap = 9;
        }
        g_pws_test_timer = -1;
    }
    const bool on_ground = g_on_ground[0] || g_on_ground[1];
    // The stages advance in the air too, only without their words.
    auto next = [&](WxrTestState to, const char* word) {
        state = to;
        g_pws_test_gap = 9;
        if (word && on_ground) sound_play(word, 1);
    };
    // A stage with its aural waits for the aural and the gap; without sound it follows the timer alone.
    auto stage_done = [&](const char* word, int32_t below) {
        // The gap keeps a stage from ending in the first calls after its aural starts, even if the
        // slot still reads zero. With no sound available, stages 2 and 3 take 36 calls each, from
        // timer 215 to 179 and on to 143.
        if (can_sound(word)) return !sounding(word) && g_pws_test_gap < 0;
        return g_pws_test_timer < below;
    };
    switch (state) {
        case WxrTestState::kStage1:
            if (g_pws_test_timer < 216) next(WxrTestState::kStage2, kMonitorRadar);
            break;
        case WxrTestState::kStage2:
            if (stage_done(kMonitorRadar, 180)) next(WxrTestState::kStage3, kGoAroundWindshear);
            break;
        case WxrTestState::kStage3:
            if (stage_done(kGoAroundWindshear, 144)) next(WxrTestState::kStage4, kWindshearAhead);
            break;
        case WxrTestState::kStage4:
            if (stage_done(kWindshearAhead, 0)) next(WxrTestState::kWxrShown, nullptr);
            break;
        case WxrTestState::kWxrShown:
            g_pws_test_shown = g_wxr_available[0] && g_wxr_available[1] ? 1 : 0;
            break;
        default:
            break;
    }
}

// A new alert sounds at once because the idle timer is below 1. While the word plays the timer is
// held at 30, so the pause counts from its end: 30 silent calls, then the next one plays it again.
void repeat_aural(int32_t i, bool wanted, const char* word) {
    int32_t& timer = g_pws_repeat[i];
    if (!wanted) {
        timer = -1;
    } else if (timer < 1) {
        timer = 30;
        sound_play(word, 1);
    } else {
        --timer;
        if (sounding(word)) timer = 30;
    }
}

}  // namespace

void pws_evaluate(bool active, const PwsReport& report) {
    if (!active) {
        g_pws_position = kUnsetPosition;
        g_pws_state = kPwsNone;
        g_pws_range = 0.0;
        g_pws_approach = 0;
        for (int32_t& t : g_pws_repeat) t = -1;
        return;
    }
    // Values that are not finite are replaced before they are stored, so the range tests and the
    // displays get an unset coordinate or a zero range.
    const PwsReport r{finite_or(report.latitude, kUnsetCoord), finite_or(report.longitude, kUnsetCoord),
                      finite_or(report.range, 0.0)};
    g_pws_position = LatLon{r.latitude, r.longitude};
    g_pws_range = r.range;
    const RadioAltitude ra = radio_altitude();
    // Between the ground and 1200 ft the phase is kept: a climb-out stays take-off until it passes
    // 1200 ft, and a descent stays approach until touchdown.
    if (g_tok_on_ground.value.n != 0.0) g_pws_approach = 0;
    else if (ra.valid && ra.now > 1200.0) g_pws_approach = 1;
    const uint8_t level = level_of(r, ra);
    // The windows are refreshed before alert runs, so an alert cannot start in the update in which
    // its window opens.
    inhibits_update(ra);
    alert(level);
}

void pws_sequence_and_aurals(bool active) {
    test_sequence();
    if (!active) return;
    repeat_aural(0, !g_pws_approach && g_pws_state == kPwsWarning, kWindshearAhead);
    repeat_aural(1, g_pws_approach && g_pws_state == kPwsWarning, kGoAroundWindshear);
    repeat_aural(2, g_pws_state == kPwsCaution, kMonitorRadar);
}

// The pattern flag is raised at once, before the first aural. Starting again during a test returns
// it to stage 1.
void pws_test_start() {
    if (g_wxr_system) return;
    g_pws_test_state = WxrTestState::kStage1;
    g_pws_test_timer = 270;
    g_pws_test_shown = 1;
}

LOAD_VALUES(g_pws_approach, g_pws_latches, g_pws_position, g_pws_range, g_pws_repeat, g_pws_state, g_pws_test_gap,
            g_pws_test_shown, g_pws_test_state, g_pws_test_timer)
