/*
 * Checks what update_nav_autotune derives from the radios, the options and the route: an approach
 * guidance kind and validity for each side, and a flag for an active route whose arrival has a
 * runway threshold. Both tests are tables in which a case writes its inputs, spoils the kind or
 * the flag, runs one update and compares. Inputs and outputs are globals that outlive a test, so
 * the fixture sets a known start and afterwards puts back the route, its records and the approach
 * option.
 */
#include "fmc/path/runway_lookup_records.h"
#include "step_fixture.h"

#include <cmath>

#include "controls/mcp/efis_panel.h"
#include "controls/radios/nav_panel_records.h"
#include "fmc/route/route_list.h"
#include "state/options.h"
#include "systems/nav_autotune.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"

namespace {

class NavAutotuneTest : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        VHF_NAV_Switch_Status = 1;
        NAV_1_Actice_Freq_Type = NAV_2_Actice_Freq_Type = kNavIls;
        g_options.WithIAN = 0;
        g_ian_available = 0;
        for (int r = 0; r < 2; ++r) g_loc_invalid[r] = g_mmr_unavailable[r] = 0;
    }
    void TearDown() override {
        g_active_route = 0;
        for (RouteRunwayData& d : g_dest_runway_data) d = kNoRouteRunwayData;
        g_options.WithIAN = 0;
        g_ian_available = 0;
        StepTest::TearDown();
    }
};

// Each side's guidance from the receiver the transfer switch gives it: NAV 1 on an ILS (110.30), NAV 2 on a
// VOR (116.80) unless a case tunes it otherwise.
TEST_F(NavAutotuneTest, KindAndValidityBySideFromTheListenedReceiver) {
    struct Case {
        const char* what;
        uint8_t nav_switch;
        double nav2_bcd;
        uint8_t nav2_type;
        uint8_t with_ian, ian_available;
        uint8_t loc_invalid_1, mmr_unavailable_2;
        int32_t kind[2];
        uint8_t valid[2];
    };
    // Frequencies are BCD without the leading 1, so 0x1030 is 110.30. Kind 0 means no approach
    // guidance, 1 an ILS, 2 the FMC's approach and 3 a GLS. The type alone does not make an ILS:
    // 0x1020 is 110.20, whose even tenth gives kind 0 although the type says ILS. A failure clears
    // the validity but leaves the kind, and kind 2 needs both the option and an available
    // approach.
    const Case cases[] = {
        {"normal: own receivers", 1, 0x1680, kNavVor, 0, 0, 0, 0, {1, 0}, {1, 0}},
        {"both on 1", 0, 0x1680, kNavVor, 0, 0, 0, 0, {1, 1}, {1, 1}},
        {"both on 2", 2, 0x1680, kNavVor, 0, 0, 0, 0, {0, 0}, {0, 0}},
        {"both on one ILS", 1, 0x1030, kNavIls, 0, 0, 0, 0, {1, 1}, {1, 1}},
        {"an even tenth is a VOR", 1, 0x1020, kNavIls, 0, 0, 0, 0, {1, 0}, {1, 0}},
        {"a failed localizer keeps the kind", 1, 0x1030, kNavIls, 0, 0, 1, 0, {1, 1}, {0, 1}},
        {"GLS channel on NAV 2", 1, 0x1680, kNavGls, 0, 0, 0, 0, {1, 3}, {1, 1}},
        {"GLS without its receiver", 1, 0x1680, kNavGls, 0, 0, 0, 1, {1, 3}, {1, 0}},
        {"a VOR with the FMC's approach", 1, 0x1680, kNavVor, 1, 1, 0, 0, {1, 2}, {1, 1}},
        {"the FMC's approach without the option", 1, 0x1680, kNavVor, 0, 1, 0, 0, {1, 0}, {1, 0}},
        {"the option without the FMC's approach", 1, 0x1680, kNavVor, 1, 0, 0, 0, {1, 0}, {1, 0}},
        {"no frequency from the simulator", 1, NAN, kNavVor, 0, 0, 0, 0, {1, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        VHF_NAV_Switch_Status = c.nav_switch;
        set_token(kTokNav1Frequency, 0x1030);
        set_token(kTokNav2Frequency, c.nav2_bcd);
        NAV_2_Actice_Freq_Type = c.nav2_type;
        g_options.WithIAN = c.with_ian;
        g_ian_available = c.ian_available;
        g_loc_invalid[0] = c.loc_invalid_1;
        g_mmr_unavailable[1] = c.mmr_unavailable_2;
        // No case expects -1, so a side that the update fails to write shows up instead of passing
        // on the value of the case before.
        g_app_guidance_kind[0] = g_app_guidance_kind[1] = -1;
        update_nav_autotune();
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(g_app_guidance_kind[s], c.kind[s]) << c.what << ", side " << s;
            EXPECT_EQ(g_app_guidance_valid[s], c.valid[s]) << c.what << ", side " << s;
        }
    }
}

// The approach-runway flag follows the active route's arrival record: an approach or a runway-only arrival
// with a threshold; a destination's first runway, another route's record or no active route give none.
TEST_F(NavAutotuneTest, ApproachRunwayFlagFollowsTheActiveRoutesArrivalRecord) {
    struct Case {
        const char* what;
        int32_t active_route;
        int32_t slot;       // the record filled
        int32_t kind;
        double lat;
        uint8_t ready;
    };
    // Route 1 reads slot 0 and route 2 reads slot 2; slot 1 holds a MOD copy and must not count.
    // Kinds 3 to 6 raise the flag, kind 0 does not. In "the other route's approach" the record in
    // slot 2 is complete, but route 1 is active, so the flag stays 0.
    const Case cases[] = {
        {"destination approach", 1, 0, 5, 47.46, 1},
        {"origin approach", 1, 0, 3, 47.46, 1},
        {"runway-only arrival", 2, 2, 6, 47.46, 1},
        {"origin runway-only arrival", 2, 2, 4, 47.46, 1},
        {"first destination runway only", 1, 0, 0, 47.46, 0},
        {"approach without a threshold", 1, 0, 5, kUnsetCoord, 0},
        {"the other route's approach", 1, 2, 5, 47.46, 0},
        {"the MOD copy's approach", 1, 1, 5, 47.46, 0},
        {"no active route", 0, 0, 5, 47.46, 0},
    };
    for (const Case& c : cases) {
        for (RouteRunwayData& d : g_dest_runway_data) d = kNoRouteRunwayData;
        g_active_route = c.active_route;
        g_dest_runway_data[c.slot].kind = c.kind;
        g_dest_runway_data[c.slot].runway.threshold = {c.lat, -122.31};
        // The flag starts as the opposite of the expected value, so the update has to write it in
        // both directions.
        g_route_approach_ready = 1 - c.ready;
        update_nav_autotune();
        EXPECT_EQ(g_route_approach_ready, c.ready) << c.what;
    }
}

}  // namespace
