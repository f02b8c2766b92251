/*
 * Feeds simulator values through read_sim_variables and checks what the module makes of them:
 * units, filters, blanked receivers, dates, doors and gear. A test sets tokens or aircraft
 * variables on the fake simulator, reads once or several times, then looks at the token records
 * and globals. Several results depend on the update before, so the number of reads and the order
 * of steps matter. IpcTest keeps the link that MirrorTest switches off, because that link can take
 * over the simulation rate from ipc_frame_exchange.
 */
#include <cmath>
#include <cstring>

#include "controls/panel_switches.h"
#include "base/units.h"
#include "sim/altimeter_mirror.h"
#include "sim/gear_position.h"
#include "sim/sim_position.h"
#include "fmc/core/fmc.h"
#include "sim/ipc_link.h"
#include "frame/scheduler.h"
#include "sim/module_context.h"
#include "cdu/pages/page_entries.h"
#include "sim/sim_mirror.h"
#include "sim/simconnect_link.h"
#include "support/links_fixture.h"
#include "systems/doors.h"
#include "systems/failures.h"
#include "systems/gear.h"
#include "systems/ice_rain.h"
#include "controls/radios/nav_panel_records.h"
#include "systems/nav_radios.h"

class MirrorTest : public LinksTest {
protected:
    // The link is made unavailable before start, so the simulation rate comes from its token. The
    // refresh list is emptied afterwards, so each test counts only its own reads.
    void SetUp() override {
        LinksTest::SetUp();
        sim.ipc_available = false;
        start();
        sim.token_refreshes.clear();
    }
    // Runs whole updates one after another, for filters that need time to settle and for values
    // that act one update late.
    void read(int n = 1) {
        for (int i = 0; i < n; ++i) read_sim_variables();
    }
};

TEST_F(MirrorTest, EveryRecordRefreshesOnceInTheFixedOrder) {
    sim.tokens[131] = sim.tokens[166] = 1;
    read();
    // The ordered records, then the second electrical master that the electrical step follows.
    ASSERT_EQ(sim.token_refreshes.size(), static_cast<size_t>(kTokenRefreshCount + 1));
    for (int i = 0; i < kTokenRefreshCount; ++i) EXPECT_EQ(sim.token_refreshes[i], kTokenRefreshOrder[i]) << i;
    EXPECT_EQ(sim.token_refreshes.back(), 740);
    EXPECT_EQ(sim.calculator_calls, std::vector<std::string>{"(A:ADF IDENT:2, String)"});
}

TEST_F(MirrorTest, PausedSkipsTheEngineRecordsAndSlewHoldsAirspeedAndGroundSpeed) {
    sim.tokens[61] = 200;
    sim.tokens[832] = 100;
    g_sim_paused = 1;
    read();
    // A paused update leaves out eight records. In slew the same eight stay out and two more join
    // them, airspeed and ground speed.
    EXPECT_EQ(sim.token_refreshes.size(), static_cast<size_t>(kTokenRefreshCount + 1 - 8));
    g_sim_paused = 0;
    g_slew_active = 1;
    sim.token_refreshes.clear();
    read();
    EXPECT_EQ(sim.token_refreshes.size(), static_cast<size_t>(kTokenRefreshCount + 1 - 8 - 2));
    // The paused read moved the filter from 0 a fifth of the way to 200, which is 40. In slew the
    // record is not refreshed, so the filter takes its own 40 as the new sample and stays there.
    EXPECT_DOUBLE_EQ(g_tok_cas.value.n, 40.0 * 0.8 + 40.0 * 0.2);
}

TEST_F(MirrorTest, AirspeedIsFilteredAndCapped) {
    sim.tokens[61] = 100;
    // Each read keeps 0.8 of the old value, so after 60 reads the remaining error is far below the
    // tolerance. One read at 200 then gives 100 * 0.8 + 200 * 0.2 = 120.
    read(60);
    EXPECT_NEAR(g_tok_cas.value.n, 100.0, 1e-3);
    sim.tokens[61] = 200;
    read();
    EXPECT_NEAR(g_tok_cas.value.n, 120.0, 1e-3);
    EXPECT_NEAR(g_adc_cas[0], 120.0, 1e-3);
    sim.tokens[61] = 2000;
    read(60);
    EXPECT_DOUBLE_EQ(g_tok_cas.value.n, 999.0);
}

