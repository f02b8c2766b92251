// What one PFD call draws with: the PFD's origin in the unit's frame, the records copied for the call, the unit's
// palette of that copy, and every pen, brush and font the elements name, made when the call starts and deleted
// when it ends. The world transform is the unit's scale of the 700 x 525 frame while the kit lives.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

struct PfdInputs;

enum PfdPen : int32_t {
    kPenWhite, kPenWhiteThin, kPenWhiteMedium, kPenWhiteThick, kPenWhiteDashed,
    kPenAmber, kPenAmberThin, kPenAmberThick, kPenGreen, kPenCyan,
    kPenMagenta, kPenMagentaMedium, kPenMagentaDashed, kPenRed, kPenRedThick, kPenRedHeavy,
    kPenGreyThick, kPenBackground, kPenBackgroundHeavy, kPfdPenCount,
};
enum PfdBrush : int32_t {
    kBrushBackground, kBrushWhite, kBrushAmber, kBrushCyan, kBrushGrey, kBrushDarkGrey, kBrushDarkGreyHalf,
    kBrushSky, kBrushGround, kBrushMagenta, kBrushGreen, kBrushRed, kPfdBrushCount,
};
enum PfdFont : int32_t {
    kFont9_5, kFont10_8, kFont12_6, kFont14_4, kFont14_4Second, kFont16_2, kFont17_1, kFontPfdSmall14_4,
    kFontPfdLarge17_1, kPfdFontCount,
};

// The PFD's origin in the unit's frame for a format (2 wide, 3 in a half) and half; false for other formats.
bool pfd_origin(int32_t format, int32_t half, float* x0, float* y0);

class PfdKit {
public:
    PfdKit(plat::gfx::Graphics g, const PfdInputs& in, int32_t unit, int32_t format, int32_t half);
    ~PfdKit();
    PfdKit(const PfdKit&) = delete;
    PfdKit& operator=(const PfdKit&) = delete;

    plat::gfx::Graphics g;
    const PfdInputs& in;
    int32_t unit, format;
    float x0 = 0, y0 = 0;   // the PFD origin
    float xc = 0, yc = 0;   // the attitude centre

    uint32_t colour(int32_t entry) const { return colours_[entry]; }
    plat::gfx::Pen pen(PfdPen p) const { return pens_[p]; }
    plat::gfx::Brush brush(PfdBrush b) const { return brushes_[b]; }
    plat::gfx::Font font(PfdFont f) const { return fonts_[f]; }
    // The unit's scale again, after an element moved or rotated the transform.
    void rescale();

    // Frame coordinates (origins already added by the caller).
    void line(PfdPen p, float x1, float y1, float x2, float y2);
    void lines(PfdPen p, const plat::gfx::PointF* pts, int32_t n);
    void outline(PfdPen p, const plat::gfx::PointF* pts, int32_t n);   // closed
    void fill(PfdBrush b, const plat::gfx::PointF* pts, int32_t n);
    void rect(PfdPen p, float x, float y, float w, float h);
    void fill_rect(PfdBrush b, float x, float y, float w, float h);
    void text(const char* s, PfdFont f, float x, float y, int32_t align, PfdBrush b);
    // A failure flag's box: filled with the background, outlined amber.
    void flag_box(float x, float y, float w, float h);
    // Sets the closed polygon as the clip.
    void clip_polygon(const plat::gfx::PointF* pts, int32_t n);
    // The clip of a rolling readout: its box (top edge points 0, 1 and 7, bottom edge 5 and 6) with the top
    // moved down to y0 + 154 and the bottom up to y0 + 182.
    void clip_readout_window(const plat::gfx::PointF (&box)[8]);

private:
    float sx_ = 1, sy_ = 1;
    uint32_t colours_[11] = {};
    plat::gfx::Pen pens_[kPfdPenCount] = {};
    plat::gfx::Brush brushes_[kPfdBrushCount] = {};
    plat::gfx::Font fonts_[kPfdFontCount] = {};
};
