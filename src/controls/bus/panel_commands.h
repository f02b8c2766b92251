// Each panel's entry on the command bus: the dispatcher hands the panel every id of its blocks as received;
// the panel runs its table of rows (command_rows.h), each row naming an id's handler and argument forms.
#pragma once
#include <cstdint>

using PanelCommand = void (*)(int32_t id, double play, double value, double value2);

void lights_panel_command(int32_t id, double play, double value, double value2);          // 0-83, 271-272
void air_systems_panel_command(int32_t id, double play, double value, double value2);     // 84-153
void anti_ice_panel_command(int32_t id, double play, double value, double value2);        // 154-206
void mcp_panel_command(int32_t id, double play, double value, double value2);             // 207-270
void radio_tuning_panel_command(int32_t id, double play, double value, double value2);    // 273-317
void audio_panel_command(int32_t id, double play, double value, double value2);           // 318-648
void gen_drive_panel_command(int32_t id, double play, double value, double value2);       // 649-652
void electrical_panel_command(int32_t id, double play, double value, double value2);      // 653-702
void engine_apu_panel_command(int32_t id, double play, double value, double value2);      // 703-734
void fire_panel_command(int32_t id, double play, double value, double value2);            // 735-791
void flight_control_panel_command(int32_t id, double play, double value, double value2);  // 792-828, 835, 840-845
void trim_levers_command(int32_t id, double play, double value, double value2);           // 829-849 else
void efis_panel_command(int32_t id, double play, double value, double value2);            // 850-925, 989-991
void display_controls_command(int32_t id, double play, double value, double value2);      // 926-978, 987-988
void isfd_command(int32_t id, double play, double value, double value2);                  // 979-986
void irs_panel_command(int32_t id, double play, double value, double value2);             // 992-1035
void adf_xpdr_wxr_panel_command(int32_t id, double play, double value, double value2);    // 1036-1074, 1105-1148
void nav_panel_command(int32_t id, double play, double value, double value2);             // 1075-1104
void cdu_keys_command(int32_t id, double play, double value, double value2);              // 1149-1292
void fuel_panel_command(int32_t id, double play, double value, double value2);            // 1293-1336
void hydraulics_gear_panel_command(int32_t id, double play, double value, double value2); // 1337-1375, 1404
void warning_panel_command(int32_t id, double play, double value, double value2);         // 1376-1403, 1405

// The panel that runs an id (null for ids without an action and for ids outside 0..1405).
PanelCommand command_route(int32_t id);
