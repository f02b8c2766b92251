/*
 * Turns a unit's message_id into four lines of text and draws them in a framed box.
 * efb_draw_message_box asks efb_message_lines for the text, which comes from the depth limits for
 * number 29, from one shared text for the odd numbers 41 to 65, or else from the table. A number
 * quoted in the text is parsed out of the unit's message_text by efb_message_value.
 */
#include "efb/apps/common/efb_message_box.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "efb/efb_screen.h"
#include "efb/efb_units.h"

namespace gfx = plat::gfx;

namespace {

constexpr const char* kHeading = "Calculation Error Message:";
constexpr const char* kCheck = "Please check.";
constexpr const char* kConnect = "Please check your internet connect and";
constexpr const char* kLater = "try again later";
constexpr const char* kInvalid = "Invalid Entry. Please check.";
// Divides a weight in kilograms to show it in pounds: 1000 / 0.453592 is shown as "2205 LB."
constexpr double kKgPerLb = 0.453592;
// The bound also keeps a quoted value to ten digits and a sign, so a line with %.0f stays well
// within kEfbMessageLineSize.
constexpr double kValueBound = 1e9;   // a quoted value beyond it is no weight, temperature or CG
constexpr float kBoxX = 35, kBoxY = 50, kBoxW = 377, kBoxH = 441;
constexpr float kLineX = 40, kLineY[kEfbMessageLines] = {60, 110, 135, 160};
constexpr int32_t kOkButton = 236;
constexpr int32_t kFirstInvalid = 41, kLastInvalid = 65;
constexpr int32_t kDrySnow = 3;

struct Message {
    int32_t number;
    bool heading;
    const char* lines[3];   // a line with a number format quotes the value
};

// A text holding a percent sign is used as a format with one double, so it may take at most one
// number, and a literal percent is written %%. The nullptr lines of 24 and 48 mark places that
// efb_message_lines fills by the unit's weight or distance setting.
constexpr Message kMessages[] = {
    {1, false, {"The wind heading should be between 0 and", "360."}},
    {2, false, {"The wind speed is too high. Please", "check."}},
    {3, false, {"The wind speed is too low. Please check."}},
    {4, false, {"The wind data is invalid. Please check."}},
    {5, false, {"The OAT data is invalid. Please check."}},
    {6, false, {"The OAT data is too high. Please check."}},
    {7, false, {"The OAT data is too low. Please check."}},
    {8, false, {"The QNH data is invalid. Please check."}},
    {9, false, {"The QNH data is too high. Please check."}},
    {10, false, {"The QNH data is too low. Please check."}},
    {11, false, {"The Takeoff Weight data is invalid.", kCheck}},
    {12, false, {"The ATM data is invalid. Please check."}},
    {13, false, {"No valid assumed temperature found for", "present conditions."}},
    {14, true, {"No takeoff allowed. Assumed temperature", "exceeds max allowable %.0f deg C."}},
    {15, true, {"No takeoff allowed. Assumed temperature", "exceeds min allowable %.0f deg C."}},
    {16, true, {"Assumed temperature data valid only for", "OAT less than or equal to %.0f deg C."}},
    {17, false, {"Requested assumed temperature less than", "actual temperature."}},
    {18, false, {"The CG data is invalid. Please check."}},
    {19, true, {"Stab trim data valid only for CG less", "than or equal to %.0f %%."}},
    {20, true, {"Stab trim data valid only for CG more", "than or equal to %.0f %%."}},
    {21, false, {"The VREF ADD data is invalid.", kCheck}},
    {22, false, {"The VREF ADD data is too high.", kCheck}},
    {23, true, {"Anti-ice ON data valid only for OAT less", "than or equal to 10 deg C."}},
    {24, true, {"No takeoff allowed. Planned weight", "exceeds max allowable weight of", nullptr}},
    {25, true, {"Takeoff N1 can not be calculated. Select", "a different flap, derate thrust or", "decrease weight."}},
    {26, true, {"Vspeeds can not be calculated. Select a", "different flap, derate thrust or", "increase weight."}},
    {27, false, {"Assumed temperature derate not allowed", "with slippery or contaminated runway."}},
    {28, false, {"The depth data is invalid. Please check."}},
    {30, false, {"The Fuel quantity is out of range.", kCheck}},
    {31, false, {"The Fuel quantity data is invalid.", kCheck}},
    {32, false, {"The PAX/Cargo data is out of range.", kCheck}},
    {33, false, {"The PAX/Cargo data is invalid.", kCheck}},
    {34, false, {"The taxi out fuel data is excess total", "fuel quantity. Please check."}},
    {35, false, {"The taxi out fuel data is invalid.", kCheck}},
    {36, false, {"The planned trip fuel data is excess", "total fuel quantity. Please check."}},
    {37, false, {"The planned trip fuel data is invalid.", kCheck}},
    {38, false, {"Authorization failed.", kConnect, kLater}},
    {39, false, {"Invalid access token.", kConnect, kLater}},
    {40, false, {"Unknown error.", kConnect, kLater}},
    {42, false, {"Airport is not in the database.", kCheck}},
    {44, false, {"The Minimum Runway Length is out of range.", kCheck}},
    {46, false, {"The timer data should be between 0 and", "99 minutes."}},
    {48, false, {"The timer data should be between 0 and", nullptr}},
    {50, false, {"The Runway Length is out of range.", kCheck}},
    {52, false, {"The data is out of range. Please check."}},
    {54, false, {"The Alignment Time is out of range.", kCheck}},
    {56, false, {"The Fuel Quantity is out of range.", kCheck}},
    {58, false, {"The Distance is out of range.", kCheck}},
    {60, false, {"The entry is out of range.", kCheck}},
    {62, false, {"The Straight Line Distance is out of range.", kCheck}},
    {64, false, {"The Turning Angle is out of range.", kCheck}},
    {66, false, {"The Fuel Qty is out of range.", kCheck}},
};

// The text passes through %s, so a percent sign in it is copied as it stands; null gives an empty
// line, and text beyond 95 characters is cut.
void put(char* line, const char* text) { std::snprintf(line, kEfbMessageLineSize, "%s", text ? text : ""); }

// The quoted value's lines carry a number format; the rest are plain texts.
void put_line(char* line, const char* text, double value) {
    // With 33 as the value, "than or equal to %.0f %%." becomes "than or equal to 33 %."
    if (text && std::strchr(text, '%')) {
        std::snprintf(line, kEfbMessageLineSize, text, value);
    } else {
        put(line, text);
    }
}

// The depth limits of the contaminant being entered, in the unit of that entry.
void depth_limits(const EfbUnit& u, char (*lines)[kEfbMessageLineSize]) {
    put(lines[0], "Depth is too small ot large. Please check.");
    // The depth is entered in the side's distance unit: inches where that is 1.
    const bool inches = (u.perf_side == 0 ? u.takeoff_distance_unit : u.landing_distance_unit) == 1;
    // Value 3 of overlay_id has its own, deeper range; every other value shares 3 to 13 mm.
    const bool snow = u.overlay_id == kDrySnow;
    if (inches) {
        put(lines[1], snow ? "Min depth is 1.18 inches." : "Min depth is 0.12 inches.");
        put(lines[2], snow ? "Max depth is 5.12 inches." : "Max depth is 0.50 inches.");
    } else {
        put(lines[1], snow ? "Min depth is 30 mm." : "Min depth is 3 mm.");
        put(lines[2], snow ? "Max depth is 130 mm." : "Max depth is 13 mm.");
    }
}

}  // namespace

