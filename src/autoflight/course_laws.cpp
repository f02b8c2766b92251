/*
 * Turns a line, an arc or a receiver's deviation into a magnetic target heading, and drift, thrust
 * difference or centreline error into a rudder axis command. Each roll law measures its error,
 * converts it into a limited heading correction, adds that to the course or the arc's tangent, and
 * hands the result with a bank limit to roll_cmd_heading_select. Great-circle courses are true, so
 * variation is applied wherever one meets a magnetic course or heading. The laws work from the
 * present state on each call, except that the rollout law also compares the ground speed with that
 * of its previous call.
 */
#include "autoflight/course_laws.h"
#include "fmc/core/mcp_course_records.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>

#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "autoflight/nav_sources.h"
#include "autoflight/roll_laws.h"
#include "base/numeric.h"
#include "base/units.h"
#include "systems/axis_shaping.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "fmc/path/runway_lookup.h"
#include "navdb/magnetic_courses.h"
#include "perf/wind_components.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"

int32_t g_align_drift_class;
// Degrees of heading per NM of radial error, before the radius and airspeed factors of
// roll_cmd_arc.
double g_gain_arc = 25.0;
double g_arc_offset_override;
double g_arc_offset;

namespace {

constexpr double kDegToRad = 0.017453292519943295;
constexpr double kTurnRateUnit = 360.0 / 65536.0;   // token 70's unit, degrees per second

// Symmetric limit. A NaN fails both comparisons and passes through unchanged, so callers that can
// meet one must catch it themselves.
double clamp(double v, double limit) { return v < -limit ? -limit : v > limit ? limit : v; }
// A value that is not finite becomes 0, so a failed calculation yields a heading of north rather
// than a NaN in the heading law.
double fold360(double d) { return std::isfinite(d) ? normalise_angle_360(d) : 0.0; }

// The simulator's variation token: true = magnetic + value.
double sim_variation() { return tok(kTokHeading); }

int side() { return g_ap_side == 1 ? 1 : 0; }
double side_radio_altitude() { return g_radio_altitude[side()]; }
bool side_radio_valid() { return g_radio_altimeter_valid[side()] != 0; }
double side_ias() { return g_adiru[side()].ias; }

// A tuning mode counts as an engaged autopilot here, so the rudder laws also run in a roll test
// without either channel in command.
bool cmd_engaged() { return g_ap_cmd_a || g_ap_cmd_b || g_afds_tuning_mode != RollTest::kNone; }

// magvar_at is added to a true course to make it magnetic, while sim_variation is subtracted: the
// two carry opposite signs and cannot be swapped.
double magnetic_course(const LatLon* from, const LatLon* to) { return fold360(gc_initial_course(from, to) + magvar_at(from)); }

// The arc offset tables: rows by radius, columns by calibrated airspeed.
constexpr double kRadii[7] = {1, 2, 3, 4, 5, 10, 15};
constexpr double kSpeeds[5] = {140, 170, 200, 250, 300};
constexpr double kLowOffsets[7][5] = {
    {-0.2, -0.25, -0.301, -0.401, -0.401}, {-0.13, -0.16, -0.19, -0.23, -0.301}, {-0.04, -0.1, -0.13, -0.17, -0.21},
    {-0.01, -0.06, -0.11, -0.14, -0.17},   {-0.015, -0.015, -0.07, -0.09, -0.12}, {-0.005, -0.015, -0.03, -0.035, -0.04},
    {-0.02, -0.03, -0.02, -0.03, -0.03}};
constexpr double kHighOffsets[7][5] = {
    {-0.3, -0.301, -0.301, -0.301, -0.301}, {-0.2, -0.22, -0.25, -0.251, -0.251}, {-0.13, -0.15, -0.18, -0.22, -0.221},
    {-0.07, -0.1, -0.13, -0.17, -0.2},      {-0.03, -0.07, -0.09, -0.11, -0.14},  {-0.02, -0.03, -0.03, -0.04, -0.04},
    {-0.02, -0.03, -0.03, -0.04, -0.04}};

// The segment of the axis holding v, the end segments extended.
template <int N>
int segment_of(const double (&axis)[N], double v) {
    // The result stays within 0 to N - 2, so entry i + 1 exists for the interpolation. A value
    // exactly on a breakpoint stays in the lower segment, where its fraction is 1.
    int i = 0;
    while (i < N - 2 && v > axis[i + 1]) ++i;
    return i;
}

// Bilinear: first along the airspeed on the two neighbouring radius rows, then between the rows.
// Outside the axes the fractions leave 0 to 1 and the end segments are extrapolated.
double table_offset(const double (&t)[7][5], double radius, double cas) {
    int r = segment_of(kRadii, radius), c = segment_of(kSpeeds, cas);
    double fr = (radius - kRadii[r]) / (kRadii[r + 1] - kRadii[r]);
    double fc = (cas - kSpeeds[c]) / (kSpeeds[c + 1] - kSpeeds[c]);
    double lo = t[r][c] + (t[r][c + 1] - t[r][c]) * fc;
    double hi = t[r + 1][c] + (t[r + 1][c + 1] - t[r + 1][c]) * fc;
    return lo + (hi - lo) * fr;
}

// Signed cross-track (NM, right positive) of p from the great circle through a and b, spherical.
double line_cross_track(const LatLon* a, const LatLon* b, const LatLon* p) {
    // Dividing by the earth's radius in NM gives the angular distance the spherical formula needs.
    // The clamp below keeps rounding from pushing the arc sine out of its domain.
    double d13 = gc_distance_nm(a, p) / 3440.065;
    double t13 = gc_initial_course(a, p) * kDegToRad, t12 = gc_initial_course(a, b) * kDegToRad;
    return std::asin(std::clamp(std::sin(d13) * std::sin(t13 - t12), -1.0, 1.0)) * 3440.065;
}

// A point 10 NM from the station on the reciprocal of the magnetic course, refined so that the magnetic course
// from it to the station is the course.
LatLon course_reference_point(const LatLon* station, double course) {
    double bearing = fold360(course + 180 + sim_variation());
    LatLon p = gc_destination(station, bearing, 10.0);
    for (int i = 0; i < 4; ++i) {
        double error = signed_angle(course - magnetic_course(&p, station));
        bearing = fold360(bearing - error);
        p = gc_destination(station, bearing, 10.0);
    }
    return p;
}

LatLon station_of(int32_t receiver) { return LatLon{g_vor_latlon[receiver][0], g_vor_latlon[receiver][1]}; }
bool receiver_signal(int32_t r) { return tok(r == 0 ? kTokNav1Signal : kTokNav2Signal) != 0; }
int32_t receiver_code(int32_t r) { return static_cast<int32_t>(tok(r == 0 ? kTokNav1Code : kTokNav2Code)); }
bool back_course(int32_t r) { return (static_cast<int32_t>(tok(r == 0 ? kTokNav1Flags : kTokNav2Flags)) & 4) != 0; }
double deviation(int32_t r) { return tok(r == 0 ? kTokNav1Needle : kTokNav2Needle); }

}  // namespace

