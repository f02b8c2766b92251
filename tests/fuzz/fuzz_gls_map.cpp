// The airport map file through the GLS runway refinement. The input: a byte choosing the approach's runway
// designator (low two bits) and its glide path (the next bits), then the file. What must hold: the record
// ends refined (2) with a valid threshold, a length that fits and a course in 0..360, or unrefined (1) with
// its table values untouched; and the guidance computed on it at any position is a number in its range.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "navdb/nav_tables.h"
#include "sim/module_context.h"
#include "controls/radios/nav_panel_records.h"
#include "systems/gls_receiver.h"
#include "systems/irs_model.h"

namespace {

const char* const kDesignators[4] = {"16L", "34R", "", "01"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzz::save_module_state(&g_gls_search_pending), true);
    (void)ready;
    fuzz::restore_module_state();
    fuzz::Reader in{data, size};
    const uint8_t choice = in.byte();
    static const std::string root = fuzz::scratch_dir() + "/JexaData";
    std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", root.c_str());
    fuzz::write_file(root + "/navdata/MAP/KSEA.map", in.p, in.left);

    GlsRecord r{};
    std::strcpy(r.airport_ident, "KSEA");
    std::snprintf(r.designator, sizeof r.designator, "%s", kDesignators[choice & 3]);
    r.length_ft = 11901;
    r.heading = r.approach_course = 165.0;
    r.threshold = LatLon{47.463799, -122.307999};
    std::strcpy(r.channel, "21816");
    r.elevation_ft = 432;
    r.glide_path = -(1.0 + (choice >> 2) % 8);
    g_gls_approaches[0] = r;
    g_gls_count = 1;
    gls_runway_map_read(0);

    const GlsRecord& out = g_gls_approaches[0];
    FUZZ_CHECK(out.station_state == GlsStation::Searched || out.station_state == GlsStation::FromMap);
    if (out.station_state == GlsStation::Searched) {
        FUZZ_CHECK(std::memcmp(&out.threshold, &r.threshold, sizeof r.threshold) == 0);
        FUZZ_CHECK(out.length_ft == r.length_ft && out.approach_course == r.approach_course);
    } else {
        FUZZ_CHECK(latlon_valid(&out.threshold));
        FUZZ_CHECK(out.approach_course >= 0.0 && out.approach_course < 360.0 && out.heading == out.approach_course);
    }

    NAV_1_Actice_Freq_Type = 0;
    NAV_1_Actice_ID_GLS = 21816;
    g_frame_count = 100;
    g_position = LatLon{47.6, -122.3};
    gls_nearby_update();
    const GlsReceiverOutput& o = g_gls_output[0];
    FUZZ_CHECK(!std::isnan(o.loc_deviation) && std::fabs(o.loc_deviation) <= 127.0);
    FUZZ_CHECK(!std::isnan(o.gs_deviation) && std::fabs(o.gs_deviation) <= 119.0);
    return 0;
}
