/*
 * Paints the engine picture of one display unit: engine dials, fuel flow, oil, vibration, fuel
 * quantity, flaps, alerts and messages. draw_engine_display copies the records into one
 * EngineInputs under g_state_mutex, then hands that copy to the drawing functions after the lock
 * is released, so a drawing function must take its data from the copy and not from a live record.
 * engine_values turns the copy's raw tokens into one engine's Engine, which the per-engine
 * functions share. The kit's own calls take x relative to the half, while direct gfx calls have to
 * add k.x0 themselves.
 */
#include "displays/engine/engine_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

#include "autoflight/autoland_alerts.h"
#include "base/frame_rate.h"
#include "base/state_lock.h"
#include "base/units.h"
#include "controls/display_controls_records.h"
#include "systems/du_page_items.h"
#include "controls/systems_panels/anti_ice_panel_records.h"
#include "controls/systems_panels/engine_apu_panel_records.h"
#include "displays/display_snapshot.h"
#include "displays/du_draw_kit.h"
#include "fmc/core/fmc_fuel_messages.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "perf/engine_model.h"
#include "perf/n1_limit_select.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/engines.h"
#include "systems/failures.h"
#include "systems/flaps.h"
#include "systems/fuel.h"
#include "systems/ice_rain.h"
#include "systems/nav_radios.h"

namespace gfx = plat::gfx;

namespace {

constexpr float kSmall = 9.5f, kMedium = 10.8f, kLarge = 12.6f, kAutoland = 13.5f, kDigits = 16.2f;
constexpr int32_t kRightMid = gfx::kAlignRightMiddle, kLeftMid = gfx::kAlignLeftMiddle, kMid = gfx::kAlignCentre;

// The simulator's engine units and the display's.
constexpr double kRankinePerKelvin = 1.8;
// Whole kelvins: a token of 518.67 Rankine gives 288.15 - 273 = 15.15 degrees C.
constexpr double kKelvinAtZeroC = 273.0;
// Square inches in a square foot: 5760 psf reads as 40 psi.
constexpr double kPsfPerPsi = 144.0;
// The oil quantity token's units to a fraction of a full tank.
constexpr double kOilQuantityUnit = 0.0625, kOilQuantityFull = 1024.0;
constexpr double kNoValue = -1000.0;   // a temperature or a fuel flow the simulator does not give

// The random flutter of the readings grows as N1 rises from 20 % to 100 %: its divisor at 20 % and its fall.
constexpr double kFlutterDivisorAtIdle = 400.0, kFlutterDivisorFall = 200.0;
constexpr double kFlutterN1Low = 20.0, kFlutterN1Span = 80.0;
constexpr double kFlutterEgtGain = 20.0, kFlutterOilGain = 5.0;
constexpr double kFuelFlutterDivisorAtIdle = 300.0, kFuelFlutterDivisorFall = 150.0, kFuelFlutterGain = 250.0;

// The dials: each value's degrees of pie, the sweep of the scale and where its red line stands.
constexpr double kN1DegreesPerPercent = 2.0;
// The pie ends at 220 / 2 = 110 % N1; anything above stays at the end of the scale.
constexpr double kN1Sweep = 220.0;
// A dial angle, counted from 12 o'clock, so it is the sweep's drawing angle plus 90: 220 + 90 =
// 310. The EGT and N2 red lines are derived the same way from 225 and 210.
constexpr double kN1RedLine = 310;
constexpr double kReverserDeployed = 95.0;   // percent of sleeve travel that turns REV green
constexpr int kTaiDisagree = 10;             // percent the anti-ice valve may stand off its switch
// The white part stops where the amber band begins: 219.58 / 225 * 1038 = 1013 degrees C.
// kEgtAmberLine is this angle plus 90, so the two must change together.
constexpr float kEgtScaleSweep = 219.58092f;
constexpr double kEgtRedLine = 315;
constexpr double kEgtAmberLine = 309.58092;
// Drawn backwards from the end of the sweep, 225 - 5.419 = 219.581, so that the band meets the end
// of the white scale.
constexpr float kEgtAmberBandStart = 225, kEgtAmberBandSweep = -5.419075f;
constexpr double kEgtAtSweep = 1038.0;       // degrees C at the end of the pie's sweep
constexpr double kEgtSweep = 225.0;
// About 252.57 degrees on the dial. Less 90 that is a pie angle of 162.57, which the EGT pie
// reaches at 162.57 / 225 * 1038 = 750 degrees C.
constexpr double kEgtStartLimitRadians = 4.408217437334811;
constexpr int32_t kSettledFrames = 10;       // the exceedance colours wait for the first frames' values
// The hot start box and the alert columns flash: lit after these frames of each second.
constexpr int32_t kHotStartFlashAfter = 8, kAlertFlashAfter = 9;
constexpr double kN2AtSweep = 117.5;
constexpr double kN2Sweep = 210.0;
constexpr double kN2RedLine = 300;
constexpr int32_t kStartEnvelopeWindmill = 2;

// The fuel flow switch's spring position.
constexpr int kFuelFlowRate = 1;

// Oil and vibration limits and the vertical scales' ranges; the low pressure colours wait for the start lever
// at idle.
constexpr int32_t kStartLeverIdle = 3;
constexpr double kOilPressureRed = 10.0, kOilPressureAmber = 30.0;
constexpr double kOilPressureScaleLow = 10.0, kOilPressureScaleHigh = 110.0, kOilPressureScaleSpan = 100.0;
constexpr double kOilTempRed = 177.0, kOilTempAmber = 160.0;
constexpr double kOilTempScaleLow = 0.0, kOilTempScaleHigh = 177.0;
constexpr double kOilQuantityLow = 0.2;
constexpr double kOilQuarts = 23.0, kLitresPerQuart = 0.946, kOilPercent = 99.0;
constexpr int32_t kOilStyleQuarts = 0, kOilStyleLitres = 1, kOilStylePercent = 2;
constexpr double kVibScaleHigh = 5.0, kVibHigh = 4.0, kVibShownMax = 9.9;
constexpr double kScaleLength = 42.0;   // pixels of a vertical scale

// The top line.
constexpr double kNoAssumedTemp = -100.0;
constexpr int32_t kAutolandCancelled = 1;

// Fuel: the quantities are shown to 10 units; a round gauge's arc sweeps 1800/7 degrees at the full level.
constexpr double kFuelResolution = 10.0;
constexpr double kFuelLevelFull = 8388608.0;
constexpr double kFuelArcSweepSevenths = 1800.0;
// One record names the tank that carries IMBAL: 1 marks main tank 1 and 2 marks main tank 2, so
// both cannot be marked at once.
constexpr int32_t kImbalanceMain1Low = 1, kImbalanceMain1High = 2;

// What one call reads of the module's records, copied under the state lock; the elements read only this copy,
// so the picture is drawn outside the lock and still shows one update's values.
struct EngineInputs {
// The list of records is included here with X as the member macro and in engine_inputs_take with X
// as the copy macro, so one entry in the list gives both the field and its copy.
#define X DISPLAY_SNAPSHOT_MEMBER
#include "displays/engine/engine_input_records.inc"
#undef X
    TokenSnapshot tokens;

