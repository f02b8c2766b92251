#include "fmc/core/perf_tables_forward.h"

// Until these tables are in, each answers "no value": no speed and no altitude, so the FMC's values stay
// unset instead of taking invented figures.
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
