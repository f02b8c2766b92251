#include "sim/magvar.h"
#include "base/load_values.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/diag.h"
#include "platform/paths.h"

float g_magvar_grid[kMagvarColumns][kMagvarRows];

namespace {

constexpr long kHeaderBytes = 136;
constexpr size_t kGridValues = static_cast<size_t>(kMagvarColumns) * kMagvarRows;

}  // namespace

// A file too short for the whole grid is treated as missing: a partial grid would spread its last value over
// the rest of the world.
void load_magvar_grid() {
    const char* path = ".\\Scenery\\BASE\\Scenery\\magdec.bgl";
    FILE* f = plat::open_file(path, "rb");
    if (!f) return;
    static uint8_t raw[kGridValues * 2];
    bool whole = std::fseek(f, kHeaderBytes, SEEK_SET) == 0 && std::fread(raw, 1, sizeof raw, f) == sizeof raw;
    std::fclose(f);
    if (!whole) {
        plat::report_bad_file(path, "shorter than the whole grid");
        return;
    }
    const uint8_t* p = raw;
    for (int j = 0; j < kMagvarColumns; ++j) {
        for (int i = 0; i < kMagvarRows; ++i, p += 2) {
            auto v = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
            g_magvar_grid[j][i] = static_cast<float>(v) * 360.0f / 65536.0f;
        }
    }
}

namespace {

[[gnu::noinline]] double variation(const LatLon* p) {
    double lat = p->lat, lon = p->lon;
    if (!(lat >= -90.0 && lat <= 90.0 && lon >= -180.0 && lon <= 180.0)) return 0.0;
    // In range, the integer conversions truncate as trunc does (no library calls on this hot path).
    int i = static_cast<int>(lat + 90.0);
    double fy = lat + 90.0 - i;
    if (i > kMagvarRows - 2) i = kMagvarRows - 2;
    int whole = static_cast<int>(lon);
    int j = whole + (lon < 0.0 ? 360 : 0);
    if (j > 359) j = 0;
    int k = lon < 0.0 ? (j == 0 ? 359 : j - 1) : (j == 359 ? 0 : j + 1);
    double fx = std::fabs(lon) - std::abs(whole);
    const float* cj = g_magvar_grid[j];
    const float* ck = g_magvar_grid[k];
    double near = cj[i] + (static_cast<double>(cj[i + 1]) - cj[i]) * fy;
    double far = ck[i] + (static_cast<double>(ck[i + 1]) - ck[i]) * fy;
    return -(near + (far - near) * fx);
}

// The variations of the geodesy's open scope, by the point's bits: the grid stays as it is meanwhile.
using VariationTable = KeptAnswers<2, double, 8>;
thread_local constinit VariationTable t_variations{};
const int kVariationPlace = gc_memo::enrol([]() -> void* { return &t_variations; });

[[gnu::noinline]] double variation_made(VariationTable::Entry* set, uint64_t generation, const LatLon* p) {
    const uint64_t k[2] = {bits_of(p->lat), bits_of(p->lon)};
    double v = variation(p);
    VariationTable::room(set, generation, k).value = v;
    return v;
}

}  // namespace

double magvar_at(const LatLon* p) {
    const uint64_t generation = gc_memo::t_open.generation;
    if (generation == 0) return variation(p);
    const uint64_t k[2] = {bits_of(p->lat), bits_of(p->lon)};
    VariationTable::Entry* set = gc_memo::open_table<VariationTable>(kVariationPlace).set(k);
    if (const VariationTable::Entry* e = VariationTable::find(set, generation, k)) return e->value;
    return variation_made(set, generation, p);
}

LOAD_VALUES(g_magvar_grid)
