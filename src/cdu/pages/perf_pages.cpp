// PERF INIT and PERF LIMITS: the performance entries of the active copy, or of the modification while one
// is pending.
#include <cstdio>

#include "cdu/keys/cdu_selections.h"
#include "cdu/pages/init_ref_subpages.h"
#include "base/units.h"
#include "cdu/pages/page_draw.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_checks.h"
#include "state/options.h"

namespace {


// Thousands of the display unit: tonnes, or thousands of pounds with UNIT 1.
double display_units(double kg) { return g_options.UNIT == 1 ? kg / kKgPerPound : kg; }
// With the metric unit 61234 kg gives 61.234, which the "%.1f" fields show as 61.2.
double thousands(double kg) { return display_units(kg) / 1000.0; }

// Picks the modified value while a modification is pending. Both arguments must have the same
// type, or the template does not deduce.
template <typename T>
T shown(bool mod, T active, T modified) {
    return mod ? modified : active;
}

// Three boxes, a point and a box: the weight entry of columns 0..4.
void weight_boxes(int32_t cdu, int32_t row) {
    page_boxes(cdu, row, 0, 3);
    page_put(cdu, ".", row, 3);
    page_boxes(cdu, row, 4, 1);
}

// Fahrenheit to the column before `degree_f`, Celsius to the column before `degree_c`, each with its sign
// and unit letter; dashes when unset.
void temperature_pair(int32_t cdu, int32_t row, double celsius, double fahrenheit, bool set) {
    if (set) {
        page_putf_right(cdu, row, 16, kLarge, kCduWhite, "%.0f", fahrenheit);
        page_putf_right(cdu, row, 21, kLarge, kCduWhite, "%.0f", celsius);
    } else {
        // The dashes fill 14..16 and 19..21; the blanks between them are the cells that the degree
        // sign and the F take below.
        page_put(cdu, "---  ---", row, 14);
    }
    page_degree(cdu, row, 17);
    page_put(cdu, "F", row, 18, kSmall);
    page_degree(cdu, row, 22);
    page_put(cdu, "C", row, 23, kSmall);
}

// MAN is an entered fuel. An automatic one is named after its origin, the same flag that picks the
// totalizer or the calculated figure in fuel_rows.
const char* fuel_source(bool auto_source) {
    if (!auto_source) return "MAN";
    return g_fuel_source_sensed ? "SENS" : "CALC";
}

// Draws one of two layouts. With PlanFuel the row holds plan and fuel side by side, the fuel being
// the stored value whatever its source; otherwise the fuel stands alone and an automatic source is
// read directly. Negative fuel means none and shows dashes.
void fuel_rows(int32_t cdu, bool mod) {
    double fuel = shown(mod, g_fmc_fuel, g_mod_fuel);
    bool auto_source = shown(mod, g_fuel_auto, g_fuel_auto_mod) != 0;
    char text[32];
    if (g_options.PlanFuel) {
        page_put(cdu, " PLAN/FUEL", 3, 0, kSmall);
        if (g_perf_plan_fuel > 0.0) page_putf_right(cdu, 4, 4, kLarge, kCduWhite, "%.1f", thousands(g_perf_plan_fuel));
        else page_put_right(cdu, "---.-", 4, 4);
        page_put(cdu, "/", 4, 5);
        if (fuel >= 0.0) page_putf_right(cdu, 4, 9, kLarge, kCduWhite, "%.1f", thousands(fuel));
        else page_put_right(cdu, "--.-", 4, 9);
        page_put(cdu, fuel_source(auto_source), 4, 10, kSmall);
        return;
    }
    page_put(cdu, " FUEL", 3, 0, kSmall);
    if (auto_source) {
        // An automatic source bypasses the stored fuel, so the row follows the totalizer or the
        // calculation even while a modification is pending.
        double sensed = g_fuel_source_sensed ? g_totalizer_fuel : g_calc_fuel;
        if (sensed >= 0.0) std::snprintf(text, sizeof text, "%.1f", thousands(sensed));
        else std::snprintf(text, sizeof text, "--.-");
    } else if (fuel >= 0.0) {
        // An entry shows cut to a tenth, never rounded up past what was entered.
        std::snprintf(text, sizeof text, "%.1f", static_cast<int64_t>(display_units(fuel) / 100.0) / 10.0);
    } else {
        std::snprintf(text, sizeof text, "--.-");
    }
    page_put_right(cdu, text, 4, 4);
    page_put(cdu, fuel_source(auto_source), 4, 5, kSmall);
}

// Small characters mark a default and large ones an entry; the slash turns small only when both
// speeds are defaults. The CAS ends at column c and the Mach at c + 5, printed in thousandths
// after a point: 0.82 gives ".820".
void speed_pair(int32_t cdu, int32_t row, int32_t c, double cas, uint8_t cas_default, double mach,
                uint8_t mach_default) {
    page_putf_right(cdu, row, c, cas_default ? kSmall : kLarge, kCduWhite, "%.0f", cas);
    page_put(cdu, "/", row, c + 1, cas_default && mach_default ? kSmall : kLarge);
    page_putf_right(cdu, row, c + 5, mach_default ? kSmall : kLarge, kCduWhite, ".%.0f", mach * 1000.0);
}

}  // namespace

