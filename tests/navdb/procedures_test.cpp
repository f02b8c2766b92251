// Procedure lists, the procedure file reader and its loading requests, leg labels and the leg builder, on the
// KTST fixture (tests/fixtures/navdb/gen_fixtures.py). The variation grid is zero (courses are true) except
// where a test sets a uniform variation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "cdu/keys/cdu_selections.h"
#include "fmc/route/route_records.h"
#include "base/state_lock.h"
#include "navdb/loaders.h"
#include "sim/magvar.h"
#include "navdb/nav_tables.h"
#include "navdb/procedure_builder.h"
#include "navdb/procedure_labels.h"
#include "navdb/procedure_reader.h"
#include "navdb/procedures.h"
#include "support/navdb_test_util.h"

namespace {

// The zeroed memory leaves every link null and every text empty, so a test sets only what it
// needs. The caller passes the leg on to the list functions and does not free it here.
ProcedureLeg* new_leg(const char* name) {
    auto* l = static_cast<ProcedureLeg*>(std::calloc(1, sizeof(ProcedureLeg)));
    std::snprintf(l->name, sizeof l->name, "%s", name);
    return l;
}

// A list of procedures, each given as its number of legs.
ProcedureLeg* make_list(std::vector<int> legs) {
    ProcedureLeg* head = nullptr;
    ProcedureLeg* prev_proc = nullptr;
    int n = 0;
    for (int count : legs) {
        ProcedureLeg* first = nullptr;
        ProcedureLeg* prev = nullptr;
        for (int i = 0; i < count; ++i) {
            char name[16];
            // The legs of one procedure share a name, P0 for the first procedure and P1 for the
            // second, so a leg tells where it came from.
            std::snprintf(name, sizeof name, "P%d", n);
            ProcedureLeg* l = new_leg(name);
            l->prev_leg = prev;
            if (prev) prev->next_leg = l;
            else first = l;
            prev = l;
        }
        // Procedures are linked through their first legs alone; later legs keep null procedure
        // links. Each count must be at least 1, because a procedure without legs would leave first
        // null here.
        first->prev_proc = prev_proc;
        if (prev_proc) prev_proc->next_proc = first;
        else head = first;
        prev_proc = first;
        ++n;
    }
    return head;
}

// A null pointer counts as 0 legs, so the result of a failed lookup can be passed in.
int leg_count(const ProcedureLeg* first) {
    int n = 0;
    for (; first; first = first->next_leg) ++n;
    return n;
}

TEST(ProcedureList, UnlinkingFirstLegsAndWholeProcedures) {
    // The list holds P0 with one leg, P1 with three and P2 with two, which covers a procedure that
    // vanishes with its leg and one that lives on without its first.
    g_procedure_lists[3] = make_list({1, 3, 2});
    ProcedureLeg* p1 = g_procedure_lists[3]->next_proc;
    procedure_unlink(3, g_procedure_lists[3]);   // the head's only leg: the next procedure becomes the head
    ASSERT_EQ(g_procedure_lists[3], p1);
    EXPECT_EQ(p1->prev_proc, nullptr);
    // Both neighbours are noted before the unlink, since p1 is not to be read once it has left the
    // list.
    ProcedureLeg* second = p1->next_leg;
    ProcedureLeg* p2 = p1->next_proc;
    procedure_unlink(3, p1);                      // first leg of three: two legs stay in the same place
    ASSERT_EQ(g_procedure_lists[3], second);
    EXPECT_EQ(leg_count(second), 2);
    EXPECT_EQ(second->prev_leg, nullptr);
    // The second leg becomes the procedure's first one, so it has to take over the links to the
    // neighbouring procedures in both directions.
    EXPECT_EQ(second->next_proc, p2);
    EXPECT_EQ(p2->prev_proc, second);
    // This releases the two legs that are left as one procedure and moves the head on to P2; the
    // next call empties the list.
    procedure_list_free(3, second);
    EXPECT_EQ(g_procedure_lists[3], p2);
    procedure_list_free(3, p2);
    EXPECT_EQ(g_procedure_lists[3], nullptr);
    // A null leg is accepted and leaves the lists as they are, so callers may pass on an empty
    // selection.
    procedure_unlink(3, nullptr);
    procedure_unlink(30, nullptr);
}

// A reload keeps the replaced list alive for selections into it; the newest load wins whatever the order in
// which loads finish.
TEST(ProcedureList, PublishingRetiresTheOldListAndKeepsTheNewestLoad) {
    // The tickets are taken in the order written, so the first one is the older. Publishing below
    // goes the other way round, as if the earlier load had finished last.
    uint32_t older = procedure_take_ticket(0), newer = procedure_take_ticket(0);
    ProcedureLeg* a = make_list({2});
    ProcedureLeg* b = make_list({1});
    procedure_publish(0, b, newer);
    // This stands for a selection made on the screen: a plain pointer into the list that is about
    // to be replaced.
    ProcedureLeg* selected = g_procedure_lists[0];
    procedure_publish(0, a, older);
    EXPECT_EQ(g_procedure_lists[0], b) << "an older load finishing later does not replace a newer one";
    ProcedureLeg* c = make_list({3});
    procedure_publish(0, c, procedure_take_ticket(0));
    EXPECT_EQ(g_procedure_lists[0], c);
    EXPECT_STREQ(selected->name, "P0") << "the replaced list is still readable";
    // The replaced lists live until this call; after it, selected must not be read any more.
    procedure_release_retired(0);
}

class ProcedureFiles : public ::testing::Test {
protected:
    // The grid is a global that other tests may have changed, so it is zeroed here. Runways and
    // navaids are loaded before a procedure file is read, because building the legs draws on both:
    // thresholds for climbs and elevations, navaids for idents and frequencies.
    void SetUp() override {
        std::memset(g_magvar_grid, 0, sizeof g_magvar_grid);
        set_navdata_root(fixture_dir() + "/procdb");
        clear_runway_table();
        ASSERT_TRUE(load_wpnav_runways(1));
        ASSERT_TRUE(load_wpnav_navaids(1));
    }
    // A procedure is named by its name and transition together, since one name may serve several
    // runways. The result is the first leg, or null when the list has no such procedure.
    static ProcedureLeg* find(int32_t kind, const char* name, const char* transition) {
        for (ProcedureLeg* p = g_procedure_lists[kind]; p; p = p->next_proc)
            if (!std::strcmp(p->name, name) && !std::strcmp(p->transition, transition)) return p;
        return nullptr;
    }
    // Index 0 is the first leg itself. Past the end the result is null, so tests that go on to
    // read a leg's fields rely on the procedure having that many legs.
    static ProcedureLeg* leg_at(ProcedureLeg* first, int i) {
        while (first && i-- > 0) first = first->next_leg;
        return first;
    }
};

TEST_F(ProcedureFiles, RequestLoadsOnItsThreadSortedWithSupplementalReplacement) {
    // The origin has to be set before the request, as it tells the loading thread which airport's
    // file to open.
    std::snprintf(g_origin_idents[0], sizeof g_origin_idents[0], "KTST");
    procedure_request(kRequestRoute1);
    // The list is read below without the state lock, which is in order only once the loading
    // threads have ended.
    procedure_loaders_join();
    ASSERT_NE(g_procedure_lists[0], nullptr);
    ASSERT_NE(g_procedure_lists[4], nullptr) << "the origin's approaches come with the same request";
    std::string order;
    for (ProcedureLeg* p = g_procedure_lists[0]; p; p = p->next_proc) {
        order += std::string(p->name) + "." + p->transition + " ";
        if (p->next_proc) {
            EXPECT_LE(std::strcmp(p->name, p->next_proc->name), 0);
        }
    }
    // One string holds the whole order, so a missing, doubled or misplaced procedure shows at
    // once. The procedures are sorted by name, and ZULU1 appears once although both files have it.
    EXPECT_EQ(order, "AF1.27 AF2.27 AF3.27 ALPHA2.16 ALPHA3.16 CD2.27 CI1.27 CR1.27 DELTA1.27 FA1.27 FC1.27 FD1.27 HOLD1.27 ODD1.27 "
                     "PI1.27 RF1.27 VECT1.27 ZULU1.16 ");
    ProcedureLeg* zulu = find(0, "ZULU1", "16");
    ASSERT_NE(zulu, nullptr);
    EXPECT_EQ(leg_count(zulu), 2) << "the Supplemental ZULU1 replaced the Permanent one";
    EXPECT_STREQ(zulu->fix_ident, "(2000)");
    EXPECT_STREQ(zulu->next_leg->fix_ident, "ZULU");
}

// The main thread walks the list under the state lock while loads of the same kind run and publish.
TEST_F(ProcedureFiles, ReadersNeverSeeAListBeingBuilt) {
    std::snprintf(g_other_airport_idents[0], sizeof g_other_airport_idents[0], "KTST");
    // This load runs in the calling thread and gives the leg count against which every later walk
    // is compared.
    procedure_load_request(kRequestDep1);
    int expected = 0;
    for (ProcedureLeg* p = g_procedure_lists[20]; p; p = p->next_proc) expected += leg_count(p);
    // Without a real number of legs the comparisons below would pass on an empty list and prove
    // nothing.
    ASSERT_GT(expected, 20);
    for (int i = 0; i < 20; ++i) procedure_request(kRequestDep1);   // more than there are loading threads
    for (int i = 0; i < 300; ++i) {
        // The lock is held for the whole walk, so that no list can be swapped between two legs. It
        // is released at the end of each pass, which gives the loading threads a chance to publish
        // before the next one.
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        int legs = 0;
        for (ProcedureLeg* p = g_procedure_lists[20]; p; p = p->next_proc) legs += leg_count(p);
        EXPECT_EQ(legs, expected);
    }
    procedure_loaders_join();
    // After the join no other thread touches the list, so this last walk needs no lock. It checks
    // that the list published last is complete as well.
    int legs = 0;
    for (ProcedureLeg* p = g_procedure_lists[20]; p; p = p->next_proc) legs += leg_count(p);
    EXPECT_EQ(legs, expected);
    // Each reload retired the list before it; they are let go here, after the last reader.
    procedure_release_retired(20);
}

TEST_F(ProcedureFiles, DepartureClimbLegAndGeneratedNames) {
    // Permanent only: read the ZULU1 of the Permanent file through a root without the Supplemental folder.
    TempDir t;
    std::string perm = fixture_dir() + "/procdb/navdata/Permanent";
    std::filesystem::create_directories(t.path + "/navdata");
    std::filesystem::create_directory_symlink(perm, t.path + "/navdata/Permanent");
    set_navdata_root(t.path);
    // The file is read directly, without a request or a thread, and list 0 can be used when the
    // call returns.
    procedure_file_read(0, "KTST");
    ProcedureLeg* zulu = find(0, "ZULU1", "16");
    ASSERT_NE(zulu, nullptr);
    ASSERT_EQ(leg_count(zulu), 4);
    const RunwayRecord& rw16 = g_runways[0];
    // Start point about 1.02 NM ahead of the threshold, then (1500 - 400) / 2500 ft/min at 200 kt.
    double expected = 1.0183 + (1500.0 - 400.0) / 2500.0 / 60.0 * 200.0;
    EXPECT_NEAR(gc_distance_nm(&rw16.threshold, &zulu->position), expected, 0.01);
    EXPECT_NEAR(gc_initial_course(&rw16.threshold, &zulu->position), 160.0, 0.01);
    EXPECT_STREQ(zulu->fix_ident, "(1500)");
    EXPECT_EQ(zulu->label_kind, LabelKind::kAltitude);
    // An altitude leg carries its target as an "at" constraint too, so label and constraint both
    // say 1500.
    EXPECT_EQ(zulu->alt_type, AltitudeConstraint::kAt);
    EXPECT_EQ(zulu->alt_upper, 1500);
    EXPECT_STREQ(leg_at(zulu, 1)->fix_ident, "WPT01");
    EXPECT_STREQ(leg_at(zulu, 2)->fix_ident, "WPT02");
    EXPECT_EQ(leg_at(zulu, 3)->speed_type, SpeedConstraint::kAtOrBelow);
    EXPECT_EQ(leg_at(zulu, 3)->speed, 250);
    EXPECT_TRUE(leg_at(zulu, 3)->speed_valid);

    ProcedureLeg* alpha2 = find(0, "ALPHA2", "16");
    ASSERT_NE(alpha2, nullptr);
    // RW16 within 0.25 NM of the threshold is dropped; the repeated BETA collapses; the FM turning 5 degrees
    // against its direction is removed.
    std::string idents;
    for (ProcedureLeg* l = alpha2; l; l = l->next_leg) idents += std::string(l->fix_ident) + " ";
    // The first leg is the climb, shown by its altitude; the other three are the named fixes left
    // after the removals.
    EXPECT_EQ(idents, "(5000) WPT01 BETA GAMMA ");
    ProcedureLeg* alpha3 = find(0, "ALPHA3", "16");
    ASSERT_NE(alpha3, nullptr);
    EXPECT_EQ(leg_count(alpha3), 2) << "15 degrees against the direction is flown";
    EXPECT_STREQ(leg_at(alpha3, 1)->fix_ident, "(VECTOR)");
}

TEST_F(ProcedureFiles, EveryLegTypeIsClassifiedAndPositioned) {
    procedure_file_read(0, "KTST");
    ProcedureLeg* p = find(0, "DELTA1", "27");
    ASSERT_NE(p, nullptr);
    ProcedureLeg* cd = leg_at(p, 1);
    EXPECT_STREQ(cd->fix_ident, "(ABC-10)");
    EXPECT_EQ(cd->leg_class, LegClass::kCourse);
    EXPECT_TRUE(cd->no_fix);
    EXPECT_STREQ(cd->navaid_ident, "ABC");
    EXPECT_NEAR(gc_distance_nm(&p->position, &cd->position), 10.0, 1e-6);

    // This is where the ABC of these procedures stands; distances and radials below are measured
    // from it. The navaid table has a second ABC far away, so a wrong match would show in the
    // distances.
    LatLon abc{47.1, -122.0};
    p = find(0, "CD2", "27");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->fix_ident, "(ABC-12)") << "a first DME leg is labelled with its distance, not a radial";
    EXPECT_NEAR(gc_distance_nm(&abc, &p->position), 12.0, 1e-6);

