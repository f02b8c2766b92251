/*
 * Runs posted tasks on worker threads, with one queue per lane and one mutex over all of them.
 * post() counts a job and wakes its lane, run() takes that lane's jobs in order and counts each
 * down, and wait() sleeps until the count is zero.
 */
#include "base/work_crew.h"

#include <algorithm>
#include <system_error>

WorkCrew::WorkCrew(int32_t threads) {
    for (int32_t i = 0; i < threads; ++i) {
        Lane& lane = lanes_.emplace_back();
        try {
            lane.thread = std::thread([this, &lane] { run(lane); });
        } catch (const std::system_error&) {
            lanes_.pop_back();   // the lanes started carry the work; with none the poster does
            break;
        }
    }
}

WorkCrew::~WorkCrew() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    for (Lane& lane : lanes_) lane.work.notify_all();
    for (Lane& lane : lanes_) lane.thread.join();
}

int32_t WorkCrew::spare_threads(int32_t most) {
    // The core count may be reported as 0 when unknown; the clamp then turns -1 into no helpers.
    const int32_t cores = static_cast<int32_t>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, std::max(most, 0));
}

void WorkCrew::post(int32_t lane, Task task, int32_t arg) {
    if (!task) return;
    if (lanes_.empty()) {
        task(arg);
        return;
    }
    // Negative lanes fold without overflow: -1 becomes 0, -2 becomes 1.
    Lane& l = lanes_[static_cast<size_t>(lane < 0 ? -(lane + 1) : lane) % lanes_.size()];
    {
        std::lock_guard<std::mutex> lock(mutex_);
        l.queue.push_back(Job{task, arg});
        ++unfinished_;
    }
    l.work.notify_one();
}

void WorkCrew::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return unfinished_ == 0; });
}

void WorkCrew::run(Lane& lane) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Jobs still queued are done before the crew stops: their poster may be waiting for them.
        lane.work.wait(lock, [&] { return stop_ || !lane.queue.empty(); });
        if (lane.queue.empty()) return;
        const Job job = lane.queue.front();
        lane.queue.pop_front();
        // Released during the task, so the poster and the other lanes can go on.
        lock.unlock();
        job.task(job.arg);
        lock.lock();
        // Counted down after the task returns, so wait() covers running jobs too.
        if (--unfinished_ == 0) done_.notify_all();
    }
}
