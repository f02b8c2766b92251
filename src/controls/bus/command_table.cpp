/*
 * Maps each command id to the panel function that handles it. The blocks are expanded at compile
 * time into a flat table with one entry per id, so command_route is a bounds check and an array
 * read.
 */
#include <array>

#include "controls/bus/command_bus.h"
#include "controls/bus/panel_commands.h"

namespace {

// Both ends belong to the block, so a single id is written with first equal to last.
struct Block {
    int32_t first, last;
    PanelCommand panel;   // null: no action
};

// The id blocks of the panels. Later rows override earlier ones, so the ids without an action are listed last.
constexpr Block kBlocks[] = {
    {0, 83, lights_panel_command},
    {271, 272, lights_panel_command},
    {84, 153, air_systems_panel_command},
    {154, 206, anti_ice_panel_command},
    {207, 270, mcp_panel_command},
    {273, 317, radio_tuning_panel_command},
    {318, 648, audio_panel_command},
    {649, 652, gen_drive_panel_command},
    {653, 702, electrical_panel_command},
    {703, 734, engine_apu_panel_command},
    {735, 791, fire_panel_command},
    {792, 849, trim_levers_command},
    {792, 828, flight_control_panel_command},
    {835, 835, flight_control_panel_command},
    {840, 845, flight_control_panel_command},
    {850, 925, efis_panel_command},
    {989, 991, efis_panel_command},
    {926, 978, display_controls_command},
    {987, 988, display_controls_command},
    {979, 986, isfd_command},
    {992, 1035, irs_panel_command},
    {1036, 1074, adf_xpdr_wxr_panel_command},
    {1105, 1148, adf_xpdr_wxr_panel_command},
    {1075, 1104, nav_panel_command},
    {1149, 1292, cdu_keys_command},
    {1293, 1336, fuel_panel_command},
    {1337, 1375, hydraulics_gear_panel_command},
    {1404, 1404, hydraulics_gear_panel_command},
    {1376, 1403, warning_panel_command},
    {1405, 1405, warning_panel_command},
    {636, 644, nullptr},
    {838, 838, nullptr},
};

// Entries start null and each block overwrites what earlier ones wrote. Id 800 first gets
// trim_levers_command, then flight_control_panel_command; id 830 keeps the first; id 838 ends as
// null. Moving a row can therefore change the routing.
constexpr std::array<PanelCommand, kCommandCount> build_table() {
    std::array<PanelCommand, kCommandCount> table{};
    for (const Block& b : kBlocks)
        for (int32_t id = b.first; id <= b.last; ++id) table[id] = b.panel;
    return table;
}

// Being constexpr, a block reaching past the last id stops the build instead of writing outside
// the table.
constexpr std::array<PanelCommand, kCommandCount> kCommandTable = build_table();

}  // namespace

PanelCommand command_route(int32_t id) {
    // Callers must expect null both for an id out of range and for one without an action.
    if (static_cast<uint32_t>(id) >= static_cast<uint32_t>(kCommandCount)) return nullptr;
    return kCommandTable[id];
}
