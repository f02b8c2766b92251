/*
 * Reads speed and altitude constraints from the scratchpad and writes them to a leg, or copies a
 * leg's constraint back as text. legs_lsk_right picks the leg from page and line; with a filled
 * scratchpad it hands over to leg_set_constraint, which the HOLD page's entry uses too. There the
 * text is split at the slash, each half is parsed into an Altitude or Speed and checked, and the
 * leg is written after both halves pass. Deleting and writing both end with route_end_leg_release
 * on the edited list.
 */
#include "fmc/route/leg_constraints.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/units.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/scratchpad_messages.h"
#include "base/entry_formats.h"
#include "fmc/core/fmc_speed_schedule.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_tidy.h"
#include "fmc/route/rte_edits.h"
#include "navdb/procedures.h"
#include "perf/airspeed.h"
#include "sim/sim_mirror.h"

namespace {

constexpr int32_t kMaxAltitude = 50000;
constexpr int32_t kMinAltitude = -1000;
constexpr int32_t kMaxSpeed = 400;
constexpr int32_t kDescentSchedule = 4;
constexpr double kCheckAltitude = 30000.0;


bool all_digits(const char* s, int n) {
    for (int i = 0; i < n; ++i)
        if (!is_digit_char(s[i])) return false;
    return true;
}

// The caller has checked that the characters are digits. At most five are passed, so the value
// cannot overflow.
int32_t number(const char* s, int n) {
    int32_t v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + (s[i] - '0');
    return v;
}

// With no active route, g_active_route is 0 and neither side matches, so the answer is false.
bool shown_route_active(int32_t cdu) {
    return (g_rte_shows_rte1[cdu] && g_active_route == 1) || (!g_rte_shows_rte1[cdu] && g_active_route == 2);
}

struct Altitude {
    AltitudeConstraint kind = AltitudeConstraint::kNone;
    int32_t value = 0;          // kinds 1, 2, 4, 5
    int32_t top = 0, bottom = 0;   // window
};

// One altitude with an optional suffix letter: the value in feet and the letter ('\0' none); false when the
// text is none of the forms. Hundreds (ddd, FLddd) are scaled.
struct Token {
    int32_t feet;
    char suffix;
};

// The bare altitude forms: ddd and FLddd in hundreds, dddd, ddddd, -ddd, -dddd as typed.
bool bare_altitude(const char* s, int n, bool allow_five, bool allow_minus3, int32_t* feet) {
    // FL350 and 350 both give 35000, while 3500 stays 3500. A three-digit number is therefore read
    // as hundreds of feet, unless it follows a minus sign: -500 is -500.
    if (n == 5 && s[0] == 'F' && s[1] == 'L' && all_digits(s + 2, 3)) {
        *feet = number(s + 2, 3) * 100;
        return true;
    }
    if (n == 3 && all_digits(s, 3)) {
        *feet = number(s, 3) * 100;
        return true;
    }
    if (n == 4 && all_digits(s, 4)) {
        *feet = number(s, 4);
        return true;
    }
    if (allow_five && n == 5 && all_digits(s, 5)) {
        *feet = number(s, 5);
        return true;
    }
    if (s[0] == '-' && (n == 5 || (allow_minus3 && n == 4)) && all_digits(s + 1, n - 1)) {
        *feet = -number(s + 1, n - 1);
        return true;
    }
    return false;
}

// One half of a window: 100A gives 10000 with suffix A. The suffix is required, as it tells which
// bound the number is.
bool window_token(const char* s, int n, Token* t) {
    if (n < 2 || (s[n - 1] != 'A' && s[n - 1] != 'B')) return false;
    t->suffix = s[n - 1];
    return bare_altitude(s, n - 1, true, true, &t->feet);
}

bool parse_altitude(const char* s, Altitude* a) {
    int n = static_cast<int>(std::strlen(s));
    if (n == 0) return false;
    char last = s[n - 1];
    int32_t feet = 0;
    if (n == 3 && all_digits(s, 3)) {
        a->kind = AltitudeConstraint::kAt;
        a->value = number(s, 3) * 100;
        return true;
    }
    if (last == 'S') {
        // 350S and FL350S give 35000, taken from the three digits before the letter; 12000S gives
        // 12000 as typed.
        bool hundreds = (n == 4 && all_digits(s, 3)) || (n == 6 && s[0] == 'F' && s[1] == 'L' && all_digits(s + 2, 3));
        bool typed = (n == 5 && all_digits(s, 4)) || (n == 6 && all_digits(s, 5));
        if (hundreds || typed) {
            a->kind = AltitudeConstraint::kS;
            a->value = hundreds ? number(s + n - 4, 3) * 100 : number(s, n - 1);
            return true;
        }
    }
    // When the part before the letter is no single altitude, control falls through, since a window
    // such as 100A140B ends in a suffix too.
    if (last == 'A' || last == 'B') {
        // dddA, FLdddA, ddddA, dddddA, -ddddA; not -dddA, which only a window takes.
        if (bare_altitude(s, n - 1, true, false, &feet)) {
            a->kind = last == 'A' ? AltitudeConstraint::kAtOrAbove : AltitudeConstraint::kAtOrBelow;
            a->value = feet;
            return true;
        }
    }
    if (bare_altitude(s, n, true, true, &feet)) {
        a->kind = AltitudeConstraint::kAt;
        a->value = feet;
        return true;
    }
    // A window: two suffixed tokens filling the text, in either order.
    const char* split = nullptr;
    // Splits after the first A or B that is not the last character. 100A140B becomes 100A and
    // 140B, giving bottom 10000 and top 14000; 140B100A gives the same.
    for (const char* p = s; *p && !split; ++p)
        if ((*p == 'A' || *p == 'B') && p[1] != '\0') split = p + 1;
    if (split == nullptr) return false;
    Token t1{}, t2{};
    int l1 = static_cast<int>(split - s);
    if (!window_token(s, l1, &t1) || !window_token(split, n - l1, &t2)) return false;
    a->kind = AltitudeConstraint::kWindow;
    a->top = a->bottom = 0;
    for (const Token& t : {t1, t2}) (t.suffix == 'A' ? a->bottom : a->top) = t.feet;
    return true;
}

struct Speed {
    bool knots = false;
    int32_t kt = 0;
    double mach = 0;
    SpeedConstraint kind = SpeedConstraint::kAt;
};

bool parse_speed(const char* s, Speed* sp) {
    int n = static_cast<int>(std::strlen(s));
    char last = n ? s[n - 1] : '\0';
    sp->kind = last == 'A' ? SpeedConstraint::kAtOrAbove : last == 'B' ? SpeedConstraint::kAtOrBelow : SpeedConstraint::kAt;
    // The suffix is left out of the length: 250A has a body of 3, giving 250 knots, at or above.
    // 400 knots is the highest accepted.
    int body = sp->kind == SpeedConstraint::kAt ? n : n - 1;
    if (body == 3 && all_digits(s, 3)) {
        sp->knots = true;
        sp->kt = number(s, 3);
        return sp->kt <= kMaxSpeed;
    }
    const char* m = s;
    int digits = body - 1;
    // An optional leading zero is stepped over: 0.785 and .785 both leave three digits and give
    // Mach 0.785.
    if (body >= 2 && s[0] == '0' && s[1] == '.') {
        ++m;
        --digits;
    }
    if (*m != '.' || digits < 1 || digits > 3 || !all_digits(m + 1, digits)) return false;
    double v = 0, scale = 0.1;
    for (int i = 0; i < digits; ++i, scale /= 10) v += (m[1 + i] - '0') * scale;
    sp->knots = false;
    sp->mach = v;
    return true;
}

// Cruise legs take no Mach and no speed above the descent schedule's at FL300.
bool cruise_speed_ok(int32_t list, const Speed& sp) {
    if (!sp.knots) return false;
    int32_t route = list == kRte1 || list == kRte1Mod ? 0 : 1;
    double oat = g_tok_oat.value.n;
    int32_t reason = 0;
    double v = fmc_speed_schedule(route, g_route_heads[list], g_gross_weight, kDescentSchedule, g_cruise_alt,
                                  kCheckAltitude, kCheckAltitude, oat, 0.0, 0, 0.0, 1, 0, &reason);
    // A schedule result below 1.0 goes through airspeed_tas_to_cas first, so that the comparison
    // below is in the knots the entry uses.
    if (v < 1.0)
        v = airspeed_tas_to_cas(v, g_tok_altitude.value.n, oat, 1, 0, 0, 1, g_gross_weight_kg / kKgPerPound);
    // Rounded to the nearest knot: a limit of 289.6 lets 290 pass and refuses 291.
    return sp.kt <= static_cast<int32_t>(v + 0.5);
}

void alt_constraint_message(int32_t cdu, const FlightPlanLeg* leg) {
    char text[kCduMessageText];
    std::snprintf(text, sizeof text, "ALT CONSTRAINT %.9s", leg->name1);
    scratchpad_message_add(cdu, 1, text);
}

// -1 when the entry passes; else the result.
int32_t first_checks(int32_t cdu, const FlightPlanLeg* leg, const Altitude& a) {
    int32_t crz = g_cruise_alt;
    switch (a.kind) {
    case AltitudeConstraint::kAt:
    case AltitudeConstraint::kAtOrBelow:
    case AltitudeConstraint::kAtOrAbove:
        // The cruise test comes before the range test: with cruise at 35000, an entry of 60000
        // raises the ALT CONSTRAINT message and returns kConstraintNothing, not invalid. A cruise
        // altitude of 0 skips it.
        if (crz > 0 && a.value > crz) {
            alt_constraint_message(cdu, leg);
            return kConstraintNothing;
        }
        if (a.value > kMaxAltitude || a.value < kMinAltitude) return kConstraintInvalid;
        break;
    case AltitudeConstraint::kWindow:
        if (a.top > crz || (crz > 0 && a.bottom > crz)) {
            alt_constraint_message(cdu, leg);
            return kConstraintNothing;
        }
        if (a.top > kMaxAltitude || a.bottom > kMaxAltitude || a.top < kMinAltitude || a.bottom < kMinAltitude)
            return kConstraintInvalid;
        break;
    default: break;
    }
    return -1;
}

// The last altitude test before writing. A window may have equal bounds but not a top below its
// bottom. Kind S is not compared with the cruise altitude.
bool altitude_writable(const Altitude& a) {
    int32_t crz = g_cruise_alt;
    switch (a.kind) {
    case AltitudeConstraint::kAt:
    case AltitudeConstraint::kAtOrBelow:
    case AltitudeConstraint::kAtOrAbove: return a.value < kMaxAltitude && a.value <= crz;
    case AltitudeConstraint::kWindow:
        return a.top < kMaxAltitude && a.bottom < kMaxAltitude && a.top <= crz && a.bottom <= crz && a.top >= a.bottom;
    case AltitudeConstraint::kS: return a.value < kMaxAltitude;
    default: return false;
    }
}

// alt1 holds the upper or exact value and alt2 the lower one, so at-or-above alone goes to alt2.
// The field not written keeps its former value; alt_kind tells readers which to use, as
// copy_constraint does.
void write_altitude(FlightPlanLeg* leg, const Altitude& a) {
    if (a.kind == AltitudeConstraint::kWindow) {
        leg->alt2 = a.bottom;
        leg->alt1 = a.top;
    } else if (a.kind == AltitudeConstraint::kAtOrAbove) {
        leg->alt2 = a.value;
    } else {
        leg->alt1 = a.value;
    }
    leg->alt_kind = a.kind;
}

// Each half is cleared and flagged just when it was set, so deleting from a leg without
// constraints marks no change.
void delete_constraints(FlightPlanLeg* leg, bool active) {
    if (leg->alt_kind != AltitudeConstraint::kNone) {
        leg->alt_kind = AltitudeConstraint::kNone;
        leg->alt1 = leg->alt2 = leg->pred_alt = kNoAltitude;
        if (active) leg->mod_alt = 1;
    }
    if (leg->speed_constraint == 1) {
        leg->speed_constraint = 0;
        leg->speed_kt = kUnsetLegValue;
        leg->speed_mach = kUnsetLegValue;
        leg->speed_kind = SpeedConstraint::kNone;
        if (active) leg->mod_speed = 1;
    }
}

// Relies on the order of WaypointType: kStar and everything after it count as descent, whatever
// the flight phase says.
bool descent_side(const FlightPlanLeg* leg) { return leg->flt_phase == LegPhase::kDescent || leg->waypoint_type >= WaypointType::kStar; }

void altitude_text(const FlightPlanLeg* leg, int32_t altitude, char* out, size_t size) {
    format_altitude_fl(altitude, out, size, descent_side(leg) ? 1 : 0);
}

// A short number of feet gets its leading zeros.
void pad_altitude(char* alt, size_t size) {
    // Padding keeps a lone number readable by parse_altitude: 500 would come back as 50000 feet,
    // while 0500 comes back as 500. Likewise 50 becomes 0050 and 5 becomes 0005.
    size_t n = std::strlen(alt);
    const char* pad = "";
    if (is_digit_char(alt[0])) {
        if (n == 3 && all_digits(alt, 3))
            pad = "0";
        else if (n == 2 && all_digits(alt, 2))
            pad = "00";
        else if (n == 1 || (n == 2 && !is_digit_char(alt[1])))
            pad = "000";
    }
    // Built in a separate buffer because alt is both source and destination. The copy back leaves
    // room for the terminator.
    char t[48];
    std::snprintf(t, sizeof t, "%s%.40s", pad, alt);
    if (!size) return;
    const size_t kept = strnlen(t, size - 1);
    std::memcpy(alt, t, kept);
    alt[kept] = '\0';
}

// Writes the constraint in the form the entry takes, so it can be edited and put back on a leg. A
// null leg or one without constraints leaves the scratchpad empty.
void copy_constraint(int32_t cdu, const FlightPlanLeg* leg) {
    char speed[12] = "", alt[32] = "", a1[14], a2[14];
    if (leg && leg->speed_constraint == 1) {
        const char* suffix = leg->speed_kind == SpeedConstraint::kAtOrAbove ? "A" : leg->speed_kind == SpeedConstraint::kAtOrBelow ? "B" : "";
        if (leg->speed_in_knots)
            std::snprintf(speed, sizeof speed, "%d%s", leg->speed_kt, suffix);
        else
            std::snprintf(speed, sizeof speed, ".%d%s", static_cast<int>(leg->speed_mach * 1000 + 0.5), suffix);
    }
    if (leg) {
        switch (leg->alt_kind) {
        case AltitudeConstraint::kAtOrBelow:
            altitude_text(leg, leg->alt1, a1, sizeof a1);
            std::snprintf(alt, sizeof alt, "%sB", a1);
            break;
        case AltitudeConstraint::kAtOrAbove:
            altitude_text(leg, leg->alt2, a2, sizeof a2);
            std::snprintf(alt, sizeof alt, "%sA", a2);
            break;
        case AltitudeConstraint::kWindow:
            altitude_text(leg, leg->alt2, a2, sizeof a2);
            altitude_text(leg, leg->alt1, a1, sizeof a1);
            // The bottom comes first with its A, then the top with its B, as in 100A140B, which
            // parse_altitude splits again.
            std::snprintf(alt, sizeof alt, "%sA%sB", a2, a1);
            break;
        case AltitudeConstraint::kAt:
            altitude_text(leg, leg->alt1, alt, sizeof alt);
            break;
        default: break;
        }
    }
    pad_altitude(alt, sizeof alt);
    char text[64] = {};
    // The slash stays even without an altitude, as in 250/, and marks the number as a speed.
    if (speed[0])
        std::snprintf(text, sizeof text, "%s/%s", speed, alt);
    else
        std::snprintf(text, sizeof text, "%s", alt);
    std::memcpy(g_scratchpad[cdu], text, kScratchpadSize - 1);
    g_scratchpad[cdu][kScratchpadSize - 1] = '\0';
    g_cdu_msg_shown[cdu] = 0;
}

}  // namespace

