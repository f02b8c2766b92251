/*
 * Turns one set of gathered inputs into the HGS record g_hgs that the symbology is drawn from.
 * hgs_compute_step gathers the inputs, applies the ADIRU self-test to them and calls hgs_compute,
 * which first copies the record to g_hgs_previous and then fills it in a fixed order, later steps
 * reading fields that earlier ones wrote. side_inputs settles once which IRS side and which test
 * values apply. Missing data often becomes a sentinel, so readers must test a field before using
 * it. The comparators carry their last agreement times between calls in globals.
 */
#include "hud/hgs_compute.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "base/units.h"
#include "hud/hgs_cues.h"
#include "hud/hgs_data.h"
#include "perf/vref.h"
#include "systems/irs_model.h"
#include "systems/irs_test_hold.h"

uint8_t g_hgs_powered;
uint8_t g_hgs_operational;
int32_t g_hgs_lights_test;
float g_hgs_other_ias, g_hgs_other_pitch, g_hgs_other_roll, g_hgs_alt_2;
// Time of the last update at which each pair agreed; a disagreement is declared from how long ago
// that was.
uint32_t g_hgs_ias_agree_ms, g_hgs_alt_agree_ms, g_hgs_pitch_agree_ms, g_hgs_roll_agree_ms, g_hgs_loc_agree_ms;
int32_t g_pitch_cmp_flash, g_roll_cmp_flash;

