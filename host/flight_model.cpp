#include "host/flight_model.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <iterator>

namespace fm {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
constexpr double kFt = 0.3048;
constexpr double kKt = 1852.0 / 3600.0;
constexpr double kLb = 0.45359237;
constexpr double kEarthRadius = 6371008.8;
constexpr double kMaxSubstep = 1.0 / 72.0;
constexpr double kFrameSeconds = 1.0 / 18.0;
constexpr double kAxisMax = 16383.0;
constexpr double kSurfaceLag = 0.15;

// The simulator's altimeter events (their value the altimeter's number) and the module's set-data definitions
// of the captain's, first officer's and standby settings, hPa then inHg.
constexpr uint32_t kKohlsmanInc = 65883, kKohlsmanDec = 65884, kKohlsmanStd = 66846;
constexpr uint32_t kAltimeterMbDefine = 4, kAltimeterHgDefine = 7;
constexpr double kKohlsmanStepHpa = 0.01 * kHpaPerInHg;   // the knob's step, 0.01 inHg
// The Kohlsman window's range: a setting outside it stops at its end.
constexpr double kAltimeterMinHpa = 948.0, kAltimeterMaxHpa = 1084.0;

void set_altimeter(double* hpa, double value) { *hpa = std::clamp(value, kAltimeterMinHpa, kAltimeterMaxHpa); }
// Pitch: the elevator and the trim set the angle of attack the aircraft settles at.
constexpr double kAlphaZeroDeg = 2.0;        // with the elevator and the trim neutral
constexpr double kAlphaPerElevator = 0.8;    // degrees of alpha per degree of elevator or trim
constexpr double kPitchOmega = 1.2;          // rad/s
constexpr double kPitchDamping = 0.8;
constexpr double kRollLag = 0.3;             // s
constexpr double kWheelbase = 15.6;          // m
constexpr double kMaxSteerDeg = 70.0;
// The rudder in the air: the sideslip it holds per degree (a full rudder some twelve degrees), reached with
// the yaw's own lag, and the side force of the sideslip, which bends the air path toward the nose.
constexpr double kSideslipPerRudder = 0.45;
constexpr double kYawLag = 1.2;              // s
constexpr double kSideForcePerRad = 0.6;     // side-force coefficient per radian of sideslip
// The rudder on the wheels: the pedals turn the nose wheel a few degrees, and at speed the rudder's own
// yaw (full rudder at the reference speed) does the steering that the tyres, near their grip, cannot.
constexpr double kPedalSteerDeg = 7.0;
constexpr double kRudderYawRateDeg = 3.0;    // deg/s at full rudder and the reference speed
constexpr double kRudderReferenceSpeed = 65.0;   // m/s
constexpr double kNoseWheelMaxSideAccel = 2.5;   // m/s2, the nose wheel's grip
constexpr double kMinSpeed = 1.0;            // m/s, the least speed any division uses
constexpr double kHardTouchdownFpm = -600.0;
// The pushback tug: a walking pace backwards, taken up and given off gently, and a tight turn of the tail.
constexpr double kTugSpeed = 1.0;            // m/s
constexpr double kTugAccel = 0.5;            // m/s2
constexpr double kTugTurnRadius = 12.0;      // m

double axis_clamp(double v) { return std::clamp(v, -kAxisMax, kAxisMax); }
double wrap_pi2(double a) {
    a = std::fmod(a, 2.0 * kPi);
    return a < 0 ? a + 2.0 * kPi : a;
}
// Value in fraction of the travel from an axis running -16383..16383 over 0..1.
double axis_fraction(int32_t v) { return std::clamp((axis_clamp(v) + kAxisMax) / (2.0 * kAxisMax), 0.0, 1.0); }

}  // namespace

double bcd_mhz(uint32_t bcd) {
    const uint32_t d3 = (bcd >> 12) & 15, d2 = (bcd >> 8) & 15, d1 = (bcd >> 4) & 15, d0 = bcd & 15;
    if (d3 > 9 || d2 > 9 || d1 > 9 || d0 > 9) return -1.0;
    return 100.0 + d3 * 10 + d2 + d1 / 10.0 + d0 / 100.0;
}

double bcd_of_hz(double hz) {
    uint32_t digits = static_cast<uint32_t>(std::clamp(hz / 10000.0, 10000.0, 19999.0)) - 10000, bcd = 0;
    for (int shift = 0; shift < 16; shift += 4, digits /= 10) bcd |= (digits % 10) << shift;
    return static_cast<double>(bcd);
}

