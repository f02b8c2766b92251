// What the engine display and the lower pages draw with: the half's origin, the unit's palette of the moment,
// and pens, brushes and fonts made on first use within one call and deleted with the kit. The world transform
// is the unit's scale of the 700 x 525 frame while the kit lives and is reset after.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

enum PaletteEntry : int32_t {
    kPalBackground = 0, kPalWhite = 1, kPalAmber = 2, kPalCyan = 3, kPalGrey = 4, kPalMagenta = 8, kPalGreen = 9,
    kPalRed = 10, kPalDarkGreen = 11, kPalGrey49 = 12, kPalGrey149 = 13, kPalGrey110 = 14,
};

class DuDrawKit {
public:
    DuDrawKit(plat::gfx::Graphics g, int32_t unit, int32_t half);
    ~DuDrawKit();
    DuDrawKit(const DuDrawKit&) = delete;
    DuDrawKit& operator=(const DuDrawKit&) = delete;

    plat::gfx::Graphics g;
    float x0;   // 0 for the left half, 350 for the right

    uint32_t colour(int32_t entry) const;
    plat::gfx::Pen pen(int32_t entry, float width = 1.75f);
    plat::gfx::Brush brush(int32_t entry);
    plat::gfx::Font font(float em_pixels);
    // The unit's scale of the frame again, after a renderer moved the transform.
    void rescale();

    // Coordinates in the frame; x relative to the half.
    void line(int32_t entry, float x1, float y1, float x2, float y2, float width = 1.75f);
    void rect(int32_t entry, float x, float y, float w, float h, float width = 1.75f);
    void fill_rect(int32_t entry, float x, float y, float w, float h);
    void polygon(int32_t entry, const plat::gfx::PointF* p, int32_t n);   // filled
    void text(const char* s, float em, float x, float y, int32_t align, int32_t entry);
    // A box with rounded corners of radius r from (left, top) to (right, bottom), open in its top edge from
    // gap_left to gap_right for a title.
    void titled_frame(int32_t entry, float left, float top, float right, float bottom, float r, float gap_left,
                      float gap_right);

private:
    static constexpr int kMaxPens = 32, kMaxFonts = 8;
    struct PenSlot {
        int32_t entry;
        float width;
        plat::gfx::Pen pen;
    };
    struct FontSlot {
        float em;
        plat::gfx::Font font;
    };
    uint32_t palette_[20];
    float sx_, sy_;
    PenSlot pens_[kMaxPens];
    int32_t pen_count_ = 0;
    plat::gfx::Brush brushes_[20] = {};
    FontSlot fonts_[kMaxFonts];
    int32_t font_count_ = 0;
};

// The point at a dial angle (degrees clockwise from straight up) and radius about a centre.
plat::gfx::PointF dial_point(float cx, float cy, float radius, double angle_deg);