    p = find(0, "CR1", "27");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->fix_ident, "(ABC225)");
    EXPECT_EQ(p->radial, 225);
    EXPECT_STREQ(p->navaid_freq, "116.80") << "an ident resolves to its navaid's frequency";
    // With the variation grid at zero, the magnetic radial 225 is also the true bearing from the
    // navaid.
    EXPECT_NEAR(gc_initial_course(&abc, &p->position), 225.0, 0.01);

    p = find(0, "CI1", "27");
    ASSERT_NE(p, nullptr);
    ProcedureLeg* ci = leg_at(p, 1);
    EXPECT_STREQ(ci->fix_ident, "(INTC)");
    EXPECT_EQ(ci->intercept_course, 270);
    // The file names no fix for an intercept, so the leg depends on the builder for a usable
    // position, and the leg behind it for a start.
    EXPECT_TRUE(latlon_valid(&ci->position));
    EXPECT_STREQ(leg_at(p, 2)->path_terminator, "TF") << "a CF after an intercept becomes TF";
    EXPECT_EQ(leg_at(p, 2)->leg_class, LegClass::kFix);

    p = find(0, "FC1", "27");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(leg_at(p, 1)->fix_ident, "WPT01");
    EXPECT_NEAR(gc_distance_nm(&p->position, &leg_at(p, 1)->position), 5.0, 1e-6);

    p = find(0, "FD1", "27");
    ASSERT_NE(p, nullptr);
    // The three legs are the one before, the fix KILO and the DME part. The single FD leg of the
    // file has thus become two.
    ASSERT_EQ(leg_count(p), 3) << "the named FD fix stays with the DME part behind it";
    EXPECT_STREQ(leg_at(p, 1)->fix_ident, "KILO");
    EXPECT_EQ(leg_at(p, 1)->leg_class, LegClass::kCourse);
    ProcedureLeg* fd = leg_at(p, 2);
    EXPECT_STREQ(fd->fix_ident, "(ABC-20)");
    EXPECT_EQ(fd->leg_class, LegClass::kCourseToFix);
    EXPECT_NEAR(gc_distance_nm(&abc, &fd->position), 20.0, 1e-6);

    p = find(0, "FA1", "27");
    ASSERT_NE(p, nullptr);
    ProcedureLeg* fa = leg_at(p, 1);
    EXPECT_STREQ(fa->fix_ident, "(3000)");
    EXPECT_TRUE(latlon_valid(&fa->course_from_fix));
    EXPECT_NEAR(gc_initial_course(&p->position, &fa->position), 270.0, 0.01);

    p = find(0, "AF1", "27");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(leg_at(p, 1)->fix_ident, "D045J");
    EXPECT_EQ(leg_at(p, 1)->leg_class, LegClass::kDmeArc);
    // The course is at right angles to the bearing from the navaid. For this arc it is 90 degrees
    // less: 45.3 - 90 = -44.7, brought back into range as 315.3.
    EXPECT_NEAR(leg_at(p, 1)->course, 45.3 - 90.0 + 360.0, 0.01);
    p = find(0, "AF2", "27");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(leg_at(p, 1)->fix_ident, "ABC30");
    p = find(0, "AF3", "27");
    ASSERT_NE(p, nullptr);
    // With one far arc the name keeps the full ident, as in ABC30. With two, the ident is cut to
    // AB and a letter is added, so the names stay apart within five characters.
    EXPECT_STREQ(leg_at(p, 1)->fix_ident, "AB30A") << "a second far arc of the navaid letters both";
    EXPECT_STREQ(leg_at(p, 3)->fix_ident, "AB40B");

    p = find(0, "RF1", "27");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(leg_at(p, 1)->leg_class, LegClass::kRadiusToFix);
    EXPECT_NEAR(leg_at(p, 1)->course, 90.0, 0.01);
    EXPECT_NEAR(leg_at(p, 1)->distance, 3.0, 1e-6);

    p = find(0, "PI1", "27");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(leg_at(p, 1)->leg_class, LegClass::kProcedureTurn);
    EXPECT_NEAR(leg_at(p, 1)->distance, 10.0, 1e-9);

    p = find(0, "HOLD1", "27");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(leg_count(p), 2) << "a hold without turn direction is removed";
    EXPECT_EQ(leg_at(p, 1)->leg_class, LegClass::kHold);

    p = find(0, "VECT1", "27");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(leg_at(p, 1)->fix_ident, "(VECTOR)");
    EXPECT_NEAR(gc_distance_nm(&p->position, &leg_at(p, 1)->position), 15.0, 1e-6);

    p = find(0, "ODD1", "27");
    ASSERT_NE(p, nullptr);
    // Only the first leg stays; the odd leg goes without taking the procedure with it.
    EXPECT_EQ(leg_count(p), 1) << "an unknown path terminator is removed";
}