// The final approach course's intercept angle: the arc sine of the cross-track over the distance, its ratio
// held to +-1 so that an aircraft farther off than the distance asks for the full angle, not a NaN.
double final_course_intercept(double distance_nm, double cross_track_nm) {
    // The distance is held to at least 1000 m, which avoids a division by zero at the end of the
    // path. The gain k rises piecewise from 16 at 1000 m through 26 at 2000 m and 44 at 5000 m to
    // 57 from 10000 m on.
    double d = std::max(distance_nm * kMetresPerNm, 1000.0);
    double k = d < 2000 ? 16 + (d - 1000) / 1000 * 10
             : d < 5000 ? 26 + (d - 2000) / 3000 * 18
             : d < 10000 ? 44 + (d - 5000) / 5000 * 13
                         : 57;
    double ratio = std::clamp(cross_track_nm * kMetresPerNm / d, -1.0, 1.0);
    double angle = std::isfinite(ratio) ? std::asin(ratio) / kDegToRad : 0.0;
    // At 2000 m and 200 m right of the course the angle is 5.74 degrees and k is 26, so the result
    // is 5.74 * 26 / 127 * 22.5, about 26.4 degrees to the left.
    return clamp(-angle * k / 127 * 22.5, 45);
}

double radio_intercept_angle(int32_t kind, double deviation, double distance_nm, bool back_course) {
    if (kind == 2) {
        // A VOR needle shows an angle, so the same offset in miles moves it less farther out, and
        // the scale grows with distance beyond 10 NM. A deviation of 32 asks for 11.3 degrees up
        // to 10 NM and 22.7 degrees at 20 NM.
        double scale = distance_nm > 10 ? distance_nm * 45 / 10 : 45;
        return clamp(deviation / 127 * scale, 45);
    }
    return clamp((back_course ? -deviation : deviation) / 127 * 22.5, 45);
}

