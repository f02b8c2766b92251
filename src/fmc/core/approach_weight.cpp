// APPROACH REF's gross weight follows the FMC's own until the pilot enters one, and again once no CDU shows
// the page.
#include "fmc/core/crew_entry_records.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fmc_steps.h"
#include "fmc/core/fmc_values.h"

namespace {
constexpr int32_t kApproachRefSubpage = 14;
}

void approach_weight_upkeep() {
    bool shown = false;
    for (int32_t cdu = 0; cdu < 2; ++cdu)
        shown = shown || (g_cdu_page_group[cdu] == kCduGroupInitRef &&
                          g_cdu_subpage[cdu][kCduGroupInitRef] == kApproachRefSubpage);
    if (!shown) g_approach_gw_follow = 1;
    if (g_approach_gw_follow) g_approach_gross_weight = g_gross_weight;
}
