// The CDUs' keys: a line select is only queued, for the FMC step to run with its click and lamp; EXEC goes
// through the command bus as its deferred request; every other key runs its key action at once.
#include "animation/vc/vc_panel_cdu.h"
#include "base/load_values.h"

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lever.h"
#include "cdu/cdu_lamps.h"
#include "cdu/keys/cdu_key_queue.h"
#include "cdu/keys/cdu_keys.h"
#include "controls/bus/command_bus.h"

namespace {

// Decodes CDU click codes into key actions and writes key, brightness rocker and handle channels
// for both units. vc_cdu_act() finds the CDU and the code's offset from its base, and act_on()
// splits that offset into a key and a press or release. The key tables are indexed straight from
// those offsets, so their order and length must agree with the kOff constants. Key and rocker
// channels show state held outside, while the handle position is kept here.
constexpr int32_t kCduCodeBase[2] = {43, 182};
// The two blocks adjoin: 43 + 139 = 182, and the second ends at 320. Valid offsets are therefore 0
// to 138.
constexpr int32_t kCduCodesEach = 139;
// Each rocker has two press codes inside its CDU's block but a single release code out here.
constexpr int32_t kBrtReleaseCode[2] = {451, 452};
constexpr int32_t kHandleCode[2] = {453, 454};
// The codes' offsets from a CDU's base.
constexpr int32_t kOffPageKeys = 24, kOffExec = 52, kOffDigits = 53, kOffLetters = 73, kOffMarks = 125,
                  kOffBrtDown = 137, kOffBrtUp = 138;
constexpr int32_t kLineSelectKeys = 12;
// The bus's ids: a CDU's first line select, and EXEC.
constexpr int32_t kLineSelectId[2] = {1209, 1281};
// The line select and EXEC ids both lie 72 apart between the two CDUs.
constexpr int32_t kExecId[2] = {1166, 1238};

// Left column first, then right. Twelve keys at two codes each fill offsets 0 to 23, which is why
// the page keys start at 24.
constexpr CduPageKey kLineSelect[kLineSelectKeys] = {
    cdu_key_lsk_1l, cdu_key_lsk_2l, cdu_key_lsk_3l, cdu_key_lsk_4l, cdu_key_lsk_5l, cdu_key_lsk_6l,
    cdu_key_lsk_1r, cdu_key_lsk_2r, cdu_key_lsk_3r, cdu_key_lsk_4r, cdu_key_lsk_5r, cdu_key_lsk_6r};
// Fourteen keys at two codes each take offsets 24 to 51, right up to EXEC at 52.
constexpr CduPageKey kPageKeys[] = {cdu_key_init_ref, cdu_key_rte,      cdu_key_dep_arr, cdu_key_atc,
                                    cdu_key_vnav,     cdu_key_fix,      cdu_key_legs,    cdu_key_hold,
                                    cdu_key_fmc_comm, cdu_key_prog,     cdu_key_menu,    cdu_key_n1_limit,
                                    cdu_key_prev_page, cdu_key_next_page};
constexpr CduScratchpadKey kDigits[] = {cdu_key_0, cdu_key_1, cdu_key_2, cdu_key_3, cdu_key_4,
                                        cdu_key_5, cdu_key_6, cdu_key_7, cdu_key_8, cdu_key_9};
// 26 letters fill offsets 73 to 124; adding or removing an entry would shift every later offset.
constexpr CduScratchpadKey kLetters[] = {cdu_key_a, cdu_key_b, cdu_key_c, cdu_key_d, cdu_key_e, cdu_key_f, cdu_key_g,
                                         cdu_key_h, cdu_key_i, cdu_key_j, cdu_key_k, cdu_key_l, cdu_key_m, cdu_key_n,
                                         cdu_key_o, cdu_key_p, cdu_key_q, cdu_key_r, cdu_key_s, cdu_key_t, cdu_key_u,
                                         cdu_key_v, cdu_key_w, cdu_key_x, cdu_key_y, cdu_key_z};
// In click code order, which differs from kKeyName: there the point and plus/minus follow the
// digits, and the other four come after Z.
constexpr CduScratchpadKey kMarks[] = {cdu_key_sp, cdu_key_del, cdu_key_slash, cdu_key_clr, cdu_key_dot,
                                       cdu_key_plus_minus};

// The key variables in the key index's order; J, which the model names nowhere else, has its own.
constexpr const char* kKeyName[kCduKeys] = {
    "VC_CDU%d_LSK_1L_SW_VAL", "VC_CDU%d_LSK_2L_SW_VAL", "VC_CDU%d_LSK_3L_SW_VAL", "VC_CDU%d_LSK_4L_SW_VAL",
    "VC_CDU%d_LSK_5L_SW_VAL", "VC_CDU%d_LSK_6L_SW_VAL", "VC_CDU%d_LSK_1R_SW_VAL", "VC_CDU%d_LSK_2R_SW_VAL",
    "VC_CDU%d_LSK_3R_SW_VAL", "VC_CDU%d_LSK_4R_SW_VAL", "VC_CDU%d_LSK_5R_SW_VAL", "VC_CDU%d_LSK_6R_SW_VAL",
    "VC_CDU%d_INITREF_SW_VAL", "VC_CDU%d_RTE_SW_VAL", "VC_CDU%d_DEPARR_SW_VAL", "VC_CDU%d_ATC_SW_VAL",
    "VC_CDU%d_VNAV_SW_VAL", "VC_CDU%d_FIX_SW_VAL", "VC_CDU%d_LEGS_SW_VAL", "VC_CDU%d_HOLD_SW_VAL",
    "VC_CDU%d_FMCCOMM_SW_VAL", "VC_CDU%d_PROG_SW_VAL", "VC_CDU%d_MENU_SW_VAL", "VC_CDU%d_N1LIMIT_SW_VAL",
    "VC_CDU%d_PREVPAGE_SW_VAL", "VC_CDU%d_NEXTPAGE_SW_VAL", "VC_CDU%d_EXEC_SW_VAL",
    "VC_CDU%d_0_SW_VAL", "VC_CDU%d_1_SW_VAL", "VC_CDU%d_2_SW_VAL", "VC_CDU%d_3_SW_VAL", "VC_CDU%d_4_SW_VAL",
    "VC_CDU%d_5_SW_VAL", "VC_CDU%d_6_SW_VAL", "VC_CDU%d_7_SW_VAL", "VC_CDU%d_8_SW_VAL", "VC_CDU%d_9_SW_VAL",
    "VC_CDU%d_Point_SW_VAL", "VC_CDU%d_AddMinus_SW_VAL",
    "VC_CDU%d_A_SW_VAL", "VC_CDU%d_B_SW_VAL", "VC_CDU%d_C_SW_VAL", "VC_CDU%d_D_SW_VAL", "VC_CDU%d_E_SW_VAL",
    "VC_CDU%d_F_SW_VAL", "VC_CDU%d_G_SW_VAL", "VC_CDU%d_H_SW_VAL", "VC_CDU%d_I_SW_VAL", "VC_CDU%d_J_SW_VAL",
    "VC_CDU%d_K_SW_VAL", "VC_CDU%d_L_SW_VAL", "VC_CDU%d_M_SW_VAL", "VC_CDU%d_N_SW_VAL", "VC_CDU%d_O_SW_VAL",
    "VC_CDU%d_P_SW_VAL", "VC_CDU%d_Q_SW_VAL", "VC_CDU%d_R_SW_VAL", "VC_CDU%d_S_SW_VAL", "VC_CDU%d_T_SW_VAL",
    "VC_CDU%d_U_SW_VAL", "VC_CDU%d_V_SW_VAL", "VC_CDU%d_W_SW_VAL", "VC_CDU%d_X_SW_VAL", "VC_CDU%d_Y_SW_VAL",
    "VC_CDU%d_Z_SW_VAL", "VC_CDU%d_SP_SW_VAL", "VC_CDU%d_DEL_SW_VAL", "VC_CDU%d_SLASH_SW_VAL",
    "VC_CDU%d_CLR_SW_VAL"};

VcChannel g_ch_cdu_key[2][kCduKeys];
VcChannel g_ch_cdu_brt[2];
VcChannel g_ch_cdu_handle[2];
uint8_t g_cdu_handle[2];   // the stowage handle: 1 pulled out
VcNameBuffer g_cdu_name;

// The bus's own route for a press: its id offset from the CDU's first, with the press's value 0.
void queue_line_select(int32_t cdu, int32_t k) {
    // Subtracting the stride once per CDU makes the number relative to that CDU's own first key.
    const int32_t key = kLineSelectId[cdu] - kCduKeyIdFirst - cdu * kCduKeyIdStride + k;
    cdu_key_command(cdu, key, 1, true, 0);
}

// Expects an offset from 0 to 138. The final else takes everything from kOffBrtDown up, so the
// caller's range check matters.
void act_on(int32_t cdu, int32_t off) {
    // Used for line selects only. EXEC has a single code, so later groups start on odd offsets and
    // must subtract their base first: offset 53 is the press of 0, although 53 % 2 is 1.
    const int32_t release = off % 2;
    // The press is queued but the release calls the key directly: offset 2 queues line select
    // index 1, offset 3 releases it.
    if (off < kOffPageKeys) {
        if (release)
            kLineSelect[off / 2](1, cdu, 1);
        else
            queue_line_select(cdu, off / 2);
    } else if (off < kOffExec) {
        kPageKeys[(off - kOffPageKeys) / 2](1, cdu, (off - kOffPageKeys) % 2);
    } else if (off == kOffExec) {
        // EXEC has no release code, so this one command stands for the whole click.
        send_control_command(kExecId[cdu], 1.0, 0.0, 0.0);
    } else if (off < kOffLetters) {
        // Offset 60 is 7 past the digits' base: 7 / 2 = 3 picks the 3 key, and 7 % 2 = 1 makes it
        // a release.
        kDigits[(off - kOffDigits) / 2](1, cdu, (off - kOffDigits) % 2, 0);
    } else if (off < kOffMarks) {
        kLetters[(off - kOffLetters) / 2](1, cdu, (off - kOffLetters) % 2, 0);
    } else if (off < kOffBrtDown) {
        kMarks[(off - kOffMarks) / 2](1, cdu, (off - kOffMarks) % 2, 0);
    } else {
        (off == kOffBrtDown ? cdu_key_brt_down : cdu_key_brt_up)(1, cdu, 0);
    }
}

}  // namespace

