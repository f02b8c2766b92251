/*
 * Turns a text list of radio stations into one shared table and works out, from a tuned frequency
 * and an aircraft position, what a navigation receiver would show. Loading reads the file and
 * hands its text to the parser, which fills the table only when the whole text is good; a failed
 * load leaves it empty. Sampling scans the table for the nearest station in reach on the channel,
 * then derives needles, radial and distances from spherical geometry. It changes no state, so a
 * load has to come first for any signal to appear.
 */
#include "host/nav_radios.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Also serves as the sphere's radius, about 3437.7 nm, to which slant_nm adds the heights.
constexpr double kNmPerRad = 10800.0 / kPi;   // a minute of arc is a nautical mile
constexpr double kFtPerNm = 6076.11568;
constexpr double kVorFullScaleDeg = 10.0;
constexpr double kLocFullScaleDeg = 2.5;
constexpr double kGsFullScaleDeg = 0.7;
constexpr double kCdiFullScale = 127.0;
constexpr double kGsNeedleFullScale = 119.0;
constexpr double kLocSectorDeg = 35.0;   // each side of the front course and of the back course
constexpr double kGsSectorDeg = 8.0;
// Near its antenna the glide slope is received off the sector too: over the touchdown zone, where the flare
// floats past the antenna abeam the runway, the receiver keeps its signal.
constexpr double kGsNearFieldNm = 0.5;
constexpr double kAntennaFt = 10.0;      // above the ground the heights stand for, so that both ends see a horizon
constexpr double kMinAltFt = -5000.0, kMaxAltFt = 1.0e6;   // beyond: not a position a receiver can be at
constexpr size_t kMaxStations = 20000;
constexpr size_t kMaxFileBytes = 4u << 20;

enum class Kind { Vor, Dme, Loc, Gs };

// parse_line clears the record before filling it, so fields its kind does not use stay 0 and ident
// is padded with zero bytes.
struct Station {
    Kind kind;
    char ident[8];
    long channel;   // frequency in 10 kHz
    double lat, lon, elev_ft, range_nm;
    double course_true;   // localizer
    double var_deg;       // NaN: none given
    double angle_deg;     // glide slope
};

// Kept in file order, which settles duplicates: find returns the first match, and of two stations
// equally far the earlier wins.
std::vector<Station> g_stations;

double rad(double d) { return d * kPi / 180.0; }
double deg(double r) { return r * 180.0 / kPi; }
double clamp_unit(double x) { return std::clamp(x, -1.0, 1.0); }
double wrap360(double a) {
    // fmod keeps the sign of its argument, so -10 stays -10 here and needs the added turn to
    // become 350.
    a = std::fmod(a, 360.0);
    if (a < 0.0) a += 360.0;
    return a >= 360.0 ? 0.0 : a;   // a tiny negative angle rounds up to 360
}
// The result lies above -180 and up to 180: 190 gives -170, while -180 gives 180.
double wrap180(double a) {
    a = wrap360(a);
    return a > 180.0 ? a - 360.0 : a;
}

// Haversine formula, which keeps its precision at the short distances near a runway; the clamp
// stops rounding from pushing asin out of its domain.
double distance_nm(double lat1, double lon1, double lat2, double lon2) {
    double sf = std::sin(rad(lat2 - lat1) / 2.0), sl = std::sin(rad(lon2 - lon1) / 2.0);
    double h = sf * sf + std::cos(rad(lat1)) * std::cos(rad(lat2)) * sl * sl;
    return 2.0 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0))) * kNmPerRad;
}

// Initial great-circle bearing from the first point to the second. Coincident points have no
// bearing and give 0.
double course_true(double lat1, double lon1, double lat2, double lon2) {
    double f1 = rad(lat1), f2 = rad(lat2), dl = rad(lon2 - lon1);
    double y = std::sin(dl) * std::cos(f2);
    double x = std::cos(f1) * std::sin(f2) - std::sin(f1) * std::cos(f2) * std::cos(dl);
    if (x == 0.0 && y == 0.0) return 0.0;
    return wrap360(deg(std::atan2(y, x)));
}

// Straight-line range between two points above the sphere.
double slant_nm(double lat1, double lon1, double alt1_ft, double lat2, double lon2, double alt2_ft) {
    double r1 = kNmPerRad + alt1_ft / kFtPerNm, r2 = kNmPerRad + alt2_ft / kFtPerNm;
    // The cosine of the angle at the sphere's centre, for the law of cosines below. Directly
    // overhead it is 1 and the range is the height difference: 6076 ft up reads about 1 nm.
    double c = clamp_unit(std::cos(distance_nm(lat1, lon1, lat2, lon2) / kNmPerRad));
    return std::sqrt(std::max(0.0, r1 * r1 + r2 * r2 - 2.0 * r1 * r2 * c));
}

