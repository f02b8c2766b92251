// The Instruments panel: the display source and control panel selectors, the flight recorder test switch,
// both EFIS control panels, the standby instrument, the chronographs, the panel and flood light knobs, the
// display selectors and brightness knobs, the display select panel and the head-up display's controls.
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lever.h"
#include "base/control_primitives.h"
#include "controls/display_controls.h"
#include "controls/mcp/efis_panel.h"
#include "controls/standby_commands.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "hud/hgs_flags.h"
#include "hud/hud_state.h"
#include "hud/isfd_state.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "systems/panel_lighting.h"

namespace {

// Equal to the highest case in act; the two have to grow together.
constexpr int32_t kInstrCodes = 157;
// These 88 codes are the 22 rows of EfisRow times four, which is what lets efis_act find its row
// by division. A new row moves the last code by four and every later code with it.
constexpr int32_t kEfisFirstCode = 7, kEfisLastCode = 94;
constexpr uint8_t kKnobTop = 20;      // the light and brightness knobs' 21 positions
// The display selectors have three positions, 0 to 2.
constexpr uint8_t kSelectorTop = 2;
// One click of the brightness knob is 5 units of its channel, so at 7.5 an update a single click
// is completed in one update.
constexpr double kHudCombinerRate = 15.0, kHudKnobRate = 7.5;
// Positions passed to the recorder switch's handler. Its channel subtracts 10, so normal shows as
// 0 and test as 10.
constexpr int32_t kRecorderTest = 2, kRecorderNormal = 1;

VcTrigger g_instr_trigger;

// Channels in the order they are written; a side pair is the captain's then the first officer's.
VcChannel g_ch_source, g_ch_control_panel, g_ch_recorder_cover, g_ch_recorder;
// The order is shared: it indexes the channels, kEfisCodes and kEfisName, and it also fixes the
// trigger codes from 7 up. Moving a row means moving it in both tables and in the model's codes.
enum EfisRow {
    kRowMins, kRowMinsKnob, kRowMinsRst, kRowFpv, kRowMtrs, kRowBaro, kRowBaroKnob, kRowBaroStd, kRowVorAdfL,
    kRowNdMode, kRowCtr, kRowRange, kRowTfc, kRowVorAdfR, kRowWxr, kRowSta, kRowWpt, kRowArpt, kRowData, kRowPos,
    kRowTerr, kRowVsd, kEfisRows
};
VcChannel g_ch_efis[kEfisRows][2];
VcChannel g_ch_isfd[kIsfdButtonCount], g_ch_isfd_knob;
VcChannel g_ch_chrono[2];
VcChannel g_ch_panel_light[2], g_ch_panel_bright[2];
VcChannel g_ch_display_selector[2];
VcChannel g_ch_du_brt[4][2];   // OUTBD outer, OUTBD inner, INBD outer, INBD inner
VcChannel g_ch_background_sw, g_ch_background_display, g_ch_background_flood;
VcChannel g_ch_afds_sw, g_ch_afds_display, g_ch_afds_flood;
VcChannel g_ch_selector_outer[2], g_ch_selector_inner[2], g_ch_selector_sel[2];
VcChannel g_ch_hud_move, g_ch_hud_knob, g_ch_hud_auto, g_ch_hud_brightness, g_ch_compass, g_ch_hud_vis;

// One buffer for all the names built from a pattern here, emptied at the start of each update.
VcNameBuffer g_instr_name;

// A knob or selector that the code moves itself: one position, with its click, inside its range only.
void knob_step(uint8_t& position, int dir, uint8_t top, const char* click) {
    // The position is changed in place through the reference, so the channel writes later in the
    // same update already see it. At either end of the range there is neither a move nor a click.
    if (step_within(position, dir, top)) sound_play(click, 1);
}

// The head-up display's knob is the guidance computer's to keep.
void hud_knob_step(int dir) {
    // Worked out as a signed 32-bit value so that a step down from 0 gives -1 and is refused
    // rather than wrapping round. A step up from 20 gives 21 and is refused too, both without a
    // sound.
    const int32_t to = g_hud_brt_knob + dir;
    if (to < 0 || to > kKnobTop) return;
    sound_play("HGSBrightnessDial", 1);
    hud_brightness_knob_set(to);
}

using SidePress = void (*)(uint8_t, int32_t, int32_t);
using SideStep = void (*)(uint8_t, int32_t);
// A row fills either press or the down and up pair and leaves the other null. efis_act tells the
// two kinds apart by press alone, so a row with neither would end in a call through a null
// pointer.
struct EfisCode {
    SidePress press;               // (play, side, 0 press / 1 release, or the selector's position)
    SideStep down, up;             // a knob's or selector's pair
};
// The minimums handlers take a third argument that SideStep has no room for; these two wrappers
// fix it at 0 so that they fit the table.
void mins_dec(uint8_t play, int32_t side) { ctl_efis_mins_dec(play, side, 0); }
void mins_inc(uint8_t play, int32_t side) { ctl_efis_mins_inc(play, side, 0); }
// The WXR and TERR buttons animate their own press from here.
void wxr_press(uint8_t play, int32_t side, int32_t release) { ctl_efis_wxr_press(play, side, 1, release); }
// The fixed 1 sits before the release flag, so the handler cannot go into the table directly,
// where the third argument is the release.
void terr_press(uint8_t play, int32_t side, int32_t release) { ctl_efis_terr_press(play, side, 1, release); }
// By row: four codes each, the captain's pair then the first officer's.
constexpr EfisCode kEfisCodes[kEfisRows] = {
    {ctl_efis_mins_mode_set, nullptr, nullptr}, {nullptr, mins_dec, mins_inc},
    {ctl_efis_mins_rst_press, nullptr, nullptr}, {ctl_efis_fpv_press, nullptr, nullptr},
    {ctl_efis_mtrs_press, nullptr, nullptr},    {ctl_efis_baro_units_set, nullptr, nullptr},
    {nullptr, ctl_efis_baro_dec, ctl_efis_baro_inc}, {ctl_efis_baro_std_press, nullptr, nullptr},
    {nullptr, ctl_efis_vor_adf_l_dec, ctl_efis_vor_adf_l_inc}, {nullptr, ctl_efis_nd_mode_dec, ctl_efis_nd_mode_inc},
    {ctl_efis_ctr_press, nullptr, nullptr},     {nullptr, ctl_efis_nd_range_dec, ctl_efis_nd_range_inc},
    {ctl_efis_tfc_press, nullptr, nullptr},     {nullptr, ctl_efis_vor_adf_r_dec, ctl_efis_vor_adf_r_inc},
    {wxr_press, nullptr, nullptr},              {ctl_efis_sta_press, nullptr, nullptr},
    {ctl_efis_wpt_press, nullptr, nullptr},     {ctl_efis_arpt_press, nullptr, nullptr},
    {ctl_efis_data_press, nullptr, nullptr},    {ctl_efis_pos_press, nullptr, nullptr},
    {terr_press, nullptr, nullptr},             {ctl_efis_vsd_press, nullptr, nullptr},
};

// Turns a code into row, side and action by arithmetic. Code 34 gives offset 27: row 6 (the baro
// knob), side 1, second 1, so ctl_efis_baro_inc runs for the first officer. Code 7 gives offset 0
// and sets the captain's minimums mode to 0.
void efis_act(int32_t code) {
    const int32_t o = code - kEfisFirstCode;
    // There is no bounds check here; the range test in act keeps the offset within 0 to 87 and so
    // the row within 0 to 21.
    const EfisCode& e = kEfisCodes[o / 4];
    // Read from left to right: the remainder by 4 is taken first, then halved. Offsets 0 and 1 of
    // a row are the captain's, 2 and 3 the first officer's.
    const int32_t side = o % 4 / 2, second = o % 2;
    // For a press row, second is passed on as the release flag or the selector's position. For a
    // knob row it picks the direction instead, 0 down and 1 up.
    if (e.press)
        e.press(1, side, second);
    else
        (second ? e.up : e.down)(1, side);
}

using Play = void (*)(uint8_t);
using PlayRelease = void (*)(uint8_t, int32_t);
// The sixteen brightness codes from 121: per knob a pair, the knobs in the model's order.
constexpr Play kDuBrt[16] = {ctl_du_brt_capt_outbd_dec,       ctl_du_brt_capt_outbd_inc,
                             ctl_du_brt_fo_outbd_dec,         ctl_du_brt_fo_outbd_inc,
                             ctl_du_brt_capt_outbd_radar_dec, ctl_du_brt_capt_outbd_radar_inc,
                             ctl_du_brt_fo_outbd_radar_dec,   ctl_du_brt_fo_outbd_radar_inc,
                             ctl_du_brt_capt_inbd_dec,        ctl_du_brt_capt_inbd_inc,
                             ctl_du_brt_fo_inbd_dec,          ctl_du_brt_fo_inbd_inc,
                             ctl_du_brt_capt_inbd_radar_dec,  ctl_du_brt_capt_inbd_radar_inc,
                             ctl_du_brt_fo_inbd_radar_dec,    ctl_du_brt_fo_inbd_radar_inc};
// The standby instrument's buttons from 95, a press and a release each.
constexpr PlayRelease kIsfdPress[6] = {isfd_app_press,         isfd_baro_unit_press, isfd_bright_up_press,
                                       isfd_bright_down_press, isfd_att_rst_press,   isfd_std_press};

// The three long runs of codes are resolved by table before the switch, so the switch has no cases
// for 7 to 106 or 121 to 136. A case added there would not be reached.
void act(int32_t code) {
    if (code >= kEfisFirstCode && code <= kEfisLastCode) return efis_act(code);
    // Two codes a button, the first with 0 for the press and the second with 1 for the release.
    // Code 100 gives index 2 and remainder 1, the release of the brightness up button.
    if (code >= 95 && code <= 106) return kIsfdPress[(code - 95) / 2](1, (code - 95) % 2);
    if (code >= 121 && code <= 136) return kDuBrt[code - 121](1);
    // Holds only for pairs that start on an odd code, as those that use it do: 113 steps down, 114
    // up. A new pair starting on an even code would turn the wrong way.
    const int dir = code % 2 == 0 ? 1 : -1;   // the step pairs' odd codes step down
    switch (code) {
    case 1: ctl_source_select_dec(1); break;
    case 2: ctl_source_select_inc(1); break;
    case 3: ctl_dspy_control_panel_dec(1); break;
    case 4: ctl_dspy_control_panel_inc(1); break;
    case 5: ctl_flight_recorder_test_set(1, kRecorderTest, 0); break;
    case 6: ctl_flight_recorder_test_set(1, kRecorderNormal, 0); break;
    case 107: isfd_baro_dec(1); break;
    case 108: isfd_baro_inc(1); break;
    case 109: case 110: ctl_chrono_press(1, 0, code - 109); break;
    case 111: case 112: ctl_chrono_press(1, 1, code - 111); break;
    // The light knobs and display selectors have no handler of their own here; the switch state
    // itself is handed to knob_step and changed in place.
    case 113: case 114: knob_step(CAPT_Main_Panel_Light_Switch_Status, dir, kKnobTop, "Selector"); break;
    case 115: case 116: knob_step(FO_Main_Panel_Light_Switch_Status, dir, kKnobTop, "Selector"); break;
    case 117: case 118: knob_step(CAPT_Display_Selector_Switch_Status, dir, kSelectorTop, "Selector"); break;
    case 119: case 120: knob_step(FO_Display_Selector_Switch_Status, dir, kSelectorTop, "Selector"); break;
    case 137: case 138: knob_step(Main_Background_Panel_Light_Switch_Status, dir, kKnobTop, "Selector"); break;
    case 139: case 140: knob_step(AFDS_Flood_Panel_Light_Switch_Status, dir, kKnobTop, "Selector"); break;
    case 141: case 142: ctl_selector_outer_set(1, 0, code - 141); break;
    case 143: ctl_selector_l_inner_dec(1); break;
    case 144: ctl_selector_l_inner_inc(1); break;
    case 145: case 146: ctl_selector_l_sel_press(1, code - 145); break;
    case 147: case 148: ctl_selector_outer_set(1, 1, code - 147); break;
    case 149: ctl_selector_r_inner_dec(1); break;
    case 150: ctl_selector_r_inner_inc(1); break;
    case 151: case 152: ctl_selector_r_sel_press(1, code - 151); break;
    case 153: ctl_hud_combiner_move(); break;
    // Codes 154 and 157 ask for automatic brightness off and on, while the handler only toggles.
    // Each therefore checks the present state first, so a repeated code leaves it alone.
    case 154: if (g_hud_brt_auto != 0) ctl_hud_brt_auto_toggle(); break;
    case 155: case 156: hud_knob_step(dir); break;
    case 157: if (g_hud_brt_auto == 0) ctl_hud_brt_auto_toggle(); break;
    default: break;
    }
}

// A button's travel is 10 units, whatever nonzero value its pressed flag has.
double held(uint8_t pressed) { return pressed != 0 ? 10.0 : 0.0; }
// Maps the knob's 0 to 20 onto 0 to 100, five units a click: 13 gives 65. The division is in
// floating point, so nothing is cut off.
double twentieths(uint8_t knob) { return knob / 20.0 * 100.0; }

// Indexed by EfisRow. The %s is filled in for the side when the name is built, so one pattern
// serves both panels.
constexpr const char* kEfisName[kEfisRows] = {
    "VC_%s_EFIS_MINS_SW_VAL",      "VC_%s_EFIS_MINS_SW_ADJUST_VAL", "VC_%s_EFIS_MINS_SW_RST_VAL",
    "VC_%s_EFIS_FPV_SW_VAL",       "VC_%s_EFIS_MTRS_SW_VAL",        "VC_%s_EFIS_BARO_SW_VAL",
    "VC_%s_EFIS_BARO_SW_ADJUST_VAL", "VC_%s_EFIS_BARO_SW_STD_VAL",  "VC_%s_EFIS_VORADF_L_SW_VAL",
    "VC_%s_EFIS_ND_Mode_SW_VAL",   "VC_%s_EFIS_ND_Mode_SW_CTR_VAL", "VC_%s_EFIS_ND_Range_SW_VAL",
    "VC_%s_EFIS_ND_Range_SW_TFC_VAL", "VC_%s_EFIS_VORADF_R_SW_VAL", "VC_%s_EFIS_ND_WXR_SW_VAL",
    "VC_%s_EFIS_ND_STA_SW_VAL",    "VC_%s_EFIS_ND_WPT_SW_VAL",      "VC_%s_EFIS_ND_ARPT_SW_VAL",
    "VC_%s_EFIS_ND_DATA_SW_VAL",   "VC_%s_EFIS_ND_POS_SW_VAL",      "VC_%s_EFIS_ND_TERR_SW_VAL",
    "VC_%s_EFIS_ND_VSD_SW_VAL"};

// A row's target for a side; the knobs' rows are direct outputs of their rotation index.
double efis_target(int row, int s) {
    // Side 0 is the captain's. The rotation indexes and the map buttons are held per side in
    // arrays, while the selector positions are separate variables and need the choice made in
    // their own cases.
    const EfisKnobAnimation& a = g_efis_anim[s];
    const PushButton* map = g_efis_map_buttons[s];
    switch (row) {
    case kRowMins: return (s == 0 ? EFIS_1_BARO_RADIO_Status : EFIS_2_BARO_RADIO_Status) * 10.0;
    // Ten units for each step of the rotation index, so index 5 gives 50. The baro and range knobs
    // work the same way.
    case kRowMinsKnob: return a.mins36 * 10.0;
    // The RST, STD, WXR and TERR buttons have records of their own; the other buttons are looked
    // up in the side's map by button id.
    case kRowMinsRst: return held(g_efis_mins_rst[s].pressed);
    case kRowFpv: return held(map[kFpv].pressed);
    case kRowMtrs: return held(map[kMtrs].pressed);
    case kRowBaro: return (s == 0 ? EFIS_1_Baro_Select_Status : EFIS_2_Baro_Select_Status) * 10.0;
    case kRowBaroKnob: return a.baro36 * 10.0;
    case kRowBaroStd: return held(g_efis_baro_std_button[s].pressed);
    case kRowVorAdfL: return (s == 0 ? EFIS_1_VORADF_L_Status : EFIS_2_VORADF_L_Status) * 10.0;
    case kRowNdMode: return (s == 0 ? EFIS_1_ND_Mode_Status : EFIS_2_ND_Mode_Status) * 10.0;
    case kRowCtr: return held(map[kCtr].pressed);
    case kRowRange: return a.range36 * 10.0;
    case kRowTfc: return held(map[kTfc].pressed);
    case kRowVorAdfR: return (s == 0 ? EFIS_1_VORADF_R_Status : EFIS_2_VORADF_R_Status) * 10.0;
    case kRowWxr: return held(g_efis_wxr_button[s].pressed);
    case kRowSta: return held(map[kSta].pressed);
    case kRowWpt: return held(map[kWpt].pressed);
    case kRowArpt: return held(map[kArpt].pressed);
    case kRowData: return held(map[kData].pressed);
    case kRowPos: return held(map[kPos].pressed);
    case kRowTerr: return held(g_efis_terr_button[s].pressed);
    // Stands for kRowVsd. A row added to the enum without a case here would show the VSD button's
    // state, with no message from the code.
    default: return held(map[kVsd].pressed);
    }
}

// Goes row by row with the captain's side first, the order in which the channels are laid out. It
// relies on act having run, so that the targets hold this update's switch positions.
void efis_write(AnimationPass p) {
    for (int row = 0; row < kEfisRows; ++row)
        for (int s = 0; s < 2; ++s) {
            // These three rows follow a rotation index and are output as they stand, without a
            // lever's gradual travel. The other 19 rows are buttons and selectors, which move
            // towards their target at the lever rate.
            const bool knob = row == kRowMinsKnob || row == kRowBaroKnob || row == kRowRange;
            if (knob)
                vc_channel_set(g_ch_efis[row][s], efis_target(row, s), g_instr_name, kEfisName[row], s, p);
            else
                vc_lever(g_ch_efis[row][s], efis_target(row, s), g_instr_name, kEfisName[row], s, p);
        }
}

void standby_write(AnimationPass p) {
    // The record's button for each channel, in the same order as kIsfdPress, so channel, name and
    // trigger pair agree. kName must be kept in step with it.
    static constexpr IsfdButtonId kOrder[kIsfdButtonCount] = {kIsfdApp,    kIsfdBaroUnit, kIsfdBrtUp,
                                                              kIsfdBrtDown, kIsfdAttRst,  kIsfdStd};
    static constexpr const char* kName[kIsfdButtonCount] = {
        "VC_ISFD_APP_SW_VAL",           "VC_ISFD_HPIN_SW_VAL",    "VC_ISFD_Brightness_SW_inc_VAL",
        "VC_ISFD_Brightness_SW_dec_VAL", "VC_ISFD_ATT_RST_SW_VAL", "VC_ISFD_BARO_SW_STD_VAL"};
    for (int i = 0; i < kIsfdButtonCount; ++i) vc_lever(g_ch_isfd[i], held(g_isfd.buttons[kOrder[i]].pressed), kName[i], p);
    // The knob's animation index is output directly, ten units a step, like the EFIS knobs.
    vc_channel_set(g_ch_isfd_knob, g_isfd.knob_anim * 10.0, "VC_ISFD_BARO_Outer_SW_VAL", p);
    for (int s = 0; s < 2; ++s)
        vc_lever(g_ch_chrono[s], held(g_chrono_button[s].pressed), g_instr_name, "VC_%s_Chronograph_SW_VAL", s, p);
}

void lights_write(AnimationPass p) {
    // Copies of the two switch states, taken after the trigger was handled, so that the loop can
    // pick them by side.
    const uint8_t panel_knob[2] = {CAPT_Main_Panel_Light_Switch_Status, FO_Main_Panel_Light_Switch_Status};
    // The knob's position and the light it yields are separate values: the lever follows the knob,
    // the brightness channel follows the level after vc_light_curve has shaped it.
    const double panel_level[2] = {g_capt_panel_light, g_fo_panel_light};
    for (int s = 0; s < 2; ++s) {
        vc_lever(g_ch_panel_light[s], twentieths(panel_knob[s]), g_instr_name, "VC_%s_Main_Panel_Light_SW_VAL", s, p);
        vc_channel_set(g_ch_panel_bright[s], vc_light_curve(panel_level[s]), g_instr_name, "VC_%s_Main_Panel_Bright_VAL",
                       s, p);
    }
    const uint8_t selector[2] = {CAPT_Display_Selector_Switch_Status, FO_Display_Selector_Switch_Status};
    for (int s = 0; s < 2; ++s)
        vc_lever(g_ch_display_selector[s], selector[s] * 10.0, g_instr_name, "VC_%s_Display_Selector_SW_VAL", s, p);
    // Each row is one knob with the captain's and the first officer's state. The rows must match
    // kDuName and the layout of g_ch_du_brt: outboard outer, outboard inner, then the inboard two.
    const uint8_t du_knob[4][2] = {
        {CAPT_OUTBD_Brightness_Switch_Status, FO_OUTBD_Brightness_Switch_Status},
        {CAPT_OUTBD_RADAR_Brightness_Switch_Status, FO_OUTBD_RADAR_Brightness_Switch_Status},
        {CAPT_INBD_Brightness_Switch_Status, FO_INBD_Brightness_Switch_Status},
        {CAPT_INBD_RADAR_Brightness_Switch_Status, FO_INBD_RADAR_Brightness_Switch_Status}};
    static constexpr const char* kDuName[4] = {"VC_%s_OUTBD_DU_BRT_OUTER_SW_VAL", "VC_%s_OUTBD_DU_BRT_INNER_SW_VAL",
                                               "VC_%s_INBD_DU_BRT_OUTER_SW_VAL", "VC_%s_INBD_DU_BRT_INNER_SW_VAL"};
    for (int k = 0; k < 4; ++k)
        for (int s = 0; s < 2; ++s) vc_lever(g_ch_du_brt[k][s], twentieths(du_knob[k][s]), g_instr_name, kDuName[k], s, p);
    vc_lever(g_ch_background_sw, twentieths(Main_Background_Panel_Light_Switch_Status), "VC_Background_Bright_SW_VAL", p);
    // The knob's display takes the raw light value unshaped, while the flood light below takes the
    // other value through the curve. The AFDS trio repeats the pattern.
    vc_channel_set(g_ch_background_display, g_background_light_raw, "VC_Background_Bright_Display_VAL", p);
    vc_channel_set(g_ch_background_flood, vc_light_curve(g_background_light), "VC_Background_Flood_Light_VAL", p);
    vc_lever(g_ch_afds_sw, twentieths(AFDS_Flood_Panel_Light_Switch_Status), "VC_AFDS_Flood_Bright_SW_VAL", p);
    vc_channel_set(g_ch_afds_display, g_afds_flood_light_raw, "VC_AFDS_Bright_Display_VAL", p);
    vc_channel_set(g_ch_afds_flood, vc_light_curve(g_afds_flood_light), "VC_AFDS_Flood_Light_VAL", p);
}

// Three loops in place of one keep the write order: both outer selectors, then both inner ones,
// then both select buttons.
void selectors_hud_write(AnimationPass p) {
    const uint8_t outer[2] = {CAPT_SELECTOR_Outer_Status, FO_SELECTOR_Outer_Status};
    static constexpr const char* kName[3][2] = {{"VC_SELECTOR_L_Outer_SW_VAL", "VC_SELECTOR_R_Outer_SW_VAL"},
                                                {"VC_SELECTOR_L_Inner_SW_VAL", "VC_SELECTOR_R_Inner_SW_VAL"},
                                                {"VC_SELECTOR_L_SEL_SW_VAL", "VC_SELECTOR_R_SEL_SW_VAL"}};
    for (int s = 0; s < 2; ++s) vc_lever(g_ch_selector_outer[s], outer[s] * 10.0, kName[0][s], p);
    // The inner selector is driven from its animation index and output without easing, unlike the
    // outer one, which moves as a lever between its positions.
    for (int s = 0; s < 2; ++s) vc_channel_set(g_ch_selector_inner[s], g_selector_inner_anim[s] * 10.0, kName[1][s], p);
    for (int s = 0; s < 2; ++s) vc_lever(g_ch_selector_sel[s], held(g_selector_sel[s].pressed), kName[2][s], p);
    // The combiner's value is already in channel units and serves as the target unscaled, at 15
    // units an update.
    vc_lever(g_ch_hud_move, g_hud_combiner, "VC_HUD_MOVE_VAL", p, kHudCombinerRate);
    vc_lever(g_ch_hud_knob, twentieths(g_hud_brt_knob), "VC_HUD_BRT_SW_VAL", p, kHudKnobRate);
    vc_lever(g_ch_hud_auto, g_hud_brt_auto * 10.0, "VC_HUD_BRT_AUTO_SW_VAL", p);
    // The guidance computer's brightness goes to the model on every update, changed or not.
    vc_channel_set(g_ch_hud_brightness, g_hud_brightness, "VC_HUD_Brightness_VAL", AnimationPass::kRefresh);
    // The heading is output as read from the simulator's token, so the compass follows it without
    // any easing here.
    vc_channel_set(g_ch_compass, tok(kTokPlaneHeading), "VC_Compass_VAL", p);
    vc_channel_set(g_ch_hud_vis, g_options.EnableHUD, "HUD_vis_Display_VAL", p);
}

}  // namespace

