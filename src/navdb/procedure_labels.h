// Labels of procedure legs that end without a fix: "(5000)", "(FL190)", "(ABC-13)", "(ABC045)", "(INTC)",
// "(VECTOR)", written into the leg's fix ident.
#pragma once
#include <cstdint>

#include "navdb/procedures.h"

// For navaid labels the leg's navaid text (an ident, or a frequency) is resolved in g_navaids, nearest to
// `reference` first; out_navaid is its index, or -1.
void procedure_leg_label(ProcedureLeg* leg, const LatLon* reference, int32_t* out_navaid);
