// The TERMINAL CHARTS rows of the screen's button pass: ROUTE SETUP's airport boxes and buttons, the chart
// pages' soft keys and CHART UTILITIES' wide buttons. The pages give each its state. SEARCH IDENT and SEARCH ALL,
// which ROUTE SETUP offers too, are the airport search's rows.
#include "efb/apps/charts/chart_buttons.h"


#include "efb/efb_screen.h"
#include "efb/efb_units.h"

namespace {

constexpr float kLeftX = 2, kRightX = 345, kKeyW = 100, kKeyH = 43;
constexpr float kRouteX = 365, kRouteW = 80, kRouteHoverRight = 440;
constexpr float kBoxW = 203.5f, kBoxH = 26;
constexpr float kWideW = 216.5f, kWideH = 57;

const char* other_page_label(const EfbUnit& u, int) { return u.chart_page_mode == 2 ? "ORIG/DEST" : "ALTS"; }
const char* night_label(const EfbUnit& u, int) { return u.chart_night ? "DAY" : "NIGHT"; }
const char* menu_label(const EfbUnit& u, int) { return u.chart_menu_shown ? "HIDE" : "SHOW"; }
const char* criteria_label(const EfbUnit& u, int) { return u.nearest_filter ? "DISABLE" : "ENABLE"; }

constexpr EfbButtonRow box(int32_t id, float x, float y) {
    return {id, x, y, kBoxW, kBoxH, 0, 0, {}, kLookHitBox, nullptr, nullptr};
}
constexpr EfbButtonRow right_key(int32_t id, float y, const char* a, float ya, const char* b = nullptr, float yb = 0,
                                 uint8_t looks = 0, const char* (*text)(const EfbUnit&, int) = nullptr) {
    return {id, kRightX, y, kKeyW, kKeyH, 0, 0, {{a, 442, ya, kEfbRight}, {b, 442, yb, kEfbRight}}, looks, nullptr,
            text};
}
constexpr EfbButtonRow left_key(int32_t id, float y, const char* a, float ya, const char* b = nullptr, float yb = 0) {
    return {id, kLeftX, y, kKeyW, kKeyH, 0, 0, {{a, 5, ya, kEfbLeft}, {b, 5, yb, kEfbLeft}}, 0, nullptr, nullptr};
}
constexpr EfbButtonRow route_key(int32_t id, float y, const char* a, float ya, const char* b, float yb, uint8_t looks,
                                 const char* (*text)(const EfbUnit&, int) = nullptr) {
    return {id, kRouteX, y, kRouteW, kKeyH, kRouteHoverRight, y + kKeyH,
            {{a, 445, ya, kEfbRight}, {b, 445, yb, kEfbRight}}, looks, nullptr, text};
}
constexpr EfbButtonRow wide(int32_t id, float y, const char* a, float ya, const char* b = nullptr, float yb = 0) {
    return {id, kLeftX, y, kWideW, kWideH, 0, 0, {{a, 5, ya, kEfbLeft}, {b, 5, yb, kEfbLeft}}, 0, nullptr, nullptr};
}

}  // namespace

// Rows that share a place belong to different pages or modes; where two are offered at once the later wins.
constexpr EfbButtonRow kChartButtonRows[kChartButtonRowCount] = {
    box(237, 5, 60), box(238, 238.5f, 60), box(239, 5, 60), box(240, 238.5f, 60), box(241, 5, 130),
    box(242, 238.5f, 130),
    route_key(243, 120, "USE ARPTS", 133, "FROM FMS", 152, kLookDisabledFill),
    route_key(244, 190, "SHOW", 203, nullptr, 222, 0, other_page_label),
    route_key(245, 260, "COMPLETE", 282, nullptr, 0, 0),
    {297, kRightX, 50, kKeyW, kKeyH, 0, 0, {{nullptr, 442, 63, kEfbRight}, {"MODE", 442, 82, kEfbRight}}, 0,
     nullptr, night_label},
    right_key(298, 190, "ROTATE", 212),
    right_key(299, 260, "RESET", 273, "ZOOM", 292, kLookDisabledFill),
    right_key(264, 470, "ROUTE", 483, "SETUP", 502),
    right_key(300, 470, "CHART", 483, "CLIP", 502),
    right_key(307, 470, "CHART", 483, "CLIP", 502),
    right_key(273, 540, "COMPLETE", 562),
    right_key(265, 540, "CHART", 553, "UTILITIES", 572),
    {295, kRightX, 540, kKeyW, kKeyH, 0, 0, {{nullptr, 442, 553, kEfbRight}, {"MENU", 442, 572, kEfbRight}}, 0,
     nullptr, menu_label},
    right_key(303, 540, "EXIT", 553, "QUICK", 572),
    {308, kRightX, 540, kKeyW, kKeyH, 0, 0, {{nullptr, 442, 553, kEfbRight}, {"CRITERIA", 442, 572, kEfbRight}}, 0,
     nullptr, criteria_label},
    left_key(302, 330, "QUICK", 343, "USE", 362),
    left_key(296, 330, "EXIT", 343, "PREVIEW", 362),
    left_key(252, 470, "EDIT", 483, "CLIP", 502),
    left_key(263, 540, "AIRPORT", 553, "SEARCH", 572),
    left_key(272, 540, "CANCEL", 562),
    left_key(301, 540, "CYCLE", 553, "VIEW", 572),
    wide(304, 113, "USE ARPTS FROM FMS", 142),
    wide(305, 183, "USE CHART CLIP FROM", 203, "OTHER EFB", 222),
    wide(306, 253, "NEAREST AIRPORTS", 282),
};
// Every row filled: a row left over would be a button 0 in the pass.
static_assert(kChartButtonRows[kChartButtonRowCount - 1].id != 0);
