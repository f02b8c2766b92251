// The NAV and ADF receiver values the PFD's approach information and radio blocks show, read once per element
// from the mirror's tokens and the radio step's records, with the station idents narrowed to safe text.
#pragma once
#include <cstdint>

struct PfdNavReceiver {
    int32_t n;              // 0 receiver 1, 1 receiver 2
    uint32_t freq;          // BCD, four digits after the leading 1
    char ident[16];
    double signal;
    int32_t course;         // degrees
    double needle, gs_needle, gs_flag;
    uint32_t flags, code;   // flag word (bit 2 back course), station code (bit 0 DME, bit 7 localizer)
    double dme;             // NM
    int32_t status, test_timer, dev_test;
    bool ils;               // tuned to a valid ILS frequency

    bool dme_bit() const { return (code & 0x01u) != 0; }
    bool localizer_bit() const { return (code & 0x80u) != 0; }
    // The NAV test's forced deflection: +hi within 495..548, -hi within 549..602.
    bool test_deflection(double hi, double* d) const;
};

PfdNavReceiver pfd_nav_receiver(int32_t n);
bool pfd_dme_failed(int32_t n);
// The DME test shows dashes on both receivers.
bool pfd_dme_dashed();
