/*
 * Turns the flight model's metric, radian state into the units, scales and signs under which the
 * simulator's values are published. A table pairs token ids with small functions that compute one
 * value from a const FlightModel. FlightModel::publish runs down that table and hands the finite
 * results to an OutputSink, then sends further values by name and unit, with an index for the
 * aircraft variables. The helpers above the table hold the conversions that several rows share,
 * and publish uses some of them again, so a change to one can reach both kinds of output.
 */
#include "host/token_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/flight_model.h"

namespace fm {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Radians per degree: multiplying takes degrees to radians, dividing takes the state's radians to
// degrees. kFt and kLb work the same way, as metres per foot and kilograms per pound.
constexpr double kDeg = kPi / 180.0;
constexpr double kFt = 0.3048;
constexpr double kLb = 0.45359237;
const State& st(const FlightModel& m) { return m.state(); }
// fmod keeps the sign of its input, so the inner result is lifted by 360 and reduced again, which
// gives 0 up to but not including 360. A true heading of 5 with a variation of 15 gives -10 and
// then 350, while 370 gives 10.
double wrap360(double d) { return std::fmod(std::fmod(d, 360.0) + 360.0, 360.0); }
// Celsius to kelvin, then 1.8 degrees Rankine per kelvin: 15 becomes 288.15 and then 518.67.
double rankine(double celsius) { return (celsius + 273.15) * 1.8; }
// The fill as a part of 8388608, so 1000 gallons in a tank of 4000 read 2097152. Tank 0 is the
// left main, 1 the right main and 2 the centre, in the table as in publish. A tank without
// capacity reads 0 instead of dividing by zero.
double tank_level(const FlightModel& m, int tank) {
    double capacity = m.type().tank_capacity_gal[tank];
    return capacity > 0.0 ? st(m).fuel_gal[tank] / capacity * 8388608.0 : 0.0;
}
// kLb times standard gravity is about 4.448 newtons per pound of force, so 100000 N reads about
// 22481.
double lb_thrust(const Engine& e) { return e.thrust_n / (kLb * 9.80665); }
// Oil and vibration follow the core speed: no pressure or vibration while the core stands, the oil warming
// above the outside air with the core's work.
double oil_psi(const Engine& e) { return e.n2 < 5.0 ? e.n2 * 2.0 : 12.0 + 0.55 * e.n2; }
// The result stays in Celsius, and the rows pass it through rankine. The clamp keeps the rise
// between 0 and 99 degrees; at 15 degrees outside and an N2 of 60 the oil reads 69.
double oil_temp_c(const FlightModel& m, const Engine& e) {
    return m.air().temperature_k - 273.15 + std::clamp(e.n2, 0.0, 110.0) * 0.9;
}
// Below 5 percent N1 the value is exactly zero; from there it climbs slowly, reaching 0.6 at 100
// percent.
double vibration(const Engine& e) { return e.n1 < 5.0 ? 0.0 : 0.2 + e.n1 * 0.004; }
double flap_handle(const FlightModel& m) {
    // The first flap entry is the zero position, so nine entries make eight steps of 2048, and
    // detent 3 reads 6144. Making the count signed before the subtraction lets a count of 0 become
    // -1 and take the zero branch, as a single entry does, so nothing is divided by zero.
    const int detents = static_cast<int>(m.type().flap_count) - 1;
    return detents > 0 ? st(m).flap_detent * 16384.0 / detents : 0.0;
}
// Reads the angle in flap_deg rather than the detent, as a part of the last entry's degrees: 10 of
// 40 gives 4095.75. The clamp holds an angle beyond either end to the ends of the scale.
double flap_raw(const FlightModel& m) {
    const AircraftType& t = m.type();
    return std::clamp(st(m).flap_deg / t.flaps[t.flap_count - 1].degrees, 0.0, 1.0) * 16383.0;
}
}  // namespace

