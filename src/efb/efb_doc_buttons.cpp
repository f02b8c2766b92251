// The document pages' immediate click actions: the side menu, the search options and paging, and the view's
// rotation and zoom.
#include <algorithm>

#include "efb/efb_main_homes.h"
#include "efb/efb_units.h"

namespace {

constexpr int32_t kQuarterTurn = 90;
constexpr int32_t kFullTurn = 360;

void view_reset(EfbUnit& u, double zoom) {
    u.doc_menu_open = 0;
    u.doc_zoom = zoom;
    u.doc_pan_x = u.doc_pan_y = 0.0;
    u.document_redraw = 1;
}

void scope_page(EfbUnit& u, int32_t step) {
    if (step < 0 && u.doc_scope_page >= 2) --u.doc_scope_page;
    if (step > 0 && u.doc_scope_page < u.doc_scope_pages) ++u.doc_scope_page;
    // The renderer numbers the newly shown rows again.
    for (EfbDocument* d = u.doc_list; d; d = d->next) d->scope_row = 0;
}

}  // namespace

void efb_click_documents(EfbUnit* unit, int32_t button, EfbClickOutcome*) {
    if (!unit) return;
    EfbUnit& u = *unit;
    switch (button) {
    case 0: u.doc_menu_open = 0; return;
    case 795: u.doc_menu_open = !u.doc_menu_open; return;
    case 875: case 876: case 877: u.doc_search_mode = button - 875; return;
    case 878: u.doc_whole_words = !u.doc_whole_words; return;
    case 880: case 882: scope_page(u, -1); return;
    case 881: case 883: scope_page(u, 1); return;
    case 903: case 905: if (u.doc_hit_page > 1) --u.doc_hit_page; return;
    case 904: case 906: if (u.doc_hit_page < u.doc_hit_pages) ++u.doc_hit_page; return;
    case 921: case 922:
        if (!u.doc_picture) return;
        u.doc_menu_open = 0;
        u.doc_rotation = ((u.doc_rotation + (button == 921 ? kQuarterTurn : -kQuarterTurn)) % kFullTurn + kFullTurn) %
                         kFullTurn;
        u.document_redraw = 1;
        return;
    case 923: case 925: if (u.doc_picture) view_reset(u, u.doc_fit_page_zoom); return;
    case 924: if (u.doc_picture) view_reset(u, u.doc_fit_width_zoom); return;
    default: return;
    }
}
