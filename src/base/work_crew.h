// A few threads that run the tasks one thread posts beside it, until it waits for them all at a point of its
// choosing. Each task goes to the lane its poster names, so that work which keeps per-thread state (caches,
// scratch surfaces) finds it again; a crew of no threads runs each task on the poster as it is posted.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class WorkCrew {
public:
    using Task = void (*)(int32_t arg);

    // Up to `threads` lanes, fewer when some cannot be started.
    explicit WorkCrew(int32_t threads);
    ~WorkCrew();
    WorkCrew(const WorkCrew&) = delete;
    WorkCrew& operator=(const WorkCrew&) = delete;

    // The lane is taken modulo the crew's size.
    void post(int32_t lane, Task task, int32_t arg);
    void wait();   // until every task posted so far has ended
    int32_t threads() const { return static_cast<int32_t>(lanes_.size()); }

    // The helpers a machine can spare beside the thread that posts, up to `most`: none on one core.
    static int32_t spare_threads(int32_t most);

private:
    struct Job {
        Task task;
        int32_t arg;
    };
    struct Lane {
        std::condition_variable work;
        std::deque<Job> queue;
        std::thread thread;
    };
    void run(Lane& lane);

    std::mutex mutex_;
    std::condition_variable done_;
    int32_t unfinished_ = 0;   // posted and not ended
    bool stop_ = false;
    std::deque<Lane> lanes_;   // a deque: a lane never moves while its thread runs
};
