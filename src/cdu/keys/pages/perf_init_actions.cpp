// PERF INIT and PERF LIMITS: the entries' forms and ranges; the FMC writes them by its three write rules
// (fmc/core/perf_init_entries.h).
#include "cdu/keys/pages/perf_init_actions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/entry_formats.h"
#include "cdu/keys/line_select.h"
#include "cdu/keys/pages/perf_entry.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/perf_init_entries.h"
#include "fmc/core/vnav_entries.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_path.h"
#include "perf/atmosphere.h"
#include "perf/fmc_lookups.h"
#include "sim/sim_mirror.h"
#include "state/options.h"

namespace {

constexpr int32_t kSubIndex = 0;
constexpr int32_t kRtaProgress = 2;
// Used twice: it caps the looked-up maximum altitude, and stands in for it when none can be found.
constexpr int32_t kMaxAltitudeCap = 41000;

void invalid(uint32_t cdu) { scratchpad_message_add(static_cast<int32_t>(cdu), 1, "INVALID ENTRY"); }
void invalid_delete(uint32_t cdu) { scratchpad_message_add(static_cast<int32_t>(cdu), 1, "INVALID DELETE"); }

int32_t cdu_id(uint32_t cdu) { return static_cast<int32_t>(cdu); }

bool perf_init_complete() {
    // Zero reserves and a cost index of 0 are real entries, so those two test for >= 0 and are
    // unset by -1. Weight and cruise altitude count as missing at zero.
    return g_gross_weight > 0.0 && g_fuel_reserves >= 0.0 && g_cost_index >= 0 && g_cruise_alt > 0;
}

// One running engine is enough to make this false.
bool engines_shut_down() { return tok(kTokEngine1Running) == 0.0 && tok(kTokEngine2Running) == 0.0; }

// 1L: gross weight / cruise CG.
void gross_weight_cg(uint32_t cdu, char* pad) {
    if (entry_is_delete(pad)) {
        // DELETE on this line touches the CG alone. The simulator gives a fraction and the FMC
        // takes percent, so 0.25 is passed as 25; the flag is true here and false for a typed CG.
        fmc_enter_cruise_cg(cdu_id(cdu), tok(kTokCenterOfGravity) * 100.0, true);
        pad[0] = '\0';
        return;
    }
    // Pressing the key with an empty scratchpad enters the simulator's gross weight.
    if (pad[0] == '\0') {
        fmc_enter_gross_weight(cdu_id(cdu), g_gross_weight_kg);
        takeoff_speeds_verify(static_cast<int32_t>(cdu));
        return;
    }
    static constexpr const char* kWeight[] = {"DD", "DDD", "DD.D", "DDD.D", nullptr};
    static constexpr const char* kCg[] = {"D", "DD", "D.D", "DD.D", nullptr};
    char weight_text[kScratchpadSize], cg_text[kScratchpadSize];
    split_slash_entry(pad, weight_text, cg_text, 0);
    double weight = 0.0, cg = 0.0;
    bool has_weight = weight_text[0] != '\0', has_cg = cg_text[0] != '\0';
    // The limits are in kilograms after any pound conversion: "140" with UNIT 1 is about 63500 kg
    // and passes. Nothing is stored until the CG half has passed too, so "62.5/50" changes neither
    // value.
    if (has_weight && (!entry_thousands(weight_text, kWeight, &weight) || weight < 30000.0 || weight > 90000.0))
        return invalid(cdu);
    if (has_cg) {
        if (!entry_any_form(cg_text, kCg)) return invalid(cdu);
        cg = std::strtod(cg_text, nullptr);
        if (cg < 10.0 || cg > 40.0) return invalid(cdu);
    }
    if (!has_weight && !has_cg) return invalid(cdu);
    if (has_weight) {
        fmc_enter_gross_weight(cdu_id(cdu), weight);
        takeoff_speeds_verify(static_cast<int32_t>(cdu));
    }
    if (has_cg) fmc_enter_cruise_cg(cdu_id(cdu), cg, false);
    pad[0] = '\0';
}

// 2L: plan / fuel, or fuel alone without the PlanFuel option.
void plan_fuel(uint32_t cdu, char* pad) {
    if (entry_is_delete(pad)) {
        fmc_delete_fuel(cdu_id(cdu));
        pad[0] = '\0';
        return;
    }
    if (pad[0] == '\0') return;
    char plan_text[kScratchpadSize], fuel_text[kScratchpadSize];
    if (g_options.PlanFuel == 1) {
        split_slash_entry(pad, plan_text, fuel_text, 0);
    } else {
        // Without the option the text is not split, so an entry with a slash matches none of the
        // fuel forms and is refused.
        plan_text[0] = '\0';
        std::snprintf(fuel_text, sizeof fuel_text, "%s", pad);
    }
    static constexpr const char* kForms[] = {"D", "DD", "DDD", "D.D", "DD.D", "DDD.D", nullptr};
    auto part = [](const char* text, double* kg) {
        double typed = 0.0;
        // The ceiling is applied to the number as typed, so 165.0 is the largest entry in pounds
        // and in kilograms alike.
        return entry_thousands(text, kForms, kg, &typed) && typed <= 165000.0;
    };
    double plan = 0.0, fuel = 0.0;
    bool has_plan = plan_text[0] != '\0', has_fuel = fuel_text[0] != '\0';
    if ((has_plan && !part(plan_text, &plan)) || (has_fuel && !part(fuel_text, &fuel)) || (!has_plan && !has_fuel))
        return invalid(cdu);
    // Plan fuel is taken only with both engines off. With one running, "12.0/10.0" stores the fuel
    // of 10.0 and drops the plan.
    bool plan_stored = has_plan && engines_shut_down();
    if (plan_stored) fmc_enter_plan_fuel(plan);
    if (has_fuel) {
        fmc_enter_fuel(cdu_id(cdu), fuel);
        takeoff_speeds_verify(static_cast<int32_t>(cdu));
    }
    // A plan typed alone with an engine running stores nothing, so the text stays in the
    // scratchpad.
    if (plan_stored || has_fuel) pad[0] = '\0';
}

// 3L: zero-fuel weight.
void zero_fuel_weight(uint32_t cdu, char* pad) {
    // An empty scratchpad takes the sensed weight. DELETE has no branch here; it matches no form
    // and ends as INVALID ENTRY.
    if (pad[0] == '\0') {
        fmc_take_sensed_zfw();
        takeoff_speeds_verify(static_cast<int32_t>(cdu));
        return;
    }
    static constexpr const char* kForms[] = {"DD", "DDD", "DD.D", "DDD.D", nullptr};
    double zfw = 0.0;
    // Both limits are exclusive, unlike those of the gross weight: in kilograms "30" is refused
    // and "30.1" accepted.
    if (!entry_thousands(pad, kForms, &zfw) || zfw <= 30000.0 || zfw >= 80000.0) return invalid(cdu);
    fmc_enter_zfw(cdu_id(cdu), zfw);
    pad[0] = '\0';
    takeoff_speeds_verify(static_cast<int32_t>(cdu));
}

// 4L reserves and 5L cost index: DELETE only while PERF INIT is incomplete.

void reserves(uint32_t cdu, char* pad) {
    if (entry_is_delete(pad)) {
        if (perf_init_complete()) return invalid_delete(cdu);
        // -1 is the unset mark that perf_init_complete tests for; 0 would count as an entry.
        fmc_enter_reserves(cdu_id(cdu), -1.0);
        pad[0] = '\0';
        return;
    }
    if (pad[0] == '\0') return;
    static constexpr const char* kForms[] = {"D", "DD", "DDD", "D.D", "DD.D", "DDD.D", nullptr};
    double kg = 0.0;
    // The limit holds in kilograms: with UNIT 1, "220" is about 99790 kg and passes, while "220.3"
    // is about 99926 kg and does not.
    if (!entry_thousands(pad, kForms, &kg) || kg > 99900.0) return invalid(cdu);
    fmc_enter_reserves(cdu_id(cdu), kg);
    pad[0] = '\0';
}

void cost_index(uint32_t cdu, char* pad) {
    if (entry_is_delete(pad)) {
        if (perf_init_complete()) return invalid_delete(cdu);
        fmc_enter_cost_index(cdu_id(cdu), -1);
        pad[0] = '\0';
        return;
    }
    if (pad[0] == '\0') return;
    static constexpr const char* kForms[] = {"D", "DD", "DDD", nullptr};
    // atoi may run before the form test because its result is used only once the form has matched.
    // "007" is a cost index of 7.
    int32_t ci = std::atoi(pad);
    if (!entry_any_form(pad, kForms) || ci > 500) return invalid(cdu);
    fmc_enter_cost_index(cdu_id(cdu), ci);
    pad[0] = '\0';
}

// The maximum altitude the entry is held to: the FMC's own while it has an active weight and CG, else one
// computed from the modification's; -1000 when none can be given.
int32_t max_altitude_now() {
    // g_max_alt is used only with both an active weight and an active CG; with either missing the
    // maximum comes from the modification's weight, if it has one.
    if (g_gross_weight > 0.0 && g_cruise_cg > 0.0) return g_max_alt;
    if (g_mod_gross_weight <= 0.0) return -1000;
    // The deviation is taken where the aircraft is now: 25 C at sea level, where the standard is
    // 15 C, gives +10.
    double isa_dev = g_tok_oat.value.n - isa_temperature_c(g_tok_altitude.value.n);
    // Phases up to Climb look at the climb speed mode and Cruise at the cruise mode. Any later
    // phase uses the lookup for both engines.
    bool eo = (g_flight_phase <= FlightPhase::Climb && speed_mode_engine_out(g_clb_speed_mode[0])) ||
              (g_flight_phase == FlightPhase::Cruise && speed_mode_engine_out(g_crz_speed_mode[0]));
    int32_t code = 0;
    double m = eo ? altitude_by_weight_rating(g_mod_gross_weight, isa_dev)
                  : max_altitude_lookup(g_mod_gross_weight, g_cruise_cg_mod, isa_dev, &code);
    if (!std::isfinite(m)) return -1000;
    // Both ends are bounded before the cast, since converting a double outside the int32_t range
    // is undefined.
    return m > kMaxAltitudeCap ? kMaxAltitudeCap : static_cast<int32_t>(m < -1e9 ? -1e9 : m);
}

// 1R: cruise altitude.
void cruise_altitude(uint32_t cdu, char* pad) {
    if (entry_is_delete(pad)) {
        if (perf_init_complete()) return invalid_delete(cdu);
        fmc_delete_cruise_altitude(cdu_id(cdu));
        pad[0] = '\0';
        return;
    }
    if (pad[0] == '\0') return;
    int32_t feet = 0;
    if (!entry_cruise_altitude(pad, &feet)) return invalid(cdu);
    // Comes before max_altitude_now, which may read the modification's weight and CG.
    fmc_perf_init_modify(cdu_id(cdu));
    // Without a weight to find the maximum by, the certified ceiling still holds.
    int32_t m = max_altitude_now();
    if (m == -1000 || m > kMaxAltitudeCap) m = kMaxAltitudeCap;
    char text[16];
    format_altitude_fl(m, text, sizeof text, 0);
    // The limit is read back from the formatted text, so the entry is held to the same figure that
    // MAX ALT shows. If the text is "FL375" the limit is 37500, and 37500 passes where 37600 is
    // refused.
    int32_t limit = std::strncmp(text, "FL", 2) == 0    ? std::atoi(text + 2) * 100
                    : std::strncmp(text, "-FL", 3) == 0 ? -std::atoi(text + 3) * 100
                                                        : std::atoi(text);
    // A maximum of zero or less refuses every altitude, whatever the limit read from the text.
    if (m > 0 && feet <= limit) {
        fmc_enter_cruise_altitude(feet);
        pad[0] = '\0';
        return;
    }
    char message[kScratchpadSize];
    std::snprintf(message, sizeof message, "MAX ALT %s", text);
    scratchpad_message_add(static_cast<int32_t>(cdu), 2, message);
}

// 2R: cruise wind direction / speed; a lone value is the speed.
void cruise_wind(uint32_t cdu, char* pad) {
    if (entry_is_delete(pad)) {
        fmc_delete_cruise_wind(cdu_id(cdu));
        pad[0] = '\0';
        return;
    }
    if (pad[0] == '\0') return;
    char dir_text[kScratchpadSize], speed_text[kScratchpadSize];
    split_slash_entry(pad, dir_text, speed_text, 1);
    static constexpr const char* kSpeed[] = {"D", "DD", "DDD", nullptr};
    bool has_dir = dir_text[0] != '\0', has_speed = speed_text[0] != '\0';
    // An empty half reads as 0 here, so has_dir and has_speed, not the numbers, tell whether a
    // value was typed.
    int32_t dir = std::atoi(dir_text), speed = std::atoi(speed_text);
    // The direction needs all three digits, "090" and not "90", and both 000 and 360 pass. The
    // speed has no limit beyond its three digits.
    if ((has_dir && (!entry_form(dir_text, "DDD") || dir > 360)) ||
        (has_speed && !entry_any_form(speed_text, kSpeed)) || (!has_dir && !has_speed))
        return invalid(cdu);
    // A null pointer marks a half that was not typed: "50" passes a speed alone, "270/50" both.
    fmc_enter_cruise_wind(cdu_id(cdu), has_dir ? &dir : nullptr, has_speed ? &speed : nullptr);
    pad[0] = '\0';
}

// 3R and 4R: a temperature in C, or in F as a difference (ISA deviation) or as a temperature (T/C OAT).
bool temperature_entry(const char* pad, bool difference, double* c) {
    char unit = 0;
    if (!entry_temperature(pad, true, c, &unit)) return false;
    // The offset of 32 belongs to temperatures and not to differences: 18F as a deviation is 10 C,
    // and 50F as an OAT is also 10 C.
    if (unit == 'F') *c = difference ? *c * 5.0 / 9.0 : fahrenheit_to_celsius(*c);
    return true;
}

void delete_temperatures(uint32_t cdu, char* pad) {
    // DELETE on 3R or 4R makes this same call, so neither line is deleted by itself.
    fmc_delete_cruise_temperatures(cdu_id(cdu));
    pad[0] = '\0';
}

void isa_deviation(uint32_t cdu, char* pad) {
    if (entry_is_delete(pad)) return delete_temperatures(cdu, pad);
    if (pad[0] == '\0') return;
    double dev = 0.0;
    // The limit is tested in Celsius: a deviation of 79F is 43.9 C and passes, 80F is 44.4 C and
    // is refused.
    if (!temperature_entry(pad, true, &dev) || std::fabs(dev) > 44.0) return invalid(cdu);
    fmc_enter_isa_deviation(cdu_id(cdu), dev);
    pad[0] = '\0';
}

void tc_oat(uint32_t cdu, char* pad) {
    if (entry_is_delete(pad)) return delete_temperatures(cdu, pad);
    if (pad[0] == '\0') return;
    double oat = 0.0;
    // Also tested after conversion: 210F is 98.9 C and passes, 211F is 99.4 C and is refused.
    if (!temperature_entry(pad, false, &oat) || std::fabs(oat) > 99.0) return invalid(cdu);
    fmc_enter_tc_oat(cdu_id(cdu), oat);
    pad[0] = '\0';
}

// 5R: transition altitude. The modification begins only for an accepted entry, so that a wrong one leaves
// none behind.
void transition_altitude(uint32_t cdu, char* pad) {
    if (pad[0] == '\0') return;
    static constexpr const char* kLevels[] = {"FLDDD", "FLDD", "FLD", nullptr};
    int32_t value = std::atoi(pad);
    // -1 survives when no form matches, and the range test below turns it into INVALID ENTRY.
    // DELETE ends the same way.
    int32_t feet = -1;
    // Two or three digits are hundreds of feet, four or five are feet: "180" and "18000" both give
    // 18000. "450" fits the three-digit form but fails the value test, matches nothing later and
    // is refused. A single digit is accepted only after FL.
    if (entry_form(pad, "DD") || (entry_form(pad, "DDD") && value < 450)) feet = value * 100;
    else if (entry_form(pad, "DDDD") || (entry_form(pad, "DDDDD") && value < 45000)) feet = value;
    else if (entry_any_form(pad, kLevels)) feet = std::atoi(pad + 2) * 100;
    // A flight level is held below 45000 ft as the other forms are.
    if (feet < 0 || feet >= 45000) return invalid(cdu);
    fmc_enter_transition_altitude(cdu_id(cdu), feet);
    pad[0] = '\0';
}

// 6L on both pages: "<INDEX" or "<ERASE".
void index_or_erase(uint32_t cdu) {
    // The prompt on the CDU's last composed row decides, so the key does what the row offers. With
    // any other text there it does nothing.
    if (cdu_row_starts(cdu, 12, "<IN")) g_cdu_subpage[cdu][kCduGroupInitRef] = kSubIndex;
    else if (cdu_row_starts(cdu, 12, "<ER")) mod_end_group1(0);
}

// PERF LIMITS: phase 0 climb, 1 cruise, 2 descent; a minimum or a maximum limit.
void speed_limit(uint32_t cdu, char* pad, int32_t phase, bool maximum) {
    const PerfLimitSpeeds& m = g_perf_limits_speeds_mod;
    const PerfLimitSpeeds& a = g_perf_limits_speeds;
    // The opposite limit, active and (while pending) modified: a limit crosses neither.
    const double opposite_cas[2] = {maximum ? a.min_cas[phase] : a.max_cas[phase],
                                    maximum ? m.min_cas[phase] : m.max_cas[phase]};
    const double opposite_mach[2] = {maximum ? a.min_mach[phase] : a.max_mach[phase],
                                     maximum ? m.min_mach[phase] : m.max_mach[phase]};
    auto crosses = [&](double v, const double opposite[2]) {
        // The modified limits are compared only while a modification is pending. With minimums of
        // 250 active and 280 modified, a maximum of 270 is refused then but passes otherwise. The
        // comparison is strict, so a maximum equal to the minimum is allowed.
        for (int32_t i = 0; i < (g_mod_pending ? 2 : 1); ++i)
            if (maximum ? v < opposite[i] : v > opposite[i]) return true;
        return false;
    };
    if (entry_is_delete(pad)) {
        // The defaults, unless one would cross the opposite limit: a maximum of 340 under an entered minimum
        // of 345 would leave the phase without a speed between them.
        double cas = maximum ? kLimitMaxCasDefault : kLimitMinCasDefault;
        double mach = maximum ? kLimitMaxMachDefault : kLimitMinMachDefault;
        // One DELETE covers both CAS and Mach, so a crossing by either default refuses the whole
        // of it.
        if (crosses(cas, opposite_cas) || crosses(mach, opposite_mach))
            return scratchpad_message_add(static_cast<int32_t>(cdu), 1, "INVALID DELETE");
        fmc_delete_speed_limit(cdu_id(cdu), phase, maximum);
        pad[0] = '\0';
        return;
    }
    if (pad[0] == '\0') return;
    char cas_text[kScratchpadSize], mach_text[kScratchpadSize];
    split_slash_entry(pad, cas_text, mach_text, 0);
    static constexpr const char* kMach[] = {"D.DDD", "D.DD", "D.D", ".DDD", ".DD", ".D", nullptr};
    bool has_cas = cas_text[0] != '\0', has_mach = mach_text[0] != '\0';
    // An empty half reads as 0, which the flags keep out of the range tests and out of the FMC.
    double cas = std::strtod(cas_text, nullptr), mach = std::strtod(mach_text, nullptr);
    // A maximum CAS may lie from 200 to 350 and a minimum from 100 to 350. Exactly three digits
    // are needed, so "99" already fails by its form.
    if (has_cas && (!entry_form(cas_text, "DDD") || cas < (maximum ? 200.0 : 100.0) || cas > 350.0 ||
                    crosses(cas, opposite_cas)))
        return invalid(cdu);
    // The forms allow the leading zero to be left out: ".78", "0.78" and "0.780" are the same
    // Mach. Both halves are checked before the single call that stores them, so a bad Mach also
    // keeps a good CAS out.
    if (has_mach && (!entry_any_form(mach_text, kMach) || mach < 0.35 || mach > 0.85 || crosses(mach, opposite_mach)))
        return invalid(cdu);
    if (!has_cas && !has_mach) return invalid(cdu);
    fmc_enter_speed_limit(cdu_id(cdu), phase, maximum, has_cas ? &cas : nullptr, has_mach ? &mach : nullptr);
    pad[0] = '\0';
}

void time_error_tolerance(uint32_t cdu, char* pad) {
    if (entry_is_delete(pad)) {
        fmc_delete_time_error_tolerance(cdu_id(cdu));
        pad[0] = '\0';
        return;
    }
    if (pad[0] == '\0') return;
    static constexpr const char* kForms[] = {"D", "DD", nullptr};
    int32_t seconds = std::atoi(pad);
    // Whole seconds from 5 to 30, both ends included; "5" and "05" are the same entry.
    if (!entry_any_form(pad, kForms) || seconds < 5 || seconds > 30) return invalid(cdu);
    fmc_enter_time_error_tolerance(cdu_id(cdu), seconds);
    pad[0] = '\0';
}

}  // namespace

