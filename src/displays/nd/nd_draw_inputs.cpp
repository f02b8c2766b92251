/*
 * Fills one DrawInputs for a frame already prepared, whose unit, panel, half and format choose
 * what is taken. Plain records and tokens are copied first, then the map view, lists and traffic,
 * and last the values worked out by other routines, such as pointers, radio texts and the route
 * scene.
 */
#include "displays/nd/nd_draw_inputs.h"

#include <cstring>

#include "displays/du_radio_texts.h"
#include "displays/nd/nd_frame.h"
#include "fmc/route/route_list.h"

namespace nd {

void draw_inputs_take(DrawInputs& s, const Frame& f) {
// The same record list declares the struct's members under another X, so an entry added there is
// both declared and copied.
#define X DISPLAY_SNAPSHOT_COPY
#include "displays/nd/nd_input_records.inc"
#undef X
    s.tokens.take();
    s.view = map_view_take(f.unit, f.panel, f.half, f.format);
    s.vor_line_range_nm = nd_range_nm(f.panel, 1, 0);
    s.pws = du_pws_icon_take(f.unit, f.panel, f.half, f.format);
    s.fixes.take(g_nd_fixes);
    s.far_navaids.take(g_nd_far_navaids);
    s.near_navaids.take(g_nd_near_navaids);
    s.airports.take(g_nd_airports);
    s.traffic_count = 0;
    for (const TrafficTarget* t = g_traffic; t && s.traffic_count < kTrafficMaxTargets; t = t->next) {
        TrafficTarget& c = s.traffic[s.traffic_count++];
        c = *t;
        c.next = c.prev = nullptr;
    }
    const FlightPlanLeg* leg = active_waypoint();
    s.active.shown = leg != nullptr;
    if (leg) {
        // The copies below take the size of the destination, so unequal arrays would read past the
        // leg's name or cut it short.
        static_assert(sizeof s.active.name == sizeof leg->name && sizeof s.active.name1 == sizeof leg->name1);
        std::memcpy(s.active.name, leg->name, sizeof s.active.name);
        std::memcpy(s.active.name1, leg->name1, sizeof s.active.name1);
        s.active.lat = leg->lat;
        s.active.lon = leg->lon;
        s.active.pred_time = leg->pred_time;
    }
    for (int32_t n = 0; n < 2; ++n) {
        s.nav[n] = nav_receiver(n);
        s.nav_ils[n] = s.nav[n].ils;
        // Set before the call so that bearing and colour hold defined values even for a pointer
        // that is not shown.
        s.pointer_bearing[n] = 0.0;
        s.pointer_entry[n] = kPalGreen;
        s.pointer[n] = pointer_bearing(f.panel, n + 1, &s.pointer_bearing[n], &s.pointer_entry[n]);
        s.adf_signal[n] = 0.0;
        du_adf_ident(n, s.adf_ident[n], sizeof s.adf_ident[n], &s.adf_signal[n]);
        du_adf_freq_text(n, s.adf_freq[n], sizeof s.adf_freq[n]);
    }
    s.radio_altitude = 0.0;
    s.radio_altitude_valid = du_radio_altitude(&s.radio_altitude);
    s.utc_now = route_utc_now();
    collect_route(f, &s.route);
}

}  // namespace nd
