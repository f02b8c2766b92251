/*
 * Drives the SimConnect link against a simulated SimConnect and checks what reaches the program's
 * globals and what the link sends back. A test sets up how the simulator will answer an open,
 * calls start(), then fills the aircraft block or raises events by number and reads the globals.
 * Since start() opens the link, the simulator's availability and version have to be set before it.
 * Values that come through tokens have to be in place before the block is delivered, because the
 * conversion reads them at that moment.
 */
#include <cmath>
#include <cstring>

#include "sim/simconnect_link.h"
#include "sim/sim_mirror.h"
#include "support/links_fixture.h"
#include "base/geodesy.h"
#include "systems/irs_model.h"
#include "controls/radios/nav_panel_records.h"
#include "systems/nav_radios.h"

// Holds one aircraft block per test, zeroed at first, so a test sets just the fields it is about.
// The block keeps its values between deliveries, and a second deliver() sends them again along
// with whatever changed.
class SimConnectTest : public LinksTest {
protected:
    SimConnectAircraftData data{};
    // Request 0 carries the aircraft block, and the full size matters: a shorter delivery is
    // ignored.
    void deliver() { sim.deliver_object_data(0, &data, sizeof data); }
};

TEST_F(SimConnectTest, OpenAddsThirtyOneDefinitionsInOrderAndSubscribesFiveEvents) {
    start();
    EXPECT_EQ(sim.simconnect_client, "Jexa737VIZ_GAU");
    ASSERT_EQ(sim.data_definitions.size(), 58u);
    // Definition 0 is built from 28 variables, the aircraft block. The other 30 definitions have
    // one variable each, so entry 28 has id 1 and entry 57 has id 30.
    for (size_t i = 0; i < 28; ++i) EXPECT_EQ(sim.data_definitions[i], 0u);
    for (size_t i = 28; i < 58; ++i) EXPECT_EQ(sim.data_definitions[i], i - 27);
    EXPECT_EQ(sim.data_definition_names[0], "ROTATION VELOCITY BODY X|radian per second|4");
    EXPECT_EQ(sim.data_definition_names[16], "TITLE||9");
    EXPECT_EQ(sim.data_definition_names[17], "ATC ID||6");
    EXPECT_EQ(sim.data_definition_names[26], "STEER INPUT CONTROL|Percent over 100|4");
    EXPECT_EQ(sim.data_definition_names[27], "UNLIMITED FUEL|bool|1");
    EXPECT_EQ(sim.data_definition_names[37], "PAYLOAD STATION WEIGHT:1|Pounds|4");
    EXPECT_EQ(sim.data_definition_names[57], "GENERAL ENG COMBUSTION:2|Bool|4");
    const char* events[] = {"SimStart", "Pause", "Sound", "View", "Frame"};
    ASSERT_EQ(sim.subscriptions.size(), 5u);
    for (uint32_t i = 0; i < 5; ++i) {
        // The id of an event is its place in this list, which is why later tests raise pause as 1,
        // sound as 2 and view as 3.
        EXPECT_EQ(sim.subscriptions[i].first, i);
        EXPECT_EQ(sim.subscriptions[i].second, events[i]);
    }
    EXPECT_EQ(g_simconnect_version, 5);
    // Subscribing alone asks for no data; the four requests go out when event 0, SimStart,
    // arrives.
    EXPECT_TRUE(sim.data_requests.empty());
    sim.deliver_event(0, 0);
    EXPECT_EQ(sim.data_requests, (std::vector<uint32_t>{0, 1, 2, 3}));
}

TEST_F(SimConnectTest, FailedOpenLeavesTheLinkClosedAndTheGateShut) {
    sim.simconnect_available = false;
    start();
    EXPECT_EQ(g_simconnect_open, 0);
    EXPECT_EQ(g_simconnect_version, 0);
    EXPECT_TRUE(sim.data_definitions.empty());
    // With the link closed the write is dropped before it reaches the simulator.
    simconnect_set_data(kDefFuelCenter, 0.5);
    EXPECT_TRUE(sim.set_data.empty());
}