// Each field shows the active or the modified value by the same pending flag, except cruise
// altitude, which has its own test. Fields without a value show boxes or dashes.
void perf_init_page(int32_t cdu) {
    bool mod = g_mod_pending != 0;
    page_put_right(cdu, g_perf_init_complete == 1 ? "ACT PERF INIT" : "PERF INIT", 0, 14);
    // A state other than 0 or 1 puts MOD in cells 2..4, where ACT stands in the longer title, so
    // the two never appear together.
    if (g_perf_init_complete != 0 && g_perf_init_complete != 1) page_put_right(cdu, "MOD", 0, 4, kLarge, kCduReverse);
    page_put_right(cdu, "1/2", 0, 22, kSmall);

    page_put(cdu, " GW/CRZ CG", 1, 0, kSmall);
    double gw = shown(mod, g_gross_weight, g_mod_gross_weight);
    // Exactly -1 means no gross weight. InhibitGW then shows dashes in place of the entry boxes.
    if (gw != -1.0) page_putf_right(cdu, 2, 4, kLarge, kCduWhite, "%.1f", thousands(gw));
    else if (g_options.InhibitGW) page_put(cdu, "---.-", 2, 0);
    else weight_boxes(cdu, 2);
    page_put(cdu, "/", 2, 5);
    page_putf_right(cdu, 2, 10, kLarge, kCduWhite, "%.1f%%", shown(mod, g_cruise_cg, g_cruise_cg_mod));

    fuel_rows(cdu, mod);

    page_put(cdu, " ZFW", 5, 0, kSmall);
    double zfw = shown(mod, g_zfw, g_mod_zfw);
    if (zfw != -1.0) page_putf_right(cdu, 6, 4, kLarge, kCduWhite, "%.1f", thousands(zfw));
    else weight_boxes(cdu, 6);

    page_put(cdu, " RESERVES", 7, 0, kSmall);
    double reserves = shown(mod, g_fuel_reserves, g_fuel_reserves_mod);
    // Any negative value means not entered here, while 0 is a value to show. The field is one cell
    // narrower than the weights, so it draws its own boxes.
    if (reserves >= 0.0) {
        page_putf_right(cdu, 8, 3, kLarge, kCduWhite, "%.1f", thousands(reserves));
    } else {
        page_boxes(cdu, 8, 0, 2);
        page_put(cdu, ".", 8, 2);
        page_boxes(cdu, 8, 3, 1);
    }

    page_put(cdu, " COST INDEX", 9, 0, kSmall);
    int32_t ci = shown(mod, g_cost_index, g_cost_index_mod);
    // Cost index 0 is a proper value; only a negative one brings up the boxes.
    if (ci >= 0) page_putf_right(cdu, 10, 2, kLarge, kCduWhite, "%d", ci);
    else page_boxes(cdu, 10, 0, 3);

    page_put_right(cdu, "CRZ ALT", 1, 23, kSmall);
    // The cruise altitude can also be modified through two other pending groups, so it may show
    // its modified value while the rest of the page shows the active ones.
    bool crz_mod = mod || g_mod_group2_pending == 1 || g_mod_group3_pending == 1;
    int32_t crz = crz_mod ? g_cruise_alt_mod : g_cruise_alt;
    if (crz >= 1) {
        char alt[16];
        format_altitude_fl(crz, alt, sizeof alt, 0);
        page_put_right(cdu, alt, 2, 23);
    } else {
        page_boxes(cdu, 2, 19, 5);
    }

    page_put_right(cdu, "CRZ WIND", 3, 23, kSmall);
    int32_t wind_speed = shown(mod, g_perf_cruise_wind_speed, g_perf_cruise_wind_speed_mod);
    // The speed alone decides whether a wind is set; the direction is not tested. The direction is
    // padded to three digits, so 5 reads "005".
    if (wind_speed >= 0) {
        page_putf_right(cdu, 4, 18, kLarge, kCduWhite, "%03d",
                        shown(mod, g_perf_cruise_wind_dir, g_perf_cruise_wind_dir_mod));
        page_put(cdu, "/", 4, 20);
        page_putf_right(cdu, 4, 23, kLarge, kCduWhite, "%d", wind_speed);
    } else {
        page_put(cdu, "--- /---", 4, 16);
    }
    page_degree(cdu, 4, 19);

    page_put_right(cdu, "ISA DEV", 5, 23, kSmall);
    double isa = shown(mod, g_isa_dev, g_isa_dev_mod);
    // A deviation is a temperature difference, so it is scaled without the 32-degree offset: 10 C
    // gives 18 F. The outside air temperature below is a reading and takes the offset: 10 C gives
    // 50 F. For both, -1000 in Celsius means unset.
    temperature_pair(cdu, 6, isa, isa / 5.0 * 9.0, isa != -1000.0);
    page_put_right(cdu, "T/C OAT", 7, 23, kSmall);
    double tc = shown(mod, g_tc_oat, g_mod_tc_oat);
    temperature_pair(cdu, 8, tc, tc * 9.0 / 5.0 + 32.0, tc != -1000.0);

    page_put_right(cdu, "TRANS ALT", 9, 23, kSmall);
    page_putf_right(cdu, 10, 23, kLarge, kCduWhite, "%d",
                    shown(mod, g_transition_altitude, g_transition_altitude_mod));
    page_dashes(cdu, 11);
    page_put(cdu, mod ? "<ERASE" : "<INDEX", 12, 0);
    page_put_right(cdu, "N1 LIMIT>", 12, 23);
}

