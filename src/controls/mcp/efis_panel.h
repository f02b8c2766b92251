// EFIS control panels (side 0 captain, 1 first officer) and the forward-panel instrument switches. Each
// switch keeps its own position; only a powered panel copies it into the effective setting the displays read.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/panel_steps.h"

void ctl_efis_vor_adf_l_dec(uint8_t play, int32_t side);
void ctl_efis_vor_adf_l_inc(uint8_t play, int32_t side);
void ctl_efis_vor_adf_l_set(uint8_t play, int32_t side, int32_t position);
void ctl_efis_vor_adf_r_dec(uint8_t play, int32_t side);
void ctl_efis_vor_adf_r_inc(uint8_t play, int32_t side);
void ctl_efis_vor_adf_r_set(uint8_t play, int32_t side, int32_t position);
void ctl_efis_mins_mode_set(uint8_t play, int32_t side, int32_t position);
void ctl_efis_mins_dec(uint8_t play, int32_t side, int32_t hint);
void ctl_efis_mins_inc(uint8_t play, int32_t side, int32_t hint);
void ctl_efis_mins_set(int32_t side, int32_t feet);
void ctl_efis_mins_rst_press(uint8_t play, int32_t side, int32_t release);
void ctl_efis_mtrs_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_fpv_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_baro_units_set(uint8_t play, int32_t side, int32_t units);
void ctl_efis_baro_dec(uint8_t play, int32_t side);
void ctl_efis_baro_inc(uint8_t play, int32_t side);
void ctl_efis_baro_std_press(uint8_t play, int32_t side, int32_t release);
void ctl_efis_ctr_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_nd_mode_dec(uint8_t play, int32_t side);
void ctl_efis_nd_mode_inc(uint8_t play, int32_t side);
void ctl_efis_nd_mode_set(uint8_t play, int32_t side, int32_t mode);
void ctl_efis_tfc_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_nd_range_dec(uint8_t play, int32_t side);
void ctl_efis_nd_range_inc(uint8_t play, int32_t side);
void ctl_efis_nd_range_set(uint8_t play, int32_t side, int32_t range);
void ctl_efis_sta_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_wpt_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_arpt_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_data_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_pos_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_terr_press(uint8_t play, int32_t side, int32_t animate, int32_t release);
void ctl_efis_vsd_press(uint8_t play, int32_t side, int32_t kind);

void ctl_source_select_dec(uint8_t play);
void ctl_source_select_inc(uint8_t play);
void ctl_source_select_set(uint8_t play, int32_t position);
void ctl_dspy_control_panel_dec(uint8_t play);
void ctl_dspy_control_panel_inc(uint8_t play);
void ctl_dspy_control_panel_set(uint8_t play, int32_t position);
void ctl_vhf_nav_transfer_dec(uint8_t play);
void ctl_vhf_nav_transfer_inc(uint8_t play);
void ctl_vhf_nav_transfer_set(uint8_t play, int32_t position);
void ctl_hud_brt_auto_toggle();
void ctl_hud_combiner_move();

// A loaded selector (0 baro units, 1 minimums, 2 ND mode, 3 VOR/ADF 1, 4 VOR/ADF 2): its switch and the setting
// the displays read both take the position, powered or not, since no panel power decides a saved cockpit.
enum class EfisSelector : int32_t { kBaroUnits, kMins, kNdMode, kVorAdfL, kVorAdfR };
void efis_selector_restore(int32_t side, EfisSelector selector, int32_t position);

// Copies side `from`'s settings to the other side (display control panel BOTH ON 1 or 2).
void efis_control_panel_copy(int32_t from);

