// Runway awareness: keeps the nearest airport's map loaded, finds the runway the aircraft is on, lined up with
// or approaching, speaks its advisories word by word, and computes the two overrun alerts.
#pragma once
#include <cstdint>

#include "base/geodesy.h"
#include "platform/win.h"

enum RaasWord : uint8_t {
    kRaasNone = 0, kRaasBlank = 1, kRaasDigit0 = 2,   // digits 0..9 are 2..11
    kRaas30 = 12, kRaasHundred = 13, kRaasThousand = 14, kRaasApproaching = 15, kRaasCautionOnTaxiway = 16,
    kRaasCautionShortRunway = 17, kRaasCenter = 18, kRaasFeet = 19, kRaasLeft = 20, kRaasMeter = 21,
    kRaasOnRunway = 22, kRaasRemaining = 23, kRaasRight = 24, kRaasRunways = 25, kRaasAvailable = 26,
};
constexpr int32_t kRaasQueueSize = 12;

struct RaasWordEntry {
    uint8_t started;
    uint8_t word;
    uint8_t wait;   // updates after the word starts before its end is polled
};
struct RaasWordQueue {
    int32_t count;
    RaasWordEntry entries[kRaasQueueSize];
};

extern char g_airport_map_request[6];
extern plat::Thread g_airport_map_thread;
extern int32_t g_raas_delay;
extern uint8_t g_raas_unit;                 // 0 metres, 1 feet
extern int32_t g_raas_rto_state;            // 0, 1 take-off roll, 2 rejected
extern double g_raas_max_ground_speed;
extern int32_t g_raas_landing_roll;
extern int32_t g_raas_hold_timer;           // updates; -1 idle
extern LatLon g_raas_hold_position;
extern int32_t g_raas_rto_distance, g_raas_landing_distance;   // the last rounded hundreds spoken
extern uint8_t g_raas_max_brakes, g_raas_overrun;
extern uint8_t g_raas_on_runway, g_raas_aligned;
extern char g_raas_runway_id[5];
extern int32_t g_raas_short_remaining;      // hundreds of metres
extern int32_t g_raas_approach_count, g_raas_approach_length;
extern RaasWordQueue g_raas_request, g_raas_playing;
extern int32_t g_raas_play_index;           // kRaasQueueSize: finished
extern uint8_t g_raas_replay;

// Waits for a running map load with g_state_mutex (held once by the caller) released: the loader takes it to
// publish its map.
void airport_map_join_loader();

// Hundreds rounded for speaking: feet 0, 5, 10, 20 .. 90; metres 0, 1, 3, 6 .. 99.
int32_t raas_round_distance(bool feet, int32_t hundreds);