TEST_F(MirrorTest, BlockedPitotFollowsTheAltitudeChange) {
    sim.tokens[61] = 250;
    sim.tokens[73] = 10000 / 3.28084;
    // Lets the filtered airspeed settle at 250 before the blockage, so the changes below come from
    // altitude alone.
    read(80);
    g_pitot_blocked[0] = 1;
    sim.tokens[73] = 20000 / 3.28084;
    read();
    // The change is measured from the altitude at which the pitot was blocked, 10000 ft. At 20000
    // ft side 0 reads 250 + 80 = 330, and at 0 ft it reads 250 - 80 = 170, not the result of a
    // 20000 ft drop since the last read. Side 1 is not blocked and stays at 250.
    EXPECT_NEAR(g_adc_cas[0], 330.0, 1e-3);
    EXPECT_NEAR(g_adc_cas[1], 250.0, 1e-3);
    sim.tokens[73] = 0;
    read();
    EXPECT_NEAR(g_adc_cas[0], 170.0, 1e-3);
    struct Case {
        double d, f;
    } cases[] = {{0, 0}, {5000, 40}, {15000, 105}, {25000, 145}, {40000, 170}, {-25000, -145}};
    for (const Case& c : cases) EXPECT_NEAR(pitot_blocked_delta(c.d), c.f, 1e-9) << c.d;
}

TEST_F(MirrorTest, UnitConversions) {
    sim.tokens[73] = 1000;                 // metres
    sim.tokens[614] = 0;
    sim.tokens[336] = 512;
    sim.tokens[832] = 10;                  // m/s
    sim.tokens[556] = 25;                  // ft/s
    sim.tokens[783] = M_PI;                // radians
    sim.tokens[64] = 65536;
    sim.tokens[79] = -10;
    sim.tokens[71] = 40007000.0 / 4;       // a quarter of the meridian
    // The number is 2 to the 48th, a full turn of longitude, so an eighth of it is 45 degrees.
    sim.tokens[72] = 281474976710656.0 / 8;
    // Here a full turn is 65536, so 16384 is 90 degrees.
    sim.tokens[48] = 16384;
    sim.tokens[351] = 624 * 3;
    sim.tokens[2] = 256 * 100;             // metres x 256
    sim.tokens[350] = 2;
    sim.set_aircraft_var("TOTAL WEIGHT", "Pounds", 0, 100000);
    sim.set_aircraft_var("Indicated Altitude", "feet", 3, 1000);
    sim.set_aircraft_var("KOHLSMAN SETTING HG", "inHg ", 1, 29.92);
    sim.set_aircraft_var("ACCELERATION BODY Z", "feet per second squared", 0, -2.5);
    sim.set_aircraft_var("ACCELERATION BODY X", "feet per second squared", 0, 0.75);
    read();
    EXPECT_DOUBLE_EQ(g_accel_long, -2.5);
    EXPECT_DOUBLE_EQ(g_accel_lat, 0.75);
    EXPECT_DOUBLE_EQ(g_tok_altitude.value.n, 3280.84);
    EXPECT_DOUBLE_EQ(g_tok_radio_altitude.value.n, 0.0);
    // Both radio altitude outputs stand 17 below the token's height, so they go negative when the
    // token gives 0.
    EXPECT_DOUBLE_EQ(g_radio_altitude[0], -17.0);
    EXPECT_DOUBLE_EQ(g_radio_altitude[1], -17.0);
    // The rate token counts 256 to normal speed, so 512 is twice as fast.
    EXPECT_DOUBLE_EQ(g_sim_rate, 2.0);
    EXPECT_NEAR(g_tok_ground_speed.value.n, 19.438, 1e-3);
    // Feet per second become feet per minute: 25 * 60 = 1500.
    EXPECT_DOUBLE_EQ(g_total_vertical_speed, 1500.0);
    EXPECT_DOUBLE_EQ(tok(783), 180.0);
    EXPECT_DOUBLE_EQ(tok(64), 3.2);
    // Negative angles are brought into one turn: -10 becomes 350.
    EXPECT_DOUBLE_EQ(tok(79), 350.0);
    EXPECT_DOUBLE_EQ(g_sim_position.lat, 90.0);
    EXPECT_DOUBLE_EQ(g_sim_position.lon, 45.0);
    EXPECT_DOUBLE_EQ(tok(48), 90.0);
    EXPECT_DOUBLE_EQ(tok(351), 3.0);
    // The token's 25600 is 100 metres times 256, and 100 metres are 328.084 feet.
    EXPECT_DOUBLE_EQ(g_ground_elevation_ft, 328.084);
    EXPECT_DOUBLE_EQ(tok(350), 512.0);
    EXPECT_DOUBLE_EQ(g_gross_weight_kg, 45359.237);
    EXPECT_DOUBLE_EQ(g_indicated_altitude[3].value, 1005.0);
    EXPECT_DOUBLE_EQ(g_altimeter_inhg[1], 29.92);
}

