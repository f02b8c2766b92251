/*
 * Runs small tasks on a crew of threads and judges the crew by what they leave behind. Each task
 * notes its argument and its thread in shared records, which a test reads once wait() has
 * returned, the crew is gone, or the poster has run the task itself. The records are globals, so
 * they are reset while no task is running.
 */
#include "base/work_crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// Guards the two records below while tasks on several threads write them.
std::mutex g_mutex;
std::vector<int32_t> g_ran;                  // args, in the order they ran
std::vector<std::thread::id> g_thread_of;    // by arg
std::atomic<int32_t> g_slow_done{0};

void note(int32_t arg) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_ran.push_back(arg);
    // The argument is an index, so it must be below the size last given to reset().
    g_thread_of[size_t(arg)] = std::this_thread::get_id();
}

void slow(int32_t arg) {
    // The delay keeps tasks unfinished when the poster reaches wait() or the crew's end, so
    // returning too early would show in g_slow_done.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    note(arg);
    g_slow_done.fetch_add(1);
}

void reset(size_t args) {
    g_ran.clear();
    g_thread_of.assign(args, std::thread::id());
    g_slow_done = 0;
}

}  // namespace

TEST(WorkCrew, EachLaneRunsItsTasksInOrderOnOneThreadAndWaitEndsAfterAll) {
    reset(12);
    WorkCrew crew(3);
    ASSERT_EQ(crew.threads(), 3);
    for (int32_t i = 0; i < 12; ++i) crew.post(i, slow, i);   // lanes 0, 1, 2, 0, 1, 2...
    crew.wait();
    EXPECT_EQ(g_slow_done.load(), 12);
    std::set<std::thread::id> threads;
    for (int32_t lane = 0; lane < 3; ++lane) {
        for (int32_t i = lane; i < 12; i += 3) EXPECT_EQ(g_thread_of[size_t(i)], g_thread_of[size_t(lane)]) << i;
        threads.insert(g_thread_of[size_t(lane)]);
        // Lanes interleave in g_ran, so order is checked per lane: lane 1 must give 1, 4, 7, 10.
        std::vector<int32_t> order;
        for (int32_t a : g_ran)
            if (a % 3 == lane) order.push_back(a);
        EXPECT_EQ(order, (std::vector<int32_t>{lane, lane + 3, lane + 6, lane + 9}));
    }
    EXPECT_EQ(threads.size(), 3u) << "the lanes run beside each other";
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    // A lane past the crew's size, or below zero, wraps; the crew serves a second batch after a wait.
    reset(2);
    crew.post(7, note, 0);
    crew.post(-1, note, 1);
    crew.wait();
    EXPECT_EQ(g_ran.size(), 2u);
    crew.post(0, nullptr, 0);   // no task: nothing to wait for
    crew.wait();
}

TEST(WorkCrew, WithoutThreadsThePosterRunsEachTaskAtOnce) {
    reset(2);
    WorkCrew crew(0);
    EXPECT_EQ(crew.threads(), 0);
    crew.post(1, note, 1);
    EXPECT_EQ(g_ran, std::vector<int32_t>{1});
    EXPECT_EQ(g_thread_of[1], std::this_thread::get_id());
    crew.wait();
    // The number depends on the machine, so just its bounds are checked.
    EXPECT_GE(WorkCrew::spare_threads(3), 0);
    EXPECT_LE(WorkCrew::spare_threads(3), 3);
    EXPECT_EQ(WorkCrew::spare_threads(0), 0);
    EXPECT_EQ(WorkCrew::spare_threads(-2), 0);
}

TEST(WorkCrew, ACrewThatGoesFinishesWhatWasPosted) {
    reset(6);
    {
        // The inner block destroys the crew without a wait(), before the count is read.
        WorkCrew crew(2);
        for (int32_t i = 0; i < 6; ++i) crew.post(i, slow, i);
    }
    EXPECT_EQ(g_slow_done.load(), 6);
}
