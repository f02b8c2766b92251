// The loaders' own number readers against the conversions they stand in for, bit for bit: the standard
// text-to-double conversion for parsed-text fields, and the fixed-digit sum dividing its place as it goes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "navdb/nav_reader.h"
#include "support/navdb_test_util.h"

namespace {

// Comparing the bytes is stricter than ==: it tells -0.0 from 0.0, which the "-0.000000" case
// needs, and it lets a NaN equal the same NaN, where == would fail.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The copy ends the text after n characters. In a fixed-column line the longitude follows the
// latitude without a gap, so strtod on the line itself could read on into the next field.
double strtod_of(const char* text, int32_t n) { return std::strtod(std::string(text, n).c_str(), nullptr); }

// The fixed-digit rule as written: the place divided by ten after every digit column.
double reference_fixed(const char* field, int32_t width) {
    // Eleven characters hold the wider field, the longitude. No terminator is kept, because the
    // digits are reached by index.
    char f[11];
    std::memcpy(f, field, width);
    // The units digit stands in column 2 of a latitude and in column 3 of a longitude, with the
    // decimal point right behind it.
    int32_t units = width == 10 ? 2 : 3;
    // The scan goes left from the tens column. The first blank or minus turns everything from
    // column 1 up to it into zeros, and a minus moves to column 0: " -5.123456" becomes
    // "-05.123456".
    for (int32_t c = width == 10 ? 1 : 2; c >= 1; --c) {
        if (f[c] == '-') f[0] = '-';
        if (f[c] == '-' || f[c] == ' ') {
            for (int32_t k = 1; k <= c; ++k) f[k] = '0';
            break;
        }
    }
    double v = 0.0, place = width == 10 ? 10.0 : 100.0;
    for (int32_t c = 1; c < width; ++c) {
        if (c == units + 1) continue;
        v += (f[c] - '0') * place;
        // Each division rounds, so the last bits of the sum depend on this order of steps;
        // ready-made powers of ten could give other bits.
        place /= 10.0;
    }
    return f[0] == '-' ? -v : v;
}

// The data lines of a world file, CR removed.
std::vector<std::string> world_lines(const char* folder, const char* file) {
    std::ifstream in(world_dir() + "/" + folder + "/" + file, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A ";" line is skipped only while no data line has been taken, which is also the loaders'
        // rule.
        if (lines.empty() && !line.empty() && line[0] == ';') continue;
        lines.push_back(line);
    }
    return lines;
}

TEST(NavConversion, ParsedTextMatchesStrtodOnOddForms) {
    const char* cases[] = {"-0.000000", "+1.500000", " 12.345678", "  -5.1", "180.000000", "-180.000000",
                           "90.000001", "1e5", "0x1p3", "nan", "inf", "", "-", ".5", "5.", "7",
                           "123456789.1234567", "0.1234567890123456789", "12.34567x", "1.2.3", "--1.000000",
                           "1234.000000", "12 .345678", "9999999999999999",
                           "11111111111111111111", "1.11111111111111111111", "1111111111111111.111111",
                           "-99999999999999999999.5", "123456789012345", "123456789012345.", "12345678901234.5",
                           "1234567890.123456", "0.00000000000000000000001"};
    for (const char* c : cases) {
        int32_t n = static_cast<int32_t>(std::strlen(c));
        EXPECT_TRUE(same_bits(nav_parse_double(c, n), strtod_of(c, n))) << "'" << c << "'";
    }
}

TEST(NavConversion, EveryWorldCoordinateMatchesItsReference) {
    if (world_dir().empty()) GTEST_SKIP() << "the shared world database is not on this machine";
    int64_t checked = 0;
    for (const std::string& l : world_lines("Permanent", "wpNavFIX.txt")) {
        // Column 29 plus 10 characters of latitude and 11 of longitude make 50, the shortest line
        // that holds both.
        ASSERT_GE(l.size(), 50u) << l;
        for (auto [col, n] : {std::pair{29, 10}, std::pair{39, 11}}) {
            ASSERT_TRUE(same_bits(nav_parse_double(l.c_str() + col, n), strtod_of(l.c_str() + col, n))) << l;
            ++checked;
        }
    }
    for (const std::string& l : world_lines("Permanent", "wpNavRTE.txt")) {
        std::vector<std::string> f;
        std::istringstream words(l);
        // Splitting at each single space keeps an empty field between two spaces, so a line
        // without a sequence number still gives five fields.
        for (std::string w; std::getline(words, w, ' ');) f.push_back(w);
        ASSERT_EQ(f.size(), 5u) << l;
        for (int i = 3; i < 5; ++i) {
            int32_t n = static_cast<int32_t>(f[i].size());
            ASSERT_TRUE(same_bits(nav_parse_double(f[i].c_str(), n), strtod_of(f[i].c_str(), n))) << l;
            ++checked;
        }
    }
    struct {
        const char* file;
        int32_t lat_col, lon_col;
    } fixed[] = {{"wpNavAPT.txt", 39, 49}, {"airports.dat", 4, 14}, {"wpNavAID.txt", 33, 43}};
    for (auto& t : fixed) {
        for (const std::string& l : world_lines("Permanent", t.file)) {
            ASSERT_GE(l.size(), static_cast<size_t>(t.lon_col + 11)) << l;
            const char* s = l.c_str();
            ASSERT_TRUE(same_bits(nav_fixed_lat(s + t.lat_col), reference_fixed(s + t.lat_col, 10))) << l;
            ASSERT_TRUE(same_bits(nav_fixed_lon(s + t.lon_col), reference_fixed(s + t.lon_col, 11))) << l;
            checked += 2;
        }
    }
    // Each line gives two checks, so the sum is twice the line counts, 442454. Without it an empty
    // or cut file would pass, as its loop would check nothing.
    EXPECT_EQ(checked, 2 * (105447 + 72675 + 22969 + 9237 + 10899));
}

}  // namespace
