// The last results of the shown calculation under the PERFORMANCE page's entries, and the side buttons that
// go with them.
#include <cstdio>

#include "efb/apps/perf/efb_perf_draw.h"
#include "efb/apps/perf/efb_perf_entries.h"
#include "efb/efb_buttons.h"
#include "efb/efb_units.h"
#include "fmc/core/fmc_perf_values.h"

namespace gfx = plat::gfx;

namespace {

// Converts the landing weights; the TOGW has its own factor below. Weights are held in kg, so
// pounds come from dividing.
constexpr double kKgPerLb = 0.45359237;
constexpr double kTogwKgPerLb = 0.453592;   // the takeoff weight's own conversion, as the entries show it
constexpr double kFeetPerMetre = 3.2808399;
constexpr double kMetresPerFoot = 0.3048;
// A temperature strictly above this was used for the takeoff; -100 itself means none.
constexpr double kNoTemperature = -100.0;
constexpr int32_t kContaminated = 2;   // conditions above WET
constexpr const char* kVariants[] = {"737-VIZ7", "737-VIZ8", "737-VIZ8200", "737-VIZ9", "737-VIZ10"};
constexpr const char* kEngines[] = {"LEAP-1B25", "LEAP-1B27", "LEAP-1B28"};
constexpr const char* kRatings[] = {"TO", "TO-1", "TO-2"};
constexpr const char* kDeratedRatings[] = {"D-TO", "D-TO-1", "D-TO-2"};

template <size_t N>
const char* name_of(const char* const (&names)[N], int32_t i) {
    // Indices start at 0 here, unlike the stored choices, which start at 1. An index outside the
    // table gives an empty string, not nullptr, so the result can go straight into a %s.
    return i >= 0 && i < int32_t(N) ? names[i] : "";
}

void text(const PerfTools& t, const char* s, float x, float y, int32_t align, gfx::Brush brush) {
    perf_text(t, s, t.f14, x, y, align, brush);
}

void header(const PerfTools& t) {
    gfx::draw_line(t.g, t.cyan_pen, 85, 400, 362, 400);
    char line[64];
    std::snprintf(line, sizeof line, "%s / %s", name_of(kVariants, g_efb_aircraft.variant),
                  name_of(kEngines, g_efb_aircraft.engine_rating));
    perf_text(t, line, t.f16, 223.5f, 388, kEfbCentre, t.white);
}

// Takes its figures from takeoff_calc, not from the entry boxes. The weight unit and g_accel_ht
// are read as they stand at the time of drawing.
void takeoff_results(const PerfTools& t, const EfbUnit& u) {
    const EfbTakeoffCalc& c = u.takeoff_calc;
    const gfx::Brush w = t.white;
    char s[64];
    text(t, "FLAP", 87, 413, kEfbLeft, w);
    std::snprintf(s, sizeof s, "%d", int(c.flap));
    text(t, s, 87, 430, kEfbLeft, w);
    text(t, "ACCEL HT", 130, 413, kEfbLeft, w);
    std::snprintf(s, sizeof s, "%d ft AGL", int(g_accel_ht));
    text(t, s, 130, 430, kEfbLeft, w);
    text(t, "TRIM", 260, 413, kEfbRight, w);
    std::snprintf(s, sizeof s, "%.2f", c.stab_trim);
    text(t, s, 260, 430, kEfbRight, w);
    const double speeds[] = {c.v1, c.vr, c.v2};
    const char* names[] = {"V1", "VR", "V2"};
    for (int i = 0; i < 3; ++i) {
        text(t, names[i], 320, 417 + 40.0f * i, kEfbRight, w);
        std::snprintf(s, sizeof s, "%.0fKT", speeds[i]);
        text(t, s, 360, 417 + 40.0f * i, kEfbRight, w);
    }
    text(t, "RWY/INTX", 87, 460, kEfbLeft, w);
    std::snprintf(s, sizeof s, "%.3s", c.runway);
    text(t, s, 87, 477, kEfbLeft, w);
    text(t, "TOGW", 87, 520, kEfbLeft, w);
    const bool lb = u.settings.weight_unit == 1;
    // The format and the number must switch on the same flag: 60000 kg prints as 60000 KG or as
    // 132277 LB.
    std::snprintf(s, sizeof s, lb ? "%.0f LB" : "%.0f KG", lb ? c.weight / kTogwKgPerLb : c.weight);
    text(t, s, 87, 537, kEfbLeft, w);
    const bool derated = c.assumed_used > kNoTemperature;
    // The rating is stored from 1 while name_of counts from 0. Rating 2 with an assumed
    // temperature of 45 gives index 1, D-TO-1, and SEL TEMP 45 C; without a temperature it gives
    // TO-1. Rating 0 becomes -1 and prints no name.
    const int32_t rating = c.inputs.rating - 1;
    text(t, name_of(derated ? kDeratedRatings : kRatings, rating), 185, 520, kEfbCentre, w);
    std::snprintf(s, sizeof s, "%.1f", c.n1);
    text(t, s, 170, 537, kEfbLeft, w);
    if (derated) {
        text(t, "SEL TEMP", 210, 520, kEfbLeft, w);
        std::snprintf(s, sizeof s, "%.0f C", c.assumed_used);
        text(t, s, 225, 537, kEfbLeft, w);
    }
    text(t, "VREF30", 320, 537, kEfbRight, w);
    std::snprintf(s, sizeof s, "%.0fKT", c.vref30);
    text(t, s, 360, 537, kEfbRight, w);
}

// The flap of a landing result, 1..3 for flaps 15, 30 and 40; 0 for none of them.
int32_t landing_flap_index(int32_t degrees) { return degrees == 15 ? 1 : degrees == 30 ? 2 : degrees == 40 ? 3 : 0; }

void speed_label(char* s, size_t size, int32_t flap, int32_t additive, bool additive_shown) {
    static constexpr int32_t kFlaps[] = {15, 30, 40};
    s[0] = 0;
    // A flap outside 1 to 3 leaves the label empty, which callers can still draw. Flap 2 with a
    // shown additive of 5 gives Vref30+5: and without it Vref30:.
    if (flap < 1 || flap > 3) return;
    if (additive_shown) std::snprintf(s, size, "Vref%d+%d:", kFlaps[flap - 1], additive);
    else std::snprintf(s, size, "Vref%d:", kFlaps[flap - 1]);
}

void enroute_results(const PerfTools& t, const EfbUnit& u) {
    const EfbLandingCalc& c = u.landing_calc;
    const bool lb = u.settings.weight_unit == 1;
    // The fraction is dropped once, so the label and the speed use the same whole number: 142 with
    // an additive of 5.6 shows +5 and 147 KT.
    const int32_t additive = int32_t(u.vref_add);
    char s[80];
    std::snprintf(s, sizeof s, lb ? "Enroute Landing Data for %.0f LB:" : "Enroute Landing Data for %.0f KG:",
                  lb ? c.inputs.weight / kKgPerLb : c.inputs.weight);
    text(t, s, 87, 413, kEfbLeft, t.white);
    // Codes above 1 are actual non-normal configurations, whose speed is not named after a flap.
    // Code 1, NONE, keeps the Vref label.
    if (c.inputs.non_normal > 1) {
        if (additive < 1) std::snprintf(s, sizeof s, "NNC SPD:");
        else std::snprintf(s, sizeof s, "NNC SPD+%d:", additive);
    } else {
        speed_label(s, sizeof s, landing_flap_index(c.flap), additive, additive >= 1);
    }
    text(t, s, 270, 430, kEfbRight, t.white);
    std::snprintf(s, sizeof s, "%.0f KT", c.vref + additive);
    text(t, s, 280, 430, kEfbLeft, t.white);

    const int32_t r = u.landing.runway;
    // The index is checked before the row is read. Without a valid row the available length is 0,
    // so a required distance that rounds to 1 or more turns amber.
    const double lda_ft =
        r >= 0 && r < u.landing_runway_count && r < kEfbRunwayRows ? u.landing_runways[r].length_m / kMetresPerFoot : 0;
    const bool feet = u.settings.distance_unit == 1;
    // The available length goes through feet and the required distance is held in metres, so the
    // two lines convert in opposite directions.
    const int32_t lda = perf_display_int(feet ? lda_ft : lda_ft / kFeetPerMetre);
    const int32_t ldr = perf_display_int(feet ? c.distance * kFeetPerMetre : c.distance);
    // Compares the rounded numbers as printed, so the colour agrees with the figures: 1500.4 m
    // required against 1500 m available stays white, while 1500.6 m rounds to 1501 and turns
    // amber.
    const gfx::Brush ldr_brush = lda < ldr ? t.amber : t.white;
    text(t, "Landing Distance Required:", 270, 447, kEfbRight, ldr_brush);
    std::snprintf(s, sizeof s, feet ? "%d FT" : "%d M", ldr);
    text(t, s, 280, 447, kEfbLeft, ldr_brush);
    text(t, "Landing Distance Available:", 270, 464, kEfbRight, t.white);
    std::snprintf(s, sizeof s, feet ? "%d FT" : "%d M", lda);
    text(t, s, 280, 464, kEfbLeft, t.white);
}

void dispatch_results(const PerfTools& t, const EfbUnit& u) {
    const EfbLandingCalc& c = u.landing_calc;
    const bool lb = u.settings.weight_unit == 1;
    const int32_t additive = int32_t(u.vref_add);
    const gfx::Brush w = t.white;
    char s[80];
    text(t, "Dispatch Related Landing Info:", 87, 413, kEfbLeft, w);
    text(t, "Limit Wt", 260, 430, kEfbCentre, w);
    speed_label(s, sizeof s, landing_flap_index(c.flap), additive, additive > 0);
    text(t, s, 330, 430, kEfbCentre, w);
    const char* rows[] = {"Normal:", "With Ice:", "Low Visibility:"};
    for (int i = 0; i < 3; ++i) {
        const float y = 447 + 17.0f * i;
        text(t, rows[i], 220, y, kEfbRight, w);
        std::snprintf(s, sizeof s, lb ? "%.0f LB" : "%.0f KG", lb ? c.weight_limit / kKgPerLb : c.weight_limit);
        text(t, s, 260, y, kEfbCentre, w);
        std::snprintf(s, sizeof s, "%.0f KT", c.vref + additive);
        text(t, s, 330, y, kEfbCentre, w);
    }
    // Converted once because the weight appears twice, on its own line and in the enroute heading
    // below, and both must agree.
    const double qt = lb ? c.reference_weight / kKgPerLb : c.reference_weight;
    text(t, "Quick Turnaround Weight:", 260, 498, kEfbRight, w);
    std::snprintf(s, sizeof s, lb ? "%.0f LB" : "%.0f KG", qt);
    text(t, s, 270, 498, kEfbLeft, w);
    text(t, "Quick Turnaround Time:", 260, 515, kEfbRight, w);
    text(t, "67 minutes", 270, 515, kEfbLeft, w);
    std::snprintf(s, sizeof s, lb ? "Enroute Related Info for %.0f LB:" : "Enroute Related Info for %.0f KG:", qt);
    text(t, s, 87, 532, kEfbLeft, w);
    text(t, "Landing Distance:", 260, 549, kEfbRight, w);
    const bool feet = u.settings.distance_unit == 1;
    // The distance is held in metres: 1500 prints as 1500 M or, times 3.2808399, as 4921 FT.
    std::snprintf(s, sizeof s, feet ? "%.0f FT" : "%.0f M", feet ? c.distance * kFeetPerMetre : c.distance);
    text(t, s, 270, 549, kEfbLeft, w);
    text(t, "Approach Speed for F30:", 260, 566, kEfbRight, w);
    // Printed without the additive, unlike the speeds in the rows above.
    std::snprintf(s, sizeof s, "%.0f KT", c.vref30);
    text(t, s, 270, 566, kEfbLeft, w);
}

}  // namespace