TEST_F(ProcedureFiles, ApproachesGetTheirMissedApproachPoint) {
    procedure_file_read(4, "KTST");
    ProcedureLeg* ils = find(4, "I16", "16");
    ASSERT_NE(ils, nullptr);
    ProcedureLeg* map = leg_at(ils, 2);
    EXPECT_STREQ(map->fix_ident, "RW16");
    EXPECT_TRUE(map->missed_approach);
    // The runway fix becomes the missed approach point and gets the threshold elevation as its
    // altitude, 400 ft for this airport.
    EXPECT_EQ(map->alt_type, AltitudeConstraint::kAt);
    EXPECT_EQ(map->alt_upper, 400) << "the airport's first runway threshold elevation";
    // The mark sits on one leg, not on those leading up to it.
    EXPECT_FALSE(leg_at(ils, 1)->missed_approach);
    ProcedureLeg* rnav = find(4, "R34", "34");
    ASSERT_NE(rnav, nullptr);
    // No marks: the lowest constraint, the first of equal ones.
    EXPECT_FALSE(rnav->missed_approach);
    // The second and third legs tie for the lowest constraint, so this also fixes which of them
    // wins. The chosen leg becomes an overfly point as well.
    EXPECT_TRUE(leg_at(rnav, 1)->missed_approach);
    EXPECT_TRUE(leg_at(rnav, 1)->overfly);
    EXPECT_FALSE(leg_at(rnav, 2)->missed_approach);
}

