/*
 * Checks the VNAV climb, cruise, descent and forecast pages on CDU 0, by literal cells and, for
 * four typical screens, by stored fixtures. Most values come in pairs, index 0 active and index 1
 * modified, and a pending flag for climb, cruise or descent makes its pages read the second and
 * highlight differences. Two other inputs steer the result: the flight phase, which can reduce a
 * page to little more than its title, and the speed reason, which marks the speed being flown.
 * Legs and route markers supply distances and times, counted from a noon clock.
 */
#include <cmath>
#include <cstring>
#include <string>

#include "autoflight/autoflight.h"
#include "autoflight/mcp_records.h"
#include "autoflight/vnav.h"
#include "fmc/core/fmc_values.h"
#include "base/geodesy.h"
#include "cdu/keys/vnav_entries.h"
#include "controls/mcp/mcp_knobs.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/path_deviations.h"
#include "fmc/core/route_markers.h"
#include "fmc/core/speed_schedule_values.h"
#include "fmc/route/route_path.h"
#include "navdb/procedures.h"
#include "page_fixture.h"
#include "screen_golden.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/irs_model.h"

namespace vnav_pages_test {

namespace {

// Sub-page numbers of the VNAV group. 2, the cruise climb, is written as a plain number where it
// is needed.
constexpr int32_t kClb = 0, kCrz = 1, kCrzDes = 3, kDes = 4, kForecasts = 5;

void set_token(int32_t token, double value) { token_record(token)->value.n = value; }

class VnavPages : public PageTest {
protected:
    // Describes a climb through 10000 ft with FL350 as cruise altitude and ECON speeds throughout.
    // Active and modified values start equal, so a highlight has to come from a difference the
    // test makes.
    void SetUp() override {
        PageTest::SetUp();
        set_token(kTokZuluHour, 12);
        set_token(kTokZuluMinute, 0);
        set_token(kTokZuluSecond, 0);
        set_token(kTokAltitude, 10000.0);
        set_token(kTokOutsideAirTemp, -5.0);
        set_token(kTokMach, 0.5);
        set_token(kTokWindDirection, 270.0);
        set_token(kTokWindSpeed, 40.0);
        g_position = {47.0, -122.0};
        g_gross_weight = g_gross_weight_kg = 60000.0;
        g_cost_index = 30;
        g_fuel_reserves = 2000.0;
        g_cruise_alt = g_cruise_alt_mod = 35000;
        g_transition_altitude = 18000;
        g_transition_level = 18000;
        g_flight_phase = FlightPhase::Climb;
        g_mod_group2_pending = g_mod_group3_pending = g_mod_group4_pending = 0;
        g_clb_speed_mode[0] = g_clb_speed_mode[1] = SpeedMode::Econ;
        g_crz_speed_mode[0] = g_crz_speed_mode[1] = SpeedMode::Econ;
        g_crz_des_speed_mode[0] = g_crz_des_speed_mode[1] = SpeedMode::Econ;
        g_des_speed_mode[0] = g_des_speed_mode[1] = SpeedMode::Econ;
        for (int32_t i = 0; i < 2; ++i) {
            g_econ_speed[i] = 280.0;
            g_econ_climb[i] = 0.78;
            g_econ_cruise[i] = 0.78;
            g_econ_speed_ref[i] = 280.0;
            g_econ_descent[i] = 0.78;
            g_clb_restr_speed[i] = 250;
            g_clb_restr_alt[i] = 10000;
            g_speed_restriction[i] = 240;
            g_speed_restriction_alt[i] = 10000;
            // -1000 stands for no altitude here and in the anti-ice, forecast and limit altitudes
            // below, because 0 could be a real one.
            g_step_altitude[i] = -1000;
            g_rta_fix[i][0] = '\0';
            g_rta_kind[i] = -1;
            for (int32_t k = 0; k < 4; ++k) g_crz_wind_entries[i][k] = -1;
            g_tai_alt[0][i] = g_tai_alt[1][i] = -1000;
        }
        g_descent_isa_dev = g_descent_isa_dev_mod = -1000.0;
        // Active and modified forecast lists are both emptied: no altitude, no wind direction or
        // speed, and no change marks.
        for (DesForecast* list : {g_des_forecasts, g_des_forecasts_mod})
            for (int32_t k = 0; k < 3; ++k) list[k] = {-1000, -1, -1, 0, 0, 0};
        g_des_fcst_status[0] = 0;
        g_fmc_speed_reason = 0;
        g_fmc_target_speed = 280.0;
        g_max_alt = g_opt_alt = -1000;
        g_n1_limit[0] = g_n1_limit[1] = 0.0;
        g_n1_limit_sel = 0;
        g_rta_tolerance = 30;
        g_crz_step_start_alt = 0;
        // Far outside the range of a real deviation, so it means none.
        g_vnav_path_dev_display = -100000.0;
        g_flight_path_angle = 0.0;
        g_descend_now_request = 0;
        g_spd_intv = 0;
        g_mcp_ias_mach = 1;
        route_markers_clear();
    }
    // Tokens, phase and pending flags are globals that outlive the test, so they are put back
    // before the base class finishes.
    void TearDown() override {
        route_markers_clear();
        for (int32_t t : {kTokAltitude, kTokOutsideAirTemp, kTokMach, kTokWindDirection, kTokWindSpeed})
            set_token(t, 0.0);
        g_flight_phase = FlightPhase::Preflight;
        g_mod_group2_pending = g_mod_group3_pending = g_mod_group4_pending = 0;
        PageTest::TearDown();
    }