// A token or aircraft variable the simulator gives as not a number, infinite or beyond its readers keeps the
// last good value; the next good one takes over.
TEST_F(MirrorTest, BadValuesKeepTheLastGoodOne) {
    const double inf = std::numeric_limits<double>::infinity();
    sim.tokens[24] = 0x1680;   // NAV 1 on 116.80
    sim.tokens[7] = 30;        // UTC minutes
    sim.set_aircraft_var("AIRCRAFT WIND Z", "Knots", 0, 12.0);
    sim.set_aircraft_var("ADF SIGNAL", "Number", 2, 1.0);
    sim.set_aircraft_var("NAV TOFROM", "Enum", 1, 2.0);
    // This good read supplies the values that the bad ones below must not replace.
    read();
    for (double bad : {std::nan(""), inf, -inf}) {
        SCOPED_TRACE(bad);
        sim.tokens[24] = bad;
        sim.tokens[7] = bad;
        sim.set_aircraft_var("AIRCRAFT WIND Z", "Knots", 0, bad);
        sim.set_aircraft_var("ADF SIGNAL", "Number", 2, bad);
        sim.set_aircraft_var("NAV TOFROM", "Enum", 1, bad);
        read();
        EXPECT_EQ(tok(24), 0x1680);
        EXPECT_EQ(tok(7), 30);
        EXPECT_EQ(g_wind_z_kt, 12.0);
        EXPECT_EQ(g_adf_signal, 1);
        // The simulator numbers the receivers from 1 and the array from 0, so NAV TOFROM:1 lands
        // in element 0.
        EXPECT_EQ(g_nav_tofrom[0], 2);
    }
    // Finite but beyond what the readers hold: a frequency past four BCD digits, a minute past the hour.
    sim.tokens[24] = 1e308;
    sim.tokens[7] = 75;
    read();
    EXPECT_EQ(tok(24), 0x1680);
    EXPECT_EQ(tok(7), 30);
    // Good values must be taken at once after bad ones, so holding a value is a matter of each
    // read and not a lasting state.
    sim.tokens[24] = 0x1030;
    sim.tokens[7] = 31;
    sim.set_aircraft_var("AIRCRAFT WIND Z", "Knots", 0, -5.0);
    read();
    EXPECT_EQ(tok(24), 0x1030);
    EXPECT_EQ(tok(7), 31);
    EXPECT_EQ(g_wind_z_kt, -5.0);
}

TEST_F(MirrorTest, GroundSpeedIsZeroWhileToken992IsSet) {
    sim.tokens[832] = 10;
    sim.tokens[992] = 1;
    read(2);   // token 992 of the update before decides
    EXPECT_DOUBLE_EQ(g_tok_ground_speed.value.n, 0.0);
}

