/*
 * Presses line keys on the APPROACH REF page and checks the globals, the scratchpad and the
 * composed screen that result. The fixture starts each test with a fixed weight of 40000 kg and
 * nothing selected, because the VREF values, and with them the accepted speeds, follow from the
 * weight. Most tests go through approach(), which enters a text and presses one key. Where the
 * screen or the display sources are checked, compose() or the annunciation update has to run after
 * the key.
 */
#include <cmath>
#include <cstring>
#include <string>

#include "cdu/keys/cdu_page_state.h"
#include "controls/mcp/efis_panel.h"
#include "controls/radios/nav_panel_records.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "navdb/procedures.h"
#include "systems/efis_clocks.h"
#include "systems/electrical.h"
#include "systems/pfd_nd_annunciations.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "cdu/keys/pages/approach_ref_actions.h"
#include "cdu/keys/runway_condition.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/pages/init_ref_subpages.h"
#include "perf/vref.h"
#include "perf_entry_rig.h"

namespace {

constexpr int32_t kApproachRef = 14;

// APPROACH REF as the INIT/REF renderer shows it, with no flap or VREF selected and the default wind
// correction.
class ApproachRefKeys : public PerfEntryRig {
protected:
    void SetUp() override {
        PerfEntryRig::SetUp();
        g_approach_ref_page[0] = 1;
        // Both use -1 for no selection, which lets a test tell a key that selected nothing from
        // one that did.
        g_landing_flap = g_approach_vref = -1;
        g_wind_corr = 5;
        g_wind_corr_entered = 0;
        g_dest_elevation = 0;
        for (uint8_t& mark : g_approach_flap_marks) mark = 0;
        set_weight(40000.0);
    }
    // Clearing the follow flag marks the weight as an entry. If it stayed set, the FMC's gross
    // weight could replace the value and shift every VREF limit.
    static void set_weight(double kg) {
        g_approach_gross_weight = kg;
        g_approach_gw_follow = 0;
    }
    static void approach(const char* text, int32_t key) { enter(kCduGroupInitRef, kApproachRef, text, key); }
    // Adding 0.5 before the cast rounds to the nearest whole knot, the form in which speeds are
    // offered and stored.
    static int32_t vref(int32_t flap) { return static_cast<int32_t>(vref_lookup(g_approach_gross_weight, flap, 0) + 0.5); }
};

// Weights are entered in thousands of the unit chosen: 66.5 is 66500 kg, or with UNIT 1 66500 lb,
// which is 30163.9 kg. The rows share the selections and must keep their order: the lone speed
// expects no flap yet, so it comes before the row that selects flaps 30, and DELETE comes after
// +20 so that there is an entry to undo.
TEST_F(ApproachRefKeys, Entries) {
    struct Case {
        const char* what;
        uint8_t unit;
        const char* entry;
        int32_t key;
        bool accepted;
        // Called for accepted entries alone, which is why refused rows can hold a null pointer.
        bool (*check)();
    } cases[] = {
        {"weight", 0, "66.5", left(1), true, [] { return g_approach_gross_weight == 66500.0 && !g_approach_gw_follow; }},
        {"weight in pounds", 1, "66.5", left(1), true,
         [] { return std::abs(g_approach_gross_weight - 30163.9) < 0.05; }},
        {"weight 30", 0, "30", left(1), false, nullptr},
        {"weight 280", 0, "280", left(1), false, nullptr},
        {"speed alone within VREF 40..15", 0, "/110", right(4), true,
         [] { return g_approach_vref == 110 && g_landing_flap == -1; }},
        {"speed below VREF 40", 0, "/105", right(4), false, nullptr},
        {"speed above VREF 15", 0, "/117", right(4), false, nullptr},
        {"flap 35", 0, "35/140", right(4), false, nullptr},
        {"a lone 15 is a speed", 0, "15", right(4), false, nullptr},
        {"flap and speed", 0, "30/110", right(4), true, [] { return g_landing_flap == 30 && g_approach_vref == 110; }},
        {"wind correction +20", 0, "+20", right(5), true, [] { return g_wind_corr == 20 && g_wind_corr_entered; }},
        {"wind correction 21", 0, "21", right(5), false, nullptr},
        {"wind correction +21", 0, "+21", right(5), false, nullptr},
        {"wind correction -5", 0, "-5", right(5), false, nullptr},
        {"wind correction DELETE", 0, "DELETE", right(5), true, [] { return g_wind_corr == 5 && !g_wind_corr_entered; }},
    };
    // These two speeds are the limits behind the rows: /110 lies between them, while /105 and /117
    // are each one knot outside.
    ASSERT_EQ(vref(40), 106);
    ASSERT_EQ(vref(15), 116);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_options.UNIT = c.unit;
        clear_messages();
        // The weight rows change the weight, so it is put back for each row; otherwise the speed
        // limits would move.
        set_weight(40000.0);
        approach(c.entry, c.key);
        EXPECT_EQ(message(1), c.accepted ? "" : "INVALID ENTRY");
        // A refused entry stays in the scratchpad for correction, while an accepted one is cleared
        // from it.
        EXPECT_EQ(pad(), c.accepted ? "" : c.entry);
        if (c.accepted) {
            EXPECT_TRUE(c.check());
        }
    }
}