void perf_init_line_select(uint32_t cdu, int32_t key) {
    // The handlers index the per-CDU arrays without a test of their own and rely on this one.
    if (cdu > 1) return;
    // The handlers work on the live scratchpad: they empty it once an entry is accepted and leave
    // refused text in place.
    char* pad = g_scratchpad[cdu];
    switch (key) {
    case kLsk1L: gross_weight_cg(cdu, pad); break;
    case kLsk2L: plan_fuel(cdu, pad); break;
    case kLsk3L: zero_fuel_weight(cdu, pad); break;
    case kLsk4L: reserves(cdu, pad); break;
    case kLsk5L: cost_index(cdu, pad); break;
    case kLsk6L: index_or_erase(cdu); break;
    case kLsk1R: cruise_altitude(cdu, pad); break;
    case kLsk2R: cruise_wind(cdu, pad); break;
    case kLsk3R: isa_deviation(cdu, pad); break;
    case kLsk4R: tc_oat(cdu, pad); break;
    case kLsk5R: transition_altitude(cdu, pad); break;
    case kLsk6R:
        g_cdu_page_group[cdu] = kCduGroupN1Limit;
        // The sub-page is kept per CDU and page group, so it is set as well; otherwise N1 LIMIT
        // would open on whatever sub-page was stored.
        g_cdu_subpage[cdu][kCduGroupN1Limit] = 0;
        break;
    default: break;
    }
}

void perf_limits_line_select(uint32_t cdu, int32_t key) {
    if (cdu > 1) return;
    char* pad = g_scratchpad[cdu];
    switch (key) {
    case kLsk1L: time_error_tolerance(cdu, pad); break;
    case kLsk2L:
    case kLsk3L:
    // The phase is the distance from the 2L key, so 2L, 3L and 4L give 0, 1 and 2. This needs
    // consecutive key numbers and rows in the order climb, cruise, descent; the right-hand keys
    // count from 2R in the same way.
    case kLsk4L: speed_limit(cdu, pad, key - kLsk2L, false); break;
    case kLsk2R:
    case kLsk3R:
    case kLsk4R: speed_limit(cdu, pad, key - kLsk2R, true); break;
    case kLsk6L: index_or_erase(cdu); break;
    case kLsk6R:
        g_cdu_page_group[cdu] = kCduGroupProgress;
        // Selects the progress group's sub-page 2 in place of the one stored for this CDU.
        g_cdu_subpage[cdu][kCduGroupProgress] = kRtaProgress;
        break;
    default: break;
    }
}
