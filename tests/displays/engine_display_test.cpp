// The engine display as drawn on the recording backend: dials, top line, secondary indications, fuel and
// flaps, from the records it reads.
#include "displays/engine/engine_display.h"

#include <gtest/gtest.h>

#include <cmath>

#include "autoflight/autoland_alerts.h"
#include "base/units.h"
#include "controls/display_controls.h"
#include "systems/du_page_items.h"
#include "controls/systems_panels/engine_apu_panel.h"
#include "displays/du_draw_kit.h"
#include "fmc/core/fmc_fuel_messages.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "perf/n1_limit_select.h"
#include "sim/module_context.h"
#include "state/option_files.h"
#include "state/options.h"
#include "support/golden.h"
#include "systems/air_ground.h"
#include "systems/engines.h"
#include "systems/failures.h"
#include "systems/flaps.h"
#include "systems/fuel.h"
#include "systems/nav_radios.h"
#include "display_drawing.h"

using namespace drawing;
namespace gfx = plat::gfx;

namespace {

// The offset is 273, not 273.15, so 640 degrees becomes 913 * 1.8 = 1643.4. The tests look for the
// whole Celsius number again in the drawn text.
double rankine(double celsius) { return (celsius + 273.0) * 1.8; }

// Both engines running at cruise thrust, data valid, the display source side ready, tanks filled.
void running_engines() {
    // Comes first because each test changes single options after calling this function; a later
    // reset would undo them.
    set_option_defaults();
    g_n1_set_mode = kN1SetAuto;
    // -1000 stands for no value, as it does for the TAT and the fuel flow below. A real figure
    // such as 5.0 changes what is drawn above the N1 dial.
    g_takeoff_oat = -1000.0;
    g_engine_secondary_shown = 1;
    for (int e = 0; e < 2; ++e) {
        g_eec_powered[e] = 1;
        g_eec_delay_36[e] = g_eec_delay_54[e] = g_eec_delay_72[e] = -1;
        g_eng_run_delay[e] = -1;
        g_thrust_lever_fwd[e] = 0.6;
        g_reverser_sleeve[e] = 0;
        g_eng_alert_delay[e] = -1;
        g_alert_start_valve[e] = g_alert_oil_bypass[e] = g_alert_low_oil[e] = g_alert_eng_response[e] = 0;
    }
    set_token(kTokEngine1N1, 85.2);
    set_token(kTokEngine2N1, 84.9);
    set_token(kTokEngine1N2, 92.1);
    set_token(kTokEngine2N2, 91.8);
    set_token(kTokEngine1Egt, rankine(640));
    set_token(kTokEngine2Egt, rankine(655));
    // The token takes pounds per square foot, hence the 144: 48 psi is stored as 6912.
    set_token(kTokEngine1OilPressure, 48 * 144.0);
    set_token(kTokEngine2OilPressure, 47 * 144.0);
    set_token(kTokEngine1OilTemp, rankine(95));
    set_token(kTokEngine2OilTemp, rankine(97));
    // A raw count on a scale of 16384, so 12000 is about 73 percent and well clear of the low mark
    // at 20 percent.
    set_token(kTokEngine1OilQuantity, 12000);
    set_token(kTokEngine2OilQuantity, 11800);
    set_token(kTokEngine1Vibration, 0.6);
    set_token(kTokEngine2Vibration, 0.7);
    set_token(kTokEngine1FuelFlow, 5100);
    set_token(kTokEngine2FuelFlow, 5200);
    set_token(kTokEngine1Running, 1);
    set_token(kTokEngine2Running, 1);
    // These tokens drive the arcs of the fuel gauges, while the digits come from g_fuel_qty_1,
    // g_fuel_qty_2 and g_fuel_qty_ctr further down. A test that empties a tank on the picture has
    // to change both.
    set_token(kTokFuelLevelLeft, 6000000);
    set_token(kTokFuelLevelRight, 6100000);
    set_token(kTokFuelLevelCenter, 2000000);
    Engine_1_Start_Lever_Status = Engine_2_Start_Lever_Status = 3;
    g_deu_ready[0] = g_deu_ready[1] = 1;
    g_fuel_qty_1 = 2760;
    g_fuel_qty_2 = 2810;
    g_fuel_qty_ctr = 3120;
    // Any count above 10 will do: up to the tenth frame the EGT dial holds back its red and amber.
    g_frame_count = 100;
    g_tat[0] = 12.4;
    g_fmc_n1_values[0].selected = g_fmc_n1_values[1].selected = 93.4;
    g_n1_max_stored[0] = g_n1_max_stored[1] = 101.2;
    g_n1_limit_mode = ThrustLimitMode::kClimb;
    g_flap_electronics_powered = 1;
    g_te_flap_right = g_te_flap_left = 60;
    g_le_flap_left = g_le_flap_right = g_le_slat_left = g_le_slat_right = 1;
    // Goal equal to position means the leading edge has settled, which reads as EXT. One goal that
    // differs is enough for TRANSIT.
    g_le_flap_left_goal = g_le_flap_right_goal = g_le_slat_left_goal = g_le_slat_right_goal = 1;
}

// Fixture that turns one call of the display into a list of draw records. The tests set the
// globals, call draw() and search the records by text, operation, colour or position.
class EngineDisplay : public Canvas {
protected:
    std::vector<DrawRecord> draw(int32_t unit = 0, int32_t side = 0, int32_t half = 0) {
        // Drops what earlier calls recorded, so that counts taken from the result belong to this
        // one picture.
        take();
        draw_engine_display(g, unit, 0, side, half);
        return take();
    }
};

}  // namespace

