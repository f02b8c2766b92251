// PUSHBACK (the towing lever pin, the distance, turn and angle, START NOW / STOP NOW) and GROUND SUPPORT (the
// vehicles, chocks, resets, bottles, pins, cones, covers and radome in four sub-pages). Both show the unit's
// copy of the manager block and offer only what the module's image of the live block allows.
#pragma once

struct EfbSimMenuTools;
struct EfbUnit;

void efb_draw_pushback(const EfbSimMenuTools& k, EfbUnit& u);
void efb_draw_ground_support(const EfbSimMenuTools& k, EfbUnit& u);
