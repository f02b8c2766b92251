/*
 * Runs the takeoff and landing performance calculations and the fuel and payload loading for one
 * EFB unit. Button numbers arrive at efb_perf_action, which switches views or starts an import, a
 * calculation or a transfer, with perf_side choosing takeoff or landing. Imports fill a side's
 * inputs and set marks on the values they brought; a calculation first copies the inputs into its
 * own snapshot and then works from that. message_id is shared by these steps: while it is
 * non-zero, calculations, fuel sending and the weight transfer do nothing, until button 236 clears
 * it. A side's results become valid when its calculation ends without a message.
 */
#include "efb/efb_perf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <numbers>

#include "controls/mcp/efis_panel_records.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_units.h"
#include "efb/efb_wb.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "navdb/nav_tables.h"
#include "perf/atmosphere.h"
#include "perf/efb_landing.h"
#include "perf/efb_limits.h"
#include "perf/n1_limits.h"
#include "perf/takeoff_speeds.h"
#include "perf/takeoff_trim.h"
#include "perf/vref.h"
#include "sim/aircraft_config.h"
#include "sim/gauge_api.h"
#include "sim/simconnect_link.h"
#include "systems/refuel.h"

namespace {

constexpr double kKgPerLb = 0.45359237;
constexpr double kMmPerInch = 25.4;
constexpr double kFeetToMetres = 0.3048;
constexpr int32_t kConfirmFrames = 54;
// The payload definitions are consecutive and end where kDefGearLeft begins, so a definition
// inserted between them would change this count.
constexpr int32_t kPayloadStationDefs = kDefGearLeft - kDefPayloadStation1;   // stations with a definition
// Marks an unset temperature, pressure or assumed temperature. Tests are written as "> kNone", so
// anything at or below -100 counts as unset.
constexpr double kNone = -100.0;
constexpr int32_t kPerformancePage = 5;
// The takeoff OAT has an unset marker of its own, so it is not compared with kNone.
constexpr double kFmcNoOat = -1000.0;
// Indexed by the flap selector less one: selector 3 is flaps 10.
constexpr int32_t kFlapDegrees[] = {1, 5, 10, 15, 25};
// Altimeter settings: a value from 900 up is hectopascals; 949..1084 hPa is a plausible sea-level setting.
constexpr double kHpaFloor = 900.0, kLowestHpa = 949.0, kHighestHpa = 1084.0;
constexpr double kStandardInHg = 29.9212598;
enum QnhUnit : int32_t { kQnhHpa = 0, kQnhInHg = 1 };
// Starts at 1, while the performance functions are handed a rating from 0; takeoff_calc subtracts
// the 1.
enum Rating : int32_t { kRatingTo = 1, kRatingTo1, kRatingTo2 };
constexpr int32_t kDepthField = 12;

enum Column : int { kWeight = 0, kPassengers = 2, kMaximum = 4 };
// The order matters, as the code compares with < and >: 0 is not chosen, up to kWet is
// uncontaminated, and kStandingWater onwards is contaminated.
enum Condition : int32_t { kDry = 1, kWet, kStandingWater, kSlush, kCompactSnow, kDrySnow, kWetIce };
enum Message : int32_t { kMsgAboveMax = 14, kMsgBelowMin = 15, kMsgWeight = 24, kMsgNoN1 = 25 };
enum Side : int32_t { kTakeoff = 0, kLanding = 1 };
enum Confirm : int { kConfirmFuel = 0, kConfirmPayload = 1 };

// Tanks as the rows hold them (left, right, centre) and their definitions and refuel records.
constexpr uint32_t kTankDefs[kEfbTanks] = {kDefFuelLeftMain, kDefFuelRightMain, kDefFuelCenter};

bool message_shown(const EfbUnit& u) { return u.message_id != 0; }

// The value is printed as a whole number. "%.0f" rounds, so callers truncate first where a limit
// must not be shown higher than it is: 48.7 is passed as 48.
void set_message(EfbUnit& u, int32_t id, double value) {
    u.message_id = id;
    std::snprintf(u.message_text, sizeof u.message_text, "%.0f", value);
}

// A selector outside 1..5, including an unset 0, gives flaps 5.
int32_t flap_by_selector(int32_t selector) {
    return selector >= 1 && selector <= 5 ? kFlapDegrees[selector - 1] : kFlapDegrees[1];
}

// The performance tables' runway-condition code.
int32_t condition_code(int32_t condition) {
    // Dry and not chosen share code 0 through the default.
    switch (condition) {
    case kWet: return 1;
    case kStandingWater: return 10;
    case kSlush: return 11;
    case kCompactSnow: return 12;
    case kDrySnow: return 13;
    case kWetIce: return 14;
    default: return 0;
    }
}

// Compact snow and wet ice take no depth, so a depth left over from another condition is dropped
// here. Unit 1 is inches: 0.25 becomes 6.35 mm.
double depth_mm(int32_t condition, double depth, uint8_t unit) {
    if (condition != kStandingWater && condition != kSlush && condition != kDrySnow) return 0.0;
    return unit == 1 ? depth * kMmPerInch : depth;
}

// Empties what was calculated for one side. The inputs stay, so the pilot can calculate again at
// once.
void clear_side(EfbUnit& u, int32_t side) {
    if (side == kTakeoff) {
        u.takeoff_results = EfbPerfResults{};
        u.takeoff_calc = EfbTakeoffCalc{};
    } else {
        u.landing_results = EfbPerfResults{};
        u.landing_calc = EfbLandingCalc{};
    }
}

// Rebuilds one side's runway list from the navigation tables. The references bind to the chosen
// side, so the loop serves takeoff and landing alike.
void fill_runways(EfbUnit& u, int32_t side, const char* airport) {
    EfbRunwayRow* rows = side == kTakeoff ? u.takeoff_runways : u.landing_runways;
    int32_t& count = side == kTakeoff ? u.takeoff_runway_count : u.landing_runway_count;
    uint8_t* marks = side == kTakeoff ? u.takeoff_marks : u.landing_marks;
    int32_t& selected = side == kTakeoff ? u.takeoff.runway : u.landing.runway;
    int32_t& condition = side == kTakeoff ? u.takeoff.condition : u.landing.condition;
    bool first = true;
    for (int32_t i = 0; i < g_runway_count && i < kRunwayCapacity; ++i) {
        const RunwayRecord& r = g_runways[i];
        // Bounded by the field's size, so an ident that fills its field without a terminator still
        // compares correctly.
        if (std::strncmp(r.airport_ident, airport, sizeof r.airport_ident) != 0) continue;
        // The old list, selection, condition and results are dropped at the first match and not
        // before. An airport with no runway in the table therefore leaves everything as it was.
        if (first) {
            first = false;
            count = 0;
            selected = kEfbIdle;
            condition = 0;
            clear_side(u, side);
        }
        // Runways beyond the list's capacity are left out.
        if (count >= kEfbPerfRunways) break;
        rows[count++] = efb_runway_row(r);
        marks[kMarkRunways] = 1;
    }
}

// Selects the row whose ident equals the FMC's runway. Without a match the selection stays as
// fill_runways left it, and the loop does not stop at a match, so of equal idents the last is
// taken.
void select_fmc_runway(EfbUnit& u, int32_t side, const char* ident) {
    const EfbRunwayRow* rows = side == kTakeoff ? u.takeoff_runways : u.landing_runways;
    const int32_t count = side == kTakeoff ? u.takeoff_runway_count : u.landing_runway_count;
    if (count == 0 || !ident[0]) return;
    for (int32_t i = 0; i < count; ++i)
        if (std::strncmp(rows[i].ident, ident, sizeof rows[i].ident) == 0) {
            (side == kTakeoff ? u.takeoff.runway : u.landing.runway) = i;
            (side == kTakeoff ? u.takeoff_marks : u.landing_marks)[kMarkRunway] = 1;
        }
}

// A calm wind (below 1 kt) is taken as no wind at all.
void import_wind(double direction, double speed, double& wind_dir, double& wind_speed, uint8_t* marks) {
    // Written as a negation so that a speed that is not a number also counts as calm. The
    // direction -1 then makes efb_headwind return the speed itself, here 0.
    const bool calm = !(speed >= 1);
    wind_dir = calm ? -1 : direction;
    wind_speed = calm ? 0 : speed;
    marks[kMarkWind] = 1;
}

char temp_letter(const EfbUnit& u) { return u.settings.temp_unit == 1 ? 'F' : 'C'; }

// The unit flag a setting reads in: hectopascals within the plausible band, else inches of mercury.
int32_t qnh_unit_of(double qnh) { return qnh >= kLowestHpa && qnh <= kHighestHpa ? kQnhHpa : kQnhInHg; }

// Takes over each value the FMC or the aircraft has, and marks it as imported. A value that is
// unset there leaves the pilot's entry and its mark alone.
void import_takeoff(EfbUnit& u) {
    EfbTakeoffInputs& t = u.takeoff;
    uint8_t* marks = u.takeoff_marks;
    const EfbAircraft& a = g_efb_aircraft;
    // FMC condition 2 has no direct counterpart here and resets the choice to 0.
    static constexpr int32_t kConditionByFmc[] = {kDry, kWet, 0};
    if (g_rw_cond >= 0 && g_rw_cond <= 2) {
        t.condition = kConditionByFmc[g_rw_cond];
        marks[kMarkCondition] = 1;
    }
    import_wind(g_rw_wind_dir, g_rw_wind_speed, t.wind_dir, t.wind_speed, marks);
    if (g_takeoff_oat > kFmcNoOat) {
        t.oat = g_takeoff_oat;
        u.takeoff_oat_letter = temp_letter(u);
        marks[kMarkOat] = 1;
    }
    // The clamp keeps an odd unit index inside the altimeter array.
    const double qnh = a.altimeter[std::clamp(u.unit_index, 0, kEfbUnitCount - 1)];
    if (qnh > kNone) {
        t.qnh = qnh;
        t.qnh_unit = qnh_unit_of(qnh);
        marks[kMarkQnh] = 1;
    }
    // TO B is full takeoff thrust, as TO.
    static constexpr int32_t kRatingByDerate[] = {kRatingTo, kRatingTo1, kRatingTo2, kRatingTo};
    if (a.takeoff_derate >= 0 && a.takeoff_derate < static_cast<int32_t>(std::size(kRatingByDerate))) {
        t.rating = kRatingByDerate[a.takeoff_derate];
        marks[kMarkRating] = 1;
    }
    // Turns degrees into the selector: 10 is found at index 2 and stored as 3. Flaps that are not
    // in the table leave the selector unchanged.
    const auto flap = std::find(std::begin(kFlapDegrees), std::end(kFlapDegrees), a.takeoff_flaps);
    if (flap != std::end(kFlapDegrees)) {
        t.flaps = static_cast<int32_t>(flap - std::begin(kFlapDegrees)) + 1;
        marks[kMarkFlaps] = 1;
    }
    if (g_gross_weight > 0) {
        t.weight = g_gross_weight;
        marks[kMarkWeight] = 1;
    }
    if (g_takeoff_cg > 0) {
        u.takeoff_cg = g_takeoff_cg;
        marks[kMarkCg] = 1;
    }
}

// The destination's forecast, its QNH in the unit this side's altimeter is set in.
void import_landing(EfbUnit& u) {
    EfbLandingInputs& l = u.landing;
    uint8_t* marks = u.landing_marks;
    const EfbAircraft& a = g_efb_aircraft;
    import_wind(a.dest_wind_direction, a.dest_wind_speed, l.wind_dir, l.wind_speed, marks);
    if (a.dest_oat > kNone) {
        l.oat = a.dest_oat;
        u.landing_oat_letter = temp_letter(u);
        marks[kMarkOat] = 1;
    }
    if (a.dest_qnh > kNone) {
        // The altimeter units are kept per side, and 1 means hectopascals.
        const bool side_in_hpa = g_efis_baro_units[std::clamp(u.unit_index, 0, kEfbUnitCount - 1)] == 1;
        // The forecast may come in either unit and is told apart by size, from 900 up being
        // hectopascals. It is converted when it differs from the side's unit: a forecast equal to
        // kIsaSeaLevelHpa becomes 29.9212598 on a side set in inches.
        double qnh = a.dest_qnh;
        if (!side_in_hpa && qnh >= kHpaFloor) qnh = qnh / kIsaSeaLevelHpa * kStandardInHg;
        else if (side_in_hpa && qnh < kHpaFloor) qnh = qnh / kStandardInHg * kIsaSeaLevelHpa;
        l.qnh = qnh;
        // Read from the converted value, so that the flag always agrees with the number stored
        // beside it.
        l.qnh_unit = qnh < kHpaFloor ? kQnhInHg : kQnhHpa;
        marks[kMarkQnh] = 1;
    }
    if (g_gross_weight > 0) {
        l.weight = g_gross_weight;
        marks[kMarkWeight] = 1;
    }
    // The page shows the additive the pilot types; the calculation takes it from its snapshot of the inputs.
    u.vref_add = l.wind_correction = a.vref_additive;
}

// The runway list comes first, because the runway match searches it. Landing data is imported even
// when no runway matched; takeoff data needs a selected runway. With no airport in the FMC nothing
// changes.
void import_fmc(EfbUnit& u) {
    const int32_t side = u.perf_side;
    const char* airport = side == kTakeoff ? g_efb_aircraft.origin : g_efb_aircraft.destination;
    if (!airport[0]) return;
    fill_runways(u, side, airport);
    select_fmc_runway(u, side, side == kTakeoff ? g_efb_aircraft.origin_runway : g_efb_aircraft.destination_runway);
    if (side == kLanding) import_landing(u);
    else if (u.takeoff.runway >= 0) import_takeoff(u);
}

// Reads one payload station from the simulator, counted from 1. A missing API entry or a reading
// that is not finite gives 0, so callers need no check.
double station_pounds(int32_t index) {
    plat::GaugeApi* api = g_panels;
    if (!api || !api->aircraft_varget || !api->get_aircraft_var_enum || !api->get_units_enum) return 0.0;
    const double v = api->aircraft_varget(api->get_aircraft_var_enum("PAYLOAD STATION WEIGHT"),
                                          api->get_units_enum("Pounds"), index);
    return std::isfinite(v) ? v : 0.0;
}

// Kilograms per head by station, with station 0 and stations 1 and 2 heavier than the rest. The
// result is never 0, so read_payload can divide by it.
double passenger_weight(int32_t station) {
    if (station == 0) return 108.9;
    return station <= 2 ? 95.256 : 88.5;
}

void read_payload(EfbUnit& u) {
    for (int32_t s = 0; s < kEfbStations; ++s) {
        double* row = u.station_rows[s];
        row[kWeight] = station_pounds(s + 1) * kKgPerLb;
        // A head count is derived where the row has no maximum: 885 kg in station 3 gives 885 /
        // 88.5 = 10. Rows with a maximum keep their passenger column as it is.
        if (row[kMaximum] == 0.0) row[kPassengers] = std::round(row[kWeight] / passenger_weight(s));
        u.station_marks[s] = 1;
    }
    // Relies on g_refuel_tanks having the same tank order as the rows.
    for (int t = 0; t < kEfbTanks; ++t) {
        u.tank_rows[t][kWeight] = g_refuel_tanks[t].quantity_kg;
        u.tank_marks[t] = 1;
    }
    u.all_fuel_mark = 1;
}

// Sends each tank as a share of its capacity: 1950 kg in a 3900 kg tank goes out as 0.5. A tank of
// unknown capacity is sent as empty, and the clamp holds overfilled or negative entries within
// 0..1.
void send_fuel(EfbUnit& u) {
    if (message_shown(u)) return;
    for (int t = 0; t < kEfbTanks; ++t) {
        const double capacity = u.tank_rows[t][kMaximum];
        const double level = capacity > 0 ? u.tank_rows[t][kWeight] / capacity : 0.0;
        simconnect_set_data(kTankDefs[t], std::clamp(std::isfinite(level) ? level : 0.0, 0.0, 1.0));
    }
    u.wb_confirm_count[kConfirmFuel] = kConfirmFrames;
}

// Only the stations with a definition of their own: past them lie the gear's and the exits' definitions.
void send_payload(EfbUnit& u) {
    // The smallest of three bounds: the aircraft's stations, the rows held and the definitions
    // available. Unnamed stations are skipped, and the kilograms of the rows are sent as pounds.
    const int32_t n = std::min({u.station_count, kEfbStations, kPayloadStationDefs});
    for (int32_t s = 0; s < n; ++s)
        if (u.station_names[s][0])
            simconnect_set_data(kDefPayloadStation1 + s, u.station_rows[s][kWeight] / kKgPerLb);
    u.wb_confirm_count[kConfirmPayload] = kConfirmFrames;
}

// Adds up the loading page and hands the total to the side in view.
void weights_to_performance(EfbUnit& u) {
    if (message_shown(u)) return;
    // Each item is rounded before it is added, so the total equals the sum of the whole numbers:
    // 100.4 and 200.4 give 300, not 301.
    double sum = std::round(u.basic_weight), loaded = 0.0;
    for (const auto& row : u.station_rows) loaded += std::round(row[kWeight]);
    for (const auto& row : u.tank_rows) loaded += std::round(row[kWeight]);
    // Taxi fuel is burnt before the runway and comes off the total. Unset it is -1, which the max
    // turns into 0 so that it does not add a kilogram.
    sum += loaded - std::max(0.0, u.taxi_fuel);
    if (u.perf_side == kTakeoff) {
        u.takeoff.weight = sum;
        u.takeoff_cg = payload_weight_and_cg(u.unit_index);
        // The values no longer come from the FMC, so their import marks go.
        u.takeoff_marks[kMarkWeight] = u.takeoff_marks[kMarkCg] = 0;
    } else {
        u.landing.weight = sum;
        u.landing_marks[kMarkWeight] = 0;
    }
    u.perf_view = 0;
}

// Empties the named stations from index 3 on and all tanks; stations 0 to 2 keep their load. Taxi
// and trip fuel go to -1, which means not entered, rather than to 0.
void clear_wb(EfbUnit& u) {
    for (int32_t s = 3; s < kEfbStations; ++s)
        if (u.station_names[s][0]) u.station_rows[s][kWeight] = u.station_rows[s][kPassengers] = 0.0;
    for (auto& row : u.tank_rows) row[kWeight] = 0.0;
    u.taxi_fuel = u.trip_fuel = -1;
}

// The fixed conditions of one takeoff, so that the search below varies nothing but the assumed
// temperature. The condition is already the tables' code, the rating counts from 0 and the flap is
// in degrees.
struct TakeoffSearch {
    double weight, elevation, oat, headwind, depth;
    int32_t condition, rating, flap;
};

// Index 0 asks takeoff_speeds for V1. The code and text are local, so a trial temperature during
// the search cannot raise a message on the unit.
double v1(const TakeoffSearch& s, int32_t flap, int32_t rating, double assumed) {
    int32_t code = 0;
    char text[64] = {};
    return takeoff_speeds(0, s.weight, flap, s.elevation, s.oat, 0.0, s.headwind, rating, assumed, s.condition,
                          s.depth, &code, text);
}

// The field length a temperature needs, scaled by the V1 ratio to the plain flaps-5 takeoff.
double required_length(const TakeoffSearch& s, double t) {
    // The ratio enters squared: if the plain takeoff has a V1 of 147 and the chosen one 140, it is
    // 1.05, and a table length of 2000 becomes 2000 * 1.1025 = 2205.
    const double chosen = v1(s, s.flap, s.rating, t);
    const double ratio = chosen != 0.0 ? v1(s, kFlapDegrees[1], 0, kNone) / chosen : 0.0;
    return efb_takeoff_field_length(s.weight, s.elevation + 12, s.oat, s.condition, s.rating, t, 0, 1) * ratio *
           ratio;
}

// The assumed temperature the runway allows, or message 25 when none fits (a length that is no number fits
// nothing).
void assumed_search(EfbUnit& u, const TakeoffSearch& s, double length_m, double& requested) {
    EfbTakeoffCalc& c = u.takeoff_calc;
    const double avail = efb_assumed_available_length(length_m, s.rating, s.weight);
    const double at_requested = required_length(s, requested);
    // Negated so that a length that is not a number enters the branch and is refused there,
    // instead of passing as a fit.
    if (!(at_requested <= avail)) {
        const double at_min = required_length(s, c.min_assumed);
        const double at_max = required_length(s, c.max_assumed);
        if (!std::isfinite(at_requested) || !std::isfinite(at_min) || !std::isfinite(at_max)) {
            u.message_id = kMsgNoN1;
            return;
        }
        // The coolest limit fits and the hottest does not, so the answer lies between them. lo
        // stays on the side that fits and hi on the side that does not, which assumes that the
        // length grows with the temperature. Ten halvings narrow a span of 40 degrees to about
        // 0.04.
        if (at_min < avail && at_max > avail) {
            double lo = c.min_assumed, hi = c.max_assumed, mid = hi;
            for (int i = 0; i < 10; ++i) {
                mid = (lo + hi) / 2.0;
                (required_length(s, mid) > avail ? hi : lo) = mid;
            }
            c.max_assumed = mid;
        } else if (at_requested > at_min) {
            u.message_id = kMsgNoN1;
            return;
        }
    }
    c.assumed_used = requested;
    // Compared after the search may have lowered the maximum, so a request that the runway does
    // not allow ends in message 14 with the highest temperature that it does.
    if (requested > c.max_assumed) set_message(u, kMsgAboveMax, std::trunc(c.max_assumed));
    else if (requested < c.min_assumed) set_message(u, kMsgBelowMin, std::trunc(c.min_assumed));
}

// Button 150 starts a new calculation; the other buttons repeat the last one with the assumed
// temperature switched on or off.
void takeoff_calc(EfbUnit& u, int32_t button) {
    if (message_shown(u)) return;
    EfbTakeoffCalc& c = u.takeoff_calc;
    if (button == 150) {
        // A contaminated runway starts without an assumed temperature.
        c.assumed_mode = u.takeoff.condition < kStandingWater;
        // From here on the snapshot is used, so entries changed later do not alter a repeat by the
        // other buttons.
        c.inputs = u.takeoff;
        c.cg = u.takeoff_cg;
        c.depth = depth_mm(u.takeoff.condition, u.takeoff_depth, u.takeoff_distance_unit);
    } else {
        c.assumed_mode = !c.assumed_mode;
    }
    u.takeoff_results.valid = 0;   // until this calculation has finished without a message
    const EfbTakeoffInputs& in = c.inputs;
    c.flap = flap_by_selector(in.flaps);
    // With no runway selected the calculation ends quietly: results invalid, no message.
    if (in.runway < 0 || in.runway >= u.takeoff_runway_count) return;
    const EfbRunwayRow& r = u.takeoff_runways[in.runway];
    const int32_t rating = std::clamp(in.rating - 1, 0, 2);
    TakeoffSearch s{in.weight, r.elevation_ft, in.oat, efb_headwind(r.heading, in.wind_dir, in.wind_speed),
                    c.depth, condition_code(in.condition), rating, c.flap};
    c.field_limit = efb_takeoff_table(r.length_m, s.headwind, rating, c.flap, in.oat, r.elevation_ft,
                                      in.condition <= kDry, in.packs, in.anti_ice, c.depth);
    int32_t code = 0;
    char* text = u.message_text;
    // The performance functions write their text straight into the unit's message buffer and
    // report through code. This copies the code to the unit and tells the caller whether to give
    // up.
    const auto stop = [&] {
        u.message_id = code;
        return code != 0;
    };
    c.stab_trim = takeoff_stab_trim(in.weight, c.cg, rating, c.flap, &code, text);
    if (stop()) return;
    takeoff_temp_limit(g_engine_rating, rating, r.elevation_ft, in.oat, &c.max_assumed, &c.min_assumed, &code, text);
    if (stop()) return;
    c.assumed_used = kNone;
    if (c.assumed_mode) {
        // An assumed temperature left unset asks for the highest one permitted.
        double requested = c.max_assumed;
        if (in.assumed_temp > kNone && in.assumed_temp > 0) requested = in.assumed_temp;
        else if (in.assumed_temp > kNone && in.assumed_temp < 0) requested = c.max_assumed - in.assumed_temp;
        assumed_search(u, s, r.length_m, requested);
    }
    if (u.message_id == 0) {
        // The N1 table takes the pressure in sixteenths of a hectopascal: 29.92 inches becomes
        // 1013, passed as 16208.
        const double qnh_hpa = in.qnh_unit == 1 ? in.qnh / 29.92 * 1013.0 : in.qnh;
        c.n1 = takeoff_n1_table(g_engine_rating, r.elevation_ft + 12, 0, in.oat, qnh_hpa * 16, 1, kNone,
                                c.assumed_used, 0, 1, in.weight / kKgPerLb, rating, &code, text);
        if (!stop()) {
            double* speeds[] = {&c.v1, &c.vr, &c.v2};
            // Stops at the first speed that raises a code, so that a later call cannot overwrite
            // it.
            for (int32_t i = 0; i < 3 && !code; ++i)
                *speeds[i] = takeoff_speeds(i, in.weight, c.flap, r.elevation_ft, in.oat, 0.0, s.headwind, rating,
                                            c.assumed_used, s.condition, c.depth, &code, text);
            if (!stop()) {
                c.vref30 = vref_with_limits(in.weight, 30, r.elevation_ft, &code, text);
                stop();
            }
        }
    }
    // Message 24 carries a weight as its text. It is read back as a further limit, and the lower
    // of the two counts.
    if (u.message_id == kMsgWeight) c.field_limit = std::min(c.field_limit, std::atof(u.message_text));
    // A weight message may be replaced by this one, which shows the final, possibly lower limit.
    // Other messages are left standing.
    if ((u.message_id == 0 || u.message_id == kMsgWeight) && in.weight > c.field_limit)
        set_message(u, kMsgWeight, std::trunc(c.field_limit));
    std::snprintf(c.runway, sizeof c.runway, "%.3s", r.ident);
    c.weight = in.weight;
    u.takeoff_results.valid = u.message_id == 0;
}

// The reference flap and speed additive of a non-normal configuration; flap 0 keeps the elevation.
struct NonNormalVref {
    int32_t flap;
    double additive;
};
// Configurations 3, 8, 11 to 14, 18 and 21 have no case and use flaps 15 with no additive.
NonNormalVref non_normal_vref(int32_t config) {
    switch (config) {
    case 0: case 1: return {0, 0};
    case 2: return {40, 55};
    case 4: case 9: case 15: case 19: case 22: return {30, 0};
    case 5: case 10: return {40, 0};
    case 6: case 7: return {15, 15};
    case 16: return {15, 10};
    case 17: case 20: return {40, 30};
    case 23: return {40, 40};
    default: return {15, 0};
    }
}

// Indexed by the selector less one; a selector outside 1..3 gives flaps 15.
constexpr int32_t kLandingFlaps[] = {15, 30, 40};
constexpr int32_t kNonNormalConfigs = 24;

// Calculates the landing in one of two ways. A normal landing is worked out for limiting weights,
// a non-normal one for the weight entered and the chosen configuration.
void landing_calc(EfbUnit& u) {
    if (message_shown(u)) return;
    EfbLandingCalc& c = u.landing_calc;
    c.inputs = u.landing;
    c.depth = depth_mm(u.landing.condition, u.landing_depth, u.landing_distance_unit);
    u.landing_results.valid = 0;
    const EfbLandingInputs& in = c.inputs;
    c.flap = in.flaps >= 1 && in.flaps <= 3 ? kLandingFlaps[in.flaps - 1] : kLandingFlaps[0];
    // Set before the runway check, so the limit is available even without a runway.
    c.weight_limit = efb_weight_limit(kLimitLanding);
    if (in.runway < 0 || in.runway >= u.landing_runway_count) return;
    const EfbRunwayRow& r = u.landing_runways[in.runway];
    const double headwind = efb_headwind(r.heading, in.wind_dir, in.wind_speed);
    const bool non_normal = u.landing_non_normal_mode != 0;
    int32_t code = 0;
    char* text = u.message_text;
    // Holds the runway's elevation unless a non-normal configuration names a reference flap, which
    // then takes its place in the calls below. Configuration 2 passes 40 there and adds 55 to the
    // speed.
    double elevation_or_flap = r.elevation_ft;
    if (!non_normal) {
        c.vref = vref_with_limits(c.weight_limit, c.flap, r.elevation_ft, &code, text);
    } else if (in.non_normal >= 0 && in.non_normal < kNonNormalConfigs) {
        const NonNormalVref n = non_normal_vref(in.non_normal);
        if (n.flap != 0) elevation_or_flap = n.flap;
        c.vref = vref_with_limits(in.weight, c.flap, elevation_or_flap, &code, text) + n.additive;
    }
    u.message_id = code;
    // From here on each step runs only while no message is up, so the first one raised is the one
    // shown.
    if (!non_normal && !message_shown(u)) c.reference_weight = efb_max_landing_weight(headwind, 0, in.oat, r.elevation_ft);
    if (!message_shown(u)) {
        // An unset wind correction adds nothing.
        const double approach = std::round(c.vref + std::max(0.0, in.wind_correction));
        // The distance function is given tonnes: 60000 kg goes in as 60.
        const double weight_t = (non_normal ? in.weight : c.reference_weight) / 1000.0;
        c.distance = efb_landing_distance(in.non_normal, in.condition, c.flap, in.autobrake, weight_t, in.oat,
                                          elevation_or_flap, headwind, approach,
                                          non_normal ? u.landing_reverser : 0, c.depth);
    }
    // A normal landing also gets the flaps 30 reference speed, and its weight limit is lowered to
    // what the runway allows.
    if (!non_normal && !message_shown(u)) {
        c.vref30 = vref_with_limits(c.reference_weight, 30, r.elevation_ft, &code, text);
        u.message_id = code;
        c.weight_limit = std::min(c.weight_limit, efb_landing_table_b(in.condition == kDry, headwind, r.elevation_ft,
                                                                       r.length_m));
    }
    u.landing_results.valid = !message_shown(u);
}

// Accepts the contamination dialog. The typed depth is committed first, and the condition changes
// only if that succeeds, so the two stay in step.
void contamination_ok(EfbUnit& u, int32_t button) {
    u.message_id = 0;
    // A refused depth is shown over the still open dialog.
    u.message_id = efb_text_entry(&u);
    if (u.message_id != 0) return;
    u.overlay_id = 0;
    static constexpr int32_t kConditionByButton[] = {kStandingWater, kSlush, kDrySnow};
    // Buttons 232, 233 and 234 index the table, so 233 is slush. The dispatcher calls this for no
    // other button.
    const int32_t condition = kConditionByButton[button - 232];
    if (u.perf_side == kTakeoff) {
        u.takeoff.condition = condition;
        u.takeoff_marks[kMarkCondition] = 0;
    } else {
        u.landing.condition = condition;
        u.landing_marks[kMarkCondition] = 0;
    }
    // Results for the former condition no longer apply.
    clear_side(u, u.perf_side);
}

}  // namespace

