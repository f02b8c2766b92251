/*
 * Finds the GLS approaches around the aircraft and turns position and altitude into deviations for
 * each NAV side. gls_nearby_update runs the chain: after enough travel it rebuilds the nearby
 * list, reading an approach's runway data from its map file when still unread. It then matches
 * each side's tuned channel against the list and computes guidance for the match. Selections are
 * indexes into that list, so matching has to follow a rebuild before any index is used.
 */
#include "systems/gls_receiver.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/geodesy.h"
#include "base/numeric.h"
#include "base/units.h"
#include "controls/radios/nav_panel_records.h"
#include "sim/magvar.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/ini_doc.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

// These are copies of g_gls_approaches records, so a later change to the table shows here only
// after the next rebuild.
GlsRecord g_gls_nearby[kGlsNearbyCapacity];
int32_t g_gls_nearby_count;
LatLon g_gls_search_position = kUnsetPosition;
uint8_t g_gls_search_pending;
int32_t g_gls_selected[2] = {-1, -1};
GlsReceiverOutput g_gls_output[2];

namespace {

constexpr double kFtPerM = 3.28084;
constexpr double kMPerNm = 1852.0;
constexpr double kFtPerNm = 6076.11568;
// A list made with a 30 mile radius still reaches 22.5 miles around the aircraft after 7.5 miles
// of travel, which leaves margin over the 18 miles needed for tuning.
constexpr double kListRadiusNm = 30.0, kTuneRadiusNm = 18.0, kTravelNm = 7.5;

double rad(double deg) { return deg * kPi / 180.0; }
double deg(double r) { return r * 180.0 / kPi; }

// The filler values mark missing data: -1000 for the elevation and -1 for a distance, which real
// guidance cannot produce as a distance.
GlsReceiverOutput no_approach() {
    GlsReceiverOutput o{};
    o.threshold_elevation = -1000.0;
    o.intercept_point = kUnsetPosition;
    o.slant_distance = -1.0;
    o.runway_end = kUnsetPosition;
    return o;
}

// The lateral scale by the distance to the intercept point, metres (at least 1000).
double lateral_scale(double d) {
    // The pieces join at 26, 44 and 57, so the scale has no jumps. At 3000 metres it is 26 + 18 *
    // 1000 / 3000 = 32.
    if (d < 2000.0) return 16.0 + 10.0 * (d - 1000.0) / 1000.0;
    if (d < 5000.0) return 26.0 + 18.0 * (d - 2000.0) / 3000.0;
    if (d < 10000.0) return 44.0 + 13.0 * (d - 5000.0) / 5000.0;
    return 57.0;
}

GlsReceiverOutput guidance(const GlsRecord& r, const LatLon& p, double h) {
    GlsReceiverOutput o = no_approach();
    const LatLon e_pt = r.threshold;
    // The stored course is magnetic, so the variation is taken off for the great-circle work and
    // added again for the output course below.
    const LatLon end = gc_destination(&e_pt, r.approach_course - magvar_at(&e_pt), r.length_ft / kFtPerM / kMPerNm);
    if (!latlon_valid(&e_pt) || !latlon_valid(&end)) return o;
    const double e = r.elevation_ft, g = r.glide_path;
    const double d = gc_distance_nm(&e_pt, &p);
    // Lies one runway length before the threshold, as far from it as the runway end. Being nearer
    // to this point than to the end therefore means being on the approach side.
    const LatLon before = gc_destination(&end, gc_initial_course(&end, &e_pt), 2.0 * gc_distance_nm(&end, &e_pt));
    const double y = (h - e) / kFtPerM / kMPerNm;
    // The sign is turned so that distance still to fly before the threshold is positive.
    const double a = -gc_along_track(&e_pt, &end, &p);
    // The cross-track angle, radians of arc.
    const double xt = std::asin(std::clamp(
        std::sin(rad(gc_initial_course(&e_pt, &p) - gc_initial_course(&e_pt, &end))) * std::sin(rad(d / 60.0)), -1.0, 1.0));
    // One degree of arc is 60 nautical miles.
    const double xt_nm = deg(xt) * 60.0;
    if (gc_distance_nm(&p, &before) < gc_distance_nm(&p, &end)) {
        const double lateral = a == 0.0 ? 0.0 : deg(std::atan2(xt_nm, a));
        if (a >= 0.0 && deg(std::atan2(y, d)) < 25.0 && std::fabs(lateral) < 75.0) {
            o.in_coverage = 1;
            o.intercept_point = e_pt;
            o.glide_path_angle = g;
        }
    }
    o.slant_distance = std::sqrt(y * y + d * d);
    // The elevation angle and glide_path are added, so the error is zero where they cancel: a
    // glide_path of -3 cancels an angle of 3 degrees. At 90 units a degree the deviation reaches
    // its limit of 119 at about 1.32 degrees.
    o.glide_path_error = deg(std::atan((h + 8.0 - e) / (a * kFtPerNm))) + g;
    o.gs_deviation = std::clamp(o.glide_path_error * 90.0, -119.0, 119.0);
    // The floor keeps the lateral angle from growing without bound near the threshold, and also
    // covers the negative distances past it. With 50 metres of offset at 3000 metres the angle is
    // 0.955 degrees, which scale 32 turns into a deviation of about 30.6 in size.
    const double dist_m = std::max(1000.0, a * kMPerNm);
    const double x = xt_nm * kMPerNm;
    // Beyond the scale's reach the ratio is held at full deflection rather than giving no number.
    o.loc_deviation = std::clamp(-deg(std::asin(std::clamp(x / dist_m, -1.0, 1.0))) * lateral_scale(dist_m), -127.0, 127.0);
    // Set outside the coverage sector too; in_coverage alone reports the sector.
    o.loc_valid = 1;
    o.approach_course = gc_initial_course(&e_pt, &end) + magvar_at(&e_pt);
    o.runway_end = end;
    std::snprintf(o.approach_name, sizeof o.approach_name, "%.7s", r.approach_ident);
    o.threshold_elevation = e;
    return o;
}

void rebuild_list(const LatLon& here) {
    g_gls_nearby_count = 0;
    // A full list ends the scan in table order, not by distance.
    for (int32_t i = 0; i < g_gls_count && g_gls_nearby_count < kGlsNearbyCapacity; ++i) {
        if (gc_distance_nm(&g_gls_approaches[i].threshold, &here) >= kListRadiusNm) continue;
        // Read before the copy below, so the list can take the refined record.
        if (g_gls_approaches[i].station_state == GlsStation::Unread) gls_runway_map_read(i);
        g_gls_nearby[g_gls_nearby_count++] = g_gls_approaches[i];
    }
    g_gls_search_pending = 0;
}

int32_t tuned_channel(int side) { return side == 0 ? NAV_1_Actice_ID_GLS : NAV_2_Actice_ID_GLS; }

void match_channel(int side, const LatLon& here, bool position_ok) {
    g_gls_selected[side] = -1;
    const uint8_t type = side == 0 ? NAV_1_Actice_Freq_Type : NAV_2_Actice_Freq_Type;
    if (type != kNavGls || !position_ok || g_gls_nearby_count == 0) return;
    char channel[16];
    // Padded with zeros to five digits, so 345 is compared as "00345".
    std::snprintf(channel, sizeof channel, "%05d", tuned_channel(side));
    for (int32_t i = 0; i < g_gls_nearby_count; ++i) {
        const GlsRecord& r = g_gls_nearby[i];
        if (!latlon_valid(&r.threshold) || std::strncmp(r.channel, channel, sizeof r.channel) != 0) continue;
        // There is no break, so of several matches in range the last in the list is chosen, not
        // the nearest.
        if (gc_distance_nm(&r.threshold, &here) < kTuneRadiusNm) g_gls_selected[side] = i;
    }
}

// "lat,lon" in decimal degrees; anything else (no comma, a number that does not parse whole) is no position.
bool parse_position(const char* text, LatLon* out) {
    const char* comma = std::strchr(text, ',');
    if (!comma) return false;
    char lat_text[kIniFieldSize];
    const size_t n = static_cast<size_t>(comma - text);
    // The copy has no bound of its own: text must fit a field of kIniFieldSize, as the caller's
    // buffer does.
    std::memcpy(lat_text, text, n);
    lat_text[n] = 0;
    auto number = [](const char* s, double* v) {
        char* end = nullptr;
        *v = std::strtod(s, &end);
        if (end == s) return false;
        while (*end == ' ' || *end == '\t') ++end;
        // Trailing blanks are accepted, other trailing text is not, and "nan" or "inf" fails the
        // finite test.
        return *end == 0 && std::isfinite(*v);
    };
    LatLon p;
    if (!number(lat_text, &p.lat) || !number(comma + 1, &p.lon)) return false;
    *out = p;
    return latlon_valid(out);
}

double number_or_zero(IniNode* doc, const char* section, const char* key) {
    char text[kIniFieldSize];
    ini_doc_get(section, key, text, "0", doc);
    return std::atof(text);
}

}  // namespace

