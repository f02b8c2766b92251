// Pointer events on the EFB units as the screen gauge and the soft keys hand them over, with whatever the
// renderer left behind: each 32-byte record of the input is one event (unit, page, the button under the
// pointer, pointer and press positions, mouse flags, the keyboard's top, the slider's left end, the chart's
// and the document's zoom), followed by a few frame steps. The ranges the click handler keeps hold after
// every event, and no id outside the button table is ever indexed.
#include <cstddef>
#include <cstring>

#include "efb/efb_units.h"
#include "fuzz_support.h"
#include "links/manager_fields.h"
#include "state/options.h"

namespace {

#pragma pack(push, 1)
struct Event {
    uint8_t unit;
    uint8_t page;
    uint8_t toggles;   // north-up map, keyboard shown, document picture, chart image, overlay
    uint8_t frames;
    int32_t hot;
    int16_t x, y, press_x, press_y;   // tenths of a logical unit
    int32_t flags;
    int16_t keyboard_top, slider_left;
    float chart_zoom, doc_zoom;
};
#pragma pack(pop)
static_assert(sizeof(Event) == 32);

ChartRecord g_chart;
uint8_t g_picture;   // stands for the document's page picture

void check_unit(const EfbUnit& u) {
    FUZZ_CHECK(u.map_range >= 0.2 && u.map_range <= 5.0);
    int open = 0;
    for (uint8_t f : u.dropdown_open) open += f != 0;
    FUZZ_CHECK(open <= 1);
    for (int32_t c : u.press_count) FUZZ_CHECK(c >= -1 && c <= 10);
    FUZZ_CHECK(u.route_list_page >= 1 && u.route_list_page <= u.route_list_pages);
    FUZZ_CHECK(u.panel_list_page >= 1 && u.panel_list_page <= u.panel_list_pages);
    FUZZ_CHECK(u.doc_scope_page >= 1 && u.doc_scope_page <= u.doc_scope_pages);
    FUZZ_CHECK(u.doc_hit_page >= 1 && u.doc_hit_page <= u.doc_hit_pages);
    if (u.manager_copy_ptr) {
        int32_t rate;
        std::memcpy(&rate, u.manager_copy_ptr + kMgrOptions + offsetof(Options, ScreenFPS), sizeof rate);
        FUZZ_CHECK(rate >= 0 && rate <= 100);
    }
    for (int32_t p : u.app_last_page) FUZZ_CHECK(p >= 0 && p <= 54);
}

void apply(const Event& e) {
    const int32_t n = e.unit % kEfbUnitCount;
    EfbUnit& u = g_efb_units[n];
    u.page_id = e.page % 60;
    u.hot_button = e.hot;
    u.pointer_x = e.x / 10.0;
    u.pointer_y = e.y / 10.0;
    u.press_x = e.press_x / 10.0;
    u.press_y = e.press_y / 10.0;
    u.map_north_up = e.toggles & 1;
    u.keyboard_flag = (e.toggles >> 1) & 1;
    u.keyboard_top = e.keyboard_top;
    u.slider_left = e.slider_left / 10.0f;
    u.doc_state = 2;
    u.doc_picture = e.toggles & 4 ? reinterpret_cast<plat::gfx::Image>(&g_picture) : nullptr;
    u.doc_zoom = e.doc_zoom;
    u.chart_view = &g_chart;
    u.chart_image = e.toggles & 8 ? reinterpret_cast<plat::gfx::Image>(&g_chart) : nullptr;
    g_chart.zoom = e.chart_zoom;
    u.overlay_id = (e.toggles >> 4) & 3;
    // The unit number too may be any: the handler takes only 0 and 1.
    efb_handle_click(e.unit & 0x80 ? int32_t(e.unit) - 126 : n, 0, e.flags);
    for (int32_t i = 0; i < e.frames % 4; ++i) {
        efb_main_update(0);
        efb_main_update(1);
    }
    for (const EfbUnit& v : g_efb_units) check_unit(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    for (EfbUnit& u : g_efb_units) {
        g_efb_aircraft.power[u.unit_index] = 1;
        if (!u.power_on) efb_power_toggle(&u);
        u.map_range = 1.0;
        u.route_list_pages = u.panel_list_pages = 3;
        u.doc_scope_pages = u.doc_hit_pages = 2;
    }
    fuzz::Reader r{data, size};
    Event e;
    for (int i = 0; i < 256 && r.take(&e, sizeof e); ++i) apply(e);
    for (EfbUnit& u : g_efb_units) u.chart_view = nullptr, u.chart_image = nullptr, u.doc_picture = nullptr;
    fuzz::end_module_input();
    return 0;
}
