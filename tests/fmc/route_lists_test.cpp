/*
 * Exercises the doubly linked leg lists behind the routes and the procedure data that legs are
 * filled from. A list consists of its chained legs and a separate from-leg, and a hold leg owns a
 * record of its own on the heap. Most risks here are about ownership, so the tests compare
 * pointers as well as contents, free one list and then read the other. Whatever is put into a list
 * or stored as its from-leg is released by the fixture at the end.
 */
#include <cstring>

#include "navdb/procedures.h"
#include "route_fixture.h"

namespace {

using RouteLists = RouteTest;

// The last argument picks the side, 0 before the leg and 1 after it, and the result tells whether
// anything was inserted. A refused call must leave the list as it was, which the names and links
// at the end confirm.
TEST_F(RouteLists, DiscontinuityNeverDoubledNorOnOne) {
    FlightPlanLeg* a = add(kRte1, "AAA", 47, -122);
    FlightPlanLeg* b = add(kRte1, "BBB", 46, -122);
    EXPECT_TRUE(leg_insert_discontinuity(0, kRte1, a, 0));
    EXPECT_EQ(names(kRte1), "- AAA BBB");
    EXPECT_FALSE(leg_insert_discontinuity(0, kRte1, a, 0)) << "again before the head";
    EXPECT_FALSE(leg_insert_discontinuity(0, kRte1, g_route_heads[kRte1], 1)) << "on a discontinuity";
    EXPECT_TRUE(leg_insert_discontinuity(1, kRte1, a, 1));
    // The gap before BBB is the same one as after AAA, so the discontinuity there has to be found
    // from either side.
    EXPECT_FALSE(leg_insert_discontinuity(1, kRte1, b, 0)) << "next to one";
    EXPECT_EQ(names(kRte1), "- AAA - BBB");
    // Three calls with one argument out of range each: the CDU, the list and the side.
    EXPECT_FALSE(leg_insert_discontinuity(2, kRte1, b, 1)) << "cdu 2";
    EXPECT_FALSE(leg_insert_discontinuity(0, 4, b, 1));
    EXPECT_FALSE(leg_insert_discontinuity(0, kRte1, b, 2));
    EXPECT_TRUE(links_consistent(kRte1));
}

// Linking before the head must move the head pointer too, and a leg linked into a MOD list is
// marked as inserted.
TEST_F(RouteLists, LinkMarksModListsAndKeepsTheHead) {
    FlightPlanLeg* a = add(kRte1Mod, "AAA", 47, -122);
    FlightPlanLeg* n = new_leg("NEW", 46, -121);
    leg_link(0, kRte1Mod, a, 0, n);
    EXPECT_EQ(g_route_heads[kRte1Mod], n);
    EXPECT_EQ(n->mod_inserted, 1);
    FlightPlanLeg* m = new_leg("MID", 46, -121);
    // The leg must come back untouched from a refused call, because it is linked into the MOD list
    // next.
    leg_link(0, kRte1, nullptr, 1, m);   // refused: nothing linked
    EXPECT_EQ(m->prev, nullptr);
    leg_link(0, kRte1Mod, n, 1, m);
    EXPECT_EQ(names(kRte1Mod), "NEW MID AAA");
    EXPECT_TRUE(links_consistent(kRte1Mod));
    // Removing the head makes the next leg the head and clears its prev, which would otherwise
    // point at freed memory.
    leg_remove(kRte1Mod, n);
    EXPECT_EQ(g_route_heads[kRte1Mod], m);
    EXPECT_EQ(m->prev, nullptr);
    leg_remove(kRte1Mod, a);
    EXPECT_EQ(names(kRte1Mod), "MID");
}

// The fix and the hold share the name AAA, so the copy has to go by position and type, not by
// name.
TEST_F(RouteLists, CopyIsDeepWithFromLegAndHolds) {
    add(kRte1, "AAA", 47, -122);
    FlightPlanLeg* h = add(kRte1, "AAA", 47, -122, LegType::kHold);
    h->hold->leg_time = 1.5;
    add(kRte1, "BBB", 46, -122);
    // The from-leg stands outside the chain and does not pass through add, so its hold record is
    // allocated by hand.
    g_from_legs[kRte1] = new_leg("FROM", 47.4, -122.3);
    g_from_legs[kRte1]->type = LegType::kHold;
    g_from_legs[kRte1]->hold = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));

    leg_list_copy(kRte1Mod, kRte1);
    ASSERT_NE(g_from_legs[kRte1Mod], nullptr);
    EXPECT_NE(g_from_legs[kRte1Mod], g_from_legs[kRte1]);
    EXPECT_NE(g_from_legs[kRte1Mod]->hold, g_from_legs[kRte1]->hold);
    EXPECT_EQ(g_from_legs[kRte1Mod]->next, nullptr);
    EXPECT_EQ(names(kRte1Mod), "AAA AAA BBB");
    EXPECT_TRUE(links_consistent(kRte1Mod));
    FlightPlanLeg* copied_hold = g_route_heads[kRte1Mod]->next;
    ASSERT_NE(copied_hold->hold, nullptr);
    EXPECT_NE(copied_hold->hold, h->hold);
    EXPECT_EQ(copied_hold->hold->leg_time, 1.5);
    EXPECT_EQ(g_route_heads[kRte1Mod]->hold, nullptr);

    leg_list_free(kRte1);   // the copy stands alone (ASan sees any shared record)
    EXPECT_EQ(g_route_heads[kRte1], nullptr);
    EXPECT_EQ(g_from_legs[kRte1], nullptr);
    EXPECT_EQ(copied_hold->hold->leg_time, 1.5);
    // The way back as well: the original list is rebuilt from the copy and has to outlive it.
    leg_list_copy(kRte1, kRte1Mod);
    leg_list_free(kRte1Mod);
    EXPECT_EQ(names(kRte1), "AAA AAA BBB");
}

