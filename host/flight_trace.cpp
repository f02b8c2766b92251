/*
 * Formats the state of a flight model as comma-separated text and keeps the stdio file that
 * receives it. trace_header and trace_row hold no state, but they depend on each other: both list
 * the same 34 columns in the same order, so a new column goes into the header, the format and the
 * arguments together. open writes the header once, and write adds rows after it, doing nothing
 * while no file is open.
 */
#include "host/flight_trace.h"

#include <cmath>

namespace fm {

namespace {
// The size of one printed unit in SI units, so a row divides by these: 0.3048 m / kFt is 1 ft.
constexpr double kDeg = 3.14159265358979323846 / 180.0;
constexpr double kFt = 0.3048;
constexpr double kKt = 1852.0 / 3600.0;
constexpr double kLbf = 0.45359237 * 9.80665;
}  // namespace

std::string trace_header() {
    return "frame,lat,lon,alt_ft,agl_ft,hdg_true,hdg_mag,track_true,pitch,bank,alpha,ias_kt,tas_kt,gs_kt,mach,vs_fpm,"
           "n,elevator,aileron,rudder,trim,lever1,lever2,n1_1,n1_2,thrust1_lb,thrust2_lb,flaps,gear,speedbrake,"
           "on_ground,rate,paused,fuel_kg";
}

std::string trace_row(int64_t frame, const FlightModel& m) {
    const State& s = m.state();
    // The 360 added before fmod keeps the result from going negative: heading 5 with variation 10
    // gives 355, not -5.
    double mag = std::fmod(m.heading_true_deg() - m.environment().magvar_deg + 360.0, 360.0);
    char line[1024];
    // On the ground the tas_kt column carries the ground speed, and gear is the mean of the three
    // legs.
    std::snprintf(line, sizeof line,
                  "%lld,%.7f,%.7f,%.2f,%.2f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.2f,%.2f,%.2f,%.4f,%.1f,%.3f,%.3f,%.3f,%.3f,"
                  "%.3f,%.4f,%.4f,%.2f,%.2f,%.0f,%.0f,%.2f,%.1f,%.3f,%d,%.2f,%d,%.1f",
                  static_cast<long long>(frame), s.lat_deg, s.lon_deg, s.alt_m / kFt, m.height_agl_ft(),
                  m.heading_true_deg(), mag, m.ground_track_deg(), s.theta / kDeg, s.phi / kDeg, m.alpha_deg(),
                  m.ias_kt(), (s.on_ground ? m.ground_speed() : s.tas) / kKt, m.ground_speed() / kKt, m.mach(),
                  m.vs_fpm(), s.load_factor, s.elevator, s.aileron, s.rudder, s.trim_deg, s.engine[0].lever,
                  s.engine[1].lever, s.engine[0].n1, s.engine[1].n1, s.engine[0].thrust_n / kLbf,
                  s.engine[1].thrust_n / kLbf, s.flap_deg, (s.gear_pos[0] + s.gear_pos[1] + s.gear_pos[2]) / 3.0,
                  s.speedbrake, s.on_ground ? 1 : 0, m.rate(), m.paused() ? 1 : 0, m.fuel_kg());
    return line;
}

bool FlightTrace::open(const char* path) {
    // A second open would otherwise lose the handle of the first file.
    close();
    file_ = std::fopen(path, "w");
    if (!file_) return false;
    std::fprintf(file_, "%s\n", trace_header().c_str());
    return true;
}

void FlightTrace::write(int64_t frame, const FlightModel& m) {
    if (file_) std::fprintf(file_, "%s\n", trace_row(frame, m).c_str());
}

void FlightTrace::close() {
    if (file_) std::fclose(file_);
    // Null makes a repeated close harmless; the destructor closes again after an explicit close.
    file_ = nullptr;
}

}  // namespace fm
