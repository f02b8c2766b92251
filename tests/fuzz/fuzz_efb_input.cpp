// What reaches the EFBs from outside, by the input's first byte: EFB.ini's text (read into both units, written
// back and read again to the same settings), aircraft.cfg's text (the stations' and tanks' arms, the same in
// both units), or pointer events as the screen gauge and the soft keys hand them over, with whatever the
// renderer left behind: each 32-byte record is one event (unit, page, the button under the pointer, pointer
// and press positions, mouse flags, the keyboard's top, the slider's left end, the chart's and the document's
// zoom), followed by a few frame steps. The ranges the click handler keeps hold after every event, and no id
// outside the button table is ever indexed.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <string>

#include "efb/efb.h"
#include "efb/efb_frame.h"
#include "efb/efb_units.h"
#include "fuzz_support.h"
#include "links/manager_fields.h"
#include "sim/module_context.h"
#include "state/ini_doc.h"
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

void check_settings(const EfbUnit& u) {
    const EfbSettings& s = u.settings;
    for (uint8_t b : {u.nearest_filter, s.need_ils, s.need_jet_fuel, s.sync_units, s.weight_unit, s.temp_unit,
                      s.wind_speed_unit, s.distance_unit, s.height_unit, s.obstacle_distance_ref,
                      s.obstacle_height_ref})
        FUZZ_CHECK(b <= 1);
}

// The flags and unit selectors (the runway length is written to five decimals, so it reads back rounded).
bool same_settings(const EfbSettings& x, const EfbSettings& y) {
    return x.need_ils == y.need_ils && x.need_jet_fuel == y.need_jet_fuel && x.sync_units == y.sync_units &&
           x.weight_unit == y.weight_unit && x.temp_unit == y.temp_unit && x.wind_speed_unit == y.wind_speed_unit &&
           x.distance_unit == y.distance_unit && x.height_unit == y.height_unit &&
           x.obstacle_distance_ref == y.obstacle_distance_ref && x.obstacle_height_ref == y.obstacle_height_ref;
}

void settings_file(const uint8_t* data, size_t size) {
    const std::string path = fuzz::scratch_dir() + "/EFB.ini";
    fuzz::write_file(path, data, size);
    IniNode* doc = ini_doc_load(path.c_str());
    for (EfbUnit& u : g_efb_units) efb_settings_read(&u, doc);
    for (const EfbUnit& u : g_efb_units) check_settings(u);
    // Written back beside whatever else the file held, the settings read again as they were.
    for (const EfbUnit& u : g_efb_units) doc = efb_settings_write(u, doc);
    ini_doc_close(path.c_str(), doc, 1);
    EfbUnit& again = g_efb_units[1];
    const EfbSettings kept = again.settings;
    const uint8_t kept_filter = again.nearest_filter;
    again.settings = EfbSettings{};
    doc = ini_doc_load(path.c_str());
    efb_settings_read(&again, doc);
    ini_doc_close(path.c_str(), doc, 0);
    FUZZ_CHECK(again.nearest_filter == kept_filter);
    FUZZ_CHECK(same_settings(again.settings, kept));
}

bool same_arm(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void aircraft_cfg(const uint8_t* data, size_t size) {
    std::snprintf(g_addon_root, sizeof g_addon_root, "%s", fuzz::scratch_dir().c_str());
    g_efb_aircraft.variant = 1;
    for (uint8_t& p : g_efb_aircraft.power) p = 1;   // a unit that lost its power would read the file again
    g_efb_aircraft_cfg_path[0] = '\0';
    fuzz::write_file(fuzz::scratch_dir() + "/SimObjects/Airplanes/Jexa 737-VIZ8/aircraft.cfg", data, size);
    efb_frame_update();
    FUZZ_CHECK(g_efb_aircraft_cfg_path[0] != '\0');
    const EfbUnit &a = g_efb_units[0], &b = g_efb_units[1];
    for (int i = 0; i < kEfbStations; ++i) FUZZ_CHECK(same_arm(a.station_rows[i][5], b.station_rows[i][5]));
    for (int t = 0; t < kEfbTanks; ++t) FUZZ_CHECK(same_arm(a.tank_rows[t][5], b.tank_rows[t][5]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    if (size > 0 && data[0] % 4 < 2) {
        (data[0] % 4 == 0 ? settings_file : aircraft_cfg)(data + 1, size - 1);
        fuzz::end_module_input();
        return 0;
    }
    for (EfbUnit& u : g_efb_units) {
        g_efb_aircraft.power[u.unit_index] = 1;
        if (!u.power_on) efb_power_toggle(&u);
        u.map_range = 1.0;
        u.route_list_pages = u.panel_list_pages = 3;
        u.doc_scope_pages = u.doc_hit_pages = 2;
    }
    fuzz::Reader r{data + (size > 0), size - (size > 0)};
    Event e;
    for (int i = 0; i < 256 && r.take(&e, sizeof e); ++i) apply(e);
    for (EfbUnit& u : g_efb_units) u.chart_view = nullptr, u.chart_image = nullptr, u.doc_picture = nullptr;
    fuzz::end_module_input();
    return 0;
}
