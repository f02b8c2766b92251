/*
 * Turns scratchpad text into checked numbers for the performance pages, and links the takeoff and
 * climb N1 tables to the SEL/OAT entry. The parsers report bad text by returning false and leave
 * the message to their caller, so a page can add its own range test first. sel_oat_entry uses most
 * of the rest: it splits the text, converts each half to Celsius, tries the assumed temperature on
 * the takeoff table, and only then stores it. The N1 functions take their inputs from shared
 * simulator and FMC globals, so their results follow whatever was stored last.
 */
#include "cdu/keys/pages/perf_entry.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/entry_formats.h"
#include "base/units.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "perf/n1_limits.h"
#include "perf/perf_message.h"
#include "sim/aircraft_config.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/air_conditioning.h"
#include "systems/ice_rain.h"

namespace {


bool digit(char c) { return c >= '0' && c <= '9'; }

// An OAT above -1000 counts as entered, so 0 or -50 degrees are real entries and not the unset
// mark.
double takeoff_oat_or_sim() { return g_takeoff_oat > -1000.0 ? g_takeoff_oat : g_tok_oat.value.n; }

// One table call serves two questions: with kNoTemperature as candidate it gives an N1, with a
// real candidate it gives the allowed test. The code and message text it fills are dropped here.
double takeoff_table(int32_t selection, double candidate_c, double assumed_c) {
    int32_t code = 0;
    char text[kPerfMessageSize] = "";
    return takeoff_n1_table(g_engine_rating, g_tok_altitude.value.n, g_tok_cas.value.n, takeoff_oat_or_sim(),
                            tok(kTokStaticPressure), 1, candidate_c, assumed_c, g_pack_valve_open[0],
                            g_eng_anti_ice_valve_pos[0] > 0 ? 1 : 0, perf_weight_lb(), selection, &code, text);
}

void invalid(int32_t cdu) { scratchpad_message_add(cdu, 1, "INVALID ENTRY"); }

// One half of a SEL/OAT entry in degrees C: an absent half is valid and leaves `present` false.
bool sel_oat_half(const char* text, bool display_unit, double low, double high, double* c, bool* present) {
    *present = text[0] != '\0';
    if (!*present) return true;
    double v = 0.0;
    char unit = 0;
    if (!entry_temperature(text, true, &v, &unit)) return false;
    // A typed letter wins over the display unit. A bare number counts as Fahrenheit only where
    // display_unit is set, which is the SEL half. The range is tested after conversion: a bare SEL
    // of 104 on a Fahrenheit display becomes 40 C and passes the limit of 84.
    if (unit == 'F' || (unit == 0 && display_unit && fahrenheit_display())) v = fahrenheit_to_celsius(v);
    *c = v;
    return v >= low && v <= high;
}

}  // namespace

bool entry_is_delete(const char* text) { return std::strcmp(text, "DELETE") == 0; }

bool entry_form(const char* text, const char* form) {
    for (; *form; ++form, ++text) {
        // Text shorter than the form stops here, and longer text fails the final test: "DD.D"
        // takes "12.5" but neither "12." nor "12.55".
        if (*text == '\0') return false;
        if (*form == 'D' ? !digit(*text) : *text != *form) return false;
    }
    return *text == '\0';
}

bool entry_any_form(const char* text, const char* const* forms) {
    for (; *forms; ++forms)
        if (entry_form(text, *forms)) return true;
    return false;
}

bool entry_thousands(const char* text, const char* const* forms, double* kg, double* typed) {
    if (!entry_any_form(text, forms)) return false;
    // The forms have already limited the text to what strtod reads whole. "62.5" gives 62500 in
    // `typed`; with UNIT 1 that is about 28350 kg, so callers' limits on `kg` are in kilograms
    // whatever was typed.
    double value = std::strtod(text, nullptr) * 1000.0;
    if (typed) *typed = value;
    *kg = g_options.UNIT == 1 ? value * kKgPerPound : value;
    return true;
}

bool entry_temperature(const char* text, bool suffix, double* value, char* unit) {
    const char* p = text;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    // The loop stops after three digits, so a fourth is left over and fails the end-of-text test
    // below.
    int32_t digits = 0, number = 0;
    while (digit(*p) && digits < 3) number = number * 10 + (*p++ - '0'), ++digits;
    if (digits == 0) return false;
    *unit = 0;
    if (suffix && (*p == 'C' || *p == 'F')) *unit = *p++;
    if (*p != '\0') return false;
    *value = negative ? -number : number;
    return true;
}

bool entry_cruise_altitude(const char* text, int32_t* feet) {
    static constexpr const char* kFeet[] = {"DDDDD", "DDDD", nullptr};
    static constexpr const char* kLevels[] = {"FLDDD", "FLDD", "FLD", nullptr};
    static constexpr const char* kHundreds[] = {"DDD", "DD", "D", nullptr};
    // The digit count sets the scale: "35000" is feet, while "350" and "FL350" are hundreds, and
    // all three give 35000.
    if (entry_any_form(text, kFeet)) *feet = std::atoi(text);
    else if (entry_any_form(text, kLevels)) *feet = std::atoi(text + 2) * 100;
    else if (entry_any_form(text, kHundreds)) *feet = std::atoi(text) * 100;
    else return false;
    return true;
}

