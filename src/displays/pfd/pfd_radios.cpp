// The VOR or ADF blocks in the PFD's lower corners, the ground speed, true airspeed and wind block, and the
// one warning message below the attitude indicator.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "controls/mcp/efis_panel_records.h"
#include "controls/radios/nav_panel_records.h"
#include "displays/nd/nd_inputs.h"
#include "displays/du_radio_texts.h"
#include "displays/pfd/pfd_elements.h"
#include "displays/pfd/pfd_inputs.h"
#include "displays/pfd/pfd_receivers.h"
#include "displays/pfd/pfd_records.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "controls/warning_panel_records.h"
#include "systems/pfd_source_records.h"
#include "systems/speedbrake.h"

namespace gfx = plat::gfx;

namespace {

// Any other selector value matches neither constant, so corner_block draws nothing in that corner
// and erases nothing either.
constexpr uint8_t kSelectVor = 0, kSelectAdf = 2;

// fmod keeps the sign of its input, so negative angles need the extra turn: -30 stays -30 and
// becomes 330, while 370 becomes 10.
double wrap_360(double a) {
    a = std::fmod(a, 360.0);
    return a < 0.0 ? a + 360.0 : a;
}

void small_flag(PfdKit& k, float x, float y, const char* s, float tx, float ty) {
    k.flag_box(x, y, 37, 14);
    k.text(s, kFont10_8, tx, ty, gfx::kAlignCentre, kBrushAmber);
}

// Draws the receiver part and the DME part independently, so a flagged VOR can still show a
// distance. The background is erased first because some receiver states draw no text at all.
void vor_block(PfdKit& k, float bx, int32_t n) {
    const PfdInputs& in = k.in;
    k.fill_rect(kBrushBackground, bx, 480, 50, 45);
    const PfdNavReceiver& r = in.nav[n];
    const char* name = n == 0 ? "VOR 1" : "VOR 2";
    char line[32];
    // The flag wins over the text. A status other than 0 or 3, or a test timer from 1 to 702,
    // leaves the upper part blank.
    if (r.status == 0 || r.test_timer > 702) {
        small_flag(k, bx + 5, 487, name, bx + 24, 495);
    } else if (r.status == 3 && r.test_timer <= 0) {
        k.text(name, kFont10_8, bx + 3, 494, gfx::kAlignLeftBottom, kBrushGreen);
        du_vor_block_text(r.ils, r.signal, r.ident, r.freq, line, sizeof line);
        k.text(line, kFont10_8, bx + 3, 506, gfx::kAlignLeftBottom, kBrushGreen);
    }
    if (in.dme_failed[n]) {
        small_flag(k, bx + 5, 507, n == 0 ? "DME 1" : "DME 2", bx + 24, 515);
        return;
    }
    k.text("DME", kFont9_5, bx + 3, 518, gfx::kAlignLeftBottom, kBrushGreen);
    // Dashes also cover a non-finite distance, so the formatting below gets a real number.
    if (in.dme_dashed || !r.dme_bit() || !std::isfinite(r.dme))
        std::snprintf(line, sizeof line, "---");
    else
        std::snprintf(line, sizeof line, r.dme < 99.95 ? "%.1f" : "%.0f", std::min(r.dme, 1e6));
    k.text(line, kFont10_8, bx + 46, 519, gfx::kAlignRightBottom, kBrushGreen);
}

void adf_block(PfdKit& k, float bx, int32_t n) {
    const PfdInputs& in = k.in;
    k.fill_rect(kBrushBackground, bx, 480, 50, 30);
    const char* name = n == 0 ? "ADF 1" : "ADF 2";
    if (in.g_adf_status[n] == 0 || (!in.g_adf_status_flag[n] && in.g_adf_test_timer[n] > 720)) {
        small_flag(k, bx + 5, 487, name, bx + 24, 495);
        return;
    }
    k.text(name, kFont10_8, bx + 3, 494, gfx::kAlignLeftBottom, kBrushCyan);
    // The ident needs both a non-zero signal and a non-empty string; otherwise the frequency text
    // takes its place.
    const char* line = k.in.adf_signal[n] != 0.0 && k.in.adf_ident[n][0] ? k.in.adf_ident[n] : k.in.adf_freq[n];
    k.text(line, kFont10_8, bx + 3, 506, gfx::kAlignLeftBottom, kBrushCyan);
}

void corner_block(PfdKit& k, const PfdSources& p, bool left) {
    const PfdInputs& in = k.in;
    const uint8_t choice = (left ? in.g_efis_vor_adf_l : in.g_efis_vor_adf_r)[p.s1];
    const float bx = left ? k.x0 + (k.format == 3 ? 85.0f : 5.0f) : k.x0 + (k.format == 3 ? 380.0f : 410.0f);
    const uint8_t sw = in.VHF_NAV_Switch_Status;
    if (choice == kSelectVor)
        vor_block(k, bx, left ? (sw == 2 ? 1 : 0) : (sw == 0 ? 0 : 1));
    else if (choice == kSelectAdf)
        adf_block(k, bx, left ? 0 : 1);
}

// Speed of sound in knots, from the absolute temperature, times Mach: 15 °C at Mach 0.5 gives
// about 331. A temperature below absolute zero makes the root NaN, which ends up as 0. The display
// test returns a fixed 170.
double true_airspeed(const PfdInputs& in, const PfdSources& p) {
    if (in.g_irs_display_test[p.s3] == kIrsDisplayTestValues) return 170.0;
    const double tas = std::sqrt(in.tok(kTokOutsideAirTemp) + 273.15) * in.tok(kTokMach) * 38.967854;
    return std::isfinite(tas) ? std::clamp(tas, 0.0, 999.0) : 0.0;
}

void speed_and_wind(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    if (p.irs_mode != IrsState::kNavigating) return;
    const float bx = k.x0 + (k.format == 3 ? 85.0f : 5.0f), y = k.y0 + 352;
    if (!in.g_adiru[p.s3].air_data_valid) return;
    char s[16];
    k.fill_rect(kBrushBackground, bx, k.y0 + 339, 78, 13);
    const double gs = in.tok(kTokGroundSpeed);
    std::snprintf(s, sizeof s, "%.0f", std::isfinite(gs) ? std::clamp(gs, 0.0, 999.0) : 0.0);
    k.text("GS", kFont9_5, bx + 1, y, gfx::kAlignLeftBottom, kBrushWhite);
    k.text(s, kFont10_8, bx + 37, y + 1, gfx::kAlignRightBottom, kBrushWhite);
    const double tas = true_airspeed(in, p);
    std::snprintf(s, sizeof s, "%.0f", tas);
    k.text("TAS", kFont9_5, bx + 41, y, gfx::kAlignLeftBottom, kBrushWhite);
    k.text(s, kFont10_8, bx + 78, y + 1, gfx::kAlignRightBottom, kBrushWhite);
    const double heading = in.g_pfd_heading[p.pilot];
    // Wind appears only above 101 knots of true airspeed, so the display test's 170 passes this
    // check. The speeds drawn above stay on screen when it fails.
    if (!(tas > 101.0) || !std::isfinite(heading) || heading < 0.0) return;
    const double wind = in.tok(kTokWindDirection) - in.g_tok_heading.value.n, speed = in.tok(kTokWindSpeed);
    if (!std::isfinite(wind) || !std::isfinite(speed)) return;
    const double w = wrap_360(wind);
    std::snprintf(s, sizeof s, "%03.0f", w);
    k.text(s, kFont10_8, bx + 24, y + 13, gfx::kAlignRightBottom, kBrushWhite);
    k.text("/", kFont10_8, bx + 28, y + 13, gfx::kAlignCentreBottom, kBrushWhite);
    std::snprintf(s, sizeof s, "%.0f", std::clamp(speed, 0.0, 999.0));
    k.text(s, kFont10_8, bx + 32, y + 13, gfx::kAlignLeftBottom, kBrushWhite);
    // Coordinates are now relative to the arrow's centre. The square is erased before the rotation
    // so that it stays upright.
    gfx::translate_transform(k.g, bx + 20, k.y0 + 379);
    k.fill_rect(kBrushBackground, -14, -14, 28, 28);
    // Unrotated, the arrow's head is at the bottom, so a wind from straight ahead (w equal to
    // heading) points down the display.
    gfx::rotate_transform(k.g, float(w - heading));
    k.line(kPenWhite, 0, -10, 0, 10);
    k.line(kPenWhite, 0, 11, -3, 7);
    k.line(kPenWhite, 0, 11, 3, 7);
    k.rescale();
}

}  // namespace

