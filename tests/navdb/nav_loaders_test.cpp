// The reading rules and file layouts of the navigation data loaders, on small files written per test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "nav_lines.h"
#include "navdb/loaders.h"
#include "navdb/nav_tables.h"
#include "support/navdb_test_util.h"

namespace {

// Each test gets a fresh fixture with its own directory as the data root and writes there just the
// files it needs. The loaders fill global tables, which outlive the test, so a test begins with a
// Permanent load or a clear before it looks at counts.
class NavLoad : public ::testing::Test {
protected:
    void SetUp() override { set_navdata_root(dir_.path); }
    void perm(const char* file, const std::string& lines) { write_crlf(dir_.path, std::string("navdata/Permanent/") + file, lines); }
    void supp(const char* file, const std::string& lines) { write_crlf(dir_.path, std::string("navdata/Supplemental/") + file, lines); }
    TempDir dir_;
};

TEST_F(NavLoad, CommentsOnlyLeadingAndEmptyFiles) {
    // A file of comments alone is a valid, empty table: the load succeeds with a count of 0, as it
    // does for a file of no bytes below.
    perm("wpNavFIX.txt", "; header\n;another");
    EXPECT_TRUE(load_wpnav_fixes(1));
    EXPECT_EQ(g_fix_count, 0);
    write_raw(dir_.path, "navdata/Permanent/wpNavFIX.txt", "");
    EXPECT_TRUE(load_wpnav_fixes(1));
    EXPECT_EQ(g_fix_count, 0);
    // After the first data line a ";" line is data, and ";" is no ident character.
    perm("wpNavFIX.txt", "; header\n" + fix_line("ABCDE", 1, 2) + "\n;" + fix_line("XYZ", 1, 2).substr(1));
    EXPECT_FALSE(load_wpnav_fixes(1));
    EXPECT_EQ(g_fix_count, 1);
    EXPECT_STREQ(g_fixes[0].ident, "ABCDE");
}

TEST_F(NavLoad, AnInvalidRecordEndsTheLoadKeepingEarlierOnes) {
    // BBB lies exactly on the limits -90 and -180 and is accepted; CCC is over by a millionth of a
    // degree. DDD is valid, but it stands behind the bad line and is not reached.
    perm("wpNavFIX.txt", fix_line("AAA", 10, 20) + "\n" + fix_line("BBB", -90, -180) + "\n" +
                             fix_line("CCC", 90.000001, 0) + "\n" + fix_line("DDD", 0, 0));
    EXPECT_FALSE(load_wpnav_fixes(1));
    EXPECT_EQ(g_fix_count, 2);
    EXPECT_STREQ(g_fixes[1].ident, "BBB");
}

TEST_F(NavLoad, IdentCharacters) {
    struct {
        const char* ident;
        bool ok;
    } cases[] = {{"1ABC", true}, {"ZZ9", true}, {"aBC", false}, {"ABc", false}, {"AB-C", false}, {"-ABC", false},
                 {"A.B", false}};
    for (auto& c : cases) {
        perm("wpNavFIX.txt", fix_line("OK", 1, 1) + "\n" + fix_line(c.ident, 1, 1));
        EXPECT_EQ(load_wpnav_fixes(1), c.ok) << c.ident;
        // The OK record stands in front of the tested one, so a refused ident leaves a count of 1
        // and an accepted one gives 2.
        EXPECT_EQ(g_fix_count, c.ok ? 2 : 1) << c.ident;
    }
}

// printf puts the minus right before the first digit, wherever that falls: -5.123456 gives "
// -5.123456" and -0.461389 gives "  -0.461389". The reader has to find the sign in any of the
// columns before the units and still take the blanks as zeros.
TEST_F(NavLoad, FixedDigitCoordinatesMoveTheirSign) {
    perm("airports.dat", airport_line("AAAA", -5.123456, -0.461389) + "\n" + airport_line("BBBB", 47.5, -122.5) +
                             "\n" + airport_line("CCCC", -45.25, 5.75) + "\n" + airport_line("DDDD", 0.000001, -12.5));
    ASSERT_TRUE(load_airports_list(1));
    ASSERT_EQ(g_airport_count, 4);
    struct {
        double lat, lon;
    } want[] = {{-5.123456, -0.461389}, {47.5, -122.5}, {-45.25, 5.75}, {0.000001, -12.5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(g_airports[i].position.lat, want[i].lat, 1e-12) << i;
        EXPECT_NEAR(g_airports[i].position.lon, want[i].lon, 1e-12) << i;
    }
}

TEST_F(NavLoad, SupplementalAppendsWithItsOwnCounter) {
    perm("wpNavFIX.txt", fix_line("AAA", 1, 1) + "\n" + fix_line("BBB", 2, 2));
    supp("wpNavFIX.txt", fix_line("CCC", 3, 3));
    ASSERT_TRUE(load_wpnav_fixes(1));
    ASSERT_TRUE(load_wpnav_fixes(0));
    EXPECT_EQ(g_fix_count, 3);
    // The total counts both sources, while this counter holds only the records that the
    // Supplemental file added.
    EXPECT_EQ(g_supp_fix_count, 1);
    EXPECT_EQ(g_fixes[1].source, kSourcePermanent);
    EXPECT_EQ(g_fixes[2].source, kSourceSupplemental);
    // A new Permanent load starts the table again.
    ASSERT_TRUE(load_wpnav_fixes(1));
    EXPECT_EQ(g_fix_count, 2);
    // Slot 2 held CCC a moment ago. An empty ident there shows that the reload cleared the old
    // records and did not merely lower the count.
    EXPECT_EQ(g_fixes[2].ident[0], 0);
}

std::string many_runways(int n, const char* airport) {
    std::string s;
    // The latitude grows by 0.001 degree per line, while airport and designator stay the same;
    // within one Permanent file such repeats are all stored.
    for (int i = 0; i < n; ++i) s += runway_line("X", airport, "01", 5000, 10, i * 0.001, 0) + "\n";
    return s;
}

TEST_F(NavLoad, TheLastSlotOfATableIsNeverFilled) {
    // Two lines more than the table has slots. The surplus is dropped and the load still reports
    // success, so a full table is not treated as an error.
    perm("wpNavAPT.txt", many_runways(kRunwayCapacity + 2, "AAAA"));
    clear_runway_table();
    EXPECT_TRUE(load_wpnav_runways(1));
    EXPECT_EQ(g_runway_count, kRunwayCapacity - 1);
    EXPECT_EQ(g_runways[kRunwayCapacity - 1].airport_ident[0], 0);
    // A Supplemental file on top of the full table stops before touching any record.
    supp("wpNavAPT.txt", many_runways(3, "BBBB"));
    EXPECT_TRUE(load_wpnav_runways(0));
    EXPECT_EQ(g_runway_count, kRunwayCapacity - 1);
    EXPECT_EQ(g_runways[kRunwayCapacity - 1].airport_ident[0], 0);
}

TEST_F(NavLoad, LongShortAndUnterminatedLines) {
    std::string sea = navaid_line("SEATTLE", "SEA", "VORD", 47.435398, -122.309998, "116.80", 'H');
    std::string ndb = navaid_line("TWO WORDS", "AB", "NDB", 47.0, -122.0, "1234.00", 'N');
    // The line comes to 141 characters. In the 7-character form, columns 54 to 60 read "113.10L"
    // and column 61 is the first Q.
    std::string long_line = navaid_line("LONG", "LNG", "VOR", 45.0, -120.0, "113.10", 'L') + std::string(80, 'Q');
    perm("wpNavAID.txt", long_line + "\n" + sea + "\n" + ndb);
    ASSERT_TRUE(load_wpnav_navaids(1));
    ASSERT_EQ(g_navaid_count, 3);
    // Cut at 99 characters, the long line is read with the 7-character frequency form.
    EXPECT_STREQ(g_navaids[0].freq, "113.10L");
    EXPECT_STREQ(g_navaids[0].class_letter, "Q");
    EXPECT_STREQ(g_navaids[1].freq, "116.80");
    EXPECT_STREQ(g_navaids[1].class_letter, "H");
    EXPECT_STREQ(g_navaids[1].type, "VORD");
    EXPECT_STREQ(g_navaids[2].name, "TWO WORDS");
    EXPECT_STREQ(g_navaids[2].freq, "1234.00");
    EXPECT_STREQ(g_navaids[2].class_letter, "N");
    // The last line has no CR LF and is still read; a line without the columns it needs is invalid.
    write_raw(dir_.path, "navdata/Permanent/wpNavAID.txt", sea + "\r\n" + sea.substr(0, 50) + "\r\n" + sea);
    EXPECT_FALSE(load_wpnav_navaids(1));
    EXPECT_EQ(g_navaid_count, 1);
}

TEST_F(NavLoad, RunwayFieldsAndNegativeElevations) {
    // The elevation starts at column 69 and may take six characters. "-0012 " with its blank and
    // "-00123" are both read whole, as -12 and -123.
    perm("wpNavAPT.txt", runway_line("SOME FIELD", "ABCD", "09L", 9000, 93, 10.5, -20.25, "109.90", 92, "-0012 ") +
                             "\n" + runway_line("SOME FIELD", "ABCD", "27R", 9000, 273, 10.5, -20.0, "000.00", 0, "-00123"));
    clear_runway_table();
    ASSERT_TRUE(load_wpnav_runways(1));
    ASSERT_EQ(g_runway_count, 2);
    EXPECT_STREQ(g_runways[0].airport_name, "SOME FIELD");
    EXPECT_STREQ(g_runways[0].designator, "09L");
    EXPECT_EQ(g_runways[0].length_ft, 9000);
    EXPECT_EQ(g_runways[0].heading, 93);
    EXPECT_STREQ(g_runways[0].ils_freq, "109.90");
    EXPECT_EQ(g_runways[0].ils_course, 92);
    EXPECT_EQ(g_runways[0].elevation_ft, -12);
    EXPECT_EQ(g_runways[1].elevation_ft, -123);
    // A 74-character line after a 75-character one: column 74 must not keep the earlier line's digit.
    perm("wpNavAPT.txt", runway_line("F", "ABCD", "27R", 9000, 273, 10.5, -20.0, "000.00", 0, "-00123") + "\n" +
                             runway_line("F", "ABCD", "09L", 9000, 93, 10.5, -20.25, "000.00", 0, "-0012"));
    clear_runway_table();
    ASSERT_TRUE(load_wpnav_runways(1));
    EXPECT_EQ(g_runways[1].elevation_ft, -12);
}

TEST_F(NavLoad, SupplementalRunwayLinesDeleteTheirPermanentTwin) {
    perm("wpNavAPT.txt", runway_line("F", "ABCD", "09L", 9000, 93, 10, 20) + "\n" +
                             runway_line("F", "ABCD", "27R", 9000, 273, 10, 20.1) + "\n" +
                             runway_line("F", "ABCD", "09", 9000, 93, 10, 20.2) + "\n" +
                             runway_line("G", "WXYZ", "09L", 9000, 93, 11, 20));
    // A twin has the same airport and the same designator. The two lines with length 1 delete
    // theirs and are not stored; 27L has no twin and is appended. "09" must match "09" alone and
    // leave other designators, and 09L at WXYZ must survive.
    supp("wpNavAPT.txt", runway_line("F", "ABCD", "09L", 1, 1, 0, 0) + "\n" + runway_line("F", "ABCD", "27L", 8000, 273, 10, 20.3) +
                             "\n" + runway_line("F", "ABCD", "09", 1, 1, 0, 0));
    clear_runway_table();
    ASSERT_TRUE(load_wpnav_runways(1));
    ASSERT_TRUE(load_wpnav_runways(0));
    // Four Permanent records less two deleted plus one added. The survivors close up in their old
    // order, and the new record stands at the end.
    ASSERT_EQ(g_runway_count, 3);
    EXPECT_STREQ(g_runways[0].designator, "27R");
    EXPECT_STREQ(g_runways[1].airport_ident, "WXYZ");
    EXPECT_STREQ(g_runways[1].designator, "09L");
    EXPECT_STREQ(g_runways[2].designator, "27L");
    EXPECT_EQ(g_runways[2].length_ft, 8000);
}

TEST_F(NavLoad, AirwaysChainConsecutivePoints) {
    perm("wpNavRTE.txt",
         "V1 10 AAA 1.0 2.0\nV1 20 BBB 1.5 2.5\nJ5 1 CCC 3 4\nV1 30 DDD 5 6\nV2  EEE 7.25 8.5");
    supp("wpNavRTE.txt", "V2 1 FFF 9 10\nTOOLONG 1 GGG 1 1");
    ASSERT_TRUE(load_wpnav_airways(1));
    // The records are V1, J5, V1 and V2: a change of name from one line to the next starts a new
    // record.
    ASSERT_EQ(g_airway_count, 4);
    const AirwayRecord& v1 = g_airways[0];
    EXPECT_STREQ(v1.name, "V1");
    EXPECT_EQ(v1.point_count, 2);
    EXPECT_STREQ(v1.first->fix_ident, "AAA");
    // Points are numbered from 0 in the order read; the 10 and 20 in the file are not kept.
    EXPECT_EQ(v1.first->sequence, 0);
    EXPECT_EQ(v1.last->sequence, 1);
    EXPECT_EQ(v1.last->prev, v1.first);
    EXPECT_NEAR(v1.last->position.lon, 2.5, 1e-12);
    EXPECT_STREQ(g_airways[2].name, "V1") << "a name that comes again starts a second record";
    EXPECT_STREQ(g_airways[3].first->fix_ident, "EEE") << "two spaces make an empty sequence field";
    EXPECT_NEAR(g_airways[3].first->position.lat, 7.25, 1e-12);
    // The Supplemental V2 is a record of its own; an over-long name ends the load.
    EXPECT_FALSE(load_wpnav_airways(0));
    // V2 was stored before the over-long name ended the load, so the failed call still leaves one
    // record more.
    EXPECT_EQ(g_airway_count, 5);
    EXPECT_EQ(g_supp_airway_count, 1);
    EXPECT_EQ(g_airways[4].source, kSourceSupplemental);
    // The Permanent V2 keeps its single point: a Supplemental airway does not extend the Permanent
    // one of the same name, even when the two stand next to each other.
    EXPECT_EQ(g_airways[3].point_count, 1);
}

// Coordinates of 19 and more digits are read as the standard conversion reads them, without the digits
// overflowing on the way (the sanitizer build traps an overflow).
TEST_F(NavLoad, AirwayCoordinatesOfManyDigits) {
    // The rows marked false hold latitudes far above 90, so the range check refuses them once the
    // digits are read. The others are in range in spite of their length, through long fractions or
    // leading zeros.
    struct {
        const char* line;
        bool stored;
        double lat, lon;
    } cases[] = {
        {"A1 1 ABC 11111111111111111111 10.0", false, 0, 0},
        {"A1 1 ABC 1111111111111111.111111 10.0", false, 0, 0},
        {"A1 1 ABC 1.11111111111111111111 10.0", true, std::strtod("1.11111111111111111111", nullptr), 10.0},
        {"A1 1 ABC 10.0 -1.11111111111111111111", true, 10.0, std::strtod("-1.11111111111111111111", nullptr)},
        {"A1 1 ABC 0.000000000000000000001 -0000000000000000000012.5", true, 1e-21, -12.5},
    };
    for (auto& c : cases) {
        perm("wpNavRTE.txt", c.line);
        EXPECT_EQ(load_wpnav_airways(1), c.stored) << c.line;
        ASSERT_EQ(g_airway_count, c.stored ? 1 : 0) << c.line;
        if (!c.stored) continue;
        // The comparison is exact, without a tolerance, because the result has to be the very
        // double that the standard conversion gives.
        EXPECT_EQ(g_airways[0].first->position.lat, c.lat) << c.line;
        EXPECT_EQ(g_airways[0].first->position.lon, c.lon) << c.line;
    }
}

TEST_F(NavLoad, GlsApproaches) {
    //            0-23 unread            ident des len  hdg lat       lon        chan crs elev  ident  gp
    std::string a = std::string(24, ' ') + "KSEA16L11901165 47.463799-122.307999" + "21234" + "165" + "00432" + "G16LA" + "3.00";
    // This line uses the padded forms: a longitude with leading blanks, an elevation with a
    // trailing one, and an ident aligned to the right, which is stored as "G18" without its
    // blanks.
    std::string b = std::string(24, ' ') + "EHAM18R12467183 52.362167   4.711750" + "20876" + "183" + "-0012 " + "  G18" + "2.75";
    perm("wpNavGLS.txt", a + "\n" + b);
    ASSERT_TRUE(load_wpnav_gls(1));
    ASSERT_EQ(g_gls_count, 2);
    const GlsRecord& s = g_gls_approaches[0];
    EXPECT_STREQ(s.airport_ident, "KSEA");
    EXPECT_STREQ(s.designator, "16L");
    EXPECT_EQ(s.length_ft, 11901);
    EXPECT_EQ(s.heading, 165.0);
    EXPECT_STREQ(s.channel, "21234");
    EXPECT_EQ(s.approach_course, 165.0);
    EXPECT_EQ(s.elevation_ft, 432);
    EXPECT_STREQ(s.approach_ident, "G16LA");
    // The file holds 3.00; the sign is turned on loading.
    EXPECT_NEAR(s.glide_path, -3.0, 1e-12);
    const GlsRecord& h = g_gls_approaches[1];
    EXPECT_EQ(h.elevation_ft, -12);
    EXPECT_STREQ(h.approach_ident, "G18");
    EXPECT_NEAR(h.glide_path, -2.75, 1e-12);
    EXPECT_NEAR(h.threshold.lon, 4.71175, 1e-12);
}

TEST_F(NavLoad, ObstaclesHaveNoSupplementalFormAndNoIdentCheck) {
    char a[128], b[128];
    std::snprintf(a, sizeof a, "%-32s%10.6f%11.6f%4s%4s", "TOWER (KING 5)", 47.6321, -122.3492, "0605", "0520");
    // The lower-case name would be refused as an ident but is fine here, and the blank-padded
    // heights read as 300 and 290.
    std::snprintf(b, sizeof b, "%-32s%10.6f%11.6f%4s%4s", "mast", 47.0, -122.0, " 300", " 290");
    write_crlf(dir_.path, "EGPWS/Obstacle.txt", std::string(a) + "\n" + b);
    ASSERT_TRUE(load_egpws_obstacles());
    ASSERT_EQ(g_obstacle_count, 2);
    EXPECT_STREQ(g_obstacles[0].name, "TOWER (KING 5)");
    EXPECT_NEAR(g_obstacles[0].position.lon, -122.3492, 1e-12);
    EXPECT_EQ(g_obstacles[0].height1_ft, 605);
    EXPECT_EQ(g_obstacles[0].height2_ft, 520);
    // The ground elevation is not in the file; a newly loaded obstacle starts with -1000.
    EXPECT_EQ(g_obstacles[0].ground_elevation, -1000.0);
    EXPECT_EQ(g_obstacles[1].height1_ft, 300);
    EXPECT_EQ(g_obstacles[1].source, 0);
}

TEST_F(NavLoad, MissingFilesFailAndChangeNothing) {
    perm("wpNavFIX.txt", fix_line("AAA", 1, 1));
    ASSERT_TRUE(load_wpnav_fixes(1));
    // Only the Permanent file was written, so the Supplemental load finds nothing to open and must
    // leave the one stored fix alone.
    EXPECT_FALSE(load_wpnav_fixes(0));
    EXPECT_EQ(g_fix_count, 1);
    EXPECT_FALSE(load_wpnav_navaids(1));
    EXPECT_FALSE(load_wpnav_gls(1));
    EXPECT_FALSE(load_egpws_obstacles());
}

}  // namespace
