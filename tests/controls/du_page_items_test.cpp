// The N1 SET / SPD REF page's items: the knob's steps, clicks and wheel edits, the per-frame selection, and the
// air/ground resets of the manual speeds.
#include "systems/du_page_items.h"

#include <gtest/gtest.h>

#include "displays/display_unit.h"
#include "fmc/core/fmc_values.h"
#include "perf/vref.h"
#include "platform/gauge.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/air_ground.h"

namespace {

constexpr uint32_t kClick = plat::kMouseLeftSingle, kUp = plat::kMouseWheelUp, kDown = plat::kMouseWheelDown;

class PageItems : public ::testing::Test {
protected:
    DisplayUnit& du = g_display_units[0];
    void SetUp() override {
        du.format[0] = 7;
        du.sub_page[0] = 2;
        du.page_item[0] = 0;
        g_on_ground[0] = g_on_ground[1] = 1;
    }
    int32_t item() const { return du.page_item[0]; }
    void select(int32_t i) { du.page_item[0] = i; }
    bool act(uint32_t flags) { return du_page_item_action(0, 0, 2, flags); }
    // The cursor on an item's anchor and a frame drawn there.
    void hover(int32_t i) {
        du.cursor_x[0] = kPageItems[i].anchor_x;
        du.cursor_y[0] = kPageItems[i].anchor_y;
        du_page_selection_update(0, 0, du_page_item_at(du.cursor_x[0], du.cursor_y[0]));
    }
};

}  // namespace

TEST_F(PageItems, KnobSteps) {
    const struct {
        int32_t from, dir, to;
        uint8_t n1_mode, spd_mode;
        bool ground;
    } cases[] = {
        {1, -1, 1, kN1SetAuto, kSpdRefAuto, true},     {28, 1, 28, kN1SetAuto, kSpdRefAuto, true},
        {2, 1, 5, kN1SetAuto, kSpdRefAuto, true},      {2, 1, 3, kN1SetBoth, kSpdRefAuto, true},
        {12, 1, 19, kN1SetAuto, kSpdRefAuto, false},   {12, 1, 13, kN1SetAuto, kSpdRefAuto, true},
        {19, -1, 16, kN1SetAuto, kSpdRefAuto, true},   {19, 1, 22, kN1SetAuto, kSpdRefAuto, false},
        {11, 1, 12, kN1SetAuto, kSpdRefAuto, true},    {0, 1, 1, kN1SetAuto, kSpdRefAuto, true},
    };
    for (const auto& c : cases) {
        g_n1_set_mode = c.n1_mode;
        g_spd_ref_mode = c.spd_mode;
        g_on_ground[0] = g_on_ground[1] = c.ground;
        du.cursor_x[0] = du.cursor_y[0] = -1;
        select(c.from);
        du_page_cursor_move(0, 0, c.dir);
        EXPECT_EQ(item(), c.to) << c.from << " " << c.dir;
        if (c.to != c.from) {
            EXPECT_EQ(du.cursor_x[0], kPageItems[c.to].anchor_x);
            EXPECT_EQ(du.cursor_y[0], kPageItems[c.to].anchor_y);
        } else {
            EXPECT_EQ(du.cursor_x[0], -1);   // the cursor stays
        }
    }
    // Half on the ground: neither V1, VR nor VREF.
    g_on_ground[1] = 0;
    for (int32_t i : {13, 14, 16, 17, 22, 23}) {
        g_spd_ref_mode = i == 22 || i == 23 ? kSpdRefVref : i < 16 ? kSpdRefV1 : kSpdRefVr;
        EXPECT_FALSE(du_page_item_available(i)) << i;
    }
    select(12);
    du_page_cursor_move(0, 0, 1);
    EXPECT_EQ(item(), 19);
    // Not the page, or a step of 2: nothing.
    du.sub_page[0] = 1;
    du_page_cursor_move(0, 0, 1);
    EXPECT_EQ(item(), 19);
    du.sub_page[0] = 2;
    du_page_cursor_move(0, 0, 2);
    du_page_cursor_move(5, 0, 1);
    EXPECT_EQ(item(), 19);
}

