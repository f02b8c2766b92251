/*
 * Copies the simulator's state into the module's own records and globals, once per call of
 * read_sim_variables. A cursor walks the token records in one fixed order; each step takes the
 * records that come next, refreshes or holds them, converts units in place and overlays failures,
 * GLS results and smoothing. Values without a token come from named aircraft variables. The steps
 * share the cursor and read each other's results through tok and the g_tok references, so their
 * order and the number of records each one takes must match the refresh order.
 */
#include "sim/sim_mirror.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "animation/animation.h"
#include "cdu/pages/page_entries.h"
#include "sim/magvar.h"
#include "sim/altimeter_mirror.h"
#include "sim/aircraft_config.h"
#include "sim/gear_position.h"
#include "sim/sim_position.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "base/numeric.h"
#include "perf/speed_trend.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "systems/failures.h"
#include "systems/engine_indications.h"
#include "systems/engines.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/levers.h"
#include "systems/doors.h"
#include "systems/flight_controls.h"
#include "systems/gear.h"
#include "systems/ice_rain.h"
#include "systems/nav_radios.h"
#include "controls/radios/nav_panel_records.h"
#include "base/units.h"

// The position in this table binds a record to its step, because the steps go by cursor and not by
// id. A token added, removed or moved here needs the same change in the step that takes it, or the
// later steps read the wrong records. Fuel flow stands here twice and each throttle three times,
// and the copies are refreshed under different conditions.
const int32_t kTokenRefreshOrder[kTokenRefreshCount] = {
    kTokTick18, kTokEngine1Running, kTokEngine2Running, kTokOnGround, kTokUnread761, kTokUnread763, kTokElecLoad1,
    kTokElecLoad2, kTokUnread751, kTokUnread752, kTokAltitude, kTokEngine1N1, kTokEngine2N1, kTokEngine1N2,
    kTokEngine2N2, kTokEngine1Egt, kTokEngine2Egt, kTokEngine1FuelFlow, kTokEngine2FuelFlow, kTokEngine1FuelFlow,
    kTokEngine2FuelFlow, kTokEngine1Starter, kTokEngine2Starter, kTokAirspeed, kTokOutsideAirTemp,
    kTokStaticPressure, kTokSimRate, kTokGroundSpeed, kTokVerticalSpeed, kTokFuelWeightPerGallon,
    kTokFuelQuantityCenter, kTokFuelQuantityLeft, kTokFuelQuantityRight, kTokEngine1TankSelector,
    kTokEngine2TankSelector, kTokFuelLevelLeft, kTokFuelLevelRight, kTokFuelLevelCenter, kTokEngine1FuelValve,
    kTokEngine2FuelValve, kTokEngine1Mixture, kTokEngine2Mixture, kTokEngine1Failed, kTokEngine2Failed, kTokApuRunning,
    kTokUnread976, kTokUnread977, kTokApuOrExternalPower, kTokApuFire, kTokEngine1Generator, kTokEngine2Generator,
    kTokElecMaster, kTokThrottle1, kTokThrottle2, kTokThrottle1, kTokThrottle2, kTokThrottle1, kTokThrottle2,
    kTokRadioHeight, kTokUnread979, kTokUnread932, kTokUnread933, kTokSpeedTrendTerm, kTokGearHandle, kTokBrakeLeft,
    kTokBrakeRight, kTokWindSpeed, kTokWindDirection, kTokHeading, kTokPlaneHeading, kTokTrueHeading, kTokTurnRate,
    kTokPitch, kTokBank, kTokParkingBrake, kTokYawDamper, kTokElevatorTrim, kTokAileron, kTokMach, kTokElevator,
    kTokRudder, kTokFlapHandle, kTokSpoilerArm, kTokSpoilerHandle, kTokSpoilerLeft, kTokSpoilerRight, kTokFlapLeft,
    kTokFlapRight, kTokAileronTrim, kTokRudderTrim, kTokEngine1AntiIce, kTokEngine2AntiIce, kTokStructuralDeice,
    kTokPitotHeat, kTokTransponderFailure, kTokUnread288, kTokPitotFailure, kTokAttitudeFailure,
    kTokAirspeedFailure, kTokAltimeterFailure, kTokVerticalSpeedFailure, kTokUnread277, kTokAdfFailure,
    kTokNavFailure, kTokRecognitionLights, kTokLandingLights, kTokTaxiLights, kTokLogoLights, kTokNavLights,
    kTokStrobeLights, kTokBeaconLights, kTokWingLights, kTokPanelLights, kTokUnread951, kTokCom1Frequency,
    kTokCom1Standby, kTokCom2Frequency, kTokCom2Standby, kTokCom1Receive, kTokCom2Receive, kTokComReceiveBoth,
    kTokNav1IdentAudio, kTokNav2IdentAudio, kTokAdf1IdentAudio, kTokMarkerAudio, kTokEngine1Fire, kTokEngine2Fire,
    kTokLatitude, kTokLongitude, kTokNav1Frequency, kTokNav2Frequency, kTokNav1Standby, kTokNav2Standby,
    kTokNav1Signal, kTokNav2Signal, kTokNav1Course, kTokNav2Course, kTokVor1Var, kTokVor2Var, kTokVor1Radial,
    kTokVor2Radial, kTokNav1Needle, kTokNav2Needle, kTokNav1Flags, kTokNav2Flags, kTokNav1GsFlag, kTokNav2GsFlag,
    kTokNav1GsNeedle, kTokNav2GsNeedle, kTokLoadFactor, kTokAdf1Frequency, kTokAdf1ExtendedFrequency, kTokAdf1Ident,
    kTokAdf1Bearing, kTokAdf1Signal, kTokTransponderCode, kTokSlipBall, kTokNav1Ident, kTokNav2Ident,
    kTokDme1Distance, kTokDme2Distance, kTokNav1Code, kTokNav2Code, kTokVor1Bearing, kTokVor2Bearing, kTokZuluHour,
    kTokZuluMinute, kTokZuluSecond, kTokZuluYear, kTokZuluDayOfYear, kTokClockYear, kTokUnread4, kTokTotalAirTemp,
    kTokEngine1Vibration, kTokEngine1OilTemp, kTokEngine1OilPressure, kTokEngine1OilQuantity, kTokEngine2Vibration,
    kTokEngine2OilTemp, kTokEngine2OilPressure, kTokEngine2OilQuantity, kTokAnswered991, kTokAoaMargin,
    kTokStallWarning, kTokMarker, kTokAoa, kTokApVerticalSpeed, kTokUnread103, kTokApGuard, kTokGroundAltitude,
    kTokEngine1Thrust, kTokEngine2Thrust, kTokCenterOfGravity, kTokApAirspeed, kTokUnread118, kTokUnread117,
    kTokUnread115, kTokApAltitude, kTokApHeading, kTokUnread337, kTokFuelCapacityCenter, kTokFuelCapacityLeft,
    kTokFuelCapacityRight, kTokGroundSpeedHold, kTokUnread993, kTokUnread135, kTokUnread170,
};

