/*
 * Types text into the EFB's entry fields and checks what is accepted, converted and stored, then
 * checks the airport search. The helper enter selects a field, fills its text and runs
 * efb_text_entry, which returns a message number, 0 meaning accepted. Results are then read from
 * the unit, from the options inside the unit's manager copy, or from a manager view that the test
 * supplies. The unit settings decide how a number is read, so tests set them before they type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "efb/efb_entry.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "links/shared_block_records.h"
#include "navdb/nav_tables.h"
#include "state/options.h"
#include "support/efb_rig.h"

namespace {

class EfbEntry : public EfbRig {
protected:
    // The field number also indexes entry_text, so the text lands in the slot that efb_text_entry
    // will read for that field.
    static int32_t enter(int32_t field, const char* text) {
        EfbUnit& u = unit();
        u.entry_field = field;
        std::snprintf(u.entry_text[field], sizeof u.entry_text[field], "%s", text);
        return efb_text_entry(&u);
    }
    static std::string text(int32_t field) { return unit().entry_text[field]; }
    // The option lies at a byte offset inside the copy, so it is copied out with memcpy instead of
    // being read through a cast pointer, which could be misaligned. T has to match the option's
    // stored type, or the wrong number of bytes is read.
    template <typename T>
    static T option(size_t field) {
        T v;
        std::memcpy(&v, unit().manager_copy_ptr + kMgrOptions + field, sizeof v);
        return v;
    }
    // Each index gets its own latitude, 47.0 for runway 0 and 47.001 for runway 1, so a result can
    // be traced to its runway. The caller still has to set g_runway_count.
    static void runway(int32_t i, const char* ident, const char* name) {
        RunwayRecord& r = g_runways[i];
        std::snprintf(r.airport_ident, sizeof r.airport_ident, "%s", ident);
        std::snprintf(r.airport_name, sizeof r.airport_name, "%s", name);
        r.threshold = LatLon{47.0 + i * 0.001, -122.0};
    }
};

TEST_F(EfbEntry, WindEntriesStoreDirectionAndSpeedOrGiveTheirMessage) {
    // A leading or trailing T, or a minus sign, means a tailwind, stored as a negative speed with
    // no direction. T15 would equal the accepted -15, while T20 gets message 3. A speed alone or
    // one of 41 gets message 2, and malformed text gets 4. The direction 400 gets message 1 and is
    // the one refusal here that leaves the text in the field.
    struct Case {
        const char* text;
        uint8_t mps;
        int32_t message;
        double dir, speed;
        const char* left;
    } cases[] = {
        {"270/15", 0, 0, 270, 15, ""},       {"270/15", 1, 0, 270, 15 * 3.6 / 1.852, ""},
        {"T5", 0, 0, -1, -5, ""},           {"5T", 0, 0, -1, -5, ""},
        {"-15", 0, 0, -1, -15, ""},         {"T20", 0, 3, -1, -100, ""},
        {"45", 0, 2, -1, -100, ""},         {"090/41", 0, 2, -1, -100, ""},
        {"400/10", 0, 1, -1, -100, "400/10"}, {"/10", 0, 4, -1, -100, ""},
        {"27A/10", 0, 4, -1, -100, ""},     {"T", 0, 4, -1, -100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EfbUnit& u = unit();
        // The values -1 and -100 are set beforehand so that a refused entry can be seen to store
        // nothing.
        u.takeoff.wind_dir = -1;
        u.takeoff.wind_speed = -100;
        // Unit 0 is metres per second and 1 is knots. Speeds are stored in knots, so 15 m/s
        // becomes 15 * 3.6 / 1.852, about 29.16.
        u.settings.wind_speed_unit = c.mps ? 0 : 1;
        EXPECT_EQ(enter(1, c.text), c.message);
        EXPECT_DOUBLE_EQ(u.takeoff.wind_dir, c.dir);
        EXPECT_NEAR(u.takeoff.wind_speed, c.speed, 1e-9);
        EXPECT_EQ(text(1), c.left);
    }
    // Field 7 is the landing side's wind. The takeoff direction must still be the -1 left by the
    // last refused case.
    unit().perf_side = 1;
    unit().settings.wind_speed_unit = 1;
    EXPECT_EQ(enter(7, "180/10"), 0);
    EXPECT_DOUBLE_EQ(unit().landing.wind_dir, 180);
    EXPECT_DOUBLE_EQ(unit().takeoff.wind_dir, -1);
}

TEST_F(EfbEntry, EachCheckedFieldTakesItsRangeAndRefusesTheRest) {
    // Many rows come in pairs on either side of a limit. For field 2, 59 passes and 60 gets
    // message 6, while -50 passes and -51 gets 7; 140F is 60 C and so is refused too. Field 3
    // takes two scales, so both 500 and 27.5 are too low (10) and both 1100 and 40 too high (9).
    // Field 4 takes 65 or 65000 for the same weight.
    struct Case {
        int32_t field;
        const char* text;
        int32_t message;
    } cases[] = {
        {2, "59", 0},     {2, "60", 6},      {2, "-50", 0},    {2, "-51", 7},     {2, "80F", 0},
        {2, "140F", 6},   {2, "5X", 5},      {2, "A5", 5},     {2, "-", 5},       {3, "1013", 0},
        {3, "29.92", 0},  {3, "500", 10},    {3, "1100", 9},   {3, "27.5", 10},   {3, "40", 9},
        {3, "1.0.1", 8},  {4, "65", 0},      {4, "65000", 0},  {4, "25000", 11},  {4, "100", 11},
        {5, "MAX", 0},    {5, "42", 0},      {5, "MX", 12},    {6, "24.5", 0},    {6, "2A", 18},
        {11, "20", 0},    {11, "21", 22},    {11, "-1", 21},   {43, "9999", 0},   {43, "10000", 44},
        {44, "99", 0},    {44, "100", 46},   {44, "x", 45},    {55, "2000", 0},   {55, "2001", 54},
        {57, "99", 0},    {58, "101", 60},   {59, "9", 62},    {59, "10", 0},     {60, "91", 64},
        {60, "A", 63},    {49, "20001", 50}, {50, "5001", 52}, {51, "10000", 0},  {56, "5001", 56},
        {47, "27", 48},   {45, "MYPLAN", 0}, {37, "KSEA", 0},
    };
    // The limits in the table hold for unit 0, so the test does not rely on the default settings.
    unit().settings.distance_unit = unit().settings.weight_unit = unit().settings.temp_unit = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.text);
        EXPECT_EQ(enter(c.field, c.text), c.message);
        // Typed names are read by their own pages; every checked field is emptied, accepted or not.
        const bool kept = c.field == 45 || c.field == 37;
        EXPECT_EQ(text(c.field).empty(), !kept);
    }
}

TEST_F(EfbEntry, AcceptedEntriesStoreConvertedValues) {
    EfbUnit& u = unit();
    u.settings.distance_unit = u.settings.weight_unit = u.settings.temp_unit = 0;
    enter(2, "80F");
    // The temperature is stored in Celsius, 80F as about 26.67, and the typed letter is kept
    // separately.
    EXPECT_NEAR(u.takeoff.oat, (80 - 32) / 1.8, 1e-9);
    EXPECT_EQ(u.takeoff_oat_letter, 'F');
    // The size of the number picks the pressure unit: 1013 sets unit 0 and 29.92 sets unit 1.
    enter(3, "1013");
    EXPECT_EQ(u.takeoff.qnh_unit, 0);
    enter(3, "29.92");
    EXPECT_EQ(u.takeoff.qnh_unit, 1);
    EXPECT_DOUBLE_EQ(u.takeoff.qnh, 29.92);
    // A short weight is read as thousands, so 65 is stored as 65000.
    enter(4, "65");
    EXPECT_DOUBLE_EQ(u.takeoff.weight, 65000);
    // Weight unit 1 is pounds while the stored value stays in kilograms, so 150000 becomes about
    // 68038.86.
    u.settings.weight_unit = 1;
    enter(4, "150000");
    EXPECT_NEAR(u.takeoff.weight, 150000 * 0.45359237, 1e-6);
    // An assumed temperature of 0 is stored as -100, not as zero degrees.
    enter(5, "0");
    EXPECT_DOUBLE_EQ(u.takeoff.assumed_temp, -100);
    u.settings.distance_unit = u.settings_edit.distance_unit = 1;
    // Typed in feet and stored in metres: 3281 / 3.28084 is about 1000.05.
    enter(43, "3281");
    EXPECT_NEAR(u.settings_edit.nearest_runway_length, 3281 / 3.28084, 1e-6);
    u.settings.distance_unit = 0;
    enter(47, "25");   // centimetres
    // The option is held in whole inches: 25 / 2.54 is 9.84, rounded to 10.
    EXPECT_EQ(option<uint8_t>(offsetof(Options, CaptainSeatForwardPos)), 10);
    EXPECT_EQ(u.options_changed, 1);
    enter(49, "1000");   // metres
    // Held in whole feet: 1000 m is 3280.84 ft, rounded to 3281.
    EXPECT_EQ(option<int32_t>(offsetof(Options, ND_AirportFilterDistance)), 3281);
    enter(11, "7");   // the landing VREF additive, as the page shows it and the landing calculation reads it
    EXPECT_EQ(u.vref_add, 7);
    EXPECT_EQ(u.landing.wind_correction, 7);
}

TEST_F(EfbEntry, AnUnchangedOptionLeavesThePageUnchanged) {
    EfbUnit& u = unit();
    const uint8_t now = option<uint8_t>(offsetof(Options, PauseBeforeTD_Distance));
    enter(57, std::to_string(now).c_str());
    EXPECT_EQ(u.options_changed, 0);
    // The other value must stay within the field's limit of 99, so 99 steps down to 98 and the
    // rest step up by one.
    enter(57, std::to_string(now == 99 ? 98 : now + 1).c_str());
    EXPECT_EQ(u.options_changed, 1);
}

TEST_F(EfbEntry, ChangedInputsClearTheirSidesResultsAndFmcMarks) {
    EfbUnit& u = unit();
    u.takeoff_results.valid = u.landing_results.valid = 1;
    // All marks start at 1 so that a cleared byte shows up on either side.
    std::memset(u.takeoff_marks, 1, sizeof u.takeoff_marks);
    std::memset(u.landing_marks, 1, sizeof u.landing_marks);
    enter(2, "15");
    EXPECT_EQ(u.takeoff_results.valid, 0);
    EXPECT_EQ(u.landing_results.valid, 1);
    const auto all_set = [](const uint8_t* m, size_t n) { return std::all_of(m, m + n, [](uint8_t v) { return v == 1; }); };
    // This asks that at least one takeoff mark was cleared, not that all were.
    EXPECT_FALSE(all_set(u.takeoff_marks, sizeof u.takeoff_marks));
    EXPECT_TRUE(all_set(u.landing_marks, sizeof u.landing_marks));
    u.takeoff_results.valid = 1;
    enter(2, "99");   // refused
    EXPECT_EQ(u.takeoff_results.valid, 1);
}

TEST_F(EfbEntry, TotalFuelFillsTheWingsBeforeTheCentre) {
    EfbUnit& u = unit();
    // The two wings and the centre hold 3869 + 3869 + 12990 = 20728. An entry of 10000 fills both
    // wings and leaves 2262 for the centre; 3869 is split into 1934.5 a side. The refused rows
    // expect the full tanks of the 20728 row, so the order of the cases matters.
    u.tank_rows[0][kWbMaxWeight] = u.tank_rows[1][kWbMaxWeight] = 3869;
    u.tank_rows[2][kWbMaxWeight] = 12990;
    struct Case {
        const char* text;
        int32_t message;
        double left, right, centre;
    } cases[] = {
        {"10000", 0, 3869, 3869, 2262}, {"3869", 0, 1934.5, 1934.5, 0}, {"20728", 0, 3869, 3869, 12990},
        {"20729", 30, 3869, 3869, 12990}, {"1E3", 31, 3869, 3869, 12990},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(enter(34, c.text), c.message);
        EXPECT_DOUBLE_EQ(u.tank_rows[0][kWbWeight], c.left);
        EXPECT_DOUBLE_EQ(u.tank_rows[1][kWbWeight], c.right);
        EXPECT_DOUBLE_EQ(u.tank_rows[2][kWbWeight], c.centre);
    }
    EXPECT_EQ(enter(35, "7000"), 0);
    // The refused entry must leave the 7000 in place.
    EXPECT_EQ(enter(35, "30000"), 34);
    EXPECT_DOUBLE_EQ(u.taxi_fuel, 7000);
    // With no wing capacity the total cannot be shared out, and the entry gets its own message.
    u.tank_rows[0][kWbMaxWeight] = u.tank_rows[1][kWbMaxWeight] = 0;
    EXPECT_EQ(enter(34, "100"), kEfbMsgRefuelInvalid);
}

TEST_F(EfbEntry, StationsTakeWeightsOrPassengerCounts) {
    EfbUnit& u = unit();
    // Field 13 is station 0, so 18 is station 5 and 28 is station 15. A station with seats takes a
    // head count and stores its weight, 10 * 108.9 = 1089 for the first; one without seats takes a
    // whole weight up to its maximum.
    u.station_rows[0][kWbSeats] = 12;
    u.station_rows[5][kWbSeats] = 30;
    u.station_rows[15][kWbMaxWeight] = 2000;
    EXPECT_EQ(enter(13, "10"), 0);
    EXPECT_DOUBLE_EQ(u.station_rows[0][kWbWeight], 10 * 108.9);
    EXPECT_EQ(enter(18, "30"), 0);
    EXPECT_DOUBLE_EQ(u.station_rows[5][kWbWeight], 30 * 88.5);
    EXPECT_EQ(enter(18, "31"), 32);
    EXPECT_EQ(enter(28, "2000"), 0);
    EXPECT_EQ(enter(28, "2001"), 32);
    EXPECT_EQ(enter(28, "1.5"), 33);
    EXPECT_DOUBLE_EQ(u.station_rows[15][kWbWeight], 2000);
}

TEST_F(EfbEntry, RefuelRowsTakeThousandsUpToTheTankLimit) {
    struct Case {
        int32_t index;
        const char* text;
        int32_t message;
        int32_t target;
    } cases[] = {
        {0, "3.8", 0, 3800}, {1, "3.9", 66, 0},  {2, "12.99", 0, 12990}, {2, "13", 66, 0},
        {0, "12.255", 65, 0}, {0, "1234", 65, 0}, {0, ".5", 65, 0},     {0, "3.", 65, 0},
        {3, "0.1", 66, 0},   {0, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EfbUnit& u = unit();
        std::fill(std::begin(u.refuel_target), std::end(u.refuel_target), 0);
        u.refuel_changed = 0;
        EXPECT_EQ(enter(61 + c.index, c.text), c.message);
        EXPECT_EQ(u.refuel_target[c.index], c.target);
        EXPECT_EQ(u.refuel_changed, c.target ? 1 : 0);
        EXPECT_EQ(text(61 + c.index), "");
    }
    // An index past the rows is refused with the format message.
    EXPECT_EQ(efb_parse_refuel_entry(&unit(), 5), 65);
}

TEST_F(EfbEntry, APushbackChangeIsAskedOfTheManagerAtOnce) {
    static uint8_t view[kManagerRecordSize];
    std::memset(view, 0, sizeof view);
    // The request is written straight into this view, so no manager has to be running.
    g_manager_view = view;
    EfbUnit& u = unit();
    enter(60, "45");
    int32_t angle, request;
    std::memcpy(&angle, view + kMgrPushback + 12, sizeof angle);
    std::memcpy(&request, view + kMgrPushbackRequest, sizeof request);
    EXPECT_EQ(angle, 45);
    EXPECT_EQ(request, 3);
    // The request is set back to 0 so that a second one would be noticed.
    request = 0;
    std::memcpy(view + kMgrPushbackRequest, &request, sizeof request);
    enter(60, "45");   // unchanged: nothing asked
    std::memcpy(&request, view + kMgrPushbackRequest, sizeof request);
    EXPECT_EQ(request, 0);
    (void)u;
    g_manager_view = nullptr;
}

TEST_F(EfbEntry, AirportSearchListsEachMatchingAirportOnce) {
    runway(0, "KSEA", "SEATTLE TACOMA");
    runway(1, "KSEA", "SEATTLE TACOMA");
    runway(2, "KPDX", "PORTLAND");
    runway(3, "EGLL", "LONDON HEATHROW");
    runway(4, "K1", "SHORT");
    runway(5, "CYVR", "VANCOUVER KSEA");
    g_runway_count = 6;
    EfbUnit& u = unit();
    struct Case {
        const char* pattern;
        bool names;
        std::set<std::string> idents;
    } cases[] = {
        {"K??", false, {"KSEA", "KPDX"}}, {"?SE?", false, {"KSEA"}}, {"KSEA", true, {"KSEA", "CYVR"}},
        {"TACOMA", false, {}},            {"TACOMA", true, {"KSEA"}}, {"ZZZZZZ", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        efb_airport_search(&u, c.names, c.pattern);
        std::set<std::string> got;
        for (int32_t i = 0; i < u.search_count; ++i) got.insert(u.search_results[i].ident);
        EXPECT_EQ(got, c.idents);
        // The set hides duplicates, so the count is what shows that KSEA, with two runways, is
        // listed once.
        EXPECT_EQ(size_t(u.search_count), c.idents.size());
    }
    efb_airport_search(&u, false, "KSEA");
    EXPECT_STREQ(u.search_results[0].name, "SEATTLE TACOMA");
    // The position is that of the airport's first runway, 47.0 and not 47.001.
    EXPECT_DOUBLE_EQ(u.search_results[0].lat, 47.0);
}

TEST_F(EfbEntry, AirportSearchStopsAtTheResultsCapacity) {
    for (int32_t i = 0; i < 600; ++i) runway(i, ("K" + std::to_string(100 + i)).c_str(), "X");
    g_runway_count = 600;
    efb_airport_search(&unit(), false, "K??");
    EXPECT_EQ(unit().search_count, kEfbSearchResults);
    // Results keep the runway table's order, so index 255 holds K100 + 255 = K355.
    EXPECT_STREQ(unit().search_results[255].ident, "K355");
}

}  // namespace
