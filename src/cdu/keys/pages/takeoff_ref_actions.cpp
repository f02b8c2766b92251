/*
 * Carries out the line-select keys of the two takeoff reference pages. Each of the two entry
 * points picks the scratchpad of its CDU and switches on the key; entry keys pass the text to a
 * helper, while prompts change the page or toggle a value. A helper checks the text against its
 * forms and limits before it calls the fmc function that stores the value, and refused text raises
 * INVALID ENTRY without being cleared here. Several keys first compare the row on the screen with
 * the prompt they belong to, so they do nothing when that prompt is not displayed.
 */
#include "cdu/keys/pages/takeoff_ref_actions.h"
#include "cdu/keys/cdu_selections.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/entry_formats.h"
#include "cdu/keys/cdu_key_common.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/line_select.h"
#include "cdu/keys/pages/perf_entry.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/pages/page_entries.h"
#include "cdu/pages/page_route.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/crew_value_entries.h"
#include "fmc/core/takeoff_entries.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/dep_arr_counts.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_page_entries.h"
#include "navdb/procedure_reader.h"
#include "perf/perf_message.h"
#include "perf/takeoff_trim.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/flight_controls.h"

namespace {

constexpr int32_t kSubIndex = 0, kSubPosInit = 2, kSubPerfInit = 5;
constexpr int32_t kDepArrIndex = 0, kDepartures = 1;
constexpr int32_t kHeightDefault = 1500;

void invalid(uint32_t cdu) { scratchpad_message_add(static_cast<int32_t>(cdu), 1, "INVALID ENTRY"); }
// Returns a reference, so that callers assign the sub-page through it; each CDU has its own entry
// for the INIT/REF group.
int32_t& init_ref_subpage(uint32_t cdu) { return g_cdu_subpage[cdu][kCduGroupInitRef]; }


// Takes one of the listed settings as exact text, so "5" is accepted while "05" and "20" are
// refused. DELETE stores -1, which stands for no flap setting.
void flaps(uint32_t cdu, char* pad) {
    if (entry_is_delete(pad)) {
        TO_FLAP = -1;
        pad[0] = '\0';
        return;
    }
    if (pad[0] == '\0') return;
    static constexpr const char* kFlaps[] = {"1", "5", "10", "15", "25", nullptr};
    for (const char* const* f = kFlaps; *f; ++f)
        if (std::strcmp(pad, *f) == 0) {
            // The number has to be read before the scratchpad is emptied on the next line.
            TO_FLAP = std::atoi(pad);
            pad[0] = '\0';
            // The reset runs on every accepted entry, even when the same setting is keyed again.
            takeoff_speeds_reset(static_cast<int32_t>(cdu));
            return;
        }
    invalid(cdu);
}

// Accepts a percentage above 0 and below 60 with at most one decimal: "59.9" passes, "60" does
// not.
void takeoff_cg(uint32_t cdu, char* pad) {
    static constexpr const char* kForms[] = {"D", "DD", "D.D", "DD.D", nullptr};
    if (entry_is_delete(pad)) {
        fmc_delete_takeoff_cg();
        pad[0] = '\0';
        return;
    }
    // An empty scratchpad enters the simulator's own value, a fraction scaled to percent: 0.25
    // becomes 25.
    if (pad[0] == '\0') return fmc_enter_takeoff_cg(tok(kTokCenterOfGravity) * 100.0);
    double cg = std::strtod(pad, nullptr);
    if (!entry_any_form(pad, kForms) || cg <= 0.0 || cg >= 60.0) return invalid(cdu);
    pad[0] = '\0';
    fmc_enter_takeoff_cg(cg);
}

// 1R..3R: a speed of 100 to 199 kt is entered and confirmed; an empty scratchpad confirms the speed shown.
void v_speed(uint32_t cdu, char* pad, int32_t which) {
    if (entry_is_delete(pad)) {
        fmc_delete_takeoff_speed(which);
        pad[0] = '\0';
        return;
    }
    if (entry_form(pad, "1DD")) {
        fmc_enter_takeoff_speed(which, std::atoi(pad));
        pad[0] = '\0';
        return;
    }
    // Any other text is an error rather than a confirmation, so that a mistyped speed is never taken as
    // the pilot's agreement with the one shown.
    if (pad[0] != '\0') return invalid(cdu);
    fmc_confirm_takeoff_speed(which);
}

// Opens the DEP/ARR group for the route this CDU shows: the departures list when that route has an
// origin, otherwise the index.
void departure(uint32_t cdu) {
    procedure_request(kRequestBoth);
    g_cdu_page_group[cdu] = kCduGroupDepArr;
    int32_t route = page_shown_route(static_cast<int32_t>(cdu));
    int32_t slot = page_shown_slot(route);
    fmc_clear_dep_arr_marks(static_cast<int32_t>(cdu));
    if (!g_origin_idents[slot][0]) {
        g_cdu_subpage[cdu][kCduGroupDepArr] = kDepArrIndex;
        return;
    }
    // The mode, sub-page and style are stored before the lines are counted and page 1 is shown.
    g_dep_arr_mode[cdu] = route == 1 ? kDepRte1 : kDepRte2;
    g_cdu_subpage[cdu][kCduGroupDepArr] = kDepartures;
    g_dep_arr_rwy_style[cdu] = 1;
    dep_arr_count_lines(static_cast<int32_t>(cdu));
    fmc_show_dep_arr_page(static_cast<int32_t>(cdu), 1);
    cdu_copy_state_clear(static_cast<int32_t>(cdu));
}

// 2/2 1L: direction / speed, a lone value the direction. A half may be left out only when its value is
// already stored; a present half must be well formed.
void runway_wind(uint32_t cdu, char* pad) {
    if (entry_is_delete(pad)) {
        pad[0] = '\0';
        fmc_delete_runway_wind();
        return;
    }
    if (pad[0] == '\0') return;
    char dir_text[kScratchpadSize], speed_text[kScratchpadSize];
    split_slash_entry(pad, dir_text, speed_text, 0);
    static constexpr const char* kSpeed[] = {"D", "DD", "DDD", nullptr};
    bool has_dir = dir_text[0] != '\0', has_speed = speed_text[0] != '\0';
    int32_t dir = std::atoi(dir_text), speed = std::atoi(speed_text);
    // Three digits are required, so 90 degrees is keyed as "090"; both 000 and 360 pass.
    bool dir_ok = entry_form(dir_text, "DDD") && dir <= 360;
    bool speed_ok = entry_any_form(speed_text, kSpeed);
    // With direction 240 stored, "/15" is accepted and changes the speed alone; with no direction
    // stored it is refused.
    if ((has_dir && !dir_ok) || (has_speed && !speed_ok) || (!has_dir && g_rw_wind_dir < 0) ||
        (!has_speed && g_rw_wind_speed < 0))
        return invalid(cdu);
    pad[0] = '\0';
    fmc_enter_runway_wind(has_dir ? &dir : nullptr, has_speed ? &speed : nullptr);
}

// 2/2 2L: slope / heading, a lone value the slope: U or + uphill, D or - downhill, one digit and a tenth.
void runway_slope_heading(uint32_t cdu, char* pad) {
    if (entry_is_delete(pad)) {
        fmc_delete_runway_slope_heading();
        pad[0] = '\0';
        return;
    }
    if (pad[0] == '\0') return;
    char slope_text[kScratchpadSize], heading_text[kScratchpadSize];
    split_slash_entry(pad, slope_text, heading_text, 0);
    bool has_slope = slope_text[0] != '\0', has_heading = heading_text[0] != '\0';
    // On an empty slope half this reads the terminator, so no mark is found and `number` stays
    // empty.
    char mark = slope_text[0];
    bool marked = mark == 'U' || mark == '+' || mark == 'D' || mark == '-';
    double sign = mark == 'D' || mark == '-' ? -1.0 : 1.0;
    const char* number = slope_text + (marked ? 1 : 0);
    bool slope_ok = entry_form(number, "D") || entry_form(number, "D.D");
    int32_t heading = std::atoi(heading_text);
    bool heading_ok = entry_form(heading_text, "DDD") && heading <= 360;
    if ((has_slope && !slope_ok) || (has_heading && !heading_ok) || (!has_slope && !has_heading))
        return invalid(cdu);
    // "D1.5/090" gives a slope of -1.5 and a heading of 90; an absent half is passed as nullptr,
    // not as this 0.0.
    double slope = has_slope ? sign * std::strtod(number, nullptr) : 0.0;
    fmc_enter_runway_slope_heading(has_slope ? &slope : nullptr, has_heading ? &heading : nullptr);
    pad[0] = '\0';
}

// 2/2 4L, 5L, 4R: a height above the runway, on the ground only; DELETE restores the default.
void takeoff_height(uint32_t cdu, char* pad, int32_t which, int32_t lowest) {
    // In the air the key does nothing, not even for DELETE.
    if (tok(kTokOnGround) == 0.0) return;
    int32_t value = kHeightDefault;
    // Tells a typed 1500 from the default 1500 that DELETE restores.
    uint8_t entered = 0;
    if (!entry_is_delete(pad)) {
        if (pad[0] == '\0') return;
        static constexpr const char* kForms[] = {"DDD", "DDDD", "DDDDD", nullptr};
        value = std::atoi(pad);
        // The five-digit form matters only with leading zeros: "01500" reads as 1500 and passes,
        // while "10000" exceeds the limit.
        if (!entry_any_form(pad, kForms) || value < lowest || value > 9999) return invalid(cdu);
        entered = 1;
    }
    fmc_enter_takeoff_height(which, value, entered != 0);
    pad[0] = '\0';
}

// Works only while the label row above 5R ends in "ORE". DELETE gets its own message here because
// this altitude cannot be deleted, and 50000 ft or more is refused.
void restore_altitude(uint32_t cdu, char* pad) {
    if (!cdu_row_ends(cdu, 9, "ORE")) return;
    if (entry_is_delete(pad)) return scratchpad_message_add(static_cast<int32_t>(cdu), 1, "INVALID DELETE");
    if (pad[0] == '\0') return;
    int32_t feet = 0;
    if (!entry_cruise_altitude(pad, &feet) || feet >= 50000) return invalid(cdu);
    pad[0] = '\0';
    fmc_enter_restore_altitude(feet);
}

}  // namespace