// The same variation everywhere, in the file's sign (east positive); zero again at the end of the scope.
struct UniformVariation {
    explicit UniformVariation(float east) {
        for (auto& column : g_magvar_grid)
            for (float& v : column) v = east;
    }
    // The reset is in the destructor so that it also runs when a failed ASSERT leaves the test
    // early; otherwise the variation would carry over into later tests, as the grid is global.
    ~UniformVariation() { std::memset(g_magvar_grid, 0, sizeof g_magvar_grid); }
};

std::string lat_lon(const LatLon& p) {
    char s[80];
    // Nine decimals keep the rounding of the text below half of 1e-9 degree, so a position written
    // here can be compared after reading with a tolerance of 1e-9.
    std::snprintf(s, sizeof s, "Latitude=%.9f\nLongitude=%.9f\n", p.lat, p.lon);
    return s;
}

// An unnamed DME-arc fix is named from its radial off the navaid, magnetic, in whole degrees 0 to 359.
TEST_F(ProcedureFiles, DmeArcRadialFromThePositionIsWrappedAndRounded) {
    const LatLon abc{47.1, -122.0};
    // The magnetic radial is the true bearing less the east variation. 10 - 15 = -5 wraps to 355,
    // and 355 + 15 = 370 wraps to 10. 354.7 + 15 = 369.7 gives 9.7 and rounds to 10, while 5.4
    // goes down to 5 and 5.6 up to 6. A bearing equal to the variation gives 0 and not 360.
    struct {
        float east;
        double true_bearing;
        const char* name;
        int32_t radial;
    } cases[] = {{15.0f, 10.0, "D355J", 355}, {15.0f, 15.0, "D000J", 0},   {-15.0f, 355.0, "D010J", 10},
                 {-15.0f, 354.7, "D010J", 10}, {15.0f, 20.4, "D005J", 5}, {15.0f, 20.6, "D006J", 6}};
    for (auto& c : cases) {
        // This lives for one pass of the loop, so each row begins with the grid at zero and sets
        // its own variation.
        UniformVariation variation(c.east);
        // The arc starts 40 degrees before its fix on the same 10 NM circle. Going clockwise to
        // the fix agrees with the right turn given in the file, so the leg is not dropped for
        // turning against its direction.
        LatLon before = gc_destination(&abc, c.true_bearing - 40.0, 10.0);
        LatLon fix = gc_destination(&abc, c.true_bearing, 10.0);
        TempDir t;
        // The arc leg has no Name entry, which is what makes the reader build one from the radial.
        write_crlf(t.path, "navdata/Permanent/STAR/KTST.star",
                   "[list]\nProcedure.0=ARC.16\n[ARC.16.0]\nLeg=IF\nName=MIKE\n" + lat_lon(before) +
                       "[ARC.16.1]\nLeg=AF\nTurnDirection=R\nFrequency=116.80\nNavDist=10\n" + lat_lon(fix));
        set_navdata_root(t.path);
        procedure_file_read(22, "KTST");
        ProcedureLeg* arc = leg_at(g_procedure_lists[22], 1);
        ASSERT_NE(arc, nullptr) << c.true_bearing << " true, " << c.east << " east: the arc is kept";
        EXPECT_STREQ(arc->fix_ident, c.name) << c.true_bearing << " true, " << c.east << " east";
        EXPECT_EQ(arc->radial, c.radial);
        EXPECT_EQ(arc->leg_class, LegClass::kDmeArc);
    }
}

