// Electrical metering display and maintenance page: the DC and AC meter digits, the two-line display and
// the stored-fault page behind the ELEC maintenance button.
#pragma once
#include <cstdint>

// Two lines of 13 characters (0..12, 13..25); the byte after them stays 0 for readers that want a text.
extern char g_elec_display[27];
// The frame's name for the same display.
extern char (&g_elec_maint_text)[27];

// Meter digits: 0..9 a digit, 10 blank, 11 minus.
constexpr int kDigitBlank = 10;
constexpr int kDigitMinus = 11;
extern int32_t g_dc_amps_digit[4];    // sign slot, hundreds, tens, units
extern int32_t g_dc_volts_digit[2];
extern int32_t g_ac_freq_digit[3];
extern int32_t g_ac_amps_digit[3];
extern int32_t g_ac_volts_digit[3];

// The maintenance page: the meters, six display test steps one after the other, then the stored faults.
enum class ElecMaintState : int32_t {
    kMeters = 0,
    kDisplayTest1 = 1,
    kDisplayTest2 = 2,
    kDisplayTest3 = 3,
    kDisplayTest4 = 4,
    kDisplayTest5 = 5,
    kDisplayTest6 = 6,
    kNoFaults = 7,
    kBrowsing = 8,
    kClearPrompt = 9,
    kClearing = 10,
    kCleared = 11,
    kBlank = 12,
};
extern ElecMaintState g_elec_maint_state;
extern int32_t g_elec_maint_press_timer;   // double-press window, -1 idle
extern int32_t g_elec_maint_countdown;
extern int32_t g_elec_maint_hold;

struct ElecFault {
    int32_t code;   // 2 BAT CHGR, 3 AUX BAT CHGR, 4 STAT INV, 5 SPCU
    ElecFault* next;   // older
    ElecFault* previous;
};
extern ElecFault* g_elec_fault_head;   // newest first
extern ElecFault* g_elec_fault_cursor;