double axis_to_degrees(double axis, double p, double n) {
    if (!std::isfinite(axis)) return 0.0;
    double a = axis_clamp(axis);
    double limit = a >= 0 ? p : n;
    double y = std::fabs(a) / kAxisMax;   // fraction of the limit after shaping
    double x;
    if (y < 0.25) x = y / 2.0;
    else if (y < 0.5) x = 0.125 + (y - 0.25) * 0.75;
    else if (y < 0.75) x = 0.3125 + (y - 0.5) * 1.25;
    else x = 0.625 + (y - 0.75) * 1.5;
    return (a >= 0 ? 1.0 : -1.0) * x * limit;
}

int32_t degrees_to_axis(double x, double p, double n) {
    double limit = x > 0 ? p : n;
    if (!std::isfinite(x) || !(limit > 0.0)) return 0;
    double f = std::fabs(x);
    double y;
    if (f < 0.125 * limit) y = 2.0 * f;
    else if (f < 0.3125 * limit) y = 0.25 * limit + (f - 0.125 * limit) / 0.75;
    else if (f < 0.625 * limit) y = 0.5 * limit + (f - 0.3125 * limit) / 1.25;
    else y = 0.75 * limit + (f - 0.625 * limit) / 1.5;
    double v = std::clamp((x >= 0 ? y : -y) / limit * kAxisMax, -2147483647.0, 2147483647.0);
    double t = std::trunc(v);
    if (v > 0 && v - t >= 0.5) t += 1;
    if (v < 0 && v - t <= -0.5) t -= 1;
    return static_cast<int32_t>(t);
}

FlightModel::FlightModel(const AircraftType& type, SurfaceLimits limits) : type_(type), lim_(limits) {
    empty_kg_ = s_.mass_kg - fuel_kg();
}

double FlightModel::fuel_kg() const {
    return (s_.fuel_gal[0] + s_.fuel_gal[1] + s_.fuel_gal[2]) * type_.fuel_lb_per_gal * kLb;
}

namespace {
EngineAir engine_air(const Air& a, double mach) {
    return {a.density / kSeaLevelDensity, a.pressure_pa / kSeaLevelPressure, mach, a.temperature_k - 273.15};
}

}  // namespace

Air FlightModel::air() const { return air_at(s_.alt_m, env_.isa_dev); }

namespace {
// Headwind along the heading, m/s.
double headwind(const Environment& env, double track) {
    double from = env.wind_from_deg * kDeg;
    return env.wind_kt * kKt * std::cos(from - track);
}
}  // namespace

// On the ground the speed state is the speed over the ground along the heading; in the air the true airspeed.
static double airspeed_of(const State& s, const Environment& env) {
    return s.on_ground ? std::max(0.0, s.tas + headwind(env, s.track)) : s.tas;
}

double FlightModel::ias_kt() const { return cas_from_tas(airspeed_of(s_, env_), air()) / kKt; }
double FlightModel::mach() const { return airspeed_of(s_, env_) / air().sound_speed; }
double FlightModel::vs_fpm() const { return vertical_speed_ / kFt * 60.0; }
double FlightModel::alpha_deg() const { return (s_.on_ground ? s_.theta : s_.theta - s_.gamma) / kDeg; }
double FlightModel::total_weight_kg() const { return s_.mass_kg; }
double FlightModel::heading_true_deg() const { return wrap_pi2(s_.track + s_.sideslip) / kDeg; }

double FlightModel::ground_track_deg() const {
    if (s_.on_ground) return heading_true_deg();
    double from = env_.wind_from_deg * kDeg, w = env_.wind_kt * kKt;
    double h = s_.tas * std::cos(s_.gamma);
    double vn = h * std::cos(s_.track) - w * std::cos(from), ve = h * std::sin(s_.track) - w * std::sin(from);
    if (vn == 0.0 && ve == 0.0) return heading_true_deg();
    return wrap_pi2(std::atan2(ve, vn)) / kDeg;
}
double FlightModel::height_agl_ft() const { return std::max(0.0, s_.alt_m - s_.ground_elev_m) / kFt; }

double FlightModel::ground_speed() const {
    if (s_.on_ground) return std::fabs(s_.tas);
    double from = env_.wind_from_deg * kDeg, w = env_.wind_kt * kKt;
    double h = s_.tas * std::cos(s_.gamma);
    double vn = h * std::cos(s_.track) - w * std::cos(from), ve = h * std::sin(s_.track) - w * std::sin(from);
    return std::hypot(vn, ve);
}

std::vector<const char*> FlightModel::take_events() {
    std::vector<const char*> out;
    out.swap(events_);
    return out;
}

void FlightModel::set_weight(double kg) {
    if (!std::isfinite(kg)) return;
    s_.mass_kg = std::clamp(kg, type_.empty_kg, type_.max_kg);
    empty_kg_ = std::max(1000.0, s_.mass_kg - fuel_kg());
}

