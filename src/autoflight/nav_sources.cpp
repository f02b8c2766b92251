/*
 * Chooses the radio source by the engaged autopilot first, then the valid flight director, with
 * the NAV transfer switch able to put both sides on one receiver. Approach candidates are found
 * per side and then reconciled when both autopilots are engaged. The geometry functions work on
 * great circles in nautical miles and answer zero when their points give no usable line or
 * crossing.
 */
#include "autoflight/nav_sources.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/radios/nav_panel_records.h"
#include "systems/nav_frequencies.h"
#include "fmc/path/turn_anticipation.h"
#include "navdb/magnetic_courses.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

constexpr double kNmPerRadian = 3440.065;

bool a_engaged() { return g_ap_cmd_a || g_ap_cws_a; }
bool b_engaged() { return g_ap_cmd_b || g_ap_cws_b; }

int32_t listened_receiver(int32_t side) {
    if (VHF_NAV_Switch_Status == 0) return 0;
    if (VHF_NAV_Switch_Status == 2) return 1;
    return side;
}

// The simulator's active frequency as BCD; anything else (NaN from outside included) is no frequency.
uint32_t frequency_bcd(int32_t r) {
    double f = tok(r == 0 ? kTokNav1Frequency : kTokNav2Frequency);
    return f >= 0 && f <= 0xFFFF ? static_cast<uint32_t>(f) : 0;
}

// A missing record or ident is replaced before the comparison, so no null reaches strcmp.
bool idents_equal() {
    const TokenVar* a = token_record(kTokNav1Ident);
    const TokenVar* b = token_record(kTokNav2Ident);
    const char* x = a && a->value.s ? a->value.s : "";
    const char* y = b && b->value.s ? b->value.s : "";
    return std::strcmp(x, y) == 0;
}

}  // namespace

// Autopilot A leads, then F/D 1 unless B is engaged, then side B. B alone with the switch at 0
// still gets receiver 0.
int32_t vor_loc_receiver() {
    bool a = a_engaged(), b = b_engaged();
    if (a || (!b && g_fd_roll_ok[0])) return VHF_NAV_Switch_Status == 2 ? 1 : 0;
    if (b || g_fd_roll_ok[1]) return VHF_NAV_Switch_Status == 0 ? 0 : 1;
    return -1;
}

bool receiver_is_localizer(int32_t r) { return nav_freq_valid(frequency_bcd(r), r); }

bool receiver_usable(int32_t r) {
    // The range test comes first because the receiver indexes the validity arrays below, and
    // vor_loc_receiver can give -1.
    if (r < 0 || r > 1) return false;
    if (tok(r == 0 ? kTokNav1Signal : kTokNav2Signal) == 0) return false;
    return receiver_is_localizer(r) ? !g_loc_invalid[r] : !g_vor_inop[r];
}

int32_t approach_candidate(int32_t side) {
    if (side < 0 || side > 1 || !g_app_guidance_valid[side]) return 0;
    int32_t kind = g_app_guidance_kind[side];
    if (kind == 2) return 3;
    if (kind != 1 && kind != 3) return 0;
    int32_t r = listened_receiver(side);
    bool localizer = (static_cast<int32_t>(tok(r == 0 ? kTokNav1Code : kTokNav2Code)) & 0x80) != 0;
    bool signals = tok(r == 0 ? kTokNav1Signal : kTokNav2Signal) != 0 && localizer &&
                   tok(r == 0 ? kTokNav1GsFlag : kTokNav2GsFlag) != 0;
    // One missing signal or failed receiver gives no source; r + 1 keeps 0 free to mean none.
    if (!signals || g_loc_invalid[r] || g_gs_invalid[r]) return 0;
    return r + 1;
}

int32_t approach_source() {
    int32_t c0 = approach_candidate(0), c1 = approach_candidate(1);
    bool a = a_engaged(), b = b_engaged();
    if (a && !b) return c0;
    if (b && !a) return c1;
    if (a && b) {
        // With both autopilots engaged the sides must agree: both on the FMC path, or both on
        // receivers with equal idents. Candidates 1 and 2 with the same ident give 1; 1 and 3 give
        // 0.
        if (c0 == 0 || c1 == 0) return 0;
        if ((c0 == 3 && c1 == 3) || (c0 != 3 && c1 != 3 && idents_equal())) return c0;
        return 0;
    }
    if (g_fd_pitch_ok[0] || g_fd_roll_ok[0])
        return (g_fd_pitch_ok[1] || g_fd_roll_ok[1]) && g_ap_channel == kFccMasterB ? c1 : c0;
    if (g_fd_pitch_ok[1] || g_fd_roll_ok[1]) return c1;
    return 0;
}

double cross_track_nm(const LatLon* a, const LatLon* b, const LatLon* p) {
    Vec3 n = cross(unit_vector(a), unit_vector(b));
    double len = std::sqrt(dot(n, n));
    // Equal or opposite points define no great circle; the negated test also catches NaN.
    if (!(len > 0)) return 0;
    double s = dot(unit_vector(p), Vec3{n.x / len, n.y / len, n.z / len});
    // Rounding can push s just past 1, where asin would give NaN.
    return -std::asin(std::clamp(s, -1.0, 1.0)) * kNmPerRadian;
}

// At 50 NM the window is about 4.4 NM; at 5 NM it is raised to 1, and at 200 NM cut to 10.
double vor_capture_window_nm(double d) { return std::clamp(d * std::sin(5.0 / 57.29577951308232), 1.0, 10.0); }

int32_t course_intercept_possible(const LatLon* point, double course) {
    double track = g_irs_track;
    if (track < 0 || !latlon_valid(point) || !latlon_valid(&g_sim_position)) return 0;
    // Intersects the present track with the reciprocal of the course from the point: course 270
    // uses 90.
    LatLon x = course_intersection(&g_sim_position, track, point, std::fmod(course + 180.0, 360.0));
    if (!latlon_valid(&x)) return 0;
    // The double fmod brings negative angles into range too: -10 becomes 350.
    double t = std::fmod(std::fmod(track, 360.0) + 360.0, 360.0);
    double c = std::fmod(std::fmod(course, 360.0) + 360.0, 360.0);
    double change = turn_angle(t, c, 0);
    double distance = gc_distance_nm(&g_sim_position, &x);
    double gs = std::min(tok(kTokGroundSpeed), 450.0);
    // Zero or less distance left before the turn means it must start now.
    return turn_anticipation_distance(distance, change, tok(kTokAltitude), gs, 0) <= 0 ? 1 : 0;
}
