#include "fmc/core/perf_tables_forward.h"

// Until the performance tables are in, every table answers "no value": no N1 limit, no drag, no speed and
// no altitude, so the FMC's values stay unset instead of taking invented figures.
double n1_limit_select(int32_t, int32_t, int32_t, double, double, double, double, int32_t, double) { return 0.0; }
double climb_n1_table(int32_t, double, double, double, double, double) { return 0.0; }
double ga_n1_table(int32_t, double, double, double, double, double) { return 0.0; }
double con_n1_table(int32_t, double, double, double, double, double) { return 0.0; }
double perf_table_weight_speed_alt(double, double, double, uint8_t, double) { return 0.0; }
double econ_speed_ci_wind(int32_t, double, double, double) { return 0.0; }
double econ_speed_mach(int32_t, double, double, int32_t) { return 0.0; }
double speed_by_alt_weight(int32_t, double) { return 0.0; }
double perf_lookup_weight_alt(double, double) { return 0.0; }
double perf_lookup_int_weight(double, int32_t) { return 0.0; }
double perf_lookup_weight_setting(double, double) { return -1000.0; }
double max_altitude_lookup(double, double, double, int32_t* limit_code) {
    if (limit_code) *limit_code = 0;
    return -1000.0;
}
double altitude_by_weight_rating(double, double) { return -1000.0; }
double takeoff_speeds(int32_t, double, int32_t, double, double, double, double, int32_t, double, int32_t, double,
                      int32_t* message_code, char*) {
    if (message_code) *message_code = 0;
    return -1.0;
}