void FlightModel::set_wind(double from_deg, double kt) {
    if (!std::isfinite(from_deg) || !std::isfinite(kt)) return;
    env_.wind_from_deg = std::fmod(std::fmod(from_deg, 360.0) + 360.0, 360.0);
    env_.wind_kt = std::clamp(kt, 0.0, 300.0);
}

void FlightModel::set_isa(double dev) {
    if (std::isfinite(dev)) env_.isa_dev = std::clamp(dev, -80.0, 80.0);
}

void FlightModel::set_elevation(double ft) {
    if (!std::isfinite(ft)) return;
    s_.ground_elev_m = std::clamp(ft, -1500.0, 30000.0) * kFt;
    if (s_.on_ground || s_.alt_m < s_.ground_elev_m) {
        s_.alt_m = s_.ground_elev_m;
        s_.on_ground = true;
        s_.gamma = 0.0;
    }
}

void FlightModel::set_engines(bool running) {
    for (Engine& e : s_.engine) engine_set_running(type_, &e, running, engine_air(air(), mach()));
}

void FlightModel::set_throttle(double lever) {
    if (!std::isfinite(lever)) return;
    for (Engine& e : s_.engine) e.lever = std::clamp(lever, -1.0, 1.0);
}

void FlightModel::place(double lat, double lon, double alt_ft, double heading_deg, double kias, bool on_ground) {
    if (!std::isfinite(lat) || !std::isfinite(lon) || !std::isfinite(alt_ft) || !std::isfinite(heading_deg) ||
        !std::isfinite(kias))
        return;
    alt_ft = std::clamp(alt_ft, -1500.0, 60000.0);
    kias = std::clamp(kias, 0.0, 500.0);
    s_.lat_deg = std::clamp(lat, -90.0, 90.0);
    s_.lon_deg = std::remainder(lon, 360.0);
    if (magvar_grid_) env_.magvar_deg = magvar_grid_->at(s_.lat_deg, s_.lon_deg);
    s_.track = wrap_pi2(heading_deg * kDeg);
    s_.alt_m = std::max(alt_ft * kFt, s_.ground_elev_m);
    s_.on_ground = on_ground || s_.alt_m <= s_.ground_elev_m;
    s_.phi = s_.p = s_.q = s_.gamma = s_.sideslip = 0.0;
    // No rate of the flight before carries over to the new state.
    s_.accel_long = s_.turn_rate = 0.0;
    s_.load_factor = 1.0;
    s_.pushback = kPushbackNone;
    s_.elevator = s_.elevator_cmd = s_.aileron = s_.aileron_cmd = s_.rudder = s_.rudder_cmd = 0.0;
    if (s_.on_ground) {
        s_.alt_m = s_.ground_elev_m;
        s_.tas = std::max(0.0, kias) * kKt;
        s_.theta = 0.0;
        s_.trim_deg = 0.0;
        vertical_speed_ = 0.0;
        return;
    }
    s_.tas = tas_from_cas(std::max(60.0, kias) * kKt, air());
    s_.gear_handle = 0.0;
    for (double& g : s_.gear_pos) g = 0.0;
    trim_level();
}

namespace {
struct Polar {
    double cl0, cl_max, cd0;
};
Polar polar_at(const AircraftType& t, double flap_deg) {
    const FlapDetent* f = t.flaps;
    if (flap_deg <= f[0].degrees) return {f[0].cl0, f[0].cl_max, f[0].cd0};
    for (size_t i = 1; i < t.flap_count; ++i)
        if (flap_deg <= f[i].degrees) {
            double u = (flap_deg - f[i - 1].degrees) / (f[i].degrees - f[i - 1].degrees);
            auto mix = [u](double a, double b) { return a + (b - a) * u; };
            return {mix(f[i - 1].cl0, f[i].cl0), mix(f[i - 1].cl_max, f[i].cl_max), mix(f[i - 1].cd0, f[i].cd0)};
        }
    const FlapDetent& l = f[t.flap_count - 1];
    return {l.cl0, l.cl_max, l.cd0};
}

struct Aero {
    double lift, drag, cl;
};
Aero aero(const AircraftType& t, const State& s, double alpha, double airspeed, double density) {
    Polar p = polar_at(t, s.flap_deg);
    double cl = p.cl0 + t.cl_alpha * alpha;
    // Beyond the maximum the flow breaks down and the lift falls away.
    if (cl > p.cl_max) cl = std::max(0.5 * p.cl_max, p.cl_max - 2.0 * (cl - p.cl_max));
    cl -= t.speedbrake_cl * s.speedbrake * (s.on_ground ? 1.0 : 0.4);
    double gear = (s.gear_pos[0] + s.gear_pos[1] + s.gear_pos[2]) / 300.0;
    double cd = p.cd0 + t.induced_k * cl * cl + t.gear_cd * std::min(1.0, gear) + t.speedbrake_cd * s.speedbrake;
    double qs = 0.5 * density * airspeed * airspeed * t.wing_area;
    return {qs * cl, qs * cd, cl};
}
}  // namespace

