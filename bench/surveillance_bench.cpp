// TCAS: the frame step with a full list in flight, turning (target 15 us); the one-second tick merging a full
// 96-slot table of converging traffic and evaluating every target (target 0.3 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "platform/ipc.h"
#include "sim/ipc_link.h"

#include "base/geodesy.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "surveillance/surveillance.h"
#include "surveillance/tcas_threats.h"
#include "surveillance/tcas_traffic.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/radio_panels.h"

namespace {

constexpr LatLon kOwn{47.2, -122.3};

// Own aircraft at 15,000 ft with its IRS navigating, and 96 aircraft around it within 8 NM, 2,000 ft.
void traffic_around(double seconds) {
    g_ipc_traffic_enabled = 1;
    g_irs_state[0] = IrsState::kNavigating;
    g_position = kOwn;
    g_adr_altitude_valid[0] = g_irs_vs_valid[0] = 1;
    g_tok_altitude.value.n = 15000;
    g_tcas_mode = TcasMode::kTaRa;
    g_on_ground[0] = 0;
    for (int i = 0; i < kIpcTrafficSlots; ++i) {
        IpcTrafficSlot& s = g_ipc_traffic_table[i];
        s = IpcTrafficSlot{};
        const LatLon p = gc_destination(&kOwn, i * 37 % 360, 0.5 + i % 16 * 0.5 - seconds * 0.05);
        s.id = static_cast<uint32_t>(i + 1);
        s.latitude = static_cast<float>(p.lat);
        s.longitude = static_cast<float>(p.lon);
        s.altitude = static_cast<float>(15000 + (i % 9 - 4) * 250 + seconds * (i % 3 - 1) * 10);
        std::snprintf(s.callsign, sizeof s.callsign, "JXA%03d", i);
    }
}

void BM_TcasFrameUpdate(benchmark::State& state) {
    traffic_around(0);
    tcas_merge_table();
    g_tok_ground_speed.value.n = 280;
    g_irs_heading = 340;
    token_record(kTokTurnRate)->value.n = 350;
    for (auto _ : state) tcas_frame_update();
    tcas_free_traffic();
}
BENCHMARK(BM_TcasFrameUpdate)->Unit(benchmark::kMicrosecond);

// The simulator's side of the link: the table the last set-up wrote.
class TableServer : public plat::ipc::Server {
public:
    IpcTrafficSlot table[kIpcTrafficSlots];
    bool on_open(uint32_t* version) override {
        *version = 10;
        return true;
    }
    void on_read(uint32_t offset, uint32_t size, void* destination) override {
        if (offset == kIpcTrafficTable && size == sizeof table) std::memcpy(destination, table, size);
    }
    void on_write(uint32_t, uint32_t, const void*) override {}
};

void BM_TcasTimerTick96(benchmark::State& state) {
    static TableServer server;
    plat::ipc::register_server(&server);
    ipc_link_open();
    double t = 0;
    auto serve = [&] {
        traffic_around(t);
        std::memcpy(server.table, g_ipc_traffic_table, sizeof server.table);
        t = t >= 8 ? 0 : t + 1;
    };
    for (int i = 0; i < 8; ++i) {   // past every target's hold
        serve();
        tcas_timer_tick(nullptr, 0, 502, 0);
    }
    for (auto _ : state) {
        state.PauseTiming();
        serve();
        state.ResumeTiming();
        tcas_timer_tick(nullptr, 0, 502, 0);
    }
    tcas_free_traffic();
    ipc_link_close();
    plat::ipc::register_server(nullptr);
}
BENCHMARK(BM_TcasTimerTick96)->Unit(benchmark::kMicrosecond);

}  // namespace