namespace {

// Each record's token id is set once, before the first refresh.
struct TokenTable {
    // Pairs record i with token i of the order. The simulator's service is handed only the record,
    // so the id has to be in it.
    TokenTable(TokenVar* vars) {
        for (int i = 0; i < kTokenRefreshCount; ++i) vars[i].id = kTokenRefreshOrder[i];
    }
};

}  // namespace

TokenVar g_token_vars[kTokenRefreshCount];
static TokenTable s_token_table(g_token_vars);

// The simulator's second electrical master switch: the electrical step makes it follow the battery, so it
// is read back after the ordered refreshes.
TokenVar g_tok_elec_master_2{kTokElecMaster2, nullptr, 0, {}, {}};

// Searches the order for the token; nth picks among its copies, counted from 0. With nth 2 for
// kTokThrottle1, two matches bring nth down to 0 and the third record is returned. A token that
// has no such record gives null.
TokenVar* token_record(int32_t token, int nth) {
    for (int i = 0; i < kTokenRefreshCount; ++i)
        if (kTokenRefreshOrder[i] == token && nth-- == 0) return &g_token_vars[i];
    if (token == kTokElecMaster2 && nth == 0) return &g_tok_elec_master_2;
    return nullptr;
}

// Reads the token's first record as its step left it, so a converted record gives the converted
// value. If that step comes later in the call, this is still the previous call's value. A token
// with no record reads 0.
double tok(int32_t token) {
    TokenVar* r = token_record(token);
    return r ? r->value.n : 0.0;
}

// These references are bound once at start-up without a null check, so each token named here must
// stay in kTokenRefreshOrder.
TokenVar& g_tok_tick18 = *token_record(kTokTick18);
TokenVar& g_tok_on_ground = *token_record(kTokOnGround);
TokenVar& g_tok_cas = *token_record(kTokAirspeed);
TokenVar& g_tok_altitude = *token_record(kTokAltitude);
TokenVar& g_tok_heading = *token_record(kTokHeading);
TokenVar& g_tok_oat = *token_record(kTokOutsideAirTemp);
TokenVar& g_tok_ground_speed = *token_record(kTokGroundSpeed);
TokenVar& g_tok_eng1_n1 = *token_record(kTokEngine1N1);
TokenVar& g_tok_eng2_n1 = *token_record(kTokEngine2N1);
TokenVar& g_tok_eng1_n2 = *token_record(kTokEngine1N2);
TokenVar& g_tok_eng2_n2 = *token_record(kTokEngine2N2);
TokenVar& g_tok_radio_altitude = *token_record(kTokRadioHeight);
TokenVar& g_sim_rate_token = *token_record(kTokSimRate);

double g_sim_rate = 1.0;
double g_gross_weight_kg = 0.0;
double g_adc_cas[2];
ValuePair g_indicated_altitude[4];
ValuePair g_bank_deg[2], g_pitch_deg[2];
double g_fuel_qty_1, g_fuel_qty_2, g_fuel_qty_ctr;
// -1000 stands for no temperature; step_clock puts it back when a side's source is lost.
double g_tat[2] = {-1000.0, -1000.0};
double g_fuel_weight_kg[3];
uint8_t g_fuel_total_jumped = 0;
double g_fuel_total_kg = 0.0;
double g_radio_altitude[2];
double g_radio_altitude_prev[2];
LatLon g_sim_position_prev = kUnsetPosition;
double g_altimeter_mb_prev[4];
double g_steering_smoothed = 0.0;
int32_t g_adf_frequency_bcd = 0;
char16_t g_adf_ident[16];
double g_adf_radial = 0.0;
int32_t g_adf_signal = 0;
int32_t g_adf_sound = 0;
int32_t g_nav_tofrom[2];
PushbackState g_pushback_state = PushbackState::kStraight;
double g_unlimited_fuel = 0.0;
double g_total_vertical_speed = 0.0;
double g_speed_trend = 0.0;
double g_wind_y_kt = 0.0, g_wind_z_kt = 0.0;
double g_accel_long = 0.0, g_accel_lat = 0.0;
double g_ground_elevation_ft = 0.0;
double g_rudder_gain = 1.0;
double g_engine_leak_factor[2] = {1.0, 1.0};
int32_t g_sim_month = 1, g_sim_day = 1;
// While 0 or more, the second throttle record is refreshed: set to 5, it gives six more reads and
// then rests at -1.
int32_t g_thrust_lever_refresh_count[2] = {-1, -1};
// Works the other way round: set to 5, the third throttle record is held for five calls and read
// again on the sixth.
int32_t g_thrust_lever_hold_count[2] = {-1, -1};

