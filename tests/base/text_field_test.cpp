/*
 * Checks that text copied into fixed arrays is cut to fit and terminated, and that altitude
 * differences become short signed tags.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/text_field.h"
#include "base/traffic_tag.h"

TEST(TextField, KeepsWhatFitsAlwaysTerminated) {
    char field[6];
    std::memset(field, 'x', sizeof field);
    copy_text_field(field, "KSEA");
    EXPECT_STREQ(field, "KSEA");
    copy_text_field(field, "KSEA16L");
    // Six bytes hold five characters and the terminator, so "KSEA16L" loses its last two.
    EXPECT_STREQ(field, "KSEA1");
    copy_text_field(field, nullptr);
    EXPECT_STREQ(field, "");
    copy_text_field(field, "RW16L/3", 4);
    EXPECT_STREQ(field, "RW16");

    // A peer's text need not be terminated within the field's length.
    const char unterminated[8] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    // The source has no NUL, so the copy must stop reading at a limit.
    copy_text_field(field, unterminated);
    EXPECT_STREQ(field, "ABCDE");

    // Overlapping source and field: a text moved to the field's start.
    char shifted[8] = "..SEA";
    copy_text_field(shifted, shifted + 2);
    EXPECT_STREQ(shifted, "SEA");
}

TEST(TrafficTag, SignedHundredsWithinThreeDigits) {
    struct Case { double altitude, own; const char* tag; };
    const Case cases[] = {
        {10500, 10000, " +05"}, {9950, 10000, " -01"}, {10049, 10000, " 00"},
        {10000 + 123400, 10000, " +999"}, {-1e300, 10000, " -999"},
    };
    for (const Case& c : cases) {
        // Tags count hundreds: 500 above gives +05, 49 above rounds to an unsigned 00, and huge
        // differences are held at 999.
        char tag[8];
        traffic_tag_text(traffic_relative_hundreds(c.altitude, c.own), tag, sizeof tag);
        EXPECT_EQ(std::string(tag), c.tag) << c.altitude;
    }
}