void efb_perf_clear_results(EfbUnit* unit, int32_t side) {
    if (unit) clear_side(*unit, side);
}

EfbRunwayRow efb_runway_row(const RunwayRecord& r) {
    EfbRunwayRow row{};
    // The precision bounds the read, since the designator may fill its field without a terminator.
    std::snprintf(row.ident, sizeof row.ident, "%.*s", static_cast<int>(sizeof r.designator), r.designator);
    row.length_m = r.length_ft * kFeetToMetres;
    row.heading = r.heading;
    row.elevation_ft = r.elevation_ft;
    // At most one byte less than the field is copied into the zeroed row, so the text stays
    // terminated.
    std::memcpy(row.airport_ident, r.airport_ident, strnlen(r.airport_ident, sizeof row.airport_ident - 1));
    std::memcpy(row.airport_name, r.airport_name, strnlen(r.airport_name, sizeof row.airport_name - 1));
    return row;
}

// Positive is a headwind and negative a tailwind: runway heading 160 with wind 130 at 20 gives 20
// * cos 30 = 17.3. A negative direction means none was given, and the speed is returned unchanged.
double efb_headwind(double runway_heading, double wind_dir, double wind_speed) {
    if (wind_dir < 0) return wind_speed;
    return wind_speed * std::cos((runway_heading - wind_dir) / 180.0 * std::numbers::pi);
}

