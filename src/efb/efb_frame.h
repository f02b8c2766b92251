// The EFB's step on the simulator's thread each active update: the payload stations' arms from aircraft.cfg,
// the units' surfaces and state machines, and the upkeep of the chart service's access token.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/win.h"

// The token schedule's state word: below 0 a frame countdown before the expiry is read (-1, -2, ...), 0 while a
// refresh runs, kTokenScheduled while g_chart_token_refresh_at (ms on the EFB's 64-bit clock) is the refresh time.
constexpr int32_t kTokenCountdownStart = -1;
constexpr int32_t kTokenRefreshing = 0;
constexpr int32_t kTokenScheduled = 2;
extern std::atomic<int32_t> g_chart_token_state;
extern int64_t g_chart_token_refresh_at;
extern uint8_t g_efb_window_open[2];   // each unit's panel window, as this update found it

void efb_frame_update();
// The simulator's empty weight, payload station count and names.
void read_payload_stations();
// The field'th comma-separated number of an aircraft.cfg value (quotes read as blanks); 0 without one.
double efb_station_field(const char* text, int field);
// Milliseconds since start on a clock that does not wrap.
int64_t efb_clock_ms();
uint32_t chart_token_refresh_thread(void*);
// Joins a running token refresh; the caller holds the state lock.
void chart_token_refresh_join();
