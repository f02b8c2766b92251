// The MCP's mode selector buttons and A/T ARM switch as the autoflight takes them: each press arms, engages
// or deselects a pitch, roll or thrust mode by the modes in force, leaving the requests that the autoflight
// step takes over next update. The controls click and gate the buttons.
#pragma once
#include <cstdint>

void afds_vnav_select();
void afds_lvl_chg_select();
void afds_app_select();
void afds_alt_hld_select();
// What a V/S press asks of the MCP's vertical speed window.
enum class VsPress : int32_t {
    kNone,
    kTakeSideVs,              // the window takes the side's vertical speed
    kTakeSideVsInGoAround,    // the same, then afds_vs_go_around_roll_leave
};
VsPress afds_vs_select();
// V/S out of a go-around: the go-around roll ends and the second CMD channel drops (reason 1405).
void afds_vs_go_around_roll_leave();
void afds_lnav_select();
void afds_vor_loc_select();
void afds_hdg_sel_select();

// The A/T ARM switch coming on, powered and available: the thrust mode request. True in the air, where the
// speed window then follows the aircraft's speed.
bool afds_at_arm();
// The N1, SPEED and SPD INTV buttons; each acts only with the MCP powered and the A/T armed.
void afds_n1_select();
void afds_speed_select();
void afds_spd_intv_toggle();
// ALT INTV moves the target altitude to the MCP's. True when it moved the target while the aircraft held the
// old one (captured and within 200 ft).
bool afds_alt_intv_target_set();
