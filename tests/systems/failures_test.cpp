/*
 * Tests the failure table, in which a slot waits for a trigger and then switches on the effect
 * flag of its failure. A slot is armed by a message, by the manager's block or by writing its
 * fields directly; a scan by update_failure_scheduler then compares its trigger with the current
 * state. Mode 1 waits for a timer, mode 2 for a speed and mode 3 for a height or altitude. A slot
 * that fires becomes active and its mode goes back to -1, so it fires once. Speeds and altitudes
 * are judged on two samples, so the tests set the previous and the current value before a scan.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "sim/sim_mirror.h"
#include "systems/failures.h"
#include "fmc/core/fmc_values.h"
#include "systems/failure_scheduler.h"

namespace {

// Resets the slots before each test. Tests that loop over cases do it again for each case and also
// call failure_effects_clear, since a flag left up by one case would look like a firing in the
// next.
class Failures : public ::testing::Test {
protected:
    void SetUp() override { failure_slots_reset(); }

    // Builds a message with its speed and altitude fields at zero. The timer is in seconds, and
    // active is a request: 0 clears, 1 with a timer of -1 activates at once, and other
    // combinations only arm the slot.
    static FailureMessage message(int32_t index, int32_t mode, int32_t timer_s, uint8_t active) {
        FailureMessage m{};
        m.index = index;
        m.mode = mode;
        m.timer = timer_s;
        m.active = active;
        return m;
    }
    // Scans until the slot's flag is set; the scan number, or 0 when it never fired within the limit.
    static int scans_until_fired(int index, int limit, uint8_t* flag) {
        // Counting starts at 1, so 0 is free to mean that the failure never fired. The flag must
        // be down on entry, or the first scan would be taken for the firing.
        for (int n = 1; n <= limit; ++n) {
            update_failure_scheduler();
            if (*flag) {
                EXPECT_EQ(g_failures[index].active, 1);
                EXPECT_EQ(g_failures[index].mode, -1);
                return n;
            }
        }
        return 0;
    }
    // Sets both samples of a variable, so that the next scan sees it move from previous to
    // current.
    static void move(TokenVar& var, double previous, double current) {
        var.previous.n = previous;
        var.value.n = current;
    }
};

// Samples the table from slot 0 to slot 111 to check that each number reaches its own flag, both
// when set and when cleared.
TEST_F(Failures, EffectFlagsFollowTheirFailureNumbers) {
    struct Case { int index; uint8_t* flag; } cases[] = {
        {0, &g_fail_equip_cooling_supply}, {34, &g_fail_gen_1}, {44, &g_fail_static_inverter},
        {91, &g_fail_crossfeed_open}, {111, &g_fail_gpws},
    };
    for (const Case& c : cases) {
        set_failure_active(c.index, 1);
        EXPECT_EQ(*c.flag, 1) << c.index;
        EXPECT_EQ(g_failures[c.index].active, 1);
    }
    set_failure_active(34, 0);
    EXPECT_EQ(g_fail_gen_1, 0);
    // 112 and -1 lie just outside the slots 0 to 111 and must be ignored.
    set_failure_active(112, 1);
    set_failure_active(-1, 1);
    failure_effects_clear();
    for (const Case& c : cases) EXPECT_EQ(*c.flag, 0) << c.index;
}

TEST_F(Failures, TimerMessageFiresAfterItsSecondsHavePassedBelowZero) {
    apply_failure_message(message(40, 1, 2, 2));
    EXPECT_EQ(g_failures[40].timer, 36);
    EXPECT_EQ(g_fail_tr_2, 0);
    // Two seconds are 36 counts. Scan 36 brings the timer to 0, scan 37 to -1, and scan 38 finds
    // it below zero and fires, because the test for zero comes before the countdown.
    EXPECT_EQ(scans_until_fired(40, 100, &g_fail_tr_2), 38);

    failure_slots_reset();
    g_failures[41].mode = 1;
    g_failures[41].timer = 0;
    EXPECT_EQ(scans_until_fired(41, 10, &g_fail_tr_3), 2);
}

// Each scan takes off the whole part of the rate. At rate 4, 720 reaches 0 on scan 180 and -4 on
// scan 181, and fires on 182; 1.9 counts as 1, so 3 fires on scan 5.
TEST_F(Failures, TimersRunWithTheWholeSimulationRate) {
    struct Case { double rate; int32_t timer; int fired_on; } cases[] = {
        {1.0, 5, 7}, {4.0, 720, 182}, {2.0, 10, 7}, {0.5, 0, 0}, {1.9, 3, 5},
    };
    for (const Case& c : cases) {
        failure_slots_reset();
        failure_effects_clear();
        g_sim_rate = c.rate;
        g_failures[3].mode = 1;
        g_failures[3].timer = c.timer;
        EXPECT_EQ(scans_until_fired(3, 400, &g_fail_pack_trip_1), c.fired_on) << c.rate;
    }
}

// Seconds are multiplied by 18, so INT32_MAX / 10 would give about 3.9 thousand million, past the
// 32-bit range; it must stop at the limit instead of wrapping round to a negative, already expired
// timer.
TEST_F(Failures, MessageTimersSaturateInsteadOfOverflowing) {
    apply_failure_message(message(5, 1, INT32_MAX / 10, 2));
    EXPECT_EQ(g_failures[5].timer, INT32_MAX);
    apply_failure_message(message(5, 1, INT32_MIN + 1, 2));
    EXPECT_EQ(g_failures[5].timer, INT32_MIN);
    // A negative rate makes the countdown count up, here by far more than an int32_t can hold, so
    // the timer must stay at its maximum.
    g_sim_rate = -1e300;
    g_failures[6].mode = 1;
    g_failures[6].timer = INT32_MAX;
    update_failure_scheduler();
    EXPECT_EQ(g_failures[6].timer, INT32_MAX);
}

// Covers what the request byte does. A clear takes effect within the call and leaves the slot idle
// at mode -1, whatever timer the message carries.
TEST_F(Failures, MessageRequestsActivateOrClearAtOnce) {
    apply_failure_message(message(60, 1, -1, 1));
    EXPECT_EQ(g_fail_eng_fire_1, 1);
    EXPECT_EQ(g_failures[60].mode, -1);

    // Already active: the fields are rewritten but nothing is re-activated.
    apply_failure_message(message(60, 3, -1, 1));
    EXPECT_EQ(g_failures[60].mode, 3);
    EXPECT_EQ(g_fail_eng_fire_1, 1);

    apply_failure_message(message(60, 1, 30, 0));
    EXPECT_EQ(g_fail_eng_fire_1, 0);
    EXPECT_EQ(g_failures[60].active, 0);
    EXPECT_EQ(g_failures[60].mode, -1);

    // Request 1 with a timer, or any other request byte, only arms.
    apply_failure_message(message(61, 1, 3, 1));
    EXPECT_EQ(g_fail_eng_fire_2, 0);
    EXPECT_EQ(g_failures[61].mode, 1);
    // Three seconds at 18 counts a second.
    EXPECT_EQ(g_failures[61].timer, 54);
}

// The message and the slot name these fields differently: kind, value and offset fill the speed
// fields, condition, condition_value and relative_value the altitude fields. The values all
// differ, so a swapped pair would show.
TEST_F(Failures, MessageFieldsArmTheSlotsCrossingModes) {
    FailureMessage m = message(77, 3, -1, 2);
    m.kind = 4;
    m.value = 250.0;
    m.offset = -5.0;
    m.condition = 3;
    m.condition_value = 1500;
    m.relative_value = 800.0;
    apply_failure_message(m);
    const FailureSlot& s = g_failures[77];
    EXPECT_EQ(s.index, 77);
    EXPECT_EQ(s.speed_kind, 4);
    EXPECT_EQ(s.speed_value, 250.0);
    EXPECT_EQ(s.speed_offset, -5.0);
    EXPECT_EQ(s.altitude_kind, 3);
    EXPECT_EQ(s.altitude_value, 1500);
    EXPECT_EQ(s.altitude_offset, 800.0);
    EXPECT_EQ(s.active, 0);
}

// Compares the whole table byte by byte before and after, so a stray write into a neighbouring
// slot would also be caught. Both an activation and a clear are tried on each bad index.
TEST_F(Failures, MessagesForSlotsOutsideTheTableChangeNothing) {
    std::vector<uint8_t> before(sizeof g_failures);
    std::memcpy(before.data(), g_failures, sizeof g_failures);
    for (int32_t index : {112, -1, INT32_MIN, 1000}) {
        apply_failure_message(message(index, 1, -1, 1));
        apply_failure_message(message(index, 0, 0, 0));
    }
    EXPECT_EQ(std::memcmp(before.data(), g_failures, sizeof g_failures), 0);
}

// The size of the value chooses the scale: 250 is compared with the airspeed, 0.80 with the Mach
// number in token 64. A crossing needs a start off the value and an end on it or beyond it, in
// either direction.
TEST_F(Failures, AbsoluteSpeedWatchesKnotsOrMachByItsValue) {
    TokenVar& mach = *token_record(64);
    struct Case { double value; double cas_prev, cas_now, mach_prev, mach_now; bool fires; } cases[] = {
        {250.0, 249.0, 250.0, 0.0, 0.0, true},    // reaches from below
        {250.0, 251.0, 249.5, 0.0, 0.0, true},    // passes from above
        {250.0, 250.0, 251.0, 0.0, 0.0, false},   // starting on the value is no crossing
        {250.0, 240.0, 245.0, 0.7, 0.9, false},
        {0.80, 240.0, 300.0, 0.79, 0.80, true},
        {0.80, 240.0, 300.0, 0.70, 0.75, false},
        {1.0, 0.0, 5.0, 0.99, 1.01, true},        // exactly 1.0 is a Mach number
    };
    for (const Case& c : cases) {
        failure_slots_reset();
        failure_effects_clear();
        g_failures[98].mode = 2;
        g_failures[98].speed_kind = 4;
        g_failures[98].speed_value = c.value;
        move(g_tok_cas, c.cas_prev, c.cas_now);
        move(mach, c.mach_prev, c.mach_now);
        update_failure_scheduler();
        EXPECT_EQ(g_fail_edp_1, c.fires ? 1 : 0) << c.value << " " << c.cas_prev << " " << c.mach_prev;
    }
}

// With V1 at 140 and an offset of -5 the trigger is 135 kt, which the move from 134 to 136 passes.
// Whether it may fire then depends on the entries: a V1 set by the pilot is enough alone,
// otherwise both gross weight and flap must be there.
TEST_F(Failures, TakeoffSpeedFailuresNeedTheSpeedAndEitherTakeoffDataOrAnEntry) {
    struct Case { double v1; uint8_t entered; double gross; int32_t flap; bool fires; } cases[] = {
        {140.0, 0, 60000.0, 5, true},    // computed V1 with gross weight and flap entered
        {140.0, 1, -1.0, -1, true},      // entered by the pilot
        {140.0, 0, 60000.0, -1, false},
        {140.0, 0, -1.0, 5, false},
        {-1.0, 1, 60000.0, 5, false},
    };
    for (const Case& c : cases) {
        failure_slots_reset();
        failure_effects_clear();
        g_v1 = c.v1;
        g_v1_set = c.entered;
        g_gross_weight = c.gross;
        TO_FLAP = c.flap;
        g_failures[52].mode = 2;
        g_failures[52].speed_kind = 1;
        move(g_tok_cas, 134.0, 136.0);
        g_failures[52].speed_offset = -5.0;
        update_failure_scheduler();
        EXPECT_EQ(g_fail_flameout_1, c.fires ? 1 : 0) << c.v1 << " " << int(c.entered) << " " << c.gross;
    }
    // VR and V2 watch their own speeds.
    failure_slots_reset();
    // Kind 3 watches V2, so passing 150 does nothing and reaching 160 fires. The gross weight and
    // flap of the last case are still set and serve as takeoff data.
    g_vr = 150.0;
    g_v2 = 160.0;
    g_failures[53].mode = 2;
    g_failures[53].speed_kind = 3;
    move(g_tok_cas, 149.0, 151.0);
    update_failure_scheduler();
    EXPECT_EQ(g_fail_flameout_2, 0);
    move(g_tok_cas, 159.0, 160.0);
    update_failure_scheduler();
    EXPECT_EQ(g_fail_flameout_2, 1);
}

// Kind 1 watches the radio altitude, kind 2 the indicated altitude, and kind 3 the thrust
// reduction altitude plus the offset. As with speeds, the value must be reached from a different
// one: 501 to 500 fires, 500 to 480 does not.
TEST_F(Failures, HeightAndAltitudeFailuresFireOnTheCrossing) {
    struct Case { int kind; int32_t value; double offset; double prev, now; bool fires; } cases[] = {
        {1, 500, 0, 501, 500, true},     // descending through the height
        {1, 500, 0, 500, 500, false},    // holding it
        {1, 500, 0, 500, 480, false},
        {2, 10000, 0, 9990, 10010, true},
        {2, 10000, 0, 10010, 10020, false},
        {3, 0, 500, 1990, 2000, true},   // thrust reduction 1500 + 500
        {3, 0, 500, 1400, 1600, false},
        {7, 500, 0, 501, 499, false},    // unknown kind
    };
    THR_REDUCTION = 1500;
    for (const Case& c : cases) {
        failure_slots_reset();
        failure_effects_clear();
        g_failures[109].mode = 3;
        g_failures[109].altitude_kind = c.kind;
        g_failures[109].altitude_value = c.value;
        g_failures[109].altitude_offset = c.offset;
        // Both sources are set still first, so that only the one this case moves can cause a
        // firing.
        move(g_tok_radio_altitude, 0, 0);
        // This initialiser gives the current value first and the previous one second, the reverse
        // of the order that move takes.
        g_indicated_altitude[0] = {0, 0};
        if (c.kind == 1)
            move(g_tok_radio_altitude, c.prev, c.now);
        else
            g_indicated_altitude[0] = {c.now, c.prev};
        update_failure_scheduler();
        EXPECT_EQ(g_fail_pseu, c.fires ? 1 : 0) << c.kind << " " << c.prev << " -> " << c.now;
    }
}

// The block has one entry for each slot: a request byte, then a timer in seconds at a fixed
// offset. Request 0 clears, 1 arms and 2 leaves the slot alone; a second argument of 1 reads the
// block and 0 writes it back.
TEST_F(Failures, ManagerRequestsArmAndClearSlots) {
    std::vector<uint8_t> block(kFailureSlotCount * kManagerFailureEntrySize);
    auto entry = [&](int i, uint8_t request, int32_t timer_s) {
        block[i * kManagerFailureEntrySize] = request;
        std::memcpy(&block[i * kManagerFailureEntrySize + kManagerFailureTimerOffset], &timer_s, 4);
    };
    // The block starts as zeros, which would be clear requests, so each entry is first given the
    // request that changes nothing.
    for (int i = 0; i < kFailureSlotCount; ++i) entry(i, 2, -1);
    entry(10, 1, -1);   // at once: -18 fires on the next scan
    entry(11, 1, 3);
    set_failure_active(12, 1);
    entry(12, 0, -1);   // clear an active failure
    entry(13, 0, -1);   // clear an idle, inactive one: nothing
    manager_failure_exchange(block.data(), 1);
    EXPECT_EQ(g_failures[10].mode, 1);
    EXPECT_EQ(g_failures[10].timer, -18);
    EXPECT_EQ(g_failures[11].timer, 54);
    // A clear for an active failure is only noted as mode 0 here; the next scan ends the failure
    // and returns the slot to -1. Slot 13 had nothing to clear and stays at -1.
    EXPECT_EQ(g_failures[12].mode, 0);
    EXPECT_EQ(g_failures[13].mode, -1);
    EXPECT_EQ(g_failures[14].mode, -1);
    update_failure_scheduler();
    EXPECT_EQ(g_fail_wing_body_ovht_l, 1);
    EXPECT_EQ(g_fail_wing_body_ovht_r, 0);
    EXPECT_EQ(g_fail_isln_valve_closed, 0);
    EXPECT_EQ(g_failures[12].mode, -1);
}

TEST_F(Failures, ManagerClearsAnArmedSlotBeforeItFires) {
    // A clear request for a failure not yet in effect disarms whatever the slot waits for: a timer already
    // due, a speed or an altitude about to be crossed.
    std::vector<uint8_t> block(kFailureSlotCount * kManagerFailureEntrySize);
    for (int i = 0; i < kFailureSlotCount; ++i) block[i * kManagerFailureEntrySize] = 2;
    block[8 * kManagerFailureEntrySize] = 0;
    const int32_t no_countdown = -1;   // a clear removes the countdown too
    std::memcpy(&block[8 * kManagerFailureEntrySize + kManagerFailureTimerOffset], &no_countdown, 4);
    move(g_tok_cas, 249.0, 251.0);
    g_indicated_altitude[0] = {10010.0, 9990.0};
    // All three triggers are due on the slot at once and only the mode selects among them, so each
    // pass would fire if the clear had not disarmed it.
    for (int32_t mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        failure_slots_reset();
        FailureSlot& s = g_failures[8];
        s.mode = mode;
        s.timer = -5;
        s.speed_kind = 4;
        s.speed_value = 250.0;
        s.altitude_kind = 2;
        s.altitude_value = 10000;
        manager_failure_exchange(block.data(), 1);
        EXPECT_EQ(s.mode, 0);
        EXPECT_EQ(s.timer, -1);
        update_failure_scheduler();
        EXPECT_EQ(g_fail_bleed_trip_1, 0);
        EXPECT_EQ(s.active, 0);
        EXPECT_EQ(s.mode, -1);
    }
}

TEST_F(Failures, ManagerEchoOfAPendingDelayLeavesItScheduled) {
    // What the write-back gave a pending slot (disarmed, its remaining seconds) comes back with another
    // writer's request: the slot keeps waiting; a removed countdown stops it, and disarmed stops an active one.
    struct Case {
        uint8_t active;
        int32_t countdown;
        int32_t mode_after, timer_after;
    } cases[] = {{0, 42, 1, 900}, {0, 0, 1, 900}, {0, -1, 0, -1}, {1, 5, 0, -1}};
    std::vector<uint8_t> block(kFailureSlotCount * kManagerFailureEntrySize);
    // The timer stands at 900 counts, 50 seconds. Countdowns of 42 and 0 keep it at 900, so the
    // echoed seconds never replace the finer count; -1 disarms the slot, as does any clear of an
    // active failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        failure_slots_reset();
        if (c.active) set_failure_active(30, 1);
        g_failures[30].mode = 1;
        g_failures[30].timer = 900;
        uint8_t* e = &block[30 * kManagerFailureEntrySize];
        e[0] = 0;
        std::memcpy(e + kManagerFailureTimerOffset, &c.countdown, 4);
        manager_failure_exchange(block.data(), 1);
        EXPECT_EQ(g_failures[30].mode, c.mode_after);
        EXPECT_EQ(g_failures[30].timer, c.timer_after);
    }
}

TEST_F(Failures, ManagerWriteBackGivesActiveAndTheTimerInSeconds) {
    // The 0xEE filling shows which bytes the write-back touches: those it must leave to the
    // manager still hold it afterwards.
    std::vector<uint8_t> block(kFailureSlotCount * kManagerFailureEntrySize, 0xEE);
    g_failures[20].mode = 1;
    g_failures[20].timer = 100;   // 5.55 s
    g_failures[21].timer = -18;
    set_failure_active(22, 1);
    manager_failure_exchange(block.data(), 0);
    auto timer_of = [&](int i) {
        int32_t t;
        std::memcpy(&t, &block[i * kManagerFailureEntrySize + kManagerFailureTimerOffset], 4);
        return t;
    };
    // 100 counts are 5.55 seconds and are cut to 5, not rounded to 6.
    EXPECT_EQ(timer_of(20), 5);
    EXPECT_EQ(block[20 * kManagerFailureEntrySize], 0);
    EXPECT_EQ(timer_of(21), -1);
    EXPECT_EQ(timer_of(22), -1);
    EXPECT_EQ(block[22 * kManagerFailureEntrySize], 1);
    // The rest of each entry is the manager's.
    EXPECT_EQ(block[20 * kManagerFailureEntrySize + 1], 0xEE);
    EXPECT_EQ(block[20 * kManagerFailureEntrySize + 8], 0xEE);
}

}  // namespace