    // Looks the token up in the copy, so it needs no lock while drawing.
    double tok(int32_t token) const { return tokens.tok(token); }
};

// The caller holds the state lock.
void engine_inputs_take(EngineInputs& s) {
#define X DISPLAY_SNAPSHOT_COPY
#include "displays/engine/engine_input_records.inc"
#undef X
    // Taken in the same call as the records, under the caller's one lock, so tokens and records
    // belong together.
    s.tokens.take();
}

// The values one engine's elements share, computed once per frame.
struct Engine {
    int e;
    float cx;   // dial centre x, relative to the half
    // valid follows the engine control's power, not the quality of the data; the drawing functions
    // use it to blank digits and pointers.
    bool valid, burning, starter;
    // Units after conversion: n1 and n2 in percent, egt and oil_t in degrees C, oil_p in psi,
    // oil_q as a fraction of a full tank. flutter is the raw random offset, kept because the fuel
    // flow divides it differently.
    double n1, n2, egt, oil_p, oil_t, oil_q, vib, flutter;
    bool n1_ok, n2_ok, egt_ok, oil_p_ok, oil_t_ok, oil_q_ok, vib_ok;
    // commanded, reference and maximum are N1 percentages; reverser is the sleeve's travel, 0 when
    // stowed. A reference or maximum of 0 or less counts as none and is not marked on the dial.
    double commanded, reverser, reference, maximum;
};

// Builds the values for engine e, which must be 0 or 1 because it indexes the two-engine records.
// The same flutter d goes into N1, N2, EGT and the oil readings, so they waver together; oil
// quantity and vibration get none.
Engine engine_values(const EngineInputs& in, int e) {
    Engine v{};
    v.e = e;
    v.cx = 46.0f + 94.0f * e;
    const bool one = e == 0;
    const double raw_n1 = in.tok(one ? kTokEngine1N1 : kTokEngine2N1);
    // An offset that is not a number becomes 0 here, which also protects the fuel flow that reuses
    // it.
    v.flutter = std::isfinite(in.g_eng_random_offset[e]) ? in.g_eng_random_offset[e] : 0.0;
    // The divisor shrinks as N1 rises: 400 at 20 %, 300 at 60 % and 200 at 100 %. An offset of 3
    // therefore moves N1 by 0.0075 at 20 % and by 0.015 at 100 %.
    const double d =
        v.flutter / (kFlutterDivisorAtIdle - kFlutterDivisorFall * (raw_n1 - kFlutterN1Low) / kFlutterN1Span);
    v.n1 = std::max(0.0, raw_n1 + d);
    v.n2 = std::max(0.0, in.tok(one ? kTokEngine1N2 : kTokEngine2N2) + d);
    // Not floored at 0 as its neighbours are, so an engine colder than freezing shows a negative
    // temperature.
    v.egt = in.tok(one ? kTokEngine1Egt : kTokEngine2Egt) / kRankinePerKelvin - kKelvinAtZeroC + kFlutterEgtGain * d;
    // The flutter enters as a magnitude, so it can raise the pressure but not lower it; the
    // temperature below takes it with its sign.
    v.oil_p = std::max(0.0, std::fabs(kFlutterOilGain * d) +
                                 in.tok(one ? kTokEngine1OilPressure : kTokEngine2OilPressure) / kPsfPerPsi);
    v.oil_t = std::max(0.0, in.tok(one ? kTokEngine1OilTemp : kTokEngine2OilTemp) / kRankinePerKelvin - kKelvinAtZeroC +
                                 kFlutterOilGain * d);
    // A token of 16384 is a full tank: 16384 * 0.0625 / 1024 = 1.
    v.oil_q = in.tok(one ? kTokEngine1OilQuantity : kTokEngine2OilQuantity) * kOilQuantityUnit / kOilQuantityFull;
    v.vib = in.tok(one ? kTokEngine1Vibration : kTokEngine2Vibration);
    // A value the simulator sent as no number draws as missing data, never as a NaN pie or needle.
    v.n1_ok = std::isfinite(v.n1);
    v.n2_ok = std::isfinite(v.n2);
    v.egt_ok = std::isfinite(v.egt);
    v.oil_p_ok = std::isfinite(v.oil_p);
    v.oil_t_ok = std::isfinite(v.oil_t);
    v.oil_q_ok = std::isfinite(v.oil_q);
    v.vib_ok = std::isfinite(v.vib);
    // The command comes from the thrust lever and the flight conditions, not from the engine's
    // present N1, which is what lets the dial show the gap between the two. The weight is held in
    // kilograms and passed in pounds.
    v.commanded = engine_n1_from_lever(in.g_thrust_lever_fwd[e], in.g_tok_altitude.value.n, in.g_tok_cas.value.n,
                                       in.tok(kTokStaticPressure), 1, in.g_tok_oat.value.n, 1,
                                       in.g_gross_weight_kg / kKgPerPound);
    v.valid = in.g_eec_powered[e] != 0;
    v.burning = in.tok(one ? kTokEngine1Running : kTokEngine2Running) != 0.0;
    v.starter = in.tok(one ? kTokEngine1Starter : kTokEngine2Starter) != 0.0;
    v.reverser = in.g_reverser_sleeve[e];
    v.reference = one ? in.g_fmc_n1_values[0].selected : in.g_fmc_n1_values[1].selected;
    v.maximum = in.g_n1_max_stored[e];
    return v;
}

// Keeps an angle between 0 and the end of the sweep. NaN and infinity give 0, so the graphics
// calls get a finite angle: 115 % N1 asks for 230 and gets 220.
double clamp_angle(double a, double high) { return std::isfinite(a) ? std::clamp(a, 0.0, high) : 0.0; }

// Draws a tick along a radius. dial counts from 12 o'clock, 90 more than the drawing angles that
// arcs and pies use, so callers holding a drawing angle must add 90. r1 and r2 may come in either
// order.
void radial(DuDrawKit& k, int32_t entry, float cx, float cy, double dial, float r1, float r2, float w = 1.75f) {
    gfx::PointF a = dial_point(cx, cy, r1, dial), b = dial_point(cx, cy, r2, dial);
    k.line(entry, a.x, a.y, b.x, b.y, w);
}

// The buffer is taken as a reference to an array of 32 so that sizeof gives its real length; a
// plain pointer would give the pointer's size. The format must hold exactly one double conversion.
void print(char (&buf)[32], const char* format, double v) { std::snprintf(buf, sizeof buf, format, v); }

// A dial's white scale of `sweep` degrees from 3 o'clock with the red line at its end, about (cx, cy).
void dial_scale(DuDrawKit& k, float cx, float cy, float sweep, double red_dial) {
    // A 64-pixel box gives radius 32, one more than the pie of dial_fill, so the fill stays inside
    // the scale.
    gfx::draw_arc(k.g, k.pen(kPalWhite), k.x0 + cx - 32, cy - 32, 64, 64, 0, sweep);
    radial(k, kPalRed, cx, cy, red_dial, 32, 40);
}
// The pie of radius 31 up to a drawing angle, and the needle of length `needle` at it.
void dial_fill(DuDrawKit& k, float cx, float cy, double angle, int32_t fill, int32_t needle_entry, float needle) {
    gfx::fill_pie(k.g, k.brush(fill), k.x0 + cx - 31, cy - 31, 62, 62, 0, float(angle));
    // The pie's drawing angle becomes a dial angle by adding 90. The needle is drawn after the pie
    // so that it lies on top of it.
    gfx::PointF tip = dial_point(cx, cy, needle, angle + 90.0);
    k.line(needle_entry, tip.x, tip.y, cx, cy);
}

// ---- N1 dial ------------------------------------------------------------------------------------------

void draw_n1_dial(DuDrawKit& k, const EngineInputs& in, const Engine& v) {
    // Draws from the back forwards: scale, pie and needle, digits, command arc, then marks and
    // labels, with the REV or reference text and TAI last. Later elements cover earlier ones, so
    // the order matters.
    const int e = v.e;
    const float cx = v.cx, cy = 66.0f, x = k.x0;
    const bool exceed = in.g_n1_exceed_shown[e];
    dial_scale(k, cx, cy, kN1Sweep, kN1RedLine);
    char buf[32];
    // The needle reaches radius 37, the radius of the command arc, but stops at the scale's 32
    // while a powered engine's reverser is out, when no command arc is drawn.
    if (v.n1_ok)
        dial_fill(k, cx, cy, clamp_angle(kN1DegreesPerPercent * v.n1, kN1Sweep), exceed ? kPalRed : kPalGrey,
                  exceed ? kPalRed : kPalWhite, v.reverser != 0.0 && v.valid ? 32.0f : 37.0f);
    // The box follows the latched record and the digits and pie follow the shown one, so the box
    // can be red while the digits are white.
    k.rect(in.g_n1_exceed_latched[e] ? kPalRed : kPalWhite, 45 + 94 * e, 42.5f, 51, 18.5f);
    if (v.n1_ok) {
        print(buf, "%.1f", v.n1);
        k.text(buf, kDigits, 97 + 94 * e, 53, kRightMid, exceed ? kPalRed : kPalWhite);
    }
    // The gap between actual and commanded N1 is marked for a running engine in forward thrust. A
    // command that is not a number suppresses the arc instead of collapsing it to 0.
    if (v.n1_ok && v.reverser == 0.0 && v.burning && std::isfinite(v.commanded)) {
        const double cur = clamp_angle(kN1DegreesPerPercent * v.n1, kN1Sweep),
                     cmd = clamp_angle(kN1DegreesPerPercent * v.commanded, kN1Sweep);
        const bool alert = in.g_alert_eng_response[e];
        const int32_t c = alert ? kPalAmber : kPalWhite;
        // The clip path holds circles of radius 37 and 31 about the dial centre, so the amber
        // sector appears as a 6-pixel band between them and not as a full pie over the dial.
        if (alert) {
            gfx::Path ring = gfx::path_create();
            gfx::path_add_ellipse(ring, x + 9 + 94 * e, 29, 74, 74);
            gfx::path_add_ellipse(ring, x + 15 + 94 * e, 35, 62, 62);
            gfx::set_clip_path(k.g, ring);
            gfx::fill_pie(k.g, k.brush(kPalAmber), x + 9 + 94 * e, 29, 74, 74, float(cur), float(cmd - cur));
            // Must come before any further drawing, or the rest of the display would be cut to the
            // ring.
            gfx::reset_clip(k.g);
            gfx::path_delete(ring);
        }
        // The sweep is signed: N1 80 with command 90 starts at 160 and runs +20, while command 70
        // runs -20 back from the same start.
        gfx::draw_arc(k.g, k.pen(c), x + 9 + 94 * e, 29, 74, 74, float(cur), float(cmd - cur));
        radial(k, c, cx, cy, cmd + 90.0, 37, 32);
    }
    // A reference of 95 % stands at 2 * 95 + 90 = 280 on the dial. The two strokes start 6 degrees
    // to either side at radius 42 and meet at radius 37, forming a V that points at the scale.
    if (v.reference > 0.0) {
        const double b = clamp_angle(kN1DegreesPerPercent * v.reference, kN1Sweep) + 90.0;
        radial(k, kPalGreen, cx, cy, b, 32, 37);
        gfx::PointF p = dial_point(cx, cy, 37, b);
        for (double side : {6.0, -6.0}) {
            gfx::PointF q = dial_point(cx, cy, 42, b + side);
            k.line(kPalGreen, q.x, q.y, p.x, p.y);
        }
    }
    // Twenty degrees is 10 % N1, so the eleven ticks run from 0 to 100 %.
    for (int t = 90; t <= 290; t += 20) radial(k, kPalWhite, cx, cy, t, 32, 28);
    const char* labels[6] = {"0", "2", "4", "6", "8", "10"};
    // Labels stand at 2 * N1 + 90, so the 4 for 40 % is at 170; the 0 alone is set 5 degrees past
    // its tick.
    const double label_angles[6] = {95, 130, 170, 210, 250, 290};
    for (int i = 0; i < 6; ++i) {
        gfx::PointF p = dial_point(cx, cy, 23, label_angles[i]);
        k.text(labels[i], kSmall, p.x, p.y, kMid, kPalWhite);
    }
    // The double derate's stored maximum, drawn inwards from the scale. It is hidden while a
    // powered engine's reverser is out, and an unpowered engine keeps it whatever the sleeve does.
    if (in.g_options.DU_DoubleDerate && v.maximum > 0.0 && (v.reverser == 0.0 || !v.valid))
        radial(k, kPalAmber, cx, cy, clamp_angle(kN1DegreesPerPercent * v.maximum, kN1Sweep) + 90.0, 32, 18);
    // The caption stands between the two dials and belongs to both, so it is drawn with the first
    // engine; the EGT, N2, FF, oil and VIB captions do the same.
    if (e == 0) {
        k.text("N", kSmall, 96, 92, kRightMid, kPalCyan);
        k.text("1", kSmall, 94, 96, kLeftMid, kPalCyan);
    }

    // The text above the dial.
    const bool unlocked = e == 0 ? in.g_fail_reverser_unlocked_1 : in.g_fail_reverser_unlocked_2;
    const float tx = 93 + 94 * e;
    // The order of the branches is the priority: an unlocked reverser shows amber REV even if the
    // sleeve reads 0, then sleeve travel shows REV (50 amber, 96 green), and the reference N1
    // comes after both.
    if (v.valid && unlocked) {
        k.text("REV", kLarge, 85 + 94 * e, 36, kRightMid, kPalAmber);
    } else if (v.valid && v.reverser != 0.0) {
        k.text("REV", kLarge, 85 + 94 * e, 36, kRightMid, v.reverser > kReverserDeployed ? kPalGreen : kPalAmber);
    } else if (v.reference > 0.0 && in.g_options.DU_CommandN1 && v.valid) {
        print(buf, "%.1f", v.reference);
        k.text(buf, kLarge, tx, 36, kRightMid, kPalGreen);
    } else if (v.valid && (in.g_n1_set_mode != kN1SetAuto || in.g_options.DU_DoubleDerate)) {
        // Dashes stand in for a reference of 0 or less, so that a missing limit does not read as
        // 0.0.
        if (v.reference > 0.0)
            print(buf, "%.1f", v.reference);
        else
            std::strcpy(buf, "---.-");
        k.text(buf, kLarge, tx, 36, kRightMid, kPalGreen);
    } else if (in.g_takeoff_oat <= -1000.0) {
        // The branches above all need v.valid, so an unpowered engine can show nothing but these
        // dashes here, and those only while the takeoff temperature is at or below -1000.
        k.text("---.-", kLarge, tx, 36, kRightMid, kPalGreen);
    }

    // The switch expects the valve at 0 or 100. Switch on with the valve at 95 is within 10 and
    // green, the valve at 50 is amber for either switch position, and switch off with the valve at
    // 0 shows nothing.
    const int s = (e == 0 ? in.Eng_1_AntiIce_Switch_Status : in.Eng_2_AntiIce_Switch_Status) ? 1 : 0;
    const int valve = in.g_eng_anti_ice_valve_pos[e];
    if (std::abs(100 * s - valve) > kTaiDisagree)
        k.text("TAI", kSmall, 44 + 94 * e, 44, kRightMid, kPalAmber);
    else if (valve > 0)
        k.text("TAI", kSmall, 44 + 94 * e, 44, kRightMid, kPalGreen);
}

// ---- EGT dial -----------------------------------------------------------------------------------------

void draw_egt_dial(DuDrawKit& k, const EngineInputs& in, const Engine& v) {
    const int e = v.e;
    const float cx = v.cx, cy = 135.0f, x = k.x0;
    dial_scale(k, cx, cy, kEgtScaleSweep, kEgtRedLine);
    gfx::draw_arc(k.g, k.pen(kPalAmber), x + 14 + 94 * e, 103, 64, 64, kEgtAmberBandStart, kEgtAmberBandSweep);
    radial(k, kPalAmber, cx, cy, kEgtAmberLine, 32, 38);
    if (e == 0) k.text("EGT", kSmall, 95, 162, kMid, kPalCyan);

    // The digits and pie wait until the power-up delay has counted down below 1; the scale and the
    // empty box are drawn regardless.
    const bool shown = v.valid && in.g_eec_delay_36[e] < 1 && v.egt_ok;
    const bool settled = in.g_frame_count > kSettledFrames;
    // The default is a box in its latched colour with white digits. The branches below override it
    // in order: hot start, then exceedance, then the amber range.
    int32_t box = in.g_egt_exceed_latched[e] ? kPalRed : kPalWhite, digits = kPalWhite;
    bool filled = false;
    if (in.g_hot_start_flag[e]) {
        box = kPalWhite;
        // The tick is a double, and converting one outside the int32_t range is undefined; 2e9
        // lies just below the limit of 2147483647.
        const int32_t tick = static_cast<int32_t>(std::clamp(in.g_tok_tick18.value.n, -2e9, 2e9));
        // Remainders 0 to 8 leave the box empty with white digits; from 9 to the end of the second
        // it is filled white and the digits take the background colour to stay readable.
        filled = tick % kFramesPerSecond > kHotStartFlashAfter;
        digits = filled ? kPalBackground : kPalWhite;
    } else if (in.g_egt_exceed_shown[e] && settled) {
        box = digits = kPalRed;
    } else if (in.g_egt_redline[e] && settled) {
        box = digits = kPalAmber;
    }
    // Filled before the frame is drawn so that the frame stays on top, and only together with
    // digits, so a blanked reading does not flash an empty white box.
    if (filled && shown) k.fill_rect(kPalWhite, 45 + 94 * e, 111.5f, 43, 18.5f);
    k.rect(box, 45 + 94 * e, 111.5f, 43, 18.5f);
    if (shown) {
        char buf[32];
        print(buf, "%.0f", v.egt);
        k.text(buf, kDigits, 89 + 94 * e, 122, kRightMid, digits);
        // 519 degrees C is half of 1038 and gives 112.5 degrees of pie.
        const double a = clamp_angle(v.egt / kEgtAtSweep * kEgtSweep, kEgtSweep);
        int32_t fill = kPalGrey, needle = kPalWhite;
        // Decided apart from the box: during a hot start the box flashes white while the pie still
        // turns red or amber by its own records.
        if (in.g_egt_exceed_shown[e] && settled)
            fill = needle = kPalRed;
        else if (in.g_egt_redline[e] && settled)
            fill = needle = kPalAmber;
        dial_fill(k, cx, cy, a, fill, needle, 32);
    }
    // The start limit line shows while the engine is not running or is still stabilising, and goes
    // away once it has settled.
    if (v.valid && in.g_eec_delay_72[e] < 1 && (!v.burning || in.g_eng_stabilising[e]))
        radial(k, kPalRed, cx, cy, rad_to_deg(kEgtStartLimitRadians), 32, 40);
    // Both passes draw the same string on the same spot, since i only counts them; blended edge
    // pixels come out stronger. MOTORING and X-BLD are drawn the same way.
    if (in.g_eng_fail_ind[e])
        for (int i = 0; i < 2; ++i) k.text("ENG FAIL", kMedium, 47 + 94 * e, 144, kMid, kPalAmber);
}

// ---- Secondary indications and fuel flow --------------------------------------------------------------

// A vertical scale's pointer: a triangle pointing at the scale from the inside.
void pointer(DuDrawKit& k, int e, float y, int32_t entry) {
    // Engine 1's tip is at 71 with its base at 78, and engine 2's at 120 with its base at 113, so
    // each points outwards at its own scale line, x 70 or 121.
    const float tip = 71.0f + 49.0f * e, base = 78.0f + 35.0f * e;
    const gfx::PointF p[3] = {{tip, y}, {base, y - 4}, {base, y + 4}};
    k.polygon(entry, p, 3);
}

// A readout box of the secondary column and its digits.
void readout(DuDrawKit& k, int e, float box_y, float text_y, int32_t box, bool filled, const char* text,
             int32_t digits) {
    const float bx = 38.0f + 88.0f * e;
    // The fill takes the box colour, so a caller that asks for it must pass the background colour
    // for the digits or they vanish.
    if (filled) k.fill_rect(box, bx, box_y, 27, 16);
    k.rect(box, bx, box_y, 27, 16);
    // A null text leaves an empty box, which is how callers blank a reading.
    if (text) k.text(text, kLarge, 65.0f + 88.0f * e, text_y, kRightMid, digits);
}

// The red (outer) and amber (inner) ticks of an oil scale at their heights.
void oil_ticks(DuDrawKit& k, int e, float red_y, float amber_y) {
    // The two scales mirror each other, so engine 2's ticks run towards smaller x.
    if (e == 0) {
        k.line(kPalRed, 67, red_y, 75, red_y);
        k.line(kPalAmber, 70, amber_y, 73, amber_y);
    } else {
        k.line(kPalRed, 124, red_y, 116, red_y);
        k.line(kPalAmber, 121, amber_y, 118, amber_y);
    }
}

void draw_n2_dial(DuDrawKit& k, const EngineInputs& in, const Engine& v) {
    // Has the shape of the N1 dial without command or reference marks. The caller leaves it out
    // when the secondary indications are off.
    const int e = v.e;
    const float cx = v.cx, cy = 206.0f;
    const bool exceed = in.g_n2_exceed_shown[e];
    dial_scale(k, cx, cy, kN2Sweep, kN2RedLine);
    k.rect(in.g_n2_exceed_latched[e] ? kPalRed : kPalWhite, 45 + 94 * e, 182.5f, 51, 18.5f);
    if (e == 0) {
        k.text("N", kSmall, 96, 232, kRightMid, kPalCyan);
        k.text("2", kSmall, 94, 236, kLeftMid, kPalCyan);
    }
    if (v.n2_ok) {
        // 117.5 % fills the 210 degrees, so 100 % stands at about 178.7.
        const double a = clamp_angle(v.n2 / kN2AtSweep * kN2Sweep, kN2Sweep);
        dial_fill(k, cx, cy, a, exceed ? kPalRed : kPalGrey, exceed ? kPalRed : kPalWhite, 32);
        char buf[32];
        print(buf, "%.1f", v.n2);
        k.text(buf, kDigits, 97 + 94 * e, 193, kRightMid, exceed ? kPalRed : kPalWhite);
    }
    // Needs the starter turning an engine that has not lit; the caption goes as soon as the engine
    // counts as running.
    if (v.starter && !v.burning && in.g_start_motoring_band[e])
        for (int i = 0; i < 2; ++i) k.text("MOTORING", kMedium, 47 + 94 * e, 216, kMid, kPalWhite);
    // Shown in the air with the engine out, unless the start envelope record says windmill.
    if (!in.g_on_ground[e] && !v.burning && in.g_start_envelope[e] != kStartEnvelopeWindmill)
        for (int i = 0; i < 2; ++i) k.text("X-BLD", kSmall, 85 + 94 * e, 176, kRightMid, kPalMagenta);
}

void draw_fuel_flow(DuDrawKit& k, const EngineInputs& in, const Engine& v) {
    const int e = v.e;
    const bool held = in.g_fuel_flow_switch != kFuelFlowRate;   // RESET or USED held against the spring
    k.rect(kPalWhite, 21.5f + 104 * e, 260, 43, 18);
    if (e == 0) {
        if (held) {
            k.text("FUEL", kSmall, 96, 265, kMid, kPalCyan);
            k.text("USED", kSmall, 96, 275, kMid, kPalCyan);
        } else {
            k.text("FF", kSmall, 96, 270, kMid, kPalCyan);
        }
    }
    // In thousands of the selected unit, whichever branch sets it.
    double value;
    if (held) {
        // Fuel used is held in kilograms and the flow token arrives in pounds, so this branch
        // divides for pounds and the other multiplies for kilograms. UNIT set means pounds.
        value = in.g_fuel_used[e] / (in.g_options.UNIT ? kKgPerPound : 1.0) / 1000.0;
    } else {
        double f = in.tok(e == 0 ? kTokEngine1FuelFlow : kTokEngine2FuelFlow);
        // The marker skips the flutter and its floor at 0, so it stays negative and the value < 0
        // test below blanks the digits. Flooring it would show a flow of 0.00 instead.
        if (f != kNoValue) {
            const double n1 = in.tok(e == 0 ? kTokEngine1N1 : kTokEngine2N1);
            // 300 at 20 % N1 and 150 at 100 %: an offset of 3 moves the flow by 2.5 pounds per
            // hour at the first and by 5 at the second.
            const double divisor =
                kFuelFlutterDivisorAtIdle - kFuelFlutterDivisorFall * (n1 - kFlutterN1Low) / kFlutterN1Span;
            f = std::max(0.0, v.flutter / divisor * kFuelFlutterGain + f);
        }
        if (!in.g_options.UNIT) f *= kKgPerPound;
        value = f / 1000.0;
    }
    // The box and caption are already drawn, so a missing value leaves an empty box.
    if (!v.valid || !std::isfinite(value) || value < 0.0 || in.g_eec_delay_36[e] >= 1) return;
    char buf[32];
    print(buf, "%.2f", value);
    // Keeps the text to four characters: 9.99 stays, 12.34 becomes 12.3. Testing the printed text
    // also catches 9.996, which prints as 10.00 and is redone as 10.0.
    if (std::strlen(buf) > 4) print(buf, "%.1f", value);
    k.text(buf, kDigits, 65 + 104 * e, 270, kRightMid, kPalWhite);
}

void draw_oil_and_vibration(DuDrawKit& k, const EngineInputs& in, const Engine& v, bool side_ready) {
    const int e = v.e;
    const float X = e == 0 ? 70.0f : 121.0f;
    char buf[32];
    // Pointers and digits have different conditions: pointers need the engine control powered,
    // digits need the display side ready instead. Either can therefore show without the other.
    const bool pointers = v.valid && in.g_eec_delay_54[e] < 1;
    const bool digits = in.g_eec_delay_54[e] < 1 && side_ready;

    // Oil pressure, then temperature: the scale's white and amber parts, its red and amber ticks, the caption,
    // the pointer and the readout, in the value's colour.
    const double p = v.oil_p;
    const int32_t lever = e == 0 ? in.Engine_1_Start_Lever_Status : in.Engine_2_Start_Lever_Status;
    // Arms the low pressure colours: starter off, lever at idle or beyond, and a running engine
    // past its run delay. This keeps the normal low pressure of a start from showing red.
    const bool c = !v.starter && lever >= kStartLeverIdle && (!v.burning || in.g_eng_run_delay[e] < 1);
    // Red is tested first because the amber range includes it: 8 psi is red, 25 amber and 35
    // white.
    const int32_t pc = v.oil_p_ok && p <= kOilPressureRed && c     ? kPalRed
                       : v.oil_p_ok && p <= kOilPressureAmber && c ? kPalAmber
                                                                   : kPalWhite;
    const double t = v.oil_t;
    const int32_t tc = t >= kOilTempRed ? kPalRed : t >= kOilTempAmber ? kPalAmber : kPalWhite;
    // The tick heights come from the same formulas as the pointers, so change them together.
    // Pressure runs from y 336 at 10 psi to 294 at 110, putting amber 30 psi at 336 - 20 / 100 *
    // 42 = 327.6. Temperature runs from 401 at 0 to 359 at 177, putting amber 160 at 363.03.
    const struct {
        float white_top, white_bottom, amber_top, amber_bottom, red_tick, amber_tick;
        const char* caption;
        float caption_y, box_y;
        double value;
        bool ok;
        float pointer_y;
        int32_t colour;
    } scales[2] = {
        {294, 327.6f, 327.6f, 335, 336, 327.6f, "PRESS", 312, 308, p, v.oil_p_ok,
         float(336.0 - (std::clamp(p, kOilPressureScaleLow, kOilPressureScaleHigh) - kOilPressureScaleLow) /
                               kOilPressureScaleSpan * kScaleLength),
         pc},
        {363.0339f, 400, 359, 363.0339f, 359, 363.0339f, "TEMP", 377, 373, t, v.oil_t_ok,
         float(401.0 - std::clamp(t, kOilTempScaleLow, kOilTempScaleHigh) / kOilTempScaleHigh * kScaleLength), tc},
    };
    for (const auto& sc : scales) {
        k.line(kPalWhite, X, sc.white_top, X, sc.white_bottom);
        k.line(kPalAmber, X, sc.amber_top, X, sc.amber_bottom);
        oil_ticks(k, e, sc.red_tick, sc.amber_tick);
        if (e == 0) {
            k.text("OIL", kSmall, 96, sc.caption_y, kMid, kPalCyan);
            k.text(sc.caption, kSmall, 96, sc.caption_y + 10, kMid, kPalCyan);
        }
        if (pointers && sc.ok) pointer(k, e, sc.pointer_y, sc.colour);
        // buf is overwritten on each pass, which works because readout draws the text before it
        // returns.
        print(buf, "%.0f", sc.value);
        readout(k, e, sc.box_y, sc.box_y + 9, sc.colour, false, digits && sc.ok ? buf : nullptr, sc.colour);
    }

    // Oil quantity.
    if (e == 0)
        k.text(in.g_options.OilStyle == kOilStylePercent ? "OIL QTY %" : "OIL QTY", kSmall, 96, 422, kMid, kPalCyan);
    const double q = v.oil_q;
    const int32_t style = in.g_options.OilStyle;
    // A full tank reads 23 quarts, 22 litres (21.758 rounded) or 99 percent. An unknown style
    // falls to percent, though the caption adds its % sign for style 2 alone.
    const double shown = style == kOilStyleQuarts   ? q * kOilQuarts
                        : style == kOilStyleLitres ? q * kOilQuarts * kLitresPerQuart
                                                   : q * kOilPercent;
    print(buf, "%.0f", shown);
    // The limit applies to the fraction, so it is the same in each style: 0.2 is 4.6 quarts and
    // already prints as 5.
    const bool low = v.oil_q_ok && q <= kOilQuantityLow;
    readout(k, e, 413, 422, kPalWhite, low, v.oil_q_ok ? buf : nullptr, low ? kPalBackground : kPalWhite);
    if (low) {
        if (e == 0)
            k.text("LO", kSmall, 38, 422, kRightMid, kPalWhite);
        else
            k.text("LO", kSmall, 154, 422, kLeftMid, kPalWhite);
    }

    // Vibration.
    k.line(kPalWhite, X, 447, X, 489);
    if (e == 0)
        k.line(kPalWhite, 70, 455.4f, 73, 455.4f);
    else
        k.line(kPalWhite, 121, 455.4f, 118, 455.4f);
    if (e == 0) k.text("VIB", kSmall, 94, 470, kMid, kPalCyan);
    const bool vib_shown = v.valid && side_ready && v.vib_ok;
    // The pointer stops at 5 while the digits go on to 9.9. A vibration of 4 stands at 489 - 4 / 5
    // * 42 = 455.4, the height of the tick drawn above.
    if (vib_shown)
        pointer(k, e, float(489.0 - std::clamp(v.vib, 0.0, kVibScaleHigh) / kVibScaleHigh * kScaleLength), kPalWhite);
    // Strictly above 4: a reading of exactly 4 on the tick keeps the plain box.
    const bool high = v.vib_ok && v.vib > kVibHigh;
    print(buf, "%.1f", v.vib_ok ? std::clamp(v.vib, 0.0, kVibShownMax) : 0.0);
    readout(k, e, 461, 470, kPalWhite, high, vib_shown ? buf : nullptr, high ? kPalBackground : kPalWhite);
}

// ---- Top line, autoland, alert columns ---------------------------------------------------------------

const char* const kModeDoubleDerate[kThrustLimitModeCount] = {
    "----", "TO", "TO 1", "TO 2", "D-TO", "D-TO 1", "D-TO 2", "CLB",
    "CLB 1", "CLB 2", "CRZ", "G/A", "CON", "Q-CLB", "TO B", "A/T LIM"};
// Both tables are indexed by the value of ThrustLimitMode, so their order must follow that enum.
// Here the derated takeoff modes collapse into R-TO and the two reduced climbs into R-CLB.
const char* const kModeSingle[kThrustLimitModeCount] = {
    "----", "TO", "R-TO", "R-TO", "R-TO", "R-TO", "R-TO", "CLB",
    "R-CLB", "R-CLB", "CRZ", "G/A", "CON", "Q-CLB", "TO B", "A/T LIM"};

// A temperature rounded half away from zero, with its sign when above 0.
void signed_degrees(char (&buf)[32], double t) {
    // Rounding to an integer before the sign is chosen means -0.4 prints as 0 and not as -0; 2.5
    // gives +3 and -2.5 gives -3. The clamp keeps the result inside a 32-bit long.
    const long r = std::lround(std::clamp(t, -1e6, 1e6));
    std::snprintf(buf, sizeof buf, r > 0 ? "+%ld" : "%ld", r);
}

void draw_top_line(DuDrawKit& k, const EngineInputs& in, int32_t side) {
    k.text("TAT", kSmall, 32, 18, kRightMid, kPalCyan);
    k.text("C", kSmall, 56, 19, kLeftMid, kPalWhite);
    char buf[32];
    // side must be 0 or 1; draw_engine_display has already limited it.
    const double tat = in.g_tat[side];
    if (tat != kNoValue && std::isfinite(tat)) {
        signed_degrees(buf, tat);
        k.text(buf, kLarge, 56, 18, kRightMid, kPalWhite);
    }
    // Manual N1 setting outranks any limit mode. The range test in the last branch keeps an
    // out-of-range mode from indexing past the text tables.
    if (in.g_n1_set_mode != kN1SetAuto) {
        k.text("MAN", kLarge, 96, 18, kMid, kPalGreen);
    } else if (in.g_n1_limit_mode == ThrustLimitMode::kAtLimit) {
        k.rect(kPalWhite, 71, 9, 57, 16);
        k.text("A/T LIM", kLarge, 100, 18, kMid, kPalWhite);
    } else if (in.g_n1_limit_mode >= ThrustLimitMode::kNone && in.g_n1_limit_mode < ThrustLimitMode::kAtLimit) {
        const char* const* texts = in.g_options.DU_DoubleDerate ? kModeDoubleDerate : kModeSingle;
        k.text(texts[static_cast<int32_t>(in.g_n1_limit_mode)], kLarge, 96, 18, kMid, kPalGreen);
    }
    const double sel = in.g_assumed_temp;
    if (sel != kNoAssumedTemp && std::isfinite(sel)) {
        // The assumed temperature turns to Fahrenheit when UNIT is set and UNIT_OAT does not
        // override it: 40 C shows as +104 F. The TAT above stays in C.
        const bool fahrenheit = in.g_options.UNIT && !in.g_options.UNIT_OAT;
        signed_degrees(buf, fahrenheit ? sel * 9.0 / 5.0 + 32.0 : sel);
        k.text(fahrenheit ? "F" : "C", kSmall, 160, 19, kLeftMid, kPalGreen);
        k.text(buf, kLarge, 160, 18, kRightMid, kPalGreen);
    }
}

void draw_autoland(DuDrawKit& k, const EngineInputs& in) {
    // Without the option, or after a cancel, neither the alerts nor RECALL are drawn.
    if (!in.g_options.FailOperatrionalAutoland || in.g_autoland_cancel_recall == kAutolandCancelled) return;
    // The two alerts share one position, so the more severe one hides the other; RECALL has its
    // own line below and does not depend on them.
    if (in.g_no_autoland_alert)
        k.text("NO AUTOLAND", kAutoland, 210, 170, gfx::kAlignLeftTop, kPalAmber);
    else if (in.g_land2_alert)
        k.text("NO LAND 3", kAutoland, 210, 170, gfx::kAlignLeftTop, kPalAmber);
    if (in.g_autoland_recall_timer > 0) k.text("RECALL", kMedium, 210, 190, gfx::kAlignLeftTop, kPalWhite);
}

void draw_alert_columns(DuDrawKit& k, const EngineInputs& in) {
    // One column per engine, 72 pixels apart.
    for (int i = 0; i < 2; ++i) {
        const float left = 203.0f + 72.0f * i, xc = 237.0f + 72.0f * i;
        k.fill_rect(kPalGrey, left + 19, 10, 31, 12);
        char buf[32];
        std::snprintf(buf, sizeof buf, "ENG %d", i + 1);
        k.text(buf, kSmall, 238 + 72 * i, 17, kMid, kPalCyan);
        k.rect(kPalGrey, left, 22, 68, 121);
        for (float y : {46.0f, 70.0f, 94.0f, 118.0f}) k.line(kPalGrey, left, y, left + 67, y);
        const int32_t count = in.g_eng_alert_delay[i];
        // A running count lights the rows in the last part of each second, from remainder 10 on; a
        // count of 0 or less stops the flashing.
        const bool flash = count > 0 && count % kFramesPerSecond > kAlertFlashAfter;
        const struct {
            float top;
            bool alert;
            const char* text[2];
            float y[2];
        } rows[5] = {
            {23, in.g_alert_start_valve[i] != 0, {"START VALVE", "OPEN"}, {30, 40}},
            {47, in.g_alert_oil_bypass[i] != 0, {"OIL FILTER", "BYPASS"}, {54, 64}},
            {71, in.g_alert_low_oil[i] != 0, {"LOW OIL", "PRESSURE"}, {78, 88}},
            {95, in.g_alert_eng_response[i] != 0, {"THRUST", nullptr}, {108, 0}},
            {119, false, {nullptr, nullptr}, {0, 0}},
        };
        // A row with an alert is steadily amber with its text. During the lit phase the other
        // rows, including the last one that has no alert of its own, turn amber without text.
        for (const auto& r : rows) {
            if (!r.alert && !flash) continue;
            k.fill_rect(kPalAmber, left + 1, r.top, 66, 22);
            if (!r.alert) continue;
            for (int l = 0; l < 2; ++l)
                if (r.text[l]) k.text(r.text[l], kSmall, xc, r.y[l], kMid, kPalBackground);
        }
    }
}

// ---- Fuel quantity and messages ----------------------------------------------------------------------

struct Tank {
    // Quantity in the unit chosen by the options, as the captions print it without converting.
    double qty;
    bool shown;
    const char* alert;
    float digital_x, cx, cy;
    // Raw fill level for the round gauge's arc, independent of qty.
    double level;
    char text[32];
    long cents;   // the value text as hundredths of thousands
};

void draw_fuel(DuDrawKit& k, const EngineInputs& in, bool side_ready) {
    // LOW is tested before IMBAL, so a main tank that is both shows LOW.
    Tank t[3] = {
        {in.g_fuel_qty_1, !in.g_fuel_qty_fail[0] && side_ready,
         in.g_fuel_low[0] ? "LOW" : in.g_fuel_imbalance == kImbalanceMain1Low ? "IMBAL" : nullptr, 229, 224, 463,
         in.tok(kTokFuelLevelLeft), {}, 0},
        {in.g_fuel_qty_2, !in.g_fuel_qty_fail[1] && side_ready,
         in.g_fuel_low[1] ? "LOW" : in.g_fuel_imbalance == kImbalanceMain1High ? "IMBAL" : nullptr, 309, 294, 463,
         in.tok(kTokFuelLevelRight), {}, 0},
        {in.g_fuel_qty_ctr, !in.g_fuel_qty_fail[2] && side_ready, in.g_fuel_config ? "CONFIG" : nullptr, 269, 259, 419,
         in.tok(kTokFuelLevelCenter), {}, 0},
    };
    bool all_shown = side_ready;
    for (Tank& tk : t) {
        if (!std::isfinite(tk.qty)) tk.shown = false;   // no number: the tank shows as unpowered
        // One hidden tank removes the total too, so a partial sum is never shown as the whole.
        all_shown = all_shown && tk.shown;
        if (!tk.shown) continue;
        // Cuts towards zero to tens: 5678 becomes 5670 and prints as 5.67. The clamp bounds the
        // length of the text.
        const double w = std::trunc(std::clamp(tk.qty, -1e12, 1e12) / kFuelResolution) * kFuelResolution;
        std::snprintf(tk.text, sizeof tk.text, "%.2f", w / 1000.0);
        // Read back from the printed text, 5.67 giving 567, so that the total adds exactly the
        // digits shown.
        tk.cents = std::lround(std::strtod(tk.text, nullptr) * 100.0);
    }
    const bool digital = in.g_options.FuelQTYstyle != 0;
    if (digital) {
        k.titled_frame(kPalCyan, 190, 442, 344, 479, 7, 210, 324);
        k.text(in.g_options.UNIT ? "FUEL QTY-LBS X 1000" : "FUEL QTY-KGS X 1000", kSmall, 267, 443, kMid, kPalCyan);
        for (const Tank& tk : t) {
            if (!tk.shown) continue;
            k.text(tk.text, kLarge, tk.digital_x, 458, kMid, tk.alert ? kPalAmber : kPalWhite);
            if (tk.alert) k.text(tk.alert, kSmall, tk.digital_x, 470, kMid, kPalAmber);
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            const Tank& tk = t[i];
            // Eleven ticks, 180 / 7 = 25.71 degrees apart, span 257.14 degrees, the same as the
            // full arc, so each step is a tenth of the tank. The first, at -128.57 on the dial, is
            // drawing angle 141.43, where the arc below starts.
            for (int n = -5; n <= 5; ++n) radial(k, kPalWhite, tk.cx, tk.cy, n * 180.0 / 7.0, 19, 27);
            const char* caption = i == 0 ? "1" : i == 1 ? "2" : "CTR";
            k.text(caption, kSmall, tk.cx, tk.cy - 10, kMid, kPalCyan);
            if (i == 2) {
                k.text("FUEL", kSmall, tk.cx, tk.cy + 28, kMid, kPalCyan);
                k.text(in.g_options.UNIT ? "LB" : "KG", kSmall, tk.cx, tk.cy + 40, kMid, kPalCyan);
            }
            if (!tk.shown) continue;
            const int32_t c = tk.alert ? kPalAmber : kPalWhite;
            const double w = std::trunc(std::clamp(tk.qty, -1e12, 1e12) / kFuelResolution) * kFuelResolution;
            // Splits the quantity into large thousands and small remainder: 5670 gives 5 and 670.
            // The zero padding matters for 5040, which must read 5 040 and not 5 40.
            const double thousands = std::trunc(w / 1000.0);
            const double rest = std::trunc((w - 1000.0 * thousands) / 10.0) * 10.0;
            char buf[32];
            std::snprintf(buf, sizeof buf, "%d", static_cast<int>(thousands));
            k.text(buf, kLarge, tk.cx - 1, tk.cy - 3, gfx::kAlignRightTop, c);
            std::snprintf(buf, sizeof buf, "%03d", static_cast<int>(rest));
            k.text(buf, kSmall, tk.cx - 4, tk.cy, gfx::kAlignLeftTop, c);
            if (tk.alert) k.text(tk.alert, kSmall, tk.cx, tk.cy + 15, kMid, kPalAmber);
            // A level that is not a number gives an arc of zero length, while the digits still
            // show.
            const double level = std::isfinite(tk.level) ? tk.level : 0.0;
            // Half of the full level, 4194304, sweeps 128.57 degrees and ends at the top tick.
            gfx::draw_arc(k.g, k.pen(c, 4.375f), k.x0 + tk.cx - 24.5f, tk.cy - 24.5f, 49, 49, 141.42857f,
                          float(level / kFuelLevelFull * kFuelArcSweepSevenths / 7.0));
        }
    }
    k.text("TOTAL", kSmall, 220, 497, gfx::kAlignRightBottom, kPalCyan);
    if (all_shown) {
        // With 567, 568 and 12 the sum is 1147: the digital box cuts it to 114 tenths and shows
        // 11.4, while the round gauges print 11.47 rounded as 11.5.
        const long cents = t[0].cents + t[1].cents + t[2].cents;
        // The digital box adds its three texts and cuts the sum to tenths; the round gauges print the sum.
        const double total = digital ? double(cents / 10) / 10.0 : double(cents) / 100.0;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", total);
        k.text(buf, kLarge, 265, 498, gfx::kAlignRightBottom, kPalWhite);
    }
}

void draw_fuel_messages(DuDrawKit& k, const EngineInputs& in) {
    // Each message has its own fixed line, so any combination can show without one covering
    // another.
    if (in.g_fmc_fuel_disagree) k.text("FUEL DISAGREE", kSmall, 344, 489, gfx::kAlignRightTop, kPalAmber);
    if (in.g_fmc_using_rsv_fuel) k.text("USING RSV FUEL", kSmall, 344, 499, gfx::kAlignRightTop, kPalAmber);
    if (in.g_fmc_insufficient_fuel) k.text("INSUFFICIENT FUEL", kSmall, 344, 509, gfx::kAlignRightTop, kPalAmber);
}

// ---- Flap indicator ----------------------------------------------------------------------------------

struct Detent {
    // angle is where the needle points with the flaps at this detent; label_radius moves the label
    // out to clear the ring.
    const char* label;
    double angle;
    float label_radius;
};
// These angles must match the break points of flap_needle_angle: inputs 0, 20, 40, 60, 80, 100,
// 120, 160 and 200 give the nine angles in order. Changing one side alone makes the needle miss
// its mark.
constexpr Detent kDetents[9] = {{"UP", -90, 41}, {"1", -50, 41},  {"2", -10, 41},  {"5", 20, 42},  {"10", 60, 42},
                                {"15", 90, 43},  {"25", 120, 43}, {"30", 150, 43}, {"40", 180, 43}};

void draw_flaps(DuDrawKit& k, const EngineInputs& in, bool side_ready) {
    const float cx = 260, cy = 293, x = k.x0;
    gfx::draw_ellipse(k.g, k.pen(kPalGrey, 2.625f), x + 210, 243, 100, 100);
    gfx::draw_ellipse(k.g, k.pen(kPalGrey), x + 247, 280, 26, 26);
    gfx::draw_arc(k.g, k.pen(kPalGrey), x + 226, 259, 68, 68, 180, 270);
    k.text("FLAPS", kSmall, 222, 310, gfx::kAlignLeftTop, kPalCyan);
    for (const Detent& d : kDetents) {
        // Each detent is a block between radius 33 and 37, 20 degrees wide at its inner edge and
        // 18 at its outer.
        const gfx::PointF q[4] = {dial_point(cx, cy, 33, d.angle - 10), dial_point(cx, cy, 37, d.angle - 9),
                                  dial_point(cx, cy, 37, d.angle + 9), dial_point(cx, cy, 33, d.angle + 10)};
        k.polygon(kPalWhite, q, 4);
        gfx::PointF l = dial_point(cx, cy, d.label_radius, d.angle);
        k.text(d.label, kSmall, l.x, l.y, kMid, kPalWhite);
    }
    // Without power or a ready side the scale and the empty boxes remain, but no needle and no
    // message is drawn.
    const bool powered = in.g_flap_electronics_powered && side_ready;
    if (powered) {
        // The left needle is drawn last and has the same shape, so with the flaps together L
        // covers R; a split shows both.
        const struct {
            double value;
            const char* letter;
        } needles[2] = {{in.g_te_flap_right, "R"}, {in.g_te_flap_left, "L"}};
        for (const auto& n : needles) {
            if (!std::isfinite(n.value)) continue;
            // Moves the origin to the dial centre before rotating, so the needle can be described
            // pointing straight up around (0, 0).
            gfx::translate_transform(k.g, x + cx, cy);
            gfx::rotate_transform(k.g, float(flap_needle_angle(n.value)));
            const gfx::PointF p[5] = {{0, -32}, {5, -22}, {5, -12}, {-5, -12}, {-5, -22}};
            gfx::fill_polygon(k.g, k.brush(kPalWhite), p, 5);
            gfx::draw_line(k.g, k.pen(kPalBackground, 1.0f), 0, -32, 0, -26);
            gfx::draw_string(k.g, n.letter, k.font(kSmall), 0, -17, kMid, k.brush(kPalBackground));
            // Puts the kit's transform back; without it the second needle would be moved and
            // turned on top of the first, and so would all later drawing.
            k.rescale();
        }
    }
    // With the relief box the row holds three boxes, so the first two move 27 pixels left to make
    // room.
    const bool relief_box = in.g_options.DU_FlapLoadRelief != 0;
    const float transit_x = relief_box ? 179 : 206, ext_x = relief_box ? 235 : 262;
    for (float bx : {transit_x, ext_x}) k.rect(kPalGrey, bx, 347, 52, 26);
    if (relief_box) k.rect(kPalGrey, 291, 347, 52, 26);
    if (!powered) return;
    // pos and target are compared by index, so both lists must keep the same order.
    const double pos[4] = {in.g_le_flap_left, in.g_le_flap_right, in.g_le_slat_left, in.g_le_slat_right};
    const double target[4] = {in.g_le_flap_left_goal, in.g_le_flap_right_goal, in.g_le_slat_left_goal,
                              in.g_le_slat_right_goal};
    bool moving = false, extended = true;
    for (int i = 0; i < 4; ++i) {
        // Exact comparison: any remaining difference counts as transit, so a device must land
        // precisely on its goal to end it.
        if (pos[i] != target[i]) moving = true;
        // Written as a negated test so that a goal that is not a number also clears extended.
        if (!(target[i] > 0.0)) extended = false;
    }
    auto box = [&](float bx, int32_t fill, const char* a, const char* b) {
        k.fill_rect(fill, bx + 1, 348, 50, 24);
        k.text(a, kSmall, bx + 26, 356, kMid, kPalBackground);
        k.text(b, kSmall, bx + 26, 366, kMid, kPalBackground);
    };
    // Transit excludes EXT, so EXT means that each device stands at a goal above 0. With all of
    // them retracted both boxes stay empty.
    if (moving) box(transit_x, kPalAmber, "LE FLAPS", "TRANSIT");
    if (!moving && extended) box(ext_x, kPalGreen, "LE FLAPS", "EXT");
    if (relief_box && in.g_flap_relief_level) box(291, kPalAmber, "LOAD", "RELIEF");
}

}  // namespace

