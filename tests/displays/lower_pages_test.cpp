// The HYDRAULIC and N1 SET / SPD REF lower pages as drawn on the recording backend, and their pictures.
#include "displays/lower/lower_pages.h"

#include <gtest/gtest.h>

#include "animation/animation.h"
#include "systems/du_page_items.h"
#include "displays/du_draw_kit.h"
#include "perf/wind_components.h"
#include "sim/aircraft_config.h"
#include "state/option_files.h"
#include "state/options.h"
#include "support/golden.h"
#include "systems/air_ground.h"
#include "systems/engines.h"
#include "systems/flaps.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"
#include "systems/nav_radios.h"
#include "display_drawing.h"

using namespace drawing;
namespace gfx = plat::gfx;

namespace {

// Baseline for the hydraulic page: both sides on the ground, engines off, brake monitor powered.
// System A is well filled and system B, at 0.72, is low enough for the refill mark.
void hydraulics_on_the_ground() {
    set_option_defaults();
    g_deu_ready[0] = g_deu_ready[1] = 1;
    g_on_ground[0] = g_on_ground[1] = 1;
    g_hyd_a_qty = 0.98;
    g_hyd_b_qty = 0.72;
    g_hyd_a_press = 3010;
    g_hyd_b_press = 2990;
    g_eng_run_signal[0] = g_eng_run_signal[1] = 0;
    g_brake_monitor_powered = 1;
    g_brake_temp_l1 = 1.2;
    g_brake_temp_l2 = 2.6;
    g_brake_temp_r1 = 5.1;
    g_brake_temp_r2 = 0.4;
    // The state is set by hand beside each temperature, in the order L1, L2, R1, R2. A test that
    // changes a temperature must change its state as well if the colours are to follow.
    g_brake_temp_state[0] = BrakeTempState::kNormal;
    g_brake_temp_state[1] = BrakeTempState::kElevated;
    g_brake_temp_state[2] = BrakeTempState::kOverheat;
    g_brake_temp_state[3] = BrakeTempState::kNormal;
}

// Fixture for both lower pages. The values they read are globals that outlive a test, so SetUp
// clears the entries and the cursor, and the helpers return the records of a single draw.
class LowerPage : public Canvas {
protected:
    void SetUp() override {
        Canvas::SetUp();
        g_n1_set_mode = kN1SetAuto;
        g_spd_ref_mode = kSpdRefAuto;
        // -1 marks an entry as unset and its box shows two dashes. All eight boxes are covered, a
        // number WeightBox relies on.
        for (double* v : {&g_n1_set_both, &g_n1_set_eng1, &g_n1_set_eng2, &g_spd_ref_v1, &g_spd_ref_vr, &g_spd_ref_wt_kg,
                          &g_spd_ref_vref, &g_spd_ref_marker})
            *v = -1;
        g_display_units[0].cursor_x[0] = g_display_units[0].cursor_y[0] = -1;
    }
    std::vector<DrawRecord> hydraulic(int32_t unit = 0, int32_t side = 0, int32_t half = 0) {
        take();
        draw_hydraulic_page(g, unit, side, half);
        return take();
    }
    std::vector<DrawRecord> n1_page(int32_t unit = 0, int32_t half = 0) {
        take();
        draw_n1_speed_ref_page(g, unit, 0, half);
        return take();
    }
};

}  // namespace

TEST_F(LowerPage, HydraulicGolden) {
    hydraulics_on_the_ground();
    // Unequal left and right values, so that swapped sides would show in the picture.
    g_aileron_pos_l = 70;
    g_aileron_pos_r = 30;
    g_flt_spoiler_pos_l = 10;
    draw_hydraulic_page(g, 0, 0, 0);
    EXPECT_TRUE(golden::matches(dc, "hydraulic_page", golden::Tolerance{16, 300}));
}

TEST_F(LowerPage, N1SpeedRefGolden) {
    set_option_defaults();
    g_on_ground[0] = g_on_ground[1] = 1;
    g_n1_set_mode = kN1SetBoth;
    g_n1_set_both = 97.4;
    g_spd_ref_mode = kSpdRefWt;
    g_spd_ref_wt_kg = 65432;
    g_spd_wt_edit = 1;
    // The second index is the half of the unit, so this cursor goes with the half of 1 passed to
    // the draw call below.
    g_display_units[2].cursor_x[1] = 290;
    g_display_units[2].cursor_y[1] = 260;
    draw_n1_speed_ref_page(g, 2, 0, 1);
    EXPECT_TRUE(golden::matches(dc, "n1_speed_ref_page", golden::Tolerance{16, 300}));
}

