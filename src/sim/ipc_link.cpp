/*
 * Opens and closes the IPC link and reads the simulation rate through it. The exchange does
 * nothing unless opening succeeded with a recent enough version.
 */
#include "sim/ipc_link.h"
#include "base/load_values.h"

#include <cstdlib>

#include "sim/sim_mirror.h"
#include "platform/ipc.h"


void ipc_link_open() {
    uint32_t version = 0;
    if (!plat::ipc::open(&version)) return;
    g_ipc_open = 1;
    if (version >= 9) {
        g_ipc_exchange_enabled = 1;
        g_ipc_traffic_enabled = 1;
    }
}

void ipc_link_close() {
    // Makes a second close, or one after a failed open, do nothing.
    if (!g_ipc_open) return;
    g_ipc_open = 0;
    plat::ipc::close();
    g_ipc_exchange_enabled = 0;
    g_ipc_traffic_enabled = 0;
}

namespace {
// The rate as last read; a failed exchange leaves it, so the rate holds.
int16_t g_ipc_rate_raw = 256;
}  // namespace

void ipc_frame_exchange() {
    if (!g_ipc_exchange_enabled) return;
    plat::ipc::read(kIpcSimRate, sizeof g_ipc_rate_raw, &g_ipc_rate_raw);
    plat::ipc::process();
    g_sim_rate_token.previous = g_sim_rate_token.value;
    // The raw rate counts in 1/256: 512 gives 2.0 and 128 gives 0.5.
    g_sim_rate_token.value.n = std::abs(static_cast<int32_t>(g_ipc_rate_raw)) / 256.0;
    g_sim_rate = g_sim_rate_token.value.n;
}

LOAD_VALUES(g_ipc_rate_raw)