// Each getter captures nothing and sees just the model it is given. The explicit double return
// converts integer fields as well, and maybe_unused covers the rows that return a constant, such
// as oil quantity.
#define FM []([[maybe_unused]] const FlightModel& m) -> double
// Each row gives the id, name, unit, source and getter. Rows marked "NAV radios" have a null
// getter and get no value from publish. A getter carries the scale and sign that its unit text
// states, so the two must change together: Mach 0.8 becomes 16384, a turn of 3 degrees per second
// about 546, and latitude 45 becomes 5000875. Pitch and bank are negated because theta is positive
// nose up and phi positive right wing down. The rows are not sorted by id, so a lookup cannot use
// a binary search.
const TokenRow kTokenTable[] = {
    {2, "ground elevation", "m x 256", "flight model", FM { return st(m).ground_elev_m * 256.0; }},
    {23, "COM 1 active frequency", "BCD of 1xx.xx, leading 1 implied", "flight model", FM { return bcd_of_hz(st(m).com_active_hz[0]); }},
    {617, "COM 1 standby frequency", "BCD of 1xx.xx, leading 1 implied", "flight model", FM { return bcd_of_hz(st(m).com_standby_hz[0]); }},
    {870, "COM 2 active frequency", "BCD of 1xx.xx, leading 1 implied", "flight model", FM { return bcd_of_hz(st(m).com_active_hz[1]); }},
    {871, "COM 2 standby frequency", "BCD of 1xx.xx, leading 1 implied", "flight model", FM { return bcd_of_hz(st(m).com_standby_hz[1]); }},
    {24, "NAV 1 active frequency", "BCD of 1xx.xx, leading 1 implied", "flight model", FM { return st(m).nav_freq_bcd[0]; }},
    {27, "NAV 2 active frequency", "BCD of 1xx.xx, leading 1 implied", "flight model", FM { return st(m).nav_freq_bcd[1]; }},
    {25, "NAV 1 radial, magnetic", "65536 a full circle", "NAV radios", nullptr},
    {28, "NAV 2 radial, magnetic", "65536 a full circle", "NAV radios", nullptr},
    {31, "DME 1 distance", "nautical miles, slant", "NAV radios", nullptr},
    {35, "DME 2 distance", "nautical miles, slant", "NAV radios", nullptr},
    {40, "NAV 1 course deviation", "-127..127", "NAV radios", nullptr},
    {41, "NAV 1 glide-slope needle", "-119..119, positive above the path", "NAV radios", nullptr},
    {42, "NAV 1 back-course flags", "bit 0 available, 1 localizer, 2 on the back course, 7 active", "NAV radios", nullptr},
    {44, "NAV 1 glide-slope flag", "non-zero valid", "NAV radios", nullptr},
    {45, "NAV 1 OBS", "degrees", "flight model", FM { return st(m).obs[0]; }},
    {46, "NAV 1 code flags", "bit 7 localizer, bit 0 DME, bit 1 glide slope", "NAV radios", nullptr},
    {47, "NAV 1 identifier", "wide text", "NAV radios", nullptr},
    {48, "NAV 1 station variation", "65536 a full circle, east positive", "NAV radios", nullptr},
    {49, "NAV 1 signal", "0 none, 256 received", "NAV radios", nullptr},
    {51, "NAV 2 back-course flags", "bit 0 available, 1 localizer, 2 on the back course, 7 active", "NAV radios", nullptr},
    {50, "NAV 2 course deviation", "-127..127", "NAV radios", nullptr},
    {53, "NAV 2 glide-slope flag", "non-zero valid", "NAV radios", nullptr},
    {54, "NAV 2 OBS", "degrees", "flight model", FM { return st(m).obs[1]; }},
    {55, "NAV 2 code flags", "bit 7 localizer, bit 0 DME, bit 1 glide slope", "NAV radios", nullptr},
    {56, "NAV 2 identifier", "wide text", "NAV radios", nullptr},
    {57, "NAV 2 station variation", "65536 a full circle, east positive", "NAV radios", nullptr},
    {58, "NAV 2 signal", "0 none, 256 received", "NAV radios", nullptr},
    {882, "NAV 2 glide-slope needle", "-119..119, positive above the path", "NAV radios", nullptr},
    {60, "on ground", "0 airborne, 1 on the wheels", "flight model", FM { return st(m).on_ground ? 1.0 : 0.0; }},
    {61, "indicated airspeed", "knots", "flight model", FM { return m.ias_kt(); }},
    {64, "Mach", "Mach x 65536 / 3.2", "flight model", FM { return m.mach() * 65536.0 / 3.2; }},
    {70, "turn rate", "360/65536 degrees per second, right positive", "flight model",
     FM { return st(m).turn_rate / kDeg * 65536.0 / 360.0; }},
    {71, "latitude", "metres north of the equator (x 40007000/360 per degree)", "flight model",
     FM { return st(m).lat_deg * 40007000.0 / 360.0; }},
    {72, "longitude", "2^48/360 per degree east", "flight model", FM { return st(m).lon_deg * 281474976710656.0 / 360.0; }},
    {73, "altitude above mean sea level", "metres", "flight model", FM { return st(m).alt_m; }},
    {77, "pitch attitude", "degrees, nose down positive", "flight model", FM { return -st(m).theta / kDeg; }},
    {79, "bank angle", "degrees, left wing down positive", "flight model", FM { return -st(m).phi / kDeg; }},
    {81, "heading magnetic", "degrees", "flight model", FM { return wrap360(m.heading_true_deg() - m.environment().magvar_deg); }},
    {82, "magnetic variation", "degrees, true = magnetic + value", "flight model", FM { return m.environment().magvar_deg; }},
    {86, "heading true", "degrees", "flight model", FM { return m.heading_true_deg(); }},
    {114, "simulator yaw damper", "0 off, 1 on", "flight model", FM { return st(m).yaw_damper ? 1.0 : 0.0; }},
    {107, "simulator autopilot heading", "as its last event", "flight model", FM { return st(m).ap_heading; }},
    {109, "simulator autopilot altitude", "as its last event", "flight model", FM { return st(m).ap_altitude; }},
    {116, "simulator autopilot speed", "as its last event", "flight model", FM { return st(m).ap_speed; }},
    {120, "simulator autopilot vertical speed", "as its last event", "flight model", FM { return st(m).ap_vs; }},
    {123, "simulator autopilot master", "0 off", "flight model", FM { return st(m).ap_master; }},
    {131, "engine 1 running", "0/1", "flight model", FM { return st(m).engine[0].running ? 1.0 : 0.0; }},
    {166, "engine 2 running", "0/1", "flight model", FM { return st(m).engine[1].running ? 1.0 : 0.0; }},
    {130, "engine 1 mixture", "0..16384", "flight model", FM { return st(m).engine[0].fuel_on ? 16384.0 : 0.0; }},
    {165, "engine 2 mixture", "0..16384", "flight model", FM { return st(m).engine[1].fuel_on ? 16384.0 : 0.0; }},
    {289, "centre tank level", "8388608 full", "flight model", FM { return tank_level(m, 2); }},
    {291, "left main tank level", "8388608 full", "flight model", FM { return tank_level(m, 0); }},
    {297, "right main tank level", "8388608 full", "flight model", FM { return tank_level(m, 1); }},
    {303, "right main tank quantity", "US gallons", "flight model", FM { return st(m).fuel_gal[1]; }},
    {304, "left main tank quantity", "US gallons", "flight model", FM { return st(m).fuel_gal[0]; }},
    {305, "centre tank quantity", "US gallons", "flight model", FM { return st(m).fuel_gal[2]; }},
    {306, "fuel weight per gallon", "pounds", "flight model", FM { return m.type().fuel_lb_per_gal; }},
    {320, "left brake", "0..32767", "flight model", FM { return st(m).brake_left * 32767.0; }},
    {321, "right brake", "0..32767", "flight model", FM { return st(m).brake_right * 32767.0; }},
    {323, "parking brake", "0 off, 32767 set", "flight model", FM { return st(m).parking_brake ? 32767.0 : 0.0; }},
    {325, "spoiler handle", "0..16383", "flight model", FM { return st(m).speedbrake * 16383.0; }},
    {326, "left spoilers", "0..16383", "flight model", FM { return st(m).speedbrake * 16383.0; }},
    {327, "right spoilers", "0..16383", "flight model", FM { return st(m).speedbrake * 16383.0; }},
    {328, "flaps handle", "0..16384, even steps by detent", "flight model", FM { return flap_handle(m); }},
    {329, "left trailing-edge flaps", "0..16383 of full travel", "flight model", FM { return flap_raw(m); }},
    {330, "right trailing-edge flaps", "0..16383 of full travel", "flight model", FM { return flap_raw(m); }},
    {331, "gear handle", "0 up, 1 down", "flight model", FM { return st(m).gear_handle; }},
    {336, "simulation rate", "rate x 256", "flight model", FM { return m.rate() * 256.0; }},
    {341, "outside air temperature", "degrees C", "flight model", FM { return m.air().temperature_k - 273.15; }},
    {342, "static pressure", "1/16 hPa", "flight model", FM { return m.air().pressure_pa / 100.0 * 16.0; }},
    {343, "wind speed", "knots", "flight model", FM { return m.environment().wind_kt; }},
    {344, "wind direction (from, true)", "degrees", "flight model", FM { return m.environment().wind_from_deg; }},
    {350, "total air temperature", "degrees C / 256", "flight model",
     FM { return (m.air().temperature_k * (1.0 + 0.2 * m.mach() * m.mach()) - 273.15) / 256.0; }},
    {351, "load factor", "g x 624", "flight model", FM { return st(m).load_factor * 624.0; }},
    {556, "vertical speed", "feet per second", "flight model", FM { return m.vs_fpm() / 60.0; }},
    {558, "engine 1 thrust lever", "-1..1", "flight model", FM { return st(m).engine[0].lever; }},
    {563, "engine 1 starter", "0/1", "flight model", FM { return st(m).engine[0].starter ? 1.0 : 0.0; }},
    {567, "engine 1 EGT", "degrees Rankine", "flight model", FM { return rankine(st(m).engine[0].egt_c); }},
    {568, "engine 2 thrust lever", "-1..1", "flight model", FM { return st(m).engine[1].lever; }},
    {573, "engine 2 starter", "0/1", "flight model", FM { return st(m).engine[1].starter ? 1.0 : 0.0; }},
    {577, "engine 2 EGT", "degrees Rankine", "flight model", FM { return rankine(st(m).engine[1].egt_c); }},
    {561, "engine 1 oil temperature", "degrees Rankine", "flight model", FM { return rankine(oil_temp_c(m, st(m).engine[0])); }},
    {562, "engine 1 oil pressure", "pounds per square foot", "flight model", FM { return oil_psi(st(m).engine[0]) * 144.0; }},
    {571, "engine 2 oil temperature", "degrees Rankine", "flight model", FM { return rankine(oil_temp_c(m, st(m).engine[1])); }},
    {572, "engine 2 oil pressure", "pounds per square foot", "flight model", FM { return oil_psi(st(m).engine[1]) * 144.0; }},
    {149, "engine 1 oil quantity", "16384 full", "flight model", FM { return 0.85 * 16384.0; }},
    {184, "engine 2 oil quantity", "16384 full", "flight model", FM { return 0.85 * 16384.0; }},
    {642, "engine 1 vibration", "units", "flight model", FM { return vibration(st(m).engine[0]); }},
    {661, "engine 2 vibration", "units", "flight model", FM { return vibration(st(m).engine[1]); }},
    {614, "radio altitude", "metres, 17 ft with the wheels on the ground", "flight model",
     FM { return (m.height_agl_ft() + m.type().wheel_height_ft) * kFt; }},
    {624, "engine 1 N1", "percent", "flight model", FM { return st(m).engine[0].n1; }},
    {625, "engine 1 N2", "percent", "flight model", FM { return st(m).engine[0].n2; }},
    {633, "engine 1 thrust", "pounds", "flight model", FM { return lb_thrust(st(m).engine[0]); }},
    {635, "engine 1 fuel tank selector", "2 left main, 3 right main, 6 centre", "flight model",
     FM { return st(m).engine[0].selector; }},
    {638, "engine 1 fuel flow", "pounds per hour", "flight model", FM { return st(m).engine[0].fuel_flow_kg_s * 3600.0 / kLb; }},
    {643, "engine 2 N1", "percent", "flight model", FM { return st(m).engine[1].n1; }},
    {644, "engine 2 N2", "percent", "flight model", FM { return st(m).engine[1].n2; }},
    {652, "engine 2 thrust", "pounds", "flight model", FM { return lb_thrust(st(m).engine[1]); }},
    {654, "engine 2 fuel tank selector", "2 left main, 3 right main, 6 centre", "flight model",
     FM { return st(m).engine[1].selector; }},
    {657, "engine 2 fuel flow", "pounds per hour", "flight model", FM { return st(m).engine[1].fuel_flow_kg_s * 3600.0 / kLb; }},
    {782, "elevator position", "radians, minus the command (trailing edge up positive)", "flight model",
     FM { return -st(m).elevator_cmd * kDeg; }},
    {783, "elevator trim", "radians, nose up positive", "flight model", FM { return st(m).trim_deg * kDeg; }},
    {784, "aileron position", "radians, minus the command", "flight model", FM { return -st(m).aileron_cmd * kDeg; }},
    {786, "rudder position", "radians", "flight model", FM { return st(m).rudder * kDeg; }},
    {832, "ground speed", "metres per second", "flight model", FM { return m.ground_speed(); }},
    {872, "NAV 1 standby frequency", "BCD of 1xx.xx, leading 1 implied", "flight model", FM { return st(m).nav_standby_bcd[0]; }},
    {873, "NAV 2 standby frequency", "BCD of 1xx.xx, leading 1 implied", "flight model", FM { return st(m).nav_standby_bcd[1]; }},
    {874, "COM 1 receive", "1 selected", "flight model", FM { return st(m).com_receive[0]; }},
    {875, "COM 2 receive", "1 selected", "flight model", FM { return st(m).com_receive[1]; }},
    {876, "COM receive both", "1 on", "flight model", FM { return st(m).com_receive_both; }},
    {877, "NAV 1 ident audio", "1 on", "flight model", FM { return st(m).nav_ident[0]; }},
    {878, "NAV 2 ident audio", "1 on", "flight model", FM { return st(m).nav_ident[1]; }},
    {880, "ADF 1 ident audio", "1 on", "flight model", FM { return st(m).adf_ident; }},
    {881, "marker audio", "1 on", "flight model", FM { return st(m).marker_sound; }},
    {895, "engine 1 fuel valve", "0 closed", "flight model", FM { return st(m).engine[0].fuel_valve ? 1.0 : 0.0; }},
    {896, "engine 2 fuel valve", "0 closed", "flight model", FM { return st(m).engine[1].fuel_valve ? 1.0 : 0.0; }},
    {934, "airspeed acceleration", "feet per second squared", "flight model", FM { return st(m).accel_long / kFt; }},
};
#undef FM
// Taken from the array itself, so publish covers an added row without a count to update.
const size_t kTokenTableSize = sizeof kTokenTable / sizeof kTokenTable[0];

}  // namespace fm

