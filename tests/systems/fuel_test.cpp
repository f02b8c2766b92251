// The fuel system step and the aircraft fuel file, driven directly.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "controls/systems_panels/fuel_panel.h"
#include "base/units.h"
#include "controls/systems_panels/lights_panel.h"
#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/simconnect_link.h"
#include "state/options.h"
#include "support/navdb_test_util.h"
#include "systems/electrical.h"
#include "systems/fuel.h"
#include "systems/fuel_file.h"
#include "systems/system_steps.h"
#include "step_fixture.h"

namespace {

// The fixture points the add-on folder at a temporary directory, so the fuel file is read and
// written there, and opens the simulator link so that tank writes are recorded in sim.set_data.
class FuelTest : public StepTest {
protected:
    TempDir dir;

    void SetUp() override {
        StepTest::SetUp();
        g_sim_rate = 1.0;
        // Variant 1 selects the [737-8] section of the file, which is why the [737-9] section in
        // the first test stays as it was.
        g_variant = 1;
        std::snprintf(g_addon_dir, sizeof g_addon_dir, "%s", dir.path.c_str());
        simconnect_open_link();
        set_token(kTokFuelWeightPerGallon, 6.7);
    }
    void TearDown() override {
        // The link closes before the base fixture tears down, the reverse of the order in SetUp.
        simconnect_close_link();
        StepTest::TearDown();
    }

    // Tank tokens are in gallons: kilograms become pounds, then gallons at 6.7 lb each. 3000 kg is
    // about 6614 lb or 987 gallons. The 6.7 must match the weight token set in SetUp, or the step
    // sees another mass.
    static void tank_kg(int32_t token, double kg) { set_token(token, kg / kKgPerPound / 6.7); }
    void write_config(const std::string& text) const { write_raw(dir.path, "Config.ini", text); }
    std::string config() const {
        std::ifstream in(dir.path + "/Config.ini");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::pair<uint32_t, double>> tank_writes() const {
        std::vector<std::pair<uint32_t, double>> out;
        // Ids 1 to 3 are the tank quantities, so other data sent over the link does not disturb
        // the counts.
        for (const auto& d : sim.set_data)
            if (d.define_id >= 1 && d.define_id <= 3) out.emplace_back(d.define_id, d.as_double());
        return out;
    }
};

TEST_F(FuelTest, LoadFuelAppliesOnceAfter36UpdatesAndIsWrittenBack) {
    // The second section also asks for a load and must not be touched. The centre tank value is
    // above the capacity, so it tests the clamp as well.
    write_config("[737-8]\r\nLoadFuel=1\r\nTank_Center=20000\r\nSeatMap=737_8_1L189S\r\n[737-9]\r\nLoadFuel=1\r\n");
    for (int i = 0; i < 36; ++i) update_fuel_system();
    EXPECT_TRUE(tank_writes().empty());
    // The 37th update is the one that applies the file.
    update_fuel_system();
    const auto writes = tank_writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].first, 1u);
    EXPECT_DOUBLE_EQ(writes[0].second, 1.0);   // above the capacity: full
    EXPECT_EQ(g_seat_map, 2);
    // Just the LoadFuel flag of the variant's own section turns to 0; the other keys, their order
    // and the line endings come back unchanged.
    EXPECT_EQ(config(), "[737-8]\r\nLoadFuel=0\r\nTank_Center=20000\r\nSeatMap=737_8_1L189S\r\n[737-9]\r\nLoadFuel=1\r\n");
    // Asking again in the file has no effect, because the step has already done its one load.
    write_config("[737-8]\r\nLoadFuel=1\r\nTank_Center=100\r\n");
    for (int i = 0; i < 10; ++i) update_fuel_system();
    EXPECT_EQ(tank_writes().size(), 1u);   // once a run
}

// The fraction is a share of the tank's capacity and is compared only when a write is expected.
struct TankCase {
    const char* line;
    bool written;
    double fraction;
};

TEST_F(FuelTest, TankValues) {
    // 1934.5 gives one half, so the tank's capacity is 3869 in the file's unit. 99999 is clamped
    // to full, while 100000 and -1 are refused and leave the tank alone.
    const TankCase cases[] = {
        {"Tank_Main_2=0", true, 0.0},         {"Tank_Main_2=1934.5", true, 0.5},
        {"Tank_Main_2=99999", true, 1.0},     {"Tank_Main_2=100000", false, 0.0},
        {"Tank_Main_2=-1", false, 0.0},       {"Tank_Main_2=lots", false, 0.0},   // not a number: absent
        {"Tank_Main_2=12kg", false, 0.0},     {"Other=1", false, 0.0},
    };
    for (const TankCase& c : cases) {
        sim.set_data.clear();
        write_config(std::string("[737-8]\nLoadFuel=1\n") + c.line + "\n");
        // Applying the file directly skips both the wait of 36 updates and the limit of one load a
        // run, so the cases can follow one another.
        fuel_file_apply();
        const auto writes = tank_writes();
        ASSERT_EQ(writes.size(), c.written ? 1u : 0u) << c.line;
        if (c.written) {
            EXPECT_EQ(writes[0].first, 3u);
            EXPECT_DOUBLE_EQ(writes[0].second, c.fraction) << c.line;
        }
    }
}

