// What the APU switch and the fire protection do to the APU model's run state.
#pragma once

// The start rule, the switch at ON or START (`at_start`): a cooling-down APU runs on at once, a stopped one
// below 7 percent begins a start at START.
void apu_start(bool at_start);
// The shutdown rule of the switch going OFF: a running APU cools down first.
void apu_switch_off();
// The fire shutdown: an APU not off stops at once and its LOW OIL PRESSURE window starts. The next start
// shows the EGT start peak. Returns whether the APU was not off.
bool apu_shutdown();
// The switch went to START: a cold APU waits nine seconds before it begins its start.
void apu_start_delay_arm();
// A saved switch position: ON or START finds the APU running at speed and temperature, OFF finds it stopped,
// cold and with its inlet door shut.
void apu_restore(bool running);
