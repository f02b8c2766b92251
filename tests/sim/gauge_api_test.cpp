#include "sim/gauge_api.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/fake_sim.h"

// The gauge API is the simulator thread's: before any update every event goes at once; once the updates run,
// one from another thread (a state load's) waits for the next update, in the order asked, and the update's
// own thread still sends at once.
TEST(GaugeApiKeys, AnotherThreadsEventsWaitForTheNextUpdate) {
    fake::Sim sim;
    ImportTable.entries[0].table = &sim.api;
    std::thread([] { trigger_key_event(1, 10); }).join();
    ASSERT_EQ(sim.key_events.size(), 1u) << "no update has run: nothing to wait for";

    key_events_send_deferred();   // the module's update names its thread
    std::thread([] {
        trigger_key_event(2, 20);
        trigger_key_event(3, 30);
    }).join();
    EXPECT_EQ(sim.key_events.size(), 1u);
    trigger_key_event(4, 40);
    ASSERT_EQ(sim.key_events.size(), 2u);
    key_events_send_deferred();
    ASSERT_EQ(sim.key_events.size(), 4u);
    EXPECT_EQ(sim.key_events[1].id, 4u);
    EXPECT_EQ(sim.key_events[2].id, 2u);
    EXPECT_EQ(sim.key_events[3].value, 30u);
    key_events_send_deferred();
    EXPECT_EQ(sim.key_events.size(), 4u) << "each sent once";
    ImportTable.entries[0].table = nullptr;
}
