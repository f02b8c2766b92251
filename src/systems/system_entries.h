// What the avionics and the companion links change in the aircraft systems' records, each by the rule of the
// system that keeps them; each is defined beside its system's records.
#pragma once

// The ground crew refills the crew oxygen bottle.
void oxygen_refill();
// The autothrottle drove the thrust lever to a forward position (0 idle .. 1 full).
void thrust_lever_driven(int engine, double position);