double intercept_scaled_error(double x, double ra, bool ra_ok, bool fine_tracking) {
    double xs = x;
    // The gain falls from 15 at 0 ft to 5 at 300 ft and on to 1 at 400 ft, so it joins the
    // unscaled error without a step. At 150 ft an error of 0.01 NM counts as 0.1 NM.
    if (ra_ok && ra <= 400) xs *= ra <= 300 ? 15 - ra / 300 * 10 : 5 - (ra - 300) / 100 * 4;
    double ax = std::fabs(xs);
    // This boost works on the error already scaled for height. It falls from 4 near 0.0025 NM to 1
    // at 0.15 NM: 0.05 NM is multiplied by 3.03 and becomes about 0.15 NM.
    if (fine_tracking && ax > 0.0025 && ax < 0.15) xs *= 4 - (ax - 0.0025) / 0.1475 * 3;
    return xs;
}

int32_t roll_cmd_intercept(const LatLon* a, const LatLon* b, double x, double course, double limit) {
    double ra = side_radio_altitude();
    double ias = side_ias();
    bool fine = (ias < 200 && g_gear_pos_left > 90 && tok(kTokFlapHandle) >= 12288) ||
                (ias < 160 && side_radio_valid() && ra < 1500);
    double xs = intercept_scaled_error(x, ra, side_radio_valid(), fine);
    double w = 0;
    // Damping from the speed across the line: a track left of the course gives a positive w, which
    // turns the target right. It has full weight within 0.75 NM, fades out at 1 NM, and shrinks
    // with track errors below 1 degree.
    if (std::fabs(x) < 1) {
        double d = signed_angle(course - g_irs_track);
        double v = clamp(std::sin(d * kDegToRad) * tok(kTokGroundSpeed), 75);
        w = v * std::min(std::fabs(d), 1.0) * (1 - (std::max(std::fabs(x), 0.75) - 0.75) * 4);
    }
    // The gain per NM falls from 40 degrees on the line to 14 at 1.5 NM and beyond. An unscaled
    // error of 0.5 NM to the right with no damping gives 15.7 degrees to the left.
    double correction = clamp(w * 0.12 - xs * (1 - std::min(std::fabs(x), 1.5) / 1.5 * 0.65) * 40, 30);
    double target = fold360(course - g_drift_angle + correction);
    const LatLon here = g_position;
    if (latlon_valid(a) && latlon_valid(b) && latlon_valid(&here)) {
        double from_a = gc_initial_course(a, &here) + magvar_at(a);
        // Whether the target meets the line is checked only while the heading points away from a,
        // within 90 degrees of the bearing from a to the aircraft.
        if (std::cos((from_a - g_irs_heading) * kDegToRad) > 0) {
            double line = fold360(gc_initial_course(b, a) + magvar_at(b));
            LatLon meet = course_intersection(a, line, &here, target);
            if (!latlon_valid(&meet)) {
                double p = fold360(gc_initial_course(&here, b) - sim_variation());
                // With no valid crossing and a scaled error above 0.5 NM, the target becomes the
                // direct course to b if heading_in_turn accepts it, otherwise a 45 degree cut back
                // to the line. Right of a 090 course that cut is 045.
                if (xs > 0.5) target = heading_in_turn(course, -45, p) ? p : fold360(course - 45);
                else if (xs < -0.5) target = heading_in_turn(course, 45, p) ? p : fold360(course + 45);
            }
        }
    }
    roll_cmd_heading_select(target, limit);
    if (g_on_ground[side()]) g_fd_roll_command = 0;
    return 1;
}