// leg_copy replaces what describes the waypoint, while the target keeps its place in the list, its
// offset position and its predicted values. Here DST becomes SRC but still has NXT behind it.
TEST_F(RouteLists, LegCopyKeepsTheTargetsLinksOffsetAndPredictions) {
    FlightPlanLeg* dst = add(kRte1, "DST", 47, -122);
    FlightPlanLeg* after = add(kRte1, "NXT", 46, -122);
    dst->offset_lat = 47.01;
    dst->vpath_alt = 9000;
    dst->hold = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));   // replaced, not leaked
    FlightPlanLeg* src = add(kRte2, "SRC", 45, -121, LegType::kHold);
    src->hold->leg_dist = 4.0;
    // Only map is set here, yet the copy is expected to have cross_this_point set as well.
    src->map = 1;
    src->alt_kind = AltitudeConstraint::kWindow;
    src->offset_lat = 45.01;
    src->vpath_alt = 3000;
    leg_copy(dst, src);
    EXPECT_STREQ(dst->name, "SRC");
    EXPECT_STREQ(dst->key, src->key);
    EXPECT_EQ(dst->alt_kind, AltitudeConstraint::kWindow);
    EXPECT_EQ(dst->cross_this_point, 1);
    EXPECT_EQ(dst->offset_lat, 47.01);
    EXPECT_EQ(dst->vpath_alt, 9000);
    EXPECT_EQ(dst->next, after);
    EXPECT_EQ(dst->prev, nullptr);
    ASSERT_NE(dst->hold, nullptr);
    EXPECT_NE(dst->hold, src->hold);
    EXPECT_EQ(dst->hold->leg_dist, 4.0);
    src->type = LegType::kFix;   // only hold legs carry a record into the copy
    leg_copy(after, src);
    EXPECT_EQ(after->hold, nullptr);
    src->type = LegType::kHold;
}

// An empty source still empties the target, and the old from-leg must go with the legs.
TEST_F(RouteLists, CopyOfAnEmptyListLeavesNoFromLeg) {
    add(kRte2Mod, "OLD", 47, -122);
    g_from_legs[kRte2Mod] = new_leg("FROM");
    leg_list_copy(kRte2Mod, kRte2);
    EXPECT_EQ(g_route_heads[kRte2Mod], nullptr);
    EXPECT_EQ(g_from_legs[kRte2Mod], nullptr);
    leg_list_copy(kRte2, kRte2);   // onto itself: nothing
}

