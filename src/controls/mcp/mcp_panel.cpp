// The mode control panel's and the autopilot engagement controls' ids (207..270) in their argument forms.
#include "controls/bus/command_bus.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/mcp/mcp_modes.h"
#include "controls/bus/panel_commands.h"

namespace {

using Press = void (*)(uint8_t, int32_t);
constexpr Press kModeButtons[] = {ctl_mcp_n1_press,      ctl_mcp_speed_press,    ctl_mcp_spd_intv_press,
                                  ctl_mcp_vnav_press,    ctl_mcp_lvl_chg_press,  ctl_mcp_app_press,
                                  ctl_mcp_alt_hld_press, ctl_mcp_vs_press,       ctl_mcp_alt_intv_press,
                                  ctl_mcp_lnav_press,    ctl_mcp_vor_loc_press,  ctl_mcp_hdg_sel_press};
constexpr Press kEngageButtons[] = {ctl_mcp_cmd_a_press, ctl_mcp_cmd_b_press, ctl_mcp_cws_a_press,
                                    ctl_mcp_cws_b_press};

}  // namespace

void mcp_panel_command(int32_t id, double play_field, double value, double value2) {
    uint8_t play = command_play_flag(play_field);
    int32_t v = command_int(value);
    if (id >= 232 && id <= 243) return kModeButtons[id - 232](play, v);
    if (id >= 244 && id <= 247) return kEngageButtons[id - 244](play, v);
    switch (id) {
    case 207: return ctl_course_1_dec(play);
    case 208: return ctl_course_1_inc(play);
    case 209: return ctl_course_set(0, v);
    case 210: return ctl_course_2_dec(play);
    case 211: return ctl_course_2_inc(play);
    case 212: return ctl_course_set(1, v);
    case 213: return ctl_mcp_ias_mach_dec(play, 1);
    case 214: return ctl_mcp_ias_mach_inc(play, 1);
    case 215: return ctl_mcp_speed_set(v, value2);
    case 216: return ctl_mcp_changeover_press(play, v);
    case 217: return ctl_mcp_ias_mach_set(v);
    case 218: return ctl_bank_limit_dec(play);
    case 219: return ctl_bank_limit_inc(play);
    case 220: return ctl_bank_limit_set(v);
    case 221: return ctl_mcp_heading_dec(play, 1);
    case 222: return ctl_mcp_heading_inc(play, 1);
    case 223: return ctl_mcp_heading_set(v);
    case 224: return ctl_mcp_altitude_dec(play, 1);
    case 225: return ctl_mcp_altitude_inc(play, 1);
    case 226: return ctl_mcp_altitude_set(v);
    case 227: return ctl_mcp_vs_dec(play, 1);
    case 228: return ctl_mcp_vs_inc(play, 1);
    case 229: return ctl_mcp_vs_step(v);
    case 230: return ctl_mcp_at_arm_toggle(play);
    case 231: return ctl_mcp_at_arm_set(play, command_wants_on(value));
    case 248: return ctl_mcp_fd_l_toggle();
    case 249: return ctl_mcp_fd_set(0, command_wants_on(value));
    case 250: return ctl_mcp_fd_r_toggle();
    case 251: return ctl_mcp_fd_set(1, command_wants_on(value));
    case 252: return ctl_mcp_disengage_bar_toggle();
    case 253: return ctl_mcp_disengage_bar_set(command_wants_on(value));
    case 254: return ctl_toga_1_press(play, v);
    case 255: return ctl_toga_2_press(play, v);
    case 256: return ctl_ap_disconnect_press(0, play, v);
    case 257: return ctl_ap_disconnect_press(1, play, v);
    case 258: return ctl_at_disconnect_1_press(play, v);
    case 259: return ctl_at_disconnect_2_press(play, v);
    case 260: return ctl_stab_out_of_trim_light_press(play, v);
    case 261: return ctl_afs_test_dec(play, 0, v);
    case 262: return ctl_afs_test_inc(play, 0, v);
    case 263: return ctl_afs_test_set(play, 0, v);
    case 264: return ctl_afs_test_dec(play, 1, v);
    case 265: return ctl_afs_test_inc(play, 1, v);
    case 266: return ctl_afs_test_set(play, 1, v);
    case 267: return ctl_ap_reset_light_press(play, 0, v);
    case 268: return ctl_ap_reset_light_press(play, 1, v);
    case 269: return ctl_at_reset_light_press(play, 0, v);
    case 270: return ctl_at_reset_light_press(play, 1, v);
    default: return;
    }
}