// The radio horizon of two heights over a level surface at sea level.
double line_of_sight_nm(double alt_ft, double station_ft) {
    // At 10,000 ft over a station at sea level this is 1.23 * (100.05 + 3.16), about 127 nm.
    // Heights below sea level count as 0, which keeps the roots real.
    return 1.23 * (std::sqrt(std::max(alt_ft, 0.0) + kAntennaFt) + std::sqrt(std::max(station_ft, 0.0) + kAntennaFt));
}

// Writes the distance even when it returns false, so callers keep it as their best value only
// after a true result.
bool received(const Station& s, const NavAircraft& ac, double* dist) {
    *dist = distance_nm(ac.lat_deg, ac.lon_deg, s.lat, s.lon);
    return *dist <= s.range_nm && *dist <= line_of_sight_nm(ac.alt_ft, s.elev_ft);
}

// Degrees of the aircraft off the approach as seen from an ILS antenna, positive left of the inbound course.
double off_approach(const Station& s, const NavAircraft& ac) {
    // For a course of 90 the approach lies on bearing 270 from the antenna; an aircraft on bearing
    // 272 gives 2.
    return wrap180(course_true(s.lat, s.lon, ac.lat_deg, ac.lon_deg) - (s.course_true + 180.0));
}

// The same beyond the antenna, on the back course: positive clockwise of the front course, seen from the antenna.
double off_back_course(const Station& s, const NavAircraft& ac) {
    return wrap180(course_true(s.lat, s.lon, ac.lat_deg, ac.lon_deg) - s.course_true);
}

// Offsets beyond full scale peg the needle: 1.25 of 2.5 degrees gives 63.5 of 127, and 4 degrees
// gives 127.
double scaled(double deg_off, double full_scale_deg, double full_scale) {
    return std::clamp(deg_off / full_scale_deg * full_scale, -full_scale, full_scale);
}

// Pairs the parts of one installation by channel and ident, letter case included. The pointer
// leads into g_stations and does not outlive the next load.
const Station* find(Kind kind, long channel, const char* ident) {
    for (const Station& s : g_stations)
        if (s.kind == kind && s.channel == channel && std::strcmp(s.ident, ident) == 0) return &s;
    return nullptr;
}

// ---- the station file

bool parse_number(std::string_view t, double lo, double hi, double* out) {
    double v = 0.0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars also reads "nan" and "inf", and NaN would slip through both range comparisons,
    // hence isfinite. Text left after the number, as in "12x", fails too.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v) || v < lo || v > hi) return false;
    *out = v;
    return true;
}

bool parse_ident(std::string_view t, char* out) {
    // Seven characters leave room for the closing zero in the 8-byte ident.
    if (t.empty() || t.size() > 7) return false;
    for (char c : t)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    std::memcpy(out, t.data(), t.size());
    out[t.size()] = '\0';
    return true;
}

bool parse_line(const std::vector<std::string_view>& f, Station* s) {
    *s = Station{};
    // NaN sends the sampler to the aircraft's variation; a 0 would be taken as the station's own.
    s->var_deg = std::nan("");
    size_t want;
    // The wanted count includes the keyword: "VOR ABC 112.3 45 10 500 80 -" has 8 fields and
    // leaves the variation unset.
    if (f[0] == "VOR") s->kind = Kind::Vor, want = 8;
    else if (f[0] == "DME") s->kind = Kind::Dme, want = 7;
    else if (f[0] == "LOC") s->kind = Kind::Loc, want = 9;
    else if (f[0] == "GS") s->kind = Kind::Gs, want = 8;
    else return false;
    double mhz;
    // The field count has to be tested first, as everything after it indexes into f.
    if (f.size() != want || !parse_ident(f[1], s->ident) || !parse_number(f[2], 108.0, 117.95, &mhz) ||
        !parse_number(f[3], -90.0, 90.0, &s->lat) || !parse_number(f[4], -180.0, 180.0, &s->lon) ||
        !parse_number(f[5], -1500.0, 30000.0, &s->elev_ft) || !parse_number(f[6], 0.1, 300.0, &s->range_nm))
        return false;
    // Rounding makes the later comparison exact: 110.3 MHz becomes 11030 here and in the sampler,
    // whatever its binary fraction.
    s->channel = std::lround(mhz * 100.0);
    if (s->kind == Kind::Vor) return f[7] == "-" || parse_number(f[7], -180.0, 180.0, &s->var_deg);
    if (s->kind == Kind::Loc)
        return parse_number(f[7], 0.0, 360.0, &s->course_true) &&
               (f[8] == "-" || parse_number(f[8], -180.0, 180.0, &s->var_deg));
    if (s->kind == Kind::Gs) return parse_number(f[7], 0.5, 10.0, &s->angle_deg);
    return true;
}

}  // namespace