TEST_F(PageItems, EditingABoxByClickWheelAndKnob) {
    g_n1_set_mode = kN1SetEng1;
    g_n1_set_eng1 = -1;
    g_fmc_n1_values[0].selected = 101.3;
    hover(6);
    EXPECT_EQ(item(), 6);
    EXPECT_TRUE(act(kClick));   // the box enters edit mode
    EXPECT_EQ(g_n1_eng1_edit, 1);
    hover(6);                   // the next frame selects the editing item
    EXPECT_EQ(item(), 7);
    EXPECT_TRUE(act(kUp));
    EXPECT_DOUBLE_EQ(g_n1_set_eng1, 101.3);   // the start value, unstepped
    EXPECT_TRUE(act(kUp));
    EXPECT_NEAR(g_n1_set_eng1, 101.4, 1e-9);
    du_page_cursor_move(0, 0, -1);   // the knob edits instead of moving
    EXPECT_EQ(item(), 7);
    EXPECT_NEAR(g_n1_set_eng1, 101.3, 1e-9);
    EXPECT_TRUE(act(kClick));   // a click ends the edit
    EXPECT_EQ(g_n1_eng1_edit, 0);
    EXPECT_EQ(item(), 6);

    // Clamps at both ends.
    g_n1_set_mode = kN1SetBoth;
    g_n1_set_both = 104.95;
    g_n1_both_edit = 1;
    select(4);
    act(kUp);
    EXPECT_DOUBLE_EQ(g_n1_set_both, 105.0);
    g_n1_set_both = 60.05;
    act(kDown);
    EXPECT_DOUBLE_EQ(g_n1_set_both, 60.0);

    // Leaving any box ends its edit on the next frame.
    for (uint8_t* flag : {&g_n1_both_edit, &g_n1_eng1_edit, &g_n1_eng2_edit, &g_spd_v1_edit, &g_spd_vr_edit,
                          &g_spd_wt_edit, &g_spd_vref_edit, &g_spd_marker_edit})
        *flag = 1;
    hover(4);
    EXPECT_EQ(item(), 4);
    EXPECT_EQ(g_n1_both_edit, 1);
    EXPECT_EQ(g_n1_eng1_edit + g_n1_eng2_edit + g_spd_v1_edit + g_spd_vr_edit + g_spd_wt_edit + g_spd_vref_edit +
                  g_spd_marker_edit,
              0);
    hover(1);
    EXPECT_EQ(g_n1_both_edit, 0);
}

TEST_F(PageItems, StartValuesAndSteps) {
    g_options.UNIT = 1;
    g_spd_ref_mode = kSpdRefWt;
    g_spd_wt_edit = 1;
    g_spd_ref_wt_kg = 60000;
    select(21);
    act(kUp);
    EXPECT_DOUBLE_EQ(g_spd_ref_wt_kg, 60000 + 453.5924);   // 1,000 lb, kept in kilograms
    g_options.UNIT = 0;
    act(kDown);
    EXPECT_DOUBLE_EQ(g_spd_ref_wt_kg, 59500 + 453.5924);
    g_spd_ref_wt_kg = -1;
    g_gross_weight = -1;
    act(kUp);
    EXPECT_DOUBLE_EQ(g_spd_ref_wt_kg, g_gross_weight_kg);

    // V1 starts at the FMC's, lowered to its VR; VR at the FMC's, raised to its V1.
    g_v1 = 150;
    g_vr = 145;
    g_spd_ref_mode = kSpdRefV1;
    g_spd_v1_edit = 1;
    g_spd_ref_v1 = -1;
    select(15);
    act(kUp);
    EXPECT_DOUBLE_EQ(g_spd_ref_v1, 145);
    g_spd_ref_mode = kSpdRefVr;
    g_spd_vr_edit = 1;
    g_spd_ref_vr = -1;
    select(18);
    act(kUp);
    EXPECT_DOUBLE_EQ(g_spd_ref_vr, 150);
    g_spd_ref_mode = kSpdRefMarker;
    g_spd_marker_edit = 1;
    g_spd_ref_marker = -1;
    select(27);
    act(kDown);
    EXPECT_DOUBLE_EQ(g_spd_ref_marker, 100);
    act(kDown);
    EXPECT_DOUBLE_EQ(g_spd_ref_marker, 99);
    // VREF in the air starts at flaps 40's for the FMC's weight.
    g_on_ground[0] = g_on_ground[1] = 0;
    g_gross_weight = 62000;
    g_spd_ref_mode = kSpdRefVref;
    g_spd_vref_edit = 1;
    g_spd_ref_vref = -1;
    select(24);
    act(kUp);
    EXPECT_DOUBLE_EQ(g_spd_ref_vref, vref_lookup(62000, 40, g_tok_altitude.value.n));
    EXPECT_GT(g_spd_ref_vref, 100.0);
    // Both FMC limits: the mean.
    g_fmc_n1_values[0].selected = 96;
    g_fmc_n1_values[1].selected = 98;
    g_n1_set_mode = kN1SetBoth;
    g_n1_both_edit = 1;
    g_n1_set_both = -1;
    select(4);
    act(kUp);
    EXPECT_DOUBLE_EQ(g_n1_set_both, 97);
}

