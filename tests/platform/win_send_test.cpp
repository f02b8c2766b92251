// A message sent from another thread than its window's reaches the window on the window's thread, through that
// thread's hooks, and only when that thread pumps; its sender waits for the answer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/win.h"

namespace win_send_test {

std::thread::id g_proc_thread, g_hook_thread;
std::atomic<int> g_delivered{0};
plat::Hook g_hook = nullptr;

intptr_t proc(plat::Window, uint32_t, uintptr_t wparam, intptr_t) {
    g_proc_thread = std::this_thread::get_id();
    ++g_delivered;
    return static_cast<intptr_t>(wparam) * 2;
}

intptr_t hook(int32_t code, uintptr_t wparam, intptr_t lparam) {
    g_hook_thread = std::this_thread::get_id();
    return plat::call_next_hook(g_hook, code, wparam, lparam);
}

struct Send {
    plat::Window window;
    uintptr_t value;
    std::atomic<intptr_t> answer{-1};
    std::atomic<bool> returned{false};
    int32_t steps_after = 0;   // clock steps the sender took after its answer
};

uint32_t sender(void* arg) {
    auto* s = static_cast<Send*>(arg);
    s->answer = plat::send_message(s->window, plat::kWmCopyData, s->value, 0);
    s->returned = true;
    s->steps_after = 1;
    return 0;
}

class CrossThreadSend : public ::testing::Test {
protected:
    void SetUp() override {
        g_delivered = 0;
        window_ = plat::create_window("FS98MAIN", proc);
        g_hook = plat::set_windows_hook(plat::kHookCallWndProc, hook);
    }
    void TearDown() override {
        plat::unhook_windows_hook(g_hook);
        plat::destroy_window(window_);
        plat::use_manual_clock(false);
    }
    plat::Window window_ = nullptr;
};

TEST_F(CrossThreadSend, WaitsForThePumpAndRunsOnTheWindowsThread) {
    Send s{window_, 21};
    std::thread t([&] { sender(&s); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(g_delivered.load(), 0) << "nothing runs before the window's thread pumps";
    EXPECT_FALSE(s.returned.load()) << "the sender waits for its answer";
    while (!s.returned.load()) plat::run_due_timers();
    t.join();
    EXPECT_EQ(s.answer.load(), 42);
    EXPECT_EQ(g_delivered.load(), 1);
    EXPECT_EQ(g_proc_thread, std::this_thread::get_id());
    EXPECT_EQ(g_hook_thread, std::this_thread::get_id()) << "the window thread's hooks see it";
}

TEST_F(CrossThreadSend, ASenderOnTheManualClockNeverHoldsUpTheAdvance) {
    plat::use_manual_clock(true);
    Send s{window_, 5};
    plat::Thread t = plat::thread_start(sender, &s);
    // The advance returns although the sender is still waiting: the loop that answers it runs after it.
    ASSERT_TRUE(plat::advance_clock(55));
    EXPECT_FALSE(s.returned.load());
    plat::pump_sent_messages();
    // The pump returned only once the sender had run on to its end.
    EXPECT_TRUE(s.returned.load());
    EXPECT_EQ(s.steps_after, 1);
    EXPECT_EQ(s.answer.load(), 10);
    plat::thread_join(t);
}

TEST_F(CrossThreadSend, AJoinOnTheWindowsThreadAnswersTheSender) {
    Send s{window_, 3};
    plat::Thread t = plat::thread_start(sender, &s);
    plat::thread_join(t);   // would never end if the join did not take the sender's message
    EXPECT_EQ(s.answer.load(), 6);
}

TEST_F(CrossThreadSend, AWindowDestroyedFirstAnswersZero) {
    Send s{window_, 4};
    std::thread t([&] { sender(&s); });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    plat::destroy_window(window_);
    window_ = nullptr;
    t.join();
    EXPECT_EQ(s.answer.load(), 0);
    EXPECT_EQ(g_delivered.load(), 0);
}

}  // namespace win_send_test
