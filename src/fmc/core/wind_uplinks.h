// The cruise-wind and descent-forecast uplinks of each CDU (request, reception, report, load) from the source
// the ACARSWeather option names: 0 the outside weather program's connector, 1 its flight-plan export file,
// 2 the module's own file. Kind 0 cruise winds, 1 descent forecasts; index 0 CDU 1, 1 CDU 2. The statuses are
// g_crz_wind_status and g_des_fcst_status (fmc_values.h): 0 idle, 1 requested, 2 reading, 3 read,
// 4 reported, 5 LOAD pressed, 6 loaded.
#pragma once
#include <cstdint>

#include "fmc/core/wind_records.h"

extern int32_t g_crz_wind_request_timer[2], g_des_fcst_request_timer[2];   // -1 idle
extern int32_t g_crz_wind_load_timer[2], g_des_fcst_load_timer[2];
extern int32_t g_crz_wind_result_timer, g_des_fcst_result_timer;
extern uint8_t g_crz_wind_ok, g_des_fcst_ok;

// The line-select actions: REQUEST (refused while that kind's uplink is requested or being read) and LOAD.
// False when nothing changed.
bool wind_uplink_request(int32_t cdu, int32_t kind);
bool wind_uplink_load(int32_t cdu, int32_t kind);

void cruise_winds_apply(int32_t cdu);
void descent_forecasts_apply(int32_t cdu);
// The weighted sum of two wind vectors (speeds in knots, directions in degrees).
void wind_vector_blend(double s1, double d1, double w1, double s2, double d2, double w2, double* speed,
                       double* direction);
// Interpolated wind direction between two levels along the shorter arc, in [0, 360).
double wind_direction_between(double lower, double upper, double f);

// True while a reader thread runs (tests and the shutdown wait for it).
bool wind_readers_running();
// Joins the readers and frees the uplinked list; at shutdown.
void wind_uplinks_shutdown();

// Thread-side work, public for the readers' tests: fills a list from the connector or the file and publishes
// it with the kind's status and result countdown.
struct UplinkLeg {
    char name[kWindNameSize];  // a leg's whole shown name, so that its record is found by it
    double lat, lon;
};
struct UplinkJob {
    int32_t cdu, kind, source;
    int32_t cruise_alt;
    int32_t leg_count;
    UplinkLeg* legs;       // owned by the job
};
void wind_uplink_read(UplinkJob* job);   // source 0
void wind_file_read(UplinkJob* job);     // sources 1 and 2
