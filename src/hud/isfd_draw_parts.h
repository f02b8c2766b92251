// The standby instrument's picture in parts: what one frame shows, taken under the state lock, and the tools
// the parts draw it with on the 460 x 470 design surface.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

constexpr float kIsfdDesignWidth = 460.0f;
constexpr float kIsfdDesignHeight = 470.0f;

// The palette entries the instrument uses.
enum IsfdColour : int32_t {
    kIsfdBackground = 0, kIsfdWhite = 1, kIsfdAmber = 2, kIsfdGrey = 4, kIsfdSky = 6, kIsfdGround = 7,
    kIsfdMagenta = 8, kIsfdGreen = 9, kIsfdRed = 10, kIsfdColourCount = 11,
};

// One frame's values. A value that cannot be drawn (not finite) arrives as not valid, so no figure is ever
// placed at a non-finite point.
struct IsfdView {
    int32_t width, height;   // the surface in pixels
    uint32_t colour[kIsfdColourCount];
    int32_t state;
    int32_t countdown;
    bool data_valid;         // no instrument failure and the instrument not blank
    bool attitude_valid;     // pitch and bank finite as well
    double pitch;            // degrees, positive nose down, within a quarter turn
    double bank;             // degrees, -180..180, positive turning the picture clockwise
    double slip;             // -127..127
    bool speed_valid;
    double speed;            // knots, at least 30
    bool altitude_valid;
    double altitude;         // feet
    bool heading_shown;
    double heading;          // degrees, 0..360
    int32_t app_mode;        // 0 off, 1 APP, 2 BCRS
    bool loc_flag, gs_flag;
    bool lat_exists, vert_exists;
    double lat_dev, vert_dev;   // deviation units, 60 a dot
    bool std_shown, preset_shown, hpa;
    double preset_inhg;
    double baro_hpa, baro_inhg;   // the standby altimeter's setting
};

// Takes the frame's values; the caller holds the state lock.
void isfd_view_take(IsfdView& v, int32_t unit);

// The pens, brushes and fonts of one frame, made when it starts and deleted in the reverse order at its end.
class IsfdTools {
public:
    IsfdTools(plat::gfx::Graphics g, const IsfdView& v);
    ~IsfdTools();
    IsfdTools(const IsfdTools&) = delete;
    IsfdTools& operator=(const IsfdTools&) = delete;

    plat::gfx::Graphics g;
    plat::gfx::Pen white, amber, green, red;
    plat::gfx::Brush sky, ground, fill_white, fill_amber, background, magenta, grey, fill_green;
    plat::gfx::Font f1, f2, f3, f4;   // 25.2, 28.8, 32.4 and 36 units

    // The design scale alone again, after a part moved the transform.
    void rescale();
    void text(const char* s, plat::gfx::Font font, float x, float y, int32_t align, plat::gfx::Brush brush);
    // A box filled with the background and outlined in the pen.
    void box(plat::gfx::Pen pen, float x, float y, float w, float h);
    void polygon(plat::gfx::Brush fill, plat::gfx::Pen outline, const plat::gfx::PointF* p, int32_t n);

private:
    float sx_, sy_;
};

// The attitude area by state: the alignment and reset messages, or the attitude with its approach scales.
void isfd_draw_attitude_area(IsfdTools& t, const IsfdView& v);
// The countdown's text: whole seconds, always two digits.
void isfd_countdown_text(int32_t countdown, char* out, int32_t size);
// The tapes and readouts of airspeed and altitude, by state.
void isfd_draw_speed(IsfdTools& t, const IsfdView& v);
void isfd_draw_altitude(IsfdTools& t, const IsfdView& v);
// Heading arc or its flag, and the barometric setting (operating only).
void isfd_draw_heading_baro(IsfdTools& t, const IsfdView& v);
