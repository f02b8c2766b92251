#include "controls/radios/adf_panel.h"
#include "controls/bus/command_values.h"
#include "controls/bus/panel_commands.h"
#include "controls/panel_switches.h"
#include "controls/radios/transponder_panel.h"
#include "controls/radios/wxr_panel.h"

namespace {

// ADF ids relative to the panel's block: ADF 1 from 1039, ADF 2 from 1043 (mode and TEST) and 1061 (knobs).
void adf_command(int32_t id, uint8_t play, int32_t v) {
    switch (id) {
        case 1036: return ctl_adf_tone_dec(play);
        case 1037: return ctl_adf_tone_inc(play);
        case 1038: position_set(ADF_Tone_Switch_Status, v, 2, play, "SelectorSmall"); return;
        default: break;
    }
    if (id >= 1039 && id <= 1046) {
        const int32_t side = id >= 1043 ? 1 : 0;
        switch ((id - 1039) % 4) {
            case 0: return ctl_adf_mode_dec(play, side);
            case 1: return ctl_adf_mode_inc(play, side);
            case 2: return ctl_adf_mode_set(play, side, v);
            default: return ctl_adf_test_press(play, side, v);
        }
    }
    const int32_t side = id >= 1061 ? 1 : 0;
    switch (id - 1047 - 14 * side) {
        case 0:
        case 8: return ctl_adf_freq_outer_dec(play, side);
        case 1:
        case 9: return ctl_adf_freq_outer_inc(play, side);
        case 2:
        case 10: return ctl_adf_freq_middle_dec(play, side);
        case 3:
        case 11: return ctl_adf_freq_middle_inc(play, side);
        case 4: return adf_units_step(side, -1);
        case 5: return adf_units_step(side, +1);
        case 6: return adf_tenths_step(side, -1);
        case 7: return adf_tenths_step(side, +1);
        case 12: return ctl_adf_freq_inner_dec(play, side);
        case 13: return ctl_adf_freq_inner_inc(play, side);
        default: return;
    }
}

void flip(uint8_t& state, uint8_t play) { toggle_switch(state, play, "TransponderAtcALTSwitch", "TransponderAtcALTSwitch"); }

void xpdr_command(int32_t id, uint8_t play, int32_t v) {
    using Key = void (*)(uint8_t, int32_t);
    static constexpr Key kDigits[8] = {ctl_xpdr_key_0, ctl_xpdr_key_1, ctl_xpdr_key_2, ctl_xpdr_key_3,
                                       ctl_xpdr_key_4, ctl_xpdr_key_5, ctl_xpdr_key_6, ctl_xpdr_key_7};
    if (id >= 1120 && id <= 1127) return kDigits[id - 1120](play, v);
    switch (id) {
        case 1105: return ctl_xpdr_mode_dec(play);
        case 1106: return ctl_xpdr_mode_inc(play);
        case 1107: position_set(Transponder_Mode_Switch_Status, v, 3, play, "TransponderModeKnobSelect"); return;
        case 1108: return ctl_xpdr_test_press(play, v);
        case 1109: return ctl_xpdr_ident_press(play, v);
        case 1110: return flip(Transponder_Selector_Status, play);
        case 1111: return ctl_xpdr_atc_set(play, v);
        case 1112: return flip(Transponder_Alt_Source_Selector_Status, play);
        case 1113: return ctl_xpdr_alt_source_set(play, v);
        case 1114: return ctl_xpdr_airspace_dec(play);
        case 1115: return ctl_xpdr_airspace_inc(play);
        case 1116:
            position_set(Transponder_TCAS_Airspace_Selector_Status, v, 2, play, "TransponderAtcALTSwitch");
            return;
        case 1117: return ctl_xpdr_reply_dec(play);
        case 1118: return ctl_xpdr_reply_inc(play);
        case 1119: position_set(Transponder_Reply_Selector_Status, v, 2, play, "TransponderAtcALTSwitch"); return;
        case 1128: return ctl_xpdr_key_clr(play, v);
        default: return;
    }
}

// The radar's set ids carry their value in the second value.
void wxr_command(int32_t id, uint8_t play, int32_t v, double value2) {
    if (id == 1129) return ctl_wxr_system_control_toggle(play);
    if (id == 1130) return ctl_wxr_system_control_set(play, v);
    const int32_t v2 = command_int(value2);
    if (id <= 1136) {
        const int32_t side = id >= 1134 ? 1 : 0;
        switch ((id - 1131) % 3) {
            case 0: return ctl_wxr_mode_dec(play, side);
            case 1: return ctl_wxr_mode_inc(play, side);
            default: return ctl_wxr_mode_set(play, side, v2);
        }
    }
    if (id <= 1142) {
        const int32_t side = id >= 1140 ? 1 : 0;
        switch ((id - 1137) % 3) {
            case 0: return ctl_wxr_gain_dec(play, side);
            case 1: return ctl_wxr_gain_inc(play, side);
            default: return ctl_wxr_gain_set(play, side, v2);
        }
    }
    const int32_t side = id >= 1146 ? 1 : 0;
    switch ((id - 1143) % 3) {
        case 0: return ctl_wxr_alt_dec(play, side);
        case 1: return ctl_wxr_alt_inc(play, side);
        default: return wxr_alt_set(side, value2);
    }
}

}  // namespace

void adf_xpdr_wxr_panel_command(int32_t id, double play_field, double value, double value2) {
    const uint8_t play = command_play_flag(play_field);
    const int32_t v = command_int(value);
    if (id >= 1036 && id <= 1074) return adf_command(id, play, v);
    if (id >= 1105 && id <= 1128) return xpdr_command(id, play, v);
    if (id >= 1129 && id <= 1148) return wxr_command(id, play, v, value2);
}