// Draws straight to the canvas instead of through draw(), since the picture in dc is compared here
// and not the records. The states are picked to put many features into one image: low oil on
// engine 2, a flashing column, split fuel digits and a fuel message.
TEST_F(EngineDisplay, Golden) {
    running_engines();
    g_engine_secondary_shown = 1;
    g_options.FuelQTYstyle = 0;
    g_alert_low_oil[1] = 1;
    g_eng_alert_delay[0] = 175;   // column 1 flashing
    g_fmc_fuel_disagree = 1;
    draw_engine_display(g, 0, 0, 0, 1);
    EXPECT_TRUE(golden::matches(dc, "engine_display", golden::Tolerance{16, 400}));
}

namespace {

// The drawing angle (clockwise from 3 o'clock, 0..360) at which a recorded pie or arc ends, about a centre.
double end_angle(const DrawRecord& r, double cx, double cy) {
    const gfx::PointF p = r.points.back();
    // Screen y grows downwards, so atan2 already counts clockwise. It returns -180 to 180, and the
    // negative half is folded up: -140 becomes 220.
    double a = std::atan2(p.y - cy, p.x - cx) * 180.0 / M_PI;
    return a < 0 ? a + 360.0 : a;
}
// The result points into rs, so the caller must keep the vector in a variable and finish with the
// pointer before assigning to it again. With several matches the one drawn earliest wins, which
// for the grey pies is the N1 dial of engine 1.
const DrawRecord* first(const std::vector<DrawRecord>& rs, const std::string& op, uint32_t argb) {
    for (const DrawRecord& r : rs)
        if (r.op == op && r.argb == argb) return &r;
    return nullptr;
}
double length(const DrawRecord& r) {
    return std::hypot(r.points[1].x - r.points[0].x, r.points[1].y - r.points[0].y);
}

}  // namespace

TEST_F(EngineDisplay, UnitsAndSides) {
    running_engines();
    // Units outside the valid range draw nothing at all, on either end.
    EXPECT_TRUE(draw(4).empty());
    EXPECT_TRUE(draw(-1).empty());
    // A source side beyond 1 is side 1: its TAT and its display electronics.
    g_tat[1] = -7.0;
    EXPECT_TRUE(has_text(draw(0, 7), "-7"));
    EXPECT_FALSE(has_text(draw(0, 7), "+12"));
    // Negative sides fall back to side 0, so its TAT of 12.4 is shown.
    EXPECT_TRUE(has_text(draw(0, -3), "+12"));
    // The right half is the left half moved by 350.
    const DrawRecord left = *text_record(draw(0, 0, 0), "85.2");
    const DrawRecord right = *text_record(draw(0, 0, 1), "85.2");
    EXPECT_FLOAT_EQ(right.points[0].x - left.points[0].x, 350.0f);
}

