// Airport supplement files: the input is the Permanent KSEA.supp, and past a NUL byte the Supplemental one.
// Whatever they hold, an altitude read is 0..41000 ft and a gate found lies on the earth; nothing else moves.
#include <cstring>
#include <string>

#include "cdu/keys/pages/airport_supp.h"
#include "fmc/route/route_records.h"
#include "fuzz_support.h"
#include "sim/module_context.h"

namespace {

std::string g_root;

void set_up() {
    g_root = fuzz::scratch_dir() + "/JexaData";
    std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", g_root.c_str());
    fuzz::save_module_state(&g_transition_altitude);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (set_up(), true);
    (void)ready;
    fuzz::restore_module_state();
    const uint8_t* nul = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    size_t perm_size = nul ? static_cast<size_t>(nul - data) : size;
    fuzz::write_file(g_root + "/navdata/Permanent/Supp/KSEA.supp", data, perm_size);
    std::string supp = g_root + "/navdata/Supplemental/Supp/KSEA.supp";
    if (nul)
        fuzz::write_file(supp, nul + 1, size - perm_size - 1);
    else
        std::remove(supp.c_str());

    for (const char* section : {"Transition_Altitude", "Transition_Level"}) {
        int32_t feet = -7;
        bool found = supp_altitude("KSEA", section, &feet);
        FUZZ_CHECK(found ? feet >= 0 && feet <= 41000 : feet == -7);
    }
    const int32_t before = g_transition_level;
    supp_apply_transition_level("KSEA");
    FUZZ_CHECK(g_transition_level == before || (g_transition_level >= 0 && g_transition_level <= 41000));
    for (const char* gate : {"A1", "a1", "B2", "GATE"}) {
        LatLon p = kUnsetPosition;
        SuppGate r = supp_gate("KSEA", gate, &p);
        FUZZ_CHECK(r == kSuppGateFound || r == kSuppGateInvalid || r == kSuppGateMissing);
        FUZZ_CHECK(r == kSuppGateFound ? latlon_valid(&p) : p.lat == kUnsetCoord && p.lon == kUnsetCoord);
    }
    return 0;
}
