// The MENU group's pages (group 10): MENU, HGS DATA, HGS MODES, the simulator menu and its SAVE and LOAD.
#pragma once
#include <cstdint>

enum MenuSubpage : int32_t { kMenuMain = 0, kMenuHgsData, kMenuHgsModes, kMenuSim, kMenuSave, kMenuLoad };

// The HGS runway length as HGS DATA shows it: feet, or whole metres (rounded) without the UNIT option.
int32_t hgs_length_shown();
