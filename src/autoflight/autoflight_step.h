// The autoflight's per-update steps.
#pragma once

void update_alert_annunciators();
// The autoflight core, once an active update, after the alert annunciators and before the FMC core.
void autoflight_update();
// The guidance histories shift by one sample, newest first; not while paused, slewing or on the ground.
void afds_record_histories();
// The FMC speed schedule's result held within the Mach 0.82 limit and 340 kt, less the phase's margin.
double fmc_target_speed_limited(double result);