double FlightModel::lever_for_thrust(double newtons, double mach) const {
    return lever_for_net_thrust(type_, newtons / 2.0, engine_air(air(), mach));
}

void FlightModel::trim_level() {
    Air a = air();
    double v = std::max(kMinSpeed, s_.tas);
    double w = s_.mass_kg * kG;
    double qs = 0.5 * a.density * v * v * type_.wing_area;
    Polar p = polar_at(type_, s_.flap_deg);
    double alpha = 0.0, thrust = 0.0;
    for (int i = 0; i < 4; ++i) {
        double cl = (w - thrust * std::sin(alpha)) / qs;
        alpha = (cl - p.cl0) / type_.cl_alpha;
        Aero ae = aero(type_, s_, alpha, v, a.density);
        thrust = ae.drag / std::cos(alpha);
    }
    s_.theta = alpha;
    double trim = (alpha / kDeg - kAlphaZeroDeg) / kAlphaPerElevator;
    s_.trim_deg = std::clamp(trim, -lim_.elevator_trim, lim_.elevator_trim);
    // What the trim cannot reach the elevator holds.
    s_.elevator = s_.elevator_cmd = s_.trim_deg - trim;
    double m = v / a.sound_speed;
    double lever = lever_for_thrust(thrust, m);
    for (Engine& e : s_.engine) {
        e.lever = lever;
        engine_set_running(type_, &e, true, engine_air(a, m));
    }
    s_.load_factor = 1.0;
    vertical_speed_ = 0.0;
}

