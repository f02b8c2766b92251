/*
 * Compares the message box's four lines with fixed text for a range of message numbers, reads the
 * number at the start of a quoted argument, and checks how the word wrap fills its slots. The
 * message lines come from a unit's fields, so that test fills the global unit 0 before each call.
 * The number reader and the word wrap take plain arguments and need no unit. Each test walks a
 * table of cases, and a failure prints the case's number or text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "efb/apps/common/efb_message_box.h"
#include "efb/apps/common/efb_word_wrap.h"
#include "efb/efb_units.h"

namespace {

TEST(EfbMessageBox, LinesByNumberAndUnit) {
    struct Case {
        int32_t number;
        const char* argument;
        uint8_t weight_unit, distance_unit;
        int32_t contaminant;
        uint8_t inches;
        const char* lines[4];
    };
    // A weight argument is in kilograms and is converted for weight unit 1: 70000 / 0.45359237 =
    // 154323.6, shown as 154324. A CG of 12.6 appears as 13, and "abc" and "nan" count as 0.
    // Message 48 follows the distance unit and ignores the weight unit. Numbers without a text,
    // such as 70 and -4, give four empty lines.
    const Case cases[] = {
        {24, "70000", 1, 0, 0, 0,
         {"Calculation Error Message:", "No takeoff allowed. Planned weight", "exceeds max allowable weight of",
          "154324 LB."}},
        {24, "70000", 0, 0, 0, 0,
         {"Calculation Error Message:", "No takeoff allowed. Planned weight", "exceeds max allowable weight of",
          "70000 KG."}},
        {19, "12.6", 0, 0, 0, 0,
         {"Calculation Error Message:", "Stab trim data valid only for CG less", "than or equal to 13 %.", ""}},
        {14, "abc", 0, 0, 0, 0,
         {"Calculation Error Message:", "No takeoff allowed. Assumed temperature",
          "exceeds max allowable 0 deg C.", ""}},
        {14, "nan", 0, 0, 0, 0,
         {"Calculation Error Message:", "No takeoff allowed. Assumed temperature",
          "exceeds max allowable 0 deg C.", ""}},
        {29, "", 0, 0, 3, 0, {"Depth is too small ot large. Please check.", "Min depth is 30 mm.",
                              "Max depth is 130 mm.", ""}},
        {29, "", 0, 0, 2, 0, {"Depth is too small ot large. Please check.", "Min depth is 3 mm.",
                              "Max depth is 13 mm.", ""}},
        {29, "", 0, 0, 1, 1, {"Depth is too small ot large. Please check.", "Min depth is 0.12 inches.",
                              "Max depth is 0.50 inches.", ""}},
        {48, "", 1, 0, 0, 0, {"", "The timer data should be between 0 and", "25 centimeter.", ""}},
        {48, "", 0, 1, 0, 0, {"", "The timer data should be between 0 and", "10 inch.", ""}},
        {42, "", 0, 0, 0, 0, {"", "Airport is not in the database.", "Please check.", ""}},
        {41, "", 0, 0, 0, 0, {"", "Invalid Entry. Please check.", "", ""}},
        {43, "", 0, 0, 0, 0, {"", "Invalid Entry. Please check.", "", ""}},
        {38, "", 0, 0, 0, 0,
         {"", "Authorization failed.", "Please check your internet connect and", "try again later"}},
        {70, "", 0, 0, 0, 0, {"", "", "", ""}},
        {-4, "", 0, 0, 0, 0, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        EfbUnit& u = g_efb_units[0];
        u.message_id = c.number;
        std::snprintf(u.message_text, sizeof u.message_text, "%s", c.argument);
        u.settings.weight_unit = c.weight_unit;
        u.settings.distance_unit = c.distance_unit;
        // Message 29 takes its depth limits from the contaminant held here: 3 gives 30 to 130 mm,
        // 2 gives 3 to 13 mm.
        u.overlay_id = c.contaminant;
        // The inches flag is stored in the takeoff unit below, so the takeoff side has to be the
        // one shown.
        u.perf_side = 0;
        u.takeoff_distance_unit = c.inches;
        // The buffer starts uninitialised and all its lines are compared, so the call must
        // terminate every line, even for a number that has no message.
        char lines[kEfbMessageLines][kEfbMessageLineSize];
        efb_message_lines(u, lines);
        for (int32_t i = 0; i < kEfbMessageLines; ++i)
            EXPECT_EQ(std::string(lines[i]), c.lines[i]) << "message " << c.number << " line " << i;
    }
}

TEST(EfbMessageBox, QuotedValueIsABoundedNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // Parsing stops at the first character that is not part of the number, so "-12.5C" gives
    // -12.5. Text without a leading number, an infinity, the huge 1e300 and a null pointer all
    // give 0.
    const Case cases[] = {{"47", 47}, {"-12.5C", -12.5}, {"", 0}, {"x1", 0}, {"inf", 0}, {"1e300", 0},
                          {nullptr, 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(efb_message_value(c.text), c.value) << (c.text ? c.text : "null");
}

TEST(EfbWordWrap, BreaksAtSpacesIntoAtMostFourLines) {
    const std::string word300(300, 'W'), plain25(25, 'Z');
    struct Case {
        std::string text;
        int32_t width;
        int32_t count;
        std::string lines[4];
    };
    // Width 9 leaves the 15 characters on one line, while width 10 breaks them and still lets the
    // 11 characters of "ABC DEF GHI" stand together. A fifth line is dropped. A word of 300
    // letters is cut to 259 and its rest is not carried over: the next line starts with "CD".
    const Case cases[] = {
        {"ABC DEF GHI JKL", 9, 1, {"ABC DEF GHI JKL"}},
        {"ABC DEF GHI JKL", 10, 2, {"ABC DEF GHI", "JKL"}},
        {"ABC DEFGHIJKL MN", 10, 3, {"ABC", "DEFGHIJKL", "MN"}},
        {plain25, 10, 1, {plain25}},
        {"AAAAAAAAAA BBBBBBBBBB CCCCCCCCCC DDDDDDDDDD EEEEEEEEEE", 18, 4,
         {"AAAAAAAAAA", "BBBBBBBBBB", "CCCCCCCCCC", "DDDDDDDDDD"}},
        {"", 20, 1, {""}},
        {word300, 20, 1, {std::string(259, 'W')}},
        {word300, 5, 1, {std::string(259, 'W')}},
        {"AB " + word300 + " CD", 10, 3, {"AB", std::string(259, 'W'), "CD"}},
    };
    for (const Case& c : cases) {
        char lines[kEfbWrapLines][kEfbWrapSlot];
        // The filler shows which slots were written. The zero in each slot's last byte keeps a
        // string read inside its slot even if the wrap left it untouched.
        std::memset(lines, '#', sizeof lines);
        for (auto& l : lines) l[kEfbWrapSlot - 1] = '\0';
        EXPECT_EQ(efb_word_wrap(c.text.c_str(), lines, c.width), c.count) << c.text;
        for (int32_t i = 0; i < c.count; ++i) EXPECT_EQ(std::string(lines[i]), c.lines[i]) << c.text << " " << i;
        // With four lines returned there is no slot after the result, and the index would run past
        // the array.
        if (c.count < kEfbWrapLines) {
            EXPECT_EQ(lines[c.count][0], '#') << "a line past the result was written";
        }
    }
}

}  // namespace
