// The simulator's state as its links last reported it: SimConnect's events and data definition 0, the IPC
// table's switches. Records only, for every layer that reads them.
#pragma once
#include <cstdint>

#include "platform/simconnect.h"

#pragma pack(push, 1)
struct SimLatLonAlt {
    double latitude;
    double longitude;
    double altitude;
};
// Data definition 0 as the simulator delivers it.
struct SimConnectAircraftData {
    double rotation_x;
    double rotation_y;
    double rotation_z;
    int32_t slew_active;
    int32_t time_of_day;
    SimLatLonAlt vor[2];
    SimLatLonAlt gs1;
    double raw_glide_slope1;
    double localizer1;
    SimLatLonAlt gs2;
    double raw_glide_slope2;
    double localizer2;
    double wind_x;
    double wind_z;
    double wind_y;
    char title[256];
    char atc_id[32];
    int32_t gpu_active;
    int32_t gpu_switch;
    int32_t com_8333[2];
    int32_t com_active_hz[2];
    int32_t com_standby_hz[2];
    double steer_input;
    int32_t unlimited_fuel;
};
#pragma pack(pop)
static_assert(sizeof(SimConnectAircraftData) == 516);
static_assert(__builtin_offsetof(SimConnectAircraftData, title) == 184);
static_assert(__builtin_offsetof(SimConnectAircraftData, atc_id) == 440);
static_assert(__builtin_offsetof(SimConnectAircraftData, steer_input) == 504);

// Data definition ids of the one-value writers.
enum : uint32_t {
    kDefAircraftData = 0,
    kDefFuelCenter = 1,
    kDefFuelLeftMain = 2,
    kDefFuelRightMain = 3,
    kDefKohlsmanMb1 = 4,
    kDefKohlsmanHg1 = 7,
    kDefPayloadStation1 = 10,
    kDefGearLeft = 22,
    kDefExit0 = 25,
    kDefEngineCombustion1 = 29,
    kDefinitionCount = 31,
};

extern plat::sc::Connection g_simconnect;
extern uint8_t g_simconnect_open;
extern int32_t g_simconnect_version;   // major version from the open reply; the module runs only at 5

extern int16_t g_sim_paused;
extern int16_t g_sound_enabled;
extern int16_t g_slew_active;
// The simulator's view: the 2-D cockpit, the virtual cockpit, or another code for a view from outside.
enum class ViewMode : int32_t { kNone = 0, kCockpit2D = 1, kVirtualCockpit = 2 };
extern ViewMode g_view_mode;
extern ViewMode g_view_mode_prev;
extern uint8_t g_view_changed;
extern int32_t g_time_of_day;
extern uint8_t g_title_known;
extern char g_sim_title[256];
inline const char* sim_title() { return g_sim_title; }
extern char g_sim_atc_id[32];
extern double g_fuel_tank_levels[3];   // centre, left main, right main; fraction of capacity
// A change of a tank's level that the module makes itself (the APU's burn, the refuel); the new level.
double fuel_tank_level_add(int tank, double change);
// A level the module gives a tank outright (a loaded state), before the simulator's next report.
void fuel_tank_level_set(int tank, double level);

extern SimConnectAircraftData g_simconnect_data;   // converted: GS altitude in feet, glide slope negated, LOC relative
extern double g_rot_rate_x, g_rot_rate_y, g_rot_rate_z;
extern double g_vor_latlon[2][2];
extern double g_gs_latlon[2][2];
extern double g_loc_course[2];
extern double g_gs_altitude_ft[2];
extern double g_gs_angle[2];
extern double g_gs_deviation[2];
extern double g_com_active_mhz[2];
extern double g_com_standby_mhz[2];

// What the frame event last wrote into the model's variables.
extern int32_t g_anim_engine_rpm_id[2];
extern int32_t g_anim_engine_n1_id[2];
extern int32_t g_vc_gear_pitch_id;
extern double g_anim_engine_rpm[2];
extern double g_anim_engine_n1[2];

// Offsets of the simulator's table that the module uses.
constexpr uint32_t kIpcSimRate = 0x0C1A;          // i16, simulation rate x 256
constexpr uint32_t kIpcTransponderStandby = 0x7B91;
constexpr uint32_t kIpcTransponderIdent = 0x7B93;
constexpr uint32_t kIpcTrafficTable = 0xF080;     // 96 slots of 40 bytes

extern uint8_t g_ipc_open;
extern uint8_t g_ipc_exchange_enabled;
extern uint8_t g_ipc_traffic_enabled;
