// The aircraft fuel file (Config.ini in the add-on folder) through its reader. The first byte chooses the
// variant (its low three bits, 5..7 none), the rest is the file. What must hold: at most one level per tank,
// each a fraction 0..1; the seat map one of the four; a file that loaded fuel reads "LoadFuel" "0" after,
// and the rewrite keeps every other line.
#include <cmath>
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "platform/win.h"
#include "sim/module_context.h"
#include "support/fake_sim.h"
#include "systems/fuel.h"
#include "systems/fuel_file.h"

namespace {

const char* const kSections[5] = {"737-7", "737-8", "737-8200", "737-9", "737-10"};

size_t line_count(const std::string& text) {
    size_t n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    fuzz::Reader in{data, size};
    g_variant = in.byte() & 7;
    const std::string path = std::string(g_addon_dir) + "/Config.ini";
    fuzz::write_file(path, in.p, in.left);
    const std::string before = fuzz::read_file(path);
    fuel_file_apply();

    int writes[4] = {0, 0, 0, 0};
    for (const auto& d : fuzz::fake_sim()->set_data) {
        if (d.define_id < 1 || d.define_id > 3) continue;
        ++writes[d.define_id];
        const double v = d.as_double();
        FUZZ_CHECK(std::isfinite(v) && v >= 0.0 && v <= 1.0);
    }
    for (int i = 1; i <= 3; ++i) FUZZ_CHECK(writes[i] <= 1);
    FUZZ_CHECK(g_seat_map >= 0 && g_seat_map <= 3);
    const std::string after = fuzz::read_file(path);
    if (after != before && g_variant <= 4) {
        char text[256];
        plat::get_private_profile_string(kSections[g_variant], "LoadFuel", "", text, sizeof text, path.c_str());
        FUZZ_CHECK(std::string(text) == "0");
        // One key changed or one line added (with its section when it was missing).
        FUZZ_CHECK(line_count(after) <= line_count(before) + 3);
    }
    fuzz::end_module_input();
    return 0;
}
