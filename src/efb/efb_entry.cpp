/*
 * Turns button and keyboard clicks into text in the open entry field, then checks that text and
 * stores its value in the unit. efb_click_keyboard only edits text; parsing waits until
 * efb_entry_button or another caller runs efb_text_entry, which hands the field named by
 * entry_field to its parser. A parser returns 0 or a message number, and most of them convert to
 * one stored unit before testing the range. Accepted performance inputs clear the results
 * calculated from the old ones, while options and pushback values go to the unit's manager copy.
 * The airport search, which scans the runway table, stands apart from the entry fields.
 */
#include "efb/efb_entry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "base/numeric.h"
#include "base/units.h"
#include "efb/efb_files.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "links/shared_block_records.h"
#include "navdb/nav_tables.h"
#include "state/options.h"

namespace {

constexpr double kFeetPerMetre = 3.28084;
constexpr double kInchesPerCm = 0.3937008;
// Metres per second to knots through km/h: 10 m/s are 36 km/h, or about 19.44 knots.
constexpr double kKnotsPerMps = 3600.0 / 1000.0 / 1.852;

// Takeoff and landing fields, by side; the rest name themselves.
enum EntryField : int32_t {
    // The numbers index entry_text and their order carries meaning. Each landing field from wind
    // to weight lies 6 above its takeoff twin (1 and 7, 4 and 10), which field_of relies on, and
    // parse and checked_here test whole ranges such as 13 to 28 for the stations.
    kFieldTakeoffWind = 1, kFieldTakeoffOat, kFieldTakeoffQnh, kFieldTakeoffWeight, kFieldAssumedTemp,
    kFieldTakeoffCg, kFieldLandingWind, kFieldLandingOat, kFieldLandingQnh, kFieldLandingWeight, kFieldVrefAdd,
    kFieldDepth, kFieldStationFirst, kFieldStationLast = 28, kFieldTankFirst, kFieldTankLast = 31,
    kFieldTotalFuel = 34, kFieldTaxiFuel, kFieldTripFuel, kFieldChartFirst, kFieldChartLast = 42,
    kFieldRunwayLength, kFieldFailureTimer, kFieldPlanName, kFieldPanelName, kFieldCaptainSeat, kFieldFoSeat,
    kFieldNdFilter, kFieldRaasTakeoff, kFieldRaasHolding, kFieldRaasApproach, kFieldRaasShort,
    kFieldRaasRemaining, kFieldIrsTime, kFieldPauseFuel, kFieldPauseTd, kFieldCabinLight, kFieldPushDistance,
    kFieldPushAngle, kFieldRefuelFirst, kFieldRefuelLast = 65,
};
static_assert(kFieldRefuelLast == kEfbEntryFields);

// An entry whose input no FMC import marks.
constexpr int32_t kNoMark = -1;

// The performance inputs' ranges and the W&B passenger weights (kg).
constexpr double kMaxWindSpeed = 40.0, kMaxTailwind = 15.0, kMaxWindDir = 360.0;
// The lower bound is allowed and the upper one is not: -50 passes, 60 is refused.
constexpr double kMinOat = -50.0, kOatLimit = 60.0;
constexpr double kHpaLow = 949.0, kHpaHigh = 1084.0, kInHgLow = 27.99, kInHgHigh = 32.01, kHpaFloor = 100.0;
constexpr double kWeightTonnesLow = 30.0, kWeightTonnesHigh = 100.0, kTonne = 1000.0;
// Stands for the maximum assumed temperature; assumed_temp stores it for "MAX" and for a typed 0.
constexpr double kAtmMax = -100.0;
constexpr double kMaxVrefAdd = 20.0;
// Weight per passenger for stations 0 to 2; the stations after them use kPassengerKgOthers.
constexpr double kPassengerKg[3] = {108.9, 95.256, 95.256};
constexpr double kPassengerKgOthers = 88.5;
constexpr int32_t kIrsCustom = 2;
constexpr int32_t kPushbackAsked = 3;
constexpr int32_t kFailureOptionTimer = 2;

// The messages, by what went wrong.
enum Msg : int32_t {
    // For messages passed to ranged, the next number is the out-of-range message, so 44, 46, 48
    // and so on up to 64 must stay free. The fuel pair 30 and 31 and the passenger pair 32 and 33
    // must stay adjacent too, because efb_entry_button tests for lo and lo + 1.
    kMsgWindDir = 1, kMsgWindHigh, kMsgTailwind, kMsgWind, kMsgOat, kMsgOatHigh, kMsgOatLow, kMsgQnh,
    kMsgQnhHigh, kMsgQnhLow, kMsgWeight, kMsgAtm, kMsgCg = 18, kMsgVref = 21, kMsgVrefHigh, kMsgDepth = 28,
    kMsgDepthRange, kMsgFuelRange, kMsgFuel, kMsgPaxRange, kMsgPax, kMsgTaxiExcess, kMsgTaxi, kMsgTripExcess,
    kMsgTrip, kMsgRunwayLength = 43, kMsgTimer = 45, kMsgSeat = 47, kMsgNdFilter = 49, kMsgRaas = 51,
    kMsgIrs = 53, kMsgPauseFuel = 55, kMsgPauseTd = 57, kMsgCabin = 59, kMsgPushDistance = 61,
    kMsgPushAngle = 63,
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool digits(const char* s, size_t n) {
    if (n == 0) return false;
    for (size_t i = 0; i < n; ++i)
        if (!is_digit(s[i])) return false;
    return true;
}

// Takes "5", "5." and ".5", but not a lone "." or a sign.
bool decimal(const char* s) {
    size_t n = std::strlen(s), points = 0, figures = 0;
    for (size_t i = 0; i < n; ++i) {
        if (s[i] == '.') ++points;
        else if (is_digit(s[i])) ++figures;
        else return false;
    }
    return points <= 1 && figures > 0;
}

// A sign or a digit first, then digits: a letter in front would otherwise read as a value of 0.
bool signed_digits(const char* s, size_t n) {
    if (n == 0) return false;
    if (s[0] == '-' || s[0] == '+') return digits(s + 1, n - 1);
    return digits(s, n);
}

// Reads only the first n characters: they are copied into a zeroed buffer, so strtod stops there
// and not at whatever follows, such as the "/15" of a wind entry.
double number(const char* s, size_t n) {
    char buf[kEfbEntryTextSize] = {};
    std::memcpy(buf, s, std::min(n, sizeof buf - 1));
    return std::strtod(buf, nullptr);
}

// Pointers into one side of the unit, so that a single parser serves both takeoff and landing.
// They own nothing and hold only as long as the unit does.
struct Side {
    double *wind_dir, *wind_speed, *oat, *qnh, *weight;
    int32_t* qnh_unit;
    char* oat_letter;
    EfbPerfResults* results;
    uint8_t* marks;
};

// The values are listed by position, so both lists must follow the member order of Side.
Side side_of(EfbUnit& u, bool landing) {
    if (landing)
        return {&u.landing.wind_dir, &u.landing.wind_speed, &u.landing.oat, &u.landing.qnh, &u.landing.weight,
                &u.landing.qnh_unit, &u.landing_oat_letter, &u.landing_results, u.landing_marks};
    return {&u.takeoff.wind_dir, &u.takeoff.wind_speed, &u.takeoff.oat, &u.takeoff.qnh, &u.takeoff.weight,
            &u.takeoff.qnh_unit, &u.takeoff_oat_letter, &u.takeoff_results, u.takeoff_marks};
}

// A changed input makes its side's results stale and is no longer the FMC's.
void changed(const Side& s, int32_t mark) {
    // The values are zeroed as well as marked invalid, so no figure from the old input remains.
    std::memset(s.results->values, 0, sizeof s.results->values);
    s.results->valid = 0;
    if (mark != kNoMark) s.marks[mark] = 0;
}

// A wind speed unit of 0 means metres per second; any other setting passes the number through as
// knots.
double knots(const EfbUnit& u, double speed) { return u.settings.wind_speed_unit == 0 ? speed * kKnotsPerMps : speed; }

double kg(const EfbUnit& u, double v) { return u.settings.weight_unit == 1 ? v * kKgPerPound : v; }

// The outcome of a parse: a message, and whether the text stays in the field.
struct Result {
    // 0 means the value was accepted. Without keep, efb_text_entry empties the field whether the
    // text was accepted or refused.
    int32_t message = 0;
    bool keep = false;
};

// Reads either direction and speed, as in "270/15", or a single component along the runway: "15"
// for a headwind, and "T10", "-10" or "10T" for a tailwind. A slash with nothing behind it, as in
// "15/", counts as the single form.
Result wind(EfbUnit& u, const char* t, const Side& s) {
    const char* slash = std::strchr(t, '/');
    const size_t first = slash ? size_t(slash - t) : std::strlen(t);
    const char* second = slash ? slash + 1 : "";
    const size_t second_n = std::strlen(second);
    // Refuses "/15", and also guarantees that p[n - 1] below has a character to read.
    if (first == 0) return {kMsgWind};
    if (second_n > 0) {
        if (!digits(t, first) || !digits(second, second_n)) return {kMsgWind};
        const double d = number(t, first), sp = number(second, second_n);
        // Speed is tested before direction, so "400/50" reports the speed and its text is cleared.
        if (sp > kMaxWindSpeed) return {kMsgWindHigh};
        // A heading past north: its message shows and the text stays to be mended.
        if (d > kMaxWindDir) return {kMsgWindDir, true};
        *s.wind_dir = d;
        *s.wind_speed = knots(u, sp);
        changed(s, kMarkWind);
        return {};
    }
    const char* p = t;
    size_t n = first;
    bool tail = false;
    if (p[0] == 'T' || p[0] == '-') {
        tail = true;
        ++p;
        --n;
    } else if (p[n - 1] == 'T') {
        tail = true;
        --n;
    }
    // A bare "T" has no characters left at this point and is refused, as is a second mark in
    // "T10T".
    if (!digits(p, n)) return {kMsgWind};
    // A tailwind is negative, so "T10" becomes -10. It is stored with a direction of -1, outside 0
    // to 360, which tells a component apart from a direction and speed.
    const double c = tail ? -number(p, n) : number(p, n);
    if (c < -kMaxTailwind) return {kMsgTailwind};
    if (c > kMaxWindSpeed) return {kMsgWindHigh};
    *s.wind_dir = -1.0;
    *s.wind_speed = knots(u, c);
    changed(s, kMarkWind);
    return {};
}

// Fahrenheit is turned into Celsius before the range is tested, so that a warm day in Fahrenheit passes.
Result oat(EfbUnit& u, const char* t, const Side& s) {
    size_t n = std::strlen(t);
    char letter = u.settings.temp_unit == 1 ? 'F' : 'C';
    // A letter typed at the end overrides the temperature setting for this entry. Reading t[n - 1]
    // needs a non-empty text, which efb_text_entry ensures; a lone "C" leaves n at 0 and is
    // refused next.
    if (t[n - 1] == 'C' || t[n - 1] == 'F') letter = t[--n];
    if (!signed_digits(t, n)) return {kMsgOat};
    double c = number(t, n);
    // "86F" becomes (86 - 32) / 1.8 = 30. Celsius is what gets stored, with the letter kept beside
    // it.
    if (letter == 'F') c = (c - 32.0) / 1.8;
    if (c >= kOatLimit) return {kMsgOatHigh};
    if (c < kMinOat) return {kMsgOatLow};
    *s.oat = c;
    *s.oat_letter = letter;
    changed(s, kMarkOat);
    return {};
}

Result qnh(const char* t, const Side& s) {
    if (!decimal(t)) return {kMsgQnh};
    const double v = number(t, std::strlen(t));
    int32_t unit;
    // The figure itself decides the unit, whatever the settings say: 1013 is taken as hPa and
    // 29.92 as inches. Outside both ranges, 27 and 500 report too low, while 50 and 1100 report
    // too high. The value is stored as typed, together with its unit.
    if (v >= kHpaLow && v <= kHpaHigh) unit = 0;
    else if (v >= kInHgLow && v <= kInHgHigh) unit = 1;
    else if (v < kInHgLow || (v > kHpaFloor && v < kHpaLow)) return {kMsgQnhLow};
    else return {kMsgQnhHigh};
    *s.qnh = v;
    *s.qnh_unit = unit;
    changed(s, kMarkQnh);
    return {};
}

Result weight(EfbUnit& u, const char* t, const Side& s) {
    if (!decimal(t)) return {kMsgWeight};
    double w = kg(u, number(t, std::strlen(t)));
    // A figure between 30 and 100 after the conversion to kilograms is read as tonnes, so "65.5"
    // and "65500" both store 65500. In pounds "144.4" gives about 65.5 and is scaled the same way.
    if (w > kWeightTonnesLow && w < kWeightTonnesHigh) w *= kTonne;
    // Both ends are excluded: "30" and "100" are not scaled above and fail here.
    if (!(w > kWeightTonnesLow * kTonne && w < kWeightTonnesHigh * kTonne)) return {kMsgWeight};
    *s.weight = w;
    changed(s, kMarkWeight);
    return {};
}

Result assumed_temp(EfbUnit& u, const char* t) {
    const size_t n = std::strlen(t);
    double v;
    // Only "MAX" or plain digits pass, so a typed value cannot be negative and cannot collide with
    // the -100 marker except through 0.
    if (std::strcmp(t, "MAX") == 0) v = kAtmMax;
    else if (digits(t, n)) v = number(t, n);
    else return {kMsgAtm};
    u.takeoff.assumed_temp = v == 0.0 ? kAtmMax : v;
    changed(side_of(u, false), kNoMark);
    return {};
}

Result depth(EfbUnit& u, const char* t) {
    if (!decimal(t)) return {kMsgDepth};
    const int32_t side = u.perf_side == 1 ? 1 : 0;
    const bool inches = (side ? u.landing_distance_unit : u.takeoff_distance_unit) == 1;
    const bool thin = u.overlay_id == 1 || u.overlay_id == 2;   // standing water, slush
    const double v = number(t, std::strlen(t));
    // The limits follow the unit chosen for the side: 3 to 13 mm or 0.12 to 0.50 inches for the
    // thin covers, 30 to 130 mm or 1.18 to 5.12 inches for the others. The depth is stored in that
    // same unit, without conversion.
    const double lo = thin ? (inches ? 0.12 : 3.0) : (inches ? 1.18 : 30.0);
    const double hi = thin ? (inches ? 0.50 : 13.0) : (inches ? 5.12 : 130.0);
    if (v < lo || v > hi) return {kMsgDepthRange};
    (side ? u.landing_depth : u.takeoff_depth) = v;
    return {};
}

Result station(EfbUnit& u, const char* t, int32_t st) {
    const size_t n = std::strlen(t);
    if (!digits(t, n)) return {kMsgPax};
    double* row = u.station_rows[st];
    const double v = number(t, n);
    // A station with a weight limit takes a weight; one without takes a number of passengers,
    // limited by its seats. The weight is rounded before the test, so "120" in pounds becomes 54
    // kg.
    if (row[kWbMaxWeight] > 0.0) {
        const double w = std::round(kg(u, v));
        if (w > row[kWbMaxWeight]) return {kMsgPaxRange};
        row[kWbWeight] = w;
        return {};
    }
    if (v > row[kWbSeats]) return {kMsgPaxRange};
    row[kWbPassengers] = v;
    // Ten passengers at station 4 weigh 10 * 88.5 = 885 kg.
    row[kWbWeight] = v * (st < 3 ? kPassengerKg[st] : kPassengerKgOthers);
    return {};
}

Result tank(EfbUnit& u, const char* t, int32_t k) {
    const size_t n = std::strlen(t);
    if (!digits(t, n)) return {kMsgFuel};
    // Converted first, because the tank's limit and its stored weight are in kilograms.
    const double q = kg(u, number(t, n));
    if (q > u.tank_rows[k][kWbMaxWeight]) return {kMsgFuelRange};
    u.tank_rows[k][kWbWeight] = q;
    return {};
}

Result total_fuel(EfbUnit& u, const char* t) {
    const size_t n = std::strlen(t);
    if (!digits(t, n)) return {kMsgFuel};
    const double total = kg(u, number(t, n));
    const double l = u.tank_rows[0][kWbMaxWeight], r = u.tank_rows[1][kWbMaxWeight];
    const double wings = l + r;
    // No wing capacity leaves nothing to share the fuel by.
    if (!(wings > 0.0)) return {kEfbMsgRefuelInvalid};
    if (total > wings + u.tank_rows[2][kWbMaxWeight]) return {kMsgFuelRange};
    // The first two tanks fill before the third. With 4000 kg of room in each, a total of 10000
    // puts 2000 in the third and fills both others, while 6000 gives a share of 0.75, so 3000 each
    // and an empty third.
    u.tank_rows[2][kWbWeight] = total > wings ? total - wings : 0.0;
    const double share = std::min(total, wings) / wings;
    u.tank_rows[0][kWbWeight] = share * l;
    u.tank_rows[1][kWbWeight] = share * r;
    // New fuel makes the takeoff results stale and replaces what an FMC import had marked, so the
    // marks of the tanks and of the total go too.
    changed(side_of(u, false), kNoMark);
    std::memset(u.tank_marks, 0, sizeof u.tank_marks);
    u.all_fuel_mark = 0;
    return {};
}

Result planned_fuel(EfbUnit& u, const char* t, double* target, int32_t excess, int32_t invalid) {
    const size_t n = std::strlen(t);
    if (!digits(t, n)) return {invalid};
    const double v = number(t, n);
    double sum = 0.0;
    // The limit is what the tanks hold at this moment. Fuel therefore has to be entered before the
    // taxi and trip figures, and later changes to the tanks do not test those figures again.
    for (const auto& row : u.tank_rows) sum += row[kWbWeight];
    if (v > sum) return {excess};
    *target = v;
    return {};
}

// A signed whole number in lo..hi after the unit's conversion (scale), to the nearest whole number when round.
bool ranged(const char* t, double scale, bool round, double lo, double hi, double* out, Result* r, int32_t invalid) {
    const size_t n = std::strlen(t);
    // Text that is no whole number reports invalid, and a number outside the range reports invalid
    // + 1: for the seats 47 and 48. In both cases out is left untouched.
    if (!signed_digits(t, n)) {
        *r = {invalid};
        return false;
    }
    double v = number(t, n) * scale;
    // Rounding comes before the range test, so 26 cm of seat travel (10.24 inches) becomes 10 and
    // passes, while 27 cm (10.63) becomes 11 and is refused.
    if (round) v = std::round(v);
    if (v < lo || v > hi) {
        *r = {invalid + 1};
        return false;
    }
    *out = v;
    return true;
}

// An option of the unit's manager copy: written, and the page told, only when it changes.
template <typename T>
void set_option(EfbUnit& u, size_t field, T v) {
    // Without a manager copy the entry is dropped silently. The type T decides how many bytes are
    // read and written, so callers must pass exactly the type of the option at that offset; memcpy
    // spares them any alignment demands.
    if (!u.manager_copy_ptr) return;
    uint8_t* at = u.manager_copy_ptr + kMgrOptions + field;
    T old;
    std::memcpy(&old, at, sizeof old);
    if (old == v) return;
    std::memcpy(at, &v, sizeof v);
    u.options_changed = 1;
}

// The pushback's distance or angle, handed to the manager block at once with its request.
template <typename T>
void set_pushback(EfbUnit& u, size_t offset, T v) {
    // The unit's copy is updated first, so the same value entered again is seen as unchanged and
    // asks for nothing.
    if (!u.manager_copy_ptr) return;
    T old;
    std::memcpy(&old, u.manager_copy_ptr + offset, sizeof old);
    if (old == v) return;
    std::memcpy(u.manager_copy_ptr + offset, &v, sizeof v);
    const int32_t request = kPushbackAsked;
    // Value and request are written in the same call, with the value first, so that the request
    // never stands in the block without its figure.
    efb_publish([&](uint8_t* block) {
        std::memcpy(block + offset, &v, sizeof v);
        std::memcpy(block + kMgrPushbackRequest, &request, sizeof request);
    });
}

constexpr size_t kPushDistanceAt = kMgrPushback;
constexpr size_t kPushAngleAt = kMgrPushback + 12;

Result option_field(EfbUnit& u, int32_t field, const char* t) {
    const bool metric = u.settings.distance_unit == 0;
    // Factor from the typed distance to metres: 1 in metric, 1 / 3.28084 when feet are set.
    const double to_m = metric ? 1.0 : 1.0 / kFeetPerMetre;
    Result r;
    double v = 0.0;
    switch (field) {
    case kFieldCaptainSeat:
    case kFieldFoSeat:
        // The seat position is held in whole inches from 0 to 10, which fits the byte it is cast
        // to; in metric the text is read as centimetres.
        if (ranged(t, metric ? kInchesPerCm : 1.0, true, 0, 10, &v, &r, kMsgSeat))
            set_option(u, field == kFieldCaptainSeat ? offsetof(Options, CaptainSeatForwardPos)
                                                     : offsetof(Options, FOSeatForwardPos),
                       static_cast<uint8_t>(v));
        return r;
    case kFieldNdFilter:
        // Stored in whole feet: "5000" typed in metres becomes 16404.
        if (ranged(t, metric ? kFeetPerMetre : 1.0, true, 0, 20000, &v, &r, kMsgNdFilter))
            set_option(u, offsetof(Options, ND_AirportFilterDistance), static_cast<int32_t>(v));
        return r;
    case kFieldRaasTakeoff:
    case kFieldRaasApproach:
    case kFieldRaasShort:
    case kFieldRaasRemaining: {
        // These four are stored in metres as doubles and not rounded: "6000" in feet becomes about
        // 1828.8. The limit of 5000 therefore applies to metres in either unit.
        if (!ranged(t, to_m, false, 0, 5000, &v, &r, kMsgRaas)) return r;
        const size_t at = field == kFieldRaasTakeoff    ? offsetof(Options, RAAS_InsufficientRwyLengthTakeoff)
                          : field == kFieldRaasApproach ? offsetof(Options, RAAS_InsufficientRwyLengthApproach)
                          : field == kFieldRaasShort    ? offsetof(Options, RAAS_ApproachingShortRwyLength)
                                                        : offsetof(Options, RAAS_DistanceRemainingLength);
        set_option(u, at, v);
        return r;
    }
    case kFieldRaasHolding:
        if (ranged(t, 1.0, false, 0, 10000, &v, &r, kMsgRaas))
            set_option(u, offsetof(Options, RAAS_ExtendedHoldingOnRwyTime), static_cast<int32_t>(v));
        return r;
    case kFieldIrsTime:
        if (ranged(t, 1.0, false, 0, 2000, &v, &r, kMsgIrs))
            set_option(u, offsetof(Options, IRS_Second), static_cast<int32_t>(v));
        return r;
    case kFieldPauseFuel:
        // Typed in the weight unit but limited and stored in kilograms, so 5000 is a kilogram
        // limit even when pounds are set.
        if (ranged(t, u.settings.weight_unit == 1 ? kKgPerPound : 1.0, true, 0, 5000, &v, &r, kMsgPauseFuel))
            set_option(u, offsetof(Options, PauseBeforeFuelLow_Kg), static_cast<int32_t>(v));
        return r;
    case kFieldPauseTd:
        if (ranged(t, 1.0, false, 0, 99, &v, &r, kMsgPauseTd))
            set_option(u, offsetof(Options, PauseBeforeTD_Distance), static_cast<uint8_t>(v));
        return r;
    case kFieldCabinLight:
        if (ranged(t, 1.0, false, 0, 100, &v, &r, kMsgCabin))
            set_option(u, offsetof(Options, CabinLightManualSet), static_cast<uint8_t>(v));
        return r;
    default: return r;
    }
}

// Sends a field to its parser. The named cases come first, and what remains is sorted by number
// range into stations, tanks and options, each of the first two passing its index from 0.
Result parse(EfbUnit& u, int32_t field, const char* t) {
    Result r;
    double v = 0.0;
    switch (field) {
    case kFieldTakeoffWind: return wind(u, t, side_of(u, false));
    case kFieldLandingWind: return wind(u, t, side_of(u, true));
    case kFieldTakeoffOat: return oat(u, t, side_of(u, false));
    case kFieldLandingOat: return oat(u, t, side_of(u, true));
    case kFieldTakeoffQnh: return qnh(t, side_of(u, false));
    case kFieldLandingQnh: return qnh(t, side_of(u, true));
    case kFieldTakeoffWeight: return weight(u, t, side_of(u, false));
    case kFieldLandingWeight: return weight(u, t, side_of(u, true));
    case kFieldAssumedTemp: return assumed_temp(u, t);
    case kFieldTakeoffCg:
        // Only the form is checked; no range is applied to the centre of gravity.
        if (!decimal(t)) return {kMsgCg};
        u.takeoff_cg = number(t, std::strlen(t));
        changed(side_of(u, false), kMarkCg);
        return {};
    case kFieldVrefAdd: {
        const size_t n = std::strlen(t);
        // The sign is allowed so that "+5" reads as 5; "-5" gets the same message as text that is
        // no number.
        if (!signed_digits(t, n) || number(t, n) < 0.0) return {kMsgVref};
        if (number(t, n) > kMaxVrefAdd) return {kMsgVrefHigh};
        // One additive: the page shows it and the landing calculation takes it.
        u.vref_add = u.landing.wind_correction = number(t, n);
        changed(side_of(u, true), kNoMark);
        return {};
    }
    case kFieldDepth: return depth(u, t);
    case kFieldTotalFuel: return total_fuel(u, t);
    case kFieldTaxiFuel: return planned_fuel(u, t, &u.taxi_fuel, kMsgTaxiExcess, kMsgTaxi);
    case kFieldTripFuel: return planned_fuel(u, t, &u.trip_fuel, kMsgTripExcess, kMsgTrip);
    case kFieldRunwayLength:
        // Typed in the unit the box shows beside it: the working copy's, which may differ from the saved one.
        if (ranged(t, u.settings_edit.distance_unit == 1 ? 1.0 / kFeetPerMetre : 1.0, false, 0, 9999, &v, &r,
                   kMsgRunwayLength))
            u.settings_edit.nearest_runway_length = v;
        return r;
    case kFieldFailureTimer:
        if (ranged(t, 1.0, false, 0, 99, &v, &r, kMsgTimer)) u.failure_minutes = static_cast<int32_t>(v);
        return r;
    case kFieldPushDistance:
        // The range is tested in metres: in feet "30" is about 9.1 m and refused, while "33" is
        // about 10.06 m and passes.
        if (ranged(t, u.settings.distance_unit == 1 ? 1.0 / kFeetPerMetre : 1.0, false, 10, 9999, &v, &r,
                   kMsgPushDistance))
            set_pushback(u, kPushDistanceAt, v);
        return r;
    case kFieldPushAngle:
        if (ranged(t, 1.0, false, 0, 90, &v, &r, kMsgPushAngle)) set_pushback(u, kPushAngleAt, static_cast<int32_t>(v));
        return r;
    default: break;
    }
    if (field >= kFieldStationFirst && field <= kFieldStationLast) return station(u, t, field - kFieldStationFirst);
    if (field >= kFieldTankFirst && field <= kFieldTankLast) return tank(u, t, field - kFieldTankFirst);
    if (field >= kFieldCaptainSeat && field <= kFieldCabinLight) return option_field(u, field, t);
    return {};
}

// The fields whose text is checked here; chart idents and save names are read by their pages.
bool checked_here(int32_t f) {
    // The remaining fields have to be kept away from parse: it would return an empty Result for
    // them, and efb_text_entry would then wipe a chart ident or a save name still needed by its
    // page.
    return (f >= kFieldTakeoffWind && f <= kFieldTankLast) || (f >= kFieldTotalFuel && f <= kFieldTripFuel) ||
           f == kFieldRunwayLength || f == kFieldFailureTimer || (f >= kFieldCaptainSeat && f <= kFieldPushAngle);
}

}  // namespace

// The most characters a field takes; 0 means there is no such field, which efb_click_keyboard uses
// to ignore keys when none is open. Every capacity must stay below kEfbEntryTextSize, since edit
// writes the terminator behind the last character.
int32_t efb_entry_capacity(int32_t field) {
    if (field < 1 || field > kEfbEntryFields) return 0;
    if (field <= kFieldRunwayLength) return 8;
    switch (field) {
    case kFieldFailureTimer: return 3;
    case kFieldPlanName:
    case kFieldPanelName: return 15;
    case kFieldCaptainSeat:
    case kFieldFoSeat:
    case kFieldPauseTd:
    case kFieldPushAngle: return 2;
    case kFieldNdFilter: return 7;
    case kFieldCabinLight: return 3;
    default: break;
    }
    // What gets here is the refuelling rows with 5 characters, as in "12.99", and the runway, IRS,
    // pause fuel and pushback distance fields with 4.
    return field >= kFieldRefuelFirst ? 5 : 4;
}

int32_t efb_text_entry(EfbUnit* unit) {
    if (!unit) return 0;
    EfbUnit& u = *unit;
    const int32_t field = u.entry_field;
    if (field < 1 || field > kEfbEntryFields) return 0;
    char* text = u.entry_text[field];
    // The parsers use strlen, so the buffer is given an end whatever it holds.
    text[kEfbEntryTextSize - 1] = '\0';
    // An empty field is no error and leaves the stored value alone. The parsers also count on at
    // least one character.
    if (text[0] == '\0') return 0;
    if (field >= kFieldRefuelFirst) return efb_parse_refuel_entry(unit, field - kFieldRefuelFirst);
    if (!checked_here(field)) return 0;
    const Result r = parse(u, field, text);
    if (!r.keep) text[0] = '\0';
    return r.message;
}

int32_t efb_parse_refuel_entry(EfbUnit* unit, int32_t index) {
    if (!unit || index < 0 || index >= kEfbRefuelRows) return kEfbMsgRefuelInvalid;
    EfbUnit& u = *unit;
    char* t = u.entry_text[kFieldRefuelFirst + index];
    t[kEfbEntryTextSize - 1] = '\0';
    if (t[0] == '\0') return 0;
    // Thousands of the weight unit: one to three figures, then at most two decimals.
    const char* point = std::strchr(t, '.');
    // Splits at the point: "12.5" has 2 whole figures and 1 decimal. ".5" and "12." are refused,
    // as the form asks for figures on both sides of a point.
    const size_t whole = point ? size_t(point - t) : std::strlen(t);
    const size_t decimals = point ? std::strlen(point + 1) : 0;
    const bool form = whole >= 1 && whole <= 3 && digits(t, whole) &&
                      (!point || (decimals >= 1 && decimals <= 2 && digits(point + 1, decimals)));
    if (!form) {
        t[0] = '\0';
        return kEfbMsgRefuelInvalid;
    }
    constexpr double kLimitKg[kEfbRefuelRows] = {3869.0, 3869.0, 12990.0, 0.0, 0.0};
    // Whole kilograms, so that a typed limit is not pushed over it by the decimal's binary form.
    const double q = std::round(kg(u, std::strtod(t, nullptr) * kTonne));
    // Cleared before the limit is tested, so the field ends up empty whether the amount is taken
    // or refused.
    t[0] = '\0';
    // The page shows the maximum rounded to hundredths of thousands of the unit: what it shows is accepted,
    // up to half of its last digit, and fills the tank.
    constexpr double kShownHalfDigit = 0.005;   // thousands
    const double shown_slack = kg(u, kTonne * kShownHalfDigit);
    // With a limit of 3869 kg the page shows 3.87. Typed back, that is 3870, within the 5 kg of
    // slack, and is stored as 3869; 3.88 is 3880 and too much. Rows with a limit of 0 can only end
    // up with a target of 0.
    if (q > kLimitKg[index] + shown_slack) return kEfbMsgRefuelTooMuch;
    u.refuel_changed = 1;
    u.refuel_target[index] = static_cast<int32_t>(std::min(q, kLimitKg[index]));
    return 0;
}

namespace {
// The pattern, "?" any character, somewhere in the text.
bool holds(const char* text, size_t text_n, const char* pattern, size_t n) {
    // An empty pattern matches every text. Letter case counts, and "K?A" is found in "KLAX"
    // because "?" stands for the "L".
    if (n > text_n) return false;
    for (size_t at = 0; at + n <= text_n; ++at) {
        size_t i = 0;
        while (i < n && (pattern[i] == '?' || pattern[i] == text[at + i])) ++i;
        if (i == n) return true;
    }
    return false;
}
}  // namespace

void efb_airport_search(EfbUnit* unit, bool names, const char* pattern) {
    if (!unit) return;
    EfbUnit& u = *unit;
    // Cleared before the null test, so a null pattern leaves an empty list. The zeros also end the
    // idents and names copied in below.
    std::memset(u.search_results, 0, sizeof u.search_results);
    u.search_count = 0;
    if (!pattern) return;
    const size_t n = strnlen(pattern, kEfbSearchTextSize - 1);
    const int32_t count = std::clamp(g_runway_count, 0, kRunwayCapacity);
    // Stops when the result list is full, so with many matches the earliest airports in the runway
    // table win.
    for (int32_t i = 0; i < count && u.search_count < kEfbSearchResults; ++i) {
        const RunwayRecord& r = g_runways[i];
        const size_t ident_n = strnlen(r.airport_ident, sizeof r.airport_ident);
        if (!holds(r.airport_ident, ident_n, pattern, n) &&
            !(names && holds(r.airport_name, strnlen(r.airport_name, sizeof r.airport_name), pattern, n)))
            continue;
        // The ident may fill its record without a terminator, so lengths are bounded and one place
        // is kept for the zero in the result.
        const size_t keep = std::min(ident_n, sizeof u.search_results[0].ident - 1);
        bool listed = false;
        // An airport's runways come together: its latest result is the likely repeat.
        for (int32_t k = u.search_count - 1; k >= 0 && !listed; --k)
            listed = std::strncmp(u.search_results[k].ident, r.airport_ident, keep) == 0 &&
                     u.search_results[k].ident[keep] == '\0';
        if (listed) continue;
        // The position is the threshold of the first runway found for the airport; its later
        // runways are skipped as repeats.
        EfbSearchResult& out = u.search_results[u.search_count++];
        std::memcpy(out.ident, r.airport_ident, keep);
        std::memcpy(out.name, r.airport_name, strnlen(r.airport_name, std::min(sizeof r.airport_name, sizeof out.name - 1)));
        out.lat = r.threshold.lat;
        out.lon = r.threshold.lon;
    }
}

namespace {

// Keyboard key ids.
enum KeyId : int32_t {
    // key_char computes from these numbers, so the letters must stay in one run, as must the
    // digits 1 to 9.
    kKeyA = 18, kKeyZ = 43, kKeySpace, kKeyClear, kKeySlash, kKeyBackspace, kKeyApostrophe, kKeyComma, kKeyQuery,
    kKeyZero, kKeyOne, kKeyNine = 60, kKeyPoint, kKeyMinus,
};
constexpr int32_t kPageMapSearch = 3, kPagePerfSearch = 6, kPageChartSearch2 = 12, kPageDocSearch = 48;

char key_char(int32_t id) {
    // The offsets lead to the character codes: key 18 + 47 is 65, "A", and key 52 - 3 is 49, "1".
    // Zero has an id before one, so it needs its own case.
    if (id >= kKeyA && id <= kKeyZ) return static_cast<char>(id + 47);
    if (id >= kKeyOne && id <= kKeyNine) return static_cast<char>(id - 3);
    switch (id) {
    case kKeySpace: return ' ';
    case kKeySlash: return '/';
    case kKeyApostrophe: return '\'';
    case kKeyComma: return ',';
    case kKeyQuery: return '?';
    case kKeyZero: return '0';
    case kKeyPoint: return '.';
    case kKeyMinus: return '-';
    default: return 0;
    }
}

bool search_page(int32_t page) {
    return page == kPageMapSearch || page == kPagePerfSearch || page == kPageChartSearch2;
}

// The option fields whose edits the options page hands on.
bool option_entry(int32_t field) { return field >= kFieldCaptainSeat && field <= kFieldCabinLight; }

// Edits text (holding at most capacity characters) by the key; true when it changed.
bool edit(char* text, size_t capacity, int32_t key) {
    // text must have room for capacity characters and a terminator: at n = capacity - 1 the zero
    // lands at index capacity.
    const size_t n = strnlen(text, capacity);
    if (key == kKeyClear) {
        if (n == 0) return false;
        text[0] = '\0';
        return true;
    }
    if (key == kKeyBackspace) {
        if (n == 0) return false;
        text[n - 1] = '\0';
        return true;
    }
    // Ids that are no character key give 0 and change nothing, so other buttons may be passed in
    // without harm to the text.
    const char c = key_char(key);
    if (c == 0 || n >= capacity) return false;
    text[n] = c;
    text[n + 1] = '\0';
    return true;
}

// The entry buttons, by the field they open (the takeoff field where a landing one shares the button).
struct EntryButton {
    // A run of buttons opens a run of fields: button first opens field, and each further button
    // the next one.
    int32_t first, last, field;
};
// Button 164, for example, lies in the run from 162, so it opens field 13 + 2 = 15.
constexpr EntryButton kEntryButtons[] = {
    {122, 122, kFieldTakeoffWind}, {123, 123, kFieldTakeoffOat}, {124, 124, kFieldTakeoffQnh},
    {129, 129, kFieldTakeoffWeight}, {130, 130, kFieldAssumedTemp}, {149, 149, kFieldTakeoffCg},
    {194, 194, kFieldVrefAdd}, {229, 229, kFieldDepth}, {162, 177, kFieldStationFirst}, {178, 182, kFieldTankFirst},
    {183, 183, kFieldTotalFuel}, {186, 186, kFieldTaxiFuel}, {187, 187, kFieldTripFuel},
    {237, 242, kFieldChartFirst}, {315, 315, kFieldRunwayLength}, {471, 471, kFieldFailureTimer},
    {475, 475, kFieldPlanName}, {477, 477, kFieldPanelName}, {526, 526, kFieldCaptainSeat},
    {528, 528, kFieldFoSeat}, {575, 575, kFieldNdFilter}, {627, 627, kFieldRaasTakeoff},
    {629, 629, kFieldRaasHolding}, {634, 634, kFieldRaasApproach}, {636, 636, kFieldRaasShort},
    {638, 638, kFieldRaasRemaining}, {664, 664, kFieldIrsTime}, {658, 658, kFieldPauseFuel},
    {660, 660, kFieldPauseTd}, {675, 675, kFieldCabinLight}, {680, 680, kFieldPushDistance},
    {684, 684, kFieldPushAngle}, {749, 753, kFieldRefuelFirst},
};
constexpr int32_t kButtonWind = 122, kButtonOat = 123, kButtonQnh = 124, kButtonWeight = 129;
constexpr int32_t kButtonDepth = 229, kButtonChartFirst = 237, kButtonChartLast = 242;
constexpr int32_t kButtonFailureTimer = 471, kButtonIrsTime = 664;
constexpr int32_t kButtonCalc = 150, kButtonComplete = 188, kButtonSendFuel = 184, kButtonSendPayload = 185;

// Returns 0 for a button that opens no entry, which efb_entry_button reports as not handled. With
// the landing side shown, button 122 gives 1 + 6 = 7, while assumed temperature and depth keep
// their numbers.
int32_t field_of(const EfbUnit& u, int32_t button) {
    for (const EntryButton& b : kEntryButtons) {
        if (button < b.first || button > b.last) continue;
        const int32_t f = b.field + (button - b.first);
        // The performance page's landing side opens the landing set of the shared buttons.
        if (u.perf_side == 1 && f >= kFieldTakeoffWind && f <= kFieldTakeoffWeight) return f + 6;
        return f;
    }
    return 0;
}

}  // namespace

void efb_click_keyboard(EfbUnit* unit, int32_t button, EfbClickOutcome* outcome) {
    if (!unit) return;
    EfbUnit& u = *unit;
    // The search pages have their own text, so there the keys go to it even if an entry field is
    // still open behind them, and the outcome is left as it was.
    if (search_page(u.page_id)) {
        edit(u.search_text, kEfbSearchTextSize - 1, button);
        return;
    }
    if (u.page_id == kPageDocSearch) {
        edit(u.doc_search_text, sizeof u.doc_search_text - 1, button);
        return;
    }
    const int32_t field = u.entry_field;
    const int32_t capacity = efb_entry_capacity(field);
    if (capacity == 0) return;
    if (outcome) outcome->commit = false;
    // An option edit is flagged with the keystroke, before the text has been checked; the value
    // itself is written by set_option once the field is parsed.
    if (edit(u.entry_text[field], static_cast<size_t>(capacity), button) && option_entry(field))
        u.options_changed = 1;
}

bool efb_entry_button(EfbUnit* unit, int32_t button, EfbClickOutcome* outcome) {
    if (!unit) return false;
    EfbUnit& u = *unit;
    // Not entries: they commit what is typed, and keep only the message their action cares for.
    if (button == kButtonCalc || button == kButtonComplete) {
        u.message_id = 0;
        u.message_id = efb_text_entry(unit);
        return true;
    }
    if (button == kButtonSendFuel || button == kButtonSendPayload) {
        const int32_t r = efb_text_entry(unit);
        // Sending fuel keeps only messages 30 and 31, sending payload only 32 and 33. Any other
        // message from the open field is dropped.
        const int32_t lo = button == kButtonSendFuel ? kMsgFuelRange : kMsgPaxRange;
        u.message_id = r == lo || r == lo + 1 ? r : 0;
        return true;
    }
    const int32_t field = field_of(u, button);
    if (field == 0) return false;
    // Opens its field directly: the field open before is not parsed, and message_id and
    // keyboard_flag stay as they are.
    if (button == kButtonDepth) {
        u.entry_text[field][0] = '\0';
        u.entry_field = field;
        if (outcome) outcome->commit = false;
        return true;
    }
    // Entries start blank, except the chart idents, which can be edited further. Clearing comes
    // before the commit below, so pressing the button of the field already open discards its text
    // and finds nothing to parse.
    if (button < kButtonChartFirst || button > kButtonChartLast) u.entry_text[field][0] = '\0';
    if (button == kButtonIrsTime) set_option(u, offsetof(Options, IRU_Alignment_FullTime), uint8_t(kIrsCustom));
    if (button == kButtonFailureTimer) u.failure_option = kFailureOptionTimer;
    // entry_field still names the field open until now, so this commits the old entry; it must run
    // before the new field is set.
    const int32_t r = efb_text_entry(unit);
    u.message_id = r;
    const bool always_open = button == kButtonWind || button == kButtonOat || button == kButtonQnh ||
                             button == kButtonWeight;
    // On a message the old field stays the open one, so that its entry can be typed again before
    // moving on.
    if (r == 0) {
        u.entry_field = field;
        u.keyboard_flag = 1;
        if (outcome) outcome->commit = false;
    }
    // These four show the keyboard even after a message; the keys then go to the field that is
    // still open.
    if (always_open) {
        u.keyboard_flag = 1;
        if (outcome) outcome->commit = false;
    }
    return true;
}
