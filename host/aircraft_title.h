// The aircraft the simulator loaded the panel for, and the title it names it by: the panel's System gauge
// picks the variant's folder, whose aircraft.cfg lists the liveries; the simulator loads the first.
#pragma once
#include <string>

#include "host/panel_file.h"

namespace host {

// The variant's folder under SimObjects/Airplanes: from the first System gauge whose parameter names one
// (NORMAL_8200, VC_8 and the like), the 737-8's otherwise, as the module's own variant starts.
std::string panel_aircraft_folder(const Panel& panel);
// The folder's aircraft.cfg under the Documents folder.
std::string aircraft_cfg_path(const std::string& documents_dir, const std::string& folder);
// The title of the first [fltsim.N] section of the folder's aircraft.cfg under the Documents folder; empty
// when the file or the title is missing.
std::string aircraft_cfg_title(const std::string& documents_dir, const std::string& folder);

}  // namespace host
