/*
 * Opens and closes the simulator link and keeps its three flags in step: a failed open leaves them
 * untouched, and a close clears them all.
 */
#include "frame/ipc_link.h"

#include "platform/ipc.h"

uint8_t g_ipc_open = 0;
uint8_t g_ipc_exchange_enabled = 0;
uint8_t g_ipc_traffic_enabled = 0;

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
    if (!g_ipc_open) return;
    g_ipc_open = 0;
    plat::ipc::close();
    g_ipc_exchange_enabled = 0;
    g_ipc_traffic_enabled = 0;
}

void ipc_frame_exchange() {}
