// The simulator stand-in's flight model: a point mass with attitude, driven by key events and set-data,
// stepped at a fixed rate without a clock, read out in the simulator's raw units through an OutputSink.
// Holds no host state: jexa-sim and the tests' fake simulator each own an instance.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "host/aircraft_type.h"
#include "host/atmosphere.h"
#include "host/engines.h"
#include "host/magvar_grid.h"

namespace fm {

// The variant's airplane_geometry limits in degrees.
// The simulator's pushback state while no tug pushes.
inline constexpr int kPushbackNone = 3;

struct SurfaceLimits {
    double aileron_up = 20.0, aileron_down = 20.0;
    double elevator_up = 22.5, elevator_down = 19.5;
    double rudder = 26.0;
    double elevator_trim = 15.0;
};

// The surface deflection in degrees that an axis value stands for: the inverse of the module's four-band
// shaping curve, positive side limit p, negative side limit n. Values beyond +-16383 saturate.
double axis_to_degrees(double axis, double p, double n);
// The module's curve itself (degrees to axis value, rounded half away from zero, not clamped to the axis;
// 0 for a non-finite command or a limit that is not positive).
int32_t degrees_to_axis(double degrees, double p, double n);

// Where the values go: the host's tables or the fake simulator's.
class OutputSink {
public:
    virtual ~OutputSink() = default;
    virtual void token(int32_t id, double value) = 0;
    virtual void aircraft_var(const char* name, const char* units, int32_t index, double value) = 0;
    virtual void simvar(const char* name, const char* units, double value) = 0;
};

inline constexpr double kStandardHpa = 1013.25;
inline constexpr double kHpaPerInHg = 33.8638866667;

struct State {
    double lat_deg = 0.0, lon_deg = 0.0;
    double alt_m = 0.0;                 // of the wheels' reference, above mean sea level
    double tas = 0.0;                   // m/s along the air path
    double accel_long = 0.0;            // m/s2 along the path over the last frame, negative slowing
    double gamma = 0.0;                 // flight path angle, rad
    double track = 0.0;                 // air track, true, rad; on the wheels the heading
    double sideslip = 0.0;              // rad, the nose right of the air track: the rudder's yaw in the air
    double theta = 0.0;                 // pitch, nose up, rad
    double phi = 0.0;                   // bank, right wing down, rad
    double q = 0.0, p = 0.0;            // pitch and roll rates, rad/s
    double turn_rate = 0.0;             // rad/s, right positive
    double load_factor = 1.0;
    double mass_kg = 65000.0;
    double fuel_gal[3] = {1000.0, 1000.0, 0.0};
    // Controls: commands from the axes (degrees, the module's convention) and the lagged surfaces.
    double elevator_cmd = 0.0, aileron_cmd = 0.0, rudder_cmd = 0.0;
    double elevator = 0.0, aileron = 0.0, rudder = 0.0;
    double trim_deg = 0.0;              // nose up positive
    Engine engine[2];
    int flap_detent = 0;
    double flap_deg = 0.0;
    double gear_handle = 1.0;           // 1 down
    double gear_pos[3] = {100.0, 100.0, 100.0};   // nose, left, right: 0 up .. 100 down
    double speedbrake = 0.0;            // handle 0..1
    double brake_left = 0.0, brake_right = 0.0;
    bool parking_brake = false;
    bool yaw_damper = false;            // the simulator's own, which the aircraft's takes the place of
    double steering = 0.0;              // -1..1
    // The simulator's pushback tug: 0 pushing straight, 1 turning the tail left, 2 right, 3 none.
    int pushback = kPushbackNone;
    bool on_ground = true;
    double ground_elev_m = 0.0;
    double strut = 0.0;                 // 0..1 compression with the load on the wheels
    // The simulator's own autopilot values: kept, never flown.
    double ap_heading = 0.0, ap_altitude = 0.0, ap_speed = 0.0, ap_vs = 0.0, ap_master = 0.0;
    double obs[2] = {0.0, 0.0};
    double nav_freq_bcd[2] = {0x1090, 0x1090};
    double nav_standby_bcd[2] = {0x0800, 0x0800};
    // The COM frequencies in Hz (8.33 kHz channels); the tokens give them in 10 kHz BCD.
    double com_active_hz[2] = {122800000.0, 122800000.0};
    double com_standby_hz[2] = {118000000.0, 118000000.0};
    // The simulator's audio selections: COM receive, receive both, the NAV, ADF 1 and marker idents.
    double com_receive[2] = {1.0, 0.0};
    double com_receive_both = 0.0;
    double nav_ident[2] = {1.0, 1.0};
    double adf_ident = 0.0;
    double marker_sound = 0.0;
    // The altimeter settings (Kohlsman windows), hPa: 0 the simulator's own, 1 the captain's, 2 the first
    // officer's, 3 the standby altimeter.
    double altimeter_hpa[4] = {1013.25, 1013.25, 1013.25, 1013.25};
};

// The attitude rates seen along the body axes, rad/s, in the simulator's signs: X pitch (nose down positive),
// Y yaw (nose right), Z roll (left wing down). In a bank the turn has a pitch part: a level turn reads a steady
// nose-up body rate and no pitch change in the horizontal frame.
struct BodyRates {
    double x, y, z;
};
BodyRates body_rates(const State& s);

// A radio frequency as the simulator's tokens and events carry it: the four BCD digits of 1xx.xx, the leading 1
// implied. In MHz, -1 when a digit is not decimal; and from Hz, in 10 kHz steps within 100.00..199.99.
double bcd_mhz(uint32_t bcd);
double bcd_of_hz(double hz);

struct Environment {
    double wind_from_deg = 0.0, wind_kt = 0.0;
    double isa_dev = 0.0;
    double magvar_deg = 0.0;            // east positive: magnetic = true - magvar
};

class FlightModel {
public:
    explicit FlightModel(const AircraftType& type = k737_8, SurfaceLimits limits = {});

