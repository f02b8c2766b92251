// The Automatic Flight panel: the mode control panel's switches, buttons and knobs, the TO/GA and A/T
// disconnect switches on the thrust levers, the A/P disconnect buttons on the wheels, the A/P and A/T reset
// lights and the A/P-A/T TEST switches.
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lever.h"
#include "autoflight/ap_disengage.h"
#include "autoflight/autoflight.h"
#include "autoflight/mcp_records.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/mcp/mcp_modes.h"

namespace {

// Must equal the highest code act() handles: vc_take_trigger clears anything larger and returns 0,
// so a new case beyond 82 would never run until this is raised.
constexpr int32_t kAfsCodes = 82;

VcTrigger g_afs_trigger;

// Channels in the order they are written.
VcChannel g_ch_at_arm;
// In the paired channels here and below, index 0 is the A, left or first item and index 1 the B,
// right or second.
VcChannel g_ch_vnav, g_ch_lnav, g_ch_cmd[2];
VcChannel g_ch_course[2];
VcChannel g_ch_toga[2];
VcChannel g_ch_changeover, g_ch_ias_mach, g_ch_spd_intv, g_ch_bank_limit, g_ch_heading, g_ch_vor_loc;
VcChannel g_ch_altitude, g_ch_alt_intv, g_ch_vert_speed;
VcChannel g_ch_cws[2], g_ch_fd[2];
VcChannel g_ch_n1, g_ch_speed, g_ch_lvl_chg, g_ch_hdg_sel, g_ch_app, g_ch_alt_hld, g_ch_vs;
VcChannel g_ch_disengage;
VcChannel g_ch_ap_light[2], g_ch_at_light[2];
VcChannel g_ch_test[2];
VcChannel g_ch_at_disc[2], g_ch_ap_disc[2];

// A held switch is pressed again without a second click or disengage check; TO/GA still engages again.
void toga_press(int n) {
    // Read before the handler is called, so the check depends on the state the switch had when the
    // code arrived.
    if (g_toga_switch[n].pressed == 0) autoflight_disengage_logic(TogaRule::kChecked);
    (n == 0 ? ctl_toga_1_press : ctl_toga_2_press)(1, 0);
}

// The handler's second argument is 0 for a press and 1 for a release. With press_code 3, code 3
// calls handler(1, 0) and code 4 calls handler(1, 1).
void press_release(void (*handler)(uint8_t, int32_t), int32_t code, int32_t press_code) {
    handler(1, code == press_code ? 0 : 1);
}

// Turns one code from the model into one control call. Most buttons own two neighbouring codes,
// the odd one to press and the even one to release; knobs use theirs for down and up. Code 0,
// meaning nothing was clicked, falls through to the default and does nothing.
void act(int32_t code) {
    switch (code) {
    case 1: case 2: ctl_mcp_at_arm_set(1, code == 1); break;
    case 3: case 4: press_release(ctl_mcp_vnav_press, code, 3); break;
    case 5: case 6: press_release(ctl_mcp_lnav_press, code, 5); break;
    case 7: case 8: press_release(ctl_mcp_cmd_a_press, code, 7); break;
    case 9: case 10: press_release(ctl_mcp_cmd_b_press, code, 9); break;
    case 11: ctl_course_1_dec(1); break;
    case 12: ctl_course_1_inc(1); break;
    case 13: ctl_course_2_dec(1); break;
    case 14: ctl_course_2_inc(1); break;
    // Codes 15 and 17 give switch 0 and 1. Their releases, 16 and 18, call the handlers directly,
    // because the disengage check belongs to the press alone.
    case 15: case 17: toga_press((code - 15) / 2); break;
    case 16: ctl_toga_1_press(1, 1); break;
    case 18: ctl_toga_2_press(1, 1); break;
    case 19: case 20: press_release(ctl_mcp_changeover_press, code, 19); break;
    case 21: ctl_mcp_ias_mach_dec(1, 1); break;
    case 22: ctl_mcp_ias_mach_inc(1, 1); break;
    case 23: case 24: press_release(ctl_mcp_spd_intv_press, code, 23); break;
    case 25: ctl_bank_limit_dec(1); break;
    case 26: ctl_bank_limit_inc(1); break;
    case 27: ctl_mcp_heading_dec(1, 1); break;
    case 28: ctl_mcp_heading_inc(1, 1); break;
    case 29: case 30: press_release(ctl_mcp_vor_loc_press, code, 29); break;
    case 31: ctl_mcp_altitude_dec(1, 1); break;
    case 32: ctl_mcp_altitude_inc(1, 1); break;
    case 33: case 34: press_release(ctl_mcp_alt_intv_press, code, 33); break;
    case 35: ctl_mcp_vs_dec(1, 1); break;
    case 36: ctl_mcp_vs_inc(1, 1); break;
    case 37: case 38: press_release(ctl_mcp_cws_a_press, code, 37); break;
    case 39: case 40: press_release(ctl_mcp_cws_b_press, code, 39); break;
    // Here the even code of the pair passes true, the reverse of the autothrottle arm switch in
    // case 1.
    case 41: case 42: ctl_mcp_fd_set(0, code == 42); break;
    case 43: case 44: ctl_mcp_fd_set(1, code == 44); break;
    case 45: case 46: press_release(ctl_mcp_n1_press, code, 45); break;
    case 47: case 48: press_release(ctl_mcp_speed_press, code, 47); break;
    case 49: case 50: press_release(ctl_mcp_lvl_chg_press, code, 49); break;
    case 51: case 52: press_release(ctl_mcp_hdg_sel_press, code, 51); break;
    case 53: case 54: press_release(ctl_mcp_app_press, code, 53); break;
    case 55: case 56: press_release(ctl_mcp_alt_hld_press, code, 55); break;
    case 57: case 58: press_release(ctl_mcp_vs_press, code, 57); break;
    case 59: ctl_mcp_disengage_bar_set(1); break;
    case 60: ctl_mcp_disengage_bar_set(0); break;
    // The quotient picks the light and the remainder tells press from release: 61 gives (0, 0), 62
    // gives (0, 1), 63 gives (1, 0) and 64 gives (1, 1).
    case 61: case 62: case 63: case 64: ctl_ap_reset_light_press(1, (code - 61) / 2, (code - 61) % 2); break;
    case 65: case 66: case 67: case 68: ctl_at_reset_light_press(1, (code - 65) / 2, (code - 65) % 2); break;
    // Each TEST switch owns a down and an up code, interleaved: 69 and 70 move switch 0, 71 and 72
    // move switch 1.
    case 69: case 71: ctl_afs_test_dec(1, (code - 69) / 2, 0); break;
    case 70: case 72: ctl_afs_test_inc(1, (code - 70) / 2, 0); break;
    case 73: case 74: press_release(ctl_at_disconnect_1_press, code, 73); break;
    case 75: case 76: press_release(ctl_at_disconnect_2_press, code, 75); break;
    // This handler takes the button index first, unlike the reset lights: 77 gives (0, 1, 0) and
    // 80 gives (1, 1, 1).
    case 77: case 78: case 79: case 80: ctl_ap_disconnect_press((code - 77) / 2, 1, (code - 77) % 2); break;
    // The last argument is 1 here and 0 in cases 69 to 72; 81 addresses switch 0 and 82 switch 1.
    case 81: case 82: ctl_afs_test_dec(1, code - 81, 1); break;
    default: break;
    }
}

// Shows a button in only while pressed is above 2, so counts of 1 and 2 still draw it out, whereas
// held() below draws it in for any nonzero value. Swapping the two changes when a button appears
// to move.
double pushed(const PushButton& b) { return b.pressed > 2 ? 10.0 : 0.0; }
double held(const PushButton& b) { return b.pressed != 0 ? 10.0 : 0.0; }
double mode(McpButton b) { return pushed(g_mcp_buttons[b]); }

}  // namespace