double arc_radius_offset(double radius, double cas, double altitude) {
    cas = std::clamp(cas, 140.0, 300.0);
    double low = table_offset(kLowOffsets, radius, cas), high = table_offset(kHighOffsets, radius, cas);
    // The low table holds at 500 ft and the high one at 15000 ft; altitudes outside are
    // extrapolated, as only the airspeed is clamped. Radius 2 NM at 185 knots gives -0.175 and
    // -0.235, so -0.205 NM at 7750 ft.
    return low + (high - low) * (altitude - 500) / 14500;
}

int32_t roll_cmd_arc(const LatLon* centre, double radius, int32_t direction, double end_radial) {
    const LatLon here = g_position;
    // Returns before any roll command is given. The negated comparison also rejects a NaN radius.
    if (!latlon_valid(centre) || !latlon_valid(&here) || !(radius > 0)) return 0;
    double cas = tok(kTokAirspeed);
    g_arc_offset = arc_radius_offset(radius, cas, tok(kTokAltitude));
    double offset = g_afds_tuning_mode == RollTest::kDmeArc && g_arc_offset_override != 0 ? g_arc_offset_override : g_arc_offset;
    // Positive outside the arc. The table offsets are negative, so they make the law aim for a
    // slightly smaller circle than the nominal one.
    double w = gc_distance_nm(&here, centre) - (radius + offset);
    double e = clamp(w, 3);
    double c = radius > 25 ? 1.0 : radius < 3 ? 2.5 : 2.5 - (radius - 3) / 22 * 1.5;
    double dv = cas < 150 ? 0.9 : cas > 250 ? 1.0 : 0.9 + (cas - 150) / 100 * 0.1;
    double to_centre = gc_initial_course(&here, centre) + magvar_at(&here);
    bool left = direction == 1;
    // The tangent to the arc: with the centre on the left, the heading along the circle is the
    // bearing to the centre plus 90 degrees.
    double base = to_centre + (left ? 90 : -90);
    double f = g_gain_arc * e * c * dv;
    double heading;
    // Outside a left arc the correction is subtracted, which turns the aircraft toward the centre;
    // a right arc mirrors it. It is held to 40 degrees, so a large error never points the aircraft
    // straight at the centre.
    if (left)
        heading = std::fabs(f) < 40 ? base - f : e > 0 ? base - 40 : base + 40;
    else
        heading = std::fabs(f) < 40 ? base + f : e > 0 ? base + 40 : base - 40;
    heading = fold360(heading);
    double limit = std::max(g_lnav_bank_filtered, 25.5);
    double wn = left ? w : -w;
    double bank = law_bank();
    if (std::fabs(wn) < 10) {
        // Extra bank is allowed only when the aircraft already banks more than 20 degrees with the
        // sign of wn. From a limit of 25.5, an error of 0.3 NM adds 3 degrees and gives 28.5; the
        // cap of 30 applies to any error under 10 NM.
        if ((bank > 20 && wn > 0) || (bank < -20 && wn < 0)) limit += 10 * std::min(std::fabs(wn), 0.5);
        limit = std::min(limit, 30.0);
    }
    roll_cmd_heading_select(heading, limit);
    if (end_radial == -1000) return 0;
    double radial = gc_initial_course(centre, &here) + magvar_at(&here);
    // The cosine needs no wrap at north and accepts about 8 degrees on either side of the end
    // radial.
    return std::cos((radial - end_radial) * kDegToRad) >= 0.99 ? 1 : 0;
}