// leg_init turns the leg into a discontinuity with unset values (-200 for positions, -1000 for
// altitudes) but leaves it in its list. The hold pointer must be null afterwards, or the teardown
// would free the record a second time.
TEST_F(RouteLists, InitOnAHoldFreesItsRecordOnce) {
    FlightPlanLeg* h = add(kRte1, "HOLD", 47, -122, LegType::kHold);
    h->hold->leg_time = 1.0;
    leg_init(h, false);
    EXPECT_EQ(h->type, LegType::kDiscontinuity);
    EXPECT_EQ(h->hold, nullptr);
    EXPECT_EQ(g_route_heads[kRte1], h) << "the links are kept";
    EXPECT_EQ(h->lat, -200.0);
    EXPECT_EQ(h->alt1, -1000);
    EXPECT_EQ(h->speed_in_knots, 1);
    EXPECT_EQ(h->segments[1][5].lat, -200.0);
    // A record on a leg of another type still goes with the leg when it is freed.
    FlightPlanLeg* f = add(kRte1, "FIX", 47, -122);
    f->hold = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
    leg_remove(kRte1, f);
}

// The registry stores the addresses of pointer variables and nulls those whose leg is freed.
// Removing BBB therefore leaves kept on AAA, and freeing the MOD list leaves other on its leg in
// kRte1.
TEST_F(RouteLists, FreedLegsLeaveNoRegisteredPointer) {
    FlightPlanLeg* kept = nullptr;
    FlightPlanLeg* other = nullptr;
    route_leg_pointer_register(&kept);
    route_leg_pointer_register(&other);
    kept = add(kRte1Mod, "AAA", 47, -122);
    FlightPlanLeg* b = add(kRte1Mod, "BBB", 46, -122);
    other = add(kRte1, "CCC", 45, -122);
    leg_remove(kRte1Mod, b);
    EXPECT_EQ(kept, g_route_heads[kRte1Mod]);
    leg_list_copy(kRte1Mod, kRte1);   // the copy's target is freed first
    EXPECT_EQ(kept, nullptr);
    EXPECT_NE(other, nullptr);
    kept = g_route_heads[kRte1Mod];
    leg_list_free(kRte1Mod);
    EXPECT_EQ(kept, nullptr);
    // Both variables live on this test's stack, so their addresses must leave the registry before
    // the test returns.
    route_leg_pointer_unregister(&kept);
    route_leg_pointer_unregister(&other);
}

// Names may repeat within a route, keys may not: both start with "AAA+" and differ after it. A
// failed search writes null instead of leaving the old value, which is why out holds a leg before
// each miss.
TEST_F(RouteLists, FindByKey) {
    FlightPlanLeg* a = add(kRte2, "AAA", 47, -122);
    FlightPlanLeg* b = add(kRte2, "AAA", 46, -122);
    EXPECT_STRNE(a->key, b->key);
    EXPECT_EQ(std::strncmp(a->key, "AAA+", 4), 0);
    FlightPlanLeg* out = a;
    leg_find_by_key(kRte2, b->key, &out);
    EXPECT_EQ(out, b);
    leg_find_by_key(kRte2, "", &out);
    EXPECT_EQ(out, nullptr);
    out = a;
    leg_find_by_key(5, a->key, &out);
    EXPECT_EQ(out, nullptr);
}