void gls_runway_map_read(int32_t index) {
    if (index < 0 || index >= g_gls_count) return;
    GlsRecord r = g_gls_approaches[index];
    if (r.station_state != GlsStation::Unread) return;
    // Comparing cosines takes care of the wrap at north: 359.5 against 0.5 is a difference of 1
    // degree. More than 2 degrees apart is an approach not aligned with its runway, and no map is
    // read for it.
    if (std::cos(rad(r.heading - r.approach_course)) < std::cos(rad(2.0))) {
        r.station_state = GlsStation::OffRunway;
        gls_approach_refine(index, r);
        return;
    }
    // Set before the search, so an approach that no section matches is passed on as Searched
    // instead of Unread.
    r.station_state = GlsStation::Searched;
    char path[kPathSize + 64];
    std::snprintf(path, sizeof path, "%s\\navdata\\MAP\\%.5s.map", navdata_root(), r.airport_ident);
    // The file is read once; a missing one gives no sections.
    IniNode* doc = ini_doc_load(path);
    // The ground distance in which the path descends 50 feet: at 3 degrees about 954 feet, or
    // 0.157 miles. The absolute value makes the sign of glide_path irrelevant.
    const double crossing_nm = std::fabs(50.0 / std::tan(rad(r.glide_path))) / kFtPerM / kMPerNm;
    for (int k = 0; k < 32; ++k) {
        char section[32], id[kIniFieldSize], position_text[kIniFieldSize];
        std::snprintf(section, sizeof section, "Runway.%d", k);
        LatLon g_pt{}, position{};
        double course = 0.0, length = 0.0;
        bool matched = false;
        for (int end = 0; end < 2 && !matched; ++end) {
            ini_doc_get(section, end == 0 ? "PrimaryID" : "SecondaryID", id, "", doc);
            id[15] = 0;
            if (std::strcmp(id, r.designator) != 0) continue;
            if (!id[0]) goto done;
            ini_doc_get(section, "Position", position_text, "-200,-200", doc);
            if (!parse_position(position_text, &position)) break;
            const double heading = number_or_zero(doc, section, "Heading");
            length = number_or_zero(doc, section, "Length");
            if (end == 0) {
                const double offset = number_or_zero(doc, section, "PrimaryOffset");
                // Position is the runway's middle. With length 3000 and offset 300 the landing
                // threshold lies 1200 metres back along the heading, and the path meets the ground
                // crossing_nm further on; that point becomes the record's threshold.
                const LatLon t = gc_destination(&position, heading, (offset - length / 2.0) / kMPerNm);
                g_pt = gc_destination(&t, heading, crossing_nm);
                course = heading;
            } else {
                const double offset = number_or_zero(doc, section, "SecondaryOffset");
                const LatLon t = gc_destination(&position, heading, (length / 2.0 - offset) / kMPerNm);
                g_pt = gc_destination(&t, heading, -crossing_nm);
                // Heading belongs to the primary end, so the opposite course is taken from the aim
                // point towards the middle.
                course = gc_initial_course(&g_pt, &position);
            }
            matched = true;
        }
        if (!matched) continue;
        // The loop goes on after a match, so a later section with the same designator replaces
        // this one.
        r.threshold = g_pt;
        r.length_ft = saturate_to_i32(length * kFtPerM + 0.5);
        r.heading = r.approach_course = normalise_angle_360(course + magvar_at(&g_pt));
        r.station_state = GlsStation::FromMap;
    }
done:
    if (doc) ini_doc_close(path, doc, 0);
    gls_approach_refine(index, r);
}