namespace {

constexpr float kNoAttitude = -180.0f;
constexpr float kNoSpeed = -1.0f;
constexpr float kNoBaroAlt = -131072.0f;
constexpr float kNoVerticalSpeed = -32769.0f;
constexpr uint32_t kComparatorHoldMs = 5001;
constexpr uint32_t kAttitudeHoldMs = 1500;
constexpr int32_t kCmpFlashUpdates = 180;

// A value the simulator may give as infinite or not a number takes the field's invalid sentinel.
double finite_or(double v, double sentinel) { return std::isfinite(v) ? v : sentinel; }
double wrap(double x) { return normalise_angle_360(x); }
double clampd(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }

bool irs_aligned(const HgsInputs& in, int s) { return in.irs_state[s] >= 4 && in.irs_state[s] <= 6; }
// State 7 counts only once its attitude delay has run out. irs_aligned leaves it out, so the
// fields that test that alone, such as track and ground speed, stay invalid in state 7.
bool irs_ok(const HgsInputs& in, int s) {
    return irs_aligned(in, s) || (in.irs_state[s] == 7 && in.irs_att_delay[s] <= 0);
}
// Valid attitude and air data of side s: aligned, its ADIRU working and no instrument failure.
bool side_valid(const HgsInputs& in, int s) { return irs_ok(in, s) && !in.adiru_failed[s] && !in.instr_fail; }

// The frequency is four BCD digits without the hundreds: 0x1030 is 110.30 and passes with 10 MHz,
// an odd tenth and 0 hundredths; 0x1230 fails on the 12 and 0x1020 on the even tenth. A GLS
// receiver counts as tuned whatever its frequency.
bool loc_tuned(const HgsInputs& in, int n) {
    const HgsNavReceiver& r = in.nav[n];
    if (r.gls) return true;
    uint32_t f = r.frequency_bcd;
    uint32_t mhz = ((f >> 12) & 0xF) * 10 + ((f >> 8) & 0xF);
    uint32_t tenths = (f >> 4) & 0xF, hundredths = f & 0xF;
    return mhz >= 8 && mhz <= 11 && tenths >= 1 && tenths <= 9 && (tenths & 1) && (hundredths == 0 || hundredths == 5);
}

// Countdown thresholds of the NAV TEST: the needles swing one way, then the other, then the flags show.
constexpr int32_t kTestFirstLow = 495, kTestSwing = 548, kTestEnd = 602;

enum class DevKind { kLateral, kVertical };

// One deviation of side k from its source; no value gives the sentinels of the test state.
float deviation(const HgsInputs& in, int k, DevKind kind) {
    const HgsApproachSide& a = in.apch[k];
    const bool lat = kind == DevKind::kLateral;
    const uint8_t display = lat ? a.lat_display : a.vert_display;
    const int32_t source = lat ? a.lat_source : a.vert_source;
    const uint8_t unavail = lat ? a.lat_unavail : a.vert_unavail;
    // The chosen receiver's test flag and countdown; with none the side's own receiver's.
    const int r = a.receiver == 0 || a.receiver == 1 ? a.receiver : k;
    const uint8_t test_flag = lat ? in.nav[r].lat_test : in.nav[r].vert_test;
    const int32_t c = in.nav[r].ils_test_countdown;
    bool has = false;
    double value = 0.0;
    if (display) {
        if (source == 2) {
            if (!unavail) {
                value = lat ? in.ian_lateral_dev : in.ian_vertical_dev;
                has = hgs_fits_field(value);
            }
        } else if (a.receiver == 0 || a.receiver == 1) {
            const HgsNavReceiver& n = in.nav[r];
            bool usable = loc_tuned(in, r);
            // A test overrides the received signal only on a tuned, available receiver: a count of
            // 495 to 548 gives 60, 549 to 602 gives -60, and above 602 no value is set, so a
            // sentinel follows. Below 495 the signal is used.
            if (usable && !unavail && !test_flag && (c > kTestSwing || (c >= kTestFirstLow && c <= kTestSwing))) {
                if (c <= kTestSwing) {
                    has = true, value = 60;
                } else if (c <= kTestEnd) {
                    has = true, value = -60;
                }
            } else if (n.signal != 0.0 && !unavail && (lat ? (n.code_bits & 0x80u) != 0 : n.gs_valid != 0.0)) {
                value = lat ? ((n.flag_bits & 0x4u) ? -n.cdi : n.cdi) : n.gsi;
                has = hgs_fits_field(value);
            }
        }
    }
    if (has) return hgs_field(value);
    // -129 with the test flag set or the count above 602, otherwise -128. Under the same
    // conditions the vertical gives -122 for source 2 and -121 for a receiver, otherwise -120.
    if (lat) return test_flag || c > kTestEnd ? -129.0f : -128.0f;
    if (!test_flag && c <= kTestEnd) return -120.0f;
    return source == 2 ? -122.0f : -121.0f;
}

// Values marked as entered are kept; the rest follow the destination of active route 1 or 2 at
// each update. A route angle of 0 or less leaves the last angle standing.
void runway_data_from_route(const HgsInputs& in) {
    if (in.active_route != 1 && in.active_route != 2) return;
    if (!g_hgs_length_entered) g_hgs_runway_length_ft = in.dest_length_ft;
    if (!g_hgs_elevation_entered) g_hgs_runway_elevation_ft = in.dest_elevation_ft;
    if (!g_hgs_gs_angle_entered && in.route_gs_angle > 0.0) g_hgs_gs_angle_deg = hgs_field(in.route_gs_angle);
}

// Losing power also cancels the clear, the display test and the test state, so that none of them
// is still set when power returns. A clear alone hides the symbology but leaves the HGS available.
void power(const HgsInputs& in) {
    HgsData& h = g_hgs;
    g_hgs_powered = in.powered;
    if (in.powered && !in.failed) {
        g_hgs_available = 1;
        g_hgs_operational = h.clr_selected ? 0 : 1;
    } else {
        g_hgs_available = g_hgs_operational = 0;
        h.clr_selected = 0;
        g_hgs_display_test = 0;
        h.test_active = 0;
    }
}

// Uses on_ground of the previous update, as airspeeds writes the new one later, so the mode
// follows a landing or lift-off one update behind. 0 and 1 are one selection, split into 1 on the
// ground and 0 in the air; 2 and 3 likewise into 3 and 2; others pass unchanged.
void mode(const HgsInputs& in) {
    const bool ground = g_hgs_previous.on_ground != 0;
    int32_t m = in.selected_mode;
    if (m == 0 || m == 1) m = ground ? 1 : 0;
    else if (m == 2 || m == 3) m = ground ? 3 : 2;
    g_hgs.mode = m;
}

struct SideInputs {
    int side;
    double airspeed, baro_alt, vs, slip, heading;
};

// ADIRU and air data tests replace different fields and may both be active. The slip's sign is
// turned first and the test value -115 set after it; aoa_flaps_slip later scales that to about
// -90.6 per cent.
SideInputs side_inputs(const HgsInputs& in) {
    SideInputs s{};
    s.side = in.irs_transfer == 2 ? 1 : 0;
    s.airspeed = in.airspeed[s.side];
    s.baro_alt = in.baro_alt;
    s.vs = in.irs_vs[s.side];
    s.slip = -in.slip;
    s.heading = in.irs_heading;
    if (in.adiru_test[s.side]) {
        s.slip = -115;
        s.vs = -600;
        s.heading = kIrsTestHeading;
    }
    if (in.adc_test[s.side]) {
        s.baro_alt = 10000;
        s.airspeed = 137;
    }
    return s;
}

void airspeeds(const HgsInputs& in, const SideInputs& s) {
    HgsData& h = g_hgs;
    const int side = s.side, other = 1 - side;
    // std::max would turn a value that is not a number into a valid 0, so finiteness is tested
    // first.
    h.ias_kt = side_valid(in, side) && std::isfinite(s.airspeed) ? hgs_field(std::max(0.0, s.airspeed), kNoSpeed)
                                                                 : kNoSpeed;
    if (!side_valid(in, other)) {
        g_hgs_other_ias = kNoSpeed;
    } else {
        double v = side == 1 ? s.airspeed : (in.adc_test[1] ? 137.0 : in.airspeed[1]);
        g_hgs_other_ias = hgs_field(v, kNoSpeed);
    }
    // No data gives 0, not a sentinel, as a negative acceleration is a real value; the trend arrow
    // is not drawn at 0.
    h.accel_ftps2 = irs_aligned(in, side) ? hgs_field(finite_or(in.along_track_accel, 0)) : 0.0f;
    h.on_ground = in.on_ground[0] ? 1 : 0;
    h.vmax_kt = hgs_field(in.vmax);
    h.vmax_manoeuvre_kt = in.vmax != -1 && in.vmax_manoeuvre != -1 ? hgs_field(in.vmax_manoeuvre) : kNoSpeed;
    h.mach = hgs_field(finite_or(in.mach, 0));
    // Knots when mcp_ias is set, otherwise thousandths of Mach: 780 becomes 0.78, which the
    // drawing tells from knots by its being under 1. With neither FCC operational it is -1, which
    // raises SEL SPD in modes 0 and 1.
    if (in.fcc_operational[0] || in.fcc_operational[1])
        h.selected_speed = in.mcp_ias ? hgs_field(in.mcp_speed) : hgs_field(in.mcp_speed / 1000.0);
    else
        h.selected_speed = kNoSpeed;
    if (in.vref == -1) {
        h.vref_plus20_kt = h.vref_kt = 0;
    } else {
        h.vref_kt = hgs_field(in.vref);
        h.vref_plus20_kt = hgs_field(in.vref + 20 - (in.variant == 0 ? 5 : 0));
    }
    const int src = in.source_switch == 2 ? 1 : 0;
    if (!in.radio_side_valid[src] || in.on_ground[src]) {
        h.min_manoeuvre_kt = h.stick_shaker_kt = kNoSpeed;
    } else {
        bool band = in.stick_shaker != -1 && in.min_manoeuvre != -1 && in.min_manoeuvre_shown && in.airborne_settled;
        h.min_manoeuvre_kt = band ? hgs_field(in.min_manoeuvre) : kNoSpeed;
        h.stick_shaker_kt = hgs_field(in.stick_shaker);
    }
    // Two invalid airspeeds are equal at -1 and so keep the timer fresh. With one invalid the
    // timer runs on, but the flag stays down until both are valid. The timer is refreshed before
    // the flag is set, so a single update within 5 kt clears it.
    if (std::fabs(h.ias_kt - g_hgs_other_ias) < 5.0f) g_hgs_ias_agree_ms = in.now_ms;
    h.ias_disagree = in.now_ms - g_hgs_ias_agree_ms >= kComparatorHoldMs && h.ias_kt >= 0 && g_hgs_other_ias >= 0;
    if (in.v1 != -1 && in.vr != -1 && in.v1_set && in.vr_set && in.takeoff_bugs_shown) {
        h.v1_kt = hgs_field(in.v1);
        h.vr_kt = hgs_field(in.vr);
    } else {
        h.v1_kt = h.vr_kt = kNoSpeed;
    }
    h.v2_plus15_kt = in.v2 != -1 && in.v2_set && in.takeoff_bugs_shown ? hgs_field(in.v2 + 15) : kNoSpeed;
    h.manual_ref_speed_kt = (in.speed_ref_selector == 5 || in.speed_ref_selector == 6) && in.speed_ref_value >= 60
                                ? hgs_field(in.speed_ref_value)
                                : 0.0f;
    h.bug80_kt = in.bug80_active && in.opt_speed_bug_80 ? 80 : 0;
    h.ground_speed_kt = irs_aligned(in, side) ? hgs_field(in.ground_speed, kNoSpeed) : kNoSpeed;
}

// Gives the speeds the tape labels UP, 1, 2, 5, 10, 15 and 25. At least one channel must have both
// a fault-free IRS and a valid FCC. UP is the flaps 40 VREF plus 70, so 130 gives 200; the others
// add to the flaps 30 VREF.
void flap_speeds(const HgsInputs& in, const SideInputs& s) {
    HgsData& h = g_hgs;
    const bool v = (!in.irs_fault[0] && in.fcc_valid[0]) || (!in.irs_fault[1] && in.fcc_valid[1]);
    const double g = in.gross_weight_fmc, e = s.baro_alt;
    if (v && g != -1 && in.baro_alt < 20000) {
        double w = g > 0 ? g : in.gross_weight_kg;
        h.flaps_up_speed_kt = hgs_field(vref_lookup(w, 40, e) + 70);
    } else {
        h.flaps_up_speed_kt = kNoSpeed;
    }
    for (float& f : h.flap_speed_kt) f = kNoSpeed;
    const int src = in.source_switch == 2 ? 1 : 0;
    const int p = in.flap_detent;
    if (!in.radio_side_valid[src] || !v || p >= 7 || g <= 0) return;
    const double b = vref_lookup(g, 30, e);
    // Bugs 1, 2, 5, 10, 15, 25 by index; a bug at or below VREF + 4 is left hidden.
    auto bug = [&](int index, double add) {
        double value = b + add;
        if (in.vref == -1 || in.vref + 4 < value) h.flap_speed_kt[index] = hgs_field(value);
    };
    // With a flaps 30 VREF of 140, detent 3 gives 190 for flap 1 and, in the alternate set, also
    // 170 for flap 5. Detent 0 matches no case and shows none.
    if (in.flap_bugs_alternate) {
        if (p >= 1 && p <= 4) bug(0, 50);
        if (p == 2) bug(1, 40);
        if (p == 3 || p == 5) bug(2, 30);
        if (p == 4) bug(3, 30);
        if (p == 5 || p == 6) bug(4, 20);
        if (p == 6) bug(5, 10);
    } else {
        if (p >= 1 && p <= 3) bug(0, 50);
        if (p == 4 || p == 5) bug(2, 30);
        if (p == 6) bug(4, 20);
    }
}

void headings(const HgsInputs& in, const SideInputs& s) {
    HgsData& h = g_hgs;
    const double vr = in.magvar, t_mag = in.irs_track, hd = s.heading;
    const bool t = in.heading_ref_flag != 0;
    const bool aligned = irs_aligned(in, s.side);
    h.wind_speed_kt = hgs_field(finite_or(in.wind_speed, 0));
    h.wind_dir_deg = hgs_field(finite_or(wrap(in.wind_dir - vr), 0));
    h.track_deg = aligned ? hgs_field(t ? t_mag : wrap(t_mag - vr)) : kNoSpeed;
    // With the reference flag set, a heading of 355 and a variation of 10 give 5 for A and 355 for
    // B; with it clear, A is 355 and B 345.
    h.heading_a_deg = aligned ? hgs_field(t ? wrap(vr + hd) : hd) : kNoSpeed;
    if (aligned) h.heading_a_differs = std::fabs(h.heading_a_deg - in.heading_cmp_a) >= 0.1;
    h.heading_b_deg = aligned ? hgs_field(t ? hd : wrap(hd - vr)) : kNoSpeed;
    if (aligned) h.heading_b_differs = std::fabs(h.heading_b_deg - in.heading_cmp_b) >= 0.1;
    h.heading_use_a = t ? 0 : 1;
}

// A bank the IRS can give: within a turn either way.
bool bank_ok(double bank) { return std::isfinite(bank) && std::fabs(bank) <= 360; }

double rounded_roll(double bank) {
    double r = static_cast<double>(saturate_to_i32(bank * 10 + 0.5)) / 10;
    return r > 180 ? r - 360 : r;
}

// Writes this side's attitude to the record and the other side's to the comparator globals, and
// returns what the cues need. A test shows pitch 5 and roll -45 and sets the two invalid flags,
// but attitude_invalid stays clear, as it looks only for the sentinel. c.roll keeps the IRS bank
// even then.
HgsCueContext attitude(const HgsInputs& in, const SideInputs& s) {
    HgsData& h = g_hgs;
    const int side = s.side, other = 1 - side;
    const bool pitch_ok = hgs_fits_field(in.pitch);
    HgsCueContext c{};
    const double r_side = bank_ok(in.irs_bank[side]) ? rounded_roll(in.irs_bank[side]) : 0.0;
    const double r_other = bank_ok(in.irs_bank[other]) ? rounded_roll(in.irs_bank[other]) : 0.0;
    if (side_valid(in, side)) {
        const bool test = in.adiru_test[side] != 0;
        h.pitch_deg = test ? 5.0f : hgs_field(in.pitch, kNoAttitude);
        h.pitch_invalid = test || !pitch_ok;
        const bool roll_ok = bank_ok(in.irs_bank[side]);
        h.roll_deg = test ? -45.0f : roll_ok ? hgs_field(r_side) : kNoAttitude;
        h.roll_invalid = test || !roll_ok;
        c.pitch_usable = test || pitch_ok;
    } else {
        h.pitch_deg = h.roll_deg = kNoAttitude;
        h.pitch_invalid = h.roll_invalid = 1;
    }
    if (side_valid(in, other)) {
        const bool test = in.adiru_test[other] != 0;
        g_hgs_other_pitch = test ? 5.0f : hgs_field(in.pitch, kNoAttitude);
        g_hgs_other_roll = test ? -45.0f : bank_ok(in.irs_bank[other]) ? hgs_field(r_other) : kNoAttitude;
    } else {
        g_hgs_other_pitch = g_hgs_other_roll = kNoAttitude;
    }
    h.attitude_invalid = h.pitch_deg == kNoAttitude || h.roll_deg == kNoAttitude;
    c.roll = r_side;
    return c;
}

float bearing_pointer_source(int32_t sw) { return sw == 0 ? 0 : sw == 2 ? 2 : 1; }

void mcp_and_bearings(const HgsInputs& in) {
    HgsData& h = g_hgs;
    const int efis = in.control_panel_switch == 2 ? 1 : 0;
    h.mcp_course_deg = in.mcp_course;
    h.mcp_heading_deg = in.mcp_heading;
    if (in.efis_valid[efis]) {
        h.bearing1_source = static_cast<int32_t>(bearing_pointer_source(in.efis_vor_adf[efis][0]));
        h.bearing2_source = static_cast<int32_t>(bearing_pointer_source(in.efis_vor_adf[efis][1]));
        h.layout_swap = 0;
    } else {
        h.bearing1_source = h.bearing2_source = 1;
    }
    float* vor[2] = {&h.vor1_bearing_deg, &h.vor2_bearing_deg};
    float* adf[2] = {&h.adf1_bearing_deg, &h.adf2_bearing_deg};
    for (int n = 0; n < 2; ++n) {
        const HgsNavReceiver& r = in.nav[n];
        // A receiver on a localizer or GLS has no VOR bearing, so it gives the sentinel even with
        // a good signal.
        if (loc_tuned(in, n) || r.signal == 0.0 || r.receiver_state != 3 || r.vor_test_countdown > 0)
            *vor[n] = kNoSpeed;
        else
            *vor[n] = hgs_field(wrap(r.vor_rel_bearing + in.bearing_ref[n]), kNoSpeed);
        const double bearing = finite_or(wrap(in.adf_rel_bearing[n] + in.bearing_ref[n + 2]), kNoSpeed);
        const int32_t c = in.adf_test_countdown[n];
        // The first match wins, so a received signal overrides the self-test. Without one, a count
        // above 720 shows no bearing, 685 to 720 the bearing unless the mode switch is 0, 1 to 684
        // a fixed 135, and 0 or less the bearing.
        if (!in.adf_powered[n]) *adf[n] = kNoSpeed;
        else if (in.adf_signal[n]) *adf[n] = hgs_field(bearing);
        else if (c > 720) *adf[n] = kNoSpeed;
        else if (c > 684) *adf[n] = in.adf_mode_switch[n] == 0 ? kNoSpeed : hgs_field(bearing);
        else if (c == 0) *adf[n] = hgs_field(bearing);
        else if (c >= 1) *adf[n] = 135.0f;
        else *adf[n] = hgs_field(bearing);
    }
}

void runway_out(const HgsInputs& in) {
    HgsData& h = g_hgs;
    h.runway_elevation_ft = g_hgs_runway_elevation_ft;
    h.units_metric = in.opt_units_kg ? 1 : 0;
    h.gs_angle_deg = g_hgs_gs_angle_deg;
    h.runway_length_m = static_cast<int32_t>(g_hgs_runway_length_ft / kFeetPerMetre + 0.5);
    // -4097 means invalid, and -4096 means 2500 ft or more, or not finite; hgs_compute catches
    // both with one test for -4096 or less.
    if (!in.ra_valid[0]) h.radio_alt_ft = -4097;
    else if (!std::isfinite(in.radio_altitude[0]) || in.radio_altitude[0] >= 2500) h.radio_alt_ft = -4096;
    else h.radio_alt_ft = hgs_field(in.radio_altitude[0], -4096);
}

void loc_excessive() {
    HgsData& h = g_hgs;
    const bool has = h.loc_dev >= -127.0f;
    // Full scale, 127, stands for 0.155 and the limit is 0.1, so 82 is excessive and 81 is not.
    // The codes -128 and -129 would clamp to full scale and must be kept out first.
    h.loc_dev_excessive = has && std::fabs(clampd(h.loc_dev / 127.0 * 0.155, -0.155, 0.155)) > 0.1;
}

// Straight lines between the positions 0, 20, 40, 60, 80, 100, 120, 160 and 200, which stand for
// flaps 0, 1, 2, 5, 10, 15, 25, 30 and 40: position 90 gives 12.5.
double flap_angle(double f) {
    if (f <= 20) return f / 20;
    if (f <= 40) return 1 + (f - 20) / 20;
    if (f <= 60) return 2 + (f - 40) / 20 * 3;
    if (f <= 80) return 5 + (f - 60) / 20 * 5;
    if (f <= 100) return 10 + (f - 80) / 20 * 5;
    if (f <= 120) return 15 + (f - 100) / 20 * 10;
    if (f <= 160) return 25 + (f - 120) / 40 * 5;
    return 30 + (f - 160) / 40 * 10;
}

void aoa_flaps_slip(const HgsInputs& in, const SideInputs& s) {
    HgsData& h = g_hgs;
    const int side = s.side;
    const double prev = g_hgs_previous.aoa_deg;
    if (in.irs_nav[side] && !in.att_failed[side] && std::isfinite(in.aoa_rad)) {
        double a = in.on_ground[0] && h.ground_speed_kt < 80 ? 0.0 : clampd(in.aoa_rad * 180.0 / kPi, -6, 21);
        if (h.on_ground == 1 && h.ias_kt < 80) {
            // At low airspeed on the ground the value is pulled a tenth of the way to 0, by at
            // least 0.01: 2.0 becomes 1.8. Otherwise a change under 0.14 keeps the last value, so
            // the reading does not jitter.
            if (std::fabs(a) <= 0.015) a = 0;
            else a = step_toward(a, 0.0, std::max(0.01, std::fabs(0.1 * a)));
        } else if (std::fabs(a - prev) < 0.14) {
            a = prev;
        }
        h.aoa_deg = hgs_field(a);
    } else {
        h.aoa_deg = kNoAttitude;
    }
    const bool v = (!in.irs_fault[0] && in.fcc_valid[0]) || (!in.irs_fault[1] && in.fcc_valid[1]);
    if (v && std::isfinite(in.aoa_indicator)) h.aoa_indicator = hgs_field(in.aoa_indicator * 12 / 32767);
    if (in.flap_valid) {
        const double x = flap_angle(in.flap_position);
        h.flap_angle_deg = hgs_field(x);
        // The limit falls as the flaps extend: none below 14, 65/9 or about 7.2 up to 20, then
        // down to 50/9 at 27.5, level to 34, and down to 40/9 from 36. At flaps 25 it is 55/9,
        // about 6.1.
        double lim = x < 14 ? -180 : x < 20 ? 65.0 / 9 : x < 27.5 ? (65 - (x - 20) / 7.5 * 15) / 9
                   : x < 34 ? 50.0 / 9 : x < 36 ? (50 - (x - 34) * 5) / 9 : 40.0 / 9;
        h.aoa_limit = hgs_field(lim);
    } else {
        h.flap_angle_deg = -1;
        h.aoa_limit = kNoAttitude;
    }
    h.slip_pct = irs_aligned(in, side) && std::isfinite(s.slip) ? hgs_field(clampd(s.slip, -127, 127) / 127 * 100)
                                                                 : 0.0f;
}

void altitudes(const HgsInputs& in, const SideInputs& s) {
    HgsData& h = g_hgs;
    const int side = s.side;
    const int efis = in.control_panel_switch == 2 ? 1 : 0;
    const int src = in.source_switch == 2 ? 1 : 0;
    h.mcp_altitude_ft = in.mcp_altitude;
    auto alt_bad = [&](int k) { return !in.alt_valid[k] || in.adc_failed[k] || in.att_failed[k]; };
    h.baro_alt_ft = alt_bad(0) ? kNoBaroAlt : hgs_field(s.baro_alt, kNoBaroAlt);
    g_hgs_alt_2 = alt_bad(1) ? kNoBaroAlt : h.baro_alt_ft;
    if (!irs_ok(in, side) || in.adiru_failed[side] || !in.vs_valid || !std::isfinite(s.vs))
        h.vertical_speed_fpm = kNoVerticalSpeed;
    else
        h.vertical_speed_fpm = in.adiru_test[side] ? -600.0f : hgs_field(clampd(s.vs, -6000, 6000));
    const int32_t sel = in.mins_selector[efis];
    h.mins_selector = static_cast<uint8_t>(sel);
    const bool panel = in.efis_valid[efis] != 0;
    // The field holds whichever minimums are selected, radio for 0 and barometric for 1, and
    // -16384 when the selected one is not set or the panel is invalid.
    if (panel && ((sel == 0 && in.radio_mins_set[efis]) || (sel == 1 && in.baro_mins_set[efis])))
        h.baro_minimums_ft = sel == 0 ? in.radio_mins[efis] : in.baro_mins[efis];
    else
        h.baro_minimums_ft = -16384;
    h.baro_setting_hpa = panel ? hgs_field(in.altimeter_hpa[efis]) : 0.0f;
    h.baro_display = !panel ? 0 : in.baro_std[efis] ? 3 : in.baro_units[efis] ? 1 : 2;
    const bool low = in.radio_altitude[src] < 2500;
    if (panel) h.radio_minimums_ft = low ? in.radio_mins[efis] : -16384;
    else h.radio_minimums_ft = low ? -16385 : -16384;
    if (std::fabs(h.baro_alt_ft - g_hgs_alt_2) < 200) g_hgs_alt_agree_ms = in.now_ms;
    h.alt_disagree = in.now_ms - g_hgs_alt_agree_ms >= kComparatorHoldMs && h.baro_alt_ft > kNoBaroAlt &&
                     g_hgs_alt_2 > kNoBaroAlt;
}

// flash is loaded once, on the update where disagree goes from 0 to 1, so a lasting disagreement
// does not restart it. disagree is read as well as written, so it must come in with its last
// value.
void attitude_comparator(const HgsInputs& in, float own, float other, uint32_t& agree_ms, uint8_t& disagree,
                         int32_t& flash) {
    if (std::fabs(own - other) < 5.0f) agree_ms = in.now_ms;
    if (in.now_ms - agree_ms > kAttitudeHoldMs && own > kNoAttitude && other > kNoAttitude) {
        if (!disagree && in.opt_cmp_flashing) flash = kCmpFlashUpdates;
        disagree = 1;
    } else {
        disagree = 0;
    }
}

void alerts(const HgsInputs& in) {
    HgsData& h = g_hgs;
    const int32_t code = in.gpws_alert_code;
    const bool testing = in.gpws_test_timer > 0;
    const int32_t cur = in.gpws_test_cursor;
    // Code 0 is itself a windshear alert, so the absence of an alert must arrive as another value.
    // In the test the cursor gives pull up from 200000 to 420000, windshear up to 1200000 and pull
    // up again to 1750000, the bounds themselves excluded.
    h.windshear = code == 0 || in.pws_active || (testing && cur > 420000 && cur < 1200000);
    h.pull_up = (code >= 1 && code <= 5) || (code >= 8 && code <= 11) ||
                (testing && ((cur > 200000 && cur < 420000) || (cur > 1200000 && cur < 1750000)));
    h.apch_warn_cue = in.approach_state == 2 || !in.aiii_capable;
}

// Switch 0 forces receiver 0 and 2 forces receiver 1; the middle position 1 follows the source
// side.
int rcv_of(const HgsInputs& in) {
    const int src = in.source_switch == 2 ? 1 : 0;
    return src == 1 ? (in.vhf_nav_switch != 0 ? 1 : 0) : (in.vhf_nav_switch == 2 ? 1 : 0);
}

void marker_and_distances(const HgsInputs& in) {
    HgsData& h = g_hgs;
    const int rcv = rcv_of(in);
    const HgsNavReceiver& r = in.nav[rcv];
    h.tailstrike = 0;
    if (std::isfinite(in.marker) && in.marker >= 0 && in.marker < 5) h.marker_beacon = static_cast<int32_t>(in.marker);
    // -2 is a receiver that is down or in display state 1; -1 is one without a distance to show.
    if (r.receiver_down || r.display_state == 1) h.dme_nm = -2;
    else if (r.display_state == 2) h.dme_nm = -1;
    else h.dme_nm = r.code_bits & 1u ? hgs_field(r.dme_nm, -1.0f) : -1.0f;
    h.distance_label = r.gls ? 2 : 1;
    if (!in.fmc_failed && (in.active_route == 1 || in.active_route == 2) && in.has_first_leg &&
        latlon_valid(&in.first_leg) && latlon_valid(&in.position))
        h.waypoint_distance_nm = hgs_field(gc_distance_nm(&in.first_leg, &in.position));
    else
        h.waypoint_distance_nm = -1;
    if (r.gls) h.approach_source = rcv == 0 ? 3 : 4;
    else if (r.signal == 0.0) h.approach_source = 0;
    else if (rcv == 0) h.approach_source = loc_tuned(in, 0) ? 1 : 5;
    else h.approach_source = loc_tuned(in, 1) ? 2 : 6;
}

void deviations_and_path(const HgsInputs& in, const SideInputs& s) {
    HgsData& h = g_hgs;
    h.loc_dev_2 = deviation(in, 1, DevKind::kLateral);
    h.gs_dev = deviation(in, 0, DevKind::kVertical);
    h.gs_dev_2 = deviation(in, 1, DevKind::kVertical);
    // loc_dev was already written in hgs_compute, so both values are of this update. The timer
    // runs only while receiver 0 is on a localizer and receiver 1 either is not or differs by 5 or
    // more.
    if (!loc_tuned(in, 0) || (loc_tuned(in, 1) && std::fabs(h.loc_dev - h.loc_dev_2) < 5))
        g_hgs_loc_agree_ms = in.now_ms;
    h.loc_disagree = in.now_ms - g_hgs_loc_agree_ms > kAttitudeHoldMs && h.loc_dev >= -127 && h.loc_dev_2 >= -127;
    if (in.irs_state[s.side] != 6) h.vnav_path_dev = -32769;
    else if (in.flight_phase < 4 || in.vnav_path_dev == -100000 || !std::isfinite(in.vnav_path_dev))
        h.vnav_path_dev = -32768;
    else h.vnav_path_dev = hgs_field(in.vnav_path_dev, -32768);
}

// Codes count from 1, so 3 in the pitch table gives 6; anything outside the table gives 0, no
// annunciation.
int32_t map_code(int32_t code, const int32_t* table, int32_t count) {
    return code >= 1 && code <= count ? table[code - 1] : 0;
}

void fma_and_runway(const HgsInputs& in) {
    HgsData& h = g_hgs;
    h.fma_thrust = in.fma_thrust >= 1 && in.fma_thrust <= 8 ? in.fma_thrust : 0;
    // Cleared before the test, so that nothing from the last update stays up when no autopilot,
    // CWS, flight director or roll guidance is active.
    h.fma_pitch = h.fma_pitch_armed = h.fma_roll = h.fma_roll_armed = h.fma_afds = h.fma_cws_pitch = h.fma_cws_roll = 0;
    const bool guiding = in.ap_engaged[0] || in.ap_engaged[1] || in.cws_engaged[0] || in.cws_engaged[1] ||
                         in.fd_valid || in.roll_guidance_valid;
    if (guiding) {
        // The autoflight's engaged annunciations already use the HGS's codes.
        h.fma_roll = in.fma_roll;
        h.fma_pitch = in.fma_pitch;
        // Acts on the update where pitch mode 1 first appears. It returns the selection to kPri
        // and replaces an armed kPri by kImc, so that the same mode is not both selected and
        // armed. power has already run, so the lifted clear takes effect at the next update.
        if (h.fma_pitch == 1 && g_hgs_previous.fma_pitch != 1) {
            h.clr_selected = 0;
            if (g_hgs_selected_mode != HgsMode::kPri) {
                g_hgs_selected_mode = HgsMode::kPri;
                if (g_hgs_armed_mode == HgsMode::kPri) g_hgs_armed_mode = HgsMode::kImc;
            }
        }
        static constexpr int32_t kPitchArmed[] = {5, 1, 6, 2, 3, 7};
        h.fma_pitch_armed = map_code(in.pitch_armed, kPitchArmed, 6);
        static constexpr int32_t kRollArmed[] = {1, 5, 3, 4, 2, 10};
        h.fma_roll_armed = map_code(in.lateral_armed, kRollArmed, 6);
        h.fma_cws_roll = in.cws_roll ? 2 : 0;
        h.fma_cws_pitch = in.cws_pitch ? 1 : 0;
    }
    static constexpr int32_t kAfds[] = {2, 1, 3, 3, 8, 5, 6, 7, 4};
    h.fma_afds = map_code(in.afds_status, kAfds, 9);
    h.rwy_lat = in.fmc_threshold.lat;
    h.rwy_lon = in.fmc_threshold.lon;
    h.rwy_heading_deg = in.fmc_runway_heading;
    h.aircraft_lat = in.position.lat;
    h.aircraft_lon = in.position.lon;
    h.rwy_elevation_ft = in.dest_elevation_ft;
    h.rwy_length_ft = in.dest_length_ft;
}

void tcas_limits(const HgsInputs& in, const SideInputs& s) {
    HgsData& h = g_hgs;
    // State 0 is no usable TCAS data, 1 no limit given, 3 a vertical speed less than 500 ft/min
    // clear of the limit or beyond it, and 2 one further clear. With a climb limit of 1500, a
    // vertical speed of 1900 gives 3 and 2000 gives 2.
    h.ra_descend_vs_fpm = h.ra_climb_vs_fpm = -10000;
    h.ra_descend_state = h.ra_climb_state = 1;
    if (!(in.simconnect_open && !in.tcas_failed && in.irs_state[s.side] == 6)) {
        h.ra_descend_state = h.ra_climb_state = 0;
        return;
    }
    if (!(in.tcas_mode == 2 || in.tcas_test_countdown >= 0)) return;
    const double vs = s.vs;
    if (in.ra_climb_vs != -10000 && std::isfinite(in.ra_climb_vs)) {
        h.ra_climb_vs_fpm = saturate_to_i32(in.ra_climb_vs);
        h.ra_climb_state = in.ra_climb_vs + 500 > vs ? 3 : 2;
    }
    if (in.ra_descend_vs != -10000 && std::isfinite(in.ra_descend_vs)) {
        h.ra_descend_vs_fpm = saturate_to_i32(in.ra_descend_vs);
        h.ra_descend_state = in.ra_descend_vs - 500 < vs ? 3 : 2;
    }
}

bool vor_test_window(int32_t c) { return c >= 343 && c <= 702; }

// Only the receiver the switch selects can pass, the second for 2 and the first otherwise, and a
// set bit 0x80 rules it out. In the test window, 343 to 702, the result is 1 whatever is received.
void to_from(const HgsInputs& in) {
    HgsData& h = g_hgs;
    const int32_t w = in.vhf_nav_switch;
    const HgsNavReceiver& r0 = in.nav[0];
    const HgsNavReceiver& r1 = in.nav[1];
    const bool u0 = r0.receiver_state == 3 && (r0.vor_test_countdown <= 0 || vor_test_window(r0.vor_test_countdown)) &&
                    !(r0.code_bits & 0x80u) && w != 2;
    const bool u1 = r1.receiver_state == 3 && (r1.vor_test_countdown < 1 || vor_test_window(r1.vor_test_countdown)) &&
                    !(r1.code_bits & 0x80u) && w == 2;
    if (!u0 && !u1) {
        h.to_from = 0;
        return;
    }
    const HgsNavReceiver& r = w == 2 ? r1 : r0;
    if (r.to_from == 1 || (r.receiver_state == 3 && vor_test_window(r.vor_test_countdown))) h.to_from = 1;
    else if (r.to_from == 2) h.to_from = 2;
    else h.to_from = 0;
}

void aiii_arming(const HgsInputs& in) {
    HgsData& h = g_hgs;
    const bool window =
        (!in.aiii_armed && in.armed_mode == 2) || (in.aiii_armed && in.now_ms - in.aiii_change_ms < 5000);
    if (in.aiii_conditions_ok && in.aiii_approach_ok && window) {
        // Arms only on the first update of the window; the latch then holds, so a different armed
        // mode chosen meanwhile is not overwritten.
        if (!h.aiii_arm_latch && g_hgs_selected_mode != HgsMode::kAiii && g_hgs_armed_mode != HgsMode::kAiii &&
            static_cast<int32_t>(g_hgs_selected_mode) != 3)
            g_hgs_armed_mode = HgsMode::kAiii;
        h.aiii_arm_latch = 1;
    } else {
        h.aiii_arm_latch = 0;
    }
}

}  // namespace

