/*
 * Checks the lookup of magnetic variation in a grid of one-degree cells, 360 columns of longitude
 * by 181 rows of latitude. The first test writes the grid directly, and the later ones put a file
 * into a simulator folder, enter that folder and then call load_magvar_grid, in that order. The
 * grid is global, so what one test leaves in it is visible to the next. magvar_at returns the
 * grid's value with its sign turned round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "navdb/loaders.h"
#include "sim/magvar.h"
#include "support/navdb_test_util.h"

namespace {

double at(double lat, double lon) {
    LatLon p{lat, lon};
    return magvar_at(&p);
}

// Each cell holds its own column and row, so every lookup shows which cells it used.
void fill_grid_with_indices() {
    // Column 20, row 100 holds 20100, so the result of a lookup spells out its cell.
    for (int j = 0; j < kMagvarColumns; ++j)
        for (int i = 0; i < kMagvarRows; ++i) g_magvar_grid[j][i] = static_cast<float>(j * 1000 + i);
}

TEST(Magvar, InterpolationCellsAndEdges) {
    fill_grid_with_indices();
    struct {
        double lat, lon, grid;
    } cases[] = {
        {0.0, 0.0, 90.0},                        // column 0, row 90
        {0.0, -0.5, (0.0 + 359000.0) / 2 + 90},  // halfway between columns 0 and 359
        {0.0, 179.5, 179590.0},                  // halfway between columns 179 and 180
        {0.0, -180.0, 180090.0},
        {0.0, 180.0, 180090.0},
        {90.0, 0.0, 179.0},                      // row limited to 179 with fraction 0
        {-90.0, 0.0, 0.0},
        {10.25, 20.0, 20000.0 + 100.25},
    };
    // Row 0 is the south pole, so latitude 10.25 gives row 100.25; with column 20 the grid value
    // is 20100.25 and the answer its negative. Longitude -0.5 wraps to 359.5, between the last
    // column and the first.
    for (auto& c : cases) EXPECT_NEAR(at(c.lat, c.lon), -c.grid, 1e-6) << c.lat << "," << c.lon;
    EXPECT_EQ(at(kUnsetCoord, kUnsetCoord), 0.0);
    EXPECT_EQ(at(NAN, 0.0), 0.0);
}

// Builds a 136-byte header of zeros followed by 16-bit values, low byte first, column after
// column. With 181 rows to a column, value 10 * 181 + 100 is column 10, row 100: 10 degrees north,
// 10 degrees east.
std::string grid_file(size_t values, int16_t fill, int16_t cell_10_10) {
    std::string bytes(136, '\0');
    for (size_t n = 0; n < values; ++n) {
        int16_t v = n == 10 * 181 + 100 ? cell_10_10 : fill;
        bytes.push_back(static_cast<char>(v & 0xff));
        bytes.push_back(static_cast<char>((v >> 8) & 0xff));
    }
    return bytes;
}

TEST(Magvar, FileValuesScaleAndSign) {
    TempDir sim;
    write_raw(sim.path, "Scenery/BASE/Scenery/magdec.bgl", grid_file(360 * 181, 182, 16384));
    enter_simulator_folder(sim.path, "");
    load_magvar_grid();
    // A full circle is 65536 units, so 16384 is 90 degrees, and the lookup turns the sign.
    EXPECT_NEAR(at(10.0, 10.0), -90.0, 1e-9);
    EXPECT_NEAR(at(-40.0, -100.0), -182.0 * 360.0 / 65536.0, 1e-6);
}

// A truncated grid would smear its last value over the rest of the world; it is ignored like a missing one.
TEST(Magvar, ShortOrMissingFileLeavesTheGridAtZero) {
    // Clears what earlier tests left, so a zero answer means that nothing was loaded.
    std::memset(g_magvar_grid, 0, sizeof g_magvar_grid);
    TempDir sim;
    enter_simulator_folder(sim.path, "");
    load_magvar_grid();
    EXPECT_EQ(at(47.0, -122.0), 0.0);
    write_raw(sim.path, "Scenery/BASE/Scenery/magdec.bgl", grid_file(1000, 500, 500));
    load_magvar_grid();
    EXPECT_EQ(at(47.0, -122.0), 0.0);
    EXPECT_EQ(at(-89.0, 0.0), 0.0);
}

// Returns NAN when the script gives no number, which makes the comparison in the caller fail
// instead of passing by chance.
double model_declination(double lat, double lon) {
    std::string cmd = "/usr/bin/python3 '" + source_dir() + "/scripts/gen_magdec.py' --point " +
                      std::to_string(lat) + " " + std::to_string(lon);
    FILE* p = popen(cmd.c_str(), "r");
    double v = NAN;
    if (p && std::fscanf(p, "%lf", &v) != 1) v = NAN;
    if (p) pclose(p);
    return v;
}

TEST(Magvar, GeneratedGridAgreesWithTheWorldModel) {
    std::string magdec = generated_magdec();
    if (magdec.empty()) GTEST_SKIP() << "python3 is not available to generate the grid";
    TempDir sim;
    enter_simulator_folder(sim.path, magdec);
    load_magvar_grid();
    struct {
        const char* airport;
        double lat, lon, approx;
    } airports[] = {
        {"KSEA", 47.4490, -122.3093, -15.0}, {"EGLL", 51.4706, -0.4619, -1.0}, {"RJTT", 35.5523, 139.7800, 8.0},
        {"YSSY", -33.9461, 151.1772, -12.8}, {"SBGR", -23.4356, -46.4731, 21.5}, {"FAOR", -26.1392, 28.2460, 20.5},
    };
    for (auto& a : airports) {
        double v = at(a.lat, a.lon);
        EXPECT_NEAR(v, a.approx, 1.0) << a.airport;
        EXPECT_NEAR(v, -model_declination(a.lat, a.lon), 0.3) << a.airport;
    }
}

}  // namespace
