// The flight information panel's texts and HGS annunciations, made from the records of the moment; the wide
// panel and the half-width PFD's strip draw them.
#pragma once
#include <cstdint>

// Every text of the panel, each formatted into its own bounded buffer whatever the tokens and records hold.
struct InfoTexts {
    char flight[16], xpdr[16], selcal[16], tail[16], time[24], date[24], elapsed[24], chrono[24];
    bool chrono_running;
    int32_t chrono_seconds;   // of the minute, for the hand
};

// The HGS annunciations: the centre column's three rows and the caution and warning of the right column, as
// constant texts.
struct HgsTexts {
    const char *row2, *caution, *warning;
    bool aiii, ro_arm, row2_boxed, warning_boxed;
};

InfoTexts pfd_info_texts(int32_t side);
HgsTexts pfd_hgs_texts();
