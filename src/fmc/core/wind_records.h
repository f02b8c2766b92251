// The uplinked winds: one record per waypoint (or T/D or airport) in reception order, with up to 12 levels,
// and the request records of the outside weather program's connector. Records only.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
// The connector's level record: it fills everything after the altitude.
struct WindLevel {
    int32_t alt;           // feet; -1000 not in use
    double pressure;       // hPa
    double temperature;    // deg C
    double wind_dir;       // degrees; -1000 not read
    double wind_speed;     // knots; -1000 not read
};
// One position of a connector query.
struct AtmosphereRequest {
    double lat, lon;
    int32_t zero;
    WindLevel* levels;
    int32_t level_count;
};
#pragma pack(pop)
static_assert(sizeof(WindLevel) == 36);
static_assert(sizeof(AtmosphereRequest) == 32);

constexpr int kWindLevels = 12;
constexpr int kWindNameSize = 20;

struct WindRecord {
    char name[kWindNameSize];
    int32_t level_count;   // levels in use, from the first
    WindLevel levels[kWindLevels];
    WindRecord* prev;
    WindRecord* next;
};

// The list the last reception left; replaced under the state lock by each new one. Read on the simulator
// thread only at a LOAD.
extern WindRecord* g_uplink_winds;

// The destination weather for the EFB: 0 RTE 1's destination, 1 RTE 2's.
struct DestinationWeather {
    int32_t valid;          // weather for the airport was obtained
    int32_t status;         // 1 airport usable, 2 no usable airport, 3 no data returned, 4 query failed
    char ident[32];
    int32_t alt;
    double pressure, temperature, wind_dir, wind_speed;
};
extern DestinationWeather g_dest_weather[2];
