// The IPC link to the simulator's offset table.
#pragma once
#include <cstdint>

extern uint8_t g_ipc_open;
extern uint8_t g_ipc_exchange_enabled;
extern uint8_t g_ipc_traffic_enabled;

// Opens the link at start-up; the exchange and traffic use need a simulator version of 9 or more.
void ipc_link_open();
void ipc_link_close();
void ipc_frame_exchange();
