// The on-screen keyboard the text pages show across the lower screen: 45 keys in a 6 x 8 grid from the page's
// top down to the screen's foot, drawn and hit-tested in one pass. It edits nothing itself: the key under the
// pointer becomes the hot button, and the click handler turns its id into the page's edit.
#include <cstdint>

#include "efb/efb_page_homes.h"
#include "efb/efb_screen.h"
#include "efb/efb_units.h"

namespace gfx = plat::gfx;

namespace {

constexpr double kBottom = 589.0;
constexpr int32_t kRows = 6;
constexpr double kLeft = 2.0, kPitch = 55.375, kKeyWidth = 54.375, kLabelOffset = 27.6875;
constexpr float kFontPixels = 19.0f;
constexpr double kTwoLineGap = 8.0;   // the two-line label's lines above and below the key's label centre
// The two inert boxes of row 0's left block.
constexpr float kBoxX[] = {3.0f, 86.0625f}, kBoxLabelX[] = {43.53125f, 126.59375f};
constexpr const char* kBoxLabel[] = {"SYMB", "SHIFT"};
constexpr float kBoxWidth = 80.0625f;

enum : int32_t { kClearField = 45 };

struct Key {
    int32_t id;
    int32_t column, row;
    const char* label;   // null: the two-line clear-field label
};

// In the order drawn and tested: where two keys' closed intervals meet, the later one wins.
constexpr Key kKeys[] = {
    {18, 3, 0, "A"},  {19, 4, 0, "B"},  {20, 5, 0, "C"},      {21, 6, 0, "D"},  {22, 7, 0, "E"},
    {23, 3, 1, "F"},  {24, 4, 1, "G"},  {25, 5, 1, "H"},      {26, 6, 1, "I"},  {27, 7, 1, "J"},
    {28, 3, 2, "K"},  {29, 4, 2, "L"},  {30, 5, 2, "M"},      {31, 6, 2, "N"},  {32, 7, 2, "O"},
    {33, 3, 3, "P"},  {34, 4, 3, "Q"},  {35, 5, 3, "R"},      {36, 6, 3, "S"},  {37, 7, 3, "T"},
    {38, 3, 4, "U"},  {39, 4, 4, "V"},  {40, 5, 4, "W"},      {41, 6, 4, "X"},  {42, 7, 4, "Y"},
    {43, 3, 5, "Z"},  {44, 4, 5, "SP"}, {kClearField, 5, 5, nullptr}, {46, 6, 5, "/"}, {47, 7, 5, "BKSP"},
    {48, 0, 1, "'"},  {49, 1, 1, ","},  {50, 2, 1, "?"},
    {52, 0, 2, "1"},  {53, 1, 2, "2"},  {54, 2, 2, "3"},
    {55, 0, 3, "4"},  {56, 1, 3, "5"},  {57, 2, 3, "6"},
    {58, 0, 4, "7"},  {59, 1, 4, "8"},  {60, 2, 4, "9"},
    {61, 0, 5, "."},  {51, 1, 5, "0"},  {62, 2, 5, "-"},
};

// The frame's tools and the keys' own larger font.
struct Tools : EfbDrawTools {
    gfx::Font font;
};

Tools make_tools(gfx::Graphics g, const EfbUnit& u) {
    Tools t{};
    t.g = g;
    efb_draw_tools_make(t, u);
    t.font = gfx::font_create(t.family, kFontPixels);
    return t;
}

void release_tools(Tools& t) {
    gfx::font_delete(t.font);
    efb_draw_tools_release(t);
}

void label_at(gfx::Graphics g, const Tools& t, const char* text, double x, double y, gfx::Brush brush) {
    gfx::draw_string(g, text, t.font, float(x), float(y), gfx::kAlignCentre, brush);
}

}  // namespace

void efb_draw_keyboard(gfx::Graphics g, int32_t unit, int32_t top_y) {
    if (unit < 0 || unit >= kEfbUnitCount) return;
    EfbUnit& u = g_efb_units[unit];
    const double top = top_y;
    const double h = (kBottom - top) / kRows;
    Tools t = make_tools(g, u);
    for (const Key& k : kKeys) {
        const double x = kLeft + k.column * kPitch;
        const double y = top + k.row * h;
        const bool pressed = u.pressed_button == k.id && u.press_count[k.id] > 0;
        gfx::fill_rectangle(g, pressed ? t.dark_green : t.grey, float(x), float(y), float(kKeyWidth), float(h - 1));
        const double cx = x + kLabelOffset, cy = top + 1 + (k.row + 0.5) * h;
        if (k.label) {
            label_at(g, t, k.label, cx, cy, t.white);
        } else {
            label_at(g, t, "CLR", cx, cy - kTwoLineGap, t.white);
            label_at(g, t, "FLD", cx, cy + kTwoLineGap, t.white);
        }
        if (u.pointer_x >= x && u.pointer_x <= x + kPitch && u.pointer_y >= y && u.pointer_y <= y + h) {
            u.hot_button_draw = k.id;
            gfx::draw_rectangle(g, t.white_pen, float(x), float(y), float(kKeyWidth), float(h - 1));
        }
    }
    // SYMB and SHIFT: drawn as keys' outlines, but no keys: no id, no hit test.
    for (int i = 0; i < 2; ++i) {
        gfx::draw_rectangle(g, t.cyan_pen, kBoxX[i], float(top + 1), kBoxWidth, float(h - 3));
        label_at(g, t, kBoxLabel[i], kBoxLabelX[i], top + 1 + 0.5 * h, t.cyan);
    }
    release_tools(t);
}
