// Predictive windshear from the weather program's report, and the radar self-test's aurals; both run inside
// the weather radar step each active frame.
#pragma once
#include <cstdint>

#include "surveillance/pws_records.h"

// The weather program's windshear report; NaN for a value it does not give.
struct PwsReport {
    double latitude, longitude, range;
};

// The report, the phase, the level with its inhibit windows, and the alert with its display selections.
void pws_evaluate(bool active, const PwsReport& report);
// The self-test's sequence, then the alert's repeating aurals.
void pws_sequence_and_aurals(bool active);
// The weather display selected while the radar system is switched off starts the self-test.
void pws_test_start();