// "Climb to 1500, then to 12 DME": a DME leg after a leg without fix keeps the position it was read with.
TEST_F(ProcedureFiles, DmeLegAfterALegWithoutFixKeepsItsPosition) {
    UniformVariation variation(15.0f);
    const LatLon abc{47.1, -122.0};
    // The position lies 12 NM from ABC, in agreement with NavDist, on a true bearing of 250. The
    // leg's heading of 270 magnetic is 285 true under this variation, so the two do not come from
    // the same line and a changed position would be noticed.
    const LatLon read = gc_destination(&abc, 250.0, 12.0);
    const std::string dme = "Heading=270\nFrequency=116.80\nNavDist=12\n" + lat_lon(read);
    TempDir t;
    // The DME leg follows a heading climb, a course climb and a climb that starts from a named
    // fix. In each case the leg before it ends at an altitude, so it offers no fix to measure
    // from.
    write_crlf(t.path, "navdata/Permanent/SID/KTST.sid",
               "[list]\nProcedure.0=CLB.27\nProcedure.1=TOALT.27\nProcedure.2=FROMFIX.27\n"
               "[CLB.27.0]\nLeg=VA\nHeading=270\nAltitude=1500\n[CLB.27.1]\nLeg=CD\n" + dme +
               "[TOALT.27.0]\nLeg=CA\nHeading=270\nAltitude=1500\n[TOALT.27.1]\nLeg=VD\n" + dme +
               "[FROMFIX.27.0]\nLeg=IF\nName=LIMA\nLatitude=47.0\nLongitude=-121.9\n"
               "[FROMFIX.27.1]\nLeg=FA\nName=LIMA\nLatitude=47.0\nLongitude=-121.9\nHeading=270\nAltitude=3000\n"
               "[FROMFIX.27.2]\nLeg=CD\n" + dme);
    set_navdata_root(t.path);
    procedure_file_read(20, "KTST");
    struct {
        const char* name;
        int legs;
    } cases[] = {{"CLB", 2}, {"TOALT", 2}, {"FROMFIX", 3}};
    for (auto& c : cases) {
        ProcedureLeg* p = find(20, c.name, "27");
        ASSERT_NE(p, nullptr) << c.name;
        ASSERT_EQ(leg_count(p), c.legs) << c.name << ": the DME leg stays";
        // The DME leg is the last one in each of the three procedures, whatever their length.
        ProcedureLeg* d = leg_at(p, c.legs - 1);
        EXPECT_STREQ(d->fix_ident, "(ABC-12)") << c.name;
        EXPECT_EQ(d->label_kind, LabelKind::kNavaid) << c.name;
        EXPECT_TRUE(d->no_fix) << c.name;
        EXPECT_STREQ(d->navaid_ident, "ABC") << c.name;
        EXPECT_NEAR(d->position.lat, read.lat, 1e-9) << c.name;
        EXPECT_NEAR(d->position.lon, read.lon, 1e-9) << c.name;
    }
}