TEST_F(LowerPage, HydraulicQuantitiesAndRefill) {
    hydraulics_on_the_ground();
    // The digits stop at 106 and at 0, and the refill mark starts between 0.76 and 0.75. A reading
    // below zero still counts as low.
    const struct {
        double qty;
        const char* text;
        bool refill;
    } cases[] = {{1.064, "106", false}, {1.07, "106", false}, {-0.01, "0", true},
                 {0.76, "76", false},   {0.75, "75", true}};
    for (const auto& c : cases) {
        g_hyd_a_qty = c.qty;
        // Keeps system B above the refill limit, so that an RF can come only from system A.
        g_hyd_b_qty = 0.9;
        auto rs = hydraulic();
        EXPECT_TRUE(has_text(rs, c.text)) << c.qty;
        EXPECT_EQ(has_text(rs, "RF"), c.refill) << c.qty;
    }
    g_hyd_a_qty = 0.5;
    g_eng_run_signal[0] = 1;   // an engine running: RF only with the flaps up
    g_flap_electronics_powered = 1;
    g_te_flap_right = g_te_flap_left = 0;
    EXPECT_TRUE(has_text(hydraulic(), "RF"));
    // One side slightly extended is enough to remove RF while an engine runs; both must be at
    // zero.
    g_te_flap_left = 0.1;
    EXPECT_FALSE(has_text(hydraulic(), "RF"));
    g_eng_run_signal[0] = 0;
    // Each side reads its own air/ground flag, so side 1 still shows RF for the same quantity.
    g_on_ground[0] = 0;   // side 0 in the air
    EXPECT_FALSE(has_text(hydraulic(), "RF"));
    EXPECT_TRUE(has_text(hydraulic(0, 1), "RF"));
}

TEST_F(LowerPage, HydraulicWheelsAndBrakes) {
    hydraulics_on_the_ground();
    auto rs = hydraulic();
    EXPECT_EQ(texts(rs, "150").size(), 6u);
    EXPECT_EQ(text_record(rs, "1.2")->argb, colour(kPalWhite));
    // An elevated brake fills its box in white but leaves the digits white; only the overheat
    // state turns the digits amber.
    EXPECT_EQ(text_record(rs, "2.6")->argb, colour(kPalWhite));
    EXPECT_EQ(text_record(rs, "5.1")->argb, colour(kPalAmber));
    EXPECT_EQ(count(rs, "fill_rectangle", colour(kPalWhite)), 1);   // state 1 filled white
    EXPECT_EQ(count(rs, "fill_rectangle", colour(kPalAmber)), 1);   // state 2 filled amber
    EXPECT_EQ(count(rs, "lines", colour(kPalAmber)), 1);
    g_brake_monitor_powered = 0;
    rs = hydraulic();
    EXPECT_FALSE(has_text(rs, "150"));
    EXPECT_FALSE(has_text(rs, "1.2"));
    EXPECT_TRUE(has_text(rs, "GEAR"));
    EXPECT_EQ(count(rs, "path", colour(kPalCyan)), 4);   // the system block and three gears
    g_brake_monitor_powered = 1;
    // Without tyre pressures the wheels stay for the brake temperatures. Only when both options
    // are off does the gear block go, which leaves the system block as the single cyan path.
    g_options.TirePressureIndicationSystem = 0;
    rs = hydraulic();
    EXPECT_FALSE(has_text(rs, "150"));
    EXPECT_TRUE(has_text(rs, "1.2"));
    g_options.BrakeTemperatureMonitoringSystem = 0;
    rs = hydraulic();
    for (const char* t : {"GEAR", "L", "R", "1.2"}) EXPECT_FALSE(has_text(rs, t)) << t;
    EXPECT_EQ(count(rs, "path", colour(kPalCyan)), 1);
}

TEST_F(LowerPage, SurfacePointers) {
    hydraulics_on_the_ground();
    // The rudder stops at its scale's ends; the ailerons and spoilers do not.
    auto rudder_tip = [&](const std::vector<DrawRecord>& rs) {
        for (const DrawRecord& r : rs)
            if (r.op == "fill_polygon" && r.points.size() == 3 && r.points[0].y == 491.0f) return r.points[0].x;
        return -1.0f;
    };
    // The pointer rests at 174 and moves 36 to either side at the limit: 6.5 / 26 * 36 = 9 gives
    // 183, and with a limit of 13 it is 18, giving 192. A limit of zero or less gives the same
    // result as 26.
    const struct {
        double rudder, limit;
        float x;
    } cases[] = {{100, 26, 210}, {-100, 26, 138}, {6.5, 26, 183}, {6.5, 0, 183}, {6.5, -5, 183}, {6.5, 13, 192}};
    const double factor = surface_scale_by_airspeed_a();   // the rudder is shown against the limit at this speed
    ASSERT_NE(factor, 0.0);
    for (const auto& c : cases) {
        // The page takes the airspeed factor out again, so multiplying by it here lets the table
        // hold plain rudder values. This is why the factor must not be zero.
        set_token(kTokRudder, c.rudder * factor);
        g_cfg_rudder_limit = c.limit;
        EXPECT_NEAR(rudder_tip(hydraulic()), c.x, 0.01) << c.rudder << " " << c.limit;
    }
    g_aileron_pos_l = 200;   // far off its scale
    auto rs = hydraulic();
    bool off_scale = false;
    for (const DrawRecord& r : rs)
        off_scale |= r.op == "fill_polygon" && r.points.size() == 3 && r.points[0].x == 39.0f &&
                     r.points[0].y == 398.0f - 108.0f;
    EXPECT_TRUE(off_scale);
    g_options.FlightControlSurfaceIndication = 0;
    rs = hydraulic();
    EXPECT_FALSE(has_text(rs, "RUDDER"));
    EXPECT_FALSE(has_text(rs, "AIL"));
}

