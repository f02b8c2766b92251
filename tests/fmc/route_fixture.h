// Builds route lists leg by leg and frees every list afterwards, so each test leaves the heap as it found it.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fmc/route/route_legs.h"
#include "support/demo_route.h"

class RouteTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
    }

    static FlightPlanLeg* new_leg(const char* name, double lat = -200, double lon = -200, LegType type = LegType::kFix,
                                  WaypointType waypoint_type = WaypointType::kEnRoute) {
        FlightPlanLeg* leg = route_leg_new(name, lat, lon, type);
        leg->waypoint_type = waypoint_type;
        return leg;
    }
    // Appends to the list; a hold leg gets its record.
    static FlightPlanLeg* add(int32_t list, FlightPlanLeg* leg) {
        if (leg->type == LegType::kHold && !leg->hold) leg->hold = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
        FlightPlanLeg* last = g_route_heads[list];
        while (last && last->next) last = last->next;
        if (last) {
            last->next = leg;
            leg->prev = last;
        } else {
            g_route_heads[list] = leg;
        }
        return leg;
    }
    static FlightPlanLeg* add(int32_t list, const char* name, double lat = -200, double lon = -200,
                              LegType type = LegType::kFix, WaypointType waypoint_type = WaypointType::kEnRoute) {
        return add(list, new_leg(name, lat, lon, type, waypoint_type));
    }
    static FlightPlanLeg* disco(int32_t list) { return add(list, "", -200, -200, LegType::kDiscontinuity); }

    // The names of the list in order, a discontinuity as "-".
    static std::string names(int32_t list) {
        std::string s;
        for (const FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next) {
            if (!s.empty()) s += " ";
            s += leg->type == LegType::kDiscontinuity ? "-" : leg->name;
        }
        return s;
    }
    // The links agree both ways.
    static bool links_consistent(int32_t list) {
        const FlightPlanLeg* prev = nullptr;
        for (const FlightPlanLeg* leg = g_route_heads[list]; leg; prev = leg, leg = leg->next)
            if (leg->prev != prev) return false;
        return true;
    }
};