// Shows the RTA time tolerance and the speed limits of three phases, in small characters where the
// value's mark is set.
void perf_limits_page(int32_t cdu) {
    bool mod = g_mod_pending != 0;
    page_put(cdu, "PERF LIMITS", 0, 6);
    page_put_right(cdu, "2/2", 0, 22, kSmall);
    page_put(cdu, " TIME ERROR TOLERANCE", 1, 0, kSmall);
    page_putf_right(cdu, 2, 3, shown(mod, g_rta_tolerance_mark, g_rta_tolerance_mark_mod) ? kSmall : kLarge,
                    kCduWhite, "%d", shown(mod, g_rta_tolerance, g_rta_tolerance_mod));
    page_put(cdu, "SEC AT RTA WPT", 2, 5, kSmall);
    page_put(cdu, " MIN SPD --CLB-- MAX SPD", 3, 0, kSmall);
    page_put(cdu, "--CRZ--", 5, 9, kSmall);
    page_put(cdu, "--DES--", 7, 9, kSmall);
    // The whole set of speeds is switched at once, so a value and its default mark come from the
    // same copy.
    const PerfLimitSpeeds& s = mod ? g_perf_limits_speeds_mod : g_perf_limits_speeds;
    for (int32_t phase = 0; phase < 3; ++phase) {
        // Phases 0, 1 and 2 fall on rows 4, 6 and 8, each under its CLB, CRZ or DES heading. The
        // minimum pair takes cells 0..7 and the maximum pair 16..23.
        int32_t row = 4 + 2 * phase;
        speed_pair(cdu, row, 2, s.min_cas[phase], s.min_cas_mark[phase], s.min_mach[phase], s.min_mach_mark[phase]);
        speed_pair(cdu, row, 18, s.max_cas[phase], s.max_cas_mark[phase], s.max_mach[phase], s.max_mach_mark[phase]);
    }
    page_dashes(cdu, 11);
    page_put(cdu, mod ? "<ERASE" : "<INDEX", 12, 0);
    page_put_right(cdu, "RTA>", 12, 23);
}