TEST_F(LowerPage, ButtonsAndBoxesByAirGround) {
    set_option_defaults();
    g_on_ground[0] = g_on_ground[1] = 1;
    // The mode is set to VREF although the aircraft is on the ground, to show that the air/ground
    // state overrides the chosen mode.
    g_spd_ref_mode = kSpdRefVref;
    g_spd_ref_vref = 140;
    auto rs = n1_page();
    // On the ground VREF is a cyan outline, its box "--" in cyan whatever it holds.
    EXPECT_EQ(text_record(rs, "VREF")->argb, colour(kPalCyan));
    EXPECT_FALSE(has_text(rs, "140"));
    EXPECT_EQ(text_record(rs, "V1")->argb, colour(kPalWhite));
    g_on_ground[0] = g_on_ground[1] = 0;
    rs = n1_page();
    EXPECT_EQ(text_record(rs, "VREF")->argb, colour(kPalWhite));
    EXPECT_EQ(text_record(rs, "140")->argb, colour(kPalWhite));
    EXPECT_EQ(text_record(rs, "V1")->argb, colour(kPalCyan));

    // SET: no other face of its column green, no box of the column active.
    g_n1_set_mode = kN1SetManual;
    g_spd_ref_mode = kSpdRefManual;
    g_n1_set_both = 99.0;
    rs = n1_page();
    // One green face per column; a third would mean that a mode button stayed lit next to SET.
    EXPECT_EQ(count(rs, "fill_polygon", colour(kPalGreen)), 2);   // the two SET faces
    EXPECT_EQ(text_record(rs, "99.0")->argb, colour(kPalCyan));
}

TEST_F(LowerPage, WeightBox) {
    set_option_defaults();
    g_spd_ref_mode = kSpdRefWt;
    // Kilograms round to the nearest hundred before the split into large and small digits, so
    // 65449 and 65450 fall on different sides and 99960 carries over to 100 and 000. In pounds,
    // 65000 kg is about 143300 and the small digits read 000.
    const struct {
        double kg;
        int unit;
        const char* big;
        const char* small;
    } cases[] = {{65449, 0, "65", "400"}, {65450, 0, "65", "500"}, {99960, 0, "100", "000"},
                 {65000, 1, "143", "000"}};
    for (const auto& c : cases) {
        g_spd_ref_wt_kg = c.kg;
        g_options.UNIT = uint8_t(c.unit);
        auto rs = n1_page();
        EXPECT_TRUE(has_text(rs, c.big)) << c.kg;
        EXPECT_TRUE(has_text(rs, c.small)) << c.kg;
        EXPECT_TRUE(has_text(rs, c.unit ? "WT LBS" : "WT KGS"));
    }
    g_spd_ref_wt_kg = -1;
    EXPECT_EQ(texts(n1_page(), "--").size(), 8u);   // every box unset
}

TEST_F(LowerPage, CursorSymbolsAndHover) {
    set_option_defaults();
    auto magenta = [&](const std::vector<DrawRecord>& rs) {
        int n = 0;
        for (const DrawRecord& r : rs) n += r.argb == colour(kPalMagenta);
        return n;
    };
    // One negative coordinate is enough to hide the cursor, even though y is a valid position; no
    // item is selected then.
    g_display_units[0].cursor_x[0] = -1;
    g_display_units[0].cursor_y[0] = 120;
    EXPECT_EQ(magenta(n1_page()), 0);
    EXPECT_EQ(g_display_units[0].page_item[0], 0);
    // On AUTO: the hover rectangle, the cross and its square; the item becomes the selection.
    g_display_units[0].cursor_x[0] = 35;
    auto rs = n1_page();
    EXPECT_EQ(count(rs, "rectangle", colour(kPalMagenta)), 1);
    EXPECT_EQ(count(rs, "line", colour(kPalMagenta)), 4);
    EXPECT_EQ(count(rs, "polygon", colour(kPalMagenta)), 1);
    EXPECT_EQ(g_display_units[0].page_item[0], 1);
    // The first officer's units draw four brackets.
    g_display_units[2].cursor_x[0] = 35;
    g_display_units[2].cursor_y[0] = 120;
    rs = n1_page(2);
    EXPECT_EQ(count(rs, "lines", colour(kPalMagenta)), 4);
    EXPECT_EQ(count(rs, "line", colour(kPalMagenta)), 0);
}