TEST_F(FuelTest, CentrePumpLowPressureWhileItsPressureBuilds) {
    tank_kg(kTokFuelQuantityCenter, 5000.0);
    Fuel_CENTER_L_Switch_Status = 1;
    Lights_Test_Status = 1;
    int lit = 0;
    for (int i = 0; i < 30; ++i) {
        update_fuel_system();
        // Adds 1 for an update with the lamp lit. Of the 30 updates the first 24 count and the
        // last 6 do not.
        lit += g_lamp_ctr_l_low_press == 2;
    }
    EXPECT_EQ(lit, 24);   // delivering from the 25th update
    EXPECT_EQ(g_ctr_l_pump_on, 1);
    // With 10 kg left the pump stops delivering although its switch is still on, and the lamp
    // returns in the same update.
    tank_kg(kTokFuelQuantityCenter, 10.0);
    update_fuel_system();
    EXPECT_EQ(g_ctr_l_pump_on, 0);
    EXPECT_EQ(g_lamp_ctr_l_low_press, 2);
}

TEST_F(FuelTest, OnBatteryEveryPumpLampIsLit) {
    std::memset(g_bus_powered, 0, sizeof g_bus_powered);
    g_bus_powered[kBusBatterySection871] = 1;
    Lights_Test_Status = 1;
    // Both main tanks hold fuel, so their lamps are lit for lack of power and not because a tank
    // ran dry.
    tank_kg(kTokFuelQuantityLeft, 3000.0);
    tank_kg(kTokFuelQuantityRight, 3000.0);
    update_fuel_system();
    for (uint8_t lamp : {g_lamp_ctr_l_low_press, g_lamp_ctr_r_low_press, g_lamp_l_fwd_low_press,
                         g_lamp_l_aft_low_press, g_lamp_r_fwd_low_press, g_lamp_r_aft_low_press})
        EXPECT_EQ(lamp, 2);
}

// The result names the lighter side: 1 for the left tank, 2 for the right, 0 for no imbalance.
struct ImbalanceCase {
    int unit;
    double left, right;   // display unit
    double on_ground;
    int updates;
    int imbalance;
};

TEST_F(FuelTest, Imbalance) {
    const ImbalanceCase cases[] = {
        {0, 3000.0, 2000.0, 1.0, 1100, 0},   // kilograms: never on the ground
        {0, 3000.0, 2000.0, 0.0, 1100, 2},
        {1, 2000.0, 3500.0, 1.0, 1100, 1},   // pounds: on the ground too
        {1, 2000.0, 3500.0, 1.0, 1000, 0},   // not before the timer has run out
    };
    for (const ImbalanceCase& c : cases) {
        g_options.UNIT = static_cast<uint8_t>(c.unit);
        // The timer and the result are reset for each case. From 1080, 1000 updates are too few
        // for the imbalance to show and 1100 are enough.
        g_imbalance_timer = 1080;
        g_fuel_imbalance = 0;
        g_fuel_qty_1 = c.left;
        g_fuel_qty_2 = c.right;
        set_token(kTokFuelQuantityLeft, c.left);
        set_token(kTokFuelQuantityRight, c.right);
        set_token(kTokOnGround, c.on_ground);
        for (int i = 0; i < c.updates; ++i) update_fuel_system();
        EXPECT_EQ(g_fuel_imbalance, c.imbalance) << c.unit << " " << c.updates;
    }
}

TEST_F(FuelTest, FeedTankPushFollowsTheRate) {
    tank_kg(kTokFuelQuantityLeft, 3000.0);
    tank_kg(kTokFuelQuantityRight, 3000.0);
    set_token(kTokEngine1TankSelector, 0.0);
    set_token(kTokEngine2TankSelector, 3.0);
    // Pairs of simulator rate and pushes expected in ten updates: a push on each update at rate
    // 37, a single one at rates 1 and 0.
    const double rates[][2] = {{37.0, 10.0}, {1.0, 1.0}, {0.0, 1.0}};
    for (const auto& r : rates) {
        sim.key_events.clear();
        g_sim_rate = r[0];
        // Leaves the push due at once, so the ten updates start with one whatever the rate.
        g_feed_sync_timer = 1;
        for (int i = 0; i < 10; ++i) update_fuel_system();
        EXPECT_EQ(events(65962, 2), static_cast<size_t>(r[1])) << r[0];
        // Engine 2 already feeds from selector 3, so it gets no push while engine 1 is being
        // corrected.
        EXPECT_EQ(events(66523, 3), 0u);
    }
    // A selector on a tank that does not feed is corrected at once.
    sim.key_events.clear();
    g_sim_rate = 1.0;
    set_token(kTokEngine2TankSelector, 6.0);
    update_fuel_system();
    EXPECT_EQ(events(66523, 3), 1u);
}

TEST_F(FuelTest, ConfigClearsWhenBothEnginesStop) {
    // Fuel in the centre tank with both its pumps off sets the warning while an engine runs.
    // Stopping that engine clears it, though tank and switches have not changed.
    g_fuel_qty_ctr = 5000.0;
    Fuel_CENTER_L_Switch_Status = Fuel_CENTER_R_Switch_Status = 0;
    set_token(kTokEngine1Running, 1.0);
    update_fuel_system();
    EXPECT_EQ(g_fuel_config, 1);
    set_token(kTokEngine1Running, 0.0);
    update_fuel_system();
    EXPECT_EQ(g_fuel_config, 0);
}

}  // namespace