int32_t roll_cmd_radio_course(int32_t source, int32_t kind) {
    double intercept = 0, course = 0;
    LatLon line_a{kUnsetCoord, kUnsetCoord}, line_b{kUnsetCoord, kUnsetCoord};
    if (source == 1 || source == 2) {
        int32_t r = source - 1;
        // A localizer course also needs the 0x80 bit of the receiver's code; a VOR radial needs
        // the signal alone. Without either, the ailerons are centred and the result is 1.
        bool usable = receiver_signal(r) && (kind == 2 || (receiver_code(r) & 0x80) != 0);
        if (!usable) {
            aileron_cmd(0);
            return 1;
        }
        LatLon station = station_of(r);
        bool back = kind == 1 && back_course(r);
        double distance = latlon_valid(&station) ? gc_distance_nm(&g_sim_position, &station) : 0;
        intercept = radio_intercept_angle(kind, deviation(r), distance, back);
        course = kind == 2 ? (r == 0 ? g_mcp_course_1 : g_mcp_course_2) : fold360(g_loc_course[r] + (back ? 180 : 0));
        if (latlon_valid(&station)) {
            // The line runs toward the station along the course, so cross-track measured from it
            // is positive to the right as seen flying inbound.
            line_a = course_reference_point(&station, course);
            line_b = station;
        }
    } else {
        line_a = g_ian_threshold;
        line_b = g_ian_far_point;
        if (g_ian_available && latlon_valid(&line_a) && latlon_valid(&line_b)) {
            intercept = final_course_intercept(g_ian_distance, g_ian_cross_track);
            course = fold360(gc_initial_course(&line_a, &line_b) - sim_variation());
        }
    }
    double j = intercept - g_drift_angle;
    double target = course + j;
    // The turn-radius lead: where the present turn would take the aircraft compared with the line.
    double rate = tok(kTokTurnRate) * kTurnRateUnit;
    // Seconds for a full circle times NM per second, divided by 2 pi: 3 degrees per second at 180
    // knots gives 0.95 NM. The radius keeps the sign of the turn rate.
    double radius = rate != 0 ? clamp(360 / rate * (tok(kTokGroundSpeed) / 3600) / (2 * kPi), 10) : 10;
    const LatLon here = g_position;
    double e = signed_angle(course - g_irs_track);
    if (latlon_valid(&line_a) && latlon_valid(&line_b) && latlon_valid(&here)) {
        LatLon centre = gc_destination(&here, fold360(g_irs_track + sim_variation() + 90), radius);
        double xa = line_cross_track(&line_a, &line_b, &here);
        double xc = line_cross_track(&line_a, &line_b, &centre);
        if (std::fabs(xa) > 0.1 || std::fabs(e) > 5) {
            // The cross-track left once the present turn has brought the aircraft parallel to the
            // line; negative means it would roll out to the left.
            double d = xc - radius;
            double lead = std::fabs(d) / 0.1 * 15;
            // The lead is added only when the turn toward the course would end beyond the line,
            // and it fades in between 5 and 10 degrees of track error. With e at 8 and d at -0.05
            // NM it is 7.5 * 3 / 5, or 4.5 degrees.
            lead = e > 0 && d < 0 ? lead : e < 0 && d > 0 ? -lead : 0;
            double m = std::clamp(std::fabs(e), 5.0, 10.0);
            target += clamp(lead * (m - 5) / 5, 15);
        }
    }
    target = fold360(target);
    if (g_on_ground[side()]) {
        g_fd_roll_command = 0;
        return 0;
    }
    if (g_options.FailOperatrionalAutoland && g_approach_state == GlidePath::kFlare) {
        aileron_cmd(0);
        g_fd_roll_command = 0;
        return 0;
    }
    roll_cmd_heading_select(target, 10 + 5 * Bank_Limit_Selector_Status);
    // The test uses the intercept less the drift, so an intercept of 28 degrees with a drift of -5
    // counts as 33 and still returns 1.
    return std::fabs(j) < 30 ? 2 : 1;
}

