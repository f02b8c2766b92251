#include "controls/bus/command_bus.h"
#include "controls/bus/panel_commands.h"
#include "gauges/isfd_gauge.h"

void isfd_command(int32_t id, double play_field, double value, double) {
    uint8_t play = command_play_flag(play_field);
    int32_t v = command_int(value);
    switch (id) {
    case 979: isfd_app_press(play, v); break;
    case 980: isfd_baro_unit_press(play, v); break;
    case 981: isfd_att_rst_press(play, v); break;
    case 982: isfd_bright_down_press(play, v); break;
    case 983: isfd_bright_up_press(play, v); break;
    case 984: isfd_baro_dec(play); break;
    case 985: isfd_baro_inc(play); break;
    case 986: isfd_std_press(play, v); break;
    default: break;
    }
}
