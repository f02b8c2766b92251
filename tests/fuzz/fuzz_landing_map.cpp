// The airport map file through the landing runway refinement. The input: a byte choosing the runway asked
// for, then the file. What must hold: without a match the threshold and course stay as given; with one the
// threshold is a valid position and the course lies in 0..360.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "fmc/core/runway_data.h"
#include "fuzz_support.h"
#include "sim/module_context.h"

namespace {

const char* const kRunways[4] = {"10R", "28L", "03", "10L"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzz::save_module_state(&g_landing_course), true);
    (void)ready;
    fuzz::restore_module_state();
    fuzz::Reader in{data, size};
    const uint8_t choice = in.byte();
    static const std::string root = fuzz::scratch_dir() + "/JexaData";
    std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", root.c_str());
    fuzz::write_file(root + "/navdata/MAP/KPDX.map", in.p, in.left);

    const LatLon given{45.595155, -122.621510};
    LatLon t = given;
    double course = 105.0;
    bool matched = landing_map_refine("KPDX", kRunways[choice & 3], &t, &course);
    if (!matched) {
        FUZZ_CHECK(std::memcmp(&t, &given, sizeof t) == 0 && course == 105.0);
    } else {
        FUZZ_CHECK(latlon_valid(&t));
        FUZZ_CHECK(course >= 0.0 && course <= 360.0);
    }
    return 0;
}