TEST_F(SimConnectTest, PauseSoundAndViewEvents) {
    start();
    // The flag has to come out as 1 and not as the raw 0x10001.
    sim.deliver_event(1, 0x10001);
    EXPECT_EQ(g_sim_paused, 1);
    sim.deliver_event(2, 0);
    EXPECT_EQ(g_sound_enabled, 0);
    sim.deliver_event(3, 2);
    // Cleared by hand, so the 1 checked below can only come from the second event.
    g_view_changed = 0;
    sim.deliver_event(3, 2);   // already the virtual cockpit: still a change
    EXPECT_EQ(g_view_mode, ViewMode::kVirtualCockpit);
    EXPECT_EQ(g_view_mode_prev, ViewMode::kVirtualCockpit);
    EXPECT_EQ(g_view_changed, 1);
}

TEST_F(SimConnectTest, LocalizerIsRelativeToTheHeadingWithinOneTurn) {
    struct Case {
        double localizer, heading, expected;
    } cases[] = {{90, 90, 0}, {80, 90, 350}, {350, 10, 340}, {0, 0, 0}, {360, 0, 360}, {370, 5, 5}, {-400, 0, -40}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(localizer_relative(c.localizer, c.heading), c.expected) << c.localizer;
}

TEST_F(SimConnectTest, AircraftDataIsConvertedIntoItsReceivers) {
    start();
    // The localizer courses are made relative to this heading: 90 - 100 gives 350 and 100 - 100
    // gives 0.
    sim.tokens[82] = 100.0;
    refresh_token(g_tok_heading);
    data.rotation_y = 0.25;
    data.slew_active = 0x00020001;
    data.gs1 = {47.5, 8.5, 1000.0};
    data.raw_glide_slope1 = 3.0;
    data.localizer1 = 90.0;
    data.gs2 = {10.0, 20.0, 0.0};
    data.localizer2 = 100.0;
    data.com_active_hz[0] = 118000000;
    data.com_standby_hz[1] = 121500000;
    std::strcpy(data.atc_id, "D-JEXA");
    deliver();
    EXPECT_DOUBLE_EQ(g_rot_rate_y, 0.25);
    EXPECT_EQ(g_slew_active, 1);
    // The altitude arrives in metres: 1000 * 3.28084 = 3280.84 ft.
    EXPECT_DOUBLE_EQ(g_gs_altitude_ft[0], 3280.84);
    EXPECT_DOUBLE_EQ(g_gs_angle[0], -3.0);
    EXPECT_DOUBLE_EQ(g_loc_course[0], 350.0);
    EXPECT_DOUBLE_EQ(g_loc_course[1], 0.0);
    EXPECT_DOUBLE_EQ(g_gs_latlon[0][0], 47.5);
    // The sign is turned in the stored copy of the block too, not just in g_gs_angle.
    EXPECT_DOUBLE_EQ(g_simconnect_data.raw_glide_slope1, -3.0);
    EXPECT_DOUBLE_EQ(g_com_active_mhz[0], 118.0);
    EXPECT_DOUBLE_EQ(g_com_standby_mhz[1], 121.5);
    EXPECT_STREQ(g_sim_atc_id, "D-JEXA");
}

TEST_F(SimConnectTest, GlsChannelTakesTheApproachDataInsteadOfTheRadio) {
    start();
    // Index 1 in the arrays below is this second receiver.
    NAV_2_Actice_Freq_Type = kNavGls;
    GlsReceiverOutput& gls = g_gls_output[1];
    gls.intercept_point = {1, 2};
    gls.runway_end = {3, 4};
    gls.approach_course = 275;
    gls.threshold_elevation = 1500;
    gls.glide_path_angle = 3.1;
    gls.glide_path_error = 0.2;
    gls.in_coverage = 1;
    sim.tokens[53] = 1;
    refresh_token(*token_record(53));
    // These radio values differ from the approach data, so a channel that still took them would
    // fail the checks.
    data.gs2 = {50, 60, 70};
    data.vor[1] = {11, 12, 0};
    deliver();
    EXPECT_DOUBLE_EQ(g_gs_latlon[1][0], 1);
    EXPECT_DOUBLE_EQ(g_vor_latlon[1][1], 4);
    EXPECT_DOUBLE_EQ(g_loc_course[1], 275);
    EXPECT_DOUBLE_EQ(g_gs_altitude_ft[1], 1500);
    EXPECT_DOUBLE_EQ(g_gs_angle[1], 3.1);
    EXPECT_DOUBLE_EQ(g_gs_deviation[1], 0.2);
    // The first channel is not of the GLS type and keeps the zero from its own radio data.
    EXPECT_DOUBLE_EQ(g_vor_latlon[0][0], 0);
    // The type is a global that outlives the test, so it is put back here.
    NAV_2_Actice_Freq_Type = kNavVor;
}

TEST_F(SimConnectTest, EmptyTitleThenNonEmptyTitleSetsTheFlagOnce) {
    start();
    deliver();
    EXPECT_EQ(g_title_known, 0);
    std::strcpy(data.title, "Jexa 737-8 House");
    deliver();
    EXPECT_EQ(g_title_known, 1);
    EXPECT_STREQ(g_sim_title, "Jexa 737-8 House");
    // The text follows the simulator back to empty, but the flag stays set once a title has been
    // seen.
    data.title[0] = 0;
    deliver();
    EXPECT_EQ(g_title_known, 1);
    EXPECT_STREQ(g_sim_title, "");
}

TEST_F(SimConnectTest, UnterminatedTextsStayWithinTheirFields) {
    start();
    // The fields are filled to the last byte with no terminator, so the link has to end the texts
    // itself: 255 characters of 256 and 31 of 32.
    std::memset(data.title, 'T', sizeof data.title);
    std::memset(data.atc_id, 'A', sizeof data.atc_id);
    deliver();
    EXPECT_EQ(std::strlen(g_sim_title), 255u);
    EXPECT_EQ(std::strlen(g_sim_atc_id), 31u);
    EXPECT_EQ(strnlen(g_simconnect_data.title, 256), 255u);
}

TEST_F(SimConnectTest, ShortAircraftBlockIsIgnoredAndFuelLevelsArrive) {
    start();
    data.rotation_x = 9;
    // 100 bytes is less than the whole block, so not even rotation_x, which was set, may be taken
    // over.
    sim.deliver_object_data(0, &data, 100);
    EXPECT_DOUBLE_EQ(g_rot_rate_x, 0);
    double levels[3] = {0.5, 0.25, 0.75};
    for (uint32_t r = 1; r <= 3; ++r) sim.deliver_object_data(r, &levels[r - 1], sizeof(double));
    // Request 7 belongs to no tank and must leave the three levels alone.
    sim.deliver_object_data(7, &levels[0], sizeof(double));
    EXPECT_DOUBLE_EQ(g_fuel_tank_levels[0], 0.5);
    EXPECT_DOUBLE_EQ(g_fuel_tank_levels[1], 0.25);
    EXPECT_DOUBLE_EQ(g_fuel_tank_levels[2], 0.75);
}

TEST_F(SimConnectTest, FrameEventWritesTheEngineAndGearVariables) {
    start();
    // The names are registered before the frame event, so that the link can find their ids when it
    // writes.
    for (const char* n : {"Animation_Engine1_N1_RPM_VAL", "Animation_Engine1_N1_VAL", "Animation_Engine2_N1_RPM_VAL",
                          "Animation_Engine2_N1_VAL", "VC_Gear_Pitch_VAL"})
        sim.api.register_named_variable(n);
    g_tok_eng1_n1.value.n = 104.3;
    g_tok_eng2_n1.value.n = 0.0;
    token_record(77)->value.n = 2.5;
    sim.deliver_frame();
    // 104.3 percent stands for 4586 turns a minute, and the variable takes six times that, 27516.
    EXPECT_DOUBLE_EQ(sim.named_vars["Animation_Engine1_N1_RPM_VAL"], 4586.0 * 6);
    EXPECT_DOUBLE_EQ(sim.named_vars["Animation_Engine1_N1_VAL"], 104.3);
    EXPECT_DOUBLE_EQ(sim.named_vars["Animation_Engine2_N1_RPM_VAL"], 0.0);
    EXPECT_DOUBLE_EQ(sim.named_vars["VC_Gear_Pitch_VAL"], 2.5);
    // One write for each of the five names, the stopped engine's zeros included.
    EXPECT_EQ(sim.named_writes.size(), 5u);
    EXPECT_EQ(g_vc_gear_pitch_id, sim.api.check_named_variable("VC_Gear_Pitch_VAL"));
}

TEST_F(SimConnectTest, SetDataWritesOneDoubleOnTheUserAircraft) {
    start();
    simconnect_set_data(kDefExit0 + 2, 1.0);
    ASSERT_EQ(sim.set_data.size(), 1u);
    // kDefExit0 is 25, so the exit at offset 2 is definition 27.
    EXPECT_EQ(sim.set_data[0].define_id, 27u);
    EXPECT_DOUBLE_EQ(sim.set_data[0].as_double(), 1.0);
}

TEST_F(SimConnectTest, OnlyVersionFiveOpensTheFrame) {
    sim.simconnect_version = 4;
    start();
    EXPECT_EQ(g_simconnect_version, 4);
    // The title is delivered early, so that the refresh further down follows from nothing but the
    // new version and the second open.
    std::strcpy(data.title, "Jexa 737-8 House");
    deliver();
    update(3);
    EXPECT_EQ(sim.token_refreshes.size(), 1u);   // start-up's on-ground check only: no mirror refresh
    sim.deliver_open();
    EXPECT_EQ(g_simconnect_version, 4);
    sim.simconnect_version = 5;
    sim.deliver_open();
    update();
    // Every record but the two ignition records of stopped engines and the rate that the IPC link reads, and
    // the second electrical master.
    EXPECT_EQ(sim.token_refreshes.size(), 1u + kTokenRefreshCount - 3 + 1);
}

TEST_F(SimConnectTest, GlideSlopeDeviationWhileTheGlideSlopeIsReceived) {
    start();
    g_position.lat = 47.0;
    g_position.lon = 8.0;
    g_tok_altitude.value.n = 1000.0;
    // A degree of longitude shrinks with the cosine of the latitude, so one minute of arc is
    // divided by it to stay a nautical mile, 6076 ft.
    data.gs1 = {47.0, 8.0 + 1.0 / 60.0 / std::cos(47.0 * M_PI / 180.0), 0.0};   // about a mile east
    data.raw_glide_slope1 = 3.0;
    deliver();
    EXPECT_DOUBLE_EQ(g_gs_deviation[0], 0.0);   // token 44 clear: nothing computed
    token_record(44)->value.n = 1.0;
    deliver();
    LatLon a{47.0, 8.0}, b{g_gs_latlon[0][0], g_gs_latlon[0][1]};
    // The angle up from the glide-slope point less the 3 degree slope: atan(1000 / 6076) is about
    // 9.35, which leaves about 6.35. The rough check below does not depend on gc_distance_nm, as
    // this one does.
    double expected = std::atan(1000.0 / (gc_distance_nm(&a, &b) * 6076.11568)) * 180.0 / M_PI - 3.0;
    EXPECT_NEAR(g_gs_deviation[0], expected, 1e-12);
    EXPECT_NEAR(g_gs_deviation[0], 9.3 - 3.0, 0.1);
    // The distance is now zero and gives no usable angle, so the deviation must not be recomputed.
    data.gs1 = {47.0, 8.0, 0.0};   // over the glide-slope point: the last value stays
    deliver();
    EXPECT_NEAR(g_gs_deviation[0], expected, 1e-12);
}
