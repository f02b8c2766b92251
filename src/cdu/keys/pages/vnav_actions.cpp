// Every entry is checked whole before its group begins, so that a refused entry leaves no modification
// behind. The keys read the rows the page showed last; a row that does not match makes the key do nothing.
#include "cdu/keys/pages/vnav_actions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "autoflight/autoflight.h"
#include "base/entry_formats.h"
#include "base/units.h"
#include "cdu/keys/line_select.h"
#include "cdu/keys/pages/page_action_common.h"
#include "cdu/keys/pages/perf_entry.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/route/active_route.h"
#include "fmc/core/crew_value_entries.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/perf_init_entries.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/predictions.h"
#include "fmc/core/speed_schedule_values.h"
#include "fmc/core/vnav_entries.h"
#include "fmc/core/wind_uplinks.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_entries.h"
#include "fmc/route/route_key_entries.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_winds.h"
#include "navdb/procedures.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "perf/drag.h"
#include "perf/engine_model.h"
#include "perf/fmc_lookups.h"
#include "perf/n1_limit_select.h"
#include "sim/sim_mirror.h"

namespace {

// Sub-page of the progress group that the RTA prompt opens.
constexpr int32_t kRtaProgress = 2;
constexpr int32_t kNone = -1;
constexpr int32_t kNoAltitude = -1000;
// Marks an ISA deviation that has not been entered; cruise_mach_thrust_ok then counts it as 0.
constexpr double kNoDeviation = -1000.0;

// ---- the current values: the MOD copy while its group is pending

int32_t clb_set() { return g_mod_group2_pending ? 1 : 0; }
// Index into the two-element value arrays: 0 is the active value, 1 the MOD copy. Call it again
// after a group has begun, because the answer may change.
int32_t crz_set() { return g_mod_group3_pending ? 1 : 0; }
int32_t des_set() { return g_mod_group4_pending ? 1 : 0; }
// The cruise altitude can be edited under group 2 or group 3, so either of them, or a pending
// route modification, selects the MOD value.
int32_t current_cruise_alt() {
    return g_mod_pending || g_mod_group2_pending || g_mod_group3_pending ? g_cruise_alt_mod : g_cruise_alt;
}
// The cruise pages' kind: without a step state the cruise is level.
CruiseStep cruise_kind() {
    const CruiseStep kind = g_crz_step_state[crz_set()];
    return kind == CruiseStep::Climb || kind == CruiseStep::Descent ? kind : CruiseStep::Level;
}

// Zero reserves and a cost index of 0 count as entered. cruise_altitude uses this to refuse DELETE
// once the performance data are complete.
bool perf_complete() {
    return g_gross_weight > 0.0 && g_fuel_reserves >= 0.0 && g_cost_index >= 0 && g_cruise_alt >= 1;
}
// Looser than perf_complete: speeds can be entered before the fuel reserves are known.
bool speed_entry_allowed() { return g_gross_weight > 0.0 && g_cost_index >= 0 && g_cruise_alt > 0; }

// Group 2 is climb, 3 cruise and 4 descent; any other number falls through to descent. Call it
// after the entry has passed its checks and before the value is stored.
void begin_group(uint32_t cdu, int32_t group) {
    int32_t c = static_cast<int32_t>(cdu);
    if (group == 2) mod_begin_group2(c);
    else if (group == 3) mod_begin_group3(c);
    else mod_begin_group4(c);
}

void predictions_anew() { predictions_request_rebuild(); }

char row_char(uint32_t cdu, int32_t row, int32_t column) { return g_cdu_text[cdu][row][column]; }
// A cell that was never written holds a terminator and counts as blank, like a space.
bool row_blank_at(uint32_t cdu, int32_t row, int32_t column) {
    char c = row_char(cdu, row, column);
    return c == ' ' || c == '\0';
}

// ---- entry forms

bool mach_form(const char* text, double* mach) {
    // Writes the result only on success. cruise_speed relies on this: its Mach stays at -1.0 when
    // the text turns out to be a CAS.
    static constexpr const char* kForms[] = {".D", ".DD", ".DDD", "0.D", "0.DD", "0.DDD", nullptr};
    if (!entry_any_form(text, kForms)) return false;
    *mach = std::strtod(text, nullptr);
    return true;
}
// Checks the shape alone, exactly three digits; the callers apply their own speed limits.
bool cas_form(const char* text, int32_t* cas) {
    if (!entry_form(text, "DDD")) return false;
    *cas = std::atoi(text);
    return true;
}

// Transition level, TAI ON and TAI OFF; the transition level also takes two digits as hundreds.
bool altitude_form_b(const char* text, bool two_digits, int32_t* feet) {
    static constexpr const char* kLevels[] = {"FLDDD", "FLDD", "FLD", nullptr};
    // For "FL180" this yields 0, but the value is used only in the all-digit branches; the flight
    // level branch reads again from the third character. Both "180" and "FL180" give 18000 ft.
    int32_t value = std::atoi(text);
    if (entry_form(text, "DDD") && value <= 449) *feet = value * 100;
    else if (two_digits && entry_form(text, "DD")) *feet = value * 100;
    else if (entry_form(text, "DDDD")) *feet = value;
    else if (entry_form(text, "DDDDD") && value <= 44999) *feet = value;
    // A flight level is held below 45000 ft as the other forms are.
    else if (entry_any_form(text, kLevels) && std::atoi(text + 2) <= 449) *feet = std::atoi(text + 2) * 100;
    else return false;
    return true;
}

// Forecast altitudes: up to FL499 or 49999 ft.
bool altitude_form_c(const char* text, int32_t* feet) {
    // Limiting the first digit to 0..4 sets the upper bound without a numeric comparison: "499"
    // gives 49900 ft and "500" is refused.
    auto low_first = [](char c) { return c >= '0' && c <= '4'; };
    if ((entry_form(text, "FLDDD") && low_first(text[2])) || entry_form(text, "FLDD") || entry_form(text, "FLD"))
        *feet = std::atoi(text + 2) * 100;
    else if ((entry_form(text, "DDDDD") && low_first(text[0])) || entry_form(text, "DDDD"))
        *feet = std::atoi(text);
    else if (entry_form(text, "DDD") && low_first(text[0]))
        *feet = std::atoi(text) * 100;
    else return false;
    return true;
}

// The altitude of a speed restriction, up to 45000 ft.
bool altitude_form_d(const char* text, int32_t* feet) {
    static constexpr const char* kLevels[] = {"FLDDD", "FLDD", "FLD", nullptr};
    if (entry_form(text, "DDD")) *feet = std::atoi(text) * 100;
    else if (entry_form(text, "DDDD") || entry_form(text, "DDDDD")) *feet = std::atoi(text);
    else if (entry_any_form(text, kLevels)) *feet = std::atoi(text + 2) * 100;
    else return false;
    // The limit is tested on the converted value, so "450" passes as 45000 ft and "451" fails. The
    // output is already written when the limit fails, so callers must not use it after false.
    return *feet <= 45000;
}

// ---- CRZ ALT (1L on CLB and the cruise pages)

// The maximum altitude as the pilot reads it: its altitude text read back into feet.
int32_t max_altitude_shown(char* text, size_t size) {
    // Comparing with the displayed text keeps the check in step with what the pilot sees: if the
    // page shows FL350 the limit is 35000 ft, whatever finer value is stored. The text is also
    // handed back for the caller's message.
    format_altitude_fl(g_max_alt, text, size, 0);
    if (std::strncmp(text, "FL", 2) == 0) return std::atoi(text + 2) * 100;
    if (std::strncmp(text, "-FL", 3) == 0) return -std::atoi(text + 3) * 100;
    return std::atoi(text);
}

// Serves CLB with group 2 and the cruise pages with group 3. The form and the maximum altitude are
// both checked before the group begins.
void cruise_altitude(uint32_t cdu, int32_t group) {
    char* pad = pad_of(cdu);
    if (pad_empty(cdu)) return;
    if (pad_is_delete(cdu)) {
        // A cruise altitude may be deleted only while some performance value is still missing.
        if (perf_complete()) return entry_error(cdu, "INVALID DELETE");
        begin_group(cdu, group);
        fmc_delete_vnav_cruise_altitude();
        pad_clear(cdu);
        return;
    }
    int32_t feet = 0;
    if (!entry_cruise_altitude(pad, &feet)) return invalid_entry(cdu);
    // A maximum altitude of 0 or below means that none is available, and the check is skipped.
    if (g_max_alt > 0) {
        char text[16];
        if (feet > max_altitude_shown(text, sizeof text)) {
            char message[kScratchpadSize + 8];
            std::snprintf(message, sizeof message, "MAX ALT %s", text);
            scratchpad_message_add(static_cast<int32_t>(cdu), 2, message);
            return;
        }
    }
    begin_group(cdu, group);
    fmc_enter_cruise_altitude(feet);
    pad_clear(cdu);
    // Requested after the new altitude is stored.
    predictions_anew();
}

// ---- target speeds (2L)

struct SpeedEntry {
    // Holds one or both halves of a speed entry. The pointer helpers turn an absent half into
    // nullptr for the fmc calls; the pointers refer to this object, so it must outlive the call.
    int32_t cas = kNone;     // knots; kNone absent
    double mach = -1.0;      // below 0 absent
    const int32_t* cas_given() const { return cas != kNone ? &cas : nullptr; }
    const double* mach_given() const { return mach >= 0.0 ? &mach : nullptr; }
};

// "CAS", "Mach", "CAS/Mach" in the order of the page (Mach first on the descent pages), or one half with
// a slash, which takes the other half from `other_cas` / `other_mach` (absent when not above 0).
bool speed_pair(const char* pad, bool mach_first, double other_cas, double other_mach, SpeedEntry* e) {
    double mach = 0.0;
    int32_t cas = 0;
    // The lone forms are tried first, so a Mach or a CAS without a slash is recognised by its
    // shape in either page order and leaves the other half absent.
    if (mach_form(pad, &mach)) {
        e->mach = mach;
        return true;
    }
    if (cas_form(pad, &cas)) {
        e->cas = cas;
        return true;
    }
    if (!std::strchr(pad, '/')) return false;
    char first[kScratchpadSize], second[kScratchpadSize];
    split_slash_entry(pad, first, second, 0);
    const char* cas_text = mach_first ? second : first;
    const char* mach_text = mach_first ? first : second;
    bool has_cas = cas_text[0] != '\0', has_mach = mach_text[0] != '\0';
    // A slash with nothing on either side is refused.
    if (!has_cas && !has_mach) return false;
    if (has_cas && !cas_form(cas_text, &cas)) return false;
    if (has_mach && !mach_form(mach_text, &mach)) return false;
    // On the climb page "280/" with an other Mach of .78 becomes 280/.78, whereas plain "280"
    // stays a CAS alone. Adding 0.5 rounds a computed speed to the nearest knot, so 279.6 becomes
    // 280.
    if (has_cas) e->cas = cas;
    else if (other_cas > 0.0) e->cas = static_cast<int32_t>(other_cas + 0.5);
    if (has_mach) e->mach = mach;
    else if (other_mach > 0.0) e->mach = other_mach;
    return true;
}

// An absent half passes. A half filled in from the current values is checked like a typed one, and
// the descent page uses the same limits.
bool within_climb_limits(const SpeedEntry& e) {
    return (e.cas == kNone || (e.cas >= 110 && e.cas <= 335)) && (e.mach < 0.0 || (e.mach >= 0.25 && e.mach <= 0.809));
}

void climb_speed(uint32_t cdu) {
    const int32_t i = clb_set();
    const SpeedMode mode = g_clb_speed_mode[i];
    // These cases ignore the key silently and keep the scratchpad: cruise or later, a climb flown
    // to an RTA, missing performance data or nothing typed.
    if (g_flight_phase >= FlightPhase::Cruise || mode == SpeedMode::ClimbRta || !speed_entry_allowed() ||
        pad_empty(cdu))
        return;
    const bool econ = mode <= SpeedMode::Econ, pair = mode == SpeedMode::ClimbCasMach;
    // In modes other than ECON and CAS/Mach both values are 0, so "280/" then stays a CAS without
    // a Mach.
    double other_cas = econ ? g_econ_speed[i] : pair ? g_clb_sel_speed[i] : 0.0;
    double other_mach = econ ? g_econ_climb[i] : pair ? g_clb_sel_mach[i] : 0.0;
    SpeedEntry e;
    if (!speed_pair(pad_of(cdu), false, other_cas, other_mach, &e) || !within_climb_limits(e)) return invalid_entry(cdu);
    const bool eo = speed_mode_engine_out(mode);
    // An engine-out climb takes a single speed, so a full CAS/Mach pair is refused.
    if (e.cas != kNone && e.mach >= 0.0 && eo) return invalid_entry(cdu);
    begin_group(cdu, 2);
    fmc_enter_climb_speed(e.cas_given(), e.mach_given(), eo);
    pad_clear(cdu);
}

}  // namespace

