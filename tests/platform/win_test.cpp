/*
 * Exercises the platform layer's window messages, hooks, timers, shared memory, random numbers and
 * clocks. Hooks and window procedures append to g_seen, so a test can compare the whole order of
 * calls at once. On the manual clock time moves through advance_clock and not by itself; a timer
 * test then calls run_due_timers to let what is due fire. The threaded tests pair a worker with
 * atomic flags: the worker sleeps on the clock or owes frame work, and g_stepping has to be false
 * before the join or its loop would go on.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "platform/win.h"

namespace {

// Registered ids start at 0xC000, the range Windows keeps for messages registered by name. Asking
// again under any case of the name gives the same id, which lets separate modules agree on a
// message. An empty or null name gives 0, which is no valid id.
TEST(RegisteredMessages, StableIdsWithoutRegardToCase) {
    uint32_t a = plat::register_window_message("Jexa737VIZ_MSG_GAU");
    uint32_t b = plat::register_window_message("Jexa737VIZ_FAILURE_MSG_SDK");
    EXPECT_GE(a, 0xC000u);
    EXPECT_GE(b, 0xC000u);
    EXPECT_NE(a, b);
    EXPECT_EQ(plat::register_window_message("jexa737viz_msg_gau"), a);
    EXPECT_EQ(plat::register_window_message("Jexa737VIZ_MSG_GAU"), a);
    EXPECT_EQ(plat::register_window_message("JEXA737VIZ_FAILURE_MSG_SDK"), b);
    EXPECT_EQ(plat::register_window_message(""), 0u);
    EXPECT_EQ(plat::register_window_message(nullptr), 0u);
}

// What the hooks and the window procedure saw, in order.
std::vector<std::string> g_seen;
plat::Hook g_first_hook = nullptr;

// For this kind of hook lparam carries a pointer to the message's details, not the message's own
// lparam. The entry is logged before the call is passed on, so g_seen lists the hooks in the order
// they were entered.
intptr_t first_hook(int32_t code, uintptr_t wparam, intptr_t lparam) {
    auto* info = reinterpret_cast<const plat::CallWndProcInfo*>(lparam);
    g_seen.push_back("first hook " + std::to_string(info->message));
    return plat::call_next_hook(g_first_hook, code, wparam, lparam);
}
plat::Hook g_second_hook = nullptr;
intptr_t second_hook(int32_t code, uintptr_t wparam, intptr_t lparam) {
    auto* info = reinterpret_cast<const plat::CallWndProcInfo*>(lparam);
    g_seen.push_back("second hook " + std::to_string(info->message) + " " + std::to_string(info->wparam) + " " +
                     std::to_string(info->lparam));
    return plat::call_next_hook(g_second_hook, code, wparam, lparam);
}
// The fixed answer 7 lets a test see that send_message returns the window procedure's result even
// with hooks in between.
intptr_t window_proc(plat::Window, uint32_t msg, uintptr_t, intptr_t) {
    g_seen.push_back("window " + std::to_string(msg));
    return 7;
}

TEST(CallWindowHook, SeesASentMessageBeforeTheWindowProcedure) {
    g_seen.clear();
    plat::Window w = plat::create_window("FS98MAIN", window_proc);
    ASSERT_EQ(plat::find_window("fs98main", nullptr), w);
    g_first_hook = plat::set_windows_hook(plat::kHookCallWndProc, first_hook);
    g_second_hook = plat::set_windows_hook(plat::kHookCallWndProc, second_hook);
    ASSERT_NE(g_first_hook, nullptr);
    // kWmCopyData is 74 and kWmTimer is 275, the numbers that appear in the expected strings.
    EXPECT_EQ(plat::send_message(w, plat::kWmCopyData, 11, 22), 7);
    // The newest hook runs first and passes the message down the chain.
    std::vector<std::string> expected = {"second hook 74 11 22", "first hook 74", "window 74"};
    EXPECT_EQ(g_seen, expected);

    EXPECT_TRUE(plat::unhook_windows_hook(g_second_hook));
    // A handle can be removed once; the second attempt reports failure and leaves the first hook
    // in place, as the next message shows.
    EXPECT_FALSE(plat::unhook_windows_hook(g_second_hook));
    g_seen.clear();
    plat::send_message(w, plat::kWmTimer, 0, 0);
    expected = {"first hook 275", "window 275"};
    EXPECT_EQ(g_seen, expected);
    plat::unhook_windows_hook(g_first_hook);
    plat::destroy_window(w);
    // A message to a destroyed window is answered with 0 instead of reaching the procedure, which
    // would have answered 7.
    EXPECT_EQ(plat::send_message(w, plat::kWmTimer, 0, 0), 0);
    EXPECT_EQ(plat::find_window("FS98MAIN", nullptr), nullptr);
}

TEST(CallWindowHook, HooksOfAnotherThreadStayOut) {
    plat::Window w = plat::create_window("FS98MAIN", window_proc);
    plat::Hook other = nullptr;
    // A hook belongs to the thread that sets it. This one is set on a second thread, so a message
    // sent and handled on the test's own thread must pass it by.
    std::thread t([&] { other = plat::set_windows_hook(plat::kHookCallWndProc, first_hook); });
    t.join();
    ASSERT_NE(other, nullptr);
    g_seen.clear();
    plat::send_message(w, plat::kWmCopyData, 0, 0);
    EXPECT_EQ(g_seen, std::vector<std::string>{"window 74"});
    plat::unhook_windows_hook(other);
    plat::destroy_window(w);
}

std::vector<uint32_t> g_timer_times;
plat::Window g_timer_window = nullptr;
int g_self_kill_fires = 0;

void record_timer(plat::Window, uint32_t msg, uintptr_t, uint32_t time_ms) {
    EXPECT_EQ(msg, plat::kWmTimer);
    g_timer_times.push_back(time_ms);
}
// Removes its own timer while run_due_timers is still going through the due ones, so that loop has
// to cope with an entry vanishing during the callback.
void self_killing_timer(plat::Window window, uint32_t, uintptr_t id, uint32_t) {
    ++g_self_kill_fires;
    plat::kill_timer(window, id);
}

TEST(Timers, FireOnTheManualClockAtTheirPeriod) {
    g_timer_times.clear();
    plat::use_manual_clock(true);
    g_timer_window = plat::create_window("FS98MAIN", nullptr);
    // Times are compared relative to t0, so the test does not depend on where the manual clock
    // stands when it starts.
    uint32_t t0 = plat::get_tick_count();
    plat::set_timer(g_timer_window, 501, 250, record_timer);
    // One millisecond short of the period nothing may fire; the next millisecond makes the timer
    // due, and the callback receives t0 + 250. The second firing is stamped t0 + 500, so the
    // period runs on without drift.
    plat::advance_clock(249);
    plat::run_due_timers();
    EXPECT_TRUE(g_timer_times.empty());
    plat::advance_clock(1);
    plat::run_due_timers();
    plat::run_due_timers();   // once per period, however often the loop asks
    ASSERT_EQ(g_timer_times.size(), 1u);
    EXPECT_EQ(g_timer_times[0], t0 + 250);
    plat::advance_clock(250);
    plat::run_due_timers();
    ASSERT_EQ(g_timer_times.size(), 2u);
    EXPECT_EQ(g_timer_times[1], t0 + 500);
    EXPECT_EQ(plat::get_tick_count(), t0 + 500);

    EXPECT_TRUE(plat::kill_timer(g_timer_window, 501));
    EXPECT_FALSE(plat::timer_exists(g_timer_window, 501));
    // 1000 ms would be four periods of the killed timer, yet the count must stay at 2.
    plat::advance_clock(1000);
    plat::run_due_timers();
    EXPECT_EQ(g_timer_times.size(), 2u);
    plat::destroy_window(g_timer_window);
}

TEST(Timers, ATimerCanKillItself) {
    g_timer_times.clear();
    g_self_kill_fires = 0;
    plat::use_manual_clock(true);
    plat::Window w = plat::create_window("FS98MAIN", nullptr);
    plat::set_timer(w, 500, 100, self_killing_timer);
    plat::set_timer(w, 502, 100, record_timer);
    // Both timers are due in the first round. Timer 500 fires once and removes itself, while 502
    // fires in each of the five rounds, including the one in which its neighbour went.
    for (int i = 0; i < 5; ++i) {
        plat::advance_clock(100);
        plat::run_due_timers();
    }
    EXPECT_EQ(g_self_kill_fires, 1);
    EXPECT_FALSE(plat::timer_exists(w, 500));
    EXPECT_EQ(g_timer_times.size(), 5u);   // its neighbour runs on
    plat::destroy_window(w);
    // Destroying a window takes its remaining timers with it, so no callback can arrive for a
    // window that is gone.
    EXPECT_FALSE(plat::timer_exists(w, 502));
}

// Puts the process id into the name prefix so that test runs side by side do not open each other's
// blocks. The mapping is removed in TearDown, so a block left by a failed assertion does not reach
// the next test.
class SharedMemory : public ::testing::Test {
protected:
    void SetUp() override {
        std::string prefix = "jexa_plattest_" + std::to_string(getpid()) + "_";
        setenv("JEXA_SHM_PREFIX", prefix.c_str(), 1);
    }
    void TearDown() override { plat::remove_file_mapping("Jexa737VIZ_SDK_QV_FileMappingObject"); }
};

TEST_F(SharedMemory, OpenOnlyWhatWasCreatedAndMapNoMoreThanTheBlock) {
    const char* name = "Jexa737VIZ_SDK_QV_FileMappingObject";
    EXPECT_EQ(plat::open_file_mapping(name), nullptr);

    plat::Mapping created = plat::create_file_mapping(name, 17);
    ASSERT_NE(created, nullptr);
    plat::Mapping opened = plat::open_file_mapping(name);
    ASSERT_NE(opened, nullptr);
    // The block holds 17 bytes, so a view of 18 is refused outright, not shortened.
    EXPECT_EQ(plat::map_view(opened, 18), nullptr);

    auto* writer = static_cast<uint8_t*>(plat::map_view(created, 17));
    auto* reader = static_cast<uint8_t*>(plat::map_view(opened, 0));   // 0: the whole block
    ASSERT_NE(writer, nullptr);
    ASSERT_NE(reader, nullptr);
    // Byte 16 is the last of the block. It reads 0 before anything is written, and the writer's
    // later change shows through the second handle because both views share the same memory.
    EXPECT_EQ(reader[16], 0);
    writer[0] = 1;
    writer[16] = 0xAB;
    EXPECT_EQ(reader[0], 1);
    EXPECT_EQ(reader[16], 0xAB);

    EXPECT_TRUE(plat::unmap_view(writer));
    // An address that is no longer mapped is refused, so unmapping twice is reported as a failure.
    EXPECT_FALSE(plat::unmap_view(writer));
    EXPECT_TRUE(plat::unmap_view(reader));
    EXPECT_TRUE(plat::close_mapping(opened));
    EXPECT_TRUE(plat::close_mapping(created));

    // Removing the name ends lookups by it. The two lines after the reopen check cover bad
    // arguments: a block of size 0 and a view of a null mapping both give null.
    plat::remove_file_mapping(name);
    EXPECT_EQ(plat::open_file_mapping(name), nullptr);
    EXPECT_EQ(plat::create_file_mapping(name, 0), nullptr);
    EXPECT_EQ(plat::map_view(nullptr, 1), nullptr);
}

TEST_F(SharedMemory, TheNamePrefixSeparatesProcesses) {
    const char* name = "Jexa737VIZ_SDK_QV_FileMappingObject";
    plat::Mapping m = plat::create_file_mapping(name, 17);
    ASSERT_NE(m, nullptr);
    // The value is copied into a string because the pointer from getenv may stop being valid once
    // setenv changes the variable.
    std::string prefix = std::getenv("JEXA_SHM_PREFIX");
    setenv("JEXA_SHM_PREFIX", (prefix + "other_").c_str(), 1);
    EXPECT_EQ(plat::open_file_mapping(name), nullptr);
    // The prefix has to be back before TearDown, which removes the mapping by its prefixed name.
    // The reopen that follows also shows that the prefix is read at each call, not once at start.
    setenv("JEXA_SHM_PREFIX", prefix.c_str(), 1);
    plat::Mapping again = plat::open_file_mapping(name);
    EXPECT_NE(again, nullptr);
    plat::close_mapping(again);
    plat::close_mapping(m);
}

// The sequence is that of the Windows C runtime, whose values must be matched exactly. The
// unseeded check comes first, since it relies on the generator not having been seeded or drawn
// from before; seeding with 1 then has to give 41 again.
TEST(CrtRand, TheWindowsSequence) {
    // Unseeded, the generator runs as if seeded with 1.
    EXPECT_EQ(plat::crt_rand(), 41);
    const int32_t expected[] = {41, 18467, 6334, 26500, 19169};
    plat::crt_srand(1);
    for (int32_t e : expected) EXPECT_EQ(plat::crt_rand(), e);
    plat::crt_srand(12345);
    for (int i = 0; i < 10000; ++i) {
        // 32767 is the largest value the Windows runtime's generator returns, so results fit in 15
        // bits.
        int32_t v = plat::crt_rand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
}

}  // namespace

namespace {
// Atomic because the worker clears it while the waiting thread may be asking frame_work_owed.
std::atomic<int> g_owed{0};
bool frame_work_owed() { return g_owed.load() > 0; }
}  // namespace

TEST(FrameWork, TheWaitEndsWhenTheThreadHasDoneItsWork) {
    EXPECT_TRUE(plat::wait_frame_work(0)) << "nothing registered";
    plat::set_frame_work_pending(frame_work_owed);
    g_owed = 1;
    std::thread worker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // The debt is cleared before the signal, so a waiter woken by frame_work_done asks the
        // predicate again and finds nothing owed.
        g_owed = 0;
        plat::frame_work_done();
    });
    EXPECT_TRUE(plat::wait_frame_work(5000));
    EXPECT_EQ(g_owed.load(), 0);
    worker.join();
    g_owed = 1;
    EXPECT_FALSE(plat::wait_frame_work(20)) << "still owed after the timeout";
    // g_owed is still 1 here. The last wait succeeds only because no predicate is registered any
    // more, not because the work was done.
    plat::set_frame_work_pending(nullptr);
    EXPECT_TRUE(plat::wait_frame_work(0));
}

namespace {

std::atomic<int> g_steps{0};
std::atomic<bool> g_stepping{false};
std::atomic<int> g_early_wakes{0};
std::atomic<bool> g_registered{false};
std::atomic<bool> g_finished_work{false};

// Counts 1 ms steps of the clock, as the render thread's pauses take them.
uint32_t step_counter(void*) {
    // The count goes up before the sleep, so a thread that has just reached its first sleep shows
    // 1, and each further millisecond of the clock adds one.
    while (g_stepping) {
        ++g_steps;
        plat::sleep_ms(1);
    }
    return 0;
}

bool steps_owed() { return g_steps.load() < 0; }

// Owes the frame work while g_steps is negative and does it only when woken for it.
uint32_t work_server(void*) {
    // The predicate is registered before g_registered is set, so the test moves on only when a
    // wait can already find this thread's debt.
    plat::set_frame_work_pending(steps_owed);
    g_registered = true;
    while (g_stepping) {
        if (g_steps < 0) {
            // What follows the owed part of the work still runs before the next frame.
            g_steps = 0;
            // From here the predicate already says that nothing is owed, but the thread is still
            // busy for 30 ms of real time. That gap tells a wait that ends with the debt from one
            // that ends when the thread sleeps again.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            g_finished_work = true;
        }
        // The result is false when the sleep was cut short for frame work, and those wakes are
        // counted.
        if (!plat::sleep_or_frame_work(100)) ++g_early_wakes;
    }
    plat::set_frame_work_pending(nullptr);
    return 0;
}

}  // namespace

TEST(ManualClock, AnAdvanceReturnsOnceTheSleepingThreadsTookTheirSteps) {
    plat::use_manual_clock(true);
    g_steps = 0;
    g_stepping = true;
    plat::Thread t = plat::thread_start(step_counter, nullptr);
    plat::advance_clock(0);   // waits for its first step and sleep
    EXPECT_EQ(g_steps.load(), 1);
    // Odd frames advance 55 ms and even ones 56, so a pair is 111. After frame 3 the count is 1 +
    // 111 + 55 = 167. An exact match needs the advance to wait until the thread has taken every
    // step.
    for (int frame = 1; frame <= 20; ++frame) {
        plat::advance_clock(frame % 2 ? 55 : 56);
        EXPECT_EQ(g_steps.load(), 1 + (frame / 2) * 111 + (frame % 2) * 55) << frame;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(g_steps.load(), 1 + 10 * 111) << "no step without the clock";
    g_stepping = false;
    plat::thread_join(t);   // the join ends its sleep
}

TEST(ManualClock, TheWaitForFrameWorkWakesTheThreadThatOwesIt) {
    plat::use_manual_clock(true);
    g_steps = 0;
    g_early_wakes = 0;
    g_stepping = true;
    plat::Thread t = plat::thread_start(work_server, nullptr);
    while (!g_registered) std::this_thread::yield();
    // Only 10 of the 100 ms pass, so the thread cannot wake by the clock during the wait below.
    // Its single early wake must come from wait_frame_work.
    plat::advance_clock(10);   // asleep until its 100 ms have passed on the clock
    g_steps = -1;
    g_finished_work = false;
    EXPECT_TRUE(plat::wait_frame_work(5000));
    EXPECT_EQ(g_steps.load(), 0);
    EXPECT_TRUE(g_finished_work.load()) << "the wait ends when the thread sleeps again";
    EXPECT_EQ(g_early_wakes.load(), 1);
    g_stepping = false;
    plat::thread_join(t);
}

namespace {

std::atomic<bool> g_child_ran{false};
std::atomic<bool> g_parent_saw_child{false};

uint32_t child_marks(void*) {
    g_child_ran = true;
    return 0;
}

// Waits for its child in real time, as a loader waits for a helper it started.
uint32_t parent_of_child(void*) {
    plat::Thread child = plat::thread_start(child_marks, nullptr);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!g_child_ran && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    // The flag is saved before the join, because a join lets a held thread begin. Reading it
    // afterwards would not show that the child ran beside its parent.
    g_parent_saw_child = g_child_ran.load();
    plat::thread_join(child);
    return 0;
}

}  // namespace

TEST(ManualClock, AThreadStartedBesideTheFramesFirstRunsAtTheNextAdvance) {
    plat::use_manual_clock(true);
    plat::hold_new_threads(true);
    g_steps = 0;
    g_stepping = true;
    plat::Thread t = plat::thread_start(step_counter, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(g_steps.load(), 0) << "it does not run beside its starter";
    plat::advance_clock(0);
    EXPECT_EQ(g_steps.load(), 1);
    g_stepping = false;
    plat::thread_join(t);

    g_steps = 0;
    // g_stepping is already false, so when the join lets this thread begin, it leaves its loop
    // without a step and the count stays 0.
    plat::Thread held = plat::thread_start(step_counter, nullptr);
    plat::thread_join(held);   // a join lets a thread that never ran begin and see its stop
    EXPECT_EQ(g_steps.load(), 0);

    g_child_ran = false;
    g_parent_saw_child = false;
    plat::Thread parent = plat::thread_start(parent_of_child, nullptr);
    plat::advance_clock(0);   // the parent's step holds its child's whole run
    EXPECT_TRUE(g_parent_saw_child.load()) << "a thread started by a thread of the clock runs at once";
    plat::thread_join(parent);

    plat::hold_new_threads(false);
    g_steps = 0;
    g_stepping = true;
    plat::Thread free = plat::thread_start(step_counter, nullptr);
    // The wait is in real time with a limit of five seconds, since the thread starts without any
    // advance. Its first sleep then waits for the manual clock, which holds the count at 1.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (g_steps == 0 && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    EXPECT_EQ(g_steps.load(), 1) << "without the hold it runs to its first sleep at once";
    g_stepping = false;
    plat::thread_join(free);
}

TEST(ManualClock, CalendarTimeRunsFromTheEpochTheHostSet) {
    const auto real = static_cast<int64_t>(std::time(nullptr));
    // The difference is taken in signed 64 bits so that it may be negative, and two seconds are
    // allowed because the clocks are read at different moments.
    EXPECT_LE(std::llabs(static_cast<int64_t>(plat::time_seconds()) - real), 2) << "the real time by default";
    plat::use_manual_clock(true);
    EXPECT_LE(std::llabs(static_cast<int64_t>(plat::time_seconds()) - real), 2) << "no epoch set: still the real time";
    plat::set_manual_epoch(1000);
    EXPECT_EQ(plat::time_seconds(), 1000u);
    // Whole seconds are cut, not rounded: 1000 s plus 1999 ms reads 1001, and one more millisecond
    // makes it 1002.
    plat::advance_clock(1999);
    EXPECT_EQ(plat::time_seconds(), 1001u);
    plat::advance_clock(1);
    EXPECT_EQ(plat::time_seconds(), 1002u);
    plat::use_manual_clock(false);
    EXPECT_LE(std::llabs(static_cast<int64_t>(plat::time_seconds()) - real), 2) << "the real clock again";
}
