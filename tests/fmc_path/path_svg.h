// Writes the nominal paths of route lists as an SVG picture (north up) for eyeballing a build.
#pragma once
#include <cmath>
#include <cstdio>
#include <string>

#include "base/geodesy.h"
#include "fmc/route/route_list.h"

// Goes over the legs twice: first to average their positions into the centre of the picture, then
// to draw fixes and elements into a string. The header needs the extent found while drawing, so
// the file is written last. The set argument picks the nominal or the offset elements.
inline void write_path_svg(const std::string& file, std::initializer_list<int32_t> lists, int32_t set = 0) {
    double lat0 = 0, lon0 = 0;
    int n = 0;
    double min_x = 1e9, min_y = 1e9, max_x = -1e9, max_y = -1e9;
    // The from leg is not in the linked list, so it is visited on its own, ahead of the list it
    // leads into.
    auto each_leg = [&](int32_t list, auto&& f) {
        if (g_from_legs[list]) f(g_from_legs[list]);
        for (FlightPlanLeg* l = g_route_heads[list]; l; l = l->next) f(l);
    };
    for (int32_t list : lists)
        each_leg(list, [&](FlightPlanLeg* l) {
            // A leg without a real position, such as a gap in the route, has a latitude outside
            // the range and must not pull the centre away.
            if (l->lat >= -90 && l->lat <= 90) lat0 += l->lat, lon0 += l->lon, ++n;
        });
    // No usable leg means no centre to divide for, and no file is written.
    if (n == 0) return;
    lat0 /= n;
    lon0 /= n;
    const double scale = 40.0;   // pixels per NM
    // A flat projection about the centre: one degree of latitude is 60 x 40 = 2,400 pixels and
    // longitude shrinks with the cosine of the mean latitude, good enough for the size of a
    // departure.
    auto x_of = [&](double lon) { return (lon - lon0) * std::cos(lat0 * M_PI / 180) * 60 * scale; };
    auto y_of = [&](double lat) { return -(lat - lat0) * 60 * scale; };
    std::string body;
    char buf[512];
    for (int32_t list : lists)
        each_leg(list, [&](FlightPlanLeg* l) {
            if (l->lat >= -90 && l->lat <= 90) {
                double x = x_of(l->lon), y = y_of(l->lat);
                min_x = std::min(min_x, x), max_x = std::max(max_x, x), min_y = std::min(min_y, y), max_y = std::max(max_y, y);
                std::snprintf(buf, sizeof buf,
                              "<circle cx='%.1f' cy='%.1f' r='5' fill='none' stroke='black'/>"
                              "<text x='%.1f' y='%.1f' font-size='14'>%s</text>\n",
                              x, y, x + 8, y - 8, l->name);
                body += buf;
            }
            int32_t count = l->segment_count[set];
            // Starts at 1 because an element stores just its end; its start is the end of the
            // element before, and element 0 repeats the previous leg's last.
            for (int k = 1; k < count && k < 6; ++k) {
                const PathSegment& a = l->segments[set][k - 1];
                const PathSegment& e = l->segments[set][k];
                // An unset position has a latitude below -90 and would stretch a line far off the
                // picture.
                if (a.lat < -90 || e.lat < -90) continue;
                double x1 = x_of(a.lon), y1 = y_of(a.lat), x2 = x_of(e.lon), y2 = y_of(e.lat);
                const char* colour = e.radius > 0 ? "magenta" : "blue";
                if (e.radius > 0 && e.centre_lat >= -90) {
                    // The arc as a polyline about its centre, the way the element sweeps.
                    LatLon c{e.centre_lat, e.centre_lon}, s{a.lat, a.lon}, t{e.lat, e.lon};
                    double from = gc_initial_course(&c, &s);
                    // The sweep is signed, and a direction other than right is drawn as a left
                    // turn.
                    double sweep = turn_angle(from, gc_initial_course(&c, &t), e.turn_dir == kTurnRight ? 2 : 1);
                    std::string points;
                    // 24 equal steps give 25 points, both ends included; a 90 degree arc gets a
                    // point about every 3.75 degrees.
                    for (int i = 0; i <= 24; ++i) {
                        LatLon q = gc_destination(&c, from + sweep * i / 24, e.radius);
                        std::snprintf(buf, sizeof buf, "%.1f,%.1f ", x_of(q.lon), y_of(q.lat));
                        points += buf;
                    }
                    std::snprintf(buf, sizeof buf, "<polyline points='%s' fill='none' stroke='%s' stroke-width='2'/>\n",
                                  points.c_str(), colour);
                } else {
                    std::snprintf(buf, sizeof buf,
                                  "<line x1='%.1f' y1='%.1f' x2='%.1f' y2='%.1f' stroke='%s' stroke-width='2'/>\n", x1,
                                  y1, x2, y2, colour);
                }
                body += buf;
                std::snprintf(buf, sizeof buf, "<text x='%.1f' y='%.1f' font-size='10' fill='gray'>%d</text>\n", x2 + 4,
                              y2 + 12, e.code);
                body += buf;
            }
        });
    FILE* out = std::fopen(file.c_str(), "w");
    // The picture is an aid for the eye, so a file that cannot be opened is passed over without
    // failing the test.
    if (!out) return;
    // The extent comes from the leg positions, not from the elements; the 60 pixels on each side
    // leave 1.5 NM for turns that swing outside them.
    std::fprintf(out, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='%.0f %.0f %.0f %.0f'>\n", min_x - 60, min_y - 60,
                 max_x - min_x + 120, max_y - min_y + 120);
    std::fprintf(out, "<rect x='%.0f' y='%.0f' width='100%%' height='100%%' fill='white'/>\n%s</svg>\n", min_x - 60,
                 min_y - 60, body.c_str());
    std::fclose(out);
}