bool cdu_row_starts(uint32_t cdu, int32_t row, const char* text) {
    return std::strncmp(g_cdu_text[cdu][row], text, std::strlen(text)) == 0;
}

bool cdu_row_ends(uint32_t cdu, int32_t row, const char* text) {
    size_t n = std::strlen(text);
    // The length test comes first because a text longer than the row would make the start column
    // negative.
    return n <= kCduColumns && std::memcmp(&g_cdu_text[cdu][row][kCduColumns - n], text, n) == 0;
}

bool fahrenheit_display() { return g_options.UNIT != 0 && g_options.UNIT_OAT == 0; }
double fahrenheit_to_celsius(double f) { return (f - 32.0) * 5.0 / 9.0; }

double perf_weight_lb() { return (g_gross_weight > 0.0 ? g_gross_weight : g_gross_weight_kg) / kKgPerPound; }

void takeoff_speeds_verify(int32_t cdu) {
    if (g_v1_set || g_vr_set || g_v2_set) scratchpad_message_add(cdu, 0, "VERIFY TAKEOFF SPEEDS");
}

double takeoff_n1_now(int32_t selection, double assumed_c) { return takeoff_table(selection, kNoTemperature, assumed_c); }

// Up to the lowest assumed temperature the engine is flat rated: a SEL there takes the full rated thrust, so
// only one past the highest, beyond the largest reduction allowed, is refused.
double assumed_temperature_allowed(double candidate_c) {
    int32_t code = 0;
    char text[kPerfMessageSize] = "";
    double lowest = takeoff_temp_limit(g_engine_rating, g_to_n1_select, g_tok_altitude.value.n, takeoff_oat_or_sim(),
                                       nullptr, nullptr, &code, text);
    // A candidate below the flat-rated limit is tried as that limit: with a lowest of 30, a SEL of
    // 20 is tested as 30.
    return takeoff_table(g_to_n1_select, std::max(candidate_c, lowest), g_assumed_temp);
}

double climb_n1_now() {
    return climb_n1_table(0, g_tok_altitude.value.n, g_tok_cas.value.n, g_tok_oat.value.n, tok(kTokStaticPressure),
                          perf_weight_lb());
}

void climb_derate_after_assumed() {
    // Reads the stored assumed temperature, so a new one must be stored before this function is
    // called.
    double r = takeoff_n1_now(g_to_n1_select, g_assumed_temp);
    double c = climb_n1_now();
    double h = g_tok_altitude.value.n;
    // The 3 % margin shrinks evenly between 10000 and 15000 ft. At 12500 ft with a climb N1 of 90
    // the threshold is 88.5, so a takeoff N1 of 88 asks for CLB-2 and 89 for CLB-1. From 15000 ft
    // the threshold equals the climb N1 and any shortfall asks for CLB-2.
    double threshold = h < 10000.0 ? c - 3.0 : h < 15000.0 ? c - 3.0 + 3.0 * (h - 10000.0) / 5000.0 : c;
    uint8_t& derate = CLB_N1_Reduces_select_SEL;
    if (r < threshold) {
        if (derate < 2) derate = 2;
    } else if (r < c) {
        if (derate < 1) derate = 1;
    }
}

void sel_oat_entry(int32_t cdu, bool lone_is_oat) {
    char* pad = g_scratchpad[cdu];
    if (entry_is_delete(pad)) {
        fmc_delete_sel_oat();
        pad[0] = '\0';
        takeoff_speeds_reset(cdu);
        if (g_takeoff_oat > -1000.0) climb_derate_after_assumed();
        return;
    }
    if (pad[0] == '\0') return;
    char sel_text[kScratchpadSize], oat_text[kScratchpadSize];
    split_slash_entry(pad, sel_text, oat_text, lone_is_oat ? 1 : 0);
    double sel = 0.0, oat = 0.0;
    bool has_sel = false, has_oat = false;
    // Both halves are checked before either is stored, so a wrong OAT also keeps a good SEL out.
    // The table is asked last, once the SEL has been read and lies in range.
    if (!sel_oat_half(sel_text, true, -50.0, 84.0, &sel, &has_sel) ||
        !sel_oat_half(oat_text, false, -50.0, 99.0, &oat, &has_oat) || (!has_sel && !has_oat) ||
        (has_sel && assumed_temperature_allowed(sel) == 0.0)) {
        invalid(cdu);
        return;
    }
    if (has_sel) {
        fmc_enter_assumed_temperature(sel);
        if (g_takeoff_oat > -1000.0) climb_derate_after_assumed();
    }
    if (has_oat) {
        fmc_enter_takeoff_oat(oat);
    }
    pad[0] = '\0';
    takeoff_speeds_reset(cdu);
}
