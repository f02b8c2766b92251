/*
 * Routes the line-select keys of the approach reference page to handlers that set the landing
 * weight, flap, speed, wind correction and runway condition. The entry handlers judge the
 * scratchpad first and write the shared values afterwards, so a refused entry changes none of
 * them. Flap, speed and wind changes end by requesting new predictions. The speeds offered and the
 * limits for a typed speed both come from approach_vref, which depends on the gross weight.
 */
#include "cdu/keys/pages/approach_ref_actions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/entry_formats.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/line_select.h"
#include "cdu/keys/pages/page_action_common.h"
#include "cdu/keys/pages/perf_entry.h"
#include "cdu/keys/runway_condition.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/pages/page_entries.h"
#include "fmc/route/active_route.h"
#include "fmc/core/crew_value_entries.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/predictions.h"
#include "fmc/route/route_list.h"
#include "fmc/route/glide_slope_entries.h"
#include "fmc/route/route_records.h"
#include "perf/vref.h"

namespace {

constexpr int32_t kIndexSubpage = 0;
// In key order: 1R, 2R and 3R use index 0, 1 and 2, which also index g_approach_flap_marks.
constexpr int32_t kFlaps[3] = {15, 30, 40};

void predictions_anew() { predictions_request_rebuild(); }

bool accepted_flap(int32_t flap) {
    static constexpr int32_t kLanding[] = {0, 1, 2, 5, 10, 15, 25, 30, 40};
    for (int32_t f : kLanding)
        if (f == flap) return true;
    return false;
}

// "flap/speed" (a lone entry is the speed): a flap of one or two digits that the aircraft lands with, a speed
// of three digits; an empty half keeps its value.
bool flap_speed(const char* pad, int32_t* flap, int32_t* speed, bool* has_speed = nullptr) {
    // "30/145" sets both values, "145" only the speed and "30/" only the flap. The flap may
    // already be written when a bad speed returns false, so callers pass local copies and drop
    // them on failure.
    char flap_text[kScratchpadSize], speed_text[kScratchpadSize];
    split_slash_entry(pad, flap_text, speed_text, 1);
    if (flap_text[0]) {
        if (!entry_form(flap_text, "D") && !entry_form(flap_text, "DD")) return false;
        if (!accepted_flap(std::atoi(flap_text))) return false;
        *flap = std::atoi(flap_text);
    }
    if (speed_text[0]) {
        if (!entry_form(speed_text, "DDD")) return false;
        *speed = std::atoi(speed_text);
    }
    // Tells a typed speed from a kept one, as the speed value alone cannot.
    if (has_speed) *has_speed = speed_text[0] != '\0';
    return true;
}

void gross_weight(uint32_t cdu) {
    if (!row_begins(cdu, 1, " GRO") || pad_empty(cdu)) return;
    if (pad_is_delete(cdu)) {
        fmc_approach_gross_weight_follow();
        pad_clear(cdu);
        return;
    }
    static constexpr const char* kForms[] = {"DD", "DDD", "DD.D", "DDD.D", nullptr};
    double kg = 0.0;
    // Both limits are exclusive: exactly 30000 or 280000 kg is refused.
    if (!entry_thousands(pad_of(cdu), kForms, &kg) || kg <= 30000.0 || kg >= 280000.0) return invalid_entry(cdu);
    fmc_enter_approach_gross_weight(kg);
    pad_clear(cdu);
}

void select_flap(uint32_t cdu, int32_t index) {
    // Keys 1R to 3R belong to rows 2, 4 and 6. Without a positive weight there is no VREF to
    // offer.
    if (!row_ends(cdu, 2 + 2 * index, "T") || g_approach_gross_weight <= 0.0) return;
    char text[kScratchpadSize];
    std::snprintf(text, sizeof text, "%d/%d", kFlaps[index], approach_vref(kFlaps[index]));
    // Selection takes two presses: the first copies, say, "30/142" to the scratchpad, the second
    // finds the same text there and accepts it. If the weight changes in between, the texts differ
    // and the new one is copied instead.
    if (std::strcmp(pad_of(cdu), text) != 0) return pad_copy(cdu, text);
    int32_t flap = g_landing_flap, speed = g_approach_vref;
    if (!flap_speed(pad_of(cdu), &flap, &speed)) return invalid_entry(cdu);
    g_landing_flap = flap;
    g_approach_vref = speed;
    for (int32_t i = 0; i < 3; ++i) g_approach_flap_marks[i] = i == index ? 1 : 0;
    pad_clear(cdu);
    predictions_anew();
}

void flap_and_speed(uint32_t cdu) {
    if (!row_ends(cdu, 7, "SPD") || pad_empty(cdu)) return;
    if (pad_is_delete(cdu)) {
        // Here -1 stands for no flap or speed selected.
        g_landing_flap = g_approach_vref = -1;
        for (uint8_t& mark : g_approach_flap_marks) mark = 0;
        pad_clear(cdu);
        predictions_anew();
        return;
    }
    // Starting from the current values keeps whichever half the entry leaves out.
    int32_t flap = g_landing_flap, speed = g_approach_vref;
    bool has_speed = false;
    if (!flap_speed(pad_of(cdu), &flap, &speed, &has_speed)) return invalid_entry(cdu);
    if (has_speed) {
        bool weight = g_approach_gross_weight > 0.0;
        // VREF at flap 40 is the lower limit and at flap 15 the upper; without a weight, fixed
        // limits of 100 and 220 knots apply. A flap-only entry skips this check.
        int32_t low = weight ? approach_vref(40) : 100, high = weight ? approach_vref(15) : 220;
        if (speed < low || speed > high) return invalid_entry(cdu);
    }
    g_landing_flap = flap;
    g_approach_vref = speed;
    pad_clear(cdu);
    predictions_anew();
}

void wind_correction(uint32_t cdu) {
    if (pad_empty(cdu)) {
        // A negative correction is not offered for copying.
        if (g_wind_corr < 0) return;
        char text[12];
        std::snprintf(text, sizeof text, "%d", g_wind_corr);
        return pad_copy(cdu, text);
    }
    if (pad_is_delete(cdu)) {
        // DELETE restores the 5 knot default and drops the crew-entered mark.
        g_wind_corr = 5;
        g_wind_corr_entered = 0;
    } else {
        const char* pad = pad_of(cdu);
        // "+10" and "10" mean the same. A minus sign is not skipped, so it fails the digit forms,
        // leaving 0 to 20 knots.
        const char* digits = pad[0] == '+' ? pad + 1 : pad;
        if (!entry_form(digits, "D") && !entry_form(digits, "DD")) return invalid_entry(cdu);
        int32_t knots = std::atoi(digits);
        if (knots > 20) return invalid_entry(cdu);
        g_wind_corr = knots;
        g_wind_corr_entered = 1;
    }
    pad_clear(cdu);
    predictions_anew();
}

void glide_slope(uint32_t cdu) {
    if (!row_begins(cdu, 9, " G/S")) return;
    route_glide_slope_toggle();
}

}  // namespace