void rudder_cmd_align() {
    double d = clamp(g_drift_angle, 10);
    // The thrust difference is scaled to at most 25 units of rudder: a difference of 5000 gives
    // 8.05 / 15 * 25, about 13.4.
    double ft = clamp((tok(kTokEngine2Thrust) - tok(kTokEngine1Thrust)) * 16.1 / 10000, 15) / 15 * 25;
    // When drift and thrust ask for opposite rudder, the thrust part yields as the crosswind
    // grows, down to a tenth of itself at 30 or more.
    if ((d > 0 && ft < 0) || (d < 0 && ft > 0)) ft *= 1 - std::min(std::fabs(g_crosswind), 30.0) / 30 * 0.9;
    double ra = side_radio_altitude();
    if ((g_align_drift_class == 2 || g_align_drift_class == 3) && ra < 200) d *= 1.2;
    if (!cmd_engaged() || !running() || g_on_ground[0] || g_on_ground[1] || g_fma_roll_mode == FmaRoll::kRollout) return;
    double command = ft;
    // The drift share is nil at 1000 ft, full at 400 ft and still growing below that, within 5
    // units. A drift of 3 degrees adds 1.5 at 700 ft.
    if (ra <= 1000) command += clamp(d * (1 - (ra - 400) / 600), 5);
    send_shaped_axis_event(command);
}

double rudder_rollout_gain(double ground_speed, bool on_ground, double radio_altitude, double nose_gear) {
    double f = std::clamp(ground_speed, 30.0, 125.0);
    // 0.2 at 30 knots, 0.4 at 60 and 2.0 from 125 on. At 90 knots it is 1.14, which a nose gear
    // position of 100 or less raises to 2.85.
    double g = f <= 60 ? 0.2 + (f - 30) / 30 * 0.2 : 0.4 + (f - 60) / 65 * 1.6;
    if (!on_ground) return radio_altitude < 10 ? g * 1.25 : g;
    return nose_gear <= 100 ? g * 2.5 : g;
}

// The ground speed of the last rollout update, for the deceleration term.
namespace {
double g_rollout_previous_speed = 0;
}  // namespace

void rudder_cmd_rollout(double heading, double xtk) {
    double y = clamp(xtk * kMetresPerNm, 15);
    double e = clamp(signed_angle(heading - g_irs_heading) / update_rate(), 5);
    double gs = tok(kTokGroundSpeed);
    double before = g_rollout_previous_speed;
    // Stored before the early return, so that the comparison with 79 knots further down uses the
    // previous call's speed even when that call commanded nothing.
    g_rollout_previous_speed = gs;
    if (!cmd_engaged() || !running() || gs <= 1) return;
    double f = std::clamp(gs, 30.0, 125.0);
    double g = rudder_rollout_gain(gs, tok(kTokOnGround) != 0, g_radio_altitude[side()], g_gear_pos_nose);
    // Heading error steers toward the runway heading and cross-track steers back to the
    // centreline. At 125 knots with a gain of 2, e of 1 and 2 m to the right give 8 - 2 = 6.
    double r = std::fabs(4 * g) * e - std::fabs((0.75 - (f - 50) / 75 * 0.5) * 4) * y;
    send_shaped_axis_event(r);
    if (f > 80) {
        aileron_cmd(0);
    } else if (before > 79 && gs <= 79) {
        trigger_key_event(key_event::kAileronSet, 0);
        g_aileron_axis_sent = 0;
    }
    g_fd_roll_command = std::fabs(r) / 30 * 10;
}

LOAD_VALUES(g_align_drift_class, g_arc_offset, g_arc_offset_override, g_gain_arc, g_rollout_previous_speed)