void takeoff_ref1_line_select(uint32_t cdu, int32_t key) {
    // Must come before the scratchpad is indexed; CDU numbers above 1 are ignored.
    if (cdu > 1) return;
    char* pad = g_scratchpad[cdu];
    switch (key) {
    case kLsk1L: flaps(cdu, pad); break;
    case kLsk3L: takeoff_cg(cdu, pad); break;
    case kLsk4L:
        // The text of line n stands in row 2n and its label in the row above, so 4L reads row 8
        // and 5L row 10.
        if (cdu_row_starts(cdu, 8, "<PO")) init_ref_subpage(cdu) = kSubPosInit;
        break;
    case kLsk5L:
        if (cdu_row_starts(cdu, 10, "<PE")) init_ref_subpage(cdu) = kSubPerfInit;
        break;
    case kLsk6L: init_ref_subpage(cdu) = kSubIndex; break;
    case kLsk1R: v_speed(cdu, pad, 0); break;
    case kLsk2R: v_speed(cdu, pad, 1); break;
    case kLsk3R: v_speed(cdu, pad, 2); break;
    case kLsk4R:
        if (cdu_row_ends(cdu, 8, "TE>")) {
            g_cdu_page_group[cdu] = kCduGroupRte;
            g_cdu_subpage[cdu][kCduGroupRte] = 0;
        }
        break;
    case kLsk5R:
        if (cdu_row_ends(cdu, 10, "RE>")) departure(cdu);
        break;
    default: break;
    }
}

// The three height keys share one helper: the third argument selects which height is stored and
// the fourth is its lowest accepted value, 800 for 5L and 400 for the other two.
void takeoff_ref2_line_select(uint32_t cdu, int32_t key) {
    if (cdu > 1) return;
    char* pad = g_scratchpad[cdu];
    switch (key) {
    case kLsk1L: runway_wind(cdu, pad); break;
    case kLsk2L: runway_slope_heading(cdu, pad); break;
    case kLsk4L: takeoff_height(cdu, pad, 0, 400); break;
    case kLsk5L: takeoff_height(cdu, pad, 1, 800); break;
    case kLsk4R: takeoff_height(cdu, pad, 2, 400); break;
    case kLsk6L: init_ref_subpage(cdu) = kSubIndex; break;
    case kLsk1R: fmc_runway_condition_next(); break;
    case kLsk2R: sel_oat_entry(static_cast<int32_t>(cdu), true); break;
    case kLsk5R: restore_altitude(cdu, pad); break;
    case kLsk6R:
        if (cdu_row_ends(cdu, 12, "OFF")) fmc_cutback_toggle();
        break;
    default: break;
    }
}
