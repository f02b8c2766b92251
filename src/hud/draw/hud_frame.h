// What every part of the head-up symbology draws with: the 800 x 600 design surface scaled onto the gauge's
// element, the one green, the pens and brush, the HUD fonts and text anchors, the pitch ladder's scale and the
// acceleration caret. Each drawing part makes its own tools and gives them back before it returns.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

constexpr uint32_t kHudGreen = 0xFF00FF00;
constexpr float kHudDesignWidth = 800.0f;
constexpr float kHudDesignHeight = 600.0f;
constexpr float kHudPenWidth = 2.5f;   // the symbology's lines, in design units

enum class HudAnchor : int32_t { LeftMiddle, RightMiddle, CentreMiddle, CentreBottom, CentreTop };

// The pens, brush and fonts of one drawing part, made when it starts and deleted when it ends. Fonts are made
// on first use at each of the four sizes the symbology uses.
class HudTools {
public:
    HudTools();
    ~HudTools();
    HudTools(const HudTools&) = delete;
    HudTools& operator=(const HudTools&) = delete;

    plat::gfx::Font font(int32_t size);   // 14, 16, 18 or 22 design units; another size gives 14

    plat::gfx::Pen pen;               // kHudPenWidth
    plat::gfx::Pen pen_heavy;         // 3.75
    plat::gfx::Pen pen_dashed;        // kHudPenWidth, 5 on and 7 off
    plat::gfx::Pen pen_dotted;        // kHudPenWidth, 1.5 and 1.5
    plat::gfx::Pen pen_fine_dotted;   // kHudPenWidth, 1 and 1
    plat::gfx::Brush brush;

private:
    plat::gfx::Font fonts_[4] = {};
};

// The HUD family's font at `size` design units (the sans-serif family when the HUD font did not load).
plat::gfx::Font hud_font_create(float size);

// The text drawn with the brush so that the anchor alone places it at (x, y).
void hud_draw_text(plat::gfx::Graphics g, plat::gfx::Brush brush, const char* text, plat::gfx::Font font,
                   HudAnchor anchor, float x, float y);
// The same with a formatted text, cut to 127 characters.
void hud_draw_textf(plat::gfx::Graphics g, plat::gfx::Brush brush, plat::gfx::Font font, HudAnchor anchor,
                    float x, float y, const char* format, ...) __attribute__((format(printf, 7, 8)));

// The design transform a drawing part starts from and leaves behind: scaled from 800 x 600 to w x h, no clip.
void hud_design_transform(plat::gfx::Graphics g, int32_t w, int32_t h);

// Pitch (degrees) to its distance above the boresight in design units, with the ladder's compression and
// declutter scales.
double hud_pitch_to_y(double pitch);
// 1 when the ladder draws the line of that whole pitch value.
int32_t hud_pitch_line_shown(int32_t deg);

// The acceleration caret left of (x, y), and the deceleration scale's ticks while it is shown.
void draw_hud_accel_caret(plat::gfx::Graphics g, plat::gfx::Pen pen, plat::gfx::Brush brush,
                          plat::gfx::Font font, HudAnchor anchor, float x, float y);