TEST_F(EngineDisplay, N1DialFillNeedleAndCommandedArc) {
    running_engines();
    // Above the top of the dial: the digits must still give the true 112.3 while the fill stops at
    // 220 degrees.
    set_token(kTokEngine1N1, 112.3);
    auto rs = draw();
    EXPECT_TRUE(has_text(rs, "112.3"));
    const DrawRecord* pie = first(rs, "fill_pie", colour(kPalGrey));
    ASSERT_NE(pie, nullptr);
    EXPECT_NEAR(end_angle(*pie, 46, 66), 220.0, 0.5);   // full scale, not beyond

    // Stowed and burning: the commanded arc from the current to the commanded N1, needle 37 long.
    set_token(kTokEngine1N1, 60.0);
    rs = draw();
    // Other white arcs are drawn too, so the count before the reverser opens serves as the
    // baseline, and exactly one arc must go: engine 2 keeps its own.
    int white_arcs = count(rs, "arc", colour(kPalWhite));
    g_reverser_sleeve[0] = 50.0;   // reverser out: needle 32, no commanded arc
    auto rev = draw();
    EXPECT_EQ(count(rev, "arc", colour(kPalWhite)), white_arcs - 1);
    EXPECT_TRUE(has_text(rev, "REV"));
    EXPECT_EQ(text_record(rev, "REV")->argb, colour(kPalAmber));
    // The needle: the white line that ends at the N1 dial's centre.
    auto needle = [&](const std::vector<DrawRecord>& r) {
        for (const DrawRecord& d : r)
            if (d.op == "line" && d.argb == colour(kPalWhite) && d.points[1].x == 46.0f && d.points[1].y == 66.0f)
                return length(d);
        return -1.0;
    };
    EXPECT_NEAR(needle(rev), 32.0, 0.01);
    EXPECT_NEAR(needle(rs), 37.0, 0.01);
    // At 50 the sleeve is part way and REV is amber; fully out at 100 it turns green.
    g_reverser_sleeve[0] = 100.0;
    EXPECT_EQ(text_record(draw(), "REV")->argb, colour(kPalGreen));
}