// In this order: the cues read this update's attitude and the previous record's radio altitude, and the
// comparators the values just written.
void hgs_compute(const HgsInputs& in) {
    HgsData& h = g_hgs;
    // Must come first: the steps below overwrite g_hgs, while mode, the angle-of-attack hold and
    // the pitch mode edge need the record as it was.
    g_hgs_previous = g_hgs;
    runway_data_from_route(in);
    power(in);
    mode(in);
    const SideInputs s = side_inputs(in);
    airspeeds(in, s);
    flap_speeds(in, s);
    headings(in, s);
    HgsCueContext c = attitude(in, s);
    const float d = g_hgs_previous.radio_alt_ft;
    // A flare needs mode 2 or 3 and a valid radio altitude under 50 ft; the -4096 test also
    // catches -4097.
    c.no_flare = !(h.mode == 2 || h.mode == 3) || d <= -4096 || d >= 50;
    hgs_toga_cue();
    mcp_and_bearings(in);
    hgs_guidance_cue(in, c);
    hgs_flight_path(in, c);
    runway_out(in);
    // Written here, ahead of loc_excessive and the localizer comparator, which both read it.
    h.loc_dev = deviation(in, 0, DevKind::kLateral);
    loc_excessive();
    hgs_runway_remaining(in);
    aoa_flaps_slip(in, s);
    altitudes(in, s);
    attitude_comparator(in, h.pitch_deg, g_hgs_other_pitch, g_hgs_pitch_agree_ms, h.pitch_disagree,
                        g_pitch_cmp_flash);
    attitude_comparator(in, h.roll_deg, g_hgs_other_roll, g_hgs_roll_agree_ms, h.roll_disagree, g_roll_cmp_flash);
    alerts(in);
    marker_and_distances(in);
    deviations_and_path(in, s);
    fma_and_runway(in);
    tcas_limits(in, s);
    h.display_state = g_hgs_operational == 0 ? HgsDisplay::kHidden
                      : in.combiner >= 99    ? HgsDisplay::kDeployed
                                             : HgsDisplay::kShown;
    h.hgs_runway_length_ft = g_hgs_runway_length_ft;
    h.hgs_runway_elevation_ft = g_hgs_runway_elevation_ft;
    to_from(in);
    if (in.lights_test == 0) g_hgs_lights_test = 2;
    else if (in.lights_test == 1) g_hgs_lights_test = 0;
    else if (in.lights_test == 2) g_hgs_lights_test = 1;
    aiii_arming(in);
    h.irs_not_nav = in.irs_nav[s.side] ? 0 : 1;
    h.irs_transfer = in.irs_transfer;
    h.fcc_a_operational = in.fcc_operational[0];
    hgs_rollout(in);
    hgs_rotation_cue(in);
    h.raas_max_brakes = in.raas_max_brakes;
    h.raas_overrun = in.raas_overrun;
    h.speedbrake_alert = in.speedbrake_alert;
}

void hgs_compute_step() {
    HgsInputs in;
    hgs_gather_inputs(in);
    // The ADIRU self-test shows its test heading and a navigating IRS for as long as it lasts.
    const int side = in.irs_transfer == 2 ? 1 : 0;
    // Has to fall between gathering and computing, as irs_aligned and irs_ok read the state
    // replaced here.
    if (in.adiru_test[side]) {
        irs_test_hold(side);
        in.irs_heading = g_irs_heading;
        in.irs_state[side] = static_cast<int32_t>(g_irs_state[side]);
    }
    hgs_compute(in);
}

LOAD_VALUES(g_hgs_alt_2, g_hgs_alt_agree_ms, g_hgs_ias_agree_ms, g_hgs_lights_test, g_hgs_loc_agree_ms,
            g_hgs_operational, g_hgs_other_ias, g_hgs_other_pitch, g_hgs_other_roll, g_hgs_pitch_agree_ms,
            g_hgs_powered, g_hgs_roll_agree_ms, g_pitch_cmp_flash, g_roll_cmp_flash)