    // Puts the aircraft there; in the air trimmed for level flight at that speed (engines set running).
    void place(double lat, double lon, double alt_ft, double heading_true_deg, double kias, bool on_ground);
    void set_weight(double kg);         // the total; fuel stays, so the empty part follows
    void set_wind(double from_deg, double kt);
    void set_isa(double deviation);
    void set_elevation(double ft);
    void set_engines(bool running);
    void set_throttle(double lever);
    void set_magvar(double deg) { env_.magvar_deg = std::isfinite(deg) ? deg : 0.0; }
    // From here on the variation follows the position through the grid (which must outlive the model).
    void set_magvar_grid(const MagvarGrid* grid);

    // The simulator's own answer to a key event; false for an event it does not know.
    bool key_event(uint32_t id, int32_t value);
    // A set-data of the module (define id and its value); non-finite values change nothing.
    void set_data(uint32_t define_id, double value);
    void set_pause(bool paused) { paused_ = paused; }
    // The simulator's own autopilot master (token 123), as a scenario finds it engaged; only events clear it.
    void set_autopilot_master(double v) {
        if (std::isfinite(v)) s_.ap_master = v;
    }
    void set_slew(bool slew) { slew_ = slew; }

    // One simulator frame: rate/18 s in sub-steps of at most 1/72 s. Nothing moves while paused or in slew.
    void frame();
    void publish(OutputSink& sink) const;

    const State& state() const { return s_; }
    const Environment& environment() const { return env_; }
    const AircraftType& type() const { return type_; }
    double rate() const { return rate_; }
    bool paused() const { return paused_; }
    int64_t frames() const { return frames_; }
    // Faults the step met (non-finite states kept out, hard touchdowns), as lines to log; cleared by take.
    std::vector<const char*> take_events();

    // Derived values.
    Air air() const;
    double ias_kt() const;
    double mach() const;
    double vs_fpm() const;
    double alpha_deg() const;
    double total_weight_kg() const;
    double ground_speed() const;        // m/s
    double heading_true_deg() const;
    double ground_track_deg() const;    // true, the heading while the aircraft stands
    double height_agl_ft() const;
    double fuel_kg() const;             // all tanks
    // The lever (both engines) that gives this total thrust here (at this Mach), running engines assumed.
    double lever_for_thrust(double newtons) const { return lever_for_thrust(newtons, mach()); }
    double lever_for_thrust(double newtons, double mach) const;

private:
    void substep(double dt);
    void trim_level();

    const AircraftType& type_;
    SurfaceLimits lim_;
    State s_;
    Environment env_;
    double empty_kg_ = 45000.0;
    double rate_ = 1.0;
    bool paused_ = false, slew_ = false;
    int64_t frames_ = 0;
    double vertical_speed_ = 0.0;       // m/s
    std::vector<const char*> events_;
    const MagvarGrid* magvar_grid_ = nullptr;
};

}  // namespace fm
