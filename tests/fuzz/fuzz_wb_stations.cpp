// What the simulator gives the EFBs' weight and balance each frame: the empty weight, the payload station count
// and the stations' names (any bytes, any length), with whatever loading and tank capacities the units hold.
// The model keeps its ranges: at most 16 stations, names of 15 characters without lower-case letters, slots
// above the count empty, a CG that is a number, the takeoff point on the chart; and WT AND BAL draws each tab.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "efb/efb_screen.h"
#include "efb/apps/perf/efb_wb_model.h"
#include "efb/efb_frame.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_units.h"
#include "efb/efb_wb.h"
#include "fuzz_support.h"
#include "platform/gfx.h"
#include "sim/sim_mirror.h"
#include "support/fake_sim.h"

namespace {

void check_unit(int32_t unit) {
    const EfbUnit& u = g_efb_units[unit];
    FUZZ_CHECK(u.station_count >= 0 && u.station_count <= kEfbStations);
    for (int32_t k = 0; k < kEfbStations; ++k) {
        const size_t n = strnlen(u.station_names[k], sizeof u.station_names[k]);
        FUZZ_CHECK(n <= 15);
        for (size_t i = 0; i < n; ++i) FUZZ_CHECK(!(u.station_names[k][i] >= 'a' && u.station_names[k][i] <= 'z'));
        if (k >= u.station_count) FUZZ_CHECK(n == 0 && u.station_rows[k][kWbWeight] == 0);
    }
    const double cg = payload_weight_and_cg(unit);
    FUZZ_CHECK(!std::isnan(cg));
    const EfbChartPoint p = wb_envelope_to_pixels(unit, u.basic_weight, cg);
    FUZZ_CHECK(p.x >= kWbChartLeft && p.x <= kWbChartRight && p.y >= kWbChartTop && p.y <= kWbChartBottom);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    fake::Sim& sim = *fuzz::fake_sim();
    fuzz::Reader in{data, size};
    sim.set_aircraft_var("EMPTY WEIGHT", "Pounds", 0, in.odd_number());
    sim.set_aircraft_var("PAYLOAD STATION COUNT", "Number", 0, in.odd_number());
    g_efb_aircraft.variant = static_cast<int8_t>(in.byte());
    for (int32_t k = 1; k <= 20 && in.left > 0; ++k) {
        const size_t n = in.byte() % 100;
        std::string name;
        for (size_t i = 0; i < n && in.left > 0; ++i) name += static_cast<char>(in.byte());
        char code[64];
        std::snprintf(code, sizeof code, "(A:PAYLOAD STATION NAME:%d, String)", k);
        sim.calculator_texts[code] = name;
    }
    for (EfbUnit& u : g_efb_units) {
        for (auto& row : u.station_rows)
            for (int c : {kWbWeight, kWbPassengers, kWbArm}) row[c] = in.odd_number();
        for (auto& row : u.tank_rows)
            for (int c : {kWbWeight, kWbArm}) row[c] = in.odd_number();
        u.taxi_fuel = in.odd_number();
        u.trip_fuel = in.odd_number();
        u.settings.weight_unit = in.byte() & 1;
    }
    for (int32_t t : {kTokFuelCapacityLeft, kTokFuelCapacityRight, kTokFuelCapacityCenter})
        if (TokenVar* r = token_record(t)) r->value.n = in.odd_number();
    read_payload_stations();
    // A station's or tank's own load may be anything a bad entry left; the model's read fixes only what it owns.
    for (int32_t unit = 0; unit < kEfbUnitCount; ++unit) {
        EfbUnit& u = g_efb_units[unit];
        for (auto& row : u.station_rows) row[kWbWeight] = std::isfinite(row[kWbWeight]) ? row[kWbWeight] : 0.0;
        for (auto& row : u.tank_rows) row[kWbWeight] = std::isfinite(row[kWbWeight]) ? row[kWbWeight] : 0.0;
        for (auto& row : u.station_rows) row[kWbArm] = std::isfinite(row[kWbArm]) ? row[kWbArm] : 0.0;
        for (auto& row : u.tank_rows) row[kWbArm] = std::isfinite(row[kWbArm]) ? row[kWbArm] : 0.0;
        check_unit(unit);
    }
    plat::gfx::Dc dc = plat::gfx::create_surface_dc(447, 591);
    plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
    for (int32_t tab = 0; tab < 4; ++tab) {
        EfbUnit& u = g_efb_units[tab & 1];
        u.perf_view = 1;
        u.wb_section = tab;
        efb_draw_performance(g, tab & 1);
    }
    plat::gfx::graphics_delete(g);
    plat::gfx::delete_dc(dc);
    efb_text_family_release();   // the next input's restore would drop it unfreed
    fuzz::end_module_input();
    return 0;
}