// Piecewise linear and continuous at its break points, so the needle does not jump: 30 gives -90 +
// 60 - ... no step, simply -30, and 50 gives -10 + 15 = 5. Nothing is clamped, so values below 0
// or above 200 run past the marks, and the caller filters out NaN.
double flap_needle_angle(double v) {
    if (v < 20) return -90 + 2 * v;
    if (v < 40) return -50 + 2 * (v - 20);
    if (v < 60) return -10 + 1.5 * (v - 40);
    if (v < 80) return 20 + 2 * (v - 60);
    if (v < 100) return 60 + 1.5 * (v - 80);
    if (v < 120) return 90 + 1.5 * (v - 100);
    if (v < 160) return 120 + 0.75 * (v - 120);
    return 150 + 0.75 * (v - 160);
}

// Returns without drawing for a unit outside 0 to 3 or a null surface. source_side is limited to 0
// or 1 because it indexes the two-sided records.
void draw_engine_display(gfx::Graphics g, int32_t unit, int32_t, int32_t source_side, int32_t half) {
    if (unit < 0 || unit > 3 || !g) return;
    const int32_t side = source_side < 0 ? 0 : source_side > 1 ? 1 : source_side;
    // The records change on the simulator's thread: the call copies what it reads under the state lock (the kit
    // takes the unit's palette and size there too) and draws from the copy after.
    static thread_local EngineInputs in;
    // Optional because the kit must be built inside the locked block yet live on after it for the
    // drawing.
    std::optional<DuDrawKit> kit;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        engine_inputs_take(in);
        kit.emplace(g, unit, half);
    }
    DuDrawKit& k = *kit;
    // The readiness comes from the side that supplies the data, not from the unit being drawn.
    const bool side_ready = in.g_deu_ready[side] != 0;
    draw_top_line(k, in, side);
    for (int e = 0; e < 2; ++e) {
        const Engine v = engine_values(in, e);
        draw_n1_dial(k, in, v);
        draw_egt_dial(k, in, v);
        // Fuel flow is drawn in both cases; this flag governs N2, oil and vibration.
        if (in.g_engine_secondary_shown) draw_n2_dial(k, in, v);
        draw_fuel_flow(k, in, v);
        if (in.g_engine_secondary_shown) draw_oil_and_vibration(k, in, v, side_ready);
    }
    draw_fuel(k, in, side_ready);
    draw_autoland(k, in);
    draw_flaps(k, in, side_ready);
    draw_alert_columns(k, in);
    draw_fuel_messages(k, in);
}
