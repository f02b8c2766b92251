// The values one PFD call prepares before it draws: the half's sides, the air data the tapes share and the
// attitude the sphere and its cues share.
#pragma once
#include <cstdint>

#include "systems/irs_model.h"

struct PfdSources {
    int32_t unit, half, format;
    int32_t s1, s2, s3;    // control-panel, display-source and IRS sides, each 0 or 1
    int32_t pilot;         // 0 for units 0 and 1, 1 for units 2 and 3
    int32_t fmc_side;      // the FMC whose data this half shows
    bool nav_rx;           // the NAV receiver flag of the display-source side
    double altitude;       // feet, of the control-panel side
    bool altitude_valid;
    double speed;          // the tape speed: knots, at least 45
    bool speed_valid;      // also clear above Mach 0.835
    double mach;
    IrsState irs_mode;   // navigating also through the self-test's test position
    bool map_mode;
    double bank;           // rounded down to 0.1 degree toward zero, -180..180, positive left wing down
    double bank_raw;       // unrounded, -180..180
    double pitch;          // positive nose down
    bool attitude_valid;
    int32_t tick;          // the 18 Hz tick counter as the flash clock
};

PfdSources pfd_sources(int32_t unit, int32_t panel_side, int32_t source_side, int32_t irs_side, int32_t half,
                       int32_t format);
// The speed tape's position of a speed at tape speed s, with the PFD's y origin.
double pfd_speed_tape_y(double v, double s, double y0);
// The altitude tape's position of an altitude at tape altitude a.
double pfd_altitude_tape_y(double h, double a, double y0);
// The vertical speed scale's position of a vertical speed (ft/min, within +-6000), without y0.
double pfd_vsi_y(double v);
