// The ND's alert texts, runway awareness, the map-option column on the left with the radar, TCAS and terrain
// states, the FMC source and the two centre messages.
#include <cmath>
#include <cstdio>

#include "base/geodesy.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/radios/transponder_panel_records.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "controls/radios/wxr_panel_records.h"
#include "controls/warning_panel_records.h"
#include "displays/du_map_layers.h"
#include "displays/map_geometry.h"
#include "displays/nd/nd_draw_inputs.h"
#include "displays/nd/nd_frame.h"
#include "displays/nd/nd_inputs.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_messages.h"
#include "sim/magvar.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/pws_records.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_records.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/nd_nearby.h"
#include "systems/radio_panels.h"

namespace gfx = plat::gfx;

namespace nd {

// Writes feet as rounded hundreds with at least three places and returns false, leaving the buffer
// untouched, when the value is not finite or beyond 49999 either way. Callers must skip the text
// then.
bool peak_text(double feet, char* out, size_t size) {
    if (!std::isfinite(feet) || std::trunc(feet) < -49999.0 || std::trunc(feet) > 49999.0) return false;
    const double hundreds = feet / 100.0, whole = std::floor(hundreds);
    // Exactly half a hundred rounds down: 1250 gives 012 and 1251 gives 013. Since the whole part
    // is a floor, -150 gives -02 and -149 gives -01.
    std::snprintf(out, size, "%03d", int(whole) + (hundreds - whole > 0.5 ? 1 : 0));
    return true;
}

// The rule of peak_colour with the ADIRUs and the gear lever given, so the ND draws it from its copy.
template <class Adirus>
int32_t peak_colour_of(double e, const Adirus& adiru, uint8_t gear_lever) {
    // The first ADIRU with a valid altitude is used, the second only in its place. With neither
    // there is nothing to compare against, and the peak is green.
    const int s = adiru[0].altitude_valid ? 0 : adiru[1].altitude_valid ? 1 : -1;
    if (s < 0) return kPalGreen;
    const double a = adiru[s].altitude;
    // The gear lever sets how far below the aircraft amber begins: 500 feet at lever 0, 250 at
    // lever 1, otherwise 1000. At 5000 feet a peak of 4400 is green with lever 0 but amber with
    // lever 2.
    if (e < a - 1000.0 || (e < a - 500.0 && gear_lever == 0) || (e < a - 250.0 && gear_lever == 1))
        return kPalGreen;
    // The upper limit is strict, so a peak exactly 2000 feet above the aircraft is already red.
    return e < a + 2000.0 ? kPalAmber : kPalRed;
}

// Reads the live records, unlike the drawing below, which passes its copies to the same rule.
int32_t peak_colour(double e) { return peak_colour_of(e, g_adiru, g_gear_lever); }

namespace {

// Vertical shifts for the left column, added to fixed y values: b for the lower rows, b2 for the
// failure rows higher up.
struct Column {
    float b, b2;
};

Column column(const Frame& f) {
    // Layouts other than the expanded one sit 60 higher. With the VSD, b2 gives back 100 of the
    // lift: in the expanded layout b is -150 and b2 is -50, so TERR FAIL moves from 225 to 175
    // only.
    const float b = f.kind == kKindExpanded ? f.vsd_shift : f.vsd_shift - 60;
    return {b, f.vsd_shift != 0 ? b + 100 : b};
}

uint8_t selected(int32_t panel, uint8_t one, uint8_t two) { return panel == 0 ? one : two; }

// Shares its corner with the WINDSHEAR text, which draw_nd paints earlier. The background is as
// wide as the measured text and ends at the same right edge.
void alert_text(const Frame& f, const char* s, int32_t entry) {
    const gfx::SizeF size = gfx::measure_string(f.g, s, f.kit->font(12.6f));
    f.fill_rect(kPalBackground, f.right + 345 - size.width, 205, size.width, size.height);
    f.text(s, 12.6f, f.right + 345, 206, gfx::kAlignRightTop, entry);
}

void runway_awareness(const Frame& f) {
    const DrawInputs& in = *f.in;
    if (!f.map_or_expanded()) return;
    // One text at a time: the taxiway alert hides the short runway alert.
    const char* s = in.g_on_taxiway_alert ? "ON TAXIWAY" : (in.g_short_runway_alert || in.g_short_runway_alert_2) ? "SHORT RUNWAY" : nullptr;
    if (s) f.text(s, 45.0f, f.cx, 262.5f, gfx::kAlignCentre, kPalAmber);
}

// Each option has its own row, 10 units apart, so one that is off leaves a gap and the others do
// not move.
void map_options(const Frame& f, const Column& c) {
    const DrawInputs& in = *f.in;
    if (f.mode != NdMode::kMap && f.mode != NdMode::kPlan) return;
    const float x = f.x0 + 8;
    if (selected(f.panel, in.EFIS_1_ND_ARPT, in.EFIS_2_ND_ARPT)) f.boxed("ARPT", 9.5f, x, c.b + 380, kPalCyan, 1);
    if (selected(f.panel, in.EFIS_1_ND_WPT, in.EFIS_2_ND_WPT)) f.boxed("WPT", 9.5f, x, c.b + 390, kPalCyan, 1);
    if (selected(f.panel, in.EFIS_1_ND_STA, in.EFIS_2_ND_STA)) f.boxed("STA", 9.5f, x, c.b + 400, kPalCyan, 1);
}

void radar_mode(const Frame& f, const Column& c) {
    const DrawInputs& in = *f.in;
    if (!in.g_efis_wxr[f.panel] || !f.map_or_expanded()) return;
    const float x = f.x0 + 7;
    const WxrMode mode = in.g_wxr_mode[f.panel];
    // Control value 0 replaces the mode's name by TEST, but the tilt below still follows the mode
    // itself.
    const char* s = in.g_wxr_control == 0          ? "TEST"
                    : mode == WxrMode::kWxA ? "WX-A"
                    : mode == WxrMode::kWxM ? "WX-M"
                                            : "MAP";
    f.boxed(s, 12.6f, x, c.b + 411, kPalCyan);
    if (mode == WxrMode::kWxM) {
        char tilt[16];
        // Whole degrees with at least two places, so 3.4 is shown as 03 followed by the letter o.
        std::snprintf(tilt, sizeof tilt, "%02.0fo", in.g_wxr_tilt[f.panel]);
        f.boxed(tilt, 12.6f, x, c.b + 425, kPalCyan);
    }
    // Gain 3 is the one setting without a text; any other value shows VAR.
    if (in.g_wxr_gain[f.panel] != 3) f.boxed("VAR", 12.6f, x, c.b + 439, kPalCyan);
}

// The four intruders of the TCAS test around the aircraft, placed on the map by bearing and distance.
void tcas_test_pattern(const Frame& f) {
    // Needs a valid aircraft position, which tcas_state checks before calling.
    const DrawInputs& in = *f.in;
    LatLon pos = in.g_position;
    auto place = [&](double a, double d) {
        double bearing = f.map_heading + a;
        // gc_destination needs a true bearing, and the projection turns it back. With map heading
        // 100 magnetic, a = 90 and variation 10, the point is set out at 180 true; projecting adds
        // 10 and takes off 100, which leaves 90, to the right of the aircraft.
        if (in.g_heading_is_magnetic) bearing -= magvar_at(&pos);   // a true map needs no variation
        const LatLon p = gc_destination(&pos, bearing, d);
        return map_view_project_plan(in.view, p);
    };
    MapPoint p = place(90, 2);
    float x = float(p.x), y = float(p.y);
    f.fill_rect(kPalRed, x - 6, y - 6, 12, 12);
    f.text("+02", 9.5f, x, y - 14, gfx::kAlignCentre, kPalRed);
    p = place(-90, 2);
    x = float(p.x), y = float(p.y);
    gfx::fill_ellipse(f.g, f.kit->brush(kPalAmber), x - 6, y - 6, 12, 12);
    f.text("-02", 9.5f, x, y + 16, gfx::kAlignCentre, kPalAmber);
    // Arrow pointing up, since y grows downwards and its head is at y - 6. The arrow of the last
    // intruder has its head at y + 6 and points down.
    f.line(kPalAmber, x + 14, y - 6, x + 14, y + 6);
    f.line(kPalAmber, x + 10, y - 3, x + 14, y - 6);
    f.line(kPalAmber, x + 14, y - 6, x + 18, y - 3);
    p = place(-30, 3.6);
    x = float(p.x), y = float(p.y);
    const gfx::PointF open[] = {{x, y - 6}, {x + 5, y}, {x, y + 6}, {x - 5, y}};
    f.outline(kPalWhite, open, 4);
    f.text("+10", 9.5f, x, y - 14, gfx::kAlignCentre, kPalWhite);
    p = place(30, 3.6);
    x = float(p.x), y = float(p.y);
    const gfx::PointF solid[] = {{x, y - 7}, {x + 6, y}, {x, y + 7}, {x - 6, y}};
    f.fill(kPalWhite, solid, 4);
    f.text("-10", 9.5f, x, y + 16, gfx::kAlignCentre, kPalWhite);
    f.line(kPalWhite, x + 14, y - 6, x + 14, y + 6);
    f.line(kPalWhite, x + 10, y + 3, x + 14, y + 6);
    f.line(kPalWhite, x + 14, y + 6, x + 18, y + 3);
}

// Three cases in order: a test on a working TCAS, normal operation, and what remains, which is a
// failure, an IRS not navigating or traffic switched off. The first two return, so the end of the
// method sees only the third.
void tcas_state(const Frame& f, const Column& c) {
    const DrawInputs& in = *f.in;
    const float x = f.x0 + 8, y1 = c.b + 453, y2 = c.b + 467;
    const bool test = in.g_tcas_test_timer >= 0, moe = f.map_or_expanded();
    const bool tfc = selected(f.panel, in.EFIS_1_TFC, in.EFIS_2_TFC) != 0;
    LatLon pos = in.g_position;
    if (test && !in.g_tcas_failed) {
        f.boxed("TCAS TEST", 9.5f, x, y1, kPalCyan);
        if (f.irs_mode == IrsState::kNavigating && latlon_valid(&pos) && moe) tcas_test_pattern(f);
        return;
    }
    if (!test && !in.g_tcas_failed && f.irs_mode == IrsState::kNavigating && in.g_ipc_traffic_enabled) {
        // Standby alone shows nothing here; it becomes TCAS OFF when traffic is selected on a map
        // that could show it. A reply selector at 0 shows it in every mode.
        if (in.Transponder_Reply_Selector_Status == 0 || (tfc && in.g_tcas_mode == TcasMode::kStandby && moe)) {
            f.boxed("TCAS", 12.6f, x, y1, kPalAmber);
            f.boxed("OFF", 12.6f, x, y2, kPalAmber);
        } else if (in.g_tcas_mode != TcasMode::kStandby) {
            if (tfc && moe) f.boxed("TFC", 9.5f, x, y1, kPalCyan);
            // Independent of the traffic selection, so TA ONLY can stand in the second row with
            // the first one empty.
            if (in.g_tcas_mode == TcasMode::kTaOnly || in.g_tcas_below_1000) f.boxed("TA ONLY", 9.5f, x, y2, kPalCyan);
        }
        return;
    }
    if (!moe) return;
    // A test can only get here together with a TCAS failure; the test text then takes the place of
    // the failure text, in the larger size.
    if (test) {
        f.boxed("TCAS TEST", 12.6f, x, y1, kPalCyan);
    } else {
        f.boxed("TCAS", 12.6f, x, y1, kPalAmber);
        f.boxed("FAIL", 12.6f, x, y2, kPalAmber);
    }
}

void terrain_state(const Frame& f, const Column& c) {
    const DrawInputs& in = *f.in;
    const bool moe = f.map_or_expanded();
    LatLon pos = in.g_position;
    const bool pos_ok = latlon_valid(&pos);
    // Goes before the inhibit and the self-test, so on a map a failure or a missing position hides
    // both of them.
    if (moe && (f.irs_mode != IrsState::kNavigating || in.g_terrain_fail || !pos_ok)) {
        f.boxed("TERR FAIL", 12.6f, f.x0 + 8, c.b2 + 225, kPalAmber);
        return;
    }
    if (in.g_gpws_test_long_timer <= 0) {
        // Shown in every ND mode, while TERR below needs a map mode, a navigating IRS and a valid
        // position.
        if (in.g_gpws_inhibit[kInhibitTerr].lever == 1) {
            f.boxed("TERR INHIBIT", 12.6f, f.x0 + 8, c.b2 + 225, kPalAmber);
        } else if (f.irs_mode == IrsState::kNavigating && pos_ok && in.g_efis_terr[f.panel] && moe &&
                   f.adiru != IrsTestState::kFaultLights) {
            // Uses the row where radar_mode writes its mode, so the later call paints over the
            // earlier one. The peaks use the rows of tilt and VAR in the same way.
            f.boxed("TERR", 12.6f, f.x0 + 7, c.b + 411, kPalCyan, -1);
            // The timer is 0 or negative here, and exactly 0 still keeps the peaks off. A peak
            // that peak_text refuses just leaves its row alone.
            if (in.g_gpws_test_long_timer < 0) {
                char s[16];
                const double high = in.g_terrain_highest[f.panel], low = in.g_terrain_lowest[f.panel];
                if (peak_text(high, s, sizeof s)) f.boxed(s, 12.6f, f.x0 + 7, c.b + 425, peak_colour_of(high, in.g_adiru, in.g_gear_lever), -1);
                if (peak_text(low, s, sizeof s)) f.boxed(s, 12.6f, f.x0 + 7, c.b + 439, peak_colour_of(low, in.g_adiru, in.g_gear_lever), -1);
            }
        }
        return;
    }
    // While the test timer runs, the cursor picks one text at a time. The alerts go to the
    // right-hand corner, the failure and the plain test text to the left column.
    const uint32_t p = in.g_gpws_test_cursor;
    if (kGpwsTestTerrFail.holds(p))
        f.boxed("TERR FAIL", 12.6f, f.x0 + 8, c.b2 + 225, kPalAmber);
    else if (kGpwsTestTerrainWarning.holds(p))
        alert_text(f, "TERRAIN", kPalRed);
    else if (kGpwsTestTerrainCaution.holds(p))
        alert_text(f, "TERRAIN", kPalAmber);
    else if (kGpwsTestObstacleWarning.holds(p))
        alert_text(f, "OBSTACLE", kPalRed);
    else if (kGpwsTestObstacleCaution.holds(p))
        alert_text(f, "OBSTACLE", kPalAmber);
    else
        f.boxed("TERR TEST", 12.6f, f.x0 + 7, c.b + 411, kPalCyan);
}

void failures(const Frame& f, const Column& c) {
    const DrawInputs& in = *f.in;
    if (!f.map_or_expanded()) return;
    const float x = f.x0 + 8;
    // Stands apart from the radar texts below, one row of 14 units above TERR FAIL, so both
    // failures can be read together.
    if (in.g_pws_test_timer > 216) f.boxed("PWS FAIL", 12.6f, x, c.b2 + 211, kPalAmber);
    if (in.g_pws_test_state != WxrTestState::kWxrShown) return;
    f.boxed("WXR", 12.6f, x, c.b + 339, kPalAmber);
    f.boxed(in.g_pws_test_shown ? "TEST" : "FAIL", 12.6f, x, c.b + 353, kPalAmber);
    // One unavailable radar of the two is enough for the extra RT row.
    if (!in.g_wxr_available[0] || !in.g_wxr_available[1]) f.boxed("RT", 12.6f, x, c.b + 367, kPalAmber);
}

void centre_message(const Frame& f) {
    const DrawInputs& in = *f.in;
    // Only one message fits: the navigation performance alert wins over the frequency
    // disagreement, which exists only in APP and VOR.
    const char* s = in.g_fmc_msg.rnp_alert                                                       ? "UNABLE REQD NAV PERF-RNP"
                    : (f.mode == NdMode::kApp || f.mode == NdMode::kVor) && in.g_nd_mode_mismatch[f.panel] ? "EFIS MODE/NAV FREQ DISAGREE"
                                                                                          : nullptr;
    // The distance above the map centre depends on the layout: a centred map at 272 puts the text
    // at 202, an expanded one at 420 puts it at 220.
    if (s) f.text(s, 12.6f, f.cx, f.cy - (f.centred ? 70.0f : 200.0f), gfx::kAlignCentre, kPalAmber);
}

}  // namespace

void draw_alert_text(Frame& f) {
    const DrawInputs& in = *f.in;
    // Handles the real look-ahead alerts; the self-test's versions of the same words come from
    // terrain_state, which runs later and paints in the same corner.
    if (in.g_gpws_alert_code == kGpwsLookaheadWarning || in.g_gpws_alert_code == kGpwsLookaheadCaution)
        alert_text(f, in.g_gpws_obstacle_alert ? "OBSTACLE" : "TERRAIN", in.g_gpws_alert_code == kGpwsLookaheadWarning ? kPalRed : kPalAmber);
}

void draw_annunciations(Frame& f) {
    const DrawInputs& in = *f.in;
    const Column c = column(f);
    runway_awareness(f);
    map_options(f, c);
    // Has to stay before terrain_state, as both write to the same rows and the terrain texts are
    // meant to end up on top.
    radar_mode(f, c);
    tcas_state(f, c);
    // Tests the failure of the FMC actually selected for this pilot, so after switching sides the
    // text follows the other computer. With the VSD it moves from 508 up to 358.
    if ((f.mode == NdMode::kMap || f.mode == NdMode::kPlan) && !in.g_fmc_failed[f.fmc_right ? 1 : 0])
        f.boxed(f.fmc_right ? "FMC R" : "FMC L", 9.5f, f.cx - 100, f.vsd_shift + 508, kPalGreen, -1);
    terrain_state(f, c);
    failures(f, c);
    centre_message(f);
}

}  // namespace nd
