// The runway contamination depth dialog over the PERFORMANCE page: the depth asked for standing water, slush
// or dry snow, in millimetres or inches, with its limits.
#include <cstdio>

#include "efb/apps/perf/efb_perf_draw.h"
#include "efb/efb_buttons.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_units.h"

namespace gfx = plat::gfx;

namespace {

enum : int32_t { kDepthField = 12, kKeyboardTop = 380, kContaminants = 3 };
// COMPLETE has one id per contaminant, 232 to 234, with kCancel right behind them. A fourth
// contaminant would run into 235, so the ids would have to move first.
enum : int32_t { kDepthBox = 229, kMm = 230, kInch = 231, kCompleteFirst = 232, kCancel = 235 };

// In both unit arrays index 0 is the minimum line and index 1 the maximum.
struct Contaminant {
    const char* question;
    const char* mm[2];
    const char* inches[2];
};
// The order is fixed by overlay_id: 1, 2 and 3 pick entries 0, 1 and 2.
constexpr Contaminant kContaminantTexts[kContaminants] = {
    {"What is the depth of the STNDNG WTR?",
     {"Minimum STNDNG WTR depth = 3 mm", "Maximum STNDNG WTR depth = 13 mm"},
     {"Minimum STNDNG WTR depth = 0.12 inches", "Maximum STNDNG WTR depth = 0.50 inches"}},
    {"What is the depth of the SLUSH?",
     {"Minimum SLUSH depth = 3 mm", "Maximum SLUSH depth = 13 mm"},
     {"Minimum SLUSH depth = 0.12 inches", "Maximum SLUSH depth = 0.50 inches"}},
    {"What is the depth of the DRY SNOW?",
     {"Minimum DRY SNOW depth = 30 mm", "Maximum DRY SNOW depth = 130 mm"},
     {"Minimum DRY SNOW depth = 1.18 inches", "Maximum DRY SNOW depth = 5.12 inches"}},
};

// Does nothing unless the button is already usable, so the caller must set button_state before
// drawing the button.
void hover(const PerfTools& t, EfbUnit& u, int32_t id, float x, float y, float w, float h) {
    if (u.button_state[id] != kStateUsable || !perf_pointer_in(u, x, y, w, h)) return;
    u.hot_button_draw = id;
    gfx::draw_rectangle(t.g, t.white_pen, x, y, w, h);
}

// The green diamond of size 8 goes over the background one of size 10, which leaves a rim around
// the selected mark; drawn the other way round, it would be covered.
void unit_choice(const PerfTools& t, EfbUnit& u, gfx::Font font, int32_t id, float x, const char* label,
                 bool selected) {
    gfx::fill_rectangle(t.g, t.grey, x, 80, 120, 40);
    perf_text(t, label, font, x + 30, 100, kEfbLeft, t.white);
    perf_diamond(t, t.background, x + 15, 100, 10);
    if (selected) perf_diamond(t, t.green, x + 15, 100, 8);
    hover(t, u, id, x, 80, 120, 40);
}

}  // namespace

void efb_draw_contamination_dialog(gfx::Graphics g, int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount || !g) return;
    EfbUnit& u = g_efb_units[unit];
    PerfTools t{};
    perf_tools_make(t, g, u);
    const gfx::Font f19 = gfx::font_create(efb_text_family(), 19);
    gfx::draw_rectangle(t.g, t.cyan_pen, 15, 20, 417, 350);
    const int32_t asked = u.overlay_id;
    const bool takeoff = u.perf_side == 0;
    // Takeoff and landing each keep their own unit; zero means millimetres, anything else inches.
    const bool inches = (takeoff ? u.takeoff_distance_unit : u.landing_distance_unit) != 0;
    // For any other overlay_id only the frame and keyboard are drawn, and kContaminantTexts is
    // never indexed out of range.
    const bool open = asked >= 1 && asked <= kContaminants;
    if (open) {
        const Contaminant& c = kContaminantTexts[asked - 1];
        perf_text(t, c.question, t.f16, 223.5f, 50, kEfbCentre, t.white);
        u.button_state[kMm] = u.button_state[kInch] = kStateUsable;
        u.entry_field = kDepthField;
        gfx::draw_rectangle(t.g, t.grey_pen, 188.5f, 160, 70, 25);
        char text[kEfbEntryTextSize + 2];
        // At most eight characters of the entry are shown, followed by the cursor bar while it is
        // in its visible phase.
        std::snprintf(text, sizeof text, "%.8s%s", u.entry_text[kDepthField], perf_cursor_shown() ? "|" : "");
        perf_text(t, text, t.f16, 190.5f, 172.5f, kEfbLeft, t.white);
        u.button_state[kDepthBox] = kStateUsable;
        const char* const* limits = inches ? c.inches : c.mm;
        perf_text(t, limits[0], t.f16, 223.5f, 225, kEfbCentre, t.white);
        perf_text(t, limits[1], t.f16, 223.5f, 245, kEfbCentre, t.white);
        // The id tells which contaminant is being completed: slush, asked as 2, gives 233. The
        // same sum is used for the push button below and must match it.
        u.button_state[kCompleteFirst + asked - 1] = kStateUsable;
        u.button_state[kCancel] = kStateUsable;
    }
    u.keyboard_top = kKeyboardTop;
    efb_draw_keyboard(g, unit, kKeyboardTop);
    if (open) {
        // Drawn after the states are set above, because hover() reads them.
        unit_choice(t, u, f19, kMm, 73.5f, "MM", !inches);
        unit_choice(t, u, f19, kInch, 253.5f, "INCH", inches);
        perf_push_button(t, u, f19, kCompleteFirst + asked - 1, 103.5f, 290, 90, 40, "COMPLETE");
        perf_push_button(t, u, f19, kCancel, 253.5f, 290, 90, 40, "CANCEL");
    }
    // This font is created here and isn't part of PerfTools, so it needs its own delete. Any
    // return added after the tools are made must release both.
    gfx::font_delete(f19);
    perf_tools_release(t);
}