// Up to 2000 m the length is returned as it is. Beyond that the excess is rescaled by rating: 3000
// m at rating 0 gives 1000 * (1000 / 2000) + 2000 = 2500. Above 70000 kg a weight factor follows,
// which is 1.0 at 75000 and 1.1 at 80000.
double efb_assumed_available_length(double runway_m, int32_t rating_code, double weight_kg) {
    static constexpr double kLongRunway = 2000.0;
    static constexpr double kScaleTo[] = {3000.0, 3300.0, 3600.0};
    double l = runway_m;
    if (l > kLongRunway) {
        l = (kScaleTo[std::clamp(rating_code, 0, 2)] - kLongRunway) * ((l - kLongRunway) / kLongRunway) + kLongRunway;
        if (weight_kg > 70000.0) l *= (weight_kg - 75000.0) / 5000.0 * 0.1 + 1.0;
    }
    return l;
}

// Resets calculations, depths, import marks and the landing options. The takeoff and landing input
// records are not touched here. A dispatch of 1 is the starting value that buttons 201 and 202
// switch to and from 2.
void efb_perf_clear(EfbUnit* unit) {
    if (!unit) return;
    EfbUnit& u = *unit;
    u.takeoff_calc = EfbTakeoffCalc{};
    u.landing_calc = EfbLandingCalc{};
    u.takeoff_cg = u.takeoff_depth = u.landing_depth = 0.0;
    std::fill(std::begin(u.takeoff_marks), std::end(u.takeoff_marks), 0);
    std::fill(std::begin(u.landing_marks), std::end(u.landing_marks), 0);
    u.landing_non_normal_mode = 0;
    u.landing_pending_config = u.landing_reverser = 0;
    u.landing_packs = u.landing_anti_ice = 0;
    u.landing_dispatch = 1;
    std::fill(std::begin(u.station_marks), std::end(u.station_marks), 0);
    std::fill(std::begin(u.tank_marks), std::end(u.tank_marks), 0);
    u.all_fuel_mark = 0;
}

