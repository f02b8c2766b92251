// The magnetic variation grid (magdec.bgl) and lookups on it. The input: 16 bytes of a position (two
// doubles), a byte (bit 0: the file is padded with zeros to a whole grid; bit 1: the position is taken as
// it is, else folded onto the globe), then the file.
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "sim/magvar.h"

namespace {

constexpr size_t kWholeFile = 136 + static_cast<size_t>(kMagvarColumns) * kMagvarRows * 2;

double fold(double v, double limit) {
    if (!std::isfinite(v)) return 0.0;
    return std::fmod(v, limit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzz::save_module_state(g_magvar_grid), true);
    (void)ready;
    fuzz::restore_module_state();
    fuzz::Reader in{data, size};
    double lat = 0, lon = 0;
    if (!in.take(&lat, 8) || !in.take(&lon, 8)) return 0;
    uint8_t pad = in.byte();
    std::vector<uint8_t> file(in.p, in.p + in.left);
    if (pad & 1 && file.size() < kWholeFile) file.resize(kWholeFile);
    static const std::string dir = fuzz::scratch_dir() + "/Simulator";
    fuzz::write_file(dir + "/Scenery/BASE/Scenery/magdec.bgl", file.data(), file.size());
    static bool entered = chdir(dir.c_str()) == 0;
    FUZZ_CHECK(entered);
    load_magvar_grid();

    bool raw = pad & 2;
    LatLon p{raw ? lat : fold(lat, 90.0), raw ? lon : fold(lon, 180.0)};
    double v = magvar_at(&p);
    FUZZ_CHECK(std::isfinite(v));
    FUZZ_CHECK(v >= -180.0 && v <= 180.0);
    // Every grid corner too.
    for (double la : {-90.0, -89.5, 0.0, 89.5, 90.0})
        for (double lo : {-180.0, -179.5, -0.5, 0.0, 0.5, 179.5, 180.0}) {
            LatLon q{la, lo};
            double w = magvar_at(&q);
            FUZZ_CHECK(std::isfinite(w) && w >= -180.0 && w <= 180.0);
        }
    return 0;
}