// The trigger is taken before any channel is written, so a press shows in the same update. The
// four writers then run in the order in which the channels are declared.
void vc_panel_instr_update(AnimationPass p) {
    g_instr_name = VcNameBuffer{};
    act(vc_take_trigger("VC_Instruments_trigger_VAL", g_instr_trigger, kInstrCodes));

    vc_lever(g_ch_source, Source_Switch_Status * 10.0, "VC_DSPY_Source_SW_VAL", p);
    vc_lever(g_ch_control_panel, Control_Panel_Switch_Status * 10.0, "VC_DSPY_Control_Panel_SW_VAL", p);
    // The cover follows the switch status and is open for any nonzero value, while the switch
    // under it follows a separate position value.
    vc_lever(g_ch_recorder_cover, Flight_Recorder_Switch_Status != 0 ? 10.0 : 0.0, "VC_Flight_Recorder_Test_SW_Cover_VAL", p);
    // Position 1 is the channel's zero: 1 gives 0, 2 gives 10 and 0 gives -10.
    vc_lever(g_ch_recorder, g_flight_recorder_position * 10.0 - 10.0, "VC_Flight_Recorder_Test_SW_VAL", p);
    efis_write(p);
    standby_write(p);
    lights_write(p);
    selectors_hud_write(p);
}

// Names all the channels above as well as the name buffer and the trigger; state added to the file
// has to be added here too.
LOAD_VALUES(g_ch_afds_display, g_ch_afds_flood, g_ch_afds_sw, g_ch_background_display, g_ch_background_flood,
            g_ch_background_sw, g_ch_chrono, g_ch_compass, g_ch_control_panel, g_ch_display_selector, g_ch_du_brt,
            g_ch_efis, g_ch_hud_auto, g_ch_hud_brightness, g_ch_hud_knob, g_ch_hud_move, g_ch_hud_vis, g_ch_isfd,
            g_ch_isfd_knob, g_ch_panel_bright, g_ch_panel_light, g_ch_recorder, g_ch_recorder_cover,
            g_ch_selector_inner, g_ch_selector_outer, g_ch_selector_sel, g_ch_source, g_instr_name,
            g_instr_trigger)
