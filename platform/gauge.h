// Gauge linkage records and the gauge API table, shaped as the module uses them.
// The simulator (or a test) fills a GaugeApi and stores its address in the module's import table.
#pragma once
#include <cstdint>

namespace plat {

// Panel service ids the module acts on.
enum : int32_t {
    kServicePreInitialize = 4,
    kServicePreUpdate = 6,
    kServicePreDraw = 10,
    kServiceDisconnect = 15,
};

constexpr uint32_t kGaugeHeaderVersion = 0x320;

struct GaugeHeader;
struct MouseRect;

using GaugeCallback = void (*)(GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
using GaugeRoutine = void (*)(GaugeHeader* gauge);
using GaugeInstallRoutine = void (*)(GaugeHeader* gauge, const char* parameters);

// A gauge's element: a bitmap the simulator shows. The module's header names a chain of template elements
// (each element's `child` is the next one); the simulator makes one copy of the chain per gauge instance,
// with a drawing surface for each element that has a size, and keeps the copy's image flags.
struct GaugeElement;
using ElementValue = double (*)(const GaugeElement* element);
constexpr uint32_t kImageHidden = 1u << 30;    // the element is not shown
constexpr uint32_t kImageDrawing = 1u << 31;   // the module is drawing through the element's context
struct GaugeElement {
    void* dc;          // plat::gfx device context of the element surface (null until the first draw)
    int32_t width;     // pixels (templates: design pixels; 0 for an element the module never draws into)
    int32_t height;
    uint32_t image_flags = 0;
    GaugeElement* child = nullptr;
    int32_t resource_id = 0;      // the bitmap shown
    int32_t x = 0, y = 0;         // position in the gauge, design pixels
    int32_t image_count = 0;      // icon elements: images to choose from (0: a static image)
    ElementValue value = nullptr; // icon elements: the index of the image to show
};

// One gauge header. The module defines one per gauge type; the simulator copies it per instance and
// fills the instance fields (parameters, element, window ident).
struct GaugeHeader {
    uint32_t version;
    const char* name;
    GaugeElement* element;
    GaugeRoutine query_routine;
    GaugeInstallRoutine install_routine;
    GaugeRoutine initialize_routine;
    GaugeRoutine update_routine;
    GaugeRoutine generate_routine;
    GaugeRoutine draw_routine;
    GaugeRoutine kill_routine;
    uint32_t size_x;            // design width
    uint32_t size_y;
    MouseRect* mouse_rect;
    GaugeCallback gauge_callback;
    uintptr_t user_data;
    const char* parameters;     // the instance's parameter text from the panel configuration
    uint32_t window_ident;      // ident of the panel window holding the instance (0 for the virtual cockpit)
};

// Mouse rectangle list entry (rectangle in design pixels); the list ends with an entry of type kMouseEnd.
// A handler receives the point (a PixelPoint, in the pixels of the gauge as shown) and the event's flags.
enum : int32_t { kMouseEnd = 0, kMouseParent = 1, kMouseChild = 2 };
struct PixelPoint {
    int32_t x, y;
};
enum : uint32_t {
    kMouseRightSingle = 0x80000000u,
    kMouseLeftSingle = 0x20000000u,
    kMouseLeftDrag = 0x00800000u,
    kMouseMove = 0x00400000u,
    kMouseDownRepeat = 0x00200000u,
    kMouseRightRelease = 0x00080000u,
    kMouseLeftRelease = 0x00020000u,
    kMouseWheelUp = 0x00004000u,
    kMouseWheelDown = 0x00002000u,
};
using MouseCallback = int32_t (*)(const void* pixel_point, int32_t flags);
struct MouseRect {
    int32_t type;
    int32_t x, y, w, h;
    int32_t cursor;
    MouseCallback callback;
    int32_t event_mask;
};

// A gauge token variable record as the module keeps it; the token refresh writes the current value in the
// token's native unit.
union TokenValue {
    double n;
    int32_t i[2];
    uint32_t u[2];
    const char* s;
};
struct TokenVar {
    int32_t id;
    void* var_ptr;
    int32_t type;
    TokenValue value;
    TokenValue previous;
};

using KeyEventHandler = void (*)(uint32_t event_id, uint32_t value, void* user_data);

struct Guid {
    uint32_t d1;
    uint16_t d2, d3;
    uint8_t d4[8];
};

// The gauge API table. Header routines forward to the gauge_* slots.
struct GaugeApi {
    void (*gauge_query)(GaugeHeader*);
    void (*gauge_install)(GaugeHeader*, const char* parameters);
    void (*gauge_initialize)(GaugeHeader*);
    void (*gauge_update)(GaugeHeader*);
    void (*gauge_generate)(GaugeHeader*);
    void (*gauge_draw)(GaugeHeader*);
    void (*gauge_kill)(GaugeHeader*);

    int32_t (*is_panel_window_visible_ident)(uint32_t ident);
    int32_t (*panel_window_toggle)(uint32_t ident);
    int32_t (*trigger_key_event)(uint32_t event_id, uint32_t value);
    void (*refresh_token)(TokenVar* var);

    int32_t (*check_named_variable)(const char* name);        // -1 when unknown
    int32_t (*register_named_variable)(const char* name);
    double (*get_named_variable_value)(int32_t id);
    void (*set_named_variable_value)(int32_t id, double value);

    int32_t (*get_units_enum)(const char* units);
    int32_t (*get_aircraft_var_enum)(const char* name);
    double (*aircraft_varget)(int32_t var, int32_t units, int32_t index);
    int32_t (*execute_calculator_code)(const char* code, double* f_result, int32_t* i_result, const char** s_result);

    void (*register_key_event_handler)(KeyEventHandler handler, void* user_data);
    void (*unregister_key_event_handler)(KeyEventHandler handler, void* user_data);

    void* (*query_service)(const Guid* service, const Guid* interface_id);
};

// The module's exported records.
#pragma pack(push, 4)
struct ModuleLinkage {
    uint32_t module_id;
    void (*module_init)();
    void (*module_deinit)();
    uint32_t flags;
    uint32_t reserved;
    uint32_t version;
    GaugeHeader* gauges[19];
};
struct ImportEntry {
    uint32_t id;
    GaugeApi* table;   // the simulator stores its gauge API table here
};
struct ImportTableRecord {
    ImportEntry entries[2];
};
#pragma pack(pop)

static_assert(sizeof(ModuleLinkage) == 32 + 8 * 19);
static_assert(__builtin_offsetof(ModuleLinkage, module_deinit) == 12);
static_assert(__builtin_offsetof(ModuleLinkage, version) == 28);
static_assert(sizeof(ImportEntry) == 12);

constexpr uint32_t kPanelsImportId = 0x0F;

}  // namespace plat