void pfd_draw_radio_blocks(PfdKit& k, const PfdSources& p) {
    corner_block(k, p, true);
    corner_block(k, p, false);
    speed_and_wind(k, p);
}

// Shows one message at most, the first match in the chain, so PULL UP hides all the others. With
// no match nothing is drawn or erased.
void pfd_draw_warnings(PfdKit& k, const PfdSources&) {
    const PfdInputs& in = k.in;
    const int32_t alert = in.g_gpws_alert_code;
    const uint32_t phase = in.g_gpws_test_cursor;
    // The cursor selects a test message only while this timer runs; otherwise its value is
    // ignored.
    const bool test = in.g_gpws_test_long_timer > 0;
    const bool pull_up = (alert >= 1 && alert <= 5) || (alert >= 8 && alert <= 11) ||
                         (test && (kGpwsTestPullUp.holds(phase) || kGpwsTestPullUpAgain.holds(phase)));
    const bool shear_test = test && kGpwsTestWindshear.holds(phase);
    const char* text = nullptr;
    PfdBrush colour = kBrushRed;
    if (pull_up) {
        text = "PULL UP";
    } else if (alert == 0 || in.g_pws_state != 0 || shear_test) {
        text = "WINDSHEAR";
        // Amber remains only for a non-zero g_pws_state other than 2, with neither alert 0 nor the
        // windshear test active.
        if (!(alert == 0 || in.g_pws_state == 2 || shear_test)) colour = kBrushAmber;
    } else if (in.g_speedbrake_alert) {
        text = "SPEEDBRAKE";
    } else if (in.g_raas_max_brakes) {
        text = "MAX REVERSE";
    } else if (in.g_raas_overrun) {
        text = "GO AROUND";
    }
    if (!text) return;
    k.fill_rect(kBrushBackground, int32_t(k.xc - 57), int32_t(k.y0 + 260), 114, 20);
    k.text(text, kFont16_2, k.xc + 1, k.y0 + 271, gfx::kAlignCentre, colour);
}
