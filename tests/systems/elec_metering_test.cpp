/*
 * Tests the electrical meter panel's display of two lines of 13 characters, both as a meter and as
 * a maintenance page. elec_metering_update() turns selectors and electrical state into digits,
 * elec_maint_page_text() turns digits or the maintenance state into text, and
 * elec_maint_button_step() registers a press that a later page update acts on. In the test
 * position, page updates also store faults in a linked list that the button browses and clears.
 * Durations are counted in page updates, so the number and order of calls matter.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "controls/electrical/electrical_panel.h"
#include "sim/sim_mirror.h"
#include "systems/elec_metering.h"
#include "systems/electrical.h"
#include "controls/electrical/electrical_handlers.h"
#include "controls/systems_panels/lights_panel.h"
#include "systems/air_ground.h"
#include "systems/elec_metering_step.h"
#include "systems/failure_scheduler.h"

namespace {

class Metering : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(g_bus_powered, 1, sizeof g_bus_powered);
        std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
        // The maintenance button is ignored in the air.
        g_on_ground[0] = 1;
    }
    static std::string line1() { return std::string(g_elec_display, 13); }
    static std::string line2() { return std::string(g_elec_display + 13, 13); }
    // The digits must be updated before the text is made from them; the other way round the test
    // would read the previous selection.
    static void meters(int dc, int ac) {
        DC_Meters_Selector_Status = static_cast<uint8_t>(dc);
        AC_Meters_Selector_Status = static_cast<uint8_t>(ac);
        elec_metering_update();
        elec_maint_page_text();
    }
    // The maintenance page needs both selectors here; one of them alone does not open it.
    static void test_position() {
        DC_Meters_Selector_Status = 7;
        AC_Meters_Selector_Status = 6;
    }
    static void page(int updates = 1) {
        for (int i = 0; i < updates; ++i) elec_maint_page_text();
    }
    static void press() { elec_maint_button_step(); }
    static int stored_faults() {
        int n = 0;
        for (ElecFault* f = g_elec_fault_head; f; f = f->next) ++n;
        return n;
    }
};

TEST_F(Metering, DcAmpsAreRightAlignedWithTheSignBeforeTheDigits) {
    // Halves round away from zero, so -12.5 shows -13 while -12.4 shows -12. The sign moves with
    // the number and stays next to its first digit.
    struct Case { double amps; const char* shown; } cases[] = {
        {-12.4, " -12"}, {-12.5, " -13"}, {-123.0, "-123"}, {4.6, "   5"}, {-5.0, "  -5"}, {250.0, " 250"},
        {0.0, "   0"},
    };
    g_bat_volts[0] = 23.6;
    for (const Case& c : cases) {
        g_bat_amps_filtered[0] = c.amps;
        meters(2, 0);
        EXPECT_EQ(line1().substr(0, 4), c.shown) << c.amps;
        EXPECT_EQ(line2().substr(2, 2), "24");
    }
    // The last case was 0.0 A: leading places hold the blank code, not the digit 0.
    EXPECT_EQ(g_dc_amps_digit[0], kDigitBlank);
    meters(0, 0);   // standby power: 24 V, no amps
    EXPECT_EQ(line1().substr(0, 4), "    ");
    EXPECT_EQ(line2().substr(2, 2), "24");
    g_bus_powered[34] = 0;
    meters(0, 0);
    EXPECT_EQ(line2().substr(2, 2), " 0");
}

TEST_F(Metering, DcTransformerRectifiersShowTheirLoad) {
    // The 40 in the sums below is the mean of these two loads, (30 + 50) / 2. That makes 20 + 10 =
    // 30 A for the first two rectifiers and 10 + 6 = 16 A for the third.
    token_record(762)->value.n = 30;
    token_record(764)->value.n = 50;
    g_tr_output[0] = g_tr_output[1] = g_tr_output[2] = 1;
    struct Case { int selector; const char* amps; const char* volts; } cases[] = {
        {4, "  30", "28"},   // 20 + 5 x 40 / 20
        {5, "  30", "28"},
        {6, "  16", "28"},   // 10 + 3 x 40 / 20
    };
    for (const Case& c : cases) {
        meters(c.selector, 0);
        EXPECT_EQ(line1().substr(0, 4), c.amps) << c.selector;
        EXPECT_EQ(line2().substr(2, 2), c.volts) << c.selector;
    }
    // With TR 1 off and the tie closed its meter reads 0 as long as both others deliver; once TR 3
    // stops too, with TR 2 still on, it reads 27.
    g_tr_output[0] = 0;
    g_dc_bus_tie = 1;
    meters(4, 0);
    EXPECT_EQ(line2().substr(2, 2), " 0") << "TR2 and TR3 still deliver";
    g_tr_output[2] = 0;
    meters(4, 0);
    EXPECT_EQ(line2().substr(2, 2), "27");
}

TEST_F(Metering, AcMeterReadsTheSelectedSource) {
    token_record(131)->value.n = 1;
    g_drive_connected[0] = 1;
    g_gen_online[0] = 1;
    struct Case { double load; const char* amps; } cases[] = {{5.0, " 77"}, {25.0 / 30.0, " 75"}, {40.0, " 80"}};
    for (const Case& c : cases) {
        token_record(762)->value.n = c.load;
        meters(0, 2);
        EXPECT_EQ(line1().substr(9, 3), "400");
        EXPECT_EQ(line2().substr(5, 3), c.amps) << c.load;
        EXPECT_EQ(line2().substr(9, 3), "115");
    }
    // Ground power absent: no volts, so no frequency either; amps and volts show a lone 0.
    meters(0, 1);
    EXPECT_EQ(line1().substr(9, 3), "   ");
    EXPECT_EQ(line2().substr(5, 3), "  0");
    EXPECT_EQ(line2().substr(9, 3), "  0");
    // A failed generator still turning reads a low, wandering frequency.
    set_failure_active(34, 1);
    std::set<int> seen;
    // One reading can't show that the value wanders, so 400 are taken: all must lie in 150 to 174,
    // and more than ten must differ.
    for (int i = 0; i < 400; ++i) {
        meters(0, 2);
        int f = std::stoi(line1().substr(9, 3));
        EXPECT_GE(f, 150);
        EXPECT_LE(f, 174);
        seen.insert(f);
    }
    EXPECT_GT(seen.size(), 10u);
    // The test position leaves the digits as they were.
    meters(0, 6);
    // This is the leading 1 of the 115 V read from the generator just before.
    EXPECT_EQ(g_ac_volts_digit[0], 1);
}

TEST_F(Metering, SinglePressRunsTheDisplayTestThenNoFaults) {
    test_position();
    page();
    press();
    // A press is held back for five updates in case a second follows; after four of them the page
    // hasn't changed yet.
    page(4);
    EXPECT_EQ(g_elec_maint_state, ElecMaintState::kMeters) << "waiting for a second press";
    page(1);
    EXPECT_EQ(g_elec_maint_state, ElecMaintState::kDisplayTest1);
    EXPECT_EQ(line1(), "****         ");
    const char* const steps[6][2] = {
        {"****         ", "             "}, {"    ****     ", "             "}, {"        **** ", "             "},
        {"             ", "****         "}, {"             ", "    ****     "}, {"             ", "        **** "},
    };
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(line1(), steps[s][0]) << s;
        EXPECT_EQ(line2(), steps[s][1]) << s;
        page(47);
    }
    EXPECT_EQ(line1(), "NO FAULTS    ");
    EXPECT_EQ(line2(), "STORED       ");
    page(47);
    EXPECT_EQ(g_elec_maint_state, ElecMaintState::kBlank);
    EXPECT_EQ(line1() + line2(), std::string(26, ' '));
}

TEST_F(Metering, NoFaultsShowsForItsTimeThenTheDisplayGoesBlank) {
    // The page's countdown of 45 runs out below 0 before the display blanks. After the display test the
    // update that ends the last test step shows the page already; after a double press the press sets it.
    struct Case { const char* what; bool double_press; int shown; } cases[] = {
        {"after the display test", false, 47},
        {"double press with nothing stored", true, 46},
    };
    test_position();
    page();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        press();
        if (c.double_press) press();
        int shown = 0;
        // The longer case needs 5 updates of waiting, 6 x 47 of display test and 47 of message,
        // 334 in all, so 400 is a bound that a working page doesn't reach.
        for (int n = 0; n < 400 && g_elec_maint_state != ElecMaintState::kBlank; ++n) {
            page();
            if (line1() != "NO FAULTS    ") continue;
            EXPECT_EQ(line2(), "STORED       ");
            ++shown;
        }
        EXPECT_EQ(g_elec_maint_state, ElecMaintState::kBlank);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(line1() + line2(), std::string(26, ' '));
    }
}

TEST_F(Metering, BatteryBusSelectorReadsTheMainBatteryVoltsWhileItsMeterIsPowered) {
    struct Case { const char* what; int breaker, bus; const char* volts; } cases[] = {
        {"powered", -1, -1, "24"},
        {"breaker 383 pulled", 383, -1, " 0"},
        {"battery bus section 885 dead", -1, 31, " 0"},
    };
    // The battery keeps its 23.6 V in all cases, so a reading of 0 comes from the dead meter. The
    // amps are set to a value other than zero so that their blank columns prove something.
    g_bat_volts[0] = 23.6;
    g_bat_amps_filtered[0] = -12.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores all buses and breakers, so the effects of two cases don't add up.
        std::memset(g_bus_powered, 1, sizeof g_bus_powered);
        std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
        if (c.breaker >= 0) g_circuit_breakers[c.breaker] = 0;
        if (c.bus >= 0) g_bus_powered[c.bus] = 0;
        meters(1, 0);
        EXPECT_EQ(line2().substr(2, 2), c.volts);
        EXPECT_EQ(line1().substr(0, 4), "    ") << "no amps on the battery bus";
    }
}

TEST_F(Metering, StoredFaultsAreBrowsedNewestFirstAndClearedByHolding) {
    test_position();
    g_charger_fault[0] = 1;
    page();
    g_inverter_fault = 1;
    page();
    // The charger fault was still present at the second update, yet the count is 2: a lasting
    // fault is stored once.
    EXPECT_EQ(stored_faults(), 2);
    press();
    page();
    // This second press comes one update after the first, inside the waiting time, so it opens the
    // stored faults instead of starting the display test.
    press();
    page();
    EXPECT_EQ(line1(), "STAT INV     ");
    EXPECT_EQ(line2(), "INOP         ");
    press();
    page();
    EXPECT_EQ(line1(), "BAT CHGR     ");
    press();
    page();
    EXPECT_EQ(line1(), "HOLD BUTTON  ");
    EXPECT_EQ(line2(), "CLEAR FAULTS ");

    // The causes are removed first; a fault still present could be stored again and spoil the
    // final count of 0.
    g_charger_fault[0] = g_inverter_fault = 0;
    press();
    int updates = 0;
    while (g_elec_maint_state == ElecMaintState::kClearing && updates < 200) {
        // Holding the button is imitated by a press every tenth update, which is often enough for
        // the clearing to go on.
        if (updates % 10 == 0) press();
        page();
        ++updates;
        if (g_elec_maint_countdown == 54) {
            EXPECT_EQ(line1(), "HOLD UNTIL   ");
        }
        if (g_elec_maint_countdown == 60) {
            EXPECT_EQ(line1(), "HOLD BUTTON  ");
        }
    }
    EXPECT_EQ(updates, 109);
    EXPECT_EQ(line1(), "FAULTS       ");
    EXPECT_EQ(line2(), "CLEARED      ");
    // The records are still there while the message shows. They go 20 updates later, when the
    // display turns blank.
    EXPECT_EQ(stored_faults(), 2);
    page(19);
    EXPECT_EQ(g_elec_maint_state, ElecMaintState::kCleared);
    page(1);
    EXPECT_EQ(g_elec_maint_state, ElecMaintState::kBlank);
    EXPECT_EQ(stored_faults(), 0);
}

TEST_F(Metering, LettingGoOfTheButtonAbandonsTheClearing) {
    test_position();
    g_spcu_fault = 1;
    page();
    // With the cause gone, the count at the end can come only from the stored record.
    g_spcu_fault = 0;
    press();
    page();
    press();
    page();
    EXPECT_EQ(line1(), "SPCU         ");
    press();
    page();
    // This press starts the clearing, and no other follows. Within 14 updates the page gives up,
    // goes blank and keeps the fault.
    press();
    page(14);
    EXPECT_EQ(g_elec_maint_state, ElecMaintState::kBlank);
    EXPECT_EQ(stored_faults(), 1);
}

TEST_F(Metering, LeavingTheTestPositionDiscardsFaultsButLosingPowerKeepsThem) {
    test_position();
    g_charger_fault[1] = 1;
    page();
    g_charger_fault[1] = 0;
    press();
    page();
    press();
    page();
    EXPECT_EQ(line1(), "AUX BAT      ");
    EXPECT_EQ(line2(), "CHGR INOP    ");

    // All three buses are taken away to darken the display; restoring bus 31 alone is enough to
    // bring it back below.
    g_bus_powered[31] = g_bus_powered[37] = g_bus_powered[26] = 0;
    page();
    EXPECT_EQ(g_elec_maint_state, ElecMaintState::kMeters);
    EXPECT_EQ(stored_faults(), 1);
    EXPECT_EQ(line1() + line2(), std::string(26, ' '));

    g_bus_powered[31] = 1;
    press();
    page();
    press();
    page();
    EXPECT_EQ(g_elec_maint_state, ElecMaintState::kBrowsing);
    // Moving one selector off the test position empties the list, and the browsing cursor has to
    // be dropped with it, or it would point at a discarded record.
    AC_Meters_Selector_Status = 5;
    page();
    EXPECT_EQ(g_elec_maint_state, ElecMaintState::kMeters);
    EXPECT_EQ(stored_faults(), 0);
    EXPECT_EQ(g_elec_fault_cursor, nullptr);
}

TEST_F(Metering, LightsTestFillsThePoweredDisplay) {
    Lights_Test_Status = 0;
    meters(2, 2);
    EXPECT_EQ(line1() + line2(), std::string(26, '*'));
    // The lamp test fills the display only while it has power: without these buses it is blank
    // even with the test switch on.
    g_bus_powered[31] = g_bus_powered[37] = g_bus_powered[26] = 0;
    meters(2, 2);
    EXPECT_EQ(line1() + line2(), std::string(26, ' '));
}

TEST_F(Metering, PressesOutsideTheTestPositionOrInTheAirDoNothing) {
    // The AC selector is right but the DC one is a step short, so the press is not taken; a timer
    // of -1 means none is pending.
    DC_Meters_Selector_Status = 6;
    AC_Meters_Selector_Status = 6;
    press();
    EXPECT_EQ(g_elec_maint_press_timer, -1);
    test_position();
    // Now the position is right and being airborne is the one thing that blocks the press.
    g_on_ground[0] = 0;
    press();
    EXPECT_EQ(g_elec_maint_press_timer, -1);
}

}  // namespace