// Selecting takes two presses of the same key. With an empty scratchpad the first writes the flap
// and its VREF, 15/116 at 40000 kg; the second takes that text as an entry, stores both values and
// clears the scratchpad.
TEST_F(ApproachRefKeys, FlapKeyOffersItsVrefThenSelectsItsRow) {
    approach("", right(1));
    const std::string offer = "15/" + std::to_string(vref(15));
    EXPECT_EQ(pad(), offer);
    EXPECT_EQ(g_landing_flap, -1) << "the first press only offers";
    approach(offer.c_str(), right(1));
    EXPECT_EQ(g_landing_flap, 15);
    EXPECT_EQ(g_approach_vref, vref(15));
    EXPECT_EQ(pad(), "");
    compose(0);
    EXPECT_EQ(g_cdu_size[0][2][21], 0) << "the flaps 15 row is marked";
    EXPECT_EQ(g_cdu_size[0][4][21], 1);
    // Another row's key moves the mark.
    approach("", right(3));
    // The scratchpad holds the offer from the press before, so it is passed back as it stands.
    approach(pad().c_str(), right(3));
    EXPECT_EQ(g_landing_flap, 40);
    EXPECT_EQ(g_approach_flap_marks[0], 0);
    EXPECT_EQ(g_approach_flap_marks[2], 1);
    // Without an approach weight there are no VREF rows to select.
    set_weight(0.0);
    approach("", right(2));
    EXPECT_EQ(pad(), "");
}

// DELETE makes the weight follow again and copies 61000 at once. The entry 55 then holds at 55000
// although the FMC's weight moves to 62000. When the CDU shows another page, the next step turns
// following back on and takes over the 62000.
TEST_F(ApproachRefKeys, GrossWeightFollowsTheFmcUntilEnteredAndAfterThePage) {
    g_gross_weight = 61000.0;
    approach("DELETE", left(1));
    EXPECT_EQ(g_approach_gw_follow, 1);
    EXPECT_EQ(g_approach_gross_weight, 61000.0);
    approach("55", left(1));
    g_gross_weight = 62000.0;
    step();
    EXPECT_EQ(g_approach_gross_weight, 55000.0) << "an entry stays while the page is shown";
    g_cdu_subpage[0][kCduGroupInitRef] = kPagePerfInit;
    step();
    EXPECT_EQ(g_approach_gw_follow, 1);
    EXPECT_EQ(g_approach_gross_weight, 62000.0);
}

// On page 2 the right keys 1 to 6 store the conditions 0 to 5.
TEST_F(ApproachRefKeys, PageTwoSetsTheRunwayCondition) {
    g_approach_ref_page[0] = 2;
    for (int32_t n = 1; n <= 6; ++n) {
        approach("", right(n));
        EXPECT_EQ(g_runway_condition, n - 1);
    }
}

// With the FMC's own approach guidance, the G/S prompt of a localizer approach chooses what the PFD and ND take
// their glideslope from: G/S ON the receiver's, G/S OFF not the receiver's (the FMC's path where it has one).
TEST_F(ApproachRefKeys, TheGlideSlopePromptChoosesTheDisplaysGlideslopeSource) {
    g_options.WithIAN = 1;
    g_active_route = 1;
    std::strcpy(g_dest_idents[0], "KSEA");
    ProcedureLeg ils{};
    std::strcpy(ils.name, "ILS16R");
    std::strcpy(ils.transition, "16R");
    g_selected_procedures[8][0] = &ils;
    // Power, breakers, display units, switches and receiver are all set to working. The glideslope
    // source then depends on the prompt alone, which the ASSERT below confirms before any key is
    // pressed.
    std::memset(g_bus_powered, 1, sizeof g_bus_powered);
    std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
    g_deu_ready[0] = g_deu_ready[1] = 1;
    g_efis_panel_ok[0] = g_efis_panel_ok[1] = 1;
    NAV_1_Actice_Freq_Type = kNavIls;
    VHF_NAV_Switch_Status = 1;
    Source_Switch_Status = 1;
    set_token(kTokNav1Frequency, 0x0930);
    set_token(kTokNav1Signal, 1);
    update_pfd_nd_annunciations();
    ASSERT_EQ(g_gs_source[0], 1) << "G/S ON: the ILS receiver";
    const struct {
        const char* shown;
        uint8_t source;
    } cases[] = {{"OFF", 0}, {"ON", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Each press flips the prompt. It starts at ON, so OFF has to be the first case and ON the
        // second.
        approach("", left(5));
        compose(0);
        EXPECT_NE(row(0, 10).find(c.shown), std::string::npos) << row(0, 10);
        // The sources are worked out in this update, not by the key, so it must run before they
        // are read.
        update_pfd_nd_annunciations();
        EXPECT_EQ(g_gs_source[0], c.source);
        EXPECT_EQ(g_loc_source[0], 1) << "the localizer stays the receiver's";
    }
    // The table still holds the address of the local ils, so it is cleared before that goes out of
    // scope.
    g_selected_procedures[8][0] = nullptr;
}

}  // namespace
