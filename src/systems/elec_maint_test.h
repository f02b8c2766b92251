// The electrical maintenance test position, as the metering step and the panel's maintenance button take it.
#pragma once

// The maintenance page answers only on the ground with both meter selectors at TEST.
bool elec_maint_test_position();
