// The failure, PANEL STYLE and ground pages drawn from whatever another program left in the manager block's image
// and the unit's copy of it, with the unit's page state as any input sets it: a header (page, unit, the
// failure page's fields, the sub-page, keyboard, typed field and text, units, pointer, the rate list's flag,
// whether the block is mapped, whether a ground page is drawn), then bytes laid over the image's failure
// entries and the copy's options and, for the ground pages, over the file lists, the refuel choices, the tanks'
// fuel, the doors, the image's and the copy's ground-service areas and pushback fields, the towing pin, the
// airstair's position, the on-ground, ground-speed and engine values and the APU's state; for APPLICATION
// PREFERENCES over the working copy of the unit's preferences as well. No
// draw may crash, read outside a table or leave a state outside 0..3, and the button under the pointer is
// always one that the draw offered as usable.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

#include "base/state_lock.h"
#include "efb/apps/simmenu/efb_failure_names.h"
#include "efb/efb_render.h"
#include "efb/efb_screen.h"
#include "efb/efb_units.h"
#include "fuzz_support.h"
#include "links/manager_fields.h"
#include "links/shared_block_records.h"
#include "platform/gfx.h"
#include "sim/module_context.h"
#include "animation/exterior/exterior_records.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/apu.h"
#include "systems/doors.h"
#include "systems/exterior_items.h"
#include "systems/refuel.h"

namespace {

#pragma pack(push, 1)
struct Header {
    uint8_t page;           // one of the pages drawn here
    uint8_t unit;
    int32_t category;
    int32_t selected;
    int32_t option;
    int32_t minutes;
    int32_t sub_page;
    uint8_t toggles;        // keyboard shown, block mapped, rate list open, distance unit, weight unit, edited,
                            // a ground page, the preferences page
    int32_t entry_field;
    char typed[16];
    int16_t x, y;           // tenths of a design unit
    int32_t pressed;
    int32_t press_count;
};
#pragma pack(pop)

constexpr int32_t kFirstKey = 18, kLastKey = 62;   // the on-screen keyboard
constexpr int32_t kPages[] = {24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};
constexpr int32_t kGroundPages[] = {26, 38, 39, 40, 41};
constexpr int32_t kPreferencesPage = 20;
constexpr size_t kFailureBytes = size_t(kEfbFailureSlots) * kEfbFailureStride;

std::vector<uint8_t> g_view(kManagerRecordSize + 1);

void draw(EfbUnit& u) {
    static plat::gfx::Dc dc = plat::gfx::create_surface_dc(447, 591);
    plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        efb_draw_screen(g, u.unit_index);
    }
    plat::gfx::graphics_delete(g);
}