// Tells whether the engines can hold a Mach number at the cruise altitude by comparing drag with
// the thrust at the N1 limit. It stands outside the unnamed namespace and can therefore be called
// from other code.
bool cruise_mach_thrust_ok(double mach) {
    const double altitude = g_cruise_alt;
    const double deviation = g_isa_dev == kNoDeviation ? 0.0 : g_isa_dev;
    // Standard temperature at that altitude, shifted by the entered deviation.
    const double temperature = isa_temperature_c(altitude) + deviation;
    const double weight = g_gross_weight_kg * kPoundsPerKg;
    // Pressure in sixteenths of a hectopascal: 1013.25 hPa is passed as 16212.
    const double pressure16 = 16.0 * isa_pressure_hpa(altitude);
    const double cas = airspeed_tas_to_cas(mach, altitude, temperature, 1, 0.0, 0, 1, weight);
    const double drag = perf_table_weight_speed_alt(altitude, cas, weight, 0, 0.0);
    double n1 = g_n1_limit[0];
    // A stored N1 limit is preferred; one is computed only when the stored value is not positive.
    if (n1 <= 0.0) n1 = n1_limit_select(0, 2, 0, altitude, cas, temperature, pressure16, 1, weight);
    const double thrust = engine_net_thrust(n1, altitude, cas, temperature, pressure16, weight);
    const int32_t i = crz_set();
    const CruiseStep kind = cruise_kind();
    // One engine is assumed when the mode of the level cruise or the cruise climb is engine-out or
    // a later value. A cruise descent counts both engines.
    const bool one_engine = (kind == CruiseStep::Level && g_crz_speed_mode[i] >= SpeedMode::EngineOut) ||
                            (kind == CruiseStep::Climb && g_crz_clb_speed_mode[i] >= SpeedMode::EngineOut);
    // The thrust is that of one engine, hence the factor 2 for normal flight. Drag equal to thrust
    // still passes.
    return drag <= (one_engine ? 1.0 : 2.0) * thrust;
}