    // A leg of the flight phase at the position, on RTE 1.
    static FlightPlanLeg* leg(const char* name, double lat, double lon, LegPhase phase) {
        FlightPlanLeg* l = append_leg(kRte1, "DIRECT", name, LegType::kFix);
        l->lat = lat;
        l->lon = lon;
        l->flt_phase = phase;
        return l;
    }
    static void page(int32_t subpage) { compose(0, kCduGroupVnav, subpage); }
    // Sets distance and time only. The position stays as it was, and a marker that needs to count
    // as placed must be given one separately.
    static void marker(RouteMarker& m, double distance, int32_t time) {
        m.distance_from_aircraft = distance;
        m.time = time;
    }
    // T/D 400 NM and the destination 500 NM ahead, both placed.
    static void far_descent() {
        marker(g_td_marker, 400.0, 3000);
        g_td_marker.position = {50.0, -122.0};
        marker(g_dest_marker, 500.0, 4000);
        g_dest_marker.position = {51.0, -122.0};
    }
};

// ---- CLB

TEST_F(VnavPages, ClbReducedAfterTheClimb) {
    // Once the climb is over the page keeps just its title and the cruise altitude line, and takes
    // an altitude only from a pending climb modification.
    g_flight_phase = FlightPhase::Cruise;
    page(kClb);
    EXPECT_EQ(row(0, 0), "      CLB           1/3 ");
    EXPECT_EQ(row(0, 1), " CRZ ALT                ");
    EXPECT_EQ(colours(0, 2, 0, 4), "55555") << "boxes while the climb copy is not in MOD";
    for (int32_t r = 3; r <= 12; ++r) EXPECT_EQ(row(0, r), std::string(24, ' ')) << r;
    g_mod_group2_pending = 1;
    g_cruise_alt_mod = 37000;
    page(kClb);
    EXPECT_EQ(cells(0, 2, 0, 4), "FL370");
}

TEST_F(VnavPages, ClbGoldenEconClimb) {
    g_active_route = 1;
    FlightPlanLeg* a = leg("ALPHA", 47.5, -122.0, LegPhase::kClimb);
    a->alt_kind = AltitudeConstraint::kAtOrAbove;
    a->alt2 = 8000;
    a->pred_alt = 8200;
    // 300 s after noon is 12:05, the ETA expected below.
    a->pred_time = 300;
    leg("BRAVO", 48.0, -122.0, LegPhase::kCruise);
    // Reason 1 marks the CAS half of the ECON pair, reason 2 the Mach half.
    g_fmc_speed_reason = 1;
    g_n1_limit_sel = 3;
    g_n1_limit[0] = 95.1;
    g_n1_limit[1] = 95.3;
    page(kClb);
    EXPECT_TRUE(cdu_golden::matches(0, "vnav_clb_econ"));
    EXPECT_EQ(cells(0, 0, 2, 13), "ACT ECON CLB");
    EXPECT_EQ(cells(0, 4, 11, 23), "1205.0Z/ 30NM") << "ETA 5 minutes on, 30 NM along the legs";
    EXPECT_EQ(cells(0, 8, 12, 23), " 95.3/ 95.1%") << "right engine first";
}

TEST_F(VnavPages, ClbEconPairHighlight) {
    // In 280/.780 the CAS takes cells 0 to 2, the slash cell 3 and the Mach cells 4 to 7. The
    // slash belongs to neither half here and stays white; reason 5 marks nothing in an ECON climb.
    struct Case {
        int32_t reason;
        const char* colours;
    } cases[] = {{1, "33300000"}, {2, "00003333"}, {5, "00000000"}};
    for (const Case& c : cases) {
        g_fmc_speed_reason = c.reason;
        page(kClb);
        EXPECT_EQ(cells(0, 4, 0, 7), "280/.780") << c.reason;
        EXPECT_EQ(colours(0, 4, 0, 7), c.colours) << c.reason;
    }
}

TEST_F(VnavPages, ClbChangedModeInReverseVideo) {
    g_mod_group2_pending = 1;
    // Only the modified set leaves ECON, so both the mode and the speed differ from the active
    // set, whose selected speed is empty.
    g_clb_speed_mode[1] = SpeedMode::SelectedCas;
    g_clb_sel_speed[0] = -1;
    g_clb_sel_speed[1] = 250;
    g_fmc_speed_reason = 5;
    page(kClb);
    EXPECT_EQ(cells(0, 0, 2, 14), "MOD 250KT CLB");
    EXPECT_EQ(colours(0, 0, 2, 4), "444");
    EXPECT_EQ(cells(0, 4, 0, 2), "250");
    EXPECT_EQ(colours(0, 4, 0, 2), "444") << "a changed mode outranks the speed flown";
}

TEST_F(VnavPages, ClbPairTitleByCrossover) {
    g_clb_speed_mode[0] = SpeedMode::ClimbCasMach;
    g_clb_sel_speed[0] = 300;
    g_clb_sel_mach[0] = 0.78;
    // 300 kt and M.78 are the same speed at about 29300 ft in the standard atmosphere. Below that
    // the title names the CAS, above it the Mach number.
    struct Case {
        double altitude;
        const char* words;
    } cases[] = {{10000.0, "300KT CLB"}, {35000.0, "M.780 CLB"}};
    for (const Case& c : cases) {
        set_token(kTokAltitude, c.altitude);
        page(kClb);
        EXPECT_EQ(cells(0, 0, 6, 14), c.words) << c.altitude;
    }
}

TEST_F(VnavPages, ClbMcpSpeedTitle) {
    g_active_route = 1;
    leg("ALPHA", 47.5, -122.0, LegPhase::kClimb);
    // With this reason the title and the speed line take the target speed instead of the ECON
    // pair, and MCP stands where the Mach half was.
    g_fmc_speed_reason = 29;
    g_fmc_target_speed = 250.0;
    page(kClb);
    EXPECT_EQ(cells(0, 0, 0, 15), "    ACT 250 CLB ") << "IAS on the ground";
    EXPECT_EQ(cells(0, 4, 0, 6), "250/MCP");
    EXPECT_EQ(colours(0, 4, 0, 6), "3330000");
    g_on_ground[0] = g_on_ground[1] = 0;
    page(kClb);
    EXPECT_EQ(cells(0, 0, 0, 15), "  ACT 250KT CLB ");
}

TEST_F(VnavPages, ClbConstraintWindowAndError) {
    g_active_route = 1;
    // Lowered from 18000 so that both limits of the window print as flight levels.
    g_transition_altitude = 5000;
    FlightPlanLeg* a = leg("ALPHA", 47.5, -122.0, LegPhase::kClimb);
    a->alt_kind = AltitudeConstraint::kWindow;
    // In a window alt1 is the upper limit, printed with B, and alt2 the lower, printed with A.
    a->alt1 = 15000;
    a->alt2 = 12000;
    page(kClb);
    EXPECT_EQ(cells(0, 1, 15, 23), " AT ALPHA");
    EXPECT_EQ(cells(0, 2, 12, 23), "FL120AFL150B") << "the lower limit ends at 17 climbing";
    // The predicted altitude may pass the limit by a small margin: 40 ft above 15000 shows
    // nothing, 60 ft shows 60HI. Below, 11900 against an at-or-above 12000 gives 100LO.
    struct Case {
        int32_t above;
        const char* label;
        const char* value;
    } cases[] = {{40, "         ", "      "}, {60, "ERR ALPHA", "  60HI"}};
    a->alt_kind = AltitudeConstraint::kAtOrBelow;
    for (const Case& c : cases) {
        a->pred_alt = 15000 + c.above;
        page(kClb);
        EXPECT_EQ(cells(0, 5, 15, 23), c.label) << c.above;
        EXPECT_EQ(cells(0, 6, 18, 23), c.value) << c.above;
    }
    EXPECT_EQ(sizes(0, 6, 20, 23), "LLss");
    a->pred_alt = 11900;
    a->alt_kind = AltitudeConstraint::kAtOrAbove;
    a->alt2 = 12000;
    page(kClb);
    EXPECT_EQ(cells(0, 6, 18, 23), " 100LO");
}

TEST_F(VnavPages, ClbRtaTimeError) {
    g_active_route = 1;
    g_clb_speed_mode[0] = SpeedMode::ClimbRta;
    FlightPlanLeg* a = leg("ALPHA", 47.5, -122.0, LegPhase::kClimb);
    // The arrival is 43200 + 600 = 43800 s; the loop sets the RTA that many seconds before or
    // after it.
    a->pred_clock = 43200;
    std::strcpy(g_rta_fix[0], "ALPHA");
    g_rta_kind[0] = 0;
    // With a tolerance of 30 s, 20 s late is on time and 31 s early is not. Kind 1 allows any late
    // arrival and kind 2 any early one. 4000 s would be 66:40 and is held at 59:59.
    struct Case {
        int32_t kind, late;
        const char* text;
    } cases[] = {{0, 90, "  LATE 01:30"}, {0, 20, "     ON TIME"}, {0, -31, " EARLY 00:31"},
                 {1, 90, "     ON TIME"}, {2, -90, "     ON TIME"}, {0, 4000, "  LATE 59:59"}};
    for (const Case& c : cases) {
        g_rta_kind[0] = c.kind;
        a->pred_time = 600;
        g_rta_time[0] = 43200 + 600 - c.late;
        page(kClb);
        EXPECT_EQ(cells(0, 3, 14, 23), "TIME ERROR");
        EXPECT_EQ(cells(0, 4, 12, 23), c.text) << c.kind << " " << c.late;
    }
    // Due just after midnight and arriving just before it is early, not a day late.
    a->pred_clock = 86400 - 100;
    a->pred_time = 0;
    // Arrival at 86300 s against 20 s is 86280 s late if simply subtracted. Taking off one day
    // gives -120 s, hence EARLY 02:00.
    g_rta_time[0] = 20;
    g_rta_kind[0] = 0;
    page(kClb);
    EXPECT_EQ(cells(0, 4, 12, 23), " EARLY 02:00");
}

TEST_F(VnavPages, ClbTopOfClimbDistance) {
    // Close to the point the direct distance has a say: with 8.0 NM along the path, 12 NM direct
    // gives 10 and 7.5 direct gives 7.5. Further out it does not: 123.4 along stays although the
    // direct distance is 60. A latitude of -200 cannot be real, so 9.96 is used alone and rounds
    // to 10.
    struct Case {
        double along;
        LatLon position;
        const char* text;
    } cases[] = {
        {8.0, {47.2, -122.0}, " 10"},     // 12 NM direct: the mean, 10.0, is too long for "%.1f"
        {8.0, {47.125, -122.0}, "7.5"},   // 7.5 NM direct
        {9.96, {-200.0, -200.0}, " 10"},
        {123.4, {48.0, -122.0}, "123"},
    };
    for (const Case& c : cases) {
        marker(g_tc_marker, c.along, 600);
        g_tc_marker.position = c.position;
        page(kClb);
        EXPECT_EQ(cells(0, 3, 17, 23), " TO T/C");
        EXPECT_EQ(cells(0, 4, 11, 23), "1210.0Z/" + std::string(c.text) + "NM") << c.along;
    }
}

TEST_F(VnavPages, ClbEngineOut) {
    g_clb_speed_mode[0] = SpeedMode::EngineOutMach;
    g_clb_eo_mach[0] = 0.7;
    g_fmc_speed_reason = 9;
    // 1 is the left engine, as the prompt LT ENG OUT shows. The page therefore takes its N1 from
    // index 1, the right engine.
    g_eng_out_side = 1;
    g_max_alt = 25000;
    g_n1_con[0] = 96.0;
    g_n1_con[1] = 97.5;
    page(kClb);
    EXPECT_EQ(cells(0, 0, 6, 16), "ENG OUT CLB");
    EXPECT_EQ(cells(0, 3, 0, 11), " ENG OUT SPD");
    EXPECT_EQ(cells(0, 4, 0, 3), ".700");
    EXPECT_EQ(colours(0, 4, 0, 3), "3333");
    EXPECT_EQ(row(0, 7), std::string(24, '-'));
    EXPECT_EQ(cells(0, 8, 0, 10), "<LT ENG OUT");
    EXPECT_EQ(colours(0, 8, 0, 10), "44444444444");
    EXPECT_EQ(cells(0, 2, 19, 23), "FL250");
    EXPECT_EQ(cells(0, 4, 20, 23), "97.5") << "the CON N1 of the right engine, still running";
    EXPECT_EQ(cells(0, 10, 16, 23), "ALL ENG>");
    EXPECT_EQ(row(0, 12), std::string(24, ' ')) << "no RTA with an engine out";
    // Neither SetUp nor TearDown of this class resets the side, and later tests expect both
    // engines running.
    g_eng_out_side = 0;
}

// ---- CRZ, CRZ CLB, CRZ DES

TEST_F(VnavPages, CrzEconFlown) {
    g_flight_phase = FlightPhase::Cruise;
    g_fmc_speed_reason = 32;
    // Differs from the ECON Mach of .78, which shows that the page prints the target when ECON is
    // being flown.
    g_fmc_target_speed = 0.785;
    page(kCrz);
    EXPECT_EQ(cells(0, 0, 0, 23), "  ACT ECON CRZ      2/3 ");
    EXPECT_EQ(cells(0, 4, 0, 3), ".785");
    EXPECT_EQ(colours(0, 4, 0, 3), "3333");
}

TEST_F(VnavPages, CrzModMach) {
    g_flight_phase = FlightPhase::Cruise;
    g_mod_group3_pending = 1;
    // Both sets have the same mode and only the Mach number differs. In the title just the word
    // MOD is highlighted; the changed .790 is marked in its own field.
    g_crz_speed_mode[0] = g_crz_speed_mode[1] = SpeedMode::SelectedMach;
    g_crz_sel_mach[0] = 0.78;
    g_crz_sel_mach[1] = 0.79;
    g_fmc_speed_reason = 36;
    page(kCrz);
    EXPECT_EQ(cells(0, 0, 2, 14), "MOD M.790 CRZ");
    EXPECT_EQ(colours(0, 0, 2, 6), "44400");
    EXPECT_EQ(cells(0, 4, 0, 3), ".790");
    EXPECT_EQ(colours(0, 4, 0, 3), "4444");
}

TEST_F(VnavPages, CrzEngineOutMach) {
    g_flight_phase = FlightPhase::Cruise;
    g_crz_speed_mode[0] = SpeedMode::EngineOutMach;
    g_crz_eo_mach[0] = 0.72;
    g_n1_con[0] = g_n1_con[1] = -1.0;
    // The page shows the engine-out Mach in both cases, but only reason 42 marks it as flown.
    // Reason 36, which marks a selected Mach, does not.
    struct Case {
        int32_t reason;
        const char* colours;
    } cases[] = {{42, "3333"}, {36, "0000"}};
    for (const Case& c : cases) {
        g_fmc_speed_reason = c.reason;
        page(kCrz);
        EXPECT_EQ(cells(0, 0, 2, 16), "ACT ENG OUT CRZ");
        EXPECT_EQ(cells(0, 4, 0, 3), ".720");
        EXPECT_EQ(colours(0, 4, 0, 3), c.colours) << c.reason;
    }
    EXPECT_EQ(cells(0, 5, 0, 6), " CON N1");
    EXPECT_EQ(row(0, 6), std::string(24, ' ')) << "no CON N1 computed: nothing, not a negative figure";
    g_n1_con[0] = 95.0;
    page(kCrz);
    EXPECT_EQ(cells(0, 6, 0, 5), " 95.0%");
}

TEST_F(VnavPages, CrzGoldenAltitudesAndSavings) {
    g_flight_phase = FlightPhase::Cruise;
    g_active_route = 1;
    leg("ALPHA", 47.5, -122.0, LegPhase::kCruise);
    std::strcpy(g_dest_idents[0], "KPDX");
    g_max_alt = 41000;
    g_opt_alt = 35000;
    g_step_altitude[0] = 39000;
    // The savings need a top of descent and a destination ahead, both with positions, to have a
    // distance to compare fuel over.
    far_descent();
    g_dest_marker.fuel = 5400.0;
    page(kCrz);
    EXPECT_TRUE(cdu_golden::matches(0, "vnav_crz_econ"));
    EXPECT_EQ(cells(0, 2, 7, 15), "FL350/410");
    EXPECT_EQ(cells(0, 7, 0, 12), " FUEL AT KPDX");
    EXPECT_EQ(cells(0, 8, 9, 12), " 5.4");
    EXPECT_EQ(cells(0, 7, 16, 23), " SAVINGS");
    // Kept to compare with the second figure. Reading it as a number below stops at the percent
    // sign.
    const std::string saving = cells(0, 8, 17, 23);
    ASSERT_NE(saving.find('%'), std::string::npos) << "a climb to the step altitude saves fuel: " << saving;
    // Higher is cheaper per mile, and a step that ends before T/D saves less than one flown all the way.
    marker(g_step_climb_markers[0], 300.0, 2000);
    // The step now starts 300 NM ahead, leaving 100 NM at the higher level before T/D at 400 NM,
    // so the percentage has to fall.
    g_step_climb_markers[0].position = {49.0, -122.0};
    page(kCrz);
    EXPECT_LT(std::stod(cells(0, 8, 17, 22)), std::stod(saving));
    EXPECT_EQ(cells(0, 8, 1, 6), "W/STEP");
}

TEST_F(VnavPages, CrzStepPointNowAndNext) {
    g_flight_phase = FlightPhase::Cruise;
    g_active_route = 1;
    leg("ALPHA", 47.5, -122.0, LegPhase::kCruise);
    g_step_altitude[0] = 39000;
    marker(g_td_marker, 400.0, 3000);
    // A negative distance puts this step point behind the aircraft, and its time is then the clock
    // time of passing, 200 s ago. A recent pass still reads NOW.
    marker(g_step_climb_markers[0], -10.0, 43200 - 200);
    marker(g_step_climb_markers[1], 150.0, 1200);
    page(kCrz);
    EXPECT_EQ(cells(0, 3, 13, 23), " STEP POINT");
    EXPECT_EQ(cells(0, 4, 20, 23), " NOW");
    // 400 s ago is too long for NOW, so the page goes on to the second step point. Its time is a
    // flight time from now: 1200 s after noon is 12:20.
    g_step_climb_markers[0].time = 43200 - 400;
    page(kCrz);
    EXPECT_EQ(cells(0, 3, 13, 23), " STEP POINT");
    EXPECT_EQ(cells(0, 4, 10, 23), "1220.0Z/ 150NM");
    // Without a step altitude the same field turns to the top of descent, although the step
    // markers are still set.
    g_step_altitude[0] = -1000;
    page(kCrz);
    EXPECT_EQ(cells(0, 3, 17, 23), " TO T/D");
    EXPECT_EQ(cells(0, 2, 19, 23), "-----");
}

TEST_F(VnavPages, CrzDesPairAndReducedPages) {
    g_flight_phase = FlightPhase::Cruise;
    // Going down the Mach number comes first in the pair, the reverse of the climb. Reason 36
    // marks that half and leaves the slash white.
    g_crz_des_speed_mode[0] = SpeedMode::DescentCasMach;
    g_crz_sel_mach[0] = 0.78;
    g_crz_sel_speed[0] = 280;
    g_fmc_speed_reason = 36;
    page(kCrzDes);
    EXPECT_EQ(cells(0, 4, 0, 7), ".780/280");
    EXPECT_EQ(colours(0, 4, 0, 7), "33330000");
    EXPECT_EQ(cells(0, 12, 0, 8), "<FORECAST");
    g_flight_phase = FlightPhase::Descent;
    // In descent the cruise, cruise climb and cruise descent pages are all reduced to a title and
    // boxes for a new cruise altitude.
    for (int32_t sub : {kCrz, 2, kCrzDes}) {
        page(sub);
        EXPECT_EQ(cells(0, 0, 6, 8), "CRZ") << sub;
        EXPECT_EQ(colours(0, 2, 0, 4), "55555") << sub;
        for (int32_t r = 3; r <= 12; ++r) EXPECT_EQ(row(0, r), std::string(24, ' ')) << sub << " " << r;
    }
}

TEST_F(VnavPages, CrzClbRestrictionAndClimbSaving) {
    g_flight_phase = FlightPhase::Cruise;
    g_active_route = 1;
    leg("ALPHA", 47.5, -122.0, LegPhase::kCruise);
    g_crz_clb_speed_mode[0] = g_crz_clb_speed_mode[1] = SpeedMode::Econ;
    // The climb runs from FL310 to the cruise altitude of 35000, which gives the saving checked
    // below.
    g_crz_step_start_alt = 31000;
    far_descent();
    // The first route marker is the level-off point: 240 s after noon is 12:04, 20 NM ahead.
    marker(g_route_markers[0], 20.0, 240);
    g_route_markers[0].altitude = 35000;
    g_mod_group3_pending = 1;
    // Set 0 still has 250/10000. An altitude without a speed keeps the restriction on the page,
    // with dashes for the speed, and the whole field is highlighted.
    g_clb_restr_speed[1] = -1;
    g_clb_restr_alt[1] = 12000;
    page(2);
    EXPECT_EQ(cells(0, 0, 2, 17), "MOD ECON CRZ CLB");
    EXPECT_EQ(cells(0, 0, 20, 22), "1/3");
    EXPECT_EQ(cells(0, 6, 0, 8), "---/12000") << "the cruise copy's climb restriction, changed";
    EXPECT_EQ(colours(0, 6, 0, 8), "444444444");
    EXPECT_EQ(cells(0, 3, 15, 23), " TO FL350");
    EXPECT_EQ(cells(0, 4, 10, 23), "1204.0Z/  20NM");
    EXPECT_EQ(cells(0, 7, 16, 23), " SAVINGS");
    EXPECT_NE(cells(0, 8, 17, 23).find('%'), std::string::npos) << "FL310 to FL350 saves fuel";
    EXPECT_EQ(cells(0, 12, 18, 23), "ERASE>");
}

// ---- DES and DES FORECASTS

TEST_F(VnavPages, DesGoldenPathData) {
    g_flight_phase = FlightPhase::Descent;
    g_active_route = 1;
    set_token(kTokOutsideAirTemp, -40.0);
    set_token(kTokMach, 0.78);
    g_flight_path_angle = -2.5;
    // The field has four digits, so 12500 ft low is shown as 9999LO.
    g_vnav_path_dev_display = -12500.0;
    FlightPlanLeg* a = leg("ALPHA", 47.5, -122.0, LegPhase::kDescent);
    a->alt_kind = AltitudeConstraint::kAt;
    a->alt1 = 12000;
    a->pred_time = 600;
    FlightPlanLeg* rw = leg("RW10R", 47.8, -122.0, LegPhase::kDescent);
    rw->type = LegType::kRunway;
    rw->alt1 = 30;
    // A path of exactly 3 degrees down to ALPHA.
    const LatLon at = {a->lat, a->lon};
    // Uses the same distance function as the program, so the angle comes out at 3.0 without a
    // rounding gap. ALPHA is about 30 NM away, which puts the aircraft some 9550 ft above its
    // 12000 ft.
    const double d = gc_distance_nm(&g_position, &at);
    set_token(kTokAltitude, 12000.0 + std::tan(3.0 * M_PI / 180.0) * d * 6076.12);
    page(kDes);
    EXPECT_TRUE(cdu_golden::matches(0, "vnav_des_path"));
    EXPECT_EQ(cells(0, 8, 0, 5), "9999LO");
    EXPECT_EQ(sizes(0, 8, 0, 5), "LLLLss");
    EXPECT_EQ(cells(0, 8, 11, 23), " 2.5 3.0 2458") << "V/S from OAT -40, M.78 and V/B -3.0";
    EXPECT_EQ(cells(0, 2, 0, 4), "12000") << "the E/D: the last constrained descent leg before the runway";
}

TEST_F(VnavPages, DesSpeedHighlights) {
    g_flight_phase = FlightPhase::Descent;
    // In a selected pair the slash is coloured with the half being flown: five cells for .780 and
    // its slash, four for the slash and 280. In ECON the slash stays white, and the half is marked
    // only while the target is close to it: 280.5 against 280 is marked, 281.5 is not.
    struct Case {
        SpeedMode mode;
        int32_t reason;
        double target;
        const char* text;
        const char* colours;
    } cases[] = {
        {SpeedMode::DescentCasMach, 62, 0.78, ".780/280", "33333000"},   // Mach half and slash
        {SpeedMode::DescentCasMach, 61, 280.0, ".780/280", "00003333"},  // CAS half and slash
        {SpeedMode::Econ, 57, 281.5, ".780/280", "00000000"},            // 1.5 kt off the ECON CAS
        {SpeedMode::Econ, 57, 280.5, ".780/280", "00000333"},
        {SpeedMode::SelectedCas, 59, 280.0, "280     ", "33300000"},
    };
    g_des_sel_mach[0] = 0.78;
    g_des_sel_speed[0] = 280;
    for (const Case& c : cases) {
        g_des_speed_mode[0] = c.mode;
        g_fmc_speed_reason = c.reason;
        g_fmc_target_speed = c.target;
        page(kDes);
        EXPECT_EQ(cells(0, 4, 0, 7), c.text) << static_cast<int32_t>(c.mode) << "/" << c.reason;
        EXPECT_EQ(colours(0, 4, 0, 7), c.colours) << static_cast<int32_t>(c.mode) << "/" << c.reason;
    }
}

TEST_F(VnavPages, DesBottomPrompt) {
    // A pending modification comes first and gives ERASE. DES NOW is offered only in phase 3 and
    // only until it has been requested; otherwise the prompt is RTA.
    struct Case {
        int32_t phase;
        uint8_t early, mod;
        const char* prompt;
    } cases[] = {{3, 0, 0, "DES NOW>"}, {4, 0, 0, "    RTA>"}, {3, 1, 0, "    RTA>"}, {3, 0, 1, "  ERASE>"}};
    for (const Case& c : cases) {
        g_flight_phase = static_cast<FlightPhase>(c.phase);
        g_descend_now_request = c.early;
        g_mod_group4_pending = c.mod;
        page(kDes);
        EXPECT_EQ(cells(0, 12, 16, 23), c.prompt) << c.phase << c.early << c.mod;
    }
}

TEST_F(VnavPages, ForecastsGolden) {
    // Entered with the lower altitude first, so the page has to sort. The second entry has no wind
    // and the third place is empty, which covers all three forms of a line.
    g_des_forecasts[0] = {10000, 250, 30, 0, 0, 0};
    g_des_forecasts[1] = {24000, -1, -1, 0, 0, 0};
    g_descent_isa_dev = 10.0;
    g_tai_alt[0][0] = 12000;
    g_options.ACARS = 1;
    page(kForecasts);
    EXPECT_TRUE(cdu_golden::matches(0, "vnav_des_forecasts"));
    EXPECT_EQ(cells(0, 6, 0, 4), "FL240") << "the highest forecast on top";
    EXPECT_EQ(cells(0, 8, 0, 23), "10000         250 / 30KT");
    EXPECT_EQ(cells(0, 10, 0, 23), "-----         --- /---KT");
    EXPECT_EQ(colours(0, 10, 17, 17), "6");
    EXPECT_EQ(cells(0, 4, 20, 23), "10 C");
    g_options.UNIT = 1;
    // With UNIT at 1 and UNIT_OAT at 0 the page shows Fahrenheit. A deviation is a difference, so
    // it is scaled by 9/5 without the 32 degrees.
    g_options.UNIT_OAT = 0;
    page(kForecasts);
    EXPECT_EQ(cells(0, 4, 20, 23), "18 F") << "a deviation of 10 C is 18 F";
    EXPECT_EQ(colours(0, 4, 22, 22), "6");
}

TEST_F(VnavPages, ForecastsModMarks) {
    g_mod_group4_pending = 1;
    // The last three fields mark altitude, direction and speed as changed. The lower forecast has
    // only its speed marked, the upper one all three.
    g_des_forecasts_mod[0] = {10000, 250, 30, 0, 0, 1};
    g_des_forecasts_mod[1] = {24000, 270, 35, 1, 1, 1};
    // The first index is ON or OFF and the second active or modified. ON goes from 12000 to 14000
    // while OFF stays at 8000, so half of the field is highlighted.
    g_tai_alt[0][0] = 12000;
    g_tai_alt[0][1] = 14000;
    g_tai_alt[1][0] = g_tai_alt[1][1] = 8000;
    page(kForecasts);
    EXPECT_EQ(cells(0, 0, 2, 4), "MOD");
    EXPECT_EQ(colours(0, 6, 0, 4), "44444");
    EXPECT_EQ(cells(0, 6, 14, 21), "270 / 35");
    // The slash takes its colour from the direction, and the column after the direction turns from
    // colour 6 to 7 when the direction is changed.
    EXPECT_EQ(colours(0, 6, 14, 21), "44474044");
    EXPECT_EQ(colours(0, 8, 0, 4), "00000");
    EXPECT_EQ(colours(0, 8, 14, 21), "00060044") << "only the speed changed: the slash stays white";
    EXPECT_EQ(cells(0, 2, 13, 23), "14000/ 8000");
    EXPECT_EQ(colours(0, 2, 13, 23), "44444000000") << "only the changed ON altitude is marked";
    EXPECT_EQ(cells(0, 12, 18, 23), "ERASE>");
}

}  // namespace

}  // namespace vnav_pages_test
