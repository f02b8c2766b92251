// The route layer's canvas: the ND fixture with route lists built in memory north of the aircraft (straight
// paths from leg to leg), every route record the layer reads put back and the lists freed at the end.
#pragma once
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "cdu/keys/cdu_selections.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_records.h"
#include "nd_fixture.h"
#include "support/path_layout.h"
#include "support/route_fixture.h"

namespace nd_test {

inline void keep_route_inputs(Restore& r) {
    r.keep_all(g_from_legs, g_rte_shows_rte1, g_rte1_mod_pending, g_rte2_mod_pending, g_rte_activate_pending,
               g_route_offset, g_origin_runway_data, g_dest_runway_data, g_transition_altitude, g_transition_level,
               EFIS_1_ND_DATA, g_tc_marker, g_td_marker, g_dest_marker, g_step_climb_markers, g_speed_markers,
               g_speed_marker_count, g_nd_mode, EFIS_1_ND_Range);
}

inline void clear_markers() {
    for (RouteMarker* m : {&g_tc_marker, &g_td_marker, &g_dest_marker}) m->position = LatLon{-200, -200};
    for (RouteMarker& m : g_step_climb_markers) m.position = LatLon{-200, -200};
    for (RouteMarker& m : g_speed_markers) m = RouteMarker{};
    g_speed_marker_count = 0;
}

// A leg `north` NM north of the aircraft.
inline FlightPlanLeg* leg_north(const char* name, double north_nm, double east_nm = 0.0) {
    return route_fixture::make_leg(name, kHere.lat + north_nm / 60.0,
                                   kHere.lon + east_nm / (60.0 * std::cos(kHere.lat * kPi / 180.0)));
}

// Links the legs as the list `list` with its FROM leg and lays the straight nominal path.
inline void build_list(int32_t list, FlightPlanLeg* from, std::initializer_list<FlightPlanLeg*> legs) {
    leg_list_free(list);
    g_from_legs[list] = from;
    FlightPlanLeg* prev = nullptr;
    for (FlightPlanLeg* l : legs) {
        l->prev = prev;
        if (prev) prev->next = l;
        else g_route_heads[list] = l;
        prev = l;
    }
    lay_straight_path(list);
    if (from) lay_segments(from, {LatLon{kHere.lat - 1.0 / 60.0, kHere.lon}, LatLon{from->lat, from->lon}});
}

// The offset set: the nominal one moved east.
inline void lay_offset(int32_t list, double east_deg) {
    for (FlightPlanLeg* l = g_route_heads[list]; l; l = l->next) {
        for (int k = 0; k < 6; ++k) {
            l->segments[1][k] = l->segments[0][k];
            l->segments[1][k].lon += east_deg;
        }
        l->segment_count[1] = l->segment_count[0];
    }
}

class NdRoute : public Nd {
protected:
    void SetUp() override {
        Nd::SetUp();
        keep_route_inputs(restore_);
        for (int l = 0; l < kRouteLists; ++l) g_route_heads[l] = g_from_legs[l] = nullptr;
        g_rte_shows_rte1[0] = g_rte_shows_rte1[1] = 1;
        g_rte1_mod_pending = g_rte2_mod_pending = 0;
        g_rte_activate_pending[0] = g_rte_activate_pending[1] = 0;
        for (double& o : g_route_offset) o = 0.0;
        for (RouteRunwayData* d : {g_origin_runway_data, g_dest_runway_data})
            for (int s = 0; s < kRouteSlots; ++s) d[s] = kNoRouteRunwayData;
        g_transition_altitude = 18000;
        g_transition_level = 18000;
        EFIS_1_ND_DATA = 0;
        g_options.GoAroundRouteLine = 0;
        clear_markers();
        for (int32_t t : {kTokZuluHour, kTokZuluMinute, kTokZuluSecond}) drawing::set_token(t, 0);
    }
    void TearDown() override {
        for (int l = 0; l < kRouteLists; ++l) leg_list_free(l);
        Nd::TearDown();
    }
    // RTE 1 of three legs 3, 6 and 9 NM ahead, the FROM leg at the aircraft.
    void three_legs(int32_t list = kRte1) {
        build_list(list, leg_north("PPOS", 0.0), {leg_north("ALPHA", 3), leg_north("BRAVO", 6), leg_north("CHARLIE", 9)});
    }
};

// Strokes of one kind in one colour, pen width and dash pattern.
inline int strokes(const std::vector<DrawRecord>& rs, const std::string& op, uint32_t argb, float width,
                   const std::vector<float>& dash) {
    int n = 0;
    for (const DrawRecord& r : rs) n += r.op == op && r.argb == argb && r.width == width && r.dash == dash;
    return n;
}

inline uint32_t text_colour(const std::vector<DrawRecord>& rs, const std::string& s) {
    const DrawRecord* r = text_record(rs, s);
    return r ? r->argb : 0;
}

}  // namespace nd_test
