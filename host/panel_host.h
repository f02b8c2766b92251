// The module as the simulator holds it: the loaded library, its linkage and the installed gauge instances.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "host/panel_file.h"
#include "platform/gauge.h"

namespace host {

struct GaugeInstance {
    plat::GaugeHeader header;      // the instance's own copy of the module's header
    // The instance's copy of the module's element chain (one element of the gauge's size when the header
    // names none); elements with a size get a surface, scaled by the instance's width over the design width.
    std::vector<plat::GaugeElement> elements;
    bool system;                   // the System gauge: no element, serviced first
    std::string parameter;
    std::string name;
    int32_t w, h;                  // on the panel, pixels
};

struct LoadedModule {
    plat::ModuleLinkage* linkage;
    plat::ImportTableRecord* imports;
    std::deque<GaugeInstance> instances;   // stable addresses: the module keeps header pointers
};
extern LoadedModule g_module;

constexpr const char* kSystemGaugeName = "System";

// dlopen, the linkage checks and the gauge API hand-over; false with a message on stderr.
bool module_load(const char* path);
// Installs every gauge line of the panel (query, install, initialise); false with the line of the first
// gauge the module does not have.
bool module_install_panel(const Panel& panel, ParseError* error);
// Calls the callback of every instance with that service: System instances first, then the rest in panel
// order; pre-draw goes to drawing gauges only.
void module_service(int32_t service_id);
// Kill routines, element surfaces released, then the module's deinit.
void module_unload();

}  // namespace host