TEST_F(MirrorTest, RudderGainTableExtendsAboveItsLastPoint) {
    struct Case {
        double cas, gain;
    } cases[] = {{0, 0.6}, {25, 0.75}, {50, 0.9}, {100, 1.0}, {150, 0.9875}, {400, 0.9}, {600, 0.825}};
    // Between points the gain is linear: 25 knots lies halfway from 0.6 at 0 knots to 0.9 at 50,
    // which gives 0.75.
    for (const Case& c : cases) EXPECT_NEAR(rudder_airspeed_gain(c.cas), c.gain, 1e-12) << c.cas;
    sim.tokens[786] = 0.5 / (180.0 / M_PI);   // half a degree at 0 knots
    read();
    // The token arrives in radians, is turned into degrees and then divided by the gain for the
    // current airspeed, here 0.6 at 0 knots, so half a degree becomes about 0.83.
    EXPECT_NEAR(tok(786), 0.5 / 0.6, 1e-9);
}

TEST_F(MirrorTest, FuelWeightsAndTheFmcFuelOnBoard) {
    sim.tokens[306] = 6.7;
    sim.tokens[305] = 1000;
    sim.tokens[304] = 2000;
    sim.tokens[303] = 1000;
    read();
    fmc_fuel_quantity_check();
    // Quantity times token 306 gives pounds, then kilograms: 2000 * 6.7 = 13400 lb, about 6078 kg.
    EXPECT_NEAR(g_fuel_weight_kg[1], 2000 * 6.7 * kKgPerPound, 1e-6);
    EXPECT_DOUBLE_EQ(g_fuel_qty_1, g_fuel_weight_kg[1]);
    EXPECT_DOUBLE_EQ(g_fmc_fuel_entry[0], -1.0);
    // Each tank is cut before the sum: 3030 + 6070 + 3030 = 12130, which is then cut to 12100.
    EXPECT_DOUBLE_EQ(g_fmc_fuel_on_board, 12100.0);   // 3039 + 6078 + 3039 truncated to tens, then hundreds
    g_fmc_fuel_entry[0] = 5000;
    sim.tokens[304] = 2010;   // about 30 kg more: no reset
    read();
    fmc_fuel_quantity_check();
    EXPECT_DOUBLE_EQ(g_fmc_fuel_entry[0], 5000);
}

TEST_F(MirrorTest, DayOfYearWithGregorianLeapYears) {
    struct Case {
        int32_t year, doy, month, day;
    } cases[] = {{2000, 60, 2, 29}, {1900, 60, 3, 1}, {2023, 1, 1, 1}, {2024, 366, 12, 31}, {2023, 365, 12, 31},
                 {2023, 32, 2, 1}};
    // The century rule decides day 60: 2000 is a leap year, so it is 29 February, while 1900 is
    // not, so January and February have 59 days and it is 1 March.
    for (const Case& c : cases) {
        int32_t m = 0, d = 0;
        day_of_year_to_date(c.year, c.doy, &m, &d);
        EXPECT_EQ(m, c.month) << c.year << " " << c.doy;
        EXPECT_EQ(d, c.day) << c.year << " " << c.doy;
    }
}

TEST_F(MirrorTest, ClockOffsetPastMidnightWrapsTheHoursAndCarriesTheDate) {
    sim.tokens[6] = 23;
    sim.tokens[7] = 30;
    sim.tokens[5] = 9.6;   // the sum is taken to whole seconds
    sim.tokens[9] = 2023;
    sim.tokens[8] = 365;
    // 23:30:09.6 plus an hour passes midnight, giving 00:30:10. Day 365 is the last of 2023, so
    // the carry also changes the year, and the date becomes 1 January 2024.
    g_manual_utc_offset = 3600;
    read();
    EXPECT_DOUBLE_EQ(tok(6), 0.0);
    EXPECT_DOUBLE_EQ(tok(7), 30.0);
    EXPECT_DOUBLE_EQ(tok(5), 10.0);
    EXPECT_DOUBLE_EQ(tok(9), 2024.0);
    EXPECT_EQ(g_sim_month, 1);
    EXPECT_EQ(g_sim_day, 1);
    sim.tokens[6] = 0;
    sim.tokens[7] = 0;
    sim.tokens[8] = 1;
    // Half an hour back from midnight borrows a day. The offset is applied to the simulator's
    // fresh 2023, not to the 2024 worked out by the read before, so the year becomes 2022.
    g_manual_utc_offset = -1800;
    read();
    EXPECT_DOUBLE_EQ(tok(6), 23.0);
    EXPECT_DOUBLE_EQ(tok(7), 30.0);
    EXPECT_DOUBLE_EQ(tok(9), 2022.0);
    EXPECT_EQ(g_sim_month, 12);
    EXPECT_EQ(g_sim_day, 31);
}