bool FlightModel::key_event(uint32_t id, int32_t value) {
    auto surface = [&](double* cmd, double p, double n) { *cmd = axis_to_degrees(value, p, n); };
    auto lever_from_axis = [&](int engine) {
        double f = axis_fraction(value);
        if (engine < 0 || engine == 0) s_.engine[0].lever = f;
        if (engine < 0 || engine == 1) s_.engine[1].lever = f;
    };
    int detents = static_cast<int>(type_.flap_count) - 1;
    double v = static_cast<double>(value);
    switch (id) {
    case 65694: case 65762: surface(&s_.elevator_cmd, lim_.elevator_down, lim_.elevator_up); return true;
    case 65695: case 65763: surface(&s_.aileron_cmd, lim_.aileron_down, lim_.aileron_up); return true;
    case 65696: case 65764: surface(&s_.rudder_cmd, lim_.rudder, lim_.rudder); return true;
    case 65706: s_.trim_deg = axis_clamp(v) / kAxisMax * lim_.elevator_trim; return true;
    case 65766: s_.trim_deg = -axis_clamp(v) / kAxisMax * lim_.elevator_trim; return true;
    case 65607: s_.trim_deg = std::max(-lim_.elevator_trim, s_.trim_deg - lim_.elevator_trim / 128.0); return true;
    case 65615: s_.trim_deg = std::min(lim_.elevator_trim, s_.trim_deg + lim_.elevator_trim / 128.0); return true;
    case 65820: s_.engine[0].lever = std::clamp(v / kAxisMax, -1.0, 1.0); return true;
    case 65821: s_.engine[1].lever = std::clamp(v / kAxisMax, -1.0, 1.0); return true;
    case 65765: lever_from_axis(-1); return true;
    case 66420: lever_from_axis(0); return true;
    case 66423: lever_from_axis(1); return true;
    case 65932: s_.engine[0].starter = value != 0 && !s_.engine[0].running; return true;
    case 65938: s_.engine[1].starter = value != 0 && !s_.engine[1].running; return true;
    case 65962: s_.engine[0].selector = value; return true;
    case 66523: s_.engine[1].selector = value; return true;
    case 66494: s_.engine[0].fuel_valve = !s_.engine[0].fuel_valve; return true;
    case 66495: s_.engine[1].fuel_valve = !s_.engine[1].fuel_valve; return true;
    case 65919: case 65920: {
        Engine& e = s_.engine[id == 65919 ? 0 : 1];
        e.fuel_on = value != 0;
        if (!e.fuel_on) e.running = false, e.start_s = 0.0;
        return true;
    }
    case 65700: s_.gear_handle = value != 0 ? 1.0 : 0.0; return true;
    case 66079: s_.gear_handle = 0.0; return true;
    case 66080: s_.gear_handle = 1.0; return true;
    case 65570: s_.gear_handle = s_.gear_handle > 0.5 ? 0.0 : 1.0; return true;
    case 65595: s_.flap_detent = 0; return true;
    case 65603: s_.flap_detent = detents; return true;
    case 65758: s_.flap_detent = std::min(detents, s_.flap_detent + 1); return true;
    case 65759: s_.flap_detent = std::max(0, s_.flap_detent - 1); return true;
    case 65698: s_.flap_detent = static_cast<int>(std::lround(std::clamp(v, 0.0, kAxisMax) / kAxisMax * detents)); return true;
    case 66534: s_.flap_detent = static_cast<int>(std::lround(axis_fraction(value) * detents)); return true;
    case 65786: s_.speedbrake = std::clamp(v, 0.0, kAxisMax) / kAxisMax; return true;
    case 66382: s_.speedbrake = axis_fraction(value); return true;
    case 66064: s_.speedbrake = 1.0; return true;
    case 66065: s_.speedbrake = 0.0; return true;
    case 65589: s_.speedbrake = s_.speedbrake > 0.0 ? 0.0 : 1.0; return true;
    case 66387: s_.brake_left = axis_fraction(value); return true;
    case 66388: s_.brake_right = axis_fraction(value); return true;
    case 65588: s_.brake_left = s_.brake_right = 1.0; return true;
    case 65752: s_.parking_brake = !s_.parking_brake; return true;
    case 66071: s_.yaw_damper = value != 0; return true;
    case 66069: s_.yaw_damper = true; return true;
    case 66070: s_.yaw_damper = false; return true;
    case 65793: s_.yaw_damper = !s_.yaw_damper; return true;
    case 66818: s_.steering = axis_clamp(v) / kAxisMax; return true;
    // The tug: its key toggles it (it comes pushing straight), the stop ends it, the turn keys steer it.
    case 66483: s_.pushback = s_.pushback == kPushbackNone && s_.on_ground ? 0 : kPushbackNone; return true;
    case 66533: s_.pushback = kPushbackNone; return true;
    case 65538: case 65539:
        if (s_.pushback != kPushbackNone) s_.pushback = id == 65538 ? 1 : 2;
        return true;
    case 66042: s_.ap_heading = v; return true;
    case 66124: s_.ap_altitude = v; return true;
    case 66037: case 66038: s_.ap_speed = v; return true;
    case 66036: s_.ap_vs = v; return true;
    case 65791: if (value == 0) s_.ap_master = 0.0; return true;
    case 65860: if (value == 10) s_.ap_master = 0.0; return true;
    case 65716: s_.obs[0] = std::fmod(std::fmod(v, 360.0) + 360.0, 360.0); return true;
    case 65717: s_.obs[1] = std::fmod(std::fmod(v, 360.0) + 360.0, 360.0); return true;
    case 65708: s_.nav_freq_bcd[0] = static_cast<double>(value & 0xFFFF); return true;
    case 65709: s_.nav_freq_bcd[1] = static_cast<double>(value & 0xFFFF); return true;
    // The COM frequencies: the standby as four BCD digits or in Hz, the active in Hz; the swap exchanges the pair.
    case 66371: case 66443: {
        const double mhz = bcd_mhz(value & 0xFFFF);
        if (mhz > 0.0) s_.com_standby_hz[id == 66371 ? 0 : 1] = std::round(mhz * 100.0) * 10000.0;
        return true;
    }
    case 67361: case 67362:
        if (value >= 118000000 && value < 137000000) s_.com_active_hz[id == 67361 ? 0 : 1] = value;
        return true;
    case 67363: case 67364:
        if (value >= 118000000 && value < 137000000) s_.com_standby_hz[id == 67363 ? 0 : 1] = value;
        return true;
    case 66372: case 66444: std::swap(s_.com_active_hz[id == 66372 ? 0 : 1], s_.com_standby_hz[id == 66372 ? 0 : 1]); return true;
    case 66447: s_.nav_standby_bcd[0] = static_cast<double>(value & 0xFFFF); return true;
    case 66451: s_.nav_standby_bcd[1] = static_cast<double>(value & 0xFFFF); return true;
    case 66463: s_.com_receive[0] = 1.0; s_.com_receive[1] = 0.0; return true;
    case 66464: s_.com_receive[1] = 1.0; s_.com_receive[0] = 0.0; return true;
    case 66466: s_.com_receive_both = value != 0 ? 1.0 : 0.0; return true;
    case 65832: s_.nav_ident[0] = 1.0 - s_.nav_ident[0]; return true;
    case 65833: s_.nav_ident[1] = 1.0 - s_.nav_ident[1]; return true;
    case 65841: s_.adf_ident = 1.0; return true;
    case 65836: s_.adf_ident = 0.0; return true;
    case 66478: s_.marker_sound = value != 0 ? 1.0 : 0.0; return true;
    case 65789: rate_ = std::min(16.0, rate_ * 2.0); return true;
    case 65790: rate_ = std::max(0.25, rate_ / 2.0); return true;
    case 65794: if (value == 1) paused_ = true; return true;
    case kKohlsmanInc: case kKohlsmanDec: case kKohlsmanStd: {
        if (value < 0 || value >= static_cast<int32_t>(std::size(s_.altimeter_hpa))) return true;
        double& hpa = s_.altimeter_hpa[value];
        if (id == kKohlsmanStd) hpa = kStandardHpa;
        else set_altimeter(&hpa, hpa + (id == kKohlsmanInc ? kKohlsmanStepHpa : -kKohlsmanStepHpa));
        return true;
    }
    default: return false;
    }
}

