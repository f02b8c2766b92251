// The saved-state and panel files: any text loads in modes 0 and 3 without leaving a switch outside its range,
// and what the writer then writes loads back to the same cockpit.
#include <cstring>
#include <string>
#include <vector>

#include "controls/electrical/electrical_panel.h"
#include "controls/systems_panels/engine_apu_panel_records.h"
#include "controls/systems_panels/flight_control_panel_records.h"
#include "controls/display_controls_records.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/panel_switches.h"
#include "controls/state_sections/state_sections.h"
#include "controls/systems_panels/hydraulics_gear_panel_records.h"
#include "fmc/core/fix_info_records.h"
#include "fmc/route/route_legs.h"
#include "navdb/procedures.h"
#include "sim/sim_state.h"
#include "systems/brakes.h"
#include "fuzz_support.h"
#include "sim/module_context.h"
#include "state/state_files.h"
#include "state/state_keys.h"

namespace {

double value_of(const StateKey& key) {
    switch (key.type) {
        case StateRecord::U8: return *static_cast<const uint8_t*>(key.record);
        case StateRecord::I32: return *static_cast<const int32_t*>(key.record);
        case StateRecord::F64: return *static_cast<const double*>(key.record);
        case StateRecord::Computed: return key.get ? key.get(key.index) : 0.0;
        case StateRecord::WideText:
        case StateRecord::Text: return 0.0;
    }
    return 0.0;
}

size_t text_length(const StateKey& key) {
    const char16_t* text = static_cast<const char16_t*>(key.record);
    size_t n = 0;
    while (n < kStateWideTextSize && text[n]) ++n;
    return n;
}

std::vector<size_t> text_lengths(const StateSections* sections) {
    std::vector<size_t> lengths;
    for (size_t s = 0; s < sections->read_count; ++s)
        for (size_t i = 0; i < sections->read[s]->count; ++i)
            if (sections->read[s]->keys[i].type == StateRecord::WideText)
                lengths.push_back(text_length(sections->read[s]->keys[i]));
    return lengths;
}

void check_ranges(const StateSections* sections, const std::vector<size_t>& lengths_before) {
    size_t texts = 0;
    for (size_t s = 0; s < sections->read_count; ++s) {
        const StateSection& section = *sections->read[s];
        for (size_t i = 0; i < section.count; ++i) {
            const StateKey& key = section.keys[i];
            const double v = value_of(key);
            // A kept value is one the record held, which its default or an earlier taken one put in range, or the
            // unset value an entry starts from, which the missing key's text names.
            if (key.test == StateTest::Limits) FUZZ_CHECK(v >= key.low && v <= key.high);
            // A value outside the range gives the fallback, an unset entry's own where that lies outside.
            if (key.test == StateTest::Range) FUZZ_CHECK((v >= key.low && v <= key.high) || v == key.fallback);
            if (key.test == StateTest::Keep) FUZZ_CHECK((v >= key.low && v <= key.high) || v == key.initial);
            // A narrow text ends within its record.
            if (key.type == StateRecord::Text)
                FUZZ_CHECK(std::memchr(key.record, 0, static_cast<size_t>(key.high)) != nullptr);
            // A radio's text ends within its record, and only a whole text of the length asked replaced it.
            if (key.type == StateRecord::WideText) {
                const size_t n = text_length(key);
                FUZZ_CHECK(n < kStateWideTextSize);
                FUZZ_CHECK(n == static_cast<size_t>(key.low) || n == lengths_before[texts]);
                ++texts;
            }
            if (key.test == StateTest::Flag && key.type != StateRecord::Computed) FUZZ_CHECK(v == 0.0 || v == 1.0);
        }
    }
}

// The levers the guarded switches keep apart from their keys, and the start levers' two loaded states.
void check_levers() {
    FUZZ_CHECK(g_battery_switch >= 1 && g_battery_switch <= 2);
    FUZZ_CHECK(g_standby_power_switch >= 1 && g_standby_power_switch <= 3);
    FUZZ_CHECK(g_bus_transfer_switch >= 1 && g_bus_transfer_switch <= 2);
    const uint8_t top[kFltGuardCount] = {3, 3, 2, 2, 2, 2, 2, 2, 2};
    for (int i = 0; i < kFltGuardCount; ++i) FUZZ_CHECK(g_flt_guards[i].lever >= 1 && g_flt_guards[i].lever <= top[i]);
    for (uint8_t lever : {Engine_1_Start_Lever_Status, Engine_2_Start_Lever_Status}) FUZZ_CHECK(lever == 0 || lever == 3);
    FUZZ_CHECK(g_flight_recorder_position >= 1 && g_flight_recorder_position <= 2);
    FUZZ_CHECK(g_nose_steering.lever >= 1 && g_nose_steering.lever <= 2);
    FUZZ_CHECK(Parking_Brake_Lever_Status <= 1 && g_parking_brake_valve == Parking_Brake_Lever_Status);
    for (double level : g_fuel_tank_levels) FUZZ_CHECK(level >= 0.0 && level <= 1.0);
    // What the displays read of a loaded selector is the selector's.
    for (int side = 0; side < 2; ++side) {
        FUZZ_CHECK(g_efis_baro_units[side] == (side ? EFIS_2_Baro_Select_Status : EFIS_1_Baro_Select_Status));
        FUZZ_CHECK(static_cast<uint8_t>(g_nd_mode[side]) == (side ? EFIS_2_ND_Mode_Status : EFIS_1_ND_Mode_Status));
        FUZZ_CHECK(g_efis_vor_adf_l[side] == (side ? EFIS_2_VORADF_L_Status : EFIS_1_VORADF_L_Status));
        FUZZ_CHECK(g_efis_vor_adf_r[side] == (side ? EFIS_2_VORADF_R_Status : EFIS_1_VORADF_R_Status));
    }
}

// The FIX INFO pages: texts ending within their fields, a kind the pages know, a position on the globe or none,
// bearings of a compass or none, and entered marks that are marks.
void check_fix_pages() {
    for (const FixInfoRecord& r : g_fix_info) {
        FUZZ_CHECK(std::memchr(r.ident, 0, sizeof r.ident) != nullptr);
        FUZZ_CHECK(std::memchr(r.name, 0, 10) != nullptr);
        FUZZ_CHECK(r.kind >= 0 && r.kind <= 7);
        FUZZ_CHECK((r.position.lat >= -90.0 && r.position.lat <= 90.0 && r.position.lon >= -180.0 &&
                    r.position.lon <= 180.0) ||
                   (r.position.lat == -200.0 && r.position.lon == -200.0));
        for (const FixCrossing& c : r.entries) {
            FUZZ_CHECK((c.radial >= 0.0 && c.radial <= 360.0) || c.radial == -1.0);
            FUZZ_CHECK(c.radial_entered <= 1 && c.distance_entered <= 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    const StateSections* sections = state_sections_installed(StateKind::Panel);
    FUZZ_CHECK(sections != nullptr);
    const std::string dir = g_addon_dir;
    fuzz::write_file(dir + "\\fuzz.Save", data, size);
    fuzz::write_file(dir + "\\Panel\\fuzz.PNL", data, size);
    for (int32_t mode : {0, 3}) {
        const std::vector<size_t> lengths = text_lengths(sections);
        load_state_file("fuzz", mode);
        check_ranges(sections, lengths);
        check_levers();
        check_fix_pages();
    }
    FUZZ_CHECK(save_state_file("again", 0));
    const std::string first = fuzz::read_file(dir + "\\again.Save");
    FUZZ_CHECK(load_state_file("again", 0) == 1);
    FUZZ_CHECK(save_state_file("again", 0));
    FUZZ_CHECK(fuzz::read_file(dir + "\\again.Save") == first);
    // The routes a load built are heap chains that putting the module's records back would lose.
    for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
    for (int32_t kind = 0; kind < kProcedureKinds; ++kind) procedure_list_free_kind(kind);
    fuzz::end_module_input();
    return 0;
}