bool nav_stations_parse(const char* text, size_t size, int* bad_line) {
    g_stations.clear();
    int line_no = 0;
    if (!text && size > 0) return false;
    std::vector<Station> stations;
    std::string_view all(text ? text : "", text ? size : 0);
    std::vector<std::string_view> fields;
    while (!all.empty()) {
        size_t nl = all.find('\n');
        std::string_view line = all.substr(0, nl);
        ++line_no;
        // After a last line without a newline, npos + 1 would wrap to 0 and hand back the same
        // text for ever.
        all = nl == std::string_view::npos ? std::string_view() : all.substr(nl + 1);
        fields.clear();
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
            size_t b = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            if (i > b) fields.push_back(line.substr(b, i - b));
        }
        // Skipped lines are already counted, so bad_line matches the line in the file. A # further
        // along a line is an ordinary field.
        if (fields.empty() || fields[0][0] == '#') continue;
        Station s;
        if (stations.size() >= kMaxStations || !parse_line(fields, &s)) {
            if (bad_line) *bad_line = line_no;
            return false;
        }
        stations.push_back(s);
    }
    g_stations.swap(stations);
    return true;
}

bool nav_stations_load(const char* path, std::string* why) {
    auto fail = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    g_stations.clear();
    if (!path) return fail("no path");
    FILE* f = std::fopen(path, "rb");
    if (!f) return fail("missing");
    std::string text;
    char buf[65536];
    size_t n;
    bool too_big = false;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        if (text.size() + n > kMaxFileBytes) {
            too_big = true;
            break;
        }
        text.append(buf, n);
    }
    // fread returns 0 at the end of the file and on an error alike, and ferror must be asked
    // before fclose ends the stream.
    bool read_error = std::ferror(f) != 0;
    std::fclose(f);
    if (too_big) return fail("larger than 4 MB");
    if (read_error) return fail("read error");
    int bad_line = 0;
    if (!nav_stations_parse(text.data(), text.size(), &bad_line)) {
        if (why) *why = "line " + std::to_string(bad_line) + ": not a station";
        return false;
    }
    if (g_stations.empty()) return fail("holds no station");
    return true;
}

int nav_stations_count() { return static_cast<int>(g_stations.size()); }

// Radial 350 against course 10 is 20 degrees off, FROM; radial 180 is 170 off, TO. Exactly 90
// counts as FROM.
int nav_vor_to_from(double radial_deg, double obs_deg) {
    return std::fabs(wrap180(radial_deg - obs_deg)) > 90.0 ? 1 : 2;
}