int32_t approach_vref(int32_t flap) {
    // Adding 0.5 before the cast rounds to the nearest knot: 141.6 becomes 142.
    return static_cast<int32_t>(vref_lookup(g_approach_gross_weight, flap, g_dest_elevation) + 0.5);
}

void approach_ref_line_select(uint32_t cdu, int32_t key) {
    // The per-CDU arrays hold two entries, so this check must come before any indexing.
    if (cdu > 1) return;
    // Handled before the page test, so 6L returns to the index from both pages.
    if (key == kLsk6L) {
        g_cdu_subpage[cdu][kCduGroupInitRef] = kIndexSubpage;
        return;
    }
    if (g_approach_ref_page[cdu] == 2) {
        // 1R to 6R store conditions 0 to 5; the other left keys do nothing on page 2.
        if (key >= kLsk1R && key <= kLsk6R) g_runway_condition = key - kLsk1R;
        return;
    }
    switch (key) {
    case kLsk1L: gross_weight(cdu); break;
    case kLsk5L: glide_slope(cdu); break;
    case kLsk1R:
    case kLsk2R:
    case kLsk3R: select_flap(cdu, key - kLsk1R); break;
    case kLsk4R: flap_and_speed(cdu); break;
    case kLsk5R: wind_correction(cdu); break;
    default: break;
    }
}
