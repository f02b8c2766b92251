// What the yaw damper switch and the trim switches do to the flight control models.
#pragma once

// The yaw damper switched on: it cannot trip off for a second.
void yaw_damper_switched_on();
// An electric trim step was sent: the trim counts as moving for six updates.
void trim_elec_motion_start();
// A trim switch press from the virtual cockpit turns the trim wheel.
void trim_wheel_pressed();
