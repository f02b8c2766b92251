// What the simulator gives the module each frame: token values, aircraft variables and frames, any of them
// finite, not a number, infinite or huge. No sanitizer report; whatever the input left behind, a run of good
// frames after it counts every frame again, and what the module sends the simulator is finite.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "frame/gauge_table.h"
#include "fuzz_support.h"
#include "platform/gauge.h"
#include "platform/win.h"
#include "sim/module_context.h"
#include "support/fake_sim.h"

namespace {

struct VarName {
    const char* name;
    const char* units;
    int index;
};
// The aircraft variables the mirror reads.
constexpr VarName kVars[] = {
    {"ACCELERATION BODY X", "feet per second squared", 0}, {"ACCELERATION BODY Z", "feet per second squared", 0},
    {"ADF ACTIVE FREQUENCY", "Frequency BCD32", 2},       {"ADF RADIAL", "Degrees", 2},
    {"ADF SIGNAL", "Number", 2},                          {"ADF SOUND", "Bool", 2},
    {"AIRCRAFT WIND Y", "Knots", 0},                      {"AIRCRAFT WIND Z", "Knots", 0},
    {"EXIT CONTROL", "Bool", 0},                          {"GEAR ANIMATION POSITION", "keyframe", 0},
    {"Indicated Altitude", "feet", 1},                    {"KOHLSMAN SETTING HG", "inHg ", 1},
    {"KOHLSMAN SETTING MB", "Millibars", 1},              {"NAV TOFROM", "Enum", 1},
    {"NAV TOFROM", "Enum", 2},                            {"PUSHBACK STATE", "Enum", 0},
    {"TOTAL WEIGHT", "Pounds", 0},
};

plat::GaugeHeader g_system;

// A frame as the simulator runs one, its clock and the module's timers (the stall watch among them) included.
void frame(fake::Sim& sim) {
    sim.tick();
    plat::advance_clock(55);
    plat::run_due_timers();
    g_system.gauge_callback(&g_system, plat::kServicePreUpdate, 0);
    g_system.gauge_callback(&g_system, plat::kServicePreDraw, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::use_manual_clock(true);
    fuzz::begin_module_input(false);
    fake::Sim& sim = *fuzz::fake_sim();
    g_system = *Linkage.gauges[0];
    g_system.parameters = "NORMAL_8";
    const auto tokens = sim.tokens;
    const auto vars = sim.aircraft_vars;
    fuzz::Reader in{data, size};
    int frames = 0;
    // The highest usable tick the input gave or reached: the good frames go on past it.
    double highest = sim.tokens[1];
    auto note_tick = [&] {
        const double t = sim.tokens[1];
        if (std::isfinite(t) && std::fabs(t) < 1e15) highest = std::max(highest, t);
    };
    while (in.left > 0 && frames < 200) {
        const uint8_t op = in.byte();
        if (op % 3 == 0) {
            uint16_t id = 0;
            in.take(&id, 2);
            sim.tokens[id % 1024] = in.odd_number();
            note_tick();
        } else if (op % 3 == 1) {
            const VarName& v = kVars[in.byte() % (sizeof kVars / sizeof kVars[0])];
            sim.set_aircraft_var(v.name, v.units, v.index, in.odd_number());
        } else {
            frame(sim);
            ++frames;
            note_tick();
        }
    }
    // Good values again, the tick going on beyond any the input gave (past 2^32 for a simulator that has run for
    // years): once the stall watch has sampled the moving tick (a quarter second), every frame counts.
    sim.tokens = tokens;
    sim.aircraft_vars = vars;
    sim.tokens[1] = highest + 1000.0;
    frame(sim);
    for (int i = 0; i < 10 && g_sim_stalled; ++i) frame(sim);
    FUZZ_CHECK(!g_sim_stalled);
    const int32_t counted = g_frame_count;
    for (int i = 0; i < 20; ++i) frame(sim);
    FUZZ_CHECK(g_frame_count == counted + 20);
    for (size_t i = 0; i < sim.set_data.size(); ++i)
        if (sim.set_data[i].bytes.size() == sizeof(double)) FUZZ_CHECK(std::isfinite(sim.set_data[i].as_double()));
    fuzz::end_module_input();
    return 0;
}
