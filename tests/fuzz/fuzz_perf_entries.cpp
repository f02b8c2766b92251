// The performance pages' entries as the CDU keys hand them over: each line of the input is one press, its first
// byte choosing the page (PERF INIT, PERF LIMITS, TAKEOFF REF 1/2 and 2/2, N1 LIMIT, or a change of the units,
// the air/ground state or EXEC and ERASE) and the key, the rest the scratchpad text. The values stay in their
// ranges and the texts terminated.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "cdu/keys/pages/n1_limit_actions.h"
#include "cdu/keys/pages/perf_init_actions.h"
#include "cdu/keys/pages/takeoff_ref_actions.h"
#include "cdu/screen/cdu_compose.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_mod.h"
#include "fuzz_support.h"
#include "perf/n1_limits.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/air_ground.h"

namespace {

void check_values() {
    FUZZ_CHECK(std::memchr(g_scratchpad[0], '\0', kScratchpadSize) != nullptr);
    FUZZ_CHECK(TO_FLAP == -1 || TO_FLAP == 1 || TO_FLAP == 5 || TO_FLAP == 10 || TO_FLAP == 15 || TO_FLAP == 25);
    FUZZ_CHECK(g_rw_wind_dir >= -1 && g_rw_wind_dir < 360);
    FUZZ_CHECK(g_rw_heading >= -1 && g_rw_heading <= 360);
    FUZZ_CHECK(g_to_n1_select >= 0 && g_to_n1_select <= 3);
    FUZZ_CHECK(CLB_N1_Reduces_select_SEL <= 2);
    FUZZ_CHECK(g_n1_limit_manual >= 0 && g_n1_limit_manual <= 4);
    FUZZ_CHECK(g_assumed_temp == kNoTemperature || (g_assumed_temp >= -50.0 && g_assumed_temp <= 84.0));
    FUZZ_CHECK(g_cost_index_mod <= 500 && g_cost_index <= 500);
    FUZZ_CHECK(g_transition_altitude_mod >= 0 && g_transition_altitude_mod < 45000);
    const PerfLimitSpeeds& m = g_perf_limits_speeds_mod;
    for (int p = 0; p < 3; ++p) FUZZ_CHECK(m.min_cas[p] <= m.max_cas[p] && m.min_mach[p] <= m.max_mach[p]);
    FUZZ_CHECK(std::isfinite(g_mod_gross_weight) && std::isfinite(g_mod_zfw) && std::isfinite(g_takeoff_cg));
}

void press(uint8_t byte, const char* text) {
    int32_t key = byte % 12;
    int32_t page = (byte / 12) % 6;
    if (page == 5) {
        switch (key) {
        case 0: g_options.UNIT ^= 1; break;
        case 1: g_options.UNIT_OAT ^= 1; break;
        case 2: g_options.PlanFuel ^= 1; break;
        case 3: g_on_ground[0] = g_on_ground[1] = g_on_ground[0] ? 0 : 1; break;
        case 4: g_radio_altitude[0] = g_radio_altitude[1] = g_radio_altitude[0] > 0.0 ? 0.0 : 3000.0; break;
        case 5: mod_end_group1(1); break;
        case 6: mod_end_group1(0); break;
        default: g_perf_init_complete = key % 3; break;
        }
        return;
    }
    static constexpr int32_t kGroups[5] = {kCduGroupInitRef, kCduGroupInitRef, kCduGroupInitRef, kCduGroupInitRef,
                                           kCduGroupN1Limit};
    static constexpr int32_t kSubpages[5] = {5, 6, 7, 8, 0};
    g_cdu_page_group[0] = kGroups[page];
    g_cdu_subpage[0][kGroups[page]] = kSubpages[page];
    std::snprintf(g_scratchpad[0], kScratchpadSize, "%s", text);
    cdu_compose_screen(nullptr, 0);
    std::snprintf(g_scratchpad[0], kScratchpadSize, "%s", text);
    switch (page) {
    case 0: perf_init_line_select(0, key); break;
    case 1: perf_limits_line_select(0, key); break;
    case 2: takeoff_ref1_line_select(0, key); break;
    case 3: takeoff_ref2_line_select(0, key); break;
    default: n1_limit_line_select(0, key); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    g_on_ground[0] = g_on_ground[1] = 1;
    fuzz::for_each_press(data, size, 64, [](uint8_t key, const char* text) {
        press(key, text);
        check_values();
    });
    fuzz::end_module_input();
    return 0;
}
