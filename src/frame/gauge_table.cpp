/*
 * Presents the library to the simulator as a table of eighteen gauge headers and drives the module
 * from one of them, the System gauge. The exported Linkage leads to the headers; their routines
 * pass straight on to the gauge API, and their callbacks receive the service ids. The System
 * callback settles the cockpit mode first, starts the module on the first call it accepts, and
 * from then on turns services into graphics start, HUD drawing, the frame update and disconnect.
 * module_deinit shuts the module down if it was started.
 */
#include "frame/gauge_table.h"
#include "base/load_values.h"

#include <cstring>

#include "efb/efb.h"
#include "displays/du_surface_making.h"
#include "frame/graphics.h"
#include "gauges/cdu_gauges.h"
#include "gauges/display_gauges.h"
#include "gauges/gauge_parts.h"
#include "gauges/hud_efb_gauges.h"
#include "gauges/isfd_gauge.h"
#include "gauges/panel_gauges.h"
#include "frame/scheduler.h"
#include "frame/shutdown.h"
#include "frame/startup.h"
#include "platform/win.h"
#include "displays/display_lifecycle.h"
#include "displays/display_unit.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_housekeeping.h"
#include "sim/module_context_ops.h"
#include "sim/module_entry.h"

uint8_t g_map_count_started = 0;
plat::Thread g_map_count_thread = nullptr;

namespace {

// Each header routine only forwards the header to the simulator's gauge API.
void query_routine(plat::GaugeHeader* g) {
    // Both the API table and its entry are tested, here and in the six routines below, so a call
    // without them does nothing.
    if (g_panels && g_panels->gauge_query) g_panels->gauge_query(g);
}
void install_routine(plat::GaugeHeader* g, const char* parameters) {
    if (g_panels && g_panels->gauge_install) g_panels->gauge_install(g, parameters);
}
void initialize_routine(plat::GaugeHeader* g) {
    if (g_panels && g_panels->gauge_initialize) g_panels->gauge_initialize(g);
}
void update_routine(plat::GaugeHeader* g) {
    if (g_panels && g_panels->gauge_update) g_panels->gauge_update(g);
}
void generate_routine(plat::GaugeHeader* g) {
    if (g_panels && g_panels->gauge_generate) g_panels->gauge_generate(g);
}
void draw_routine(plat::GaugeHeader* g) {
    if (g_panels && g_panels->gauge_draw) g_panels->gauge_draw(g);
}
void kill_routine(plat::GaugeHeader* g) {
    if (g_panels && g_panels->gauge_kill) g_panels->gauge_kill(g);
}

// The seven forwarding routines are the same for every gauge; name, width and callback are what
// tell gauges apart. Fields not set here keep their value-initialised state.
constexpr plat::GaugeHeader header(const char* name, uint32_t width, plat::GaugeCallback callback) {
    plat::GaugeHeader h{};
    h.version = plat::kGaugeHeaderVersion;
    h.name = name;
    h.query_routine = query_routine;
    h.install_routine = install_routine;
    h.initialize_routine = initialize_routine;
    h.update_routine = update_routine;
    h.generate_routine = generate_routine;
    h.draw_routine = draw_routine;
    h.kill_routine = kill_routine;
    h.size_x = width;
    h.gauge_callback = callback;
    return h;
}

// A drawing gauge's header names its mouse rectangles and the template of its element chain.
constexpr plat::GaugeHeader drawing(plat::GaugeHeader h, DrawingGauge gauge) {
    const DrawingGaugeParts parts = drawing_gauge_parts(gauge);
    h.mouse_rect = parts.rects;
    h.element = parts.elements;
    return h;
}

// Linkage takes the address of each entry by index, so a gauge added here needs the array size and
// the pointer list there changed too. The THR and IFR entries of a CDU share that CDU's callback
// and one set of side parts.
plat::GaugeHeader g_gauge_headers[18] = {
    header("System", 32, system_gauge_callback),
    drawing(header("ND_CAPT", 700, display_gauge_callback), DrawingGauge::NdCapt),
    drawing(header("PFD_CAPT", 700, display_gauge_callback), DrawingGauge::PfdCapt),
    drawing(header("ND_FO", 700, display_gauge_callback), DrawingGauge::NdFo),
    drawing(header("PFD_FO", 700, display_gauge_callback), DrawingGauge::PfdFo),
    drawing(header("CDU1", 431, cdu1_gauge_callback), DrawingGauge::Cdu1),
    drawing(header("CDU2", 431, cdu2_gauge_callback), DrawingGauge::Cdu2),
    drawing(header("CDU1_THR", 285, cdu1_gauge_callback), DrawingGauge::Cdu1Side),
    drawing(header("CDU2_THR", 285, cdu2_gauge_callback), DrawingGauge::Cdu2Side),
    drawing(header("CDU1_IFR", 285, cdu1_gauge_callback), DrawingGauge::Cdu1Side),
    drawing(header("CDU2_IFR", 285, cdu2_gauge_callback), DrawingGauge::Cdu2Side),
    drawing(header("ISFD", 209, isfd_gauge_callback), DrawingGauge::Isfd),
    drawing(header("ScreenFrame", 882, frame_gauge_callback), DrawingGauge::ScreenFrame),
    drawing(header("HUD", 1000, hud_gauge_callback), DrawingGauge::Hud),
    drawing(header("EFB1", 567, efb_frame_gauge_callback), DrawingGauge::Efb1),
    drawing(header("EFB1_Screen", 447, efb1_screen_callback), DrawingGauge::Efb1Screen),
    drawing(header("EFB2", 567, efb_frame_gauge_callback), DrawingGauge::Efb2),
    drawing(header("EFB2_Screen", 447, efb2_screen_callback), DrawingGauge::Efb2Screen),
};

struct ParameterRow {
    const char* text;
    CockpitMode mode;
    int32_t variant;   // -1 leaves the variant unchanged
};
// A text must match a row in full: "VC_8" is not taken for "VC" but gives the virtual cockpit with
// variant 1.
constexpr ParameterRow kParameterRows[] = {
    {"VC", CockpitMode::kVirtualCockpit, -1},   {"VC_8", CockpitMode::kVirtualCockpit, 1},
    {"VC_8200", CockpitMode::kVirtualCockpit, 2}, {"NORMAL", CockpitMode::kPanel2D, -1},
    {"NORMAL_8", CockpitMode::kPanel2D, 1},       {"NORMAL_8200", CockpitMode::kPanel2D, 2},
};

// Returns a pointer into the constant table, valid for as long as the library is loaded, or null
// for a null or unlisted text. The comparison is case-sensitive.
const ParameterRow* classify(const char* parameter) {
    if (!parameter) return nullptr;
    for (const ParameterRow& row : kParameterRows)
        if (std::strcmp(row.text, parameter) == 0) return &row;
    return nullptr;
}

uint32_t map_count_thread(void*) {
    count_airport_map_files();
    return 0;
}

// The library's load and unload, as the loader reports them to a Windows DLL.
struct LibraryLifetime {
    // Runs while the library's static objects are built. Reason 1 is the Windows process-attach
    // code; dll_main ignores it and just stores the handle.
    LibraryLifetime() { dll_main(plat::this_module_handle(&g_module), 1, nullptr); }
};
LibraryLifetime s_library_lifetime;

}  // namespace

