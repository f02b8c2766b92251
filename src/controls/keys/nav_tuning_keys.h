// The simulator's NAV radio key events: a NAV radio tuned from outside ends the FMC's own tuning of it.
#pragma once

struct SimKeyEvent;

void nav_tuning_key_event(const SimKeyEvent& e);
