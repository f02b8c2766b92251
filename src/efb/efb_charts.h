// The chart service's link: the sign-in and the airport requests run the client's blocking calls on threads
// of their own, which the EFB keeps so that they end before the client or the units they write go.
#pragma once
#include <cstdint>

struct EfbUnit;

constexpr int32_t kChartNotConnected = 0;
constexpr int32_t kChartNoClient = 1;
constexpr int32_t kChartConnecting = 2;
constexpr int32_t kChartConnected = 3;

// Thread procedures: the unit's chart_thread_unit, a slot's ChartAirportSlot. Each returns 0.
uint32_t chart_init_thread(void* unit_index);
uint32_t chart_read_icao_thread(void* slot_request);

// Starts the unit's sign-in (after the unit's previous one has ended).
void chart_connect_start(EfbUnit* unit);
// Starts the request of the unit's slot for its chart_slot_requests entry (after that slot's previous one).
void chart_request_start(EfbUnit* unit, int32_t slot);
// Waits for every sign-in and request thread; the caller holds the state lock once.
void chart_threads_join();