TEST_F(PageItems, ClicksClearTheirColumns) {
    auto set_all = [] {
        g_n1_set_both = g_n1_set_eng1 = g_n1_set_eng2 = 95;
        g_spd_ref_v1 = g_spd_ref_vr = g_spd_ref_vref = g_spd_ref_marker = 140;
        g_spd_ref_wt_kg = 60000;
    };
    set_all();
    select(1);
    EXPECT_TRUE(act(kClick));
    EXPECT_EQ(g_n1_set_mode, kN1SetAuto);
    EXPECT_EQ(g_n1_set_eng1, 95);
    EXPECT_EQ(g_spd_ref_v1 + g_spd_ref_vr + g_spd_ref_wt_kg + g_spd_ref_vref + g_spd_ref_marker, -5);
    set_all();
    select(11);
    act(kClick);
    EXPECT_EQ(g_n1_set_mode, kN1SetManual);
    EXPECT_EQ(g_n1_set_both + g_n1_set_eng1 + g_n1_set_eng2, -3);
    EXPECT_EQ(g_spd_ref_v1, 140);
    set_all();
    select(28);
    act(kClick);
    EXPECT_EQ(g_spd_ref_mode, kSpdRefManual);
    EXPECT_EQ(g_n1_set_both, 95);
    EXPECT_EQ(g_spd_ref_v1 + g_spd_ref_vr + g_spd_ref_wt_kg + g_spd_ref_vref + g_spd_ref_marker, -5);
    // A wheel turn on a button is taken and does nothing.
    select(13);
    EXPECT_TRUE(act(kUp));
    EXPECT_EQ(g_spd_ref_mode, kSpdRefManual);
    // Nothing selected, or another page: not taken.
    select(0);
    EXPECT_FALSE(act(kClick));
    select(29);
    EXPECT_FALSE(act(kClick));
    select(1);
    EXPECT_FALSE(du_page_item_action(0, 0, 1, kClick));
}

TEST_F(PageItems, ManualSpeedsFollowAirAndGround) {
    g_spd_ref_v1 = g_spd_ref_vr = 140;
    g_spd_ref_vref = 135;
    du_page_air_ground_resets();   // on the ground: VREF goes
    EXPECT_EQ(g_spd_ref_v1, 140);
    EXPECT_EQ(g_spd_ref_vref, -1);
    g_on_ground[1] = 0;            // either byte clear: V1 and VR go
    g_spd_ref_vref = 135;
    du_page_air_ground_resets();
    EXPECT_EQ(g_spd_ref_v1, -1);
    EXPECT_EQ(g_spd_ref_vr, -1);
    EXPECT_EQ(g_spd_ref_vref, -1);   // and VREF, while either byte is still set
    g_on_ground[0] = 0;
    g_spd_ref_vref = 135;
    du_page_air_ground_resets();
    EXPECT_EQ(g_spd_ref_vref, 135);
}
