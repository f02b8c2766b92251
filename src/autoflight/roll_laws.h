// The inner roll laws every lateral mode flies through: the bank servo, the heading law and control wheel
// steering. Each sends the aileron axis while an autopilot flies and writes the flight director's roll
// command; positive bank is left wing down, and a heading to the right asks for negative bank.
#pragma once

// Holds the commanded bank (degrees) by integrating the aileron command.
void aileron_cmd(double bank);
// Holds the commanded bank (degrees) within the limit, moving the aileron from where it stands as the
// heading law does, so that the two may follow each other from one update to the next.
void roll_cmd_bank(double bank, double limit);
// Turns to and holds the heading (degrees, any value) within the bank limit (degrees).
void roll_cmd_heading_select(double heading, double limit);
// Follows the pilot's roll, then holds the bank, or rolls wings level and holds the heading.
void roll_cmd_wheel_steering();
