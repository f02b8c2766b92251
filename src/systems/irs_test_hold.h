// The ADIRU self-test as the head-up guidance computer reads it: while the test gives its test position, the
// IRS of that side shows the test heading and a navigating state.
#pragma once

constexpr double kIrsTestHeading = 15.0;

// Called by the HGS data step, before it reads the IRS, each update the side's self-test lasts.
void irs_test_hold(int side);
