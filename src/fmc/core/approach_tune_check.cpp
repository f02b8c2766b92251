/*
 * Compares the text and course of two receivers, one a side, with the selected approach's expected
 * setting, and hands the two results to fmc_message_keep with a shown flag for each message. The
 * check works from current globals on each call. The step function repeats it only while one of
 * those flags is set.
 */
#include "fmc/core/approach_tune_check.h"
#include "fmc/core/mcp_course_records.h"
#include "base/load_values.h"
#include "fmc/route/active_route.h"
#include "fmc/core/fmc_steps.h"

#include <cstdio>
#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_modes.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/radios/nav_panel_records.h"
#include "controls/mcp/efis_panel_records.h"
#include "displays/nd/nd_inputs.h"
#include "fmc/core/fmc_messages.h"
#include "fmc/core/radio_autotune.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/route_list.h"
#include "navdb/procedures.h"
#include "sim/sim_mirror.h"

uint8_t g_tune_disagree_shown, g_crs_error_shown;

namespace {

constexpr const char* kTuneDisagree = "RW/APP TUNE DISAGREE";
constexpr const char* kCrsError = "RW/APP CRS ERROR";

struct Receiver {
    bool counts;
    bool gls;
    char text[8];
    int32_t course;
};

Receiver receiver(int32_t n, bool counts) {
    Receiver r{};
    r.counts = counts;
    r.gls = (n == 0 ? NAV_1_Actice_Freq_Type : NAV_2_Actice_Freq_Type) == kNavGls;
    // At most five characters of the channel are taken, so text and terminator fit the 8 bytes.
    if (r.gls) std::snprintf(r.text, sizeof r.text, "%.5s", g_gls_channel[n]);
    else nav_frequency_text(n == 0 ? NAV1_ActiveFreq : NAV2_ActiveFreq, r.text, sizeof r.text);
    r.course = n == 0 ? g_mcp_course_1 : g_mcp_course_2;
    return r;
}

// The receivers of a kind the expected setting names: frequencies unless it is "000.00", GLS channels unless
// it is "00000".
bool compared(const Receiver& r, const char* expected) {
    // A GLS receiver is still compared when a frequency is expected: channel 20123 against 110.30
    // counts as a disagreement.
    if (!r.counts) return false;
    return r.gls ? std::strcmp(expected, "00000") != 0 : std::strcmp(expected, "000.00") != 0;
}

}  // namespace

void approach_tune_check() {
    const char* expected = g_approach_freq_text;
    bool formed = expected[0] && std::strcmp(expected, "000.00") != 0;
    // The captain's side takes receiver 2 with the switch at BOTH ON 2; the first officer's receiver 1 at BOTH ON 1.
    int32_t capt = VHF_NAV_Switch_Status == 2 ? 1 : 0;
    int32_t fo = VHF_NAV_Switch_Status == 0 ? 0 : 1;
    // Each side counts only with its own autopilot in command, A for the captain and B for the
    // first officer. An empty or 000.00 setting rules out both.
    Receiver sides[2] = {receiver(capt, formed && g_ap_cmd_a), receiver(fo, formed && g_ap_cmd_b)};
    const ProcedureLeg* app = route_selected_approach(true);
    // The null test on app must come before its name is read.
    bool qualifies = route_active() && app && landing_aid_approach(app->name);
    bool in_air = g_tok_on_ground.value.n == 0.0;
    bool checked = qualifies && in_air && expected[0];
    bool disagree = false, course_error = false;
    for (const Receiver& r : sides) {
        if (!checked || !compared(r, expected)) continue;
        if (std::strcmp(r.text, expected) != 0) disagree = true;
        // A g_approach_course above 360 turns the course comparison off, leaving only the tuning
        // one.
        if (g_approach_course <= 360 && r.course != g_approach_course) course_error = true;
    }
    // Reached even when nothing was checked; both results are then false.
    fmc_message_keep(g_tune_disagree_shown, disagree, 0, kTuneDisagree);
    fmc_message_keep(g_crs_error_shown, course_error, 0, kCrsError);
}

void approach_tune_check_step() {
    bool approach = g_afds_pitch_mode == PitchMode::kApp || g_afds_pitch_armed == PitchMode::kApp ||
                    g_afds_roll_mode == kRollAppLoc || g_afds_roll_armed == kRollAppLoc;
    // With both flags clear nothing runs here, so a first message has to come from a direct call
    // to approach_tune_check.
    if (approach && (g_tune_disagree_shown || g_crs_error_shown)) approach_tune_check();
}

LOAD_VALUES(g_crs_error_shown, g_tune_disagree_shown)