// The ground pages' inputs, each from the next of the bytes, over and over.
void lay_ground(EfbUnit& u, const fuzz::Reader& r) {
    size_t at = 0;
    auto fill = [&](void* to, size_t n) {
        auto* b = static_cast<uint8_t*>(to);
        for (size_t i = 0; i < n; ++i) b[i] = r.p[at++ % r.left];
    };
    for (auto* rows : {u.route_rows, u.panel_rows}) fill(rows, sizeof u.route_rows);
    for (char* name : {u.route_selected, u.panel_selected}) fill(name, 64);
    for (int32_t* v : {&u.route_row_count, &u.panel_row_count, &u.route_list_page, &u.route_list_pages,
                       &u.panel_list_page, &u.panel_list_pages, &u.plan_saved_count, &u.panel_saved_count,
                       &u.page_values[kEfbDoorsPage], &u.page_values[kEfbDoorsPageCount], &g_variant})
        fill(v, sizeof *v);
    fill(u.refuel_target, sizeof u.refuel_target);
    fill(u.refuel_valve, sizeof u.refuel_valve);
    fill(&u.refuel_changed, 1);
    fill(g_fuel_weight_kg, sizeof g_fuel_weight_kg);
    for (RefuelTank& t : g_refuel_tanks) fill(&t.auto_state, 1);
    for (DoorState& d : g_doors) fill(&d.open, 1);
    fill(&g_exterior_items[7].present, 1);
    fill(g_manager_image + kMgrGround, kMgrGroundSize);
    // PUSHBACK and GROUND SUPPORT: the copy being edited, the live pushback fields and the aircraft's state.
    constexpr size_t kPushbackFields = kMgrPushbackRequest + 4 - kMgrPushback;
    fill(g_manager_image + kMgrPushback, kPushbackFields);
    if (u.manager_copy_ptr) {
        fill(u.manager_copy_ptr + kMgrGround, kMgrGroundSize);
        fill(u.manager_copy_ptr + kMgrPushback, kPushbackFields);
    }
    fill(&g_tow_pin_inserted, 1);
    fill(&g_doors[kAirstairDoor].position, sizeof(double));
    for (TokenVar* t : {&g_tok_on_ground, &g_tok_ground_speed, token_record(kTokEngine1Running),
                        token_record(kTokEngine2Running)})
        if (t) fill(&t->value.n, sizeof t->value.n);
    fill(&g_apu_state, sizeof g_apu_state);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Reader r{data, size};
    Header h;
    if (!r.take(&h, sizeof h)) return 0;
    fuzz::begin_module_input(false);
    EfbUnit& u = g_efb_units[h.unit % kEfbUnitCount];
    u.screen_width = 447;
    u.screen_height = 591;
    const bool ground = (h.toggles >> 6) & 1;
    u.page_id = ground ? kGroundPages[h.page % std::size(kGroundPages)] : kPages[h.page % std::size(kPages)];
    const bool preferences = (h.toggles >> 7) & 1;
    if (preferences) u.page_id = kPreferencesPage;
    u.failure_category = h.category;
    u.failure_selected = h.selected;
    u.failure_option = h.option;
    u.failure_minutes = h.minutes;
    u.options_sub_page = u.ground_sub_page = h.sub_page;
    u.keyboard_flag = h.toggles & 1;
    u.dropdown_open[8] = (h.toggles >> 2) & 1;
    u.settings.distance_unit = (h.toggles >> 3) & 1;
    u.settings.weight_unit = (h.toggles >> 4) & 1;
    u.options_changed = u.ground_changed = (h.toggles >> 5) & 1;
    u.entry_field = h.entry_field;
    if (h.entry_field >= 0 && h.entry_field <= kEfbEntryFields) {
        std::memcpy(u.entry_text[h.entry_field], h.typed, sizeof h.typed);
        u.entry_text[h.entry_field][kEfbEntryTextSize - 1] = '\0';
    }
    u.pointer_x = h.x / 10.0;
    u.pointer_y = h.y / 10.0;
    u.pressed_button = h.pressed;
    if (h.pressed >= 0 && h.pressed < kEfbButtonCount) u.press_count[h.pressed] = h.press_count % 11;
    g_manager_view = (h.toggles >> 1) & 1 ? g_view.data() : nullptr;
    // The rest, over and over: the image's failure entries, then the copy's options.
    if (r.left > 0) {
        uint8_t* failures = g_manager_image + kEfbFailureEntries;
        for (size_t i = 0; i < kFailureBytes; ++i) failures[i] = r.p[i % r.left];
        uint8_t* options = u.manager_copy_ptr ? u.manager_copy_ptr + kMgrOptions : nullptr;
        for (size_t i = 0; options && i < kMgrOptionsSize; ++i) options[i] = r.p[(kFailureBytes + i) % r.left];
        if (ground) lay_ground(u, r);
        auto* edit = reinterpret_cast<uint8_t*>(&u.settings_edit);
        for (size_t i = 0; preferences && i < sizeof u.settings_edit; ++i) edit[i] = r.p[i % r.left];
    }
    draw(u);
    for (uint8_t s : u.button_state) FUZZ_CHECK(s <= 3);
    // The preferences page always offers the runway box, and SAVE or, while typing, the keyboard's toggle.
    if (preferences) FUZZ_CHECK(u.button_state[315] == 1 && u.button_state[u.keyboard_flag ? 77 : 313] == 1);
    // The keyboard's keys are hot under the pointer without a state of their own.
    const bool key = u.keyboard_flag && u.hot_button >= kFirstKey && u.hot_button <= kLastKey;
    FUZZ_CHECK(u.hot_button == 0 || key ||
               (u.hot_button > 0 && u.hot_button < kEfbButtonCount && u.button_state[u.hot_button] == 1));
    g_manager_view = nullptr;
    efb_text_family_release();   // the next input's restore would drop it unfreed
    fuzz::end_module_input();
    return 0;
}
