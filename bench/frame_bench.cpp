// Cost of one simulator update through the System gauge: the scheduler, the mirror and the whole chain.
#include <benchmark/benchmark.h>

#include <atomic>

#include "frame/gauge_table.h"
#include "platform/win.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "support/fake_sim.h"

static void BM_SystemPreUpdate(benchmark::State& state) {
    fake::Sim sim;
    ImportTable.entries[0].table = &sim.api;
    plat::GaugeHeader system = *Linkage.gauges[0];
    system.parameters = "NORMAL_8";
    system.gauge_callback(&system, plat::kServicePreUpdate, 0);
    for (auto _ : state) {
        sim.tick();
        system.gauge_callback(&system, plat::kServicePreUpdate, 0);
    }
    module_deinit();
}
BENCHMARK(BM_SystemPreUpdate);

// The headless host's hand-over between frames: the clock's advance and the wait for frame work, with the
// render thread started as `proc`; `owe` makes each frame owe it work first. Aim: under 0.1 ms.
namespace {
std::atomic<bool> g_idle_stop{false};
std::atomic<int> g_work_owed{0};

bool nothing_owed() { return false; }
uint32_t idle_render_thread(void*) {
    plat::set_frame_work_pending(nothing_owed);
    while (!g_idle_stop.load()) plat::sleep_or_frame_work(60000);
    plat::set_frame_work_pending(nullptr);
    return 0;
}

// Serves the owed work and sleeps again, so that the host's wait ends on that, not on a later look.
bool work_owed() { return g_work_owed.load() > 0; }
uint32_t serving_render_thread(void*) {
    plat::set_frame_work_pending(work_owed);
    while (!g_idle_stop.load()) {
        if (g_work_owed.load() > 0) {
            g_work_owed = 0;
            plat::frame_work_done();
        }
        plat::sleep_or_frame_work(60000);
    }
    plat::set_frame_work_pending(nullptr);
    return 0;
}

void hand_over(benchmark::State& state, plat::ThreadProc proc, bool owe) {
    plat::use_manual_clock(true);
    g_idle_stop = false;
    g_work_owed = 0;
    plat::Thread t = plat::thread_start(proc, nullptr);
    plat::advance_clock(1);   // until it sleeps
    for (auto _ : state) {
        if (owe) g_work_owed = 1;
        if (!plat::advance_clock(55) || !plat::wait_frame_work(1000)) state.SkipWithError("the hand-over stalled");
    }
    g_idle_stop = true;
    plat::advance_clock(120000);
    plat::thread_join(t);
    plat::use_manual_clock(false);
    state.SetLabel("aim 0.1 ms");
}
}  // namespace

static void BM_FrameHandOverNothingOwed(benchmark::State& state) { hand_over(state, idle_render_thread, false); }
BENCHMARK(BM_FrameHandOverNothingOwed)->Unit(benchmark::kMicrosecond);

static void BM_FrameHandOverWorkOwed(benchmark::State& state) { hand_over(state, serving_render_thread, true); }
BENCHMARK(BM_FrameHandOverWorkOwed)->Unit(benchmark::kMicrosecond);