// Only the first 63 characters are read. "12.5 C" gives 12.5, since strtod stops at the first
// character that does not fit; "abc" gives 0, and so do "nan", "inf" and "2e9", which would
// otherwise be quoted to the crew.
double efb_message_value(const char* argument) {
    if (!argument) return 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%s", argument);   // bounded: the record's text may lack its terminator
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || !std::isfinite(v) || std::fabs(v) > kValueBound) return 0.0;
    return v;
}

void efb_message_lines(const EfbUnit& u, char (*lines)[kEfbMessageLineSize]) {
    for (int32_t i = 0; i < kEfbMessageLines; ++i) lines[i][0] = '\0';
    const int32_t n = u.message_id;
    if (n == 29) return depth_limits(u, lines);
    if (n >= kFirstInvalid && n <= kLastInvalid && n % 2 == 1) return put(lines[1], kInvalid);
    const Message* m = nullptr;
    for (const Message& row : kMessages)
        if (row.number == n) m = &row;
    if (!m) return;
    double value = efb_message_value(u.message_text);
    if (m->heading) put(lines[0], kHeading);
    for (int32_t i = 0; i < 3; ++i) put_line(lines[i + 1], m->lines[i], value);
    if (n == 24) {
        const bool pounds = u.settings.weight_unit == 1;
        if (pounds) value /= kKgPerLb;
        std::snprintf(lines[3], kEfbMessageLineSize, pounds ? "%.0f LB." : "%.0f KG.", value);
    } else if (n == 48) {
        put(lines[2], u.settings.distance_unit == 1 ? "10 inch." : "25 centimeter.");
    }
}

// Pen, brush and font live for one draw: after the range check there is no early return, so the
// deletes at the end are reached.
void efb_draw_message_box(gfx::Graphics g, int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount) return;
    EfbUnit& u = g_efb_units[unit];
    gfx::Pen pen = gfx::pen_create(efb_colour_argb(u, kEfbCyan), 2);
    gfx::Brush brush = gfx::brush_solid(efb_colour_argb(u, kEfbWhite));
    gfx::FontFamily family = efb_text_family();
    gfx::Font font = gfx::font_create(family, 19);
    gfx::draw_rectangle(g, pen, kBoxX, kBoxY, kBoxW, kBoxH);
    char lines[kEfbMessageLines][kEfbMessageLineSize];
    efb_message_lines(u, lines);
    // An empty line is skipped but keeps its place: without a heading the first text still stands
    // at y 110.
    for (int32_t i = 0; i < kEfbMessageLines; ++i)
        if (lines[i][0] && font) gfx::draw_string(g, lines[i], font, kLineX, kLineY[i], gfx::kAlignLeftTop, brush);
    // Set on every draw, also when the number has no text.
    u.button_state[kOkButton] = 1;
    gfx::font_delete(font);
    gfx::brush_delete(brush);
    gfx::pen_delete(pen);
}