namespace {

constexpr double kRadToDeg = 180.0 / kPi;
constexpr char kBlankText[] = "";

// CAS and altitude of each side as last seen with its pitot open, the base from which a blocked
// side's speed drifts.
double g_pitot_held_cas[2];
double g_pitot_held_altitude[2];

// Walks the records in their fixed refresh order: each call takes the next record.
int g_cursor = 0;

// Does not check for the end of the table. The cursor starts each call at 0 and the steps together
// take each record once, so a step that takes one too many or too few shifts all that follow.
TokenVar& take() { return g_token_vars[g_cursor++]; }
// Returns the record so that the caller can convert its unit in place; previous then holds the
// last call's value, already converted.
TokenVar& refresh() {
    TokenVar& r = take();
    refresh_token(r);
    return r;
}
// A record that is not refreshed this time still moves its value into previous.
TokenVar& hold() {
    TokenVar& r = take();
    r.previous = r.value;
    return r;
}
// Either branch takes exactly one record, so the cursor stays aligned whatever the condition.
TokenVar& refresh_if(bool condition) { return condition ? refresh() : hold(); }
void refresh_n(int n) {
    while (n-- > 0) refresh();
}

// An aircraft variable; one the simulator gives as infinite or not a number keeps the last good value.
double avar(const char* name, const char* units, int32_t index, double last) {
    // Without the simulator's services the answer is 0, not the last value.
    if (!g_panels || !g_panels->aircraft_varget || !g_panels->get_aircraft_var_enum || !g_panels->get_units_enum)
        return 0.0;
    const double v =
        g_panels->aircraft_varget(g_panels->get_aircraft_var_enum(name), g_panels->get_units_enum(units), index);
    return std::isfinite(v) ? v : last;
}

bool in_slew() { return g_slew_active != 0; }
bool paused_or_slewing() { return g_sim_paused != 0 || g_slew_active != 0; }

// The N1, N2 and EGT records and the first fuel-flow records, each kind for engine 1 then engine 2.
void step_engines() {
    const int32_t running[2] = {kTokEngine1Running, kTokEngine2Running};
    // The eight records are reached by index from here, so that each refresh can be followed at
    // once by the same engine's indication.
    int first = g_cursor;
    // The cursor passes the whole block before the early return. A pause or slew thus leaves these
    // records untouched and the later steps still aligned.
    g_cursor += 8;
    if (paused_or_slewing()) return;
    for (int e = 0; e < 2; ++e) {
        TokenVar& n1 = g_token_vars[first + e];
        refresh_token(n1);
        engine_start_indication(e);
    }
    for (int e = 0; e < 2; ++e) {
        TokenVar& n2 = g_token_vars[first + 2 + e];
        refresh_token(n2);
        engine_n2_indication(e);
    }
    for (int e = 0; e < 2; ++e) {
        refresh_token(g_token_vars[first + 4 + e]);
        engine_egt_indication(e);
    }
    for (int e = 0; e < 2; ++e) {
        TokenVar& fuel_flow = g_token_vars[first + 6 + e];
        // The running tokens were refreshed at the start of this call. A stopped engine's fuel
        // flow is held, but its indication still runs.
        if (tok(running[e]) != 0.0)
            refresh_token(fuel_flow);
        else
            fuel_flow.previous = fuel_flow.value;
        engine_fuel_flow_indication(e);
    }
}

void step_airspeed() {
    TokenVar& cas = take();
    // The raw reading is about to overwrite the smoothed speed kept in the same record, so that
    // speed is saved here for the blend below.
    double before = cas.value.n;
    cas.previous = cas.value;
    if (!in_slew() && g_panels && g_panels->refresh_token) g_panels->refresh_token(&cas);
    double raw = in_slew() ? before : cas.value.n;
    // Each call lets in a fifth of the new reading: 200 before and 210 read give 202. In a slew
    // raw equals before, so the speed stands still.
    cas.value.n = std::min(0.8 * before + 0.2 * raw, 999.0);
    for (int s = 0; s < 2; ++s) {
        if (g_pitot_blocked[s]) {
            // A blocked pitot makes the speed follow altitude: 5000 feet above the held altitude
            // adds 40 to the held CAS, and 5000 below takes 40 off. The altitude must already be
            // refreshed and in feet.
            g_adc_cas[s] = g_pitot_held_cas[s] + pitot_blocked_delta(g_tok_altitude.value.n - g_pitot_held_altitude[s]);
            continue;
        }
        g_adc_cas[s] = cas.value.n;
        g_pitot_held_cas[s] = cas.value.n;
        g_pitot_held_altitude[s] = g_tok_altitude.value.n;
    }
}

void step_weights_and_rate() {
    refresh_n(2);   // kTokOutsideAirTemp, kTokStaticPressure
    // The kept weight goes in as pounds, the unit asked for, so that a fallback to it comes out of
    // the conversion unchanged.
    g_gross_weight_kg = avar("TOTAL WEIGHT", "Pounds", 0, g_gross_weight_kg / kKgPerPound) * kKgPerPound;
    // With the exchange on, the record is only passed over, and neither it nor g_sim_rate changes
    // here.
    TokenVar& rate = g_ipc_exchange_enabled ? take() : refresh();
    if (!g_ipc_exchange_enabled) {
        // The raw rate counts in 256ths: 512 is a rate of 2.
        rate.value.n /= 256.0;
        g_sim_rate = rate.value.n;
    }
    TokenVar& gs = refresh_if(!in_slew());
    // Metres per second become knots, for a fresh reading only. A held record is already in knots
    // and would grow by a factor of 1.94 each call.
    if (!in_slew()) gs.value.n *= 3.6 / 1.852;
    // The hold token is refreshed at the end of the call, in step_misc, so this sees the value
    // from the call before.
    if (tok(kTokGroundSpeedHold) != 0.0) gs.value.n = 0.0;
    TokenVar& vs = refresh();
    // Per second becomes per minute: 5 is stored as 300.
    vs.value.n *= 60.0;
    g_total_vertical_speed = vs.value.n;
    for (int i = 0; i < 4; ++i) {
        g_indicated_altitude[i].previous = g_indicated_altitude[i].value;
        g_indicated_altitude[i].value = avar("Indicated Altitude", "feet", i, g_indicated_altitude[i].value);
    }
    g_indicated_altitude[3].value *= 1.005;
}

void step_fuel() {
    // Has to be read before the tanks, whose quantities are multiplied by it. The quantity records
    // themselves keep the simulator's unit.
    double per_gallon = refresh().value.n;   // kTokFuelWeightPerGallon
    double total = 0.0;
    // Index 0 is the centre tank, 1 the left and 2 the right, as in the refresh order;
    // g_fuel_weight_kg is indexed the same way.
    double* const shown[3] = {&g_fuel_qty_ctr, &g_fuel_qty_1, &g_fuel_qty_2};
    for (int t = 0; t < 3; ++t) {
        double pounds = refresh().value.n * per_gallon;   // centre, left, right
        // The weight is in kilograms whatever UNIT says; only the shown quantity can change to
        // pounds.
        g_fuel_weight_kg[t] = pounds * kKgPerPound;
        *shown[t] = g_options.UNIT ? pounds : g_fuel_weight_kg[t];
        total += g_fuel_weight_kg[t];
    }
    // Compared before the old total is replaced. A change of more than 50 kg either way sets the
    // flag for this call, and the next call clears it unless the total jumps again. The first read
    // against a total of 0 can set it too.
    g_fuel_total_jumped = std::fabs(total - g_fuel_total_kg) > 50.0;
    g_fuel_total_kg = total;
}

void step_thrust_levers() {
    // Each lever has three records of the same token. This first pair is read on each call, and it
    // is the one that tok returns.
    refresh_n(2);   // first records of kTokThrottle1, kTokThrottle2
    for (int e = 0; e < 2; ++e) {
        int32_t& count = g_thrust_lever_refresh_count[e];
        // The second pair follows the simulator up to counted frame 10, and after that only while
        // its count runs.
        bool now = g_frame_count <= 10 || count >= 0;
        refresh_if(now);
        if (now && count >= 0) --count;
    }
    for (int e = 0; e < 2; ++e) {
        int32_t& count = g_thrust_lever_hold_count[e];
        // The count drops before the test, so a count of 0 already lets this call refresh.
        if (count >= 0) --count;
        refresh_if(count < 0);
    }
}

void step_radio_altitude() {
    TokenVar& ra = refresh();
    ra.value.n *= kFeetPerMetre;
    std::memcpy(g_radio_altitude_prev, g_radio_altitude, sizeof g_radio_altitude);
    // Both sides get the same height, 17 feet less than the record: 10 metres are 32.8 feet in the
    // record and 15.8 here.
    g_radio_altitude[0] = g_radio_altitude[1] = ra.value.n - 17.0;
    refresh_n(4);   // kTokUnread979, kTokUnread932, kTokUnread933, kTokSpeedTrendTerm
}

void step_speed_trend() {
    // Altitude, CAS and vertical speed are this call's values, and the trend token was the last
    // record step_radio_altitude took, so this step has to come after those.
    double gradient = perf_gradient(g_tok_altitude.value.n, g_tok_cas.value.n, g_total_vertical_speed);
    double projection = heading_projection_delta();
    g_speed_trend = tok(kTokSpeedTrendTerm) - gradient + projection / 0.5924838012958963;
    // Standing still on the ground, whatever is left of the three terms is dropped and the trend
    // reads 0.
    if (g_tok_ground_speed.value.n < 0.1 && g_tok_on_ground.value.n != 0.0) g_speed_trend = 0.0;
}

void step_gear() {
    // Saved before the loop below overwrites the nose leg, index 0.
    g_sim_gear_nose_prev = g_gear_position[0];
    for (int g = 0; g < 3; ++g) {
        double position = avar("GEAR ANIMATION POSITION", "keyframe", g, g_gear_position[g]);
        // A held leg ignores the simulator's position until it is past 99. Till then it moves only
        // with manual extension active and its own uplock released, by 0.5 a call: from 0 it
        // reaches 99.5 after 199 calls, and then the simulator's position is taken again.
        if (g_gear_leg_held[g] && g_gear_position[g] <= 99.0) {
            if (g_manual_extension_active && g_uplock_released[g]) g_gear_position[g] += 0.5;
        } else {
            g_gear_position[g] = position;
        }
        // A leg within 0.05 of the end is set to exactly 100, so an approach that never quite
        // arrives still counts as complete.
        if (g_gear_position[g] > 99.95 && g_gear_position[g] < 100.0) g_gear_position[g] = 100.0;
    }
    // 15 percent of the new angle is let in per call: a steady input of 10 from rest gives 1.5,
    // then 2.775.
    g_steering_smoothed = 0.15 * (g_tiller_angle + g_steer_angle) + 0.85 * g_steering_smoothed;
}

void step_attitude_and_controls() {
    refresh_n(10);   // kTokGearHandle .. kTokPitch
    TokenVar& bank = refresh();
    // A bank of -10 is stored as 350, in the record as well as in g_bank_deg.
    if (bank.value.n < 0.0) bank.value.n += 360.0;
    for (int s = 0; s < 2; ++s) {
        // The old value is read before the pair is overwritten, and so becomes the previous one.
        g_bank_deg[s] = {bank.value.n, g_bank_deg[s].value};
        g_pitch_deg[s] = {tok(kTokPitch), g_pitch_deg[s].value};
    }
    g_wind_y_kt = avar("AIRCRAFT WIND Y", "Knots", 0, g_wind_y_kt);
    g_wind_z_kt = avar("AIRCRAFT WIND Z", "Knots", 0, g_wind_z_kt);
    g_accel_long = avar("ACCELERATION BODY Z", "feet per second squared", 0, g_accel_long);
    g_accel_lat = avar("ACCELERATION BODY X", "feet per second squared", 0, g_accel_lat);
    refresh_n(2);   // kTokParkingBrake, kTokYawDamper
    // Radians become degrees here and on the other lines with this factor, so a later tok of these
    // controls is in degrees.
    refresh().value.n *= kRadToDeg;   // kTokElevatorTrim
    refresh().value.n *= kRadToDeg;   // kTokAileron
    // A raw 20480 is Mach 1.
    refresh().value.n *= 3.2 / 65536.0;   // kTokMach
    refresh().value.n *= kRadToDeg;   // kTokElevator
    TokenVar& rudder = refresh();     // kTokRudder
    // The gain for the smoothed CAS is divided out of the rudder reading: at 50 knots it is 0.9,
    // so a raw 0.45 counts as 0.5. The zero test below guards the division.
    g_rudder_gain = rudder_airspeed_gain(g_tok_cas.value.n);
    if (g_rudder_gain != 0.0) rudder.value.n /= g_rudder_gain;
    rudder.value.n *= kRadToDeg;
    refresh_n(7);   // kTokFlapHandle, kTokSpoilerArm..kTokSpoilerRight, kTokFlapLeft, kTokFlapRight
    refresh().value.n *= kRadToDeg;   // kTokAileronTrim
    refresh().value.n *= kRadToDeg;   // kTokRudderTrim
    refresh_n(34);   // kTokEngine1AntiIce .. kTokAdf1IdentAudio
    g_adf_sound = saturate_to_i32(avar("ADF SOUND", "Bool", 2, g_adf_sound));
    refresh_n(3);   // kTokMarkerAudio, kTokEngine1Fire, kTokEngine2Fire
    for (int i = 0; i < 4; ++i) {
        g_altimeter_mb_prev[i] = g_altimeter_mb[i];
        g_altimeter_mb[i] = avar("KOHLSMAN SETTING MB", "Millibars", i, g_altimeter_mb[i]);
        g_altimeter_inhg[i] = avar("KOHLSMAN SETTING HG", "inHg ", i, g_altimeter_inhg[i]);
    }
}

void step_position() {
    TokenVar& lat = refresh();
    // A raw 10001750 is 90 degrees.
    lat.value.n *= 360.0 / 40007000.0;
    TokenVar& lon = refresh();
    // The full circle is 2 to the power 48, so 2 to the power 46 is 90 degrees.
    lon.value.n *= 360.0 / 281474976710656.0;
    // In a pause the position is still read but the previous one stays, so the last movement
    // between the two is not lost.
    if (!g_sim_paused) g_sim_position_prev = g_sim_position;
    g_sim_position = LatLon{lat.value.n, lon.value.n};
    refresh_n(4);   // kTokNav1Frequency, kTokNav2Frequency, kTokNav1Standby, kTokNav2Standby
}

// A type of 0 selects GLS. The result is thus true for a side that is not on GLS, and callers
// compare it with 0.
uint8_t gls_side(int s) { return s == 0 ? NAV_1_Actice_Freq_Type : NAV_2_Actice_Freq_Type; }
bool vor_failed(int s) { return (s == 0 ? g_fail_vor_1 : g_fail_vor_2) != 0; }
bool ils_failed(int s) { return (s == 0 ? g_fail_ils_1 : g_fail_ils_2) != 0; }
// Each receiver's own failure blanks its ident and signal; the other ADF keeps working.
bool adf_failed(int s) { return (s == 0 ? g_fail_adf_1 : g_fail_adf_2) != 0; }

int32_t bcd_token(int32_t token) { return saturate_to_i32(tok(token)); }

void step_nav_signals() {
    // Braces evaluate their elements from left to right, so the first record goes to receiver 1.
    // The later pairs in this step and in step_nav_idents rely on the same rule; plain function
    // arguments would not keep it.
    TokenVar* signal[2] = {&refresh(), &refresh()};   // kTokNav1Signal, kTokNav2Signal
    const int32_t freq_token[2] = {kTokNav1Frequency, kTokNav2Frequency};
    for (int s = 0; s < 2; ++s) {
        // The frequencies were refreshed by step_position earlier in this call.
        bool loc = is_localizer_bcd(bcd_token(freq_token[s]));
        bool both_ils = g_loc_invalid[s] && g_gs_invalid[s];
        if (gls_side(s) != 0) {
            // The kind of frequency decides which failure counts: a VOR failure blanks the signal
            // off a localizer frequency, and localizer and glideslope both invalid blank it on
            // one.
            if (((vor_failed(s) || g_vor_inop[s]) && !loc) || (both_ils && loc)) signal[s]->value.n = 0.0;
            continue;
        }
        // A GLS side has no station signal, so one is made up: 256 with an approach selected and
        // in coverage, otherwise 0.
        signal[s]->value.n = g_gls_selected[s] >= 0 && g_gls_output[s].in_coverage && !both_ils ? 256.0 : 0.0;
    }
    refresh_n(2);                             // kTokNav1Course, kTokNav2Course
    // A raw 16384 is 90 degrees.
    refresh().value.n *= 360.0 / 65536.0;     // kTokVor1Var
    refresh().value.n *= 360.0 / 65536.0;     // kTokVor2Var
    refresh_n(2);                             // kTokVor1Radial, kTokVor2Radial
    TokenVar* course[2] = {&refresh(), &refresh()};   // kTokNav1Needle, kTokNav2Needle
    TokenVar* flags[2] = {&refresh(), &refresh()};    // kTokNav1Flags, kTokNav2Flags
    TokenVar* gs_flag[2] = {&refresh(), &refresh()};  // kTokNav1GsFlag, kTokNav2GsFlag
    for (int s = 0; s < 2; ++s) {
        const GlsReceiverOutput& gls = g_gls_output[s];
        if (gls_side(s) == 0) {
            course[s]->value.n = gls.loc_deviation;
            // Clears the bit of value 4 and leaves the receiver's other flag bits as read.
            flags[s]->value.n = static_cast<double>(saturate_to_i32(flags[s]->value.n) & ~4);
            gs_flag[s]->value.n = gls.in_coverage ? 1.0 : 0.0;
        } else if (ils_failed(s)) {
            gs_flag[s]->value.n = 0.0;
        }
        // Comes last so that an invalid glideslope also overrides the GLS coverage set above.
        if (g_gs_invalid[s]) gs_flag[s]->value.n = 0.0;
    }
    TokenVar* gs_needle[2] = {&refresh(), &refresh()};   // kTokNav1GsNeedle, kTokNav2GsNeedle
    for (int s = 0; s < 2; ++s)
        if (gls_side(s) == 0) gs_needle[s]->value.n = g_gls_output[s].gs_deviation;
    // A raw 624 is a load factor of 1.
    refresh().value.n /= 624.0;   // kTokLoadFactor
}

// Modes 1 and 2 both take away the bearing, but only mode 2 also takes away the signal, as the
// separate tests in step_adf show.
bool adf_mode_blocks(uint8_t mode) { return mode == 1 || mode == 2; }

void step_adf() {
    refresh_n(2);   // kTokAdf1Frequency, kTokAdf1ExtendedFrequency
    // The first ADF comes from the token records; the second is read here by variables with index
    // 2 and kept in the g_adf globals.
    g_adf_frequency_bcd = saturate_to_i32(avar("ADF ACTIVE FREQUENCY", "Frequency BCD32", 2, g_adf_frequency_bcd));
    TokenVar& ident1 = refresh();   // kTokAdf1Ident
    if (adf_failed(0)) ident1.value.s = kBlankText;
    const char* text = "";
    if (g_panels && g_panels->execute_calculator_code)
        g_panels->execute_calculator_code("(A:ADF IDENT:2, String)", nullptr, nullptr, &text);
    // Clearing the whole array first leaves no tail of a longer ident and supplies the closing
    // zero, since at most 15 characters are copied.
    std::memset(g_adf_ident, 0, sizeof g_adf_ident);
    for (size_t i = 0; !adf_failed(1) && text && text[i] && i + 1 < sizeof g_adf_ident / sizeof g_adf_ident[0]; ++i)
        g_adf_ident[i] = static_cast<unsigned char>(text[i]);
    TokenVar& radial1 = refresh();   // kTokAdf1Bearing
    // -10000 takes the place of a bearing when there is none to show.
    if (adf_mode_blocks(ADF_1_Mode_Switch_Status) || g_adf_inop[0]) radial1.value.n = -10000.0;
    g_adf_radial = avar("ADF RADIAL", "Degrees", 2, g_adf_radial);
    if (adf_mode_blocks(ADF_2_Mode_Switch_Status) || g_adf_inop[1]) g_adf_radial = -10000.0;
    TokenVar& signal1 = refresh();   // kTokAdf1Signal
    if (g_adf_inop[0] || ADF_1_Mode_Switch_Status == 2 || adf_failed(0)) signal1.value.n = 0.0;
    g_adf_signal = saturate_to_i32(avar("ADF SIGNAL", "Number", 2, g_adf_signal));
    if (g_adf_inop[1] || ADF_2_Mode_Switch_Status == 2 || adf_failed(1)) g_adf_signal = 0;
    refresh();   // kTokTransponderCode
}

// The simulator's exits as last read; below 0 before the first read, so that read is always taken.
double g_exits_seen[4] = {-1.0, -1.0, -1.0, -1.0};

void step_exits_and_needle() {
    // Exits 0 to 3 of the simulator are doors 0, 4, 10 and 11 of g_doors.
    const int door[4] = {0, 4, 10, 11};
    // Only the simulator's own changes are taken: until a door toggled here reaches the simulator, its exit
    // still reads the old value, and taking that would undo the toggle.
    for (int i = 0; i < 4; ++i) {
        const double now = avar("EXIT CONTROL", "Bool", i, g_exits_seen[i]);
        if (!std::isfinite(now)) continue;   // NaN never equals the last value: it would open the door each frame
        if (now != g_exits_seen[i]) g_doors[door[i]].open = now != 0.0;
        g_exits_seen[i] = now;
    }
    TokenVar& needle = refresh();   // kTokSlipBall
    // The yaw damper keeps the ball near the centre; only the rudder and uneven thrust still move it.
    if (!g_yaw_damper_engaged) return;
    double r = g_cfg_rudder_limit;
    // Gives 0.2 with the rudder centred, 0.6 at half the limit and 1 at the limit. The rudder is
    // in degrees by now, so the limit has to be as well; a limit of 0 skips the division.
    double by_rudder = r > 0.0 ? 0.2 + 0.8 * std::min(r, std::fabs(tok(kTokRudder))) / r : 0.2;
    // A thrust difference of 2500 gives 0.6, and 5000 or more gives 1. The thrust tokens are
    // refreshed later, in step_misc, so these are the previous call's.
    double by_engines = 0.2 + 0.8 * std::min(std::fabs(tok(kTokEngine1Thrust) - tok(kTokEngine2Thrust)), 5000.0) / 5000.0;
    // The stronger of the two causes decides how much of the ball's movement remains.
    needle.value.n *= std::max(by_rudder, by_engines);
}

void step_nav_idents() {
    TokenVar* ident[2] = {&refresh(), &refresh()};   // kTokNav1Ident, kTokNav2Ident
    // Looked up, not taken, since step_nav_signals has already refreshed them and applied the
    // failures.
    TokenVar* signal[2] = {token_record(kTokNav1Signal), token_record(kTokNav2Signal)};
    for (int s = 0; s < 2; ++s) {
        if (gls_side(s) == 0) ident[s]->value.s = g_gls_output[s].approach_name;
        // Runs after the GLS name is set, so a GLS side without a signal loses its ident too.
        if (signal[s]->value.n == 0.0) ident[s]->value.s = kBlankText;
    }
    TokenVar* dme[2] = {&refresh(), &refresh()};    // kTokDme1Distance, kTokDme2Distance
    TokenVar* code[2] = {&refresh(), &refresh()};   // kTokNav1Code, kTokNav2Code
    for (int s = 0; s < 2; ++s) {
        if (gls_side(s) != 0) continue;
        // A GLS approach has no station: its availability takes the localizer bit and its distance the DME's.
        const GlsReceiverOutput& gls = g_gls_output[s];
        uint32_t bits = static_cast<uint32_t>(saturate_to_i32(code[s]->value.n));
        bits = gls.in_coverage ? bits | 0x80u : bits & ~0x80u;
        // A distance below 0 means none: the DME reads 0 and its bit is cleared. From a code of 0,
        // coverage and a distance of 5.2 give 0x81, and no coverage and no distance give 0.
        if (gls.slant_distance >= 0.0) {
            dme[s]->value.n = gls.slant_distance;
            bits |= 1u;
        } else {
            dme[s]->value.n = 0.0;
            bits &= ~1u;
        }
        code[s]->value.n = static_cast<double>(bits);
    }
    TokenVar* bearing[2] = {&refresh(), &refresh()};   // kTokVor1Bearing, kTokVor2Bearing
    const int32_t radial_token[2] = {kTokVor1Var, kTokVor2Var};
    for (int s = 0; s < 2; ++s) {
        LatLon station{g_vor_latlon[s][0], g_vor_latlon[s][1]};
        // Coordinates out of range mean that no station position is known, and the bearing stays
        // as read.
        bool valid = std::fabs(station.lat) <= 90.0 && std::fabs(station.lon) <= 180.0;
        if (signal[s]->value.n == 0.0 || !valid) continue;
        // Replaces the variation the simulator gives for the station with the one from the grid: a
        // bearing of 100 with 5 from the token and 3 from the grid becomes 98.
        bearing[s]->value.n -= tok(radial_token[s]) - magvar_at(&station);
    }
    // The simulator numbers the receivers from 1, the arrays from 0.
    for (int s = 0; s < 2; ++s) g_nav_tofrom[s] = saturate_to_i32(avar("NAV TOFROM", "Enum", s + 1, g_nav_tofrom[s]));
}

// Hours wrap at midnight and carry into the day of the year (and the year past its last day).
void step_clock() {
    TokenVar& hours = refresh();
    TokenVar& minutes = refresh();
    TokenVar& seconds = refresh();
    TokenVar& year = refresh();
    TokenVar& day = refresh();
    // The crew's manual UTC on the POS INIT page moves the clock the whole module reads.
    if (g_manual_utc_offset != 0) {
        // Each field within its clock's range, so the day count below stays small.
        double total = std::clamp(hours.value.n, 0.0, 23.0) * 3600.0 + std::clamp(minutes.value.n, 0.0, 59.0) * 60.0 +
                       std::clamp(seconds.value.n, 0.0, 60.0) + g_manual_utc_offset;
        // Rounds to the nearest second, and may be negative or beyond one day.
        int64_t whole = saturate_to_i64(std::floor(total + 0.5));
        // Rounds down for negative totals as well, where plain division would round towards zero.
        // With -1800 seconds the day is -1 and 84600 seconds remain, which is 23:30 on the day
        // before.
        int64_t days = whole >= 0 ? whole / 86400 : -((-whole + 86399) / 86400);
        int64_t in_day = whole - days * 86400;
        hours.value.n = static_cast<double>(in_day / 3600);
        minutes.value.n = static_cast<double>(in_day / 60 % 60);
        seconds.value.n = static_cast<double>(in_day % 60);
        // Bounds the year, and the day below, before the loops that step through the years.
        int32_t y = std::clamp(saturate_to_i32(year.value.n), 1, 9999);
        // The loops below move whole years into y until d lies within its year: day 366 of a year
        // with 365 days becomes day 1 of the next, and day 0 becomes the last day of the year
        // before.
        int32_t d = std::clamp(saturate_to_i32(day.value.n), 1, 366) + clamp_to_i32(days);
        while (d > (is_leap_year(y) ? 366 : 365)) d -= is_leap_year(y++) ? 366 : 365;
        while (d < 1) d += is_leap_year(--y) ? 366 : 365;
        year.value.n = y;
        day.value.n = d;
    }
    // Works from the records after any manual offset, so the month and day agree with the moved
    // clock.
    day_of_year_to_date(saturate_to_i32(year.value.n), saturate_to_i32(day.value.n), &g_sim_month, &g_sim_day);
    refresh_n(2);   // kTokClockYear, kTokUnread4
    TokenVar& tat = refresh();   // kTokTotalAirTemp
    tat.value.n *= 256.0;
    // Each display side's TAT comes through its own air data, lost with that side's radio-altitude source.
    for (int s = 0; s < 2; ++s) g_tat[s] = g_radio_altimeter_valid[s] ? tat.value.n : -1000.0;
}

void step_engine_indications() {
    const int32_t n2_token[2] = {kTokEngine1N2, kTokEngine2N2};
    const int32_t leak_failure[2] = {46, 47};
    for (int e = 0; e < 2; ++e) {
        double k = g_high_vib_level[e];
        // The engine's four records come as vibration, oil temperature, oil pressure and oil
        // quantity. The local named quantity is therefore the oil pressure record, and fourth is
        // the oil quantity.
        TokenVar& first = refresh();
        // With a level of 0 this is 0.15 times the reading; with a level of 1 it is 0.0375 times
        // the reading plus 4.
        first.value.n = (4.0 - 3.0 * k) * 0.0375 * first.value.n + 4.0 * k;
        refresh();
        TokenVar& quantity = refresh();
        double change = quantity.value.n - quantity.previous.n;
        // The rate limit applies only to a turning engine after the first ten counted frames;
        // until then the reading is taken at once.
        if (std::fabs(change) > 0.01 && g_frame_count > 10 && g_engine_turning[e]) {
            double n2 = std::clamp(tok(n2_token[e]), 25.0, 65.0);
            // N2 shifts the limits: at 25 or less a call may raise the value by 0.144 and lower it
            // by 10.8, at 65 or more it is the reverse, and at 45 both limits are 5.472.
            double q = (n2 - 25.0) / 40.0 * 0.074;
            quantity.value.n = quantity.previous.n + std::clamp(change, -144.0 * (0.075 - q), 144.0 * (q + 0.001));
        }
        double& leak = g_engine_leak_factor[e];
        // An active failure shrinks the factor by half a percent a call, down to about a tenth
        // after some 460 calls. Clearing the failure restores 1 at once.
        if (g_failures[leak_failure[e]].active && leak > 0.1)
            leak *= 0.995;
        else if (!g_failures[leak_failure[e]].active)
            leak = 1.0;
        quantity.value.n *= leak;
        TokenVar& fourth = refresh();
        // The offset applies on a scale where a raw 16384 is 23, and the result goes back to raw:
        // 8192 is 11.5, an offset of -2 makes it 9.5, and about 6767 is stored. It cannot fall
        // below 0.
        fourth.value.n = std::max(0.0, fourth.value.n * 23.0 / 16384.0 + g_oil_qty_offset[e]) *
                         16384.0 / 23.0;
    }
}

void step_misc() {
    refresh();   // kTokAnswered991
    TokenVar& t349 = refresh();
    // This is the kTokAoaMargin record; on the ground the reading is replaced by a fixed 32767.
    if (g_tok_on_ground.value.n != 0.0) t349.value.n = 32767.0;
    refresh();   // kTokStallWarning
    TokenVar& t354 = refresh();
    int32_t test = g_vor_test_timer[0];
    // This is the kTokMarker record; it is forced to 4 while the test timer runs from 649 to 701,
    // both ends included.
    if (test >= 649 && test <= 701) t354.value.n = 4.0;
    refresh_n(4);   // kTokAoa, kTokApVerticalSpeed, kTokUnread103, kTokApGuard
    // The record stays raw, in 256ths of a metre: 25600 is 100 metres, and about 328 feet go into
    // the global.
    g_ground_elevation_ft = refresh().value.n * kFeetPerMetre / 256.0;   // kTokGroundAltitude
    refresh_n(10);   // kTokEngine1Thrust .. kTokUnread337
    // One of these is enough to block: airborne, either throttle above 0.1 or the towing lever
    // below 5. The simulator's state is then not even asked for.
    bool pushback_blocked = g_tok_on_ground.value.n == 0.0 || tok(kTokThrottle1) > 0.1 || tok(kTokThrottle2) > 0.1 ||
                            g_towing_lever_pos < 5.0;
    g_pushback_state = pushback_blocked ? PushbackState::kBlocked
                                        : static_cast<PushbackState>(saturate_to_i32(avar(
                                              "PUSHBACK STATE", "Enum", 0, static_cast<int32_t>(g_pushback_state))));
    double per_gallon = tok(kTokFuelWeightPerGallon);
    // Unlike the quantities in step_fuel, the capacities are converted inside their records, which
    // hold kilograms from here on.
    for (int i = 0; i < 3; ++i) refresh().value.n *= per_gallon * kKgPerPound;   // the three tank capacities
    refresh_n(4);   // kTokGroundSpeedHold, kTokUnread993, kTokUnread135, kTokUnread170
}

}  // namespace