void efb_perf_action(EfbUnit* unit, int32_t button) {
    if (!unit) return;
    EfbUnit& u = *unit;
    switch (button) {
    case 74: u.perf_view = 2; return;
    case 78: u.perf_view = 1; u.wb_section = 0; return;
    case 189: case 228: u.perf_view = 0; return;
    // Maps the four buttons to sections 0 to 3.
    case 158: case 159: case 160: case 161: u.wb_section = button - 158; return;
    case 195:
        u.landing_non_normal_mode = !u.landing_non_normal_mode;
        // Contaminated conditions do not carry over when the mode changes; dry and wet do.
        if (u.landing.condition > kWet) u.landing.condition = 0;
        clear_side(u, kLanding);
        return;
    case 201: if (u.landing_dispatch == 2) u.landing_dispatch = 1; return;
    case 202: if (u.landing_dispatch == 1) u.landing_dispatch = 2; return;
    // The configuration is picked as pending and takes effect here; button 204 drops it and leaves
    // the active one alone.
    case 203:
        u.landing.non_normal = u.landing_pending_config;
        clear_side(u, kLanding);
        u.page_id = kPerformancePage;
        return;
    case 204: u.landing_pending_config = 0; u.page_id = kPerformancePage; return;
    case 235:
        // Cancelled, the condition and its depth stay as they were; only the typed depth goes.
        u.entry_text[kDepthField][0] = '\0';
        u.overlay_id = 0;
        return;
    // Dismissing the message also lets calculations and transfers run again.
    case 236: u.message_id = 0; return;
    case 232: case 233: case 234: contamination_ok(u, button); return;
    case 80: import_fmc(u); return;
    case 157: read_payload(u); return;
    case 184: send_fuel(u); return;
    case 185: send_payload(u); return;
    case 188: weights_to_performance(u); return;
    case 190: clear_wb(u); return;
    // The three buttons differ for takeoff, while for landing each runs the same full calculation.
    case 150: case 152: case 153:
        if (u.perf_side == kTakeoff) takeoff_calc(u, button);
        else landing_calc(u);
        return;
    default: return;
    }
}