TEST_F(MirrorTest, LocalizerFrequenciesAndFailedReceivers) {
    struct Case {
        int32_t bcd;
        bool loc;
    } cases[] = {{0x0910, true}, {0x0915, true}, {0x0800, false}, {0x1195, true}, {0x1210, false}, {0x0912, false},
                 {0x0920, false}};
    // The leading 1 of the frequency is left out, so 0x0910 is 109.10. Localizers have an odd
    // tenth below 112 and end in 0 or 5: 111.95 counts, while 108.00, 109.20, 109.12 and 112.10 do
    // not.
    for (const Case& c : cases) EXPECT_EQ(is_localizer_bcd(c.bcd), c.loc) << std::hex << c.bcd;
    sim.tokens[24] = 0x0910;   // 109.10, a localizer
    sim.tokens[27] = 0x1300;   // 113.00, a VOR
    sim.tokens[49] = sim.tokens[58] = 256;
    // Both VOR receivers fail, but side 0 is tuned to a localizer and keeps its signal; only side
    // 1, on a VOR, drops to 0.
    g_vor_inop[0] = g_vor_inop[1] = 1;
    read(2);
    EXPECT_DOUBLE_EQ(tok(49), 256.0);
    EXPECT_DOUBLE_EQ(tok(58), 0.0);
    // The localizer side loses its signal through these flags, not through the VOR failure.
    g_loc_invalid[0] = g_gs_invalid[0] = 1;
    read();
    EXPECT_DOUBLE_EQ(tok(49), 0.0);
}

TEST_F(MirrorTest, AdfBlankedByItsSelectorsAndFailure) {
    sim.tokens[39] = 90;
    sim.tokens[20] = 5;
    sim.calculator_text = "ABC";
    sim.set_aircraft_var("ADF RADIAL", "Degrees", 2, 45);
    read();
    EXPECT_DOUBLE_EQ(tok(39), 90.0);
    EXPECT_EQ(std::u16string(g_adf_ident), u"ABC");
    ADF_1_Mode_Switch_Status = 2;
    ADF_2_Mode_Switch_Status = 1;
    read();
    // -10000 lies outside any real bearing and marks it as blanked, while the signal in token 20
    // simply goes to 0.
    EXPECT_DOUBLE_EQ(tok(39), -10000.0);
    EXPECT_DOUBLE_EQ(tok(20), 0.0);
    EXPECT_DOUBLE_EQ(g_adf_radial, -10000.0);
    g_fail_adf_2 = 1;
    read();
    // An empty first character is enough to blank the ident, whatever the simulator still sends as
    // its text.
    EXPECT_EQ(g_adf_ident[0], 0);
}

// A door toggled by the module keeps its flag while the simulator's exit still reads the old value; the
// simulator's own later changes are taken either way.
TEST_F(MirrorTest, AnExitIsTakenOnlyWhenTheSimulatorChangesIt) {
    struct Step {
        double exit;     // the simulator's EXIT CONTROL:0
        int toggle;      // the module's flag set before the read, -1 none
        uint8_t after;   // the forward entry door's flag after the read
    } steps[] = {
        {0, -1, 0}, {0, 1, 1}, {0, -1, 1}, {1, -1, 1},   // opened here, then by the simulator
        {1, 0, 0},  {1, -1, 0}, {0, -1, 0},              // closed here, the simulator follows
        {1, -1, 1}, {0, -1, 0},                          // the simulator's own open and close
        {NAN, -1, 0}, {NAN, 1, 1}, {NAN, -1, 1},         // a value that is no number changes nothing
    };
    // The steps form one sequence, and each builds on the exit value and flag left by the one
    // before. In the second, the flag set to 1 survives because the exit still reads 0 as it did
    // before; a comparison of flag and exit alone would close the door again.
    for (const Step& s : steps) {
        sim.set_aircraft_var("EXIT CONTROL", "Bool", 0, s.exit);
        if (s.toggle >= 0) g_doors[0].open = static_cast<uint8_t>(s.toggle);
        read();
        EXPECT_EQ(g_doors[0].open, s.after) << s.exit << " " << s.toggle;
    }
}

