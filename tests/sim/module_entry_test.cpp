#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "base/state_lock.h"
#include "links/message_hook.h"
#include "support/links_fixture.h"
#include "platform/win.h"
#include "sim/simconnect_link.h"
#include "systems/failures.h"
#include "sim/registered_messages.h"

// Another thread (a loader publishing its tables, say) holds the state lock while a call comes into the
// module from outside on a third thread: the call must wait for the lock, so its effect shows only after the
// holder lets go.
class ModuleEntryTest : public LinksTest {
protected:
    template <class Call, class Effect>
    void expect_waits_for_the_lock(Call call, Effect effect) {
        std::atomic<bool> held{false}, release{false};
        std::thread holder([&] {
            std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
            held = true;
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        while (!held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::thread caller(call);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(effect()) << "the call ran beside the lock's holder";
        release = true;
        holder.join();
        caller.join();
        EXPECT_TRUE(effect());
    }
};

TEST_F(ModuleEntryTest, OutsideProgramsMessagesAndSimConnectWaitForTheStateLock) {
    start();
    expect_waits_for_the_lock(
        [&] {
            FailureMessage m{};
            m.index = 7;
            m.mode = 1;
            m.timer = -1;
            m.active = 1;
            // The window's call-window hook, as the simulator's window procedure runs it for a WM_COPYDATA.
            plat::CopyData cd{g_msg_failure, sizeof m, &m};
            plat::CallWndProcInfo info{reinterpret_cast<intptr_t>(&cd), 0, plat::kWmCopyData, sim.window};
            copydata_hook(0, 0, reinterpret_cast<intptr_t>(&info));
        },
        [] { return g_failures[7].active == 1; });
    expect_waits_for_the_lock([&] { sim.deliver_event(1, 0x10001); }, [] { return g_sim_paused == 1; });
}