// A named FD fix is split into the fix and its DME part; the DME part's turn is that of the FD into it, not
// a turn from its own fix (which it continues on the same course).
TEST_F(ProcedureFiles, SplitFdKeepsItsDmePartWhateverItsTurnDirection) {
    UniformVariation variation(10.0f);
    const LatLon abc{47.1, -122.0};
    // The turn is judged from the course before the FD onto its 90. From 95 to 90 is 5 degrees
    // left, so L keeps the DME part and R, which would have to go round by 355, loses it. From 80
    // it is 10 degrees right, so R fits. An IF gives no course to compare, and both directions
    // stay.
    struct {
        const char* turn;
        double previous_course;   // the leg before the FD (a CF); -1 for an IF, which has none
        bool dme_part;
    } cases[] = {{"R", -1, true}, {"L", -1, true}, {"R", 95, false}, {"L", 95, true}, {"R", 80, true}};
    for (auto& c : cases) {
        // A course of -1 selects an IF, which is written without a Heading; the other rows write a
        // CF with theirs.
        std::string before = c.previous_course < 0 ? "Leg=IF\nName=JULIE\nLatitude=47.0\nLongitude=-121.8\n"
                                                   : "Leg=CF\nName=JULIE\nLatitude=47.0\nLongitude=-121.8\nHeading=" +
                                                         std::to_string(c.previous_course) + "\n";
        TempDir t;
        write_crlf(t.path, "navdata/Permanent/STAR/KTST.star",
                   "[list]\nProcedure.0=FD.16\n[FD.16.0]\n" + before +
                       "[FD.16.1]\nLeg=FD\nName=KILO\nLatitude=47.0\nLongitude=-121.7\nHeading=90\nTurnDirection=" +
                       c.turn + "\nFrequency=ABC\nNavDist=20\n");
        set_navdata_root(t.path);
        procedure_file_read(22, "KTST");
        ProcedureLeg* p = g_procedure_lists[22];
        ASSERT_NE(p, nullptr);
        std::string what = std::string(c.turn) + " after " + std::to_string(c.previous_course);
        // The leg before and KILO remain in every case; only the third leg depends on the turn.
        ASSERT_EQ(leg_count(p), c.dme_part ? 3 : 2) << what;
        EXPECT_STREQ(leg_at(p, 1)->fix_ident, "KILO") << what;
        EXPECT_EQ(leg_at(p, 1)->leg_class, LegClass::kCourse) << what;
        if (!c.dme_part) continue;
        ProcedureLeg* fd = leg_at(p, 2);
        EXPECT_STREQ(fd->fix_ident, "(ABC-20)") << what;
        EXPECT_EQ(fd->leg_class, LegClass::kCourseToFix) << what;
        EXPECT_NEAR(gc_distance_nm(&abc, &fd->position), 20.0, 1e-6) << what;
        // The course line runs 90 magnetic, 100 true, from the fix.
        LatLon kilo{47.0, -121.7};
        EXPECT_NEAR(gc_initial_course(&kilo, &fd->position), 100.0, 0.05) << what;
    }
}