// Runs once per update: the click is handled first, then every channel is stepped or set from the
// control state and written if due.
void vc_panel_afs_update(AnimationPass p) {
    // Acting before the channels read their sources lets a change the handlers make at once start
    // moving in this same call.
    act(vc_take_trigger("VC_Automatic_Flight_trigger_VAL", g_afs_trigger, kAfsCodes));

    // Levers move 2.5 an update, so the full travel from 0 to 10 takes four updates.
    vc_lever(g_ch_at_arm, g_at_arm_switch != 0 ? 10.0 : 0.0, "VC_AT_SW_VAL", p);
    vc_lever(g_ch_vnav, mode(kMcpVnav), "VC_VNAV_SW_VAL", p);
    vc_lever(g_ch_lnav, mode(kMcpLnav), "VC_LNAV_SW_VAL", p);
    vc_lever(g_ch_cmd[0], mode(kMcpCmdA), "VC_CMD_A_SW_VAL", p);
    vc_lever(g_ch_cmd[1], mode(kMcpCmdB), "VC_CMD_B_SW_VAL", p);
    // Knobs are set directly instead of stepped, so they keep up with fast turning; a count of 3
    // is written as 30 at once.
    vc_channel_set(g_ch_course[0], g_mcp_anim.course12[0] * 10.0, "VC_Course_1_SW_VAL", p);
    vc_channel_set(g_ch_course[1], g_mcp_anim.course12[1] * 10.0, "VC_Course_2_SW_VAL", p);
    vc_lever(g_ch_toga[0], held(g_toga_switch[0]), "VC_TOGA_1_SW_VAL", p);
    vc_lever(g_ch_toga[1], held(g_toga_switch[1]), "VC_TOGA_2_SW_VAL", p);
    vc_lever(g_ch_changeover, held(g_mcp_changeover), "VC_Changeover_SW_VAL", p);
    // The knob is left out of the forced pass: the model keeps its own turn of it across a reload.
    vc_channel_set(g_ch_ias_mach, g_mcp_anim.speed36 * 10.0, "VC_IASMACH_SW_VAL", AnimationPass::kStep);
    vc_lever(g_ch_spd_intv, held(g_mcp_spd_intv), "VC_SPD_INTV_SW_VAL", p);
    // Each selector position is 10 apart, so moving by one position takes four updates and by two
    // takes eight.
    vc_lever(g_ch_bank_limit, Bank_Limit_Selector_Status * 10.0, "VC_BANK_LIMIT_SW_VAL", p);
    vc_channel_set(g_ch_heading, g_mcp_anim.heading36 * 10.0, "VC_HEADING_SW_VAL", p);
    vc_lever(g_ch_vor_loc, mode(kMcpVorLoc), "VC_VOR_LOC_SW_VAL", p);
    vc_channel_set(g_ch_altitude, g_mcp_anim.altitude36 * 10.0, "VC_ALTIDUTE_SW_VAL", p);
    vc_lever(g_ch_alt_intv, held(g_mcp_alt_intv), "VC_ALT_INTV_SW_VAL", p);
    vc_channel_set(g_ch_vert_speed, g_mcp_anim.vs12 * 10.0, "VC_VERTSPEED_SW_VAL", p);
    vc_lever(g_ch_cws[0], mode(kMcpCwsA), "VC_CWS_A_SW_VAL", p);
    vc_lever(g_ch_cws[1], mode(kMcpCwsB), "VC_CWS_B_SW_VAL", p);
    vc_lever(g_ch_fd[0], g_fd_switch[0] != 0 ? 10.0 : 0.0, "VC_FD_left_SW_VAL", p);
    vc_lever(g_ch_fd[1], g_fd_switch[1] != 0 ? 10.0 : 0.0, "VC_FD_right_SW_VAL", p);
    vc_lever(g_ch_n1, mode(kMcpN1), "VC_N1_SW_VAL", p);
    vc_lever(g_ch_speed, mode(kMcpSpeed), "VC_SPEED_SW_VAL", p);
    vc_lever(g_ch_lvl_chg, mode(kMcpLvlChg), "VC_LVL_CHG_SW_VAL", p);
    vc_lever(g_ch_hdg_sel, mode(kMcpHdgSel), "VC_HDG_SEL_SW_VAL", p);
    vc_lever(g_ch_app, mode(kMcpApp), "VC_APP_SW_VAL", p);
    vc_lever(g_ch_alt_hld, mode(kMcpAltHld), "VC_ALT_HLD_SW_VAL", p);
    vc_lever(g_ch_vs, mode(kMcpVs), "VC_VS_SW_VAL", p);
    // Drawn from the bar's stored state, so it stays where codes 59 and 60 put it, with no release
    // needed.
    vc_lever(g_ch_disengage, g_ap_disengage_bar != 0 ? 10.0 : 0.0, "VC_DISENGAGE_Bar_SW_VAL", p);
    vc_lever(g_ch_ap_light[0], held(g_ap_reset_light[0]), "VC_AP_1_Indicators_Light_VAL", p);
    vc_lever(g_ch_ap_light[1], held(g_ap_reset_light[1]), "VC_AP_2_Indicators_Light_VAL", p);
    vc_lever(g_ch_at_light[0], held(g_at_reset_light[0]), "VC_AT_1_Indicators_Light_VAL", p);
    vc_lever(g_ch_at_light[1], held(g_at_reset_light[1]), "VC_AT_2_Indicators_Light_VAL", p);
    // The switch's position times 10 is the target, so the lever swings through the values between
    // positions and does not jump.
    vc_lever(g_ch_test[0], g_afs_test_switch[0] * 10.0, "VC_AP_AT_Test_1_SW_VAL", p);
    vc_lever(g_ch_test[1], g_afs_test_switch[1] * 10.0, "VC_AP_AT_Test_2_SW_VAL", p);
    vc_lever(g_ch_at_disc[0], held(g_at_disc_button[0]), "VC_Autothrottle_Disconnect_1_SW_VAL", p);
    vc_lever(g_ch_at_disc[1], held(g_at_disc_button[1]), "VC_Autothrottle_Disconnect_2_SW_VAL", p);
    vc_lever(g_ch_ap_disc[0], held(g_ap_disc_button[0]), "VC_Autopilot_Disconnect_1_SW_VAL", p);
    vc_lever(g_ch_ap_disc[1], held(g_ap_disc_button[1]), "VC_Autopilot_Disconnect_2_SW_VAL", p);
}

// Holds the trigger and every channel declared above, so a channel added there belongs in this
// list too.
LOAD_VALUES(g_afs_trigger, g_ch_alt_hld, g_ch_alt_intv, g_ch_altitude, g_ch_ap_disc, g_ch_ap_light, g_ch_app,
            g_ch_at_arm, g_ch_at_disc, g_ch_at_light, g_ch_bank_limit, g_ch_changeover, g_ch_cmd, g_ch_course,
            g_ch_cws, g_ch_disengage, g_ch_fd, g_ch_hdg_sel, g_ch_heading, g_ch_ias_mach, g_ch_lnav, g_ch_lvl_chg,
            g_ch_n1, g_ch_speed, g_ch_spd_intv, g_ch_test, g_ch_toga, g_ch_vert_speed, g_ch_vnav, g_ch_vor_loc,
            g_ch_vs)
