// The CDUs' keys in the 3-D cockpit: line selects only queued, EXEC through the bus, the rocker's release, the
// handles and the key channels by key index.
#include "animation/vc/vc_panels.h"
#include "cdu/cdu_lamps.h"
#include "cdu/keys/cdu_key_queue.h"
#include "platform/win.h"
#include "sim/registered_messages.h"
#include "vc_fixture.h"

namespace {

using VcCdu = VcTest;

// Both CDUs share this one trigger. Where the tests send the same key to each, the second CDU's
// code lies 139 above the first's: 43 and 182, or 95 and 234.
constexpr const char* kNavTrigger = "VC_Navigation_trigger_VAL";

// Press codes of the line selects are two apart and queue ids one apart, so on the first CDU the
// id is 1209 + (code - 43) / 2: code 55 gives 1215 and code 65 gives 1220. The second CDU starts
// from code 182 and id 1281.
TEST_F(VcCdu, ALineSelectPressIsOnlyQueuedForTheFmcStep) {
    struct Case {
        int code, cdu, id;
    };
    const Case cases[] = {{43, 0, 1209}, {182, 1, 1281}, {65, 0, 1220}, {204, 1, 1292}, {55, 0, 1215}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Both queues are emptied because the press must land at index 0 of its own CDU and leave
        // the other's count at 0.
        g_cdu_key_count[0] = g_cdu_key_count[1] = 0;
        // Starting from -1 makes the delay of 1 below attributable to this press.
        g_cdu_key_delay[c.cdu] = -1;
        clear();
        set_named(kNavTrigger, c.code);
        step();
        ASSERT_EQ(g_cdu_key_count[c.cdu], 1);
        EXPECT_EQ(g_cdu_key_queue[c.cdu][0], c.id);
        EXPECT_EQ(g_cdu_key_delay[c.cdu], 1);
        EXPECT_EQ(g_cdu_key_count[1 - c.cdu], 0);
        EXPECT_TRUE(played.empty());   // the click comes when the FMC step runs it
    }
}

// Code 45 queues id 1210 and code 47 would queue 1211. Finding 1210 still in the last place proves
// that the extra press neither overwrote an entry nor wrote past the end.
TEST_F(VcCdu, AFullQueueDropsTheEleventhPressButStillSetsTheDelay) {
    for (int i = 0; i < kCduKeyQueueSize; ++i) {
        set_named(kNavTrigger, 45);
        step();
    }
    g_cdu_key_delay[0] = 0;
    set_named(kNavTrigger, 47);
    step();
    EXPECT_EQ(g_cdu_key_count[0], kCduKeyQueueSize);
    EXPECT_EQ(g_cdu_key_queue[0][kCduKeyQueueSize - 1], 1210);
    EXPECT_EQ(g_cdu_key_delay[0], 1);
}

// The ids keep the 72 between the CDUs that the line selects have: 1166 and 1238, as 1209 and
// 1281.
TEST_F(VcCdu, ExecGoesThroughTheBusWithItsCdusId) {
    // The panel's command is sent under this registered message number, so it has to be set before
    // the first code.
    g_msg_command = plat::register_window_message("Jexa737VIZ_MSG_GAU");
    for (int code : {95, 234}) {
        set_named(kNavTrigger, code);
        step();
    }
    ASSERT_EQ(sim.commands.size(), 2u);
    EXPECT_EQ(sim.commands[0].id, 1166);
    EXPECT_EQ(sim.commands[1].id, 1238);
    for (const fake::Command& c : sim.commands) {
        EXPECT_EQ(c.play, 1.0);
        EXPECT_EQ(c.value, 0.0);
    }
    EXPECT_EQ(g_cdu_exec_pending[0] + g_cdu_exec_pending[1], 0);   // the bus's handler sets it, not the panel
}

TEST_F(VcCdu, KeysPressAndReleaseByLayoutAndShowByKeyIndex) {
    struct Case {
        int press;
        int cdu, key;
        const char* name;
    };
    // Codes do not follow the key index throughout. Digits run from 96 at index 27 and letters
    // from 116 at index 39, two codes per key, but indexes 37 and 38 come after the letters, at
    // 176 and 178 on the first CDU (317 is 178 + 139).
    const Case cases[] = {
        {67, 0, 12, "VC_CDU1_INITREF_SW_VAL"},  {232, 1, 25, "VC_CDU2_NEXTPAGE_SW_VAL"},
        {96, 0, 27, "VC_CDU1_0_SW_VAL"},        {253, 1, 36, "VC_CDU2_9_SW_VAL"},
        {116, 0, 39, "VC_CDU1_A_SW_VAL"},       {273, 1, 48, "VC_CDU2_J_SW_VAL"},
        {305, 1, 64, "VC_CDU2_Z_SW_VAL"},       {168, 0, 65, "VC_CDU1_SP_SW_VAL"},
        {176, 0, 37, "VC_CDU1_Point_SW_VAL"},   {317, 1, 38, "VC_CDU2_AddMinus_SW_VAL"},
    };
    step(40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        // Gives the previous key, let go at the end of the last round, its four steps back to 0
        // before the writes are cleared; otherwise it would count among the others.
        step(5);
        clear();
        set_named(kNavTrigger, c.press);
        step(4);
        EXPECT_EQ(g_cdu_key_down[c.cdu][c.key], 1);
        EXPECT_EQ(written(c.name), run_of(2.5, 10.0, 2.5));
        int others = 0;   // no other key's variable moves
        for (const auto& [name, v] : sim.named_writes) others += name != c.name && name.rfind("VC_CDU", 0) == 0;
        EXPECT_EQ(others, 0);
        // A key's release code is its press code plus one.
        set_named(kNavTrigger, c.press + 1);
        step();
        EXPECT_EQ(g_cdu_key_timer[c.cdu][c.key], 2);
        // The release only shortens the timer to 2, and the key is put up by hand so that it can
        // travel back in the next round.
        g_cdu_key_down[c.cdu][c.key] = 0;
    }
}

// Codes 180 and 181 press the two sides, and 451 lets go of whichever is in. Code 452 is sent
// first to show that it leaves this CDU's timer alone.
TEST_F(VcCdu, EitherRockerSideIsReleasedByItsCdusCode) {
    for (int press : {180, 181}) {
        SCOPED_TRACE(press);
        set_named(kNavTrigger, press);
        step();
        EXPECT_GT(g_cdu_brt_timer[0], 2);
        set_named(kNavTrigger, 452);
        step();
        EXPECT_GT(g_cdu_brt_timer[0], 2);
        set_named(kNavTrigger, 451);
        step();
        EXPECT_EQ(g_cdu_brt_timer[0], 2);
    }
}

// The same code moves the handle out and back, so the direction comes from its present state. Four
// steps after each code let it reach 10 and then 0.
TEST_F(VcCdu, TheHandleTogglesWithoutAClick) {
    step();
    clear();
    set_named(kNavTrigger, 453);
    step(4);
    set_named(kNavTrigger, 453);
    step(4);
    EXPECT_EQ(written("VC_CDU1_Handle_VAL"), (std::vector<double>{2.5, 5, 7.5, 10, 7.5, 5, 2.5, 0}));
    EXPECT_TRUE(written("VC_CDU2_Handle_VAL").empty());
    EXPECT_TRUE(played.empty());
}

}  // namespace
