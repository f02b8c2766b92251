/*
 * Turns flight plan legs into ini keys and back, for the route's legs and, under the prefix
 * "Pre_", for the FROM leg. A Writer threads the document through each set and hands it back at
 * the end; a Reader supplies a default text for a missing or empty key and parses stored text and
 * default alike. The read order matters: position, altitude and condition flag come first, because
 * the condition, hold and navaid steps use them, and the course or runway correction comes last.
 * Speed and altitude have compact text forms with letter suffixes, whose writers and parsers must
 * stay in step.
 */
#include "controls/state_sections/route_leg_keys.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "fmc/route/route_legs.h"
#include "navdb/nav_tables.h"
#include "state/ini_doc.h"
#include "state/state_keys.h"

namespace {

constexpr int kDecimalDigits = 10;
// Reader::text fills a caller's buffer on the assumption that it has this size, so the buffers
// passed to it are declared with it.
constexpr size_t kTextSize = kIniFieldSize + 16;   // a value and the longest default
constexpr size_t kKeySize = 64;
// Counts characters without the terminator, as do the other limits of this kind passed to
// copy_cut.
constexpr size_t kViaMost = 19;
constexpr size_t kIdentMost = 19;
constexpr size_t kShownNameMost = 7;   // a longer shown name is made anew
constexpr size_t kNavaidTextMost = 7;
constexpr double kMachLow = 0.40, kMachHigh = 0.82;
constexpr double kKnotsLow = 100.0, kKnotsHigh = 340.0;
constexpr int32_t kLongHoldAbove = 14000;   // feet: above it a hold's legs are 1.5 minutes
// Starting value of the nearest-navaid search. No two points on the earth are this far apart along
// a great circle, so it excludes no station with a valid position.
constexpr double kNavaidReachNm = 20000.0;
// About 18 metres, enough to absorb the rounding of a saved position.
constexpr double kThresholdSnapNm = 0.01;
constexpr int32_t kConditionRadialDefault[] = {0, 0, -1, -1, 0};   // by condition 2..4

// The key as the section names it: the FROM leg's keys carry the prefix "Pre_". A route of 40 legs reads and
// writes thousands of keys, so names and numbers are put together without the printf family.
const char* key_name(const char* prefix, const char* key, char (&buffer)[kKeySize]) {
    // Without a prefix the key itself comes back and the buffer stays untouched. Otherwise the
    // result lives in the caller's buffer and is valid no longer than that.
    if (!prefix[0]) return key;
    // The two lengths together stay at 63 or less, which leaves the last byte for the terminator.
    // A longer key would be cut.
    const size_t p = strnlen(prefix, kKeySize - 1), k = strnlen(key, kKeySize - 1 - p);
    std::memcpy(buffer, prefix, p);
    std::memcpy(buffer + p, key, k);
    buffer[p + k] = 0;
    return buffer;
}

// Reading: each key's text (the default when missing or empty) and its number.
struct Reader {
    IniNode* doc;
    const char* section;
    const char* prefix;
    // The output must have kTextSize bytes. A key that is there with an empty value is treated
    // like a missing one, so an empty text cannot be told from an absent key.
    void text(const char* key, const char* fallback, char* out) const {
        char name[kKeySize];
        ini_doc_get(section, key_name(prefix, key, name), out, "", doc);
        if (!out[0]) std::snprintf(out, kTextSize, "%s", fallback);
    }
    // Lets a reader tell a missing key from a written 0, which the numeric readers with a "0"
    // default cannot do.
    bool present(const char* key) const {
        char t[kTextSize];
        text(key, "", t);
        return t[0] != 0;
    }
    int32_t i32(const char* key, const char* fallback) const {
        char t[kTextSize];
        text(key, fallback, t);
        return ini_text_to_i32(t);
    }
    double f64(const char* key, const char* fallback) const {
        char t[kTextSize];
        text(key, fallback, t);
        return ini_text_to_f64(t);
    }
    // Any positive number is on, so 2 reads as 1, while 0 and negative numbers are off.
    uint8_t flag(const char* key) const { return i32(key, "0") > 0 ? 1 : 0; }
};

struct Writer {
    // Replaced at each set by what ini_doc_set returns, so a caller has to take this pointer back
    // when done and must not go on with the one it passed in.
    IniNode* doc;
    const char* section;
    const char* prefix;
    void text(const char* key, const char* value) {
        char name[kKeySize];
        doc = ini_doc_set(section, key_name(prefix, key, name), value, doc);
    }
    void i32(const char* key, int64_t value) {
        // The longest 64-bit number has 20 characters with its sign, so the conversion fits and
        // the terminator has room.
        char t[24];
        *std::to_chars(t, t + sizeof t - 1, value).ptr = 0;
        text(key, t);
    }
    void f64(const char* key, double value) {
        char t[64];
        leg_decimal_text(value, t, sizeof t);
        text(key, t);
    }
    // A record's text field, as far as its terminator or its end.
    template <size_t N>
    void field(const char* key, const char (&value)[N]) {
        // One byte more than the field, because a field filled to its end has no terminator of its
        // own.
        char t[N + 1];
        const size_t n = strnlen(value, N);
        std::memcpy(t, value, n);
        t[n] = 0;
        text(key, t);
    }
    void fixed2(const char* key, double value) {
        // Large enough for the biggest double written out in full, which has 309 digits before the
        // point. Infinity and NaN are written as 0.00.
        char t[400];
        std::snprintf(t, sizeof t, "%.2f", std::isfinite(value) ? value : 0.0);
        text(key, t);
    }
};

// Spelled out in full so that no name has to be formatted for each leg. The columns must stay in
// the order of WeatherKey.
constexpr const char* kWeatherKeys[4][5] = {
    {"Weather.0.Alt", "Weather.0.WindDIR", "Weather.0.WindSPD", "Weather.0.OAT", "Weather.0.ManualInput"},
    {"Weather.1.Alt", "Weather.1.WindDIR", "Weather.1.WindSPD", "Weather.1.OAT", "Weather.1.ManualInput"},
    {"Weather.2.Alt", "Weather.2.WindDIR", "Weather.2.WindSPD", "Weather.2.OAT", "Weather.2.ManualInput"},
    {"Weather.3.Alt", "Weather.3.WindDIR", "Weather.3.WindSPD", "Weather.3.OAT", "Weather.3.ManualInput"}};
enum WeatherKey { kWxAlt, kWxDir, kWxSpeed, kWxOat, kWxManual };

// Copies at most the given number of characters, or as many as the array can hold if that is
// fewer, and terminates the result in either case.
template <size_t N>
void copy_cut(char (&dst)[N], const char* src, size_t most) {
    size_t n = strnlen(src, most < N - 1 ? most : N - 1);
    std::memcpy(dst, src, n);
    dst[n] = 0;
}

// Clamps where a plain cast would wrap: 40000 becomes 32767, not a negative number.
int16_t to_i16(int32_t v) { return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

// The range is tested on the plain number before the cast, so a number outside it does not become
// an enum value that no switch expects.
template <typename Kind>
Kind kind_in(int32_t v, int32_t low, int32_t high, Kind fallback) {
    return v >= low && v <= high ? static_cast<Kind>(v) : fallback;
}

bool via_direct(const char* via) { return !via[0] || std::strcmp(via, "DIRECT") == 0; }

LegType type_read(const Reader& r, const char* key, const char* via) {
    char t[kTextSize];
    r.text(key, "", t);
    // A missing or out-of-range type is inferred from the route segment: an empty one or "DIRECT"
    // makes a fix, anything else an airway leg.
    const LegType fallback = via_direct(via) ? LegType::kFix : LegType::kAirway;
    if (!t[0]) return fallback;
    return kind_in(ini_text_to_i32(t), static_cast<int32_t>(LegType::kDiscontinuity),
                   static_cast<int32_t>(LegType::kRunway), fallback);
}

// The route segment, position and overfly flag, read alike for legs and FROM legs.
void place_read(const Reader& r, FlightPlanLeg* leg) {
    leg->waypoint_type = kind_in(r.i32("WaypointType", "0"), 0, static_cast<int32_t>(WaypointType::kApproachTransition),
                                 WaypointType::kEnRoute);
    // -200 lies outside the range of both coordinates, so a missing key cannot pass for a real
    // place, as a default of 0 would.
    leg->lat = r.f64("Latitude", "-200");
    leg->lon = r.f64("Longitude", "-200");
    leg->cross_this_point = r.flag("CrossThisPoint");
}

LegClass path_kind_read(const Reader& r) {
    return kind_in(r.i32("LegType", "0"), static_cast<int32_t>(LegClass::kUnset),
                   static_cast<int32_t>(LegClass::kProcedureTurn), LegClass::kFix);
}

// Must mirror turn_read: 1 is "L", 2 is "R", and any other direction becomes an empty text, which
// reads back as 0.
const char* turn_text(int32_t dir) { return dir == 1 ? "L" : dir == 2 ? "R" : ""; }

int32_t turn_read(const Reader& r) {
    char t[kTextSize];
    r.text("TurnDirection", "0", t);
    return std::strcmp(t, "L") == 0 ? 1 : std::strcmp(t, "R") == 0 ? 2 : 0;
}

bool position_set(double lat, double lon) {
    const LatLon p{lat, lon};
    return latlon_valid(&p);
}

// The keys legs and FROM legs share, each written only where it holds a point.
void centre_write(Writer& w, const FlightPlanLeg& leg) {
    // A centre at exactly 0, 0 counts as no centre, besides one with invalid coordinates.
    if (!position_set(leg.center_lat, leg.center_lon) || (leg.center_lat == 0.0 && leg.center_lon == 0.0)) return;
    w.f64("CenterLatitude", leg.center_lat);
    w.f64("CenterLongitude", leg.center_lon);
}

void fa_point_write(Writer& w, const FlightPlanLeg& leg) {
    if (!position_set(leg.fa_coor_lat, leg.fa_coor_lon)) return;
    w.f64("FA_Coor_Latitude", leg.fa_coor_lat);
    w.f64("FA_Coor_Longitude", leg.fa_coor_lon);
}

// The path reference: the first element of the leg's nominal path.
void reference_write(Writer& w, const FlightPlanLeg& leg) {
    // Written whether or not the path has been built.
    w.f64("RefPointLatitude", leg.segments[0][0].lat);
    w.f64("RefPointLongitude", leg.segments[0][0].lon);
    w.f64("RefPointHeading", leg.segments[0][0].course);
}

// Reading and writing both choose the radial's field here, so the single "Radial" key returns to
// the field it came from. The condition must be set beforehand; a condition without a radial gives
// null.
int32_t* condition_radial(FlightPlanLeg* leg) {
    switch (leg->condition) {
        case LabelKind::kNavaid: return &leg->radial;
        case LabelKind::kIntercept: return &leg->radial3;
        case LabelKind::kVector: return &leg->radial4;
        default: return nullptr;
    }
}

void condition_read(const Reader& r, FlightPlanLeg* leg) {
    leg->condition = kind_in(r.i32("Condition", "0"), 0, static_cast<int32_t>(LabelKind::kVector), LabelKind::kNone);
    // Relies on the condition flag and the altitudes having been read already. For "3000A5000B"
    // the condition altitude is alt2, 3000, the lower limit; for "5000B" or a plain "5000" it is
    // alt1.
    if (leg->condition_point && leg->condition == LabelKind::kAltitude)
        leg->condition_alt = leg->alt_kind == AltitudeConstraint::kAtOrAbove || leg->alt_kind == AltitudeConstraint::kWindow
                                 ? leg->alt2
                                 : leg->alt1;
    if (int32_t* radial = condition_radial(leg)) {
        char fallback[8];
        // The table is indexed by the condition's number, so kinds 2 and 3 default to -1 and kind
        // 4 to 0.
        std::snprintf(fallback, sizeof fallback, "%d", kConditionRadialDefault[static_cast<int32_t>(leg->condition)]);
        *radial = r.i32("Radial", fallback);
    }
}

void condition_write(Writer& w, const FlightPlanLeg& leg) {
    w.i32("Condition", static_cast<int32_t>(leg.condition));
    // The cast only serves the shared lookup; the leg is not changed through the pointer.
    if (const int32_t* radial = condition_radial(const_cast<FlightPlanLeg*>(&leg))) w.i32("Radial", *radial);
}

// The distance a leg's one "Dist" key holds: the distance, else the second distance; false when neither.
bool dist_written(const FlightPlanLeg& leg, double* out) {
    // Zero and negative distances count as absent, and the output is left alone when both are.
    if (leg.dist > 0.0) *out = leg.dist;
    else if (leg.dist2 > 0.0) *out = leg.dist2;
    else return false;
    return true;
}

// alt1 carries the upper limit or the single altitude, alt2 the lower limit.
void altitude_apply(const AltitudeParse& a, FlightPlanLeg* leg) {
    leg->alt_kind = a.kind;
    leg->alt1 = a.below;
    leg->alt2 = a.above;
}

void navaid_position_read(FlightPlanLeg* leg) {
    // The reference position starts as unset and stays so when the leg names no navaid, has no
    // valid position to search from, or the search finds nothing.
    LatLon found = kUnsetPosition;
    if ((leg->frequence[0] || leg->frequence_id[0]) && position_set(leg->lat, leg->lon))
        leg_navaid_find(leg->frequence, LatLon{leg->lat, leg->lon}, &found);
    leg->ref_lat = found.lat;
    leg->ref_lon = found.lon;
}

void hold_read(const Reader& r, FlightPlanLeg* leg) {
    // The leg owns this record, and leg_fresh releases it with free, so it has to come from the
    // malloc family.
    auto* h = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
    leg->hold = h;
    // A hold's fix is overflown whatever the saved flag said. This is set before the null check,
    // so it also applies when the allocation failed.
    leg->cross_this_point = 1;
    if (!h) return;
    char t[kTextSize];
    r.text("Hold_QUAD", "", t);
    copy_cut(h->quad, t, sizeof h->quad - 1);
    h->radial = r.f64("Hold_Radial", "0");
    h->inbound_crs = r.f64("Hold_InboundCRS", "0");
    r.text("Hold_DIR", "R", t);
    // Anything but exactly "L" is a right-hand hold.
    copy_cut(h->dir, std::strcmp(t, "L") == 0 ? "L" : "R", 1);
    // The default needs alt1, so the altitude has to be parsed before the hold: a plain 15000
    // gives 1.5 minutes, 14000 still 1.0.
    h->leg_time = r.f64("Hold_LEG_TIME", leg->alt1 > kLongHoldAbove ? "1.5" : "1.0");
    h->leg_dist = r.f64("Hold_LEG_DIST", "-1");
    h->efc_time = r.i32("Hold_EFC_TIME", "-1");
}

void hold_write(Writer& w, const HoldRecord& h) {
    w.field("Hold_QUAD", h.quad);
    w.f64("Hold_Radial", h.radial);
    w.f64("Hold_InboundCRS", h.inbound_crs);
    w.field("Hold_DIR", h.dir);
    // Time and distance keep two decimals, so 1.333 comes back as 1.33.
    w.fixed2("Hold_LEG_TIME", h.leg_time);
    w.fixed2("Hold_LEG_DIST", h.leg_dist);
    w.i32("Hold_EFC_TIME", h.efc_time);
}

// A published course the path builder would take for a course to fly where none is flown: only conditional
// legs, legs with a path of their own and legs after an intercept or a vector keep theirs.
void course_clear(FlightPlanLeg* leg, const FlightPlanLeg* previous) {
    // The heading, the path kind and the condition flag must all be read before this runs, and the
    // previous leg must be complete.
    if (leg->heading == kUnsetLegValue || leg->condition_point) return;
    if (leg->leg_type != LegClass::kFix && leg->leg_type != LegClass::kCourse) return;
    // With no previous leg there is no intercept or vector to keep the course for, so it is
    // cleared.
    if (previous && previous->condition_point &&
        (previous->condition == LabelKind::kIntercept || previous->condition == LabelKind::kVector))
        return;
    leg->heading = kUnsetLegValue;
}

// Puts a saved FROM point back on the runway table's threshold. When nothing matches, the leg
// keeps its saved position, course and departure flag.
void runway_snap(const char* origin, const char* runway, FlightPlanLeg* leg) {
    if (!origin || !origin[0] || !runway || !runway[0]) return;
    const LatLon from{leg->lat, leg->lon};
    for (int32_t i = 0; i < g_runway_count; ++i) {
        const RunwayRecord& r = g_runways[i];
        if (std::strcmp(r.airport_ident, origin) != 0 || std::strcmp(r.designator, runway) != 0) continue;
        // Negated so that a distance that is not a number skips the runway. The search then goes
        // on, as another record may carry the same names.
        if (!(gc_distance_nm(&r.threshold, &from) < kThresholdSnapNm)) continue;
        // Overrides the saved flag, and the lines below the saved position and course, so this has
        // to run after those are read.
        leg->is_departure_runway = 1;
        leg->lat = r.threshold.lat;
        leg->lon = r.threshold.lon;
        leg->course = r.heading;
        return;
    }
}

void leg_fresh(FlightPlanLeg* leg) {
    // The pointer is freed before the memory is cleared, or the record would leak. The leg handed
    // in must therefore hold either null or a record it owns; raw uninitialised memory would have
    // a stray pointer freed.
    if (leg->hold) std::free(leg->hold);
    std::memset(leg, 0, sizeof *leg);
    leg_init(leg, true);
}

}  // namespace

void leg_decimal_text(double value, char* out, size_t size) {
    // Most of a leg's decimals are whole numbers (-200., -1.): their form is the integer and the point.
    constexpr double kWholeMost = 1e9;
    // The longest such number, -999999999, takes 10 characters and with point and terminator 12,
    // which is why 16 bytes suffice. NaN fails the equality and infinity the limit, so both go to
    // the general formatter.
    if (size >= 16 && value == std::trunc(value) && std::fabs(value) < kWholeMost) {
        // Two bytes are held back for the point and the terminator: -200 becomes "-200.".
        char* end = std::to_chars(out, out + size - 2, static_cast<int64_t>(value)).ptr;
        end[0] = '.';
        end[1] = 0;
        return;
    }
    state_format_digits(value, kDecimalDigits, out, size);
}

void leg_speed_text(const FlightPlanLeg& leg, bool always, char* out, size_t size) {
    // Without a constraint a plain leg writes "0", which leg_speed_parse takes as a cleared
    // constraint.
    if (!always && !(leg.speed_constraint && leg.speed_kind != SpeedConstraint::kNone)) {
        std::snprintf(out, size, "0");
        return;
    }
    const char* suffix = leg.speed_kind == SpeedConstraint::kAtOrAbove   ? "A"
                         : leg.speed_kind == SpeedConstraint::kAtOrBelow ? "B"
                                                                         : "";
    // The text has no unit. At 250 knots or below it is "250B"; a Mach number stays under 1, and
    // leg_speed_value tells the two apart by that.
    if (leg.speed_in_knots) {
        std::snprintf(out, size, "%d%s", leg.speed_kt, suffix);
    } else {
        char mach[64];
        leg_decimal_text(leg.speed_mach, mach, sizeof mach);
        std::snprintf(out, size, "%s%s", mach, suffix);
    }
}

void leg_speed_value(double value, FlightPlanLeg* leg) {
    // Size decides the unit: 0.78 is a Mach number, 250 is knots. A value such as 0.30 or 0.90 is
    // inside the first branch but outside the Mach limits, and falls through to the clearing
    // below.
    if (value > 0.0 && value < 1.0) {
        if (value >= kMachLow && value <= kMachHigh) {
            leg->speed_mach = value;
            leg->speed_in_knots = 0;
            return;
        }
    } else if (value >= 1.0) {
        // Rounds to the nearest knot before the limits are applied, so 99.6 is accepted as 100 and
        // 340.6 is refused as 341.
        const double knots = std::floor(value + 0.5);
        leg->speed_in_knots = 1;
        if (knots >= kKnotsLow && knots <= kKnotsHigh) {
            leg->speed_kt = static_cast<int32_t>(knots);
            return;
        }
    }
    // Every refused value clears alike, so that a cleared constraint reads back as it was written.
    leg->speed_constraint = 0;
    // The kind goes along with the flag and both speeds, so leg_speed_text then writes "0".
    leg->speed_kind = SpeedConstraint::kNone;
    leg->speed_kt = 0;
    leg->speed_mach = 0;
}

void leg_speed_parse(const char* text, FlightPlanLeg* leg) {
    // Negated so that a NaN is cleared as well. Beyond this point the text has at least one
    // character, which the look at its last one depends on.
    if (!(ini_text_to_f64(text) > 0.0)) {
        leg_speed_value(0.0, leg);
        return;
    }
    // The text outranks the separately stored flag: a positive speed switches the constraint on,
    // and a zero or refused one switches it off.
    leg->speed_constraint = 1;
    const size_t n = std::strlen(text);
    const char last = text[n - 1];
    leg->speed_kind = last == 'A' ? SpeedConstraint::kAtOrAbove : last == 'B' ? SpeedConstraint::kAtOrBelow : SpeedConstraint::kAt;
    // Has to come last, because a refused number must wipe the flag and kind set just above.
    // "250B" gives at or below 250 knots; "400B" leaves no constraint.
    leg_speed_value(ini_text_to_f64(text), leg);   // the reading stops at the letter
}

void leg_altitude_text(const FlightPlanLeg& leg, bool from_leg, char* out, size_t size) {
    int32_t below = leg.alt1, above = leg.alt2;
    switch (leg.alt_kind) {
        case AltitudeConstraint::kNone:
            // The FROM leg shows its alt1 even without a constraint, whereas other legs write the
            // no-altitude number.
            if (from_leg) std::snprintf(out, size, "%d", below);
            else std::snprintf(out, size, "%d", kNoAltitude);
            return;
        case AltitudeConstraint::kAtOrBelow: std::snprintf(out, size, "%dB", below); return;
        case AltitudeConstraint::kAtOrAbove: std::snprintf(out, size, "%dA", above); return;
        case AltitudeConstraint::kWindow:
            // alt1 must be the upper limit of a window. With 5000 and 3000 the text is
            // "3000A5000B", whichever way round the leg held them.
            if (below < above) std::swap(below, above);
            std::snprintf(out, size, "%dA%dB", above, below);
            return;
        case AltitudeConstraint::kAt: std::snprintf(out, size, "%d", below); return;
        case AltitudeConstraint::kS: std::snprintf(out, size, "%dS", below); return;
    }
    // Reached when the kind holds a value outside the enum.
    std::snprintf(out, size, "%d", kNoAltitude);
}

// Works through the text letter by letter, a number belonging to the letter after it. In
// "3000A5000B" the A stores 3000 as the lower limit, and the B, coming after an A, stores 5000 as
// the upper limit and makes it a window. The kind passed in survives when a plain number has no
// letter.
AltitudeParse leg_altitude_parse(const char* text, AltitudeConstraint kind) {
    enum { kNoLetter, kAfterA, kAfterB } state = kNoLetter;
    int64_t number = kNoAltitude;
    bool negative = false, letter = false;
    constexpr int64_t kMost = INT32_MAX;   // a run of digits saturates here
    AltitudeParse out{kind, kNoAltitude, kNoAltitude};
    auto value = [&] { return static_cast<int32_t>(number); };
    for (const char* c = text; *c; ++c) {
        if (*c == '-') {
            negative = true;
        } else if (*c >= '0' && *c <= '9') {
            // The first digit starts from 0, since the no-altitude number is a marker and not
            // digits already read.
            const int64_t magnitude = number == kNoAltitude ? 0 : (number < 0 ? -number : number);
            int64_t next = magnitude * 10 + (*c - '0');
            // The cap keeps the cast to 32 bits exact and the next multiplication within 64 bits,
            // however long the run of digits.
            if (next > kMost) next = kMost;
            number = negative ? -next : next;
            // A number with no letter after it counts when the text ends on its last digit, and
            // goes to the lower-case "below" value.
            if (c[1] == 0) out.below = value();
        } else if (*c == 'S') {
            // Ends the reading, so text after an S is ignored.
            out.kind = AltitudeConstraint::kS;
            out.below = value();
            break;
        } else if (*c == 'A') {
            out.kind = state == kAfterB ? AltitudeConstraint::kWindow : AltitudeConstraint::kAtOrAbove;
            out.above = value();
            // The sign is reset with the number, so a minus applies to one limit and does not
            // carry over to the next.
            number = 0, negative = false, state = kAfterA, letter = true;
        } else if (*c == 'B') {
            out.kind = state == kAfterA ? AltitudeConstraint::kWindow : AltitudeConstraint::kAtOrBelow;
            out.below = value();
            number = 0, negative = false, state = kAfterB, letter = true;
        }
    }
    if (!letter && out.kind != AltitudeConstraint::kS) {
        out.above = kNoAltitude;
        // A plain no-altitude number, as leg_altitude_text writes it, comes back as no constraint.
        if (out.below == kNoAltitude) out.kind = AltitudeConstraint::kNone;
        else if (out.kind == AltitudeConstraint::kNone) out.kind = AltitudeConstraint::kAt;
    }
    // Restores the order that readers of a window count on: "5000A3000B" ends with 5000 as the
    // upper limit and 3000 as the lower.
    if (out.kind == AltitudeConstraint::kWindow && out.below < out.above) std::swap(out.below, out.above);
    return out;
}

bool leg_navaid_find(const char* text, const LatLon& near, LatLon* out) {
    const size_t n = std::strlen(text);
    // A capital first letter and at most four characters mean an identifier; other text is taken
    // for a frequency.
    const bool ident = n >= 1 && n <= 4 && text[0] >= 'A' && text[0] <= 'Z';
    char freq[16];
    if (!ident) {
        // The table's frequencies are compared as text, so the input is padded to two decimals:
        // "113" becomes "113.00" and "113.5" becomes "113.50". Other lengths find nothing.
        if (n == 3 || n == 4) std::snprintf(freq, sizeof freq, "%s.00", text);
        else if (n == 5) std::snprintf(freq, sizeof freq, "%s0", text);
        else if (n == 6) std::snprintf(freq, sizeof freq, "%s", text);
        else return false;
    }
    double best = kNavaidReachNm;
    bool found = false;
    for (int32_t i = 0; i < g_navaid_count; ++i) {
        const NavaidRecord& v = g_navaids[i];
        if (std::strcmp(ident ? v.ident : v.freq, ident ? text : freq) != 0) continue;
        const double d = gc_distance_nm(&v.position, &near);
        // Identifiers and frequencies repeat around the world, so the station nearest to the leg
        // wins, and the first in the table on a tie. The output is untouched when none matches.
        if (d < best) {
            best = d;
            *out = v.position;
            found = true;
        }
    }
    return found;
}

// From the overfly flag to the speed, legs and FROM legs write alike; the FROM leg's course is its own
// and its speed is written whatever its flags.
void path_and_speed_write(Writer& w, const FlightPlanLeg& leg, double course, bool from_leg) {
    w.i32("CrossThisPoint", leg.cross_this_point);
    w.i32("LegType", static_cast<int32_t>(leg.leg_type));
    w.f64("Heading", course);
    w.text("TurnDirection", turn_text(leg.turn_dir));
    w.i32("ConditionPoint", leg.condition_point);
    w.i32("SpeedConstraint", leg.speed_constraint);
    char t[64];
    leg_speed_text(leg, from_leg, t, sizeof t);
    w.text("Speed", t);
}

IniNode* leg_write(IniNode* doc, const char* section, const FlightPlanLeg& leg) {
    Writer w{doc, section, ""};
    char t[kTextSize];
    w.field("RouteName", leg.route_name);
    // A hold whose record is missing is saved as a plain fix, since reading it back as a hold
    // would fill a record with defaults.
    w.i32("type", leg.type == LegType::kHold && !leg.hold ? static_cast<int32_t>(LegType::kFix) : static_cast<int32_t>(leg.type));
    w.field("name", leg.name);
    w.field("name1", leg.name1);
    w.i32("WaypointType", static_cast<int32_t>(leg.waypoint_type));
    w.f64("Latitude", leg.lat);
    w.f64("Longitude", leg.lon);
    path_and_speed_write(w, leg, leg.heading, false);
    // A leg that ends at an altitude is flagged too, even with no constraint kind of its own.
    const bool altitude = leg.alt_kind != AltitudeConstraint::kNone ||
                          (leg.condition_point && leg.condition == LabelKind::kAltitude);
    w.text("AltitudeConstraint", altitude ? "1" : "0");
    leg_altitude_text(leg, false, t, sizeof t);
    w.text("Altitude", t);
    condition_write(w, leg);
    w.field("frequence", leg.frequence);
    w.field("frequenceID", leg.frequence_id);
    double dist = 0;
    if (dist_written(leg, &dist)) {
        w.f64("Dist", dist);
        // A second distance other than the one "Dist" alone gives back (the distance on a path of its own, else
        // none) is written too, so that a leg with both keeps both.
        if (leg.dist2 != (leg.leg_type != LegClass::kFix ? dist : 0.0)) w.f64("Dist2", leg.dist2);
    }
    if (leg.slope != 0.0) w.f64("Slope", leg.slope);
    for (int i = 0; i < 4; ++i) {
        const LegWeather& e = leg.weather[i];
        w.i32(kWeatherKeys[i][kWxAlt], e.alt);
        w.i32(kWeatherKeys[i][kWxDir], e.wind_dir);
        w.i32(kWeatherKeys[i][kWxSpeed], e.wind_speed);
        w.i32(kWeatherKeys[i][kWxOat], e.oat);
        w.i32(kWeatherKeys[i][kWxManual], e.manual);
    }
    w.i32("AltOfOAT", leg.alt_of_oat);
    w.i32("AltOTA", leg.alt_ota);
    w.i32("ManualOAT", leg.manual_oat);
    w.i32("FLTPhase", static_cast<int32_t>(leg.flt_phase));
    if (leg.map) w.i32("MAP", leg.map);
    centre_write(w, leg);
    fa_point_write(w, leg);
    // Written when set and otherwise left out, as the reader's flag defaults to off.
    if (leg.first_star_point) w.text("The1stSTARpoint", "1");
    if (leg.last_sid_point) w.text("TheLastSIDpoint", "1");
    if (leg.type == LegType::kHold && leg.hold) hold_write(w, *leg.hold);
    reference_write(w, leg);
    return w.doc;
}

// The legs have to be read in route order, because the previous one decides whether this leg keeps
// its course. The target must be an initialised leg, as its old hold is released first.
void leg_read(IniNode* doc, const char* section, int32_t route, const FlightPlanLeg* previous, FlightPlanLeg* leg) {
    leg_fresh(leg);
    const Reader r{doc, section, ""};
    char t[kTextSize];
    r.text("RouteName", "", t);
    copy_cut(leg->route_name, t, kViaMost);
    leg->type = type_read(r, "type", leg->route_name);
    r.text("name", "", t);
    copy_cut(leg->name, t, kIdentMost);
    // A named leg without a route segment becomes a direct fix, whatever type was stored, a hold
    // included.
    if (!leg->route_name[0] && leg->name[0]) {
        leg->type = LegType::kFix;
        copy_cut(leg->route_name, "DIRECT", kViaMost);
    }
    r.text("name1", "", t);
    const size_t shown = std::strlen(t);
    // A shown name of 1 to 7 characters is kept; a missing or longer one is made from the full
    // name.
    if (shown >= 1 && shown <= kShownNameMost) copy_cut(leg->name1, t, kShownNameMost);
    else make_waypoint_name(leg->name, leg->name1, route, 0);
    leg_new_key(leg);
    place_read(r, leg);
    leg->leg_type = path_kind_read(r);
    leg->heading = r.f64("Heading", "-1");
    leg->turn_dir = leg->turn_direction = turn_read(r);
    leg->condition_point = r.flag("ConditionPoint");
    leg->speed_constraint = r.flag("SpeedConstraint");
    r.text("Speed", "0", t);
    leg_speed_parse(t, leg);
    const int32_t constraint = r.i32("AltitudeConstraint", "0");
    // The writer stores 1 for any constraint, so 1 means a plain altitude until a letter in the
    // text says otherwise. Higher numbers name the kind directly, and unknown ones mean none.
    const AltitudeConstraint kind = constraint == 1 ? AltitudeConstraint::kAt
                                                    : kind_in(constraint, 0, static_cast<int32_t>(AltitudeConstraint::kS),
                                                              AltitudeConstraint::kNone);
    r.text("Altitude", "", t);
    if (kind != AltitudeConstraint::kNone && t[0]) altitude_apply(leg_altitude_parse(t, kind), leg);
    else altitude_apply({AltitudeConstraint::kNone, kNoAltitude, kNoAltitude}, leg);
    // Must follow the altitude, from which an altitude condition takes its value.
    condition_read(r, leg);
    r.text("frequence", "", t);
    copy_cut(leg->frequence, t, kNavaidTextMost);
    r.text("frequenceID", "", t);
    copy_cut(leg->frequence_id, t, kNavaidTextMost);
    leg->dist = leg->dist2 = r.f64("Dist", "0");
    leg->slope = r.f64("Slope", "0");
    for (int i = 0; i < 4; ++i) {
        LegWeather& e = leg->weather[i];
        e.manual = r.flag(kWeatherKeys[i][kWxManual]);
        e.alt = r.i32(kWeatherKeys[i][kWxAlt], "-1000");
        // A level with no altitude keeps the wind and temperature that leg_init gave it, though
        // its manual flag has been read.
        if (e.alt < 0) continue;
        e.wind_dir = to_i16(r.i32(kWeatherKeys[i][kWxDir], "-1"));
        e.wind_speed = to_i16(r.i32(kWeatherKeys[i][kWxSpeed], "-1"));
        e.oat = to_i16(r.i32(kWeatherKeys[i][kWxOat], "-1000"));
    }
    leg->alt_of_oat = r.i32("AltOfOAT", "-1000");
    leg->alt_ota = r.i32("AltOTA", "-1000");
    leg->manual_oat = r.flag("ManualOAT");
    leg->flt_phase = kind_in(r.i32("FLTPhase", "0"), 0, static_cast<int32_t>(LegPhase::kDescent), LegPhase::kNone);
    // A missed approach point is overflown regardless of its own flag.
    if (r.i32("MAP", "0") >= 1) leg->map = leg->cross_this_point = 1;
    if (leg->leg_type != LegClass::kFix) {
        leg->center_lat = r.f64("CenterLatitude", "-200");
        leg->center_lon = r.f64("CenterLongitude", "-200");
        leg->dist = leg->dist2 = r.f64("Dist", "0");
    } else {
        leg->center_lat = leg->center_lon = kUnsetCoord;
        // A plain fix leg has no second distance unless "Dist2" gives one.
        leg->dist2 = 0;
    }
    // Comes after both branches so that the stored value wins: a fix leg with distances 5 and 3
    // wrote both keys and gets both back.
    if (r.present("Dist2")) leg->dist2 = r.f64("Dist2", "0");
    if (leg->condition == LabelKind::kAltitude) {
        leg->fa_coor_lat = r.f64("FA_Coor_Latitude", "-200");
        leg->fa_coor_lon = r.f64("FA_Coor_Longitude", "-200");
    }
    leg->first_star_point = r.flag("The1stSTARpoint");
    leg->last_sid_point = r.flag("TheLastSIDpoint");
    // Placed after the altitude, which sets the default leg time, and after the overfly flag,
    // which the hold overrides.
    if (leg->type == LegType::kHold) hold_read(r, leg);
    navaid_position_read(leg);
    leg->segments[0][0].lat = r.f64("RefPointLatitude", "-200");
    leg->segments[0][0].lon = r.f64("RefPointLongitude", "-200");
    leg->segments[0][0].course = r.f64("RefPointHeading", "-200");
    course_clear(leg, previous);
}

// Writes "Type" and "Name" with capitals, unlike the other legs, and from_leg_read asks for the
// same spelling. The shown name is not saved, since reading makes it anew.
IniNode* from_leg_write(IniNode* doc, const char* section, const FlightPlanLeg& leg) {
    Writer w{doc, section, "Pre_"};
    char t[kTextSize];
    w.field("RouteName", leg.route_name);
    w.i32("Type", static_cast<int32_t>(leg.type));
    w.field("Name", leg.name);
    w.i32("WaypointType", static_cast<int32_t>(leg.waypoint_type));
    path_and_speed_write(w, leg, leg.course, true);
    w.i32("AltitudeConstraint", leg.alt_kind != AltitudeConstraint::kNone ? 1 : 0);
    leg_altitude_text(leg, true, t, sizeof t);
    w.text("Altitude", t);
    condition_write(w, leg);
    double dist = 0;
    if (dist_written(leg, &dist)) w.f64("Dist", dist);
    if (leg.slope != 0.0) w.f64("Slope", leg.slope);
    w.i32("FLTPhase", static_cast<int32_t>(leg.flt_phase));
    centre_write(w, leg);
    reference_write(w, leg);
    w.i32("IsDepartureRunway", leg.is_departure_runway);
    w.f64("Latitude", leg.lat);
    w.f64("Longitude", leg.lon);
    fa_point_write(w, leg);
    return w.doc;
}

void from_leg_read(IniNode* doc, const char* section, int32_t route, const char* origin, const char* runway,
                   FlightPlanLeg* leg) {
    leg_fresh(leg);
    const Reader r{doc, section, "Pre_"};
    char t[kTextSize];
    r.text("RouteName", "", t);
    copy_cut(leg->route_name, t, kViaMost);
    leg->type = type_read(r, "Type", leg->route_name);
    r.text("Name", "", t);
    copy_cut(leg->name, t, kIdentMost);
    make_waypoint_name(leg->name, leg->name1, route, 0);
    leg_new_key(leg);
    place_read(r, leg);
    leg->fa_coor_lat = r.f64("FA_Coor_Latitude", "-200");
    leg->fa_coor_lon = r.f64("FA_Coor_Longitude", "-200");
    leg->leg_type = path_kind_read(r);
    // The FROM leg keeps its course in another field than other legs do, though the key is
    // "Heading" for both.
    leg->course = r.f64("Heading", "-1");
    leg->turn_dir = leg->turn_direction = turn_read(r);
    leg->condition_point = r.flag("ConditionPoint");
    const uint8_t present = r.flag("SpeedConstraint");
    r.text("Speed", "0", t);
    if (t[0]) {
        const char last = t[std::strlen(t) - 1];
        leg->speed_constraint = present;
        // A letter sets the kind even when the flag is off; the flag matters for a number without
        // one.
        leg->speed_kind = last == 'A'   ? SpeedConstraint::kAtOrAbove
                          : last == 'B' ? SpeedConstraint::kAtOrBelow
                          : present     ? SpeedConstraint::kAt
                                        : SpeedConstraint::kNone;
        leg_speed_value(ini_text_to_f64(t), leg);
    }
    // leg_speed_value clears the flag when it refuses a number, so the stored flag is put back
    // here.
    leg->speed_constraint = present;
    r.i32("AltitudeConstraint", "0");   // the kind is the altitude text's
    r.text("Altitude", "", t);
    // No kind is passed in, so a plain number becomes an exact altitude and letters decide the
    // rest.
    altitude_apply(t[0] ? leg_altitude_parse(t, AltitudeConstraint::kNone)
                        : AltitudeParse{AltitudeConstraint::kNone, kNoAltitude, kNoAltitude},
                   leg);
    condition_read(r, leg);
    leg->dist = r.f64("Dist", "0");
    // There is no "Dist2" for the FROM leg, so the second distance follows from the path kind
    // alone.
    leg->dist2 = leg->leg_type != LegClass::kFix ? leg->dist : 0.0;
    leg->slope = r.f64("Slope", "0");
    leg->flt_phase = kind_in(r.i32("FLTPhase", "0"), 0, static_cast<int32_t>(LegPhase::kDescent), LegPhase::kNone);
    if (leg->leg_type != LegClass::kFix) {
        leg->center_lat = r.f64("CenterLatitude", "-200");
        leg->center_lon = r.f64("CenterLongitude", "-200");
    }
    leg->segments[0][0].lat = r.f64("RefPointLatitude", "-200");
    leg->segments[0][0].lon = r.f64("RefPointLongitude", "-200");
    leg->segments[0][0].course = r.f64("RefPointHeading", "-1");
    leg->is_departure_runway = r.flag("IsDepartureRunway");
    // Last, so that a matching threshold replaces the position, course and flag read above.
    runway_snap(origin, runway, leg);
}