// A drop in altitude mirrors a climb through one call of itself with the sign turned. The pieces
// join at 80, 130 and 160, and each rises less steeply than the one before: 15000 gives 105 and
// 35000 gives 165.
double pitot_blocked_delta(double d) {
    if (d < 0.0) return -pitot_blocked_delta(-d);
    if (d < 10000.0) return d / 10000.0 * 80.0;
    if (d < 20000.0) return (d - 10000.0) / 10000.0 * 50.0 + 80.0;
    if (d < 30000.0) return (d - 20000.0) / 10000.0 * 30.0 + 130.0;
    return (d - 30000.0) / 10000.0 * 10.0 + 160.0;
}

// Interpolates between the table's points: 150 knots lies halfway from 1.0 to 0.975 and gives
// 0.9875. The index stops at 3, so above 400 knots the last segment is extended in a straight
// line.
double rudder_airspeed_gain(double cas) {
    static constexpr double kCas[] = {0, 50, 100, 200, 400};
    static constexpr double kGain[] = {0.6, 0.9, 1.0, 0.975, 0.9};
    int i = 0;
    while (i < 3 && cas > kCas[i + 1]) ++i;
    return kGain[i] + (cas - kCas[i]) * (kGain[i + 1] - kGain[i]) / (kCas[i + 1] - kCas[i]);
}