// The return value tells the caller whether the code belonged to a CDU, so it can try its own
// codes after a false.
bool vc_cdu_act(int32_t code) {
    for (int32_t c = 0; c < 2; ++c) {
        // Code 182 gives offset 139 for the first CDU, just outside its block, and then 0 for the
        // second.
        const int32_t off = code - kCduCodeBase[c];
        if (off >= 0 && off < kCduCodesEach) {
            act_on(c, off);
            return true;
        }
        if (code == kBrtReleaseCode[c]) {
            // One release serves both rocker directions, and it goes through the up handler
            // whichever side was pressed.
            cdu_key_brt_up(1, c, 1);
            return true;
        }
        if (code == kHandleCode[c]) {
            // Each click flips the handle between 0 and 1.
            g_cdu_handle[c] ^= 1;
            return true;
        }
    }
    return false;
}

void vc_cdu_keys_write(AnimationPass p) {
    // Both writers reset the shared name buffer themselves, so neither depends on the other having
    // run first.
    g_cdu_name = VcNameBuffer{};
    // All keys of the first CDU go out before the second's, and the rockers follow once both are
    // done; the order of these loops is the channel order.
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < kCduKeys; ++k)
            vc_lever(g_ch_cdu_key[c][k], g_cdu_key_down[c][k] != 0 ? 10.0 : 0.0, g_cdu_name, kKeyName[k], c, p);
    for (int c = 0; c < 2; ++c) vc_lever(g_ch_cdu_brt[c], g_cdu_brt_rocker[c] * 10.0, g_cdu_name, "VC_CDU%d_BRT_SW_VAL", c, p);
}

void vc_cdu_handles_write(AnimationPass p) {
    g_cdu_name = VcNameBuffer{};
    for (int c = 0; c < 2; ++c)
        vc_lever(g_ch_cdu_handle[c], g_cdu_handle[c] != 0 ? 10.0 : 0.0, g_cdu_name, "VC_CDU%d_Handle_VAL", c, p);
}

// The handle state is listed along with the channels, as it too lives in this file.
LOAD_VALUES(g_cdu_handle, g_ch_cdu_brt, g_ch_cdu_handle, g_ch_cdu_key, g_cdu_name)
