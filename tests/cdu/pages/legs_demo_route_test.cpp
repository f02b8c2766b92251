// The demo flight's route (KSEA OLYMP2 V23 LEWIS COLUM1 I10R KPDX, active RTE 1) edited on the captain's CDU
// as a pilot does it, key by key: DIRECT TO LEWIS, a hold at LEWIS on the NE quadrant, a cruise wind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cdu/keys/cdu_page_state.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/holds.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/rte_edits.h"
#include "navdb/procedures.h"
#include "page_fixture.h"
#include "screen_golden.h"
#include "support/demo_route.h"
#include "systems/fuel.h"

namespace {

class LegsDemoRoute : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        ASSERT_TRUE(demo_route_build());
        // The FMC steps keep the gross weight at ZFW + 8,000 kg whatever fuel the tanks held before.
        saved_fuel_auto_ = g_fuel_auto;
        g_fuel_auto = 0;
        g_fmc_fuel = 8000.0;
        g_fqis_powered = 1;   // a fuel total, so that no VERIFY GW AND FUEL stands on the scratchpad line
        g_cdu_page_group[0] = kCduGroupInitRef;
        g_options.ACARS = 0;
    }
    void TearDown() override {
        g_fuel_auto = saved_fuel_auto_;
        g_fqis_powered = 0;
        demo_route_clear();
        PageTest::TearDown();
    }
    uint8_t saved_fuel_auto_ = 1;

    static void key(int32_t k) {
        tap(0, k);
        step();
        CduRig::compose(0);
    }
    static void entry(const char* text, int32_t k) {
        type(0, text);
        key(k);
    }
    static const FlightPlanLeg* named(const char* name) {
        for (const FlightPlanLeg* l = g_route_heads[kRte1]; l; l = l->next)
            if (!std::strcmp(l->name1, name)) return l;
        return nullptr;
    }
};

TEST_F(LegsDemoRoute, DirectToHoldAndCruiseWind) {
    key(kRigLegs);
    entry("LEWIS", kRigLsk1L);
    EXPECT_EQ(g_rte1_mod_pending, 1);
    EXPECT_EQ(std::string(g_cdu_text[0][0]).substr(2, 3), "MOD");
    key(kRigExec);
    ASSERT_EQ(g_rte1_mod_pending, 0);
    ASSERT_STREQ(g_route_heads[kRte1]->name1, "LEWIS");
    EXPECT_TRUE(cdu_golden::matches(0, "legs_demo_direct_to"));

    key(kRigHold);   // no hold yet: HOLD AT
    EXPECT_EQ(g_legs_hold_at_prompt[0], 1);
    entry("LEWIS", kRigLsk1L + 5);   // a fix of the route: the hold follows it at once
    ASSERT_EQ(g_cdu_page_group[0], kCduGroupHold);
    entry("NE/045", kRigLsk1L + 1);
    key(kRigExec);
    const FlightPlanLeg* hold = g_route_heads[kRte1]->next;
    ASSERT_TRUE(hold && hold->type == LegType::kHold && hold->hold);
    EXPECT_EQ(hold->hold->radial, 45.0);
    EXPECT_EQ(hold->hold->inbound_crs, 225.0);
    EXPECT_TRUE(cdu_golden::matches(0, "hold_demo_lewis"));

    // The legs before the approach are cruise legs: the wind on LEWIS is carried to the hold and COLUM.
    for (FlightPlanLeg* l = g_route_heads[kRte1]; l && l->waypoint_type < WaypointType::kApproach; l = l->next)
        l->flt_phase = LegPhase::kCruise;
    key(kRigLegs);
    key(kRigLsk1R + 5);   // RTE DATA>
    ASSERT_EQ(g_cdu_subpage[0][kCduGroupLegs], 1);
    entry("270/45", kRigLsk1R);
    EXPECT_EQ(g_rte1_mod_pending, 1);
    EXPECT_TRUE(cdu_golden::matches(0, "rte_data_demo_wind"));
    key(kRigExec);
    const FlightPlanLeg* colum = g_route_heads[kRte1]->next->next;
    EXPECT_STREQ(colum->name1, "COLUM");
    EXPECT_EQ(colum->weather[0].wind_dir, 270);
    EXPECT_EQ(colum->weather[0].manual, 0) << "carried";
}

}  // namespace