int32_t legs_lsk_right(int32_t cdu, int32_t line) {
    if (cdu < 0 || cdu > 1 || line < 0 || line >= kLegsPerPage) return kConstraintInvalid;
    int32_t index = (g_legs_page[cdu] - 1) * kLegsPerPage + line;
    // Copying reads the shown list and so begins no modification; rte_edit_list is called just
    // when there is something to enter.
    if (g_scratchpad[cdu][0] == '\0') {
        copy_constraint(cdu, legs_shown_leg(rte_shown_list(cdu), index));
        return kConstraintNothing;
    }
    int32_t list = rte_edit_list(cdu);
    FlightPlanLeg* leg = legs_shown_leg(list, index);
    if (leg == nullptr) return kConstraintInvalid;
    return leg_set_constraint(cdu, list, leg);
}

int32_t leg_set_constraint(int32_t cdu, int32_t list, FlightPlanLeg* leg) {
    if (cdu < 0 || cdu > 1 || list < 0 || list >= kRouteLists || leg == nullptr) return kConstraintInvalid;
    bool active = shown_route_active(cdu);
    const char* entry = g_scratchpad[cdu];
    // Tested before the discontinuity check, so DELETE is answered as deleted on any leg type.
    if (std::strcmp(entry, "DELETE") == 0) {
        delete_constraints(leg, active);
        route_end_leg_release(list);
        return kConstraintDeleted;
    }
    if (leg->type == LegType::kDiscontinuity) return kConstraintOnDiscontinuity;
    char speed_part[kScratchpadSize], alt_part[kScratchpadSize];
    split_slash_entry(entry, speed_part, alt_part, 1);

    // Both halves are parsed and checked before the leg is touched, so a bad speed leaves the
    // altitude unwritten too.
    Altitude a;
    if (alt_part[0]) {
        if (!parse_altitude(alt_part, &a)) return kConstraintInvalid;
        int32_t r = first_checks(cdu, leg, a);
        if (r >= 0) return r;
    }
    Speed sp;
    if (speed_part[0]) {
        if (!parse_speed(speed_part, &sp)) return kConstraintInvalid;
        bool entered = sp.knots ? sp.kt != 0 : sp.mach != 0.0;
        if (leg->flt_phase == LegPhase::kCruise && entered && !cruise_speed_ok(list, sp)) return kConstraintInvalid;
    }
    if (alt_part[0]) {
        // The last possible refusal, still ahead of the first write.
        if (!altitude_writable(a)) return kConstraintInvalid;
        write_altitude(leg, a);
        if (active) leg->mod_alt = 1;
    }
    if (speed_part[0]) {
        // speed_in_knots tells which of speed_kt and speed_mach is current; the other keeps its
        // earlier value.
        leg->speed_constraint = 1;
        leg->speed_in_knots = sp.knots ? 1 : 0;
        if (sp.knots)
            leg->speed_kt = sp.kt;
        else
            leg->speed_mach = sp.mach;
        leg->speed_kind = sp.kind;
        if (active) leg->mod_speed = 1;
    }
    route_end_leg_release(list);
    return kConstraintWritten;
}
