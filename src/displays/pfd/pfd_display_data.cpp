/*
 * Prepares values that the PFD elements read: heading per side, track, box timers and mode
 * annunciations. update_pfd_display_data is meant for one call per frame, because the timers count
 * calls rather than time. It sets the headings before the track, which falls back on the left one,
 * and latches the modes last.
 */
#include "displays/pfd/pfd_display_data.h"
#include "base/load_values.h"

#include <cmath>

#include "autoflight/autoflight.h"
#include "cdu/keys/nav_options.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "fmc/core/path_deviation_records.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"

namespace {

uint8_t g_heading_was_magnetic = 1;

// -1 marks a missing heading, and heading_scale shows the HDG flag for it; 360 folds to 0.
double heading_or_invalid(double h) { return std::isfinite(h) && h >= 0.0 ? std::fmod(h, 360.0) : -1.0; }

// The IRS a pilot side reads after the transfer switch (0 both on left, 2 both on right).
int32_t irs_of_side(int32_t side) { return IRS_Switch_Status == 0 ? 0 : IRS_Switch_Status == 2 ? 1 : side; }

bool irs_gives_heading(int32_t irs) {
    const IrsState s = g_irs_state[irs];
    return s == IrsState::kNavigating ||
           (s == IrsState::kAttitude && g_irs_att_heading >= 0.0 && g_irs_att_timer[irs] <= 0);
}

void vpath_alert() {
    const double rnp = g_vert_rnp_ft;
    bool inside = false;
    if (rnp > 0.0 && std::isfinite(rnp) && g_vnav_path_dev_display != kNoVpathDeviation && rnp > g_vertical_anp) {
        // With rnp 200, anp 50 and a deviation of 100, bar is 25 and anp 12.5, so 25 < 37.5
        // restarts the timer at 360.
        const double bar = std::fmin(std::fabs(g_vnav_path_dev_display) * 50.0 / rnp, 50.0);
        const double anp = std::fmin(g_vertical_anp * 50.0 / rnp, 50.0);
        inside = bar < 50.0 - anp;
    }
    if (inside)
        g_vpath_alert_timer = 360;
    else if (g_vpath_alert_timer >= 0)
        --g_vpath_alert_timer;
}

}  // namespace

void pfd_fma_latch(const int32_t (&source)[kFmaColumns]) {
    for (int32_t c = 0; c < kFmaColumns; ++c) {
        int32_t& shown = g_fma_shown.code[c];
        int32_t& box = g_fma_shown.box[c];
        // A change restarts the box, even in mid-count; a change to code 0 clears it, so a blank
        // column has no box.
        if (source[c] != shown) {
            shown = source[c];
            box = shown != 0 ? kFmaBoxFrames : 0;
        } else if (box > 0) {
            --box;
        }
    }
}

void update_pfd_display_data() {
    for (int32_t side = 0; side < 2; ++side)
        g_pfd_heading[side] = irs_gives_heading(irs_of_side(side)) ? heading_or_invalid(g_irs_heading) : -1.0;
    const double track = heading_or_invalid(g_irs_track);
    g_pfd_track = track >= 0.0 ? track : std::fmax(g_pfd_heading[0], 0.0);

    // Only the step from magnetic to true starts the box, so the old state must be stored after
    // this test.
    if (g_heading_was_magnetic && !g_heading_is_magnetic)
        g_tru_box_timer = kFmaBoxFrames;
    else if (g_tru_box_timer > 0)
        --g_tru_box_timer;
    g_heading_was_magnetic = g_heading_is_magnetic;

    vpath_alert();

    const int32_t source[kFmaColumns] = {static_cast<int32_t>(g_fma_at_mode), static_cast<int32_t>(g_fma_roll_mode),
                                         static_cast<int32_t>(g_fma_pitch_mode), 0, g_fma_cws_p, g_autoland_fma_shown};
    pfd_fma_latch(source);
}

LOAD_VALUES(g_heading_was_magnetic)