// The four digits leave out the leading 1 of the frequency: 0x1030 is 110.30, with an odd tenth,
// so a localizer; 0x1120 is 111.20, with an even tenth, so not one.
bool is_localizer_bcd(int32_t bcd) {
    int32_t mhz = 100 + ((bcd >> 12) & 0xF) * 10 + ((bcd >> 8) & 0xF);
    int32_t tenths = (bcd >> 4) & 0xF, hundredths = bcd & 0xF;
    return mhz >= 108 && mhz <= 111 && tenths % 2 == 1 && (hundredths == 0 || hundredths == 5);
}

bool is_leap_year(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Takes off whole months until the rest fits: day 60 leaves 29 after January, which is 29 February
// in a leap year and 1 March otherwise. A day below 1 counts as 1. The search ends at December, so
// the caller must keep the day within the year.
void day_of_year_to_date(int32_t year, int32_t day_of_year, int32_t* month, int32_t* day) {
    static constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int32_t d = std::max(day_of_year, 1);
    int32_t m = 0;
    while (m < 11) {
        int32_t length = kDays[m] + (m == 1 && is_leap_year(year));
        if (d <= length) break;
        d -= length;
        ++m;
    }
    *month = m + 1;
    *day = d;
}

namespace {
// The value of these tokens is text, so the numeric check in refresh_token must leave them alone.
bool text_token(int32_t id) { return id == kTokAdf1Ident || id == kTokNav1Ident || id == kTokNav2Ident; }

// What the readers of these tokens can hold: the clock's fields, the frequencies' four BCD digits, the tank
// selectors' and the NAV receivers' code and flag words, and an attitude.
struct TokenRange {
    // Both ends are allowed values, and they apply to the raw reading, before a step converts it.
    int32_t id;
    double low, high;
};
constexpr TokenRange kTokenRanges[] = {
    {kTokClockYear, 0, 9999},      {kTokZuluSecond, 0, 60},         {kTokZuluHour, 0, 23},
    {kTokZuluMinute, 0, 59},       {kTokZuluDayOfYear, 1, 366},     {kTokZuluYear, 0, 9999},
    {kTokCom1Frequency, 0, 0xFFFF}, {kTokNav1Frequency, 0, 0xFFFF}, {kTokNav2Frequency, 0, 0xFFFF},
    {kTokCom1Standby, 0, 0xFFFF},  {kTokCom2Frequency, 0, 0xFFFF},  {kTokCom2Standby, 0, 0xFFFF},
    {kTokEngine1TankSelector, 0, 255}, {kTokEngine2TankSelector, 0, 255}, {kTokPitch, -180, 180},
    {kTokNav1Code, 0, 0xFFFF},     {kTokNav2Code, 0, 0xFFFF},       {kTokNav1Flags, 0, 0xFFFF},
    {kTokNav2Flags, 0, 0xFFFF},
};

// A token without an entry in the table accepts any finite number.
bool holds(int32_t id, double v) {
    if (!std::isfinite(v)) return false;
    for (const TokenRange& r : kTokenRanges)
        if (r.id == id) return v >= r.low && v <= r.high;
    return true;
}
}  // namespace

// A number the simulator gives as infinite, not a number, or beyond what its readers hold keeps the last good
// one, and the next good value takes over again.
void refresh_token(TokenVar& var) {
    // Saved before the simulator writes into the record, since a refused reading is undone from
    // here.
    var.previous = var.value;
    if (g_panels && g_panels->refresh_token) g_panels->refresh_token(&var);
    if (!text_token(var.id) && !holds(var.id, var.value.n)) var.value = var.previous;
}

void read_sim_variables() {
    // Each call starts again at the first record; without this the steps would run past the end of
    // the table.
    g_cursor = 0;
    refresh_n(10);   // kTokTick18 .. kTokUnread752
    // Altitude becomes feet here, before step_airspeed and step_speed_trend use it.
    refresh().value.n *= kFeetPerMetre;   // kTokAltitude
    step_engines();
    // These fuel-flow copies are refreshed even when step_engines returned early or an engine is
    // stopped.
    refresh_n(4);   // second fuel-flow records; kTokEngine1Starter, kTokEngine2Starter
    step_airspeed();
    step_weights_and_rate();
    step_fuel();
    refresh_n(2);   // kTokEngine1TankSelector, kTokEngine2TankSelector
    refresh_n(17);   // kTokFuelLevelLeft .. kTokElecMaster
    step_thrust_levers();
    step_radio_altitude();
    step_speed_trend();
    step_gear();
    step_attitude_and_controls();
    step_position();
    step_nav_signals();
    step_adf();
    step_exits_and_needle();
    step_nav_idents();
    step_clock();
    step_engine_indications();
    step_misc();
    // This record lies outside the table, so it is refreshed by name and does not move the cursor.
    refresh_token(g_tok_elec_master_2);
}

LOAD_VALUES(g_accel_lat, g_accel_long, g_adc_cas, g_adf_frequency_bcd, g_adf_ident, g_adf_radial, g_adf_signal,
            g_adf_sound, g_altimeter_mb_prev, g_bank_deg, g_cursor, g_engine_leak_factor, g_exits_seen,
            g_fuel_qty_1, g_fuel_qty_2, g_fuel_qty_ctr, g_fuel_total_jumped, g_fuel_total_kg, g_fuel_weight_kg,
            g_gross_weight_kg, g_ground_elevation_ft, g_indicated_altitude, g_nav_tofrom, g_pitch_deg,
            g_pitot_held_altitude, g_pitot_held_cas, g_pushback_state, g_radio_altitude, g_radio_altitude_prev,
            g_rudder_gain, g_sim_day, g_sim_month, g_sim_position_prev, g_sim_rate, g_sim_rate_token, g_speed_trend,
            g_steering_smoothed, g_tat, g_thrust_lever_hold_count, g_thrust_lever_refresh_count, g_tok_altitude,
            g_tok_cas, g_tok_elec_master_2, g_tok_eng1_n1, g_tok_eng1_n2, g_tok_eng2_n1, g_tok_eng2_n2,
            g_tok_ground_speed, g_tok_heading, g_tok_oat, g_tok_on_ground, g_tok_radio_altitude, g_tok_tick18,
            g_token_vars, g_total_vertical_speed, g_unlimited_fuel, g_wind_y_kt, g_wind_z_kt, s_token_table)
