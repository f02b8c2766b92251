// The VNAV pages' and APPROACH REF's entries as the CDU keys hand them over: each line of the input is one
// press, its first byte choosing the page (CLB, CRZ, CRZ CLB, CRZ DES, DES, DES FORECASTS, APPROACH REF 1/2
// and 2/2, or a change of the flight phase, the cruise kind or EXEC and ERASE) and the key, the rest the
// scratchpad text. The values stay in their ranges, the forecast list in altitude order, the texts terminated.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/pages/approach_ref_actions.h"
#include "cdu/keys/pages/vnav_actions.h"
#include "cdu/keys/runway_condition.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/pages/page_entries.h"
#include "cdu/screen/cdu_compose.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "fuzz_support.h"
#include "sim/sim_mirror.h"

namespace {

bool speed_ok(int32_t cas) { return cas == -1 || (cas >= 100 && cas <= 340); }
bool mach_ok(double mach) { return mach == -1.0 || (mach >= 0.25 && mach <= 0.82); }

void check_values() {
    FUZZ_CHECK(std::memchr(g_scratchpad[0], '\0', kScratchpadSize) != nullptr);
    for (int32_t i = 0; i < 2; ++i) {
        FUZZ_CHECK(speed_ok(g_clb_sel_speed[i]) && speed_ok(g_crz_sel_speed[i]) && speed_ok(g_des_sel_speed[i]));
        FUZZ_CHECK(mach_ok(g_clb_sel_mach[i]) && mach_ok(g_crz_sel_mach[i]) && mach_ok(g_des_sel_mach[i]));
        FUZZ_CHECK(g_clb_restr_alt[i] <= 45000 && g_speed_restriction_alt[i] <= 45000);
        FUZZ_CHECK(g_clb_restr_speed[i] <= 999 && g_speed_restriction[i] <= 999);
        FUZZ_CHECK(g_descent_isa_dev_mod == -1000.0 || std::fabs(g_descent_isa_dev_mod) <= 44.0);
    }
    const DesForecast* lists[2] = {g_des_forecasts, g_des_forecasts_mod};
    for (const DesForecast* list : lists)
        for (int32_t s = 0; s < 3; ++s) {
            FUZZ_CHECK(list[s].wind_dir >= -1 && list[s].wind_dir <= 360);
            FUZZ_CHECK(list[s].wind_speed >= -1 && list[s].wind_speed <= 999);
            FUZZ_CHECK(list[s].alt < 50000);
            if (s > 0 && list[s].alt >= 0) FUZZ_CHECK(list[s - 1].alt >= 0 && list[s - 1].alt <= list[s].alt);
        }
    FUZZ_CHECK(g_transition_level >= 0 && g_transition_level < 45000);
    FUZZ_CHECK(g_wind_corr >= 0 && g_wind_corr <= 20);
    FUZZ_CHECK(g_runway_condition >= 0 && g_runway_condition <= 5);
    FUZZ_CHECK(g_approach_gross_weight <= 0.0 || (g_approach_gross_weight > 30000.0 && g_approach_gross_weight < 280000.0) ||
               g_approach_gw_follow);
}

void press(uint8_t byte, const char* text) {
    int32_t key = byte % 12;
    int32_t page = (byte / 12) % 9;
    if (page == 8) {
        switch (key) {
        case 0: case 1: case 2: case 3: g_flight_phase = static_cast<FlightPhase>(key + 1); break;
        case 4: case 5: case 6: g_crz_step_state[0] = static_cast<CruiseStep>(key - 4); break;
        case 7: mod_end_group2(1), mod_end_group3(1), mod_end_group4(1); break;
        case 8: mod_end_group2(0), mod_end_group3(0), mod_end_group4(0); break;
        default: g_approach_gw_follow = 0; break;
        }
        return;
    }
    if (page >= 6) {
        g_cdu_page_group[0] = kCduGroupInitRef;
        g_cdu_subpage[0][kCduGroupInitRef] = 14;
        g_approach_ref_page[0] = page - 5;
    } else {
        g_cdu_page_group[0] = kCduGroupVnav;
        g_cdu_subpage[0][kCduGroupVnav] = page;
    }
    cdu_compose_screen(nullptr, 0);
    std::snprintf(g_scratchpad[0], kScratchpadSize, "%s", text);
    if (page >= 6) approach_ref_line_select(0, key);
    else vnav_line_select(0, key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    g_flight_phase = FlightPhase::Climb;
    g_gross_weight = g_gross_weight_kg = 60000.0;
    g_fuel_reserves = 2000.0;
    g_cost_index = 40;
    g_cruise_alt = 35000;
    fuzz::for_each_press(data, size, 64, [](uint8_t key, const char* text) {
        press(key, text);
        check_values();
    });
    fuzz::end_module_input();
    return 0;
}
