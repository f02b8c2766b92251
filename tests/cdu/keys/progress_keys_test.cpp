/*
 * Enters text on the progress pages of a CDU and checks the required navigation performance
 * values, the fuel source switch and the prompt to the navigation status page. Refusals are
 * counted through a message counter, which the tests reset before each entry that they judge by
 * it.
 */
#include <cstring>
#include <string>

#include "cdu/keys/cdu_selections.h"
#include "cdu/keys/nav_options.h"
#include "fmc/core/cdu_messages.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/route/route_rnp.h"
#include "support/cdu_rig.h"

namespace {

class ProgressKeys : public CduRig {
protected:
    void SetUp() override {
        CduRig::SetUp();
        g_cdu_page_group[0] = kCduGroupProgress;
        g_cdu_message_counts[0][1] = 0;
    }
    static void enter(int32_t subpage, const char* text, int32_t key) {
        g_cdu_subpage[0][kCduGroupProgress] = subpage;
        // The chosen subpage is composed before the key is tapped, and the step afterwards lets
        // the key take effect.
        compose(0);
        std::snprintf(g_scratchpad[0], sizeof g_scratchpad[0], "%s", text);
        tap(0, key);
        step();
    }
    static int32_t refusals() { return g_cdu_message_counts[0][1]; }
};

TEST_F(ProgressKeys, RnpAndVerticalRnpForms) {
    struct Case {
        const char* entry;
        double stored;   // 0: refused
    } rnp[] = {{"0.3", 0.3}, {"0.30", 0.3}, {"12.25", 12.25}, {"2", 2.0}, {".3", 0}, {"100", 0}, {"0", 0},
               {"0.00", 0}, {"1.234", 0}};
    for (const Case& c : rnp) {
        // 5.0 is none of the accepted values in the table, so a refused entry that wrote anything
        // would show.
        g_rnp = 5.0;
        g_rnp_manual = 0;
        g_cdu_message_counts[0][1] = 0;
        enter(3, c.entry, kRigLsk1L + 1);
        if (c.stored > 0) {
            EXPECT_DOUBLE_EQ(g_rnp, c.stored) << c.entry;
            EXPECT_EQ(g_rnp_manual, 1) << c.entry;
        } else {
            EXPECT_EQ(refusals(), 1) << c.entry;
            EXPECT_DOUBLE_EQ(g_rnp, 5.0) << c.entry;
            EXPECT_STREQ(g_scratchpad[0], c.entry);
        }
    }
    enter(3, "DELETE", kRigLsk1L + 1);
    // DELETE brings back the default of 2.0, not the 5.0 that stood before the entries.
    EXPECT_DOUBLE_EQ(g_rnp, 2.0);
    EXPECT_EQ(g_rnp_manual, 0);
    // Whole feet from 10 to 999 pass, with or without a trailing slash; "25/0" fails because
    // something follows the slash.
    Case vert[] = {{"250/", 250.0}, {"10", 10.0}, {"999", 999.0}, {"9", 0}, {"1000", 0}, {"25/0", 0}};
    for (const Case& c : vert) {
        g_vert_rnp_ft = 400.0;
        g_cdu_message_counts[0][1] = 0;
        enter(3, c.entry, kRigLsk1R + 1);
        EXPECT_DOUBLE_EQ(g_vert_rnp_ft, c.stored > 0 ? c.stored : 400.0) << c.entry;
        EXPECT_EQ(refusals(), c.stored > 0 ? 0 : 1) << c.entry;
    }
}

TEST_F(ProgressKeys, FuelSourceAndNavStatusPrompt) {
    g_fuel_source_sensed = 0;
    // The key switches the source even with text in the scratchpad, and a press on the other side
    // switches it back.
    enter(4, "ABC", kRigLsk1L + 5);
    EXPECT_EQ(g_fuel_source_sensed, 1);
    enter(4, "", kRigLsk1R + 5);
    EXPECT_EQ(g_fuel_source_sensed, 0);
    enter(0, "", kRigLsk1R + 5);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupInitRef);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupInitRef], 12);
}

}  // namespace
