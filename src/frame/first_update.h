// The first-update set-up: options, magnetic variation, the variant's aircraft.cfg, the livery, the start state.
#pragma once
#include <cstdint>

#include "state/ini_doc.h"
#include "platform/win.h"

void first_update_setup();
// The variant's aircraft.cfg path (empty for a variant outside 0..4).
void aircraft_cfg_path(int32_t variant, char* out, uint32_t size);
// The number N of the first "fltsim.N" section whose title is the title or whose ui_type is the title in
// double quotes; the search ends at the first section without a title. -1 when none matches.
int32_t find_livery_section(IniNode* cfg, const char* title);
// The livery option file "<add-on>\MyConfig\<name>.ini"; false when the name is empty or is not a plain
// file name (a path separator, a drive or "..").
bool myconfig_path(const char* name, char* out, uint32_t size);
