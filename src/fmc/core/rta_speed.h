// The speed the required time of arrival plans with.
#pragma once

// True airspeed (kt) of a Mach number at a pressure altitude in the standard atmosphere.
double rta_mach_tas(double mach, double altitude_ft);