TEST(ProcedureText, AltitudeAndSpeedConstraints) {
    // The value -1000 stands for a side without a limit. "At" and "at or below" fill the upper
    // side, "at or above" the lower one. A window gives the same pair whichever half comes first,
    // and a flight level counts in hundreds of feet, so FL190 is 19000. A text without digits,
    // such as "S", is an "at" of 0.
    struct {
        const char* text;
        AltitudeConstraint type;
        int32_t upper, lower;
    } alts[] = {{"FL120", AltitudeConstraint::kAt, 12000, -1000},        {"5000A", AltitudeConstraint::kAtOrAbove, -1000, 5000},
                {"5000B", AltitudeConstraint::kAtOrBelow, 5000, -1000},  {"15000B10000A", AltitudeConstraint::kWindow, 15000, 10000},
                {"10000A15000B", AltitudeConstraint::kWindow, 15000, 10000}, {"", AltitudeConstraint::kNone, -1000, -1000},
                {"3000", AltitudeConstraint::kAt, 3000, -1000},          {"S", AltitudeConstraint::kAt, 0, -1000},
                {"FL190B", AltitudeConstraint::kAtOrBelow, 19000, -1000}, {"FL190A", AltitudeConstraint::kAtOrAbove, -1000, 19000},
                {"FL240BFL190A", AltitudeConstraint::kWindow, 24000, 19000}, {"FL240B15000A", AltitudeConstraint::kWindow, 24000, 15000},
                {"FL050", AltitudeConstraint::kAt, 5000, -1000}};
    for (auto& a : alts) {
        AltitudeConstraint type;
        int32_t upper, lower;
        procedure_parse_altitude(a.text, &type, &upper, &lower);
        EXPECT_EQ(type, a.type) << a.text;
        EXPECT_EQ(upper, a.upper) << a.text;
        EXPECT_EQ(lower, a.lower) << a.text;
    }
    // A speed of 90 is kept with its type but not marked valid, while an empty text and "0" give
    // no constraint at all.
    struct {
        const char* text;
        uint8_t valid;
        SpeedConstraint type;
        int32_t speed;
    } speeds[] = {{"250B", 1, SpeedConstraint::kAtOrBelow, 250}, {"210A", 1, SpeedConstraint::kAtOrAbove, 210}, {"230", 1, SpeedConstraint::kAt, 230},
                  {"90", 0, SpeedConstraint::kAt, 90},            {"", 0, SpeedConstraint::kNone, 0}, {"0", 0, SpeedConstraint::kNone, 0}};
    for (auto& s : speeds) {
        ProcedureLeg leg{};
        procedure_parse_speed(s.text, &leg);
        EXPECT_EQ(leg.speed_valid, s.valid) << s.text;
        EXPECT_EQ(leg.speed_type, s.type) << s.text;
        EXPECT_EQ(leg.speed, s.speed) << s.text;
        // This is set to 1 for every text, even for one that holds no speed.
        EXPECT_EQ(leg.speed_block, 1);
    }
}

TEST_F(ProcedureFiles, EntryAndLegLimits) {
    TempDir t;
    std::string s = "[list]\n";
    // One entry more than is kept. Counting names from 1000 gives them all four digits, so their
    // text order is also their number order.
    for (int i = 0; i < 513; ++i) s += "Procedure." + std::to_string(i) + "=P" + std::to_string(1000 + i) + ".27\n";
    for (int i = 0; i < 513; ++i)
        s += "[P" + std::to_string(1000 + i) + ".27.0]\nLeg=IF\nName=X" + std::to_string(i) + "\nLatitude=47\nLongitude=" +
             std::to_string(-121.0 - i * 0.001) + "\n";
    s += "[P1000.27.1]\nLeg=TF\nName=Y\nLatitude=47.1\nLongitude=-121\n";
    write_crlf(t.path, "navdata/Permanent/SID/KTST.sid", s);
    std::string legs = "[list]\nProcedure.0=LONG.27\n";
    // Sixty-five legs, one over the limit, each 0.01 degree north of the last and with its own
    // name, so that none is dropped as a repeat and the limit alone decides the count.
    for (int i = 0; i < 65; ++i)
        legs += "[LONG.27." + std::to_string(i) + "]\nLeg=TF\nName=L" + std::to_string(i) + "\nLatitude=" +
                std::to_string(47.0 + i * 0.01) + "\nLongitude=-121\n";
    write_crlf(t.path, "navdata/Permanent/STAR/KTST.star", legs);
    set_navdata_root(t.path);
    procedure_file_read(20, "KTST");
    int n = 0;
    for (ProcedureLeg* p = g_procedure_lists[20]; p; p = p->next_proc) ++n;
    // The entry beyond the limit is left out, and the file still loads with the 512 before it.
    EXPECT_EQ(n, 512);
    procedure_file_read(22, "KTST");
    ASSERT_NE(g_procedure_lists[22], nullptr);
    EXPECT_EQ(leg_count(g_procedure_lists[22]), 64);
}

TEST_F(ProcedureFiles, NavaidFrequencyOrIdentResolvesNearest) {
    TempDir t;
    // A Frequency entry may hold a frequency or an ident, and both are looked up from the leg's
    // own position. The second leg is therefore moved to 40.1 and -100.1, where another ABC is
    // nearer than the one used by the first.
    write_crlf(t.path, "navdata/Permanent/STAR/KTST.star",
               "[list]\nProcedure.0=A.16\n[A.16.0]\nLeg=IF\nName=ONE\nLatitude=47.0\nLongitude=-121.9\n"
               "Frequency=116.80\n[A.16.1]\nLeg=TF\nName=TWO\nLatitude=40.1\nLongitude=-100.1\nFrequency=ABC\n"
               "[A.16.2]\nLeg=TF\nName=THREE\nLatitude=47.0\nLongitude=-121.9\nFrequency=115.50\n");
    set_navdata_root(t.path);
    procedure_file_read(22, "KTST");
    ProcedureLeg* a = g_procedure_lists[22];
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->navaid_ident, "ABC");
    // The ident was found from the frequency here; on the next leg the frequency is found from the
    // ident.
    EXPECT_STREQ(a->navaid_freq, "116.80");
    EXPECT_STREQ(a->next_leg->navaid_freq, "112.00") << "the ABC near Denver, not the one near Seattle";
    EXPECT_STREQ(a->next_leg->next_leg->navaid_ident, "VRA") << "a VOR within 10 NM more beats the NDB";
}