void gls_nearby_update() {
    const LatLon here = g_position;
    const bool position_ok = latlon_valid(&here);
    if (g_frame_count >= 11 && position_ok &&
        (!latlon_valid(&g_gls_search_position) || gc_distance_nm(&g_gls_search_position, &here) > kTravelNm)) {
        g_gls_search_position = here;
        g_gls_search_pending = 1;
    }
    if (g_gls_search_pending && position_ok) rebuild_list(here);
    for (int side = 0; side < 2; ++side) match_channel(side, here, position_ok);
    // Without a position both selections are already cleared, but the outputs keep their last
    // values.
    if (!position_ok) return;
    const double h = tok(kTokAltitude);
    for (int side = 0; side < 2; ++side) {
        GlsReceiverOutput& o = g_gls_output[side];
        o = g_gls_selected[side] >= 0 ? guidance(g_gls_nearby[g_gls_selected[side]], here, h) : no_approach();
        // Only the two flags are cleared; the deviations stay filled in, so readers have to check
        // the flags.
        if (g_mmr_unavailable[side]) o.in_coverage = o.loc_valid = 0;
    }
}

LOAD_VALUES(g_gls_nearby, g_gls_nearby_count, g_gls_output, g_gls_search_pending, g_gls_search_position,
            g_gls_selected)