extern "C" {
// Exported with C linkage so that the name stays unmangled for the simulator's lookup. The header
// list ends with a null pointer, which must stay last.
__attribute__((visibility("default"))) plat::ModuleLinkage Linkage = {
    0x13,
    module_init,
    module_deinit,
    0,
    0,
    0x0900,
    {&g_gauge_headers[0], &g_gauge_headers[1], &g_gauge_headers[2], &g_gauge_headers[3], &g_gauge_headers[4],
     &g_gauge_headers[5], &g_gauge_headers[6], &g_gauge_headers[7], &g_gauge_headers[8], &g_gauge_headers[9],
     &g_gauge_headers[10], &g_gauge_headers[11], &g_gauge_headers[12], &g_gauge_headers[13], &g_gauge_headers[14],
     &g_gauge_headers[15], &g_gauge_headers[16], &g_gauge_headers[17], nullptr},
};
}

void dll_main(void* instance, uint32_t, void*) { module_handle_set(instance); }

void module_init() {}

// The ModuleEntry object lives until the function returns, so it spans the test of the started
// flag as well as the shutdown. Without a start there is nothing to undo and the call returns
// early.
void module_deinit() {
    ModuleEntry entry;
    if (!g_module_started) return;
    module_shutdown();
    module_mark_stopped();
}

// Called for each service of each System gauge instance; an instance whose parameter text is
// missing or unlisted is ignored before it can start anything.
void system_gauge_callback(plat::GaugeHeader* gauge, int32_t service_id, uintptr_t) {
    ModuleEntry entry;
    const ParameterRow* row = classify(gauge ? gauge->parameters : nullptr);
    if (!row) return;
    // The first listed instance fixes mode and variant. If that is "VC_8", a later "NORMAL"
    // instance returns below, so the 2D panel does not drive the frame a second time, while a
    // later "VC_8200" passes but its variant 2 is not applied.
    if (g_cockpit_mode == CockpitMode::kNotFixed) {
        module_cockpit_fix(row->mode, row->variant);
    } else if (row->mode != g_cockpit_mode) {
        return;
    }
    if (!g_module_started) {
        module_startup();
        module_mark_started();
        // Has its own flag, apart from the module's started flag, so a module restart does not by
        // itself launch a second count.
        if (!g_map_count_started) {
            g_map_count_thread = plat::thread_start(map_count_thread, nullptr);
            g_map_count_started = 1;
        }
    }
    // A HUD picture drawn ahead is done within its frame's drawing calls.
    if (service_id != plat::kServicePreDraw) hud_draw_ahead_finish();
    switch (service_id) {
    case plat::kServicePreInitialize:
        if (!g_graphics_started) start_graphics();
        break;
    case plat::kServicePreDraw:
        hud_draw_ahead();
        break;
    case plat::kServicePreUpdate:
        // The frame update comes first, so the display passes after it work from this frame's
        // state. Surfaces are made only while graphics runs; the other passes go on after a
        // disconnect.
        module_frame_update();
        if (g_graphics_started) du_create_surfaces_pass();
        du_map_in_pfd_update();
        du_sweep_update_all();
        du_sample_visibility();
        break;
    case plat::kServiceDisconnect:
        // Stops graphics but not the module: a later pre-initialise service can start graphics
        // again.
        graphics_disconnect();
        break;
    default:
        break;
    }
}

LOAD_VALUES(g_gauge_headers, g_map_count_started, g_map_count_thread, s_library_lifetime)
