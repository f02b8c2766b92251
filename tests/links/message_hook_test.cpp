#include <cstring>

#include "cdu/keys/cdu_key_queue.h"
#include "controls/bus/command_bus.h"
#include "links/message_hook.h"
#include "support/links_fixture.h"
#include "platform/win.h"
#include "systems/failures.h"
#include "sim/registered_messages.h"

class MessageHookTest : public LinksTest {
protected:
    void SetUp() override {
        LinksTest::SetUp();
        start();
    }
    intptr_t send(uintptr_t kind, const void* data, uint32_t size) {
        plat::CopyData cd{kind, size, data};
        return plat::send_message(sim.window, plat::kWmCopyData, 0, reinterpret_cast<intptr_t>(&cd));
    }
    void send_failure(const FailureMessage& m, uint32_t size = sizeof(FailureMessage)) { send(g_msg_failure, &m, size); }
    static FailureMessage failure(int32_t index, int32_t mode, int32_t timer, uint8_t active) {
        FailureMessage m{};
        m.index = index;
        m.mode = mode;
        m.timer = timer;
        m.kind = 2;
        m.value = 250.0;
        m.active = active;
        return m;
    }
};

TEST_F(MessageHookTest, StartUpGivesEverySlotItsIndexAndNoArming) {
    for (int i = 0; i < kFailureSlotCount; ++i) {
        EXPECT_EQ(g_failures[i].index, i);
        EXPECT_EQ(g_failures[i].mode, -1);
        EXPECT_EQ(g_failures[i].timer, -1);
    }
}

TEST_F(MessageHookTest, FailureMessageArmsActivatesOrClears) {
    send_failure(failure(5, 1, 30, 2));
    EXPECT_EQ(g_failures[5].mode, 1);
    EXPECT_EQ(g_failures[5].timer, 540);
    EXPECT_EQ(g_failures[5].speed_kind, 2);
    EXPECT_DOUBLE_EQ(g_failures[5].speed_value, 250.0);
    EXPECT_EQ(g_failures[5].active, 0);

    send_failure(failure(6, 1, 30, 1));   // a timer: armed, not active yet
    EXPECT_EQ(g_failures[6].timer, 540);
    EXPECT_EQ(g_failures[6].active, 0);

    send_failure(failure(7, 1, -1, 1));
    EXPECT_EQ(g_failures[7].active, 1);
    EXPECT_EQ(g_failures[7].mode, -1);
    EXPECT_EQ(g_failures[7].timer, -18);

    send_failure(failure(7, 3, -1, 1));   // already active: fields rewritten, not re-activated
    EXPECT_EQ(g_failures[7].mode, 3);

    send_failure(failure(7, 1, 10, 0));
    EXPECT_EQ(g_failures[7].active, 0);
    EXPECT_EQ(g_failures[7].mode, -1);
    EXPECT_EQ(g_failures[7].index, 7);
}

TEST_F(MessageHookTest, FailureOutsideTheTableOrShortIsIgnored) {
    send_failure(failure(112, 1, 5, 1));
    send_failure(failure(-1, 1, 5, 1));
    send_failure(failure(3, 1, -1, 1), 48);
    for (int i = 0; i < kFailureSlotCount; ++i) {
        EXPECT_EQ(g_failures[i].mode, -1) << i;
        EXPECT_EQ(g_failures[i].active, 0) << i;
    }
}

TEST_F(MessageHookTest, HugeTimersSaturateInsteadOfWrapping) {
    send_failure(failure(1, 1, 200000000, 2));
    EXPECT_EQ(g_failures[1].timer, INT32_MAX);
    send_failure(failure(1, 1, -200000000, 2));
    EXPECT_EQ(g_failures[1].timer, INT32_MIN);
}

TEST_F(MessageHookTest, UnknownMessagesPassThroughToTheWindow) {
    FailureMessage m = failure(2, 1, -1, 1);
    send(0xBEEF, &m, sizeof m);
    send(0, &m, sizeof m);
    EXPECT_EQ(g_failures[2].active, 0);
    uint8_t big[64] = {};
    send(g_msg_qv, big, 47);
    send(g_msg_multicrew, big, 31);
    send(g_msg_qv, big, 48);
    send(g_msg_multicrew, big, 32);
    send_failure(failure(2, 1, 4, 2));
    EXPECT_EQ(sim.window_messages, std::vector<uint32_t>(7, plat::kWmCopyData));
}

TEST_F(MessageHookTest, HookRemovedAtShutdownAndInstalledAgainAtRestart) {
    module_deinit();
    EXPECT_EQ(g_callwndproc_hook_installed, 0);
    ControlCommand c{};
    c.id = 1209;
    send(g_msg_command, &c, 34);
    EXPECT_EQ(g_cdu_key_count[0], 0);
    g_failures[0].mode = 1;
    start();
    EXPECT_EQ(g_callwndproc_hook_installed, 1);
    EXPECT_EQ(g_failures[0].mode, -1);
    send(g_msg_command, &c, 34);
    EXPECT_EQ(g_cdu_key_count[0], 1);
}