void FlightModel::set_data(uint32_t define_id, double value) {
    if (!std::isfinite(value)) return;
    if (define_id >= 1 && define_id <= 3) {
        // Centre, left main, right main, as a fraction of the tank.
        int tank = define_id == 1 ? 2 : static_cast<int>(define_id) - 2;
        s_.fuel_gal[tank] = std::clamp(value, 0.0, 1.0) * type_.tank_capacity_gal[tank];
        s_.mass_kg = std::min(type_.max_kg, empty_kg_ + fuel_kg());
    } else if (define_id >= 22 && define_id <= 24) {
        // Left, centre (nose), right.
        int gear = define_id == 22 ? 1 : define_id == 23 ? 0 : 2;
        s_.gear_pos[gear] = std::clamp(value, 0.0, 1.0) * 100.0;
    } else if (define_id >= kAltimeterMbDefine && define_id < kAltimeterMbDefine + 3) {
        set_altimeter(&s_.altimeter_hpa[define_id - kAltimeterMbDefine + 1], value);
    } else if (define_id >= kAltimeterHgDefine && define_id < kAltimeterHgDefine + 3) {
        set_altimeter(&s_.altimeter_hpa[define_id - kAltimeterHgDefine + 1], value * kHpaPerInHg);
    } else if (define_id == 29 || define_id == 30) {
        engine_set_running(type_, &s_.engine[define_id - 29], value != 0.0, engine_air(air(), mach()));
    }
}

void FlightModel::set_magvar_grid(const MagvarGrid* grid) {
    magvar_grid_ = grid && grid->loaded() ? grid : nullptr;
    if (magvar_grid_) env_.magvar_deg = magvar_grid_->at(s_.lat_deg, s_.lon_deg);
}

void FlightModel::frame() {
    if (paused_ || slew_) return;
    ++frames_;
    double dt = rate_ * kFrameSeconds;
    int n = static_cast<int>(std::ceil(dt / kMaxSubstep - 1e-9));
    State good = s_;
    double good_vs = vertical_speed_;
    const double tas_before = s_.tas;
    for (int i = 0; i < n; ++i) substep(dt / n);
    s_.accel_long = dt > 0.0 ? (s_.tas - tas_before) / dt : 0.0;
    const double check[] = {s_.lat_deg, s_.lon_deg, s_.alt_m, s_.tas, s_.gamma, s_.track, s_.sideslip, s_.theta, s_.phi,
                            s_.q, s_.p, s_.mass_kg, s_.engine[0].n1, s_.engine[1].n1, vertical_speed_};
    for (double c : check)
        if (!std::isfinite(c)) {
            s_ = good;
            vertical_speed_ = good_vs;
            events_.push_back("flight model: non-finite state, the last good state kept");
            break;
        }
    if (magvar_grid_) env_.magvar_deg = magvar_grid_->at(s_.lat_deg, s_.lon_deg);
}

