// The simulator's traffic table as any bytes, tick after tick: the list keeps at most one target a slot, every
// target and advisory limit stays finite, and no sanitizer reports.
#include <cmath>
#include <cstring>

#include "fuzz_support.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "surveillance/attitude_alert_records.h"
#include "surveillance/tcas_threats.h"
#include "surveillance/tcas_traffic.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/radio_panels.h"

namespace {

bool finite_or_none(double limit) { return std::isfinite(limit); }

void check_list() {
    int n = 0;
    const TrafficTarget* prev = nullptr;
    for (const TrafficTarget* t = g_traffic; t; prev = t, t = t->next) {
        FUZZ_CHECK(++n <= kIpcTrafficSlots);
        FUZZ_CHECK(t->prev == prev);
        FUZZ_CHECK(std::isfinite(t->latitude) && std::isfinite(t->longitude) && std::isfinite(t->altitude));
        FUZZ_CHECK(std::isfinite(t->vertical_speed) && std::isfinite(t->closure_rate) && std::isfinite(t->ra_strength));
        FUZZ_CHECK(std::memchr(t->callsign, '\0', sizeof t->callsign) != nullptr);
        FUZZ_CHECK(t->threat_class >= kTrafficNone && t->threat_class <= kTrafficResolution);
    }
    FUZZ_CHECK(finite_or_none(g_ra_climb_vs) && finite_or_none(g_ra_descend_vs));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool saved = (fuzz::save_module_state(&g_traffic), true);
    (void)saved;
    fuzz::restore_module_state();
    g_ipc_traffic_enabled = 1;
    g_irs_state[0] = IrsState::kNavigating;
    g_position = LatLon{47.0, -122.0};
    g_adr_altitude_valid[0] = g_irs_vs_valid[0] = 1;
    g_tcas_mode = TcasMode::kTaRa;
    g_on_ground[0] = 0;
    // The first byte sets the own altitude band, so that every sensitivity level is reached.
    fuzz::Reader in{data, size};
    g_tok_altitude.value.n = in.byte() * 200.0;
    constexpr size_t kTable = sizeof g_ipc_traffic_table;
    for (int tick = 0; in.left > 0 && tick < 64; ++tick) {
        const size_t n = in.left < kTable ? in.left : kTable;
        // A short last table keeps the bytes of the one before beyond its end, as a partly refreshed table would.
        std::memcpy(g_ipc_traffic_table, in.p, n);
        in.p += n;
        in.left -= n;
        tcas_merge_table();
        check_list();
    }
    tcas_free_traffic();
    tcas_reset_outputs();
    return 0;
}
