// The autothrottle's thrust laws: holding a speed through the N1 its error asks for, and driving each lever
// toward an N1 at the rate the situation allows. autothrottle_modes and autothrottle_n1_targets are the
// autoflight step's (guidance_steps.h).
#pragma once

// Holds the target: knots, or a Mach number when knots is false.
void autothrottle_speed_cmd(double target, bool knots);
// The lever fraction per update that autothrottle_n1_targets moves a lever at toward its target N1.
double autothrottle_lever_rate(int engine, double target_n1);
// The N1 of one engine at the lever fraction, in the present flight condition.
double at_n1_from_lever(double lever);