void FlightModel::substep(double dt) {
    State& s = s_;
    Air a = air();
    double lag = 1.0 - std::exp(-dt / kSurfaceLag);
    s.elevator += (s.elevator_cmd - s.elevator) * lag;
    s.aileron += (s.aileron_cmd - s.aileron) * lag;
    s.rudder += (s.rudder_cmd - s.rudder) * lag;

    // Configuration.
    double flap_target = type_.flaps[std::clamp(s.flap_detent, 0, static_cast<int>(type_.flap_count) - 1)].degrees;
    double flap_step = type_.flap_rate_deg_s * dt;
    s.flap_deg += std::clamp(flap_target - s.flap_deg, -flap_step, flap_step);
    double gear_target = s.on_ground ? 100.0 : s.gear_handle * 100.0;
    double gear_step = 100.0 / type_.gear_transit_s * dt;
    for (double& g : s.gear_pos) g += std::clamp(gear_target - g, -gear_step, gear_step);

    double airspeed = airspeed_of(s, env_);
    double m = airspeed / a.sound_speed;
    double thrust = 0.0, fuel_flow = 0.0;
    for (int i = 0; i < 2; ++i) {
        Engine& e = s.engine[i];
        bool fuel = s.fuel_gal[2] > 0.0 || s.fuel_gal[i] > 0.0;
        engine_step(type_, &e, dt, engine_air(a, m), fuel);
        thrust += e.thrust_n;
        fuel_flow += e.fuel_flow_kg_s;
        // The centre tank feeds both while it has fuel, then each main its own side.
        double gal = e.fuel_flow_kg_s * dt / (type_.fuel_lb_per_gal * kLb);
        int tank = s.fuel_gal[2] > 0.0 ? 2 : i;
        s.fuel_gal[tank] = std::max(0.0, s.fuel_gal[tank] - gal);
    }
    (void)fuel_flow;
    s.mass_kg = std::max(type_.empty_kg * 0.5, empty_kg_ + fuel_kg());
    double w = s.mass_kg * kG;
    double v = std::max(kMinSpeed, airspeed);

    // Pitch: a damped approach to the angle of attack that elevator and trim ask for.
    double alpha = s.on_ground ? s.theta : s.theta - s.gamma;
    // On the wheels the nose gear carries what the neutral stick would lift.
    double alpha_target = ((s.on_ground ? 0.0 : kAlphaZeroDeg) + kAlphaPerElevator * (s.trim_deg - s.elevator)) * kDeg;
    // Without airflow over the tail the elevator has nothing to push against.
    double authority = std::min(1.0, airspeed * airspeed / (60.0 * 60.0));
    double qdot = authority * (-kPitchOmega * kPitchOmega * (alpha - alpha_target)) - 2.0 * kPitchDamping * kPitchOmega * s.q;
    double qmax = type_.max_pitch_rate_deg_s * kDeg;
    s.q = std::clamp(s.q + qdot * dt, -qmax, qmax);

    // Roll: the aileron asks for a roll rate, positive command to the left.
    double ail_limit = s.aileron >= 0 ? lim_.aileron_down : lim_.aileron_up;
    double pmax = type_.max_roll_rate_deg_s * kDeg;
    double p_cmd = s.on_ground ? 0.0 : -pmax * std::clamp(s.aileron / ail_limit, -1.0, 1.0);
    s.p = std::clamp(s.p + (p_cmd - s.p) * (1.0 - std::exp(-dt / kRollLag)), -pmax, pmax);

    Aero ae = aero(type_, s, alpha, airspeed, a.density);
    double lift = ae.lift;
    double n = lift / w;
    double n_limited = std::clamp(n, type_.n_min, type_.n_max);
    lift = n_limited * w;
    s.load_factor = n_limited;

    if (s.on_ground && (s.pushback != kPushbackNone || s.tas < 0.0)) {
        // Behind the tug the speed state runs negative: the aircraft moves tail first along its heading.
        double target = s.pushback != kPushbackNone ? -kTugSpeed : 0.0;
        s.tas += std::clamp(target - s.tas, -kTugAccel * dt, kTugAccel * dt);
        // With the tail swinging left the nose comes round to the right.
        double side = s.pushback == 1 ? 1.0 : s.pushback == 2 ? -1.0 : 0.0;
        s.turn_rate = side * std::fabs(s.tas) / kTugTurnRadius;
        s.track = wrap_pi2(s.track + s.turn_rate * dt);
        s.phi = s.p = s.q = s.gamma = 0.0;
        s.theta = 0.0;
        s.strut = std::clamp((w - lift) / w, 0.0, 1.0);
        vertical_speed_ = 0.0;
    } else if (s.on_ground) {
        double normal = std::max(0.0, w - lift * std::cos(s.phi));
        double brake = std::max({s.brake_left, s.brake_right, s.parking_brake ? 1.0 : 0.0});
        double mu = 0.015 + 0.45 * brake;
        double accel = (thrust - ae.drag - mu * normal) / s.mass_kg;
        if (s.tas <= 0.0 && accel < 0.0 && thrust > -1.0) accel = std::max(accel, 0.0);
        s.tas = std::max(0.0, s.tas + accel * dt);
        // Held at rest while the brakes and friction outweigh the thrust.
        if (s.tas == 0.0 && thrust < mu * normal) s.tas = 0.0;
        // The rudder axis, as the module's laws command it, is positive to the left.
        const double rudder_frac = -std::clamp(s.rudder / lim_.rudder, -1.0, 1.0);
        double steer = s.steering * kMaxSteerDeg * kDeg * std::clamp(1.0 - s.tas / 40.0, 0.1, 1.0) +
                       rudder_frac * kPedalSteerDeg * kDeg;
        double wheel_rate = s.tas * std::tan(std::clamp(steer, -1.4, 1.4)) / kWheelbase;
        // Past its grip the nose wheel slides: the turn it gives is what the side force of the tyre allows.
        if (s.tas > kMinSpeed) {
            double grip_rate = kNoseWheelMaxSideAccel / s.tas;
            wheel_rate = std::clamp(wheel_rate, -grip_rate, grip_rate);
        }
        double rudder_q = std::min(1.5, airspeed * airspeed / (kRudderReferenceSpeed * kRudderReferenceSpeed));
        s.turn_rate = wheel_rate + rudder_frac * kRudderYawRateDeg * kDeg * rudder_q;
        s.track = wrap_pi2(s.track + s.turn_rate * dt);
        s.phi += (0.0 - s.phi) * (1.0 - std::exp(-dt / 0.5));
        s.p = 0.0;
        s.theta += s.q * dt;
        if (s.theta <= 0.0) {
            s.theta = 0.0;
            s.q = std::max(0.0, s.q);
        }
        s.strut = std::clamp(normal / w, 0.0, 1.0);
        s.gamma = 0.0;
        vertical_speed_ = 0.0;
        if (lift * std::cos(s.phi) > w && airspeed > 30.0) {
            // Lift-off: from here on the speed state is the true airspeed.
            s.on_ground = false;
            s.tas = airspeed;
            s.strut = 0.0;
            s.sideslip = 0.0;
        }
    } else {
        s.phi = std::clamp(s.phi + s.p * dt, -80.0 * kDeg, 80.0 * kDeg);
        s.theta = std::clamp(s.theta + s.q * dt, -60.0 * kDeg, 60.0 * kDeg);
        double vdot = (thrust * std::cos(alpha) - ae.drag) / s.mass_kg - kG * std::sin(s.gamma);
        double gdot = (lift * std::cos(s.phi) + thrust * std::sin(alpha) - w * std::cos(s.gamma)) / (s.mass_kg * v);
        double cos_g = std::max(0.1, std::cos(s.gamma));
        // The rudder yaws the nose off the air path; the sideslip's side force turns the path after it.
        double sideslip_target = -kSideslipPerRudder * s.rudder * kDeg;   // positive rudder yaws left
        double sideslip_rate = (sideslip_target - s.sideslip) * (1.0 - std::exp(-dt / kYawLag)) / dt;
        s.sideslip += sideslip_rate * dt;
        double side_force = 0.5 * a.density * v * v * type_.wing_area * kSideForcePerRad * s.sideslip;
        s.turn_rate = ((lift + thrust * std::sin(alpha)) * std::sin(s.phi) + side_force * std::cos(s.phi)) /
                      (s.mass_kg * v * cos_g);
        s.tas = std::max(0.0, s.tas + vdot * dt);
        s.gamma = std::clamp(s.gamma + gdot * dt, -kPi / 2.0 + 0.01, kPi / 2.0 - 0.01);
        s.track = wrap_pi2(s.track + s.turn_rate * dt);
        vertical_speed_ = s.tas * std::sin(s.gamma);
        s.alt_m += vertical_speed_ * dt;
        s.strut = 0.0;
    }

    // Over the ground: air path plus wind in the air, along the heading on the wheels.
    double vn, ve;
    if (s.on_ground) {
        vn = s.tas * std::cos(s.track);
        ve = s.tas * std::sin(s.track);
    } else {
        double from = env_.wind_from_deg * kDeg, wnd = env_.wind_kt * kKt;
        double h = s.tas * std::cos(s.gamma);
        vn = h * std::cos(s.track) - wnd * std::cos(from);
        ve = h * std::sin(s.track) - wnd * std::sin(from);
    }
    s.lat_deg += vn * dt / kEarthRadius / kDeg;
    double coslat = std::max(1e-6, std::cos(s.lat_deg * kDeg));
    s.lon_deg += ve * dt / (kEarthRadius * coslat) / kDeg;
    if (s.lat_deg > 90.0 || s.lat_deg < -90.0) {
        // Over the pole: the latitude folds back and the longitude and the heading turn half round.
        s.lat_deg = s.lat_deg > 90.0 ? 180.0 - s.lat_deg : -180.0 - s.lat_deg;
        s.lon_deg += 180.0;
        s.track = wrap_pi2(s.track + kPi);
    }
    s.lon_deg = std::remainder(s.lon_deg, 360.0);

    if (!s.on_ground && s.alt_m <= s.ground_elev_m && vertical_speed_ < 0.0) {
        double fpm = vertical_speed_ / kFt * 60.0;
        if (fpm < kHardTouchdownFpm) events_.push_back("flight model: hard touchdown");
        s.alt_m = s.ground_elev_m;
        s.on_ground = true;
        s.gamma = 0.0;
        s.phi = 0.0;
        s.p = 0.0;
        vertical_speed_ = 0.0;
        // The wheels take the heading: the speed state becomes the speed over the ground along it.
        s.track = wrap_pi2(s.track + s.sideslip);
        s.sideslip = 0.0;
        s.tas = std::max(0.0, s.tas - headwind(env_, s.track));
    }
    s.alt_m = std::max(s.alt_m, s.ground_elev_m);
}

}  // namespace fm
