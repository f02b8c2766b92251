// The two EFBs of the 3-D cockpit: the model writes a key's press or release as a code into the EFB's trigger,
// which runs the same key actions as the 2-D bezels; each of the 30 keys of each unit is written back as its
// travel, stepped toward the key's press state.
#include <cstdint>

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lever.h"
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"
#include "efb/efb_units.h"
#include "platform/gauge.h"
#include "sim/gauge_api.h"
#include "state/options.h"

namespace {

constexpr const char* kTrigger = "VC_EFB_trigger_VAL";
constexpr int32_t kCodeCount = 162;
constexpr int32_t kFirstOfficerCodes = 100;   // the first officer's codes are the captain's plus this
// The captain's codes: two a key (press, release) in key order, the BRT rocker three (lower, raise, release),
// and the panel window's toggle.
constexpr int32_t kSoftKeyCodesEnd = 32, kBrtLowerCode = 33, kBrtRaiseCode = 34, kBrtReleaseCode = 35,
                  kLastKeyCode = 61, kPanelToggleCode = 62;
constexpr uint32_t kPanelWindow[kEfbUnitCount] = {10265, 10270};

constexpr double kTravelStep = 3.5;
constexpr double kTravelPerState = 10.0;   // key_pressed 0, 1, 2 give 0, 10, 20
constexpr double kModelBrightness = 1.0;

using KeyAction = void (*)(int32_t unit, int32_t flags);
template <void (*Soft)(int32_t, int32_t, int32_t)>
void soft(int32_t unit, int32_t flags) {
    Soft(unit, 0, flags);
}

// In key order.
constexpr KeyAction kKeyActions[kEfbKeyCount] = {
    soft<efb_key_l1>,  soft<efb_key_l2>,     soft<efb_key_l3>,     soft<efb_key_l4>,      soft<efb_key_l5>,
    soft<efb_key_l6>,  soft<efb_key_l7>,     soft<efb_key_l8>,     soft<efb_key_r1>,      soft<efb_key_r2>,
    soft<efb_key_r3>,  soft<efb_key_r4>,     soft<efb_key_r5>,     soft<efb_key_r6>,      soft<efb_key_r7>,
    soft<efb_key_r8>,  efb_key_brt,          efb_key_menu,         efb_key_backspace,     efb_key_pgup,
    efb_key_pgdn,      efb_key_xfr,          efb_key_enter,        efb_key_pwr,           efb_key_zoom_in,
    efb_key_zoom_out,  efb_key_arrow_up,     efb_key_arrow_dn,     efb_key_arrow_left,    efb_key_arrow_right,
};
constexpr const char* kKeyVariable[kEfbKeyCount] = {
    "VC_EFB_%s_L1_SW_VAL",        "VC_EFB_%s_L2_SW_VAL",        "VC_EFB_%s_L3_SW_VAL",
    "VC_EFB_%s_L4_SW_VAL",        "VC_EFB_%s_L5_SW_VAL",        "VC_EFB_%s_L6_SW_VAL",
    "VC_EFB_%s_L7_SW_VAL",        "VC_EFB_%s_L8_SW_VAL",        "VC_EFB_%s_R1_SW_VAL",
    "VC_EFB_%s_R2_SW_VAL",        "VC_EFB_%s_R3_SW_VAL",        "VC_EFB_%s_R4_SW_VAL",
    "VC_EFB_%s_R5_SW_VAL",        "VC_EFB_%s_R6_SW_VAL",        "VC_EFB_%s_R7_SW_VAL",
    "VC_EFB_%s_R8_SW_VAL",        "VC_EFB_%s_BRT_SW_VAL",       "VC_EFB_%s_MENU_SW_VAL",
    "VC_EFB_%s_BACKSPACE_SW_VAL", "VC_EFB_%s_PGUP_SW_VAL",      "VC_EFB_%s_PGDN_SW_VAL",
    "VC_EFB_%s_XFR_SW_VAL",       "VC_EFB_%s_ENTER_SW_VAL",     "VC_EFB_%s_PWR_SW_VAL",
    "VC_EFB_%s_ZOOM_IN_SW_VAL",   "VC_EFB_%s_ZOOM_OUT_SW_VAL",  "VC_EFB_%s_ARROW_UP_SW_VAL",
    "VC_EFB_%s_ARROW_DN_SW_VAL",  "VC_EFB_%s_ARROW_LEFT_SW_VAL", "VC_EFB_%s_ARROW_RIGHT_SW_VAL",
};
constexpr const char* kBrightnessVariable[kEfbUnitCount] = {"VC_EFB_CAPT_BRT_VAL", "VC_EFB_FO_BRT_VAL"};

VcTrigger g_efb_vc_trigger;
// As every panel's channels: the first call writes every key, later ones a key that moved, a forced pass all.
VcChannel g_efb_key_travel[kEfbUnitCount][kEfbKeyCount];
VcNameBuffer g_efb_vc_name;

void toggle_panel_window(int32_t unit) {
    const uint8_t inhibited = unit == 0 ? g_options.InhibitPopupLeftEFB : g_options.InhibitPopupRightEFB;
    if (!inhibited && g_panels && g_panels->panel_window_toggle) g_panels->panel_window_toggle(kPanelWindow[unit]);
}

// A captain's code (1..62) on the unit.
void act(int32_t unit, int32_t code) {
    const int32_t press = int32_t(plat::kMouseLeftSingle), release = int32_t(plat::kMouseLeftRelease);
    if (code <= kSoftKeyCodesEnd) {
        kKeyActions[kEfbKeyL1 + (code - 1) / 2](unit, (code - 1) % 2 ? release : press);
    } else if (code == kBrtLowerCode) {
        efb_key_brt(unit, press);
    } else if (code == kBrtRaiseCode) {
        efb_key_brt(unit, int32_t(plat::kMouseRightSingle));
    } else if (code == kBrtReleaseCode) {
        efb_key_brt(unit, release);
    } else if (code <= kLastKeyCode) {
        const int32_t off = code - kBrtReleaseCode - 1;
        kKeyActions[kEfbKeyMenu + off / 2](unit, off % 2 ? release : press);
    } else if (code == kPanelToggleCode) {
        toggle_panel_window(unit);
    }
}

}  // namespace

void efb_vc_switches(AnimationPass pass) {
    // Codes past the two units' ranges (63..100) are taken and do nothing.
    const int32_t code = vc_take_trigger(kTrigger, g_efb_vc_trigger, kCodeCount);
    if (code >= 1 && code <= kPanelToggleCode)
        act(0, code);
    else if (code > kFirstOfficerCodes && code <= kFirstOfficerCodes + kPanelToggleCode)
        act(1, code - kFirstOfficerCodes);

    g_efb_vc_name = VcNameBuffer{};
    for (int32_t u = 0; u < kEfbUnitCount; ++u)
        for (int32_t k = 0; k < kEfbKeyCount; ++k)
            vc_lever(g_efb_key_travel[u][k], kTravelPerState * g_efb_units[u].key_pressed[k], g_efb_vc_name,
                     kKeyVariable[k], u, pass, kTravelStep);
    for (const char* name : kBrightnessVariable) vc_set_named(vc_check_named(name), kModelBrightness);
}

LOAD_VALUES(g_efb_vc_trigger, g_efb_key_travel, g_efb_vc_name)
