// What a drawing gauge's header names of the gauge: its mouse rectangles and the template of its element chain.
// The side CDU gauges (THR and IFR) share one set per CDU.
#pragma once
#include "gauges/cdu_gauges.h"
#include "gauges/display_gauges.h"
#include "gauges/hud_efb_gauges.h"
#include "gauges/isfd_gauge.h"
#include "platform/gauge.h"

// Both pointers refer to arrays owned by the gauge sources, so nothing here is to be freed. A null
// rects means that the gauge has no mouse rectangles.
struct DrawingGaugeParts {
    plat::MouseRect* rects;
    plat::GaugeElement* elements;
};

enum class DrawingGauge {
    NdCapt, PfdCapt, NdFo, PfdFo, Cdu1, Cdu2, Cdu1Side, Cdu2Side, Isfd, ScreenFrame, Hud, Efb1, Efb1Screen, Efb2,
    Efb2Screen,
};

// Returns addresses of objects with static storage, which are constants, so a call can be
// evaluated at compile time, before the element chains are filled and linked at load.
constexpr DrawingGaugeParts drawing_gauge_parts(DrawingGauge g) {
    switch (g) {
    case DrawingGauge::NdCapt: return {g_nd_capt_mouse_rects, &g_display_elements[0]};
    case DrawingGauge::PfdCapt: return {g_pfd_capt_mouse_rects, &g_display_elements[1]};
    case DrawingGauge::NdFo: return {g_nd_fo_mouse_rects, &g_display_elements[2]};
    case DrawingGauge::PfdFo: return {g_pfd_fo_mouse_rects, &g_display_elements[3]};
    case DrawingGauge::Cdu1: return {g_cdu_mouse_rects[0][0].data(), g_cdu_elements[0][0]};
    case DrawingGauge::Cdu2: return {g_cdu_mouse_rects[1][0].data(), g_cdu_elements[1][0]};
    // The second index 1 picks the compact layouts, so the THR and IFR gauges of one CDU get the
    // same pointers.
    case DrawingGauge::Cdu1Side: return {g_cdu_mouse_rects[0][1].data(), g_cdu_elements[0][1]};
    case DrawingGauge::Cdu2Side: return {g_cdu_mouse_rects[1][1].data(), g_cdu_elements[1][1]};
    case DrawingGauge::Isfd: return {g_isfd_mouse_rects, g_isfd_elements};
    case DrawingGauge::ScreenFrame: return {nullptr, g_screen_frame_elements};
    case DrawingGauge::Hud: return {nullptr, g_hud_elements};
    case DrawingGauge::Efb1: return {g_efb_bezel_mouse_rects[0].data(), g_efb_bezel_elements[0]};
    // The two EFB screens lie side by side in one array, but each is a chain of one element, hence
    // the address of a single entry.
    case DrawingGauge::Efb1Screen: return {g_efb1_screen_mouse_rects, &g_efb_screen_elements[0]};
    case DrawingGauge::Efb2: return {g_efb_bezel_mouse_rects[1].data(), g_efb_bezel_elements[1]};
    case DrawingGauge::Efb2Screen: return {g_efb2_screen_mouse_rects, &g_efb_screen_elements[1]};
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return {nullptr, nullptr};
}