TEST_F(RouteLists, HoldLengthFromTheProcedure) {
    struct Case {
        double value;
        int32_t alt1;
        double time, dist;
    };
    const Case cases[] = {{15000, 5000, 1.5, -1}, {4.0, 5000, -1, 4.0}, {0, 15000, 1.5, -1}, {0, 14000, 1.0, -1},
                          {-1, 5000, 1.0, -1}};
    for (const Case& c : cases) {
        FlightPlanLeg* leg = new_leg("HOLD");
        leg->type = LegType::kHold;
        leg->alt1 = c.alt1;
        leg->turn_dir = 1;
        leg->hold = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
        ProcedureLeg p{};
        p.course = 123;
        p.leg_distance = c.value;
        hold_from_procedure(leg, &p);
        EXPECT_EQ(leg->hold->leg_time, c.time) << c.value;
        EXPECT_EQ(leg->hold->leg_dist, c.dist) << c.value;
        EXPECT_EQ(leg->hold->inbound_crs, 123);
        EXPECT_EQ(leg->course, 123);
        EXPECT_STREQ(leg->hold->dir, "L");
        EXPECT_EQ(leg->hold->efc_time, -1);
        // Handing the leg to a list leaves its release, record included, to the teardown.
        add(kRte1, leg);
    }
}

TEST_F(RouteLists, LegFromProcedureCopiesTheFieldsAndBoundsTheIdent) {
    ProcedureLeg p{};
    // The last byte stays zero from the initialisation, so the source is a terminated string and
    // only its length is tested.
    std::memset(p.fix_ident, 'X', sizeof p.fix_ident - 1);   // longer than a leg's name
    p.position = {45.5, -122.5};
    p.leg_class = LegClass::kCourseToFix;
    p.alt_type = AltitudeConstraint::kAtOrAbove;
    p.alt_lower = 4000;
    p.missed_approach = 1;
    p.turn_direction = -1;
    FlightPlanLeg* leg = add(kRte1, new_leg(""));
    leg_from_procedure(kRte1, leg, &p);
    EXPECT_EQ(std::strlen(leg->name), sizeof leg->name - 1);
    EXPECT_LT(std::strlen(leg->key), sizeof leg->key);
    EXPECT_EQ(leg->leg_type, LegClass::kCourseToFix);
    EXPECT_EQ(leg->alt_kind, AltitudeConstraint::kAtOrAbove);
    EXPECT_EQ(leg->alt2, 4000);
    EXPECT_EQ(leg->map, 1);
    EXPECT_EQ(leg->cross_this_point, 1);
    // A direction of -1 in the procedure becomes 0 in the leg.
    EXPECT_EQ(leg->turn_dir, 0);
}

// The selected procedures point into the list being freed, so both states must be cleared along
// with it or they would dangle. The runway indexes go back to -1, as 0 would be a usable index.
TEST_F(RouteLists, FreeingAProcedureKindClearsItsChoicesFirst) {
    auto* proc = static_cast<ProcedureLeg*>(std::calloc(1, sizeof(ProcedureLeg)));
    g_procedure_lists[14] = proc;
    g_selected_procedures[14][0] = g_selected_procedures[14][1] = proc;
    g_vfr_runway_index[1][0][0] = 3;
    g_vfr_runway_index[1][0][1] = 4;
    procedure_list_free_kind(14);
    EXPECT_EQ(g_procedure_lists[14], nullptr);
    EXPECT_EQ(g_selected_procedures[14][0], nullptr);
    EXPECT_EQ(g_selected_procedures[14][1], nullptr);
    EXPECT_EQ(g_vfr_runway_index[1][0][0], -1);
    EXPECT_EQ(g_vfr_runway_index[1][0][1], -1);
    procedure_list_free_kind(26);
}

TEST_F(RouteLists, ListsAndSlots) {
    EXPECT_EQ(route_list_of(1, 0), kRte1);
    EXPECT_EQ(route_list_of(2, 0), kRte2);
    EXPECT_EQ(route_list_of(1, 1), kRte1Mod);
    EXPECT_EQ(route_list_of(2, 1), kRte2Mod);
    EXPECT_EQ(route_list_of(0, 0), -1);
    // Lists 1 and 2 trade places in the slot numbering, so a list number must be converted before
    // it indexes an array kept by slot.
    const int32_t slots[] = {0, 2, 1, 3};
    for (int32_t list = 0; list < 4; ++list) EXPECT_EQ(route_slot_of(list), slots[list]) << list;
    EXPECT_EQ(route_slot_of(4), -1);
}

}  // namespace