namespace {

void cruise_speed(uint32_t cdu, int32_t subpage) {
    // From descent on, a speed is taken only while a cruise modification is pending. In the cruise
    // phase, speed intervention blocks the entry.
    if (!(g_flight_phase < FlightPhase::Descent || g_mod_group3_pending) || !speed_entry_allowed() ||
        (g_flight_phase == FlightPhase::Cruise && g_spd_intv) || pad_empty(cdu))
        return;
    const char* pad = pad_of(cdu);
    double mach = -1.0;
    int32_t cas = kNone;
    if (mach_form(pad, &mach)) {
        if (mach < 0.6 || mach > 0.82) return invalid_entry(cdu);
        // Only a Mach entry goes through the thrust check, and a failure keeps the typed text,
        // which the message also quotes.
        if (!cruise_mach_thrust_ok(mach)) {
            char message[kScratchpadSize + 16];
            std::snprintf(message, sizeof message, "UNABLE MACH %s", pad);
            scratchpad_message_add(static_cast<int32_t>(cdu), 2, message);
            return;
        }
    } else if (!cas_form(pad, &cas) || cas < 100 || cas > 340) {
        // A CAS must lie between 100 and 340 kt; DELETE matches neither form and ends here too.
        return invalid_entry(cdu);
    }
    begin_group(cdu, 3);
    const VnavSpeeds page = subpage == kVnavCrzDes ? VnavSpeeds::CruiseDescent
                            : subpage == kVnavCrz  ? VnavSpeeds::Cruise
                                                   : VnavSpeeds::CruiseClimb;
    // Exactly one of the two pointers is set, so a cruise speed is either a Mach or a CAS.
    if (mach >= 0.0) fmc_enter_cruise_speed(page, nullptr, &mach);
    else fmc_enter_cruise_speed(page, &cas, nullptr);
    pad_clear(cdu);
}

// Same path as climb_speed with the halves reversed: ".78/280" is Mach first, and "/280" takes its
// Mach from the current descent values.
void descent_speed(uint32_t cdu) {
    const int32_t i = des_set();
    const SpeedMode mode = g_des_speed_mode[i];
    // Speed intervention blocks the key only once the descent phase has begun.
    if (pad_empty(cdu) || mode == SpeedMode::DescentRta || !(g_flight_phase < FlightPhase::Descent || !g_spd_intv) ||
        !speed_entry_allowed())
        return;
    const bool econ = mode <= SpeedMode::Econ, pair = mode == SpeedMode::DescentCasMach;
    double other_cas = econ ? g_econ_speed_ref[i] : pair ? g_des_sel_speed[i] : 0.0;
    double other_mach = econ ? g_econ_descent[i] : pair ? g_des_sel_mach[i] : 0.0;
    SpeedEntry e;
    if (!speed_pair(pad_of(cdu), true, other_cas, other_mach, &e) || !within_climb_limits(e)) return invalid_entry(cdu);
    begin_group(cdu, 4);
    fmc_enter_descent_speed(e.cas_given(), e.mach_given());
    pad_clear(cdu);
}

// ---- speed restrictions (3L)

struct Restriction {
    // Names the value arrays an edit looks at and the group it runs under. The pointers refer to
    // global two-element arrays and own nothing.
    const int32_t* speed;   // [active, MOD]
    const int32_t* alt;
    int32_t group;
    bool climb;
};

// A restriction counts as stored only when both its speed and its altitude are at least 1.
bool restriction_exists(const Restriction& r, int32_t i) { return r.speed[i] >= 1 && r.alt[i] >= 1; }

// A speed part is exactly three digits and an altitude part one of the restriction forms up to 45000 ft;
// any present part that is neither is refused rather than dropped.
void speed_restriction(uint32_t cdu, const Restriction& r, int32_t i, bool one_part_enough) {
    char* pad = pad_of(cdu);
    if (pad_empty(cdu)) return;
    // DELETE is handled before the text is split and needs no stored restriction.
    if (pad_is_delete(cdu)) {
        begin_group(cdu, r.group);
        fmc_delete_speed_restriction(r.climb);
        pad_clear(cdu);
        return;
    }
    char speed_text[kScratchpadSize], alt_text[kScratchpadSize];
    // A lone value goes to the speed half, so an altitude by itself needs the slash: "/100" means
    // 10000 ft.
    split_slash_entry(pad, speed_text, alt_text, 0);
    bool has_speed = speed_text[0] != '\0', has_alt = alt_text[0] != '\0';
    int32_t speed = 0, alt = 0;
    if ((has_speed && !cas_form(speed_text, &speed)) || (has_alt && !altitude_form_d(alt_text, &alt)))
        return invalid_entry(cdu);
    // The condition groups as (one_part_enough or a stored restriction) ? either part : both
    // parts. With nothing stored, "250/" is refused on CLB but accepted on DES, while "250/10000"
    // passes on both.
    bool enough = one_part_enough || restriction_exists(r, i) ? (has_speed || has_alt) : (has_speed && has_alt);
    if (!enough) return invalid_entry(cdu);
    begin_group(cdu, r.group);
    fmc_enter_speed_restriction(r.climb, has_speed ? &speed : nullptr, has_alt ? &alt : nullptr);
    pad_clear(cdu);
}

// The group is a parameter because the cruise pages edit these same restrictions under group 3
// instead of 2 or 4.
Restriction climb_restriction(int32_t group) { return {g_clb_restr_speed, g_clb_restr_alt, group, true}; }
Restriction descent_restriction(int32_t group) { return {g_speed_restriction, g_speed_restriction_alt, group, false}; }

void clb_restriction(uint32_t cdu) {
    // The key does nothing when the line is empty or shows "FLA" from column 4.
    if (g_flight_phase >= FlightPhase::Cruise || row_blank_at(cdu, 6, 0) || std::strncmp(&g_cdu_text[cdu][6][4], "FLA", 3) == 0) return;
    speed_restriction(cdu, climb_restriction(2), clb_set(), false);
}

bool restriction_row_shown(uint32_t cdu) {
    // Column 6 is where the last letter of "FLA" falls when it starts at column 4, so this also
    // rules out a line with that text.
    return row_begins(cdu, 5, " SP") && row_char(cdu, 6, 6) != 'A' && !row_blank_at(cdu, 6, 0);
}

void cruise_restriction(uint32_t cdu) {
    if (!(g_flight_phase < FlightPhase::Descent || g_mod_group3_pending) || !restriction_row_shown(cdu)) return;
    const CruiseStep kind = cruise_kind();
    // DELETE acts only in cruise climb or descent; an entry in level cruise edits the climb restriction.
    if (pad_is_delete(cdu) && kind == CruiseStep::Level) return;
    speed_restriction(cdu, kind == CruiseStep::Descent ? descent_restriction(3) : climb_restriction(3), crz_set(), false);
}

void des_restriction(uint32_t cdu) {
    // Unlike the cruise test this one accepts a blank line, so a restriction can be entered where
    // none is shown.
    if (!row_begins(cdu, 5, " SP") || row_char(cdu, 6, 6) == 'A') return;
    speed_restriction(cdu, descent_restriction(4), des_set(), true);
}

// ---- CLB 1R: DELETE the first climb constraint

void delete_first_climb_constraint(uint32_t cdu) {
    if (g_flight_phase >= FlightPhase::Cruise || !pad_is_delete(cdu) || !route_active()) return;
    // When the call returns false, DELETE stays in the scratchpad.
    if (!route_delete_first_climb_constraint(static_cast<int32_t>(cdu))) return;
    pad_clear(cdu);
}

// ---- CRZ: STEP and wind

void step_altitude(uint32_t cdu) {
    // 1R is active only while its label row ends in "TEP", and after cruise only with a cruise
    // modification pending.
    if (!(g_flight_phase < FlightPhase::Descent || g_mod_group3_pending) || !row_ends(cdu, 1, "TEP") || pad_empty(cdu)) return;
    if (pad_is_delete(cdu)) {
        if (!fmc_delete_step_altitude(static_cast<int32_t>(cdu))) return;
        pad_clear(cdu);
        return;
    }
    int32_t feet = 0;
    // A step must lie above the cruise altitude now in force, MOD value included; an equal
    // altitude is refused.
    if (!entry_cruise_altitude(pad_of(cdu), &feet) || feet <= current_cruise_alt()) return invalid_entry(cdu);
    fmc_enter_step_altitude(static_cast<int32_t>(cdu), feet);
    pad_clear(cdu);
}

// "ddd/s": a lone value is the speed. The direction is three digits up to 360, the speed one to three digits.
bool wind_parts(const char* pad, int32_t* dir, int32_t* speed, bool* has_dir, bool* has_speed) {
    static constexpr const char* kSpeed[] = {"D", "DD", "DDD", nullptr};
    char dir_text[kScratchpadSize], speed_text[kScratchpadSize];
    // The last argument sends a lone value to the second half: "25" is a speed of 25, while
    // "090/25" fills both halves. The other callers that pass 0 get it in the first half.
    split_slash_entry(pad, dir_text, speed_text, 1);
    *has_dir = dir_text[0] != '\0';
    *has_speed = speed_text[0] != '\0';
    *dir = std::atoi(dir_text);
    *speed = std::atoi(speed_text);
    if (*has_dir && (!entry_form(dir_text, "DDD") || *dir > 360)) return false;
    if (*has_speed && !entry_any_form(speed_text, kSpeed)) return false;
    // An entry without either half, such as a bare slash, is refused. The outputs are written even
    // then, so they count only after true.
    return *has_dir || *has_speed;
}

void cruise_wind(uint32_t cdu) {
    if (!row_ends(cdu, 5, "IND") || pad_empty(cdu)) return;
    if (pad_is_delete(cdu)) {
        begin_group(cdu, 3);
        fmc_delete_vnav_cruise_wind();
        pad_clear(cdu);
        return;
    }
    int32_t dir = 0, speed = 0;
    bool has_dir = false, has_speed = false;
    if (!wind_parts(pad_of(cdu), &dir, &speed, &has_dir, &has_speed)) return invalid_entry(cdu);
    begin_group(cdu, 3);
    // A half that was not typed goes as nullptr; a single half is passed on without asking whether
    // a wind is stored.
    fmc_enter_vnav_cruise_wind(has_dir ? &dir : nullptr, has_speed ? &speed : nullptr);
    pad_clear(cdu);
}

// ---- prompts

void set_mode(uint32_t cdu, int32_t group, VnavSpeeds page, SpeedMode value) {
    // The group is begun first so that the mode is selected inside the modification.
    begin_group(cdu, group);
    fmc_select_speed_mode(page, value);
}

// 6R serves two prompts, told apart by the end of row 12: the RTA prompt changes to the progress
// page, and ERASE ends the group of the calling page.
void rta_or_erase(uint32_t cdu, int32_t group) {
    if (row_ends(cdu, 12, "TA>")) {
        g_cdu_page_group[cdu] = kCduGroupProgress;
        g_cdu_subpage[cdu][kCduGroupProgress] = kRtaProgress;
    } else if (row_ends(cdu, 12, "SE>")) {
        if (group == 2) mod_end_group2(0);
        else if (group == 3) mod_end_group3(0);
        else mod_end_group4(0);
    }
}

// CRZ and CRZ CLB 5R: the engine-out prompt sets the mode the cruise kind flies.
void cruise_engine_out(uint32_t cdu) {
    // The ends of "UT>" and "NG>" tell the engine-out prompt from the one that returns to ECON.
    bool out = row_ends(cdu, 10, "UT>"), all = row_ends(cdu, 10, "NG>");
    if (!out && !all) return;
    mod_begin_group3(static_cast<int32_t>(cdu));
    const SpeedMode value = all ? SpeedMode::Econ : SpeedMode::EngineOut;
    // Element 1 is the MOD copy, read directly because the group has just been begun; reading
    // before that call could give an old state.
    const CruiseStep kind = g_crz_step_state[1];
    if (kind == CruiseStep::Climb) fmc_select_speed_mode(VnavSpeeds::CruiseClimb, value);
    else if (kind != CruiseStep::Descent) fmc_select_speed_mode(VnavSpeeds::Cruise, value);
}

void show_subpage(uint32_t cdu, int32_t subpage) { g_cdu_subpage[cdu][kCduGroupVnav] = subpage; }

// ---- the pages

void clb_page(uint32_t cdu, int32_t key) {
    switch (key) {
    case kLsk1L:
        // The cruise altitude cannot be changed here while the climb mode is engine-out.
        if (!speed_mode_engine_out(g_clb_speed_mode[clb_set()])) cruise_altitude(cdu, 2);
        break;
    case kLsk2L: climb_speed(cdu); break;
    case kLsk3L: clb_restriction(cdu); break;
    case kLsk4L:
        // 4L carries either the ECON prompt or the left engine-out prompt, so the row decides
        // which action runs.
        if (row_begins(cdu, 8, "<EC")) set_mode(cdu, 2, VnavSpeeds::Climb, SpeedMode::Econ);
        else if (row_begins(cdu, 8, "<LT")) fmc_select_engine_out_side(1);
        break;
    case kLsk5L:
        if (row_begins(cdu, 10, "<MA")) set_mode(cdu, 2, VnavSpeeds::Climb, SpeedMode::ClimbMaxRate);
        break;
    case kLsk6L:
        if (!row_begins(cdu, 12, "<MA")) break;
        // The speed is brought up to date before the mode that uses it is selected.
        fmc_update_max_angle_speed();
        set_mode(cdu, 2, VnavSpeeds::Climb, SpeedMode::ClimbMaxAngle);
        break;
    case kLsk1R: delete_first_climb_constraint(cdu); break;
    case kLsk4R:
        if (row_ends(cdu, 8, "UT>")) fmc_select_engine_out_side(2);
        break;
    case kLsk5R:
        if (row_ends(cdu, 10, "UT>")) set_mode(cdu, 2, VnavSpeeds::Climb, SpeedMode::EngineOut);
        else if (row_ends(cdu, 10, "NG>")) set_mode(cdu, 2, VnavSpeeds::Climb, SpeedMode::Econ);
        break;
    case kLsk6R: rta_or_erase(cdu, 2); break;
    default: break;
    }
}

// The keys CRZ, CRZ CLB and CRZ DES share.
bool cruise_common(uint32_t cdu, int32_t subpage, int32_t key) {
    // Returns true for each key it owns, even when the action did nothing, so the calling page
    // never gives such a key a second meaning.
    switch (key) {
    case kLsk1L: cruise_altitude(cdu, 3); return true;
    case kLsk2L: cruise_speed(cdu, subpage); return true;
    case kLsk3R: cruise_wind(cdu); return true;
    case kLsk6R: rta_or_erase(cdu, 3); return true;
    default: return false;
    }
}

// CRZ and CRZ CLB.
bool cruise_engine_keys(uint32_t cdu, int32_t key) {
    // Kept apart from cruise_common because CRZ DES does not call it; true again means that the
    // key is taken.
    switch (key) {
    case kLsk4R:
        if (row_ends(cdu, 8, "UT>")) fmc_select_engine_out_side(2);
        return true;
    case kLsk5R: cruise_engine_out(cdu); return true;
    default: return false;
    }
}

void crz_page(uint32_t cdu, int32_t key) {
    // The shared handlers run first, and the second is asked only when the first does not own the
    // key.
    if (cruise_common(cdu, kVnavCrz, key) || cruise_engine_keys(cdu, key)) return;
    switch (key) {
    case kLsk4L:
        if (row_begins(cdu, 8, "<LT")) fmc_select_engine_out_side(1);
        break;
    case kLsk5L:
        if (row_begins(cdu, 10, "<EC")) set_mode(cdu, 3, VnavSpeeds::Cruise, SpeedMode::Econ);
        break;
    case kLsk6L:
        if (row_begins(cdu, 12, "<LR")) set_mode(cdu, 3, VnavSpeeds::Cruise, SpeedMode::CruiseLrc);
        break;
    case kLsk1R: step_altitude(cdu); break;
    default: break;
    }
}

void crz_clb_page(uint32_t cdu, int32_t key) {
    if (cruise_common(cdu, kVnavCrzClb, key) || cruise_engine_keys(cdu, key)) return;
    switch (key) {
    // The same helper serves CRZ DES; the cruise kind, not the page, decides whether the climb or
    // the descent restriction is edited.
    case kLsk3L: cruise_restriction(cdu); break;
    case kLsk4L:
        if (row_begins(cdu, 8, "<LT")) fmc_select_engine_out_side(1);
        else if (row_begins(cdu, 8, "<EC")) set_mode(cdu, 3, VnavSpeeds::CruiseClimb, SpeedMode::Econ);
        break;
    case kLsk5L:
        if (row_begins(cdu, 10, "<MA")) set_mode(cdu, 3, VnavSpeeds::CruiseClimb, SpeedMode::ClimbMaxRate);
        break;
    case kLsk6L:
        if (row_begins(cdu, 12, "<MA")) set_mode(cdu, 3, VnavSpeeds::CruiseClimb, SpeedMode::ClimbMaxAngle);
        break;
    default: break;
    }
}

void crz_des_page(uint32_t cdu, int32_t key) {
    // 5R is free for the prompt to the DES page because the engine keys are not consulted here.
    if (cruise_common(cdu, kVnavCrzDes, key)) return;
    switch (key) {
    case kLsk3L: cruise_restriction(cdu); break;
    case kLsk6L:
        if (row_begins(cdu, 12, "<FO")) show_subpage(cdu, kVnavDesForecasts);
        break;
    case kLsk5R:
        if (row_ends(cdu, 10, "ES>")) show_subpage(cdu, kVnavDes);
        break;
    default: break;
    }
}

void des_page(uint32_t cdu, int32_t key) {
    switch (key) {
    case kLsk2L: descent_speed(cdu); break;
    case kLsk3L: des_restriction(cdu); break;
    case kLsk5L:
        if (row_begins(cdu, 10, "<EC")) set_mode(cdu, 4, VnavSpeeds::Descent, SpeedMode::Econ);
        break;
    case kLsk6L:
        if (row_begins(cdu, 12, "<FO")) show_subpage(cdu, kVnavDesForecasts);
        break;
    case kLsk6R:
        // The descend-now prompt shares 6R with RTA and ERASE, so it is tested first and the rest
        // is left to rta_or_erase.
        if (row_ends(cdu, 12, "OW>")) {
            mod_begin_group4(static_cast<int32_t>(cdu));
            fmc_request_descend_now();
        } else {
            rta_or_erase(cdu, 4);
        }
        break;
    default: break;
    }
}

// ---- DES FORECASTS

void transition_level(uint32_t cdu) {
    if (pad_empty(cdu)) return;
    int32_t feet = 0;
    // Two digits are allowed here, so "60" gives 6000 ft. DELETE matches no form and is refused.
    if (!altitude_form_b(pad_of(cdu), true, &feet)) return invalid_entry(cdu);
    // Stored at once, without beginning the descent group.
    fmc_set_transition_level(feet);
    pad_clear(cdu);
}

void tai_altitudes(uint32_t cdu) {
    if (pad_empty(cdu)) return;
    if (pad_is_delete(cdu)) {
        begin_group(cdu, 4);
        fmc_delete_tai_altitudes();
        pad_clear(cdu);
        return;
    }
    char on_text[kScratchpadSize], off_text[kScratchpadSize];
    // A lone altitude falls to the second half and is taken as the OFF altitude; "180/100" gives
    // ON 18000 ft and OFF 10000 ft.
    split_slash_entry(pad_of(cdu), on_text, off_text, 1);
    bool has_on = on_text[0] != '\0', has_off = off_text[0] != '\0';
    int32_t on = 0, off = 0;
    // One altitude is enough, but two-digit forms are refused here: "18" is not read as 1800 ft.
    if ((!has_on && !has_off) || (has_on && !altitude_form_b(on_text, false, &on)) ||
        (has_off && !altitude_form_b(off_text, false, &off)))
        return invalid_entry(cdu);
    begin_group(cdu, 4);
    fmc_enter_tai_altitudes(has_on ? &on : nullptr, has_off ? &off : nullptr);
    pad_clear(cdu);
}

void isa_deviation(uint32_t cdu) {
    if (pad_empty(cdu)) return;
    if (pad_is_delete(cdu)) {
        begin_group(cdu, 4);
        fmc_delete_descent_isa_deviation();
        pad_clear(cdu);
        return;
    }
    double value = 0.0;
    char unit = 0;
    if (!entry_temperature(pad_of(cdu), true, &value, &unit)) return invalid_entry(cdu);
    // A deviation is a temperature difference, so the conversion only scales and has no offset of
    // 32: 18 F becomes 10 C.
    if (unit == 'F') value = value * 5.0 / 9.0;
    // The limit applies after conversion: 79 F is about 43.9 C and passes, 80 F is about 44.4 C
    // and is refused.
    if (std::fabs(value) > 44.0) return invalid_entry(cdu);
    begin_group(cdu, 4);
    fmc_enter_descent_isa_deviation(value);
    pad_clear(cdu);
}

const DesForecast* current_forecasts() { return g_mod_group4_pending ? g_des_forecasts_mod : g_des_forecasts; }
// Counts the used slots, marked by an altitude of 0 or more. forecast_slot needs them packed from
// slot 0 upward, lowest altitude first.
int32_t forecast_count() {
    int32_t n = 0;
    for (int32_t s = 0; s < 3; ++s)
        if (current_forecasts()[s].alt >= 0) ++n;
    return n;
}
// The slot that forecast line 1..3 (highest first) shows; -1 when the line is empty.
int32_t forecast_slot(int32_t line) {
    int32_t n = forecast_count();
    if (line > n) return -1;
    return n - line;
}
int32_t forecast_row(int32_t line) { return 4 + 2 * line; }

void forecast_altitude(uint32_t cdu, int32_t line) {
    if (pad_empty(cdu)) return;
    if (pad_is_delete(cdu)) {
        // A dash in the first column marks an empty line, which has nothing to delete.
        if (row_char(cdu, forecast_row(line), 0) == '-') return entry_error(cdu, "INVALID DELETE");
        int32_t slot = forecast_slot(line);
        if (slot < 0) return;
        begin_group(cdu, 4);
        forecast_list_remove(slot);
        pad_clear(cdu);
        return;
    }
    int32_t feet = 0;
    if (!altitude_form_c(pad_of(cdu), &feet)) return invalid_entry(cdu);
    // Dashes in row 10 mean that the third line is still free. Without them the list is full, and
    // the entry is ignored and stays in the scratchpad.
    if (row_char(cdu, 10, 0) != '-') return;
    begin_group(cdu, 4);
    // Only the altitude is passed, so the key pressed does not decide on which line the forecast
    // appears.
    forecast_list_insert(feet);
    pad_clear(cdu);
}

// Direction and speed stand apart: one alone changes only its half, on a line that already has a wind. A
// half that is present but malformed refuses the entry.
void forecast_wind(uint32_t cdu, int32_t line) {
    // Ignored on an empty line: a wind needs a forecast altitude to belong to.
    if (pad_empty(cdu) || row_char(cdu, forecast_row(line), 0) == '-') return;
    int32_t slot = forecast_slot(line);
    if (slot < 0) return;
    if (pad_is_delete(cdu)) {
        begin_group(cdu, 4);
        fmc_delete_forecast_wind(slot);
        pad_clear(cdu);
        return;
    }
    int32_t dir = 0, speed = 0;
    bool has_dir = false, has_speed = false;
    if (!wind_parts(pad_of(cdu), &dir, &speed, &has_dir, &has_speed)) return invalid_entry(cdu);
    const DesForecast& now = current_forecasts()[slot];
    // A single half needs both stored values: "25" changes the speed of a line showing 240/30 but
    // is refused on a line without a wind.
    if (!(has_dir && has_speed) && (now.wind_dir < 0 || now.wind_speed < 0)) return invalid_entry(cdu);
    begin_group(cdu, 4);
    fmc_enter_forecast_wind(slot, has_dir ? &dir : nullptr, has_speed ? &speed : nullptr);
    pad_clear(cdu);
}

constexpr int32_t kDescentForecasts = 1;   // the uplink kind

void forecasts_page(uint32_t cdu, int32_t key) {
    switch (key) {
    case kLsk1L: transition_level(cdu); break;
    case kLsk3L:
    case kLsk4L:
    case kLsk5L: forecast_altitude(cdu, key - kLsk3L + 1); break;
    case kLsk6L:
        if (row_begins(cdu, 12, "<RE")) wind_uplink_request(static_cast<int32_t>(cdu), kDescentForecasts);
        break;
    case kLsk1R: tai_altitudes(cdu); break;
    case kLsk2R: isa_deviation(cdu); break;
    case kLsk3R:
    case kLsk4R:
    case kLsk5R: forecast_wind(cdu, key - kLsk3R + 1); break;
    case kLsk6R:
        // Row 12 decides between three actions; ERASE ends the descent group, LOAD takes the
        // uplinked forecasts and DES returns to the descent page.
        if (row_ends(cdu, 12, "ERASE>")) mod_end_group4(0);
        else if (row_ends(cdu, 12, "LOAD>")) wind_uplink_load(static_cast<int32_t>(cdu), kDescentForecasts);
        else if (row_ends(cdu, 12, "DES>")) show_subpage(cdu, kVnavDes);
        break;
    default: break;
    }
}

}  // namespace

void vnav_line_select(uint32_t cdu, int32_t key) {
    // Must precede the sub-page lookup, which is indexed by the CDU number.
    if (cdu > 1) return;
    switch (g_cdu_subpage[cdu][kCduGroupVnav]) {
    case kVnavClb: clb_page(cdu, key); break;
    case kVnavCrz: crz_page(cdu, key); break;
    case kVnavCrzClb: crz_clb_page(cdu, key); break;
    case kVnavCrzDes: crz_des_page(cdu, key); break;
    case kVnavDes: des_page(cdu, key); break;
    case kVnavDesForecasts: forecasts_page(cdu, key); break;
    default: break;
    }
}