// Whatever a procedure file holds, reading and building it stays defined (no int conversion of NaN or of
// huge values, no overflow of the altitude digits).
TEST_F(ProcedureFiles, HostileValuesStayHarmless) {
    const char* values[] = {"nan", "1e300", "-1e300", "99999999999999999999", "FL99999999999", "inf", "-", "A", "BBBA"};
    const char* kinds[] = {"CD", "FD", "AF", "CI", "FM", "CA", "PI", "RF", "FC"};
    std::string list = "[list]\n", sections;
    int n = 0;
    for (const char* k : kinds) {
        for (const char* v : values) {
            // The running number makes each entry name unique, so the nine leg types with nine
            // values each give 81 separate procedures.
            std::string e = std::string(k) + std::to_string(n) + ".16";
            list += "Procedure." + std::to_string(n++) + "=" + e + "\n";
            // A good fix stands before and after the odd leg, so its values also go through the
            // steps that work with neighbouring legs.
            sections += "[" + e + ".0]\nLeg=IF\nName=ONE\nLatitude=47\nLongitude=-122\n";
            sections += "[" + e + ".1]\nLeg=" + k + "\nLatitude=47.01\nLongitude=-122\nFrequency=ABC\nTurnDirection=L\n";
            // The same text goes into every numeric key at once, including those that the leg type
            // has no use for.
            for (const char* key : {"Heading", "Altitude", "Speed", "Dist", "NavBear", "NavDist", "CenterLat", "Slope"})
                sections += std::string(key) + "=" + v + "\n";
            sections += "[" + e + ".2]\nLeg=TF\nName=TWO\nLatitude=47.1\nLongitude=-122\nHeading=" + v + "\n";
        }
    }
    std::string s = list + sections;
    TempDir t;
    write_crlf(t.path, "navdata/Permanent/SID/KTST.sid", s);
    set_navdata_root(t.path);
    procedure_file_read(0, "KTST");
    int procedures = 0;
    for (ProcedureLeg* p = g_procedure_lists[0]; p; p = p->next_proc) ++procedures;
    // Odd legs may be dropped or changed, but each procedure still has a valid first fix, so all
    // 81 must be in the list.
    EXPECT_EQ(procedures, n);
}

TEST(ProcedureLabels, AltitudeDistanceAndRadialLabels) {
    // The table is filled by hand instead of from a file. Both navaids share ident and frequency,
    // so only the distance from the reference can decide; the nearer one, 0.1 degree away, has
    // index 0.
    g_navaid_count = 2;
    g_navaids[0] = NavaidRecord{0, "ABC", "NEAR", "VORD", {47.1, -122.0}, "116.80", "H"};
    g_navaids[1] = NavaidRecord{0, "ABC", "FAR", "VORD", {40.0, -100.0}, "116.80", "H"};
    LatLon near{47.0, -122.0}, unset = kUnsetPosition;
    // Altitudes are rounded to tens, so 12345 shows as 12350, and 19000 is written as FL190. A
    // distance is rounded, 12.5 to 13; from 100 on its last two digits go in front of the ident,
    // 112 as 12 and 105 as 05. With a distance of 0 the label shows the radial in three digits.
    struct {
        LabelKind kind;
        int32_t altitude, radial;
        double distance;
        const char* text;
        const char* label;
    } cases[] = {{LabelKind::kAltitude, 5000, 0, 0, "", "(5000)"},    {LabelKind::kAltitude, 12345, 0, 0, "", "(12350)"},
                 {LabelKind::kAltitude, 19000, 0, 0, "", "(FL190)"},  {LabelKind::kNavaid, 0, 0, 12.5, "ABC", "(ABC-13)"},
                 {LabelKind::kNavaid, 0, 0, 112, "ABC", "(12-ABC)"},  {LabelKind::kNavaid, 0, 0, 105, "ABC", "(05-ABC)"},
                 {LabelKind::kNavaid, 0, 45, 0, "ABC", "(ABC045)"},   {LabelKind::kNavaid, 0, 5, 0, "116.8", "(ABC005)"},
                 {LabelKind::kIntercept, 0, 0, 0, "", "(INTC)"},      {LabelKind::kVector, 0, 0, 0, "", "(VECTOR)"}};
    for (auto& c : cases) {
        ProcedureLeg leg{};
        leg.label_kind = c.kind;
        leg.label_altitude = c.altitude;
        leg.radial = c.radial;
        leg.distance = c.distance;
        std::snprintf(leg.navaid_freq, sizeof leg.navaid_freq, "%s", c.text);
        // The start value 7 is neither a found index nor -1, so the check below shows that the
        // call has set it.
        int32_t idx = 7;
        procedure_leg_label(&leg, &near, &idx);
        EXPECT_STREQ(leg.fix_ident, c.label);
        EXPECT_EQ(idx, c.kind == LabelKind::kNavaid ? 0 : -1) << c.label;
    }
    ProcedureLeg leg{};
    leg.label_kind = LabelKind::kNavaid;
    leg.distance = 3;
    std::snprintf(leg.navaid_freq, sizeof leg.navaid_freq, "ABC");
    // The old text shows that a label which cannot be built is emptied and not left standing.
    std::snprintf(leg.fix_ident, sizeof leg.fix_ident, "OLD");
    int32_t idx = 7;
    procedure_leg_label(&leg, &unset, &idx);
    EXPECT_STREQ(leg.fix_ident, "") << "without a reference an ident is taken for a frequency and matches nothing";
    EXPECT_EQ(idx, -1);
}

}  // namespace
