/*
 * Routes the command ids of the ADF, transponder and weather radar panels to their handlers.
 * adf_xpdr_wxr_panel_command passes each id with its values to run_command_rows, which works from
 * kAdfXpdrWxrCommands; the argument types in a row say what its handler receives. Most handlers
 * belong to the panels' own units, while the small functions here fill in the direct sets and
 * toggles that write the shared switch states. Both sides of the ADF and the radar use the same
 * handlers, with the side given by the row.
 */
#include "controls/radios/adf_panel.h"
#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/bus/panel_commands.h"
#include "controls/panel_switches.h"
#include "controls/radios/transponder_panel.h"
#include "controls/radios/wxr_panel.h"

namespace {

using namespace cmd;

// The selectors the panel sets in place, and the transponder's toggled selectors.
void adf_tone_set(uint8_t play, int32_t v) { position_set(ADF_Tone_Switch_Status, v, 2, play, "SelectorSmall"); }
// Takes 0..3, one position more than the other selectors set here, which stop at 2. The state is
// defined in panel_switches.cpp, not with the transponder's other selectors.
void xpdr_mode_set(uint8_t play, int32_t v) {
    position_set(Transponder_Mode_Switch_Status, v, 3, play, "TransponderModeKnobSelect");
}
// Clicks with the same sound as the reply selector and the two toggles below, so a changed sound
// name has to be changed in all of them.
void xpdr_airspace_set(uint8_t play, int32_t v) {
    position_set(Transponder_TCAS_Airspace_Selector_Status, v, 2, play, "TransponderAtcALTSwitch");
}
void xpdr_reply_set(uint8_t play, int32_t v) {
    position_set(Transponder_Reply_Selector_Status, v, 2, play, "TransponderAtcALTSwitch");
}
// Both directions use one sound, so it is named twice.
void flip(uint8_t& state, uint8_t play) { toggle_switch(state, play, "TransponderAtcALTSwitch", "TransponderAtcALTSwitch"); }
void xpdr_atc_toggle(uint8_t play) { flip(Transponder_Selector_Status, play); }
// Changes to the other source whatever the present one is; id 1113 is the way to ask for a
// particular one.
void xpdr_alt_source_toggle(uint8_t play) { flip(Transponder_Alt_Source_Selector_Status, play); }

// The ADF panel from 1036 (ADF 2's mode and TEST from 1043, its knobs from 1061), the transponder from 1105
// (digit keys 0..7, ctl_xpdr_key_0 .. ctl_xpdr_key_7, from 1120) and the radar from 1129, whose set ids
// carry their value in the second value.
constexpr CommandRow kAdfXpdrWxrCommands[] = {
    {1036, pass<ctl_adf_tone_dec, Play>},
    {1037, pass<ctl_adf_tone_inc, Play>},
    {1038, pass<adf_tone_set, Play, Int>},
    {1039, pass<ctl_adf_mode_dec, Play, Arg>},
    {1040, pass<ctl_adf_mode_inc, Play, Arg>},
    {1041, pass<ctl_adf_mode_set, Play, Arg, Int>},
    {1042, pass<ctl_adf_test_press, Play, Arg, Int>},
    {1043, pass<ctl_adf_mode_dec, Play, Arg>, 1},
    {1044, pass<ctl_adf_mode_inc, Play, Arg>, 1},
    {1045, pass<ctl_adf_mode_set, Play, Arg, Int>, 1},
    {1046, pass<ctl_adf_test_press, Play, Arg, Int>, 1},
    {1047, pass<ctl_adf_freq_outer_dec, Play, Arg>},
    {1048, pass<ctl_adf_freq_outer_inc, Play, Arg>},
    {1049, pass<ctl_adf_freq_middle_dec, Play, Arg>},
    {1050, pass<ctl_adf_freq_middle_inc, Play, Arg>},
    {1051, pass<adf_units_step, Arg, Const<-1>>},
    {1052, pass<adf_units_step, Arg, Const<1>>},
    {1053, pass<adf_tenths_step, Arg, Const<-1>>},
    {1054, pass<adf_tenths_step, Arg, Const<1>>},
    {1055, pass<ctl_adf_freq_outer_dec, Play, Arg>},
    {1056, pass<ctl_adf_freq_outer_inc, Play, Arg>},
    {1057, pass<ctl_adf_freq_middle_dec, Play, Arg>},
    {1058, pass<ctl_adf_freq_middle_inc, Play, Arg>},
    {1059, pass<ctl_adf_freq_inner_dec, Play, Arg>},
    {1060, pass<ctl_adf_freq_inner_inc, Play, Arg>},
    {1061, pass<ctl_adf_freq_outer_dec, Play, Arg>, 1},
    {1062, pass<ctl_adf_freq_outer_inc, Play, Arg>, 1},
    {1063, pass<ctl_adf_freq_middle_dec, Play, Arg>, 1},
    {1064, pass<ctl_adf_freq_middle_inc, Play, Arg>, 1},
    {1065, pass<adf_units_step, Arg, Const<-1>>, 1},
    {1066, pass<adf_units_step, Arg, Const<1>>, 1},
    {1067, pass<adf_tenths_step, Arg, Const<-1>>, 1},
    {1068, pass<adf_tenths_step, Arg, Const<1>>, 1},
    {1069, pass<ctl_adf_freq_outer_dec, Play, Arg>, 1},
    {1070, pass<ctl_adf_freq_outer_inc, Play, Arg>, 1},
    {1071, pass<ctl_adf_freq_middle_dec, Play, Arg>, 1},
    {1072, pass<ctl_adf_freq_middle_inc, Play, Arg>, 1},
    {1073, pass<ctl_adf_freq_inner_dec, Play, Arg>, 1},
    {1074, pass<ctl_adf_freq_inner_inc, Play, Arg>, 1},
    {1105, pass<ctl_xpdr_mode_dec, Play>},
    {1106, pass<ctl_xpdr_mode_inc, Play>},
    {1107, pass<xpdr_mode_set, Play, Int>},
    {1108, pass<ctl_xpdr_test_press, Play, Int>},
    {1109, pass<ctl_xpdr_ident_press, Play, Int>},
    {1110, pass<xpdr_atc_toggle, Play>},
    {1111, pass<ctl_xpdr_atc_set, Play, Int>},
    {1112, pass<xpdr_alt_source_toggle, Play>},
    {1113, pass<ctl_xpdr_alt_source_set, Play, Int>},
    {1114, pass<ctl_xpdr_airspace_dec, Play>},
    {1115, pass<ctl_xpdr_airspace_inc, Play>},
    {1116, pass<xpdr_airspace_set, Play, Int>},
    {1117, pass<ctl_xpdr_reply_dec, Play>},
    {1118, pass<ctl_xpdr_reply_inc, Play>},
    {1119, pass<xpdr_reply_set, Play, Int>},
    {1120, 1127, pass<xpdr_key_digit, Play, Int, Index>},
    {1128, pass<ctl_xpdr_key_clr, Play, Int>},
    {1129, pass<ctl_wxr_system_control_toggle, Play>},
    {1130, pass<ctl_wxr_system_control_set, Play, Int>},
    {1131, pass<ctl_wxr_mode_dec, Play, Arg>},
    {1132, pass<ctl_wxr_mode_inc, Play, Arg>},
    {1133, pass<ctl_wxr_mode_set, Play, Arg, Int2>},
    {1134, pass<ctl_wxr_mode_dec, Play, Arg>, 1},
    {1135, pass<ctl_wxr_mode_inc, Play, Arg>, 1},
    {1136, pass<ctl_wxr_mode_set, Play, Arg, Int2>, 1},
    {1137, pass<ctl_wxr_gain_dec, Play, Arg>},
    {1138, pass<ctl_wxr_gain_inc, Play, Arg>},
    {1139, pass<ctl_wxr_gain_set, Play, Arg, Int2>},
    {1140, pass<ctl_wxr_gain_dec, Play, Arg>, 1},
    {1141, pass<ctl_wxr_gain_inc, Play, Arg>, 1},
    {1142, pass<ctl_wxr_gain_set, Play, Arg, Int2>, 1},
    {1143, pass<ctl_wxr_alt_dec, Play, Arg>},
    {1144, pass<ctl_wxr_alt_inc, Play, Arg>},
    {1145, pass<wxr_alt_set, Arg, Value2>},
    {1146, pass<ctl_wxr_alt_dec, Play, Arg>, 1},
    {1147, pass<ctl_wxr_alt_inc, Play, Arg>, 1},
    {1148, pass<wxr_alt_set, Arg, Value2>, 1},
};
// Keeps the rows sorted by id at build time. A trailing 1 in a row is the Arg for side 1, and rows
// without it act on side 0: 1039 steps the mode of ADF 1 and 1043 that of ADF 2. Each ADF has
// fourteen knob ids, so 1053 and 1067 are the same tenths step on either side. Its outer and
// middle handlers appear twice, eight ids apart, while the units and tenths ids are silent and the
// inner knob ids sound and carry. For the digit keys Index counts from the first id, so 1123 is
// digit 3.
static_assert(rows_in_order(kAdfXpdrWxrCommands));

}  // namespace

// Here value2 does matter: the radar's mode and gain sets read it through Int2 and its alt sets
// through Value2. The system control set, 1130, takes Int instead, like the ADF and transponder
// sets, so a caller must put the number in the right argument for the id.
void adf_xpdr_wxr_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kAdfXpdrWxrCommands, id, play, value, value2);
}
