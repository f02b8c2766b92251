// The PFD's elements in their drawing order; each draws with the call's kit and prepared values.
#pragma once
#include "displays/pfd/pfd_kit.h"
#include "displays/pfd/pfd_sources.h"

// The sphere, pitch scale, roll pointer and slip, then (inside the pitch window) the flight path vector, the
// pitch limit and the TCAS zones; the roll scale, index and aircraft symbol; the flight director, the AOA dial,
// the roll-recovery arrow and the FPV and FD flags.
void pfd_draw_attitude(PfdKit& k, const PfdSources& p);
// The speed tape with its bars, bugs and readouts, and the texts below and beside it.
void pfd_draw_speed(PfdKit& k, const PfdSources& p);
// The altitude tape, its readouts, minimums and baro setting, and the vertical speed indicator.
void pfd_draw_altitude(PfdKit& k, const PfdSources& p);
// The heading scale with the selected heading, track and MAG/TRU, and the comparison and source flags.
void pfd_draw_heading(PfdKit& k, const PfdSources& p);
// The deviation scales, rising runway, approach source block, G/S and LOC flags, radio altitude and markers.
void pfd_draw_approach_information(PfdKit& k, const PfdSources& p);
// The flight mode annunciations, the autopilot status and CWS.
void pfd_draw_mode_annunciations(PfdKit& k, const PfdSources& p);
// The VOR or ADF blocks in the lower corners and the ground speed, true airspeed and wind block.
void pfd_draw_radio_blocks(PfdKit& k, const PfdSources& p);
// The one warning message by priority.
void pfd_draw_warnings(PfdKit& k, const PfdSources& p);
// The format-3 copy of the flight information panel in the strip above the PFD.
void pfd_draw_info_strip(PfdKit& k, const PfdSources& p);
