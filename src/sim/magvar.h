// Magnetic variation from the simulator's world grid (magdec.bgl), read once on the first update.
// magnetic = true + magvar_at(p); true = magnetic - magvar_at(p) (positive for a westerly variation).
#pragma once
#include "base/geodesy.h"

constexpr int kMagvarColumns = 360;   // longitude 0..359 east (180..359 are -180..-1)
constexpr int kMagvarRows = 181;      // latitude -90..90

// Degrees in the file's sign (east positive).
extern float g_magvar_grid[kMagvarColumns][kMagvarRows];

double magvar_at(const LatLon* p);
void load_magvar_grid();
