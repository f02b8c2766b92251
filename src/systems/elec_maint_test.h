// The electrical maintenance test position, as the metering step and the panel's maintenance button take it.
#pragma once

// The maintenance page answers only on the ground with both meter selectors at TEST.
bool elec_maint_test_position();
// One press of the maintenance button in the test position: the first press arms, the second opens the fault
// list (or the no-fault countdown); further presses step the list, then hold and end the page.
void elec_maint_test_button();
