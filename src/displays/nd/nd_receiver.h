// A NAV receiver as the ND's radio elements read it: the mirror's tokens and the radio step's records, with the
// station ident narrowed to safe text.
#pragma once
#include <cstdint>

namespace nd {

struct Receiver {
    int32_t n;   // 0 receiver 1, 1 receiver 2
    uint32_t freq;
    char ident[16];
    double signal, bearing;
    int32_t course;
    double needle;
    uint32_t sign_word, code;
    double gs_needle, gs_available;
    int32_t to_from, status, timer, dev_test;
    bool loc_inhibit, gs_inhibit, ils;

    bool localizer_bit() const { return (code & 0x80u) != 0; }
    bool dme_bit() const { return (code & 0x01u) != 0; }
    bool receiving() const { return status == 3 && timer <= 0; }
    bool available() const { return status != 0 && timer <= 702; }
    bool test_shows() const { return timer >= 343 && timer <= 702; }
};

Receiver nav_receiver(int32_t n);

}  // namespace nd
