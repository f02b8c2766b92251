// The simulator stand-in's NAV station file and the receivers on what it loaded. The input: 40 bytes (the
// aircraft's latitude, longitude and altitude, the tuned frequency and the OBS as doubles), then the file.
// A rejected file leaves no stations; every needle stays within its travel and every value finite.
#include <cmath>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "host/nav_radios.h"

namespace {

void check(const NavReceiverOut& o) {
    FUZZ_CHECK(std::memchr(o.ident, '\0', sizeof o.ident) != nullptr);
    FUZZ_CHECK(!o.signal || o.ident[0] != '\0');
    FUZZ_CHECK(!o.has_loc || o.signal);
    FUZZ_CHECK(!o.has_gs || o.has_loc);
    const double values[] = {o.cdi, o.gs_dev, o.dme_nm, o.radial_deg, o.loc_course_deg, o.gs_angle_deg,
                             o.station_lat, o.station_lon, o.station_alt_ft, o.gs_lat, o.gs_lon, o.gs_alt_ft};
    for (double v : values) FUZZ_CHECK(std::isfinite(v));
    FUZZ_CHECK(std::fabs(o.cdi) <= 127.0 && std::fabs(o.gs_dev) <= 127.0);
    FUZZ_CHECK(o.dme_nm >= 0.0 && (o.has_dme || o.dme_nm == 0.0));
    FUZZ_CHECK(o.radial_deg >= 0.0 && o.radial_deg < 360.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Reader in{data, size};
    double v[5] = {47.6, -122.3, 3000.0, 110.30, 0.0};
    in.take(v, sizeof v);
    std::string path = fuzz::scratch_dir() + "/nav_stations.txt";
    fuzz::write_file(path, in.p, in.left);
    bool loaded = nav_stations_load(path.c_str());
    int count = nav_stations_count();
    FUZZ_CHECK(loaded || count == 0);
    FUZZ_CHECK(count >= 0 && count <= 20000);
    // The reader on the text in memory agrees with the file's, which also wants a station.
    bool parsed = nav_stations_parse(reinterpret_cast<const char*>(in.p), in.left);
    FUZZ_CHECK((parsed && nav_stations_count() > 0) == loaded);
    FUZZ_CHECK(nav_stations_count() == count);

    NavAircraft ac{v[0], v[1], v[2], 0.0, 15.0};
    check(nav_receiver_sample({v[3], v[4]}, ac));
    // The same across the antimeridian and at the pole.
    check(nav_receiver_sample({v[3], v[4]}, {v[0], v[1] + 360.0, v[2], 0.0, 15.0}));
    check(nav_receiver_sample({v[3], v[4]}, {90.0, v[1], v[2], 0.0, -200.0}));
    return 0;
}
