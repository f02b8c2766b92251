/*
 * Loads the module's library, trades function tables with it and drives its gauges through the
 * routines in their headers. module_load must succeed first, since it fills the g_module that the
 * other functions work on. module_install_panel then builds one GaugeInstance for each panel line,
 * module_service passes service ids to their callbacks, and module_unload winds everything down.
 */
#include "host/panel_host.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

#include "host/gauge_api.h"
#include "host/sim_state.h"
#include "platform/gfx.h"

namespace host {

LoadedModule g_module{};

namespace {

constexpr size_t kLinkageSlots = sizeof(plat::ModuleLinkage::gauges) / sizeof(plat::ModuleLinkage::gauges[0]);

// Gives the module's own header, which installing copies; the list ends at its first null entry or
// at the array's length.
const plat::GaugeHeader* find_header(const std::string& name) {
    for (size_t i = 0; i < kLinkageSlots && g_module.linkage->gauges[i]; ++i) {
        const plat::GaugeHeader* h = g_module.linkage->gauges[i];
        if (h->name && name == h->name) return h;
    }
    return nullptr;
}

int32_t scaled(int32_t design, double scale) {
    int32_t v = static_cast<int32_t>(design * scale + 0.5);
    return v < 1 ? 1 : v;
}

// Copies the module's element chain into the instance and gives sized elements a surface. The
// scale comes from the width and is used for the height too: a 400x300 element of a 400 wide
// design shown 200 wide becomes 200x150.
void make_elements(GaugeInstance& g, const PanelGauge& pg) {
    for (const plat::GaugeElement* t = g.header.element; t; t = t->child) g.elements.push_back(*t);
    if (g.elements.empty()) g.elements.push_back(plat::GaugeElement{nullptr, pg.w, pg.h});
    double scale = g.header.size_x ? double(pg.w) / g.header.size_x : 1.0;
    bool templated = g.header.element != nullptr;
    for (size_t i = 0; i < g.elements.size(); ++i) {
        plat::GaugeElement& e = g.elements[i];
        // Relinked only after the vector has stopped growing, since growth could move the
        // elements. Elements without a size stay in the chain.
        e.child = i + 1 < g.elements.size() ? &g.elements[i + 1] : nullptr;
        e.image_flags = 0;
        if (e.width <= 0 || e.height <= 0) continue;
        if (templated) e.width = scaled(e.width, scale), e.height = scaled(e.height, scale);
        e.dc = plat::gfx::create_surface_dc(e.width, e.height);
    }
    g.header.element = &g.elements[0];
}

void call(GaugeInstance& g, int32_t service_id) {
    if (g.header.gauge_callback) g.header.gauge_callback(&g.header, service_id, 0);
}

}  // namespace

bool module_load(const char* path) {
    // RTLD_NOW makes an unresolved function fail here, with a message, instead of at its first
    // call.
    void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "jexa-sim: cannot load %s: %s\n", path, dlerror());
        return false;
    }
    auto* linkage = static_cast<plat::ModuleLinkage*>(dlsym(lib, "Linkage"));
    auto* imports = static_cast<plat::ImportTableRecord*>(dlsym(lib, "ImportTable"));
    if (!linkage || !imports) {
        std::fprintf(stderr, "jexa-sim: %s exports no Linkage or ImportTable\n", path);
        dlclose(lib);
        return false;
    }
    if (imports->entries[0].id != plat::kPanelsImportId) {
        std::fprintf(stderr, "jexa-sim: %s: import entry 0 has id 0x%X, not the panels' 0x%X\n", path,
                     imports->entries[0].id, plat::kPanelsImportId);
        dlclose(lib);
        return false;
    }
    g_module.linkage = linkage;
    g_module.imports = imports;
    // Set before module_init so that the module can already call the gauge API there.
    imports->entries[0].table = &g_gauge_api;
    if (linkage->module_init) linkage->module_init();
    return true;
}

// On a missing gauge, the instances installed before it stay in g_module.
bool module_install_panel(const Panel& panel, ParseError* error) {
    for (const PanelGauge& pg : panel.gauges) {
        const plat::GaugeHeader* h = find_header(pg.name);
        if (!h) {
            error->line = pg.line;
            error->message = "the module has no gauge " + pg.name;
            return false;
        }
        GaugeInstance& g = g_module.instances.emplace_back();
        g.header = *h;
        g.system = pg.name == kSystemGaugeName;
        g.parameter = pg.parameter;
        const PanelWindow& w = panel.windows[pg.window];
        g.header.window_ident = w.virtual_cockpit ? 0 : w.ident;
        // Points into the instance's own string, which stays put because the deque does not move
        // its elements.
        const char* parameters = pg.has_parameter ? g.parameter.c_str() : nullptr;
        g.header.parameters = parameters;
        g.name = pg.name;
        g.w = pg.w;
        g.h = pg.h;
        if (g.system)
            g.header.element = nullptr;
        else
            make_elements(g, pg);
        // The routines get the instance's header, so ident, parameters and elements have to be
        // filled in by now.
        if (g.header.query_routine) g.header.query_routine(&g.header);
        if (g.header.install_routine) g.header.install_routine(&g.header, parameters);
        if (g.header.initialize_routine) g.header.initialize_routine(&g.header);
    }
    return true;
}

void module_service(int32_t service_id) {
    // System instances get each service id here, pre-draw included.
    for (GaugeInstance& g : g_module.instances)
        if (g.system) call(g, service_id);
    if (service_id == plat::kServicePreDraw) {
        for (GaugeInstance& g : g_module.instances)
            if (!g.system && !g.elements.empty()) call(g, service_id);
        return;
    }
    for (GaugeInstance& g : g_module.instances)
        if (!g.system) call(g, service_id);
}

void module_unload() {
    // Kill routines and deinit run while the surfaces still exist.
    for (GaugeInstance& g : g_module.instances)
        if (g.header.kill_routine) g.header.kill_routine(&g.header);
    if (g_module.linkage && g_module.linkage->module_deinit) g_module.linkage->module_deinit();
    // The module's threads may still look at their element until deinit has joined them.
    for (GaugeInstance& g : g_module.instances)
        for (plat::GaugeElement& e : g.elements) {
            plat::gfx::delete_dc(static_cast<plat::gfx::Dc>(e.dc));
            // A null dc makes panel_snapshot skip the element.
            e.dc = nullptr;
        }
}

}  // namespace host
