// One airport's surface from its map file: runways, taxiway points, taxiways, aprons, helipads, parkings, read
// on a worker thread into a record of its own and swapped into the shared record in one step.
#pragma once
#include <atomic>
#include <cstdint>

struct MapRunway {
    char primary_id[5];     // at most 4 characters; a longer value keeps its first 4
    char secondary_id[5];
    uint8_t closed;
    double length, width;   // metres
    double lat, lon;        // centre
    double heading;         // true, primary end toward secondary end
    double primary_offset, secondary_offset;
    double primary_blast_pad, secondary_blast_pad;
    double primary_overrun, secondary_overrun;
    MapRunway* next;
    MapRunway* prev;
};

struct MapPoint {
    int32_t index;   // the section number
    int32_t hold_short;
    double lat, lon;
    MapPoint* next;
    MapPoint* prev;
};

struct MapTaxiway {
    char name[16];
    int32_t index;
    int32_t type;
    double width;   // as the file gives it
    int32_t start_index;
    double start_lat, start_lon;
    uint8_t start_hold_short;
    int32_t end_index;
    double end_lat, end_lon;
    uint8_t end_hold_short;
    MapTaxiway* next;
    MapTaxiway* prev;
};

// An apron is its first corner in the chain of aprons, its further corners behind it.
struct MapApronPoint {
    double lat, lon;
    MapApronPoint* next_corner;
    MapApronPoint* prev_corner;
    MapApronPoint* next_apron;
    MapApronPoint* prev_apron;
};

struct MapHelipad {
    double lat, lon;
    MapHelipad* next;
    MapHelipad* prev;
};

struct MapParking {
    char name[16];
    double lat, lon;
    int32_t type;
    MapParking* next;
    MapParking* prev;
};

struct AirportMap {
    char ident[6] = "";
    int32_t runways = 0, points = 0, taxiways = 0, aprons = 0, helipads = 0, parkings = 0;
    double lat = -200.0, lon = -200.0;
    MapRunway* runway_list = nullptr;
    MapPoint* point_list = nullptr;
    MapTaxiway* taxiway_list = nullptr;
    MapApronPoint* apron_list = nullptr;
    MapHelipad* helipad_list = nullptr;
    MapParking* parking_list = nullptr;
};

extern AirportMap g_airport_map;
extern uint8_t g_airport_map_state;               // 0 none, 1 loaded, 2 file missing
extern std::atomic<uint8_t> g_airport_map_loading;   // 1 from before the loader starts until it has ended

// Which runway sections become nodes: the runway awareness walks only runways it can measure, while the EFB's
// map keeps one node per declared section, unset values and all.
enum class MapRunwayNodes : uint8_t { kUsableOnly, kAsDeclared };

// Reads the map file of an airport ident into `out` (emptied first); false when the file cannot be opened or
// the ident is not 1 to 5 letters and digits. Counts are 0..65535 and equal the lengths of their lists; the
// aprons' corners number 65535 at most in all.
bool airport_map_read(const char* ident, AirportMap* out, MapRunwayNodes runways = MapRunwayNodes::kUsableOnly);
// The loader thread's procedure: `arg` is a heap copy of the ident (new char[6]), freed here. The caller sets
// g_airport_map_loading before starting it; the read map is swapped in under g_state_mutex.
uint32_t airport_map_load_thread(void* arg);
void airport_map_free(AirportMap* map);