NavReceiverOut nav_receiver_sample(const NavReceiver& rx, const NavAircraft& ac) {
    NavReceiverOut out{};
    // The altitude test is a negated range so that NaN fails it as well.
    if (!std::isfinite(rx.freq_mhz) || rx.freq_mhz < 100.0 || rx.freq_mhz > 200.0 || !std::isfinite(ac.lat_deg) ||
        !std::isfinite(ac.lon_deg) || !(ac.alt_ft >= kMinAltFt && ac.alt_ft <= kMaxAltFt) ||
        std::fabs(ac.lat_deg) > 90.0)
        return out;
    const long channel = std::lround(rx.freq_mhz * 100.0);

    // The nearest VOR or localizer of the frequency that reaches the aircraft.
    const Station* primary = nullptr;
    double best = 0.0, dist = 0.0;
    for (const Station& s : g_stations) {
        if (s.channel != channel || (s.kind != Kind::Vor && s.kind != Kind::Loc)) continue;
        if (!received(s, ac, &dist)) continue;
        // An aircraft abeam the antenna is in neither sector; skipping the localizer here lets
        // another station on the channel be chosen.
        if (s.kind == Kind::Loc && std::fabs(off_approach(s, ac)) > kLocSectorDeg &&
            std::fabs(off_back_course(s, ac)) > kLocSectorDeg)
            continue;
        if (!primary || dist < best) primary = &s, best = dist;
    }
    const Station* dme = nullptr;
    if (primary) {
        out.signal = true;
        std::memcpy(out.ident, primary->ident, sizeof out.ident);
        out.station_lat = primary->lat;
        out.station_lon = primary->lon;
        out.station_alt_ft = primary->elev_ft;
        // An example of the order of choice: true bearing 92 with a station variation of 3 east
        // gives radial 89, whatever the aircraft's own variation.
        double var = std::isfinite(primary->var_deg) ? primary->var_deg
                     : std::isfinite(ac.magvar_deg)  ? ac.magvar_deg
                                                     : 0.0;
        out.var_deg = var;
        out.radial_deg = wrap360(course_true(primary->lat, primary->lon, ac.lat_deg, ac.lon_deg) - var);
        if (primary->kind == Kind::Vor) {
            double obs = std::isfinite(rx.obs_deg) ? rx.obs_deg : 0.0;
            // With OBS 90, radial 95 is FROM and gives -63.5; radial 275 is TO and, after the
            // extra half turn, gives +63.5.
            double from_off = wrap180(out.radial_deg - obs);
            // FROM: a radial clockwise of the course lies right of it; TO: the course leads to the station.
            out.cdi = nav_vor_to_from(out.radial_deg, obs) == 2
                          ? -scaled(from_off, kVorFullScaleDeg, kCdiFullScale)
                          : scaled(wrap180(out.radial_deg - obs - 180.0), kVorFullScaleDeg, kCdiFullScale);
        } else {
            out.has_loc = true;
            out.loc_course_deg = primary->course_true;
            // The selection loop dropped aircraft outside both sectors, so one outside the front
            // sector must be in the back one.
            out.back_course = std::fabs(off_approach(*primary, ac)) > kLocSectorDeg;
            // On the back course the needle still shows the front course: an aircraft clockwise of it, to the
            // right of a pilot on the front course, reads as right of course.
            out.cdi = out.back_course ? -scaled(off_back_course(*primary, ac), kLocFullScaleDeg, kCdiFullScale)
                                      : scaled(off_approach(*primary, ac), kLocFullScaleDeg, kCdiFullScale);
            const Station* gs = out.back_course ? nullptr : find(Kind::Gs, channel, primary->ident);
            if (gs) {
                // The antenna's place and angle are reported even when its signal is not received;
                // has_gs alone tells that gs_dev is valid.
                out.gs_lat = gs->lat;
                out.gs_lon = gs->lon;
                out.gs_alt_ft = gs->elev_ft;
                out.gs_angle_deg = gs->angle_deg;
                // A glide-slope record has no course of its own, so a copy borrows the localizer's
                // and off_approach can measure the sector from the glide-slope antenna.
                Station beam = *gs;
                beam.course_true = primary->course_true;
                double gs_dist;
                if (received(*gs, ac, &gs_dist) &&
                    (std::fabs(off_approach(beam, ac)) <= kGsSectorDeg || gs_dist <= kGsNearFieldNm)) {
                    out.has_gs = true;
                    // At 3 nm and 1000 ft above the antenna the angle is about 3.14 degrees; on a
                    // 3 degree path that is 0.14 high, a needle of about 24.
                    double above = deg(std::atan2(ac.alt_ft - gs->elev_ft, gs_dist * kFtPerNm)) - gs->angle_deg;
                    out.gs_dev = scaled(above, kGsFullScaleDeg, kGsNeedleFullScale);
                }
            }
        }
        // Only the DME with the chosen station's ident counts, even if another on the channel is
        // nearer.
        dme = find(Kind::Dme, channel, primary->ident);
        if (dme && !received(*dme, ac, &dist)) dme = nullptr;
    } else {
        // A DME alone on the frequency (a TACAN's paired channel).
        for (const Station& s : g_stations) {
            if (s.channel != channel || s.kind != Kind::Dme || !received(s, ac, &dist)) continue;
            if (!dme || dist < best) dme = &s, best = dist;
        }
        // Here signal stays false and the station position stays 0; only has_dme, dme_nm and ident
        // are filled.
        if (dme) std::memcpy(out.ident, dme->ident, sizeof out.ident);
    }
    if (dme) {
        out.has_dme = true;
        out.dme_nm = slant_nm(ac.lat_deg, ac.lon_deg, ac.alt_ft, dme->lat, dme->lon, dme->elev_ft);
    }
    return out;
}
