// The approach guidance each side's autoflight may use, from the NAV receiver it listens to.
#pragma once

// Writes g_app_guidance_kind and g_app_guidance_valid (systems/nav_radios.h) per side from the receiver
// that the VHF NAV transfer switch gives the side: a GLS channel, an ILS frequency, else the FMC's computed
// final approach course with the option WithIAN once the route runway lookup found it (g_ian_available).
void update_nav_autotune();
