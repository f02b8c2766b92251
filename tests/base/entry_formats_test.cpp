/*
 * Follows coordinates from numbers to display text, on to the compact entry form, and from an
 * entry back to degrees. The formatters write into character arrays owned by the caller, the
 * validators answer 1 or 0, and the parsers return a LatLon in which -200.0 marks a half the entry
 * did not supply. The tests share no state, so they can run in any order.
 */
#include "base/entry_formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

std::string lat_text(double lat) {
    // The array is local, so its text is copied into a std::string before it goes; this also makes
    // EXPECT_EQ compare characters rather than addresses.
    char out[kLatitudeTextSize];
    format_latitude(LatLon{lat, 0.0}, out);
    return out;
}

std::string lon_text(double lon) {
    char out[kLongitudeTextSize];
    format_longitude(LatLon{0.0, lon}, out);
    return out;
}

}  // namespace

TEST(EntryFormats, HalvesFormatWithTheirRoundingCarries) {
    // Minutes are shown to a tenth, so 59.95 and above would print as 60.0 without a carry.
    // Negative zero must still read N, so the sign bit alone cannot choose the hemisphere.
    struct Case {
        double value;
        bool longitude;
        const char* text;
    } cases[] = {
        {47.4216667, false, "N47 25.3"},
        {-33.999, false, "S33 59.9"},     // 59.94 minutes
        {-33.99999, false, "S34 00.0"},   // 59.9994 minutes carry into the degrees
        {0.0, false, "N00 00.0"},
        {-0.0, false, "N00 00.0"},
        {9.99999, false, "N10 00.0"},     // degree units carry into the tens
        {-179.99999, true, "W180 00.0"},  // and for a longitude on into the hundreds
        {8.5, true, "E008 30.0"},
        {-122.31, true, "W122 18.6"},
        {99.999999, true, "E100 00.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.longitude ? lon_text(c.value) : lat_text(c.value), c.text) << c.value;
}

TEST(EntryFormats, PairTextsAndTheEntryFormMadeFromThem) {
    LatLon p{47.4216667, -122.31};
    char full[kLatLonTextSize], compact[kLatLonCompactSize];
    format_lat_lon(p, full);
    format_lat_lon_compact(p, compact);
    EXPECT_STREQ(full, "N47 25.3 W122 18.6");
    EXPECT_STREQ(compact, "N47 25.3W122 18.6");
    char entry[kPositionEntryLength + 1];
    // The filler shows what the call leaves untouched: the sixteenth byte must still be #
    // afterwards.
    std::memset(entry, '#', sizeof entry);
    compact_position_entry(entry, full);
    EXPECT_EQ(std::string(entry, sizeof entry), "N4725.3W12218.6#");   // 15 characters, no NUL
    // The entry has no terminator, so a terminated copy is passed; the temporary string lives
    // until the call has returned.
    EXPECT_TRUE(validate_position_entry(std::string(entry, kPositionEntryLength).c_str()));
    compact_position_entry(entry, "N47");   // a short text is padded, never read past its end
    EXPECT_EQ(std::string(entry, kPositionEntryLength), "N47            ");
    // Values no position has still give digits only where digits belong.
    format_lat_lon(LatLon{NAN, INFINITY}, full);
    // NaN comes out as zero degrees north and infinity is held at 999, which keeps both fields at
    // their fixed width.
    EXPECT_STREQ(full, "N00 00.0 E999 00.0");
}

TEST(EntryFormats, SlashAndCommaSplits) {
    struct Case {
        const char* entry;
        // The mode decides where an entry without a slash goes: 0 puts "ABC" in the first half, 1
        // in the second. With several slashes the first one splits, so "A/B/C" gives "A" and
        // "B/C".
        int mode;
        const char* first;
        const char* second;
    } cases[] = {
        {"/", 0, "", ""},
        {"ABC/", 0, "ABC", ""},
        {"ABC", 0, "ABC", ""},
        {"ABC", 1, "", "ABC"},
        {"A/B/C", 0, "A", "B/C"},
        {"/250", 1, "", "250"},
        {"", 0, "", ""},
    };
    for (const Case& c : cases) {
        // Both halves start non-empty, so a half that the split forgets to write fails the
        // comparison.
        char first[16] = "x", second[16] = "y";
        split_slash_entry(c.entry, first, second, c.mode);
        EXPECT_STREQ(first, c.first) << c.entry << " mode " << c.mode;
        EXPECT_STREQ(second, c.second) << c.entry << " mode " << c.mode;
    }
    char first[16], second[16];
    split_comma_entry("47.5,-122.3", first, second);
    EXPECT_STREQ(first, "47.5");
    EXPECT_STREQ(second, "-122.3");
    // The second half still holds "-122.3" from the call before, so the empty result proves that
    // it is cleared when there is no comma.
    split_comma_entry("47.5", first, second);
    EXPECT_STREQ(first, "47.5");
    EXPECT_STREQ(second, "");
}

TEST(EntryFormats, EntryFormsAreRecognised) {
    struct Case {
        const char* entry;
        // A whole valid position also counts as a latitude entry, but a position with a broken
        // longitude counts as neither. Degrees have a fixed width, two digits for latitude and
        // three for longitude, which is why "W47" and "N122" fail.
        int position, latitude, longitude;
    } cases[] = {
        {"N4725.3W12218.6", 1, 1, 0},
        {"N4725.3W12218X", 0, 0, 0},
        {"N4725.3W12218.X", 0, 0, 0},   // a letter at index 14
        {"N4725.3W122", 1, 1, 0},
        {"N47W12218.6", 1, 1, 0},
        {"N47W122", 1, 1, 0},
        {"S4725.3", 0, 1, 0},
        {"N47", 0, 1, 0},
        {"E12218.6", 0, 0, 1},
        {"W122", 0, 0, 1},
        {"E47W122", 0, 0, 0},           // the hemispheres in the wrong places
        {"N4725.3N12218.6", 0, 0, 0},
        {"W47", 0, 0, 0},
        {"N122", 0, 0, 0},
        {"n47", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(validate_position_entry(c.entry), c.position) << c.entry;
        EXPECT_EQ(validate_latitude_entry(c.entry), c.latitude) << c.entry;
        EXPECT_EQ(validate_longitude_entry(c.entry), c.longitude) << c.entry;
    }
    EXPECT_EQ(validate_position_entry(nullptr), 0);
}

TEST(EntryFormats, EntriesParseToDegrees) {
    struct Case {
        const char* entry;
        bool lat_or_lon;   // parse_lat_or_lon_entry, else parse_position_entry
        double lat, lon;
    } cases[] = {
        {"N4725.3W12218.6", false, 47 + 25.3 / 60, -(122 + 18.6 / 60)},
        {"S3300.0E15100.0", false, -33.0, 151.0},
        {"N4725.3W122", false, 47 + 25.3 / 60, -122.0},
        {"N47W12218.6", false, 47.0, -(122 + 18.6 / 60)},
        {"S47E122", false, -47.0, 122.0},
        {"N4775.0E00800.0", false, 48.25, 8.0},   // 75 minutes add 1.25 degrees
        {"N47", false, -200.0, -200.0},
        {"N4725.3", true, 47 + 25.3 / 60, -200.0},
        {"N47W122", true, 47.0, -122.0},           // seven characters without "." at index 5
        {"S47", true, -47.0, -200.0},
        {"W12218.6", true, -200.0, -(122 + 18.6 / 60)},
        {"E008", true, -200.0, 8.0},
        {"N4725.3W12218.6", true, 47 + 25.3 / 60, -(122 + 18.6 / 60)},
        {"ABCDE", true, -200.0, -200.0},
    };
    for (const Case& c : cases) {
        LatLon p = c.lat_or_lon ? parse_lat_or_lon_entry(c.entry) : parse_position_entry(c.entry);
        // The tolerance of 1e-9 degrees is about 0.1 mm on the ground: it forgives the order of
        // the arithmetic, not a wrong digit.
        EXPECT_NEAR(p.lat, c.lat, 1e-9) << c.entry;
        EXPECT_NEAR(p.lon, c.lon, 1e-9) << c.entry;
    }
    LatLon none = parse_lat_or_lon_entry(nullptr);
    EXPECT_EQ(none.lat, -200.0);
    EXPECT_EQ(none.lon, -200.0);
}