TEST_F(MirrorTest, GearPositionsExitsAndPushback) {
    sim.set_aircraft_var("GEAR ANIMATION POSITION", "keyframe", 1, 99.97);
    sim.set_aircraft_var("GEAR ANIMATION POSITION", "keyframe", 2, 50);
    sim.set_aircraft_var("EXIT CONTROL", "Bool", 2, 1);
    sim.set_aircraft_var("PUSHBACK STATE", "Enum", 0, 1);
    sim.tokens[60] = 1;
    read();
    // A leg within a few hundredths of its end is taken as fully there, so 99.97 becomes 100,
    // while 50 passes unchanged.
    EXPECT_DOUBLE_EQ(g_gear_position[1], 100.0);
    EXPECT_DOUBLE_EQ(g_gear_position[2], 50.0);
    // The simulator's exit numbers are not the door indices: exit 2 drives door 10, while exit 0
    // drives door 0.
    EXPECT_EQ(g_doors[10].open, 1);
    EXPECT_EQ(g_doors[0].open, 0);
    EXPECT_EQ(g_pushback_state, PushbackState::kBlocked);   // towing lever not engaged
    g_gear_leg_held[2] = 1;
    g_manual_extension_active = 1;
    g_uplock_released[2] = 1;
    sim.set_aircraft_var("GEAR ANIMATION POSITION", "keyframe", 2, 0);
    read();
    // While the leg is held during manual extension with its uplock released, the simulator's 0 is
    // ignored and the leg moves on from its last position, here by 0.5 in one read.
    EXPECT_DOUBLE_EQ(g_gear_position[2], 50.5);
}

TEST_F(MirrorTest, ThrustLeverRecordsRefreshOnTheirCounters) {
    sim.tokens[558] = 0.5;
    read();
    EXPECT_DOUBLE_EQ(token_record(558, 1)->value.n, 0.5);   // frame count 10 or less
    EXPECT_DOUBLE_EQ(token_record(558, 2)->value.n, 0.5);   // hold counter idle
    // Past the first frames, record 1 waits for its own refresh counter and record 2 for the hold
    // counter to run out; record 0 still follows the lever in the next read.
    g_frame_count = 20;
    g_thrust_lever_hold_count[0] = 1;
    sim.tokens[558] = 0.7;
    read();
    EXPECT_DOUBLE_EQ(token_record(558, 0)->value.n, 0.7);
    EXPECT_DOUBLE_EQ(token_record(558, 1)->value.n, 0.5);
    EXPECT_DOUBLE_EQ(token_record(558, 2)->value.n, 0.5);   // the hold counter fell to 0: still held
    read();
    EXPECT_DOUBLE_EQ(token_record(558, 2)->value.n, 0.7);
    // A counter at 0 lets record 1 refresh once and then drops to -1, which is idle.
    g_thrust_lever_refresh_count[0] = 0;
    read();
    EXPECT_DOUBLE_EQ(token_record(558, 1)->value.n, 0.7);
    EXPECT_EQ(g_thrust_lever_refresh_count[0], -1);
}

class IpcTest : public LinksTest {};

TEST_F(IpcTest, RateFromTheOffsetWhileTheLinkIsOn) {
    // A raw value of -256 gives a rate of 1.0, so its sign does not carry into the rate. The token
    // offers 1024, which would be 4.0, so 1.0 shows that the link decides.
    int16_t raw = -256;
    std::memcpy(sim.ipc_memory.data() + kIpcSimRate, &raw, 2);
    sim.tokens[336] = 1024;
    start();
    EXPECT_EQ(g_ipc_exchange_enabled, 1);
    read_sim_variables();
    ipc_frame_exchange();
    EXPECT_DOUBLE_EQ(g_sim_rate, 1.0);
    raw = 512;
    std::memcpy(sim.ipc_memory.data() + kIpcSimRate, &raw, 2);
    ipc_frame_exchange();
    EXPECT_DOUBLE_EQ(g_sim_rate, 2.0);
    // The exchange moves the old rate into previous before it stores the new one, so a reader can
    // see the change.
    EXPECT_DOUBLE_EQ(g_sim_rate_token.previous.n, 1.0);
    sim.ipc_available = false;
    plat::ipc::register_server(nullptr);
    ipc_frame_exchange();   // the exchange fails: the rate holds
    EXPECT_DOUBLE_EQ(g_sim_rate, 2.0);
}

