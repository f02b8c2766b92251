#include "systems/nav_autotune.h"

#include <cstdint>

#include "controls/mcp/efis_panel_records.h"
#include "controls/radios/nav_panel_records.h"
#include "systems/nav_frequencies.h"
#include "fmc/path/runway_lookup_records.h"
#include "fmc/route/route_list.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"

namespace {

// The simulator's active frequency as BCD; anything else (NaN from outside included) is no frequency.
uint32_t active_bcd(int32_t r) {
    double f = tok(r == 0 ? kTokNav1Frequency : kTokNav2Frequency);
    return f >= 0 && f <= 0xFFFF ? static_cast<uint32_t>(f) : 0;
}

int32_t listened_receiver(int32_t side) {
    if (VHF_NAV_Switch_Status == 0) return 0;
    if (VHF_NAV_Switch_Status == 2) return 1;
    return side;
}

// The active route's arrival runway counts once an approach or a runway-only arrival has picked it and it has
// a threshold; the first runway of a destination alone is no approach runway.
bool route_approach_runway_resolved() {
    if (g_active_route != 1 && g_active_route != 2) return false;
    const RouteRunwayData& d = g_dest_runway_data[(g_active_route - 1) * 2];
    return d.kind >= kRunwayByOriginApproach && d.kind <= kRunwayByDestRunway && latlon_valid(&d.runway.threshold);
}

}  // namespace

void update_nav_autotune() {
    for (int32_t side = 0; side < 2; ++side) {
        int32_t r = listened_receiver(side);
        uint8_t type = r == 0 ? NAV_1_Actice_Freq_Type : NAV_2_Actice_Freq_Type;
        uint32_t bcd = active_bcd(r);
        int32_t kind = kGuidanceNone;
        bool valid = false;
        if (type == kNavGls) {
            // The GLS guidance is the module's own: it needs the receiver, not its ILS part.
            kind = kGuidanceGls;
            valid = !g_mmr_unavailable[r];
        } else if (bcd_is_ils(bcd)) {
            kind = kGuidanceIls;
            valid = !g_loc_invalid[r];
        } else if (g_options.WithIAN && g_ian_available) {
            kind = kGuidanceIan;
            valid = true;
        }
        g_app_guidance_kind[side] = kind;
        g_app_guidance_valid[side] = valid ? 1 : 0;
    }
    g_route_approach_ready = route_approach_runway_resolved() ? 1 : 0;
}