void perf_result_buttons(EfbUnit& u) {
    uint8_t* s = u.button_state;
    s[154] = s[155] = kStateDisabled;
    // The landing side returns here, so the takeoff states 151, 152, 153 and 156 are not touched.
    if (u.perf_side != 0) {
        s[195] = kStateUsable;
        return;
    }
    // The first matching case writes one state and leaves the other two as they were. With valid
    // results and no assumed mode, condition 2, WET, makes 152 usable and condition 3 disables it.
    if (!u.takeoff_results.valid) s[151] = kStateDisabled;
    else if (u.takeoff_calc.assumed_mode) s[153] = kStateUsable;
    else s[152] = u.takeoff_calc.inputs.condition > kContaminated ? kStateDisabled : kStateUsable;
    if (u.takeoff_calc.runway[0]) s[156] = kStateUsable;
}

void perf_draw_results(const PerfTools& t, EfbUnit& u) {
    const bool takeoff = u.perf_side == 0;
    // Each side has its own valid flag. Without results not even the header is drawn, so the area
    // below the entries stays blank.
    if (!(takeoff ? u.takeoff_results.valid : u.landing_results.valid)) return;
    header(t);
    if (takeoff) takeoff_results(t, u);
    else if (u.landing_non_normal_mode) enroute_results(t, u);
    else dispatch_results(t, u);
}