TEST_F(IpcTest, OldInterfaceOrNoneLeavesTheRateToTheToken) {
    // With this interface version the link opens but its exchange stays off. The rate then comes
    // from the token: 1024 / 256 = 4.
    sim.ipc_sim_version = 8;
    sim.tokens[336] = 1024;
    start();
    EXPECT_EQ(g_ipc_open, 1);
    EXPECT_EQ(g_ipc_exchange_enabled, 0);
    EXPECT_EQ(g_ipc_traffic_enabled, 0);
    read_sim_variables();
    ipc_frame_exchange();
    EXPECT_DOUBLE_EQ(g_sim_rate, 4.0);
}

TEST_F(MirrorTest, VorBearingFromTheRadialAtAValidStation) {
    sim.tokens[49] = 256;
    sim.tokens[550] = 100;
    sim.tokens[48] = 16384;   // 90 degrees
    sim.tokens[24] = 0x1300;
    g_vor_latlon[0][0] = 47.0;
    g_vor_latlon[0][1] = 8.0;
    read();
    // The radial of 90 degrees is taken from the token's 100, leaving 10. It needs a station
    // position that is possible: the latitude of -200 set next is not, and then the token passes
    // unchanged.
    EXPECT_DOUBLE_EQ(tok(550), 10.0);
    g_vor_latlon[0][0] = -200.0;
    read();
    EXPECT_DOUBLE_EQ(tok(550), 100.0);
}

// A side on a GLS channel takes the GLS receiver's output in place of the radio's: signal, needles, glide
// slope flag, ident, the localizer and DME bits and the distance.
TEST_F(MirrorTest, AGlsSideTakesTheGlsReceiversOutput) {
    sim.tokens[24] = 0x1300;
    sim.tokens[40] = 50;
    sim.tokens[46] = 0x04;
    sim.tokens[49] = 256;
    NAV_1_Actice_Freq_Type = kNavGls;
    g_gls_selected[0] = 0;
    GlsReceiverOutput& o = g_gls_output[0];
    o = GlsReceiverOutput{};
    o.in_coverage = 1;
    o.loc_deviation = -12.5;
    o.gs_deviation = 33.0;
    o.slant_distance = 7.25;
    std::strcpy(o.approach_name, "G16LA");
    read(2);
    EXPECT_DOUBLE_EQ(tok(49), 256.0);
    EXPECT_DOUBLE_EQ(tok(40), -12.5);
    EXPECT_DOUBLE_EQ(tok(41), 33.0);
    EXPECT_DOUBLE_EQ(tok(44), 1.0);
    EXPECT_STREQ(token_record(47)->value.s, "G16LA");
    // 0x04 comes from the simulator and is kept; 0x80 and 0x01 are added for the GLS receiver in
    // coverage and disappear again when coverage ends.
    EXPECT_DOUBLE_EQ(tok(46), static_cast<double>(0x80 | 0x04 | 0x01));
    EXPECT_DOUBLE_EQ(tok(31), 7.25);

    o.in_coverage = 0;   // out of coverage: no signal, and with it no ident
    // A negative distance means that there is none, and the token shows 0 for it.
    o.slant_distance = -1.0;
    read();
    EXPECT_DOUBLE_EQ(tok(49), 0.0);
    EXPECT_DOUBLE_EQ(tok(44), 0.0);
    EXPECT_STREQ(token_record(47)->value.s, "");
    EXPECT_DOUBLE_EQ(tok(46), static_cast<double>(0x04));
    EXPECT_DOUBLE_EQ(tok(31), 0.0);
    NAV_1_Actice_Freq_Type = kNavVor;
    g_gls_selected[0] = -1;
}
