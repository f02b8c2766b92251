// The autopilot's engagement and disconnect as the crew asks for them: the CMD and CWS buttons, the flight
// director switches, the disengage bar, the control-wheel and thrust-lever disconnect buttons, the trim
// switches and the TO/GA switches. The controls click and gate; the rules and their codes are here.
#pragma once
#include <cstdint>

// LAND 3 or LAND 2 shown: an autoland in progress, which trim events and the TO/GA rules leave engaged.
bool autoland_shown();
// The captain's radio altitude when valid with the captain's instruments usable, else the first officer's.
bool valid_radio_altitude(double* feet);

// A CMD or CWS button of a channel (0 A, 1 B) going down clears the channel's last disconnect reason.
void afds_cmd_button_down(int channel);
void afds_cws_button_down(int channel);
// A powered CMD press: disengages an engaged channel alone, else engages it by the modes in force. True when
// it took the channel out of takeoff with a V2 known: the MCP speed then goes to V2 + 20 and
// afds_master_if_alone follows.
bool afds_cmd_press(int channel);
// The channel becomes the master when it is the only one engaged.
void afds_master_if_alone(int channel);
// A powered CWS press: disengages an engaged CWS, else engages it over any CMD channel.
void afds_cws_press(int channel);
// The F/D switch of a side (0 L, 1 R) flipped. True when the switch came on on the ground with its FCC
// powered: the takeoff director is up and the flight phase goes to takeoff.
bool afds_fd_switch_toggle(int side);

void afds_disengage_bar_up();      // silences the disconnect aural
void afds_disengage_bar_down();    // warns if engaged and clears every channel (reason 1411)
// The control-wheel disconnect: disengages with reason 1415, or silences a warning already given.
void afds_ap_disconnect();
// The simulator's autopilot master off: the request and its timer, the warning and the disconnect.
void afds_ap_master_disconnect();
// The control-wheel trim switch's autopilot disengage: warns and clears every engage flag, recording the
// last-action code (1200, 1201, 1416, 1417); CMD stays in an autoland.
void afds_trim_disengage(int32_t code);

void at_disconnect_warning_raise();     // both A/T disconnect lights flash, unless both FCCs are inoperative
void at_disconnect_warning_silence();   // a second press puts the flashing lights out
void at_disconnect_lights_reset();
// The A/P reset light: a steady light goes out; a flashing one stays until the aural's play ends.
void ap_disconnect_lights_reset();

// What a TO/GA press did, for the thrust and route values the controls keep.
enum class TogaPress : int32_t {
    kLockedOut,         // a press within the lockout: nothing happened
    kNone,              // neither the takeoff nor a go-around took
    kTakeoff,
    kGoAroundOnGround,  // a go-around from a dual-channel approach after touchdown
    kGoAroundInAir,
};
// The TO/GA switch logic of the autoflight modes: the lockout, then the takeoff or go-around engagement.
TogaPress afds_toga_press();