TEST_F(EngineDisplay, NonFiniteValuesDrawAsMissingData) {
    running_engines();
    set_token(kTokEngine1N1, NAN);
    set_token(kTokEngine1Egt, INFINITY);
    set_token(kTokEngine1OilPressure, NAN);
    set_token(kTokEngine1FuelFlow, NAN);
    auto rs = draw();
    // Every record is checked, not just the four readouts, because a bad value could also reach
    // needle tips, arcs and pointers as a coordinate.
    for (const DrawRecord& r : rs) {
        EXPECT_EQ(r.text.find("nan"), std::string::npos) << r.op;
        EXPECT_EQ(r.text.find("inf"), std::string::npos) << r.op;
        for (const gfx::PointF& p : r.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << r.op;
    }
    EXPECT_TRUE(has_text(rs, "84.9"));   // engine 2 as before
}

TEST_F(EngineDisplay, EgtWithoutDataAndBeforeTheTenthFrame) {
    running_engines();
    // With the secondary indications off, the grey pies left to count belong to the N1 and EGT
    // dials alone.
    g_engine_secondary_shown = 0;
    g_eec_powered[0] = 0;
    auto rs = draw();
    EXPECT_FALSE(has_text(rs, "640"));
    EXPECT_TRUE(has_text(rs, "655"));
    EXPECT_TRUE(has_text(rs, "85.2"));   // the N1 readout stays
    EXPECT_EQ(count(rs, "fill_pie", colour(kPalGrey)), 3);   // N1 1 and 2, EGT 2
    // EGT at 1013 fills to 219.58 degrees; red and amber wait for the eleventh frame.
    g_eec_powered[0] = 1;
    set_token(kTokEngine1Egt, rankine(1013));
    g_egt_exceed_shown[0] = 1;
    // Frame 10 is the last one held back and frame 11 the first with colour, so the two draws pin
    // the limit from both sides.
    g_frame_count = 10;
    rs = draw();
    EXPECT_EQ(count(rs, "fill_pie", colour(kPalRed)), 0);
    EXPECT_EQ(text_record(rs, "1013")->argb, colour(kPalWhite));
    g_frame_count = 11;
    rs = draw();
    const DrawRecord* red = first(rs, "fill_pie", colour(kPalRed));
    ASSERT_NE(red, nullptr);
    // The tolerance of 0.2 is smaller than the 0.42 degrees left to the full scale of 220, so a
    // fill that simply ran to its stop would fail here.
    EXPECT_NEAR(end_angle(*red, 46, 135), 219.58, 0.2);
    EXPECT_EQ(text_record(rs, "1013")->argb, colour(kPalRed));
}

TEST_F(EngineDisplay, ReferenceTextAboveTheDial) {
    running_engines();
    // Zero counts as no reference. What is drawn instead depends on the N1 SET mode and the
    // takeoff OAT: nothing in AUTO with an OAT, dashes for both engines in the other two cases.
    g_fmc_n1_values[0].selected = g_fmc_n1_values[1].selected = 0;   // no reference
    g_options.DU_DoubleDerate = 0;
    g_takeoff_oat = 5.0;
    EXPECT_FALSE(has_text(draw(), "---.-"));
    g_takeoff_oat = -1000.0;
    EXPECT_EQ(texts(draw(), "---.-").size(), 2u);
    g_takeoff_oat = 5.0;
    g_n1_set_mode = kN1SetBoth;   // not AUTO: dashes with valid data
    EXPECT_EQ(texts(draw(), "---.-").size(), 2u);
}

TEST_F(EngineDisplay, TopLine) {
    running_engines();
    // Halves round away from zero, and the sign follows the rounded number: 0.4 becomes a plain 0
    // without a plus.
    const struct {
        double tat;
        const char* text;
    } tats[] = {{0.5, "+1"}, {-0.5, "-1"}, {0.4, "0"}, {12.4, "+12"}};
    for (const auto& c : tats) {
        g_tat[0] = c.tat;
        EXPECT_TRUE(has_text(draw(), c.text)) << c.tat;
    }
    // The TAT label stays when the value is missing, and the limit mode beside it is not affected.
    g_tat[0] = -1000;
    auto rs = draw();
    EXPECT_TRUE(has_text(rs, "TAT"));
    EXPECT_FALSE(has_text(rs, "+12"));
    EXPECT_TRUE(has_text(rs, "CLB"));
    g_n1_set_mode = kN1SetBoth;
    rs = draw();
    EXPECT_TRUE(has_text(rs, "MAN"));
    EXPECT_FALSE(has_text(rs, "CLB"));
    g_n1_set_mode = kN1SetAuto;
    g_n1_limit_mode = ThrustLimitMode::kAtLimit;
    rs = draw();
    ASSERT_TRUE(has_text(rs, "A/T LIM"));
    EXPECT_EQ(text_record(rs, "A/T LIM")->argb, colour(kPalWhite));
    g_n1_limit_mode = ThrustLimitMode::kTakeoff1;
    EXPECT_TRUE(has_text(draw(), "TO 1"));
    g_options.DU_DoubleDerate = 0;
    EXPECT_TRUE(has_text(draw(), "R-TO"));
    // A mode number without a label leaves the place blank; it must not fall back to dashes or to
    // a neighbouring label.
    g_n1_limit_mode = static_cast<ThrustLimitMode>(16);
    rs = draw();
    for (const char* t : {"----", "TO", "R-TO", "A/T LIM"}) EXPECT_FALSE(has_text(rs, t));

    // The assumed temperature, in Fahrenheit only with pounds and UNIT_OAT clear.
    g_assumed_temp = 40;
    EXPECT_TRUE(has_text(draw(), "+40"));
    g_options.UNIT = 1;
    EXPECT_TRUE(has_text(draw(), "+40"));
    g_options.UNIT_OAT = 0;
    rs = draw();
    // 40 * 1.8 + 32 = 104.
    EXPECT_TRUE(has_text(rs, "+104"));
    EXPECT_TRUE(has_text(rs, "F"));
    g_assumed_temp = -100;
    // Works only because has_text compares whole texts: FF and FLAPS are in the same picture.
    EXPECT_FALSE(has_text(draw(), "F"));
}

TEST_F(EngineDisplay, AutolandMessages) {
    running_engines();
    g_options.FailOperatrionalAutoland = 1;
    // Both alerts are set at once to show the order of rank: NO AUTOLAND hides NO LAND 3 until its
    // own flag is cleared.
    g_no_autoland_alert = g_land2_alert = 1;
    g_autoland_recall_timer = 20;
    auto rs = draw();
    EXPECT_TRUE(has_text(rs, "NO AUTOLAND"));
    EXPECT_FALSE(has_text(rs, "NO LAND 3"));
    EXPECT_TRUE(has_text(rs, "RECALL"));
    g_no_autoland_alert = 0;
    EXPECT_TRUE(has_text(draw(), "NO LAND 3"));
    g_autoland_cancel_recall = 1;   // C/R hides both
    rs = draw();
    EXPECT_FALSE(has_text(rs, "NO LAND 3"));
    EXPECT_FALSE(has_text(rs, "RECALL"));
}

TEST_F(EngineDisplay, AlertColumnsFlashTogether) {
    running_engines();
    // Counts the filled rows of one column by their left edge, which lies one unit inside the
    // column: 204 for engine 1 and 276 for engine 2.
    auto rows = [&](const std::vector<DrawRecord>& rs, float left) {
        int n = 0;
        for (const DrawRecord& r : rs)
            if (r.op == "fill_rectangle" && r.argb == colour(kPalAmber) && r.points[0].x == left + 1) ++n;
        return n;
    };
    g_alert_oil_bypass[0] = 1;
    g_eng_alert_delay[0] = 180 - 8;   // remainder 10: filled
    auto rs = draw();
    EXPECT_EQ(rows(rs, 203), 5);
    EXPECT_TRUE(has_text(rs, "BYPASS"));
    // One count away from the value above, so the pair catches a flash limit that moves by a
    // single step.
    g_eng_alert_delay[0] = 180 - 9;   // remainder 9: only the active row
    rs = draw();
    EXPECT_EQ(rows(rs, 203), 1);
    EXPECT_TRUE(has_text(rs, "OIL FILTER"));
    EXPECT_EQ(rows(rs, 275), 0);
}

TEST_F(EngineDisplay, SecondaryIndicationsFollowTheirFlag) {
    running_engines();
    g_engine_secondary_shown = 0;
    auto rs = draw();
    EXPECT_TRUE(has_text(rs, "FF"));
    // MOTORING and X-BLD are checked for absence only; the second pass does not ask for them, as
    // the engines here are already running.
    for (const char* t : {"92.1", "OIL", "VIB", "MOTORING", "X-BLD"}) EXPECT_FALSE(has_text(rs, t)) << t;
    g_engine_secondary_shown = 1;
    rs = draw();
    for (const char* t : {"92.1", "OIL", "VIB"}) EXPECT_TRUE(has_text(rs, t)) << t;
}

TEST_F(EngineDisplay, FuelFlowDigits) {
    running_engines();
    g_options.UNIT = 1;   // pounds: the flow as it comes
    const struct {
        double pph;
        const char* text;
    } cases[] = {{1230, "1.23"}, {12340, "12.3"}, {0, "0.00"}};
    // Shown in thousands with three digits, so the decimals shrink as the value grows: 12340 gives
    // 12.3, not 12.34.
    for (const auto& c : cases) {
        set_token(kTokEngine1FuelFlow, c.pph);
        EXPECT_TRUE(has_text(draw(), c.text)) << c.pph;
    }
    set_token(kTokEngine1FuelFlow, -1000);   // invalid: the box stays empty
    set_token(kTokEngine2FuelFlow, -1000);
    auto rs = draw();
    int digits = 0;
    // The flow digits are recognised by font size and row, since no text is known in advance. Both
    // engines share the row, which is why both flows were made invalid.
    for (const DrawRecord& r : rs) digits += r.op == "text" && r.font_size == 16.2f && r.points[0].y == 270.0f;
    EXPECT_EQ(digits, 0);
    g_fuel_flow_switch = 2;   // USED held: fuel used per engine
    // Stored in kilograms and shown in pounds here, so 1234 lb comes back as 1.23. The flow is
    // still invalid at this point, so the text can only come from the fuel used.
    g_fuel_used[0] = 1234.0 * kKgPerPound;
    rs = draw();
    EXPECT_TRUE(has_text(rs, "USED"));
    EXPECT_TRUE(has_text(rs, "1.23"));
}

TEST_F(EngineDisplay, OilAndVibration) {
    running_engines();
    // Redraws on each call, so it sees the tokens as they stand then. The row at 317 tells this 8
    // from the same digit elsewhere; 0 means it was not found.
    auto oil_press_colour = [&] {
        for (const DrawRecord& r : draw())
            if (r.op == "text" && r.text == "8" && r.points[0].y == 317.0f) return r.argb;
        return 0u;
    };
    // 8 psi: white while the starter turns the engine, red once it is shut down at IDLE.
    set_token(kTokEngine1OilPressure, 8 * 144.0);
    set_token(kTokEngine1Running, 0);
    set_token(kTokEngine1Starter, 1);
    EXPECT_EQ(oil_press_colour(), colour(kPalWhite));
    set_token(kTokEngine1Starter, 0);
    EXPECT_EQ(oil_press_colour(), colour(kPalRed));
    Engine_1_Start_Lever_Status = 0;   // CUTOFF: no alert colour
    EXPECT_EQ(oil_press_colour(), colour(kPalWhite));

    // Oil quantity of exactly 0.2 is low: inverse digits and "LO".
    set_token(kTokEngine1OilQuantity, 0.2 * 16384);
    auto rs = draw();
    ASSERT_TRUE(has_text(rs, "20"));
    EXPECT_EQ(text_record(rs, "20")->argb, colour(kPalBackground));
    EXPECT_TRUE(has_text(rs, "LO"));

    // Vibration 12: "9.9" on a filled box, the pointer at the top of the scale.
    set_token(kTokEngine1Vibration, 12);
    rs = draw();
    ASSERT_TRUE(has_text(rs, "9.9"));
    EXPECT_EQ(text_record(rs, "9.9")->argb, colour(kPalBackground));
    // The pointer is a triangle found by its first point. At 12 it has to rest at the end of the
    // scale and not run past it.
    bool pegged = false;
    for (const DrawRecord& r : rs)
        pegged |= r.op == "fill_polygon" && r.points.size() == 3 && r.points[0].x == 71.0f && r.points[0].y == 447.0f;
    EXPECT_TRUE(pegged);
}

TEST_F(EngineDisplay, FuelQuantity) {
    running_engines();
    // 5.437 is cut to 5.43, not rounded to 5.44. The total adds the cut figures: 5.43 + 5.43 =
    // 10.86.
    g_fuel_qty_1 = 5437;
    g_fuel_qty_2 = 5437;
    g_fuel_qty_ctr = 0;
    auto rs = draw();
    EXPECT_EQ(texts(rs, "5.43").size(), 2u);
    EXPECT_TRUE(has_text(rs, "10.8"));   // 10.86 cut to tenths
    g_options.FuelQTYstyle = 0;
    rs = draw();
    EXPECT_TRUE(has_text(rs, "5"));
    EXPECT_TRUE(has_text(rs, "430"));
    EXPECT_TRUE(has_text(rs, "10.9"));   // the same texts printed to tenths
    // Level 0: the gauge's arc has no sweep.
    set_token(kTokFuelLevelCenter, 0);
    rs = draw();
    int drawn_empty = 0;
    // The arc call for an empty tank is still made and recorded, but with ok false. The width
    // picks out the gauge arcs, and the other two tanks must still draw theirs.
    for (const DrawRecord& r : rs) drawn_empty += r.op == "arc" && r.width == 4.375f && !r.ok;
    EXPECT_EQ(drawn_empty, 1);

    g_options.FuelQTYstyle = 1;
    // A failed centre tank also takes away the total, since the sum would be incomplete; the TOTAL
    // label and the main tanks stay.
    g_fuel_qty_fail[2] = 1;   // centre blanked
    rs = draw();
    EXPECT_TRUE(has_text(rs, "TOTAL"));
    EXPECT_FALSE(has_text(rs, "10.8"));
    EXPECT_EQ(texts(rs, "5.43").size(), 2u);

    // LOW outranks IMBAL, so the imbalance shows only after the low flag is cleared.
    g_fuel_low[0] = 1;
    g_fuel_imbalance = 1;
    rs = draw();
    EXPECT_TRUE(has_text(rs, "LOW"));
    EXPECT_FALSE(has_text(rs, "IMBAL"));
    g_fuel_low[0] = 0;
    EXPECT_TRUE(has_text(draw(), "IMBAL"));
    g_fmc_insufficient_fuel = 1;
    EXPECT_TRUE(has_text(draw(), "INSUFFICIENT FUEL"));
}

TEST_F(EngineDisplay, FlapIndicator) {
    // Pairs of flap position and needle angle. Below zero the first segment simply goes on: it
    // rises 40 degrees over 20 units, so -10 gives -90 - 20 = -110.
    const double cases[][2] = {{0, -90}, {200, 180}, {140, 135}, {20, -50}, {60, 20}, {-10, -110}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(flap_needle_angle(c[0]), c[1]) << c[0];

    running_engines();
    auto boxes = [&](const std::vector<DrawRecord>& rs, uint32_t fill) {
        int n = 0;
        for (const DrawRecord& r : rs) n += r.op == "fill_rectangle" && r.argb == fill && r.points[0].y == 348.0f;
        return n;
    };
    auto rs = draw();
    EXPECT_TRUE(has_text(rs, "EXT"));
    EXPECT_EQ(texts(rs, "R").size() + texts(rs, "L").size(), 2u);
    g_le_flap_right_goal = 0;   // moving
    rs = draw();
    EXPECT_TRUE(has_text(rs, "TRANSIT"));
    EXPECT_FALSE(has_text(rs, "EXT"));
    g_le_flap_left = g_le_flap_right = g_le_slat_left = g_le_slat_right = 0;
    // Position and goal go to zero together; changing only one of them would read as movement and
    // fill a box.
    g_le_flap_left_goal = g_le_flap_right_goal = g_le_slat_left_goal = g_le_slat_right_goal = 0;
    rs = draw();
    EXPECT_EQ(boxes(rs, colour(kPalAmber)) + boxes(rs, colour(kPalGreen)), 0);
    g_flap_relief_level = 1;
    EXPECT_TRUE(has_text(draw(), "RELIEF"));
    g_options.DU_FlapLoadRelief = 0;
    rs = draw();
    EXPECT_FALSE(has_text(rs, "RELIEF"));
    // Unpowered: the dial, its marks and the box outlines, without needles or fills.
    g_options.DU_FlapLoadRelief = 1;
    g_flap_electronics_powered = 0;
    // With power this goal would differ from its position and show TRANSIT, so the missing text
    // proves that the power check comes first.
    g_le_flap_left_goal = 1;
    rs = draw();
    EXPECT_TRUE(has_text(rs, "FLAPS"));
    EXPECT_TRUE(has_text(rs, "40"));
    EXPECT_FALSE(has_text(rs, "TRANSIT"));
    EXPECT_FALSE(has_text(rs, "RELIEF"));
    EXPECT_EQ(texts(rs, "R").size() + texts(rs, "L").size(), 0u);
}
