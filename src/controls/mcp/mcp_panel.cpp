// The mode control panel's and the autopilot engagement controls' ids (207..270) in their argument forms.
#include "controls/bus/command_rows.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/mcp/mcp_modes.h"
#include "controls/bus/panel_commands.h"

namespace {

using namespace cmd;

// Each row ties an id, or a pair of neighbouring ids, to a handler and lists where its arguments
// come from, in the order of the handler's own parameters; that is why Index comes first for 256
// and 257 but after Play for 267 to 270. The number at the end of a row supplies Arg, and rows
// without one leave it at its default. It picks the side where one handler serves two, as in 209
// and 212. On the speed, heading, altitude and V/S knob rows it is the send flag, set to 1 so that
// a turn from the panel reaches the simulator.
constexpr CommandRow kMcpCommands[] = {
    {207, pass<ctl_course_1_dec, Play>},
    {208, pass<ctl_course_1_inc, Play>},
    {209, pass<ctl_course_set, Arg, Int>},
    {210, pass<ctl_course_2_dec, Play>},
    {211, pass<ctl_course_2_inc, Play>},
    {212, pass<ctl_course_set, Arg, Int>, 1},
    {213, pass<ctl_mcp_ias_mach_dec, Play, Arg>, 1},
    {214, pass<ctl_mcp_ias_mach_inc, Play, Arg>, 1},
    {215, pass<ctl_mcp_speed_set, Int, Value2>},
    {216, pass<ctl_mcp_changeover_press, Play, Int>},
    {217, pass<ctl_mcp_ias_mach_set, Int>},
    {218, pass<ctl_bank_limit_dec, Play>},
    {219, pass<ctl_bank_limit_inc, Play>},
    {220, pass<ctl_bank_limit_set, Int>},
    {221, pass<ctl_mcp_heading_dec, Play, Arg>, 1},
    {222, pass<ctl_mcp_heading_inc, Play, Arg>, 1},
    {223, pass<ctl_mcp_heading_set, Int>},
    {224, pass<ctl_mcp_altitude_dec, Play, Arg>, 1},
    {225, pass<ctl_mcp_altitude_inc, Play, Arg>, 1},
    {226, pass<ctl_mcp_altitude_set, Int>},
    {227, pass<ctl_mcp_vs_dec, Play, Arg>, 1},
    {228, pass<ctl_mcp_vs_inc, Play, Arg>, 1},
    {229, pass<ctl_mcp_vs_step, Int>},
    {230, pass<ctl_mcp_at_arm_toggle, Play>},
    {231, pass<ctl_mcp_at_arm_set, Play, On>},
    {232, pass<ctl_mcp_n1_press, Play, Int>},
    {233, pass<ctl_mcp_speed_press, Play, Int>},
    {234, pass<ctl_mcp_spd_intv_press, Play, Int>},
    {235, pass<ctl_mcp_vnav_press, Play, Int>},
    {236, pass<ctl_mcp_lvl_chg_press, Play, Int>},
    {237, pass<ctl_mcp_app_press, Play, Int>},
    {238, pass<ctl_mcp_alt_hld_press, Play, Int>},
    {239, pass<ctl_mcp_vs_press, Play, Int>},
    {240, pass<ctl_mcp_alt_intv_press, Play, Int>},
    {241, pass<ctl_mcp_lnav_press, Play, Int>},
    {242, pass<ctl_mcp_vor_loc_press, Play, Int>},
    {243, pass<ctl_mcp_hdg_sel_press, Play, Int>},
    {244, pass<ctl_mcp_cmd_a_press, Play, Int>},
    {245, pass<ctl_mcp_cmd_b_press, Play, Int>},
    {246, pass<ctl_mcp_cws_a_press, Play, Int>},
    {247, pass<ctl_mcp_cws_b_press, Play, Int>},
    {248, pass<ctl_mcp_fd_l_toggle>},
    {249, pass<ctl_mcp_fd_set, Arg, On>},
    {250, pass<ctl_mcp_fd_r_toggle>},
    {251, pass<ctl_mcp_fd_set, Arg, On>, 1},
    {252, pass<ctl_mcp_disengage_bar_toggle>},
    {253, pass<ctl_mcp_disengage_bar_set, On>},
    {254, pass<ctl_toga_1_press, Play, Int>},
    {255, pass<ctl_toga_2_press, Play, Int>},
    {256, 257, pass<ctl_ap_disconnect_press, Index, Play, Int>},
    {258, pass<ctl_at_disconnect_1_press, Play, Int>},
    {259, pass<ctl_at_disconnect_2_press, Play, Int>},
    {260, pass<ctl_stab_out_of_trim_light_press, Play, Int>},
    {261, pass<ctl_afs_test_dec, Play, Arg, Int>},
    {262, pass<ctl_afs_test_inc, Play, Arg, Int>},
    {263, pass<ctl_afs_test_set, Play, Arg, Int>},
    {264, pass<ctl_afs_test_dec, Play, Arg, Int>, 1},
    {265, pass<ctl_afs_test_inc, Play, Arg, Int>, 1},
    {266, pass<ctl_afs_test_set, Play, Arg, Int>, 1},
    {267, 268, pass<ctl_ap_reset_light_press, Play, Index, Int>},
    {269, 270, pass<ctl_at_reset_light_press, Play, Index, Int>},
};
// Checked at compile time, so a row added out of order stops the build instead of upsetting the
// lookup at run time. Put a new id in its numeric place.
static_assert(rows_in_order(kMcpCommands));

}  // namespace

// The values arrive as doubles whatever the control, and the row decides which of them are used:
// 207 takes only play, while 215 takes its unit from value and the speed from value2.
void mcp_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kMcpCommands, id, play, value, value2);
}