namespace fm {

BodyRates body_rates(const State& s) {
    double cos_phi = std::cos(s.phi), sin_phi = std::sin(s.phi), cos_theta = std::cos(s.theta);
    return BodyRates{-(s.q * cos_phi + s.turn_rate * cos_theta * sin_phi),
                     s.turn_rate * cos_theta * cos_phi - s.q * sin_phi, -s.p};
}

// Sends the state once per call, the tokens by id first and then the named values. It only reads
// the model; what becomes of each value is up to the sink.
void FlightModel::publish(OutputSink& sink) const {
    for (size_t i = 0; i < kTokenTableSize; ++i) {
        const TokenRow& r = kTokenTable[i];
        // A null getter cannot be called. Skipping the row also means that nothing is sent for an
        // id whose source is the NAV radios, so this pass does not overwrite it.
        if (!r.value) continue;
        double v = r.value(*this);
        // A value that cannot be shown keeps what the table had.
        if (std::isfinite(v)) sink.token(r.id, v);
    }
    const State& s = s_;
    // The mass is kept in kilograms: 60000 gives about 132277 pounds.
    sink.aircraft_var("TOTAL WEIGHT", "Pounds", 0, s.mass_kg / kLb);
    double alt_ft = s.alt_m / kFt;
    sink.aircraft_var("PLANE ALTITUDE", "feet", 0, alt_ft);
    // The four indices get the same altitude above mean sea level; the altimeter settings sent
    // next do not enter into it.
    for (int i = 0; i < 4; ++i) sink.aircraft_var("Indicated Altitude", "feet", i, alt_ft);
    for (int i = 0; i < 4; ++i) {
        sink.aircraft_var("KOHLSMAN SETTING MB", "Millibars", i, s.altimeter_hpa[i]);
        // The space after inHg belongs to the unit text. aircraft_var_key changes case but does
        // not trim, so a key built from this unit keeps the space and differs from one built from
        // "inHg".
        sink.aircraft_var("KOHLSMAN SETTING HG", "inHg ", i, s.altimeter_hpa[i] / kHpaPerInHg);
    }
    // Above 100 the strut compresses with the load on its wheel.
    for (int g = 0; g < 3; ++g)
        sink.aircraft_var("GEAR ANIMATION POSITION", "keyframe", g, s.gear_pos[g] + (s.on_ground ? 100.0 * s.strut : 0.0));
    // The wind along the body as the simulator gives it: the side it comes from, Z from the nose (a headwind
    // positive), X from the right wing, Y from below (knots).
    double from = env_.wind_from_deg * kDeg - heading_true_deg() * kDeg;
    // The angle is measured from the nose, and it needs no wrapping because sine and cosine repeat
    // every full circle. A wind of 20 knots from 90 on a heading of 60 lies 30 degrees to the
    // right, giving about 17.3 for wz and 10 for wx.
    double wz = env_.wind_kt * std::cos(from), wx = env_.wind_kt * std::sin(from);
    sink.aircraft_var("AIRCRAFT WIND Z", "Knots", 0, wz);
    // The wind used here has a speed and a horizontal direction only, so its vertical part is a
    // constant zero.
    sink.aircraft_var("AIRCRAFT WIND Y", "Knots", 0, 0.0);
    for (int r = 0; r < 2; ++r) {
        // The arrays count radios from 0 and the names count from 1, so com_active_hz[0] goes out
        // as "COM ACTIVE FREQUENCY:1". The token rows send the same frequencies through bcd_of_hz;
        // here they stay in hertz.
        const std::string n = std::to_string(r + 1);
        // The joined name is a temporary that lasts only until this call ends, so a sink that
        // needs it later has to copy the text, not the pointer.
        sink.simvar(("COM ACTIVE FREQUENCY:" + n).c_str(), "Hz", s.com_active_hz[r]);
        sink.simvar(("COM STANDBY FREQUENCY:" + n).c_str(), "Hz", s.com_standby_hz[r]);
    }
    // Y and Z go out both as aircraft variables and as simvars, X only as a simvar. Both routes
    // use the same wx and wz, so a change of sign belongs where those are computed.
    sink.simvar("AIRCRAFT WIND X", "Knots", wx);
    sink.simvar("AIRCRAFT WIND Y", "Knots", 0.0);
    sink.simvar("AIRCRAFT WIND Z", "Knots", wz);
    // Comes from the same field and conversion as token 934, so the two agree.
    sink.aircraft_var("ACCELERATION BODY Z", "feet per second squared", 0, s.accel_long / kFt);
    // One call serves the three axes, so they describe the same instant. The rates are already in
    // radians per second and need no conversion.
    BodyRates rates = body_rates(s);
    sink.simvar("ROTATION VELOCITY BODY X", "radian per second", rates.x);
    sink.simvar("ROTATION VELOCITY BODY Y", "radian per second", rates.y);
    sink.simvar("ROTATION VELOCITY BODY Z", "radian per second", rates.z);
    sink.simvar("STEER INPUT CONTROL", "Percent over 100", s.steering);
    sink.aircraft_var("PUSHBACK STATE", "Enum", 0, s.pushback);
    // The tank levels as fractions of each tank, read back by the module's fuel and APU steps.
    sink.simvar("FUEL TANK CENTER LEVEL", "percent over 100", tank_level(*this, 2) / 8388608.0);
    // Dividing by the full scale undoes the factor in tank_level: 2097152 goes back to 0.25. The
    // fraction and the level tokens thus share one calculation, including the 0 for a tank without
    // capacity.
    sink.simvar("FUEL TANK LEFT MAIN LEVEL", "percent over 100", tank_level(*this, 0) / 8388608.0);
    sink.simvar("FUEL TANK RIGHT MAIN LEVEL", "percent over 100", tank_level(*this, 1) / 8388608.0);
}

}  // namespace fm
