// The IPC link to the simulator's offset table.
#pragma once
#include <cstdint>

// Offsets of the simulator's table that the module uses.
constexpr uint32_t kIpcSimRate = 0x0C1A;          // i16, simulation rate x 256
constexpr uint32_t kIpcTransponderStandby = 0x7B91;
constexpr uint32_t kIpcTransponderIdent = 0x7B93;
constexpr uint32_t kIpcTrafficTable = 0xF080;     // 96 slots of 40 bytes

extern uint8_t g_ipc_open;
extern uint8_t g_ipc_exchange_enabled;
extern uint8_t g_ipc_traffic_enabled;

// Opens the link at start-up; the exchange and traffic use need a simulator version above 8.
void ipc_link_open();
void ipc_link_close();
// Reads the simulation rate into the mirror every update while the exchange is enabled.
void ipc_frame_exchange();
