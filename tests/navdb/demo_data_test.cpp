// The embedded demo region's navigation data loads as the start-up loads it, and its procedures load on
// request.
#include <gtest/gtest.h>

#include <cstring>

#include "fmc/route/route_records.h"
#include "navdb/loaders.h"
#include "navdb/nav_tables.h"
#include "navdb/procedure_reader.h"
#include "navdb/procedures.h"
#include "support/navdb_test_util.h"

namespace {

TEST(DemoData, LoadsPermanentThenSupplementalAndItsProcedures) {
    set_navdata_root(source_dir() + "/data/Documents/Prepar3D v5 Add-ons/JexaData");
    EXPECT_TRUE(load_wpnav_fixes(1));
    // The Permanent fixes go in first, since a Supplemental load appends to the table and a
    // Permanent load starts it again.
    EXPECT_TRUE(load_wpnav_fixes(0));
    // The runway table has a clear call of its own, made ahead of its Permanent load.
    clear_runway_table();
    EXPECT_TRUE(load_wpnav_runways(1));
    EXPECT_TRUE(load_airports_list(1));
    EXPECT_TRUE(load_wpnav_navaids(1));
    EXPECT_TRUE(load_wpnav_airways(1));
    EXPECT_TRUE(load_wpnav_gls(1));
    EXPECT_EQ(g_supp_fix_count, 1);
    ASSERT_EQ(g_gls_count, 3);
    EXPECT_STREQ(g_gls_approaches[0].approach_ident, "G16LA");
    EXPECT_EQ(g_gls_approaches[0].elevation_ft, 432);
    // The glide path is stored as a descent, with a negative sign.
    EXPECT_NEAR(g_gls_approaches[0].glide_path, -3.0, 1e-12);
    EXPECT_GT(g_runway_count, 100);
    EXPECT_GT(g_navaid_count, 30);
    EXPECT_EQ(g_airway_count, 3);
    // Both flags are gathered with |= over the whole table, so the order of the airports in the
    // file does not matter.
    bool sea = false, pdx = false;
    for (int32_t i = 0; i < g_airport_count; ++i) {
        sea |= !std::strcmp(g_airports[i].ident, "KSEA");
        pdx |= !std::strcmp(g_airports[i].ident, "KPDX");
    }
    EXPECT_TRUE(sea && pdx);

    // The request takes its airports from these records, so they are filled before the call. Size
    // 5 holds four letters and the terminator.
    std::snprintf(g_origin_idents[0], 5, "KSEA");
    std::snprintf(g_dest_idents[0], 5, "KPDX");
    // The lists are read right after this returns, with no join, unlike those asked for with
    // procedure_request.
    procedure_load_request(kRequestRoute1);
    int sids = 0;
    // Here next_proc steps from procedure to procedure through the first legs, while next_leg
    // steps through the legs of one procedure.
    for (ProcedureLeg* p = g_procedure_lists[0]; p; p = p->next_proc) {
        ++sids;
        if (!std::strcmp(p->name, "PUGET1")) {
            EXPECT_STREQ(p->next_leg->fix_ident, "PUGET");
        }
    }
    EXPECT_EQ(sids, 4);
    ASSERT_NE(g_procedure_lists[8], nullptr) << "the destination's approaches";
    EXPECT_STREQ(g_procedure_lists[8]->name, "I10R");
    EXPECT_STREQ(g_procedure_lists[8]->display_name, "ILS 10R");
    ASSERT_NE(g_procedure_lists[4], nullptr);
    // The approaches load under their cockpit names, sorted by them; every leg carries the name.
    ASSERT_NE(g_procedure_lists[4]->next_proc, nullptr);
    EXPECT_STREQ(g_procedure_lists[4]->display_name, "ILS 16L");
    EXPECT_STREQ(g_procedure_lists[4]->next_proc->display_name, "ILS 34R");
    EXPECT_STREQ(g_procedure_lists[4]->next_leg->display_name, "ILS 16L");
    ASSERT_NE(g_procedure_lists[5], nullptr);
    EXPECT_STREQ(g_procedure_lists[5]->display_name, "OLYMP") << "transitions keep the file name";
    EXPECT_STREQ(g_procedure_lists[5]->transition, "I16L") << "and name their approach";
    // This count follows next_leg from the head, so it covers the first approach alone and not the
    // ILS 34R behind it.
    int legs = 0;
    for (ProcedureLeg* l = g_procedure_lists[4]; l; l = l->next_leg) ++legs;
    EXPECT_EQ(legs, 6) << "the ILS 16L keeps its missed approach and hold";
}

}  // namespace
