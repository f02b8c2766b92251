#include "efb/apps/docs/doc_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "efb/apps/common/efb_word_wrap.h"
#include "efb/apps/docs/doc_cache.h"
#include "efb/apps/docs/doc_search.h"
#include "efb/efb_buttons.h"
#include "efb/efb_docs.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_screen.h"
#include "efb/efb_units.h"

namespace gfx = plat::gfx;

namespace {

enum : int32_t {
    kPageLibrary = 45, kPageToc = 46, kPageView = 47, kPageSearch = 48, kPageResults = 49, kPageSearchView = 50,
    kPageHistoryView = 51, kPageTocHistory = 52, kPageTocHistoryView = 53,
};
enum : int32_t {
    kMenuButton = 795, kTileFirst = 796, kExpandToc = 808, kExpandHistory = 823, kCollapseToc = 838,
    kCollapseHistory = 839, kRowToc = 840, kRowHistory = 855,
    kMenuSearch = 908, kNewSearch = 909, kSearchResults = 910, kMenuHistory = 911, kPrevHistory = 912,
    kNextHistory = 913, kMenuBookmarks = 914, kPrevBookmark = 915, kNextBookmark = 916, kTableOfContents = 917,
    kReturnToOpen = 918, kLibrary = 919, kMenuRotate = 920, kRotateRight = 921, kRotateLeft = 922,
    kResetZoom = 923, kFitWidth = 924, kFitPage = 925,
};
enum SubMenu : int32_t { kSubSearch = 0, kSubHistory = 1, kSubBookmarks = 2, kSubRotate = 3 };

constexpr float kScreenW = 447.0f, kScreenH = 591.0f;
constexpr float kCentreX = 223.5f, kCentreY = 295.5f;
constexpr float kHeaderBottom = 75.0f, kFooterTop = 527.0f;
constexpr double kFitHeight = 441.0;   // the view's height between the header and the footer bands
constexpr double kSideMargin = 10.0, kBandMargin = 75.0;
constexpr int32_t kTileChars = 27, kTileLines = 4, kBreadcrumbWidth = 60;

struct DocTools {
    gfx::Graphics g;
    gfx::Pen white_pen, cyan_pen, black_pen, frame_pen;
    gfx::Brush white, face, green, cyan, black, frame;
    gfx::Font f13, f15, f16, f18, f30;
};

void make_tools(DocTools& t, gfx::Graphics g, const EfbUnit& u) {
    auto c = [&](int32_t slot) { return efb_colour_argb(u, slot); };
    t.g = g;
    t.white_pen = gfx::pen_create(c(kEfbWhite), 2);
    t.cyan_pen = gfx::pen_create(c(kEfbCyan), 2);
    t.black_pen = gfx::pen_create(c(kEfbBackground), 2);
    t.frame_pen = gfx::pen_create(c(kEfbGrey), 2);
    t.white = gfx::brush_solid(c(kEfbWhite));
    t.face = gfx::brush_solid(c(kEfbDarkGrey));
    t.green = gfx::brush_solid(c(kEfbDarkGreen));
    t.cyan = gfx::brush_solid(c(kEfbCyan));
    t.black = gfx::brush_solid(c(kEfbBackground));
    t.frame = gfx::brush_solid(c(kEfbGrey));
    gfx::FontFamily family = efb_text_family();
    t.f13 = gfx::font_create(family, 13);
    t.f15 = gfx::font_create(family, 15);
    t.f16 = gfx::font_create(family, 16);
    t.f18 = gfx::font_create(family, 18);
    t.f30 = gfx::font_create(family, 30);
}

void release_tools(DocTools& t) {
    for (gfx::Font f : {t.f13, t.f15, t.f16, t.f18, t.f30}) gfx::font_delete(f);
    for (gfx::Brush b : {t.white, t.face, t.green, t.cyan, t.black, t.frame}) gfx::brush_delete(b);
    for (gfx::Pen p : {t.white_pen, t.cyan_pen, t.black_pen, t.frame_pen}) gfx::pen_delete(p);
}

void text(const DocTools& t, const char* s, gfx::Font font, float x, float y, int32_t align, gfx::Brush brush) {
    static constexpr int32_t kAnchors[] = {gfx::kAlignLeftMiddle, gfx::kAlignCentre, gfx::kAlignRightMiddle};
    if (s && font) gfx::draw_string(t.g, s, font, x, y, kAnchors[align], brush);
}

bool inside(const EfbUnit& u, double x, double y, double w, double h) {
    return u.pointer_x >= x && u.pointer_x <= x + w && u.pointer_y >= y && u.pointer_y <= y + h;
}

bool flashing(const EfbUnit& u, int32_t id) { return u.pressed_button == id && u.press_count[id] >= 1; }

bool view_page(int32_t page) {
    return page == kPageView || page == kPageSearchView || page == kPageHistoryView || page == kPageTocHistoryView;
}

DocViewSlot* view_slot(EfbUnit& u) {
    switch (u.page_id) {
    case kPageView: return &u.doc_open_place;
    case kPageSearchView: return &u.doc_search_place;
    case kPageHistoryView: return &u.doc_history_place;
    case kPageTocHistoryView: return &u.doc_bookmark_place;
    default: return nullptr;
    }
}

// ---- Header ---------------------------------------------------------------------------------------------

void draw_header(const DocTools& t, EfbUnit& u) {
    text(t, efb_page_title(u.page_id), t.f16, kCentreX, 10, kEfbCentre, t.white);
    char line[400];
    if (u.page_id == kPageLibrary) {
        if (u.doc_open_place.document)
            std::snprintf(line, sizeof line, "%s is currently open", u.doc_open_place.document->name);
        else
            std::snprintf(line, sizeof line, "No document is currently open");
        text(t, line, t.f15, 2, 45, kEfbLeft, t.white);
    } else if (u.page_id == kPageToc || u.page_id == kPageTocHistory) {
        const EfbDocument* d = u.toc_rows[0].document;
        text(t, d ? d->name : "N/A", t.f15, 2, 45, kEfbLeft, t.white);
    } else if (const DocViewSlot* s = view_slot(u)) {
        if (!s->document) return text(t, "N/A", t.f15, 2, 45, kEfbLeft, t.white);
        if (!s->chapter) return text(t, s->document->name, t.f15, 2, 45, kEfbLeft, t.white);
        char lines[kEfbWrapLines][kEfbWrapSlot] = {};
        const int32_t n = efb_word_wrap(s->chapter->breadcrumb, lines, kBreadcrumbWidth);
        static constexpr float kOne[] = {45}, kTwo[] = {45, 60}, kThree[] = {41, 54, 67};
        const float* ys = n == 1 ? kOne : n == 2 ? kTwo : kThree;
        for (int32_t i = 0; i < std::min(n, 3); ++i) {
            if (i == 2 && n > 3) {
                std::snprintf(line, sizeof line, "%s..", lines[2]);
                text(t, line, t.f15, 2, ys[i], kEfbLeft, t.white);
            } else {
                text(t, lines[i], t.f15, 2, ys[i], kEfbLeft, t.white);
            }
        }
    }
}

// ---- Library ------------------------------------------------------------------------------------------------

void draw_library(const DocTools& t, EfbUnit& u) {
    for (const EfbDocument* d = u.doc_list; d; d = d->next) {
        if (d->library_row < 1 || d->library_row > kDocLibraryRows) continue;
        const int32_t k = d->library_row - 1, id = kTileFirst + k;
        const bool right = k % 2 == 1;
        const float x = 2 + 226.0f * float(k % 2), y = 113 + 70.0f * float(k / 2);
        u.button_state[id] = kStateUsable;
        gfx::fill_rectangle(t.g, flashing(u, id) ? t.green : t.face, x, y, 216.5f, 57);
        char lines[kTileLines][128] = {};
        const int32_t n = doc_tile_lines(d->name, lines);
        static constexpr float kOffsets[kTileLines][kTileLines] = {
            {0}, {-7, 7}, {-14, 0, 14}, {-19.5f, -6.5f, 6.5f, 19.5f}};
        const float yc = 142 + 70.0f * float(k / 2);
        for (int32_t i = 0; i < n; ++i)
            text(t, lines[i], t.f15, right ? 440.0f : 7.0f, yc + kOffsets[n - 1][i], right ? kEfbRight : kEfbLeft,
                 t.white);
        if (!u.doc_menu_open && inside(u, x, y, 216.5, 57)) {
            u.hot_button_draw = id;
            gfx::draw_rectangle(t.g, t.white_pen, x, y, 216.5f, 57);
        }
    }
}

// ---- Contents -------------------------------------------------------------------------------------------

bool any_expanded(const EfbDocument* d) {
    if (!d) return false;
    for (const BookmarkNode* b = d->bookmarks; b; b = b->next)
        if (b->expanded) return true;
    return false;
}

void draw_contents(const DocTools& t, EfbUnit& u) {
    if (u.doc_index_state == kDocIndexLoading)
        return text(t, "Loading...", t.f18, kCentreX, kCentreY, kEfbCentre, t.white);
    if (u.doc_index_state == kDocIndexFailed)
        return text(t, "Fail to load the document.", t.f18, kCentreX, kCentreY, kEfbCentre, t.white);
    if (u.doc_index_state != kDocIndexBookmarks) return;
    const bool toc = u.page_id == kPageToc;
    const EfbDocument* d = toc ? u.doc_open_place.document : u.doc_bookmark_place.document;
    u.button_state[toc ? kCollapseToc : kCollapseHistory] = any_expanded(d) ? kStateUsable : kStateDisabled;
    for (int32_t k = 0; k < kDocTocRows; ++k) {
        const TocRow& r = u.toc_rows[k];
        if (!r.lines[0][0]) continue;
        const float d10 = 10.0f * float(r.depth);
        const float y = 81 + 29.5f * float(k);
        if (r.has_children) {
            const float ex = 5 + d10, ey = 82 + 29.5f * float(k);
            gfx::fill_rectangle(t.g, t.face, ex, ey, 25.5f, 25.5f);
            text(t, r.expanded ? "-" : "+", t.f30, ex + 12.75f, ey + 12.75f, kEfbCentre, t.white);
            if (inside(u, ex, ey, 25.5, 25.5)) {
                const int32_t id = (toc ? kExpandToc : kExpandHistory) + k;
                u.button_state[id] = kStateUsable;
                u.hot_button_draw = id;
                gfx::draw_rectangle(t.g, t.white_pen, ex, ey, 25.5f, 25.5f);
            }
        }
        const float bx = 34.5f + d10, bw = 445 - bx;
        if (!r.has_children) gfx::fill_rectangle(t.g, t.face, bx, y, bw, 27.5f);
        if (!u.doc_menu_open && inside(u, bx, y, bw, 27.5)) {
            const int32_t id = (toc ? kRowToc : kRowHistory) + k;
            u.button_state[id] = kStateUsable;
            u.hot_button_draw = id;
            gfx::draw_rectangle(t.g, t.white_pen, bx, y, bw, 27.5f);
        }
        const float tx = 37.5f + d10, yc = y + 13.75f;
        if (r.line_count <= 1) {
            text(t, r.lines[0], t.f13, tx, yc, kEfbLeft, t.white);
        } else {
            text(t, r.lines[0], t.f13, tx, yc - 6, kEfbLeft, t.white);
            char second[kDocTextSize + 4];
            std::snprintf(second, sizeof second, r.line_count == 2 ? "%s" : "%s...", r.lines[1]);
            text(t, second, t.f13, tx, yc + 7, kEfbLeft, t.white);
        }
    }
}

// ---- Page view ------------------------------------------------------------------------------------------

void draw_view(const DocTools& t, EfbUnit& u) {
    switch (u.doc_state) {
    case kDocPageIdle:
    case kDocPageLoading: return text(t, "Loading...", t.f15, kCentreX, kCentreY, kEfbCentre, t.white);
    case kDocPageFailed: return text(t, "Can't Display This Page...", t.f15, kCentreX, kCentreY, kEfbCentre, t.white);
    case kDocPageShown: break;
    default: return;
    }
    if (u.doc_picture && u.doc_zoom < 0)
        doc_fit_page(&u, gfx::image_width(u.doc_picture), gfx::image_height(u.doc_picture));
    if (u.document_redraw) efb_draw_document_image(&u, u.doc_picture);
    if (u.back_surface.dc && u.document_surface.dc)
        gfx::transparent_blt(u.back_surface.dc, 0, 0, u.screen_width, u.screen_height, u.document_surface.dc, 0, 0,
                             0x000000);
}

// ---- Pop-up menu ------------------------------------------------------------------------------------------

struct MenuButton {
    int32_t id;
    const char* line1;
    const char* line2;
    int32_t sub_menu;   // the sub-menu a parent opens, else -1
};
constexpr MenuButton kMenuButtons[] = {
    {kMenuSearch, "SEARCH", nullptr, kSubSearch},        {kNewSearch, "NEW SEARCH", nullptr, -1},
    {kSearchResults, "SEARCH", "RESULTS", -1},           {kMenuHistory, "HISTORY", nullptr, kSubHistory},
    {kPrevHistory, "PREVIOUS", "HISTORY ITEM", -1},      {kNextHistory, "NEXT", "HISTORY ITEM", -1},
    {kMenuBookmarks, "BOOKMARKS", nullptr, kSubBookmarks}, {kPrevBookmark, "PREVIOUS", "BOOKMARK", -1},
    {kNextBookmark, "NEXT", "BOOKMARK", -1},             {kTableOfContents, "TABLE OF", "CONTENTS", -1},
    {kReturnToOpen, "RETURN TO", "OPEN CONTENT", -1},    {kLibrary, "DOCUMENT", "LIBRARY", -1},
    {kMenuRotate, "ROTATE", nullptr, kSubRotate},        {kRotateRight, "ROTATE RIGHT", nullptr, -1},
    {kRotateLeft, "ROTATE LEFT", nullptr, -1},           {kResetZoom, "RESET ZOOM", nullptr, -1},
    {kFitWidth, "FIT TO WIDTH", nullptr, -1},            {kFitPage, "FIT TO PAGE", nullptr, -1},
};

struct Placed {
    int32_t id, column, row;
};

// The menu column of the page group, bottom row first.
int32_t menu_column(int32_t page, Placed* out) {
    int32_t n = 0;
    auto put = [&](int32_t id, int32_t row) { out[n++] = Placed{id, 1, row}; };
    if (page == kPageLibrary) {
        put(kReturnToOpen, 0), put(kTableOfContents, 1);
    } else if (page == kPageToc || page == kPageResults || page == kPageTocHistory) {
        put(kLibrary, 0), put(kReturnToOpen, 1);
    } else {
        put(kLibrary, 0), put(kTableOfContents, 1);
        put(kFitPage, 5), put(kFitWidth, 6), put(kResetZoom, 7), put(kMenuRotate, 8);
    }
    put(kMenuBookmarks, 2), put(kMenuHistory, 3), put(kMenuSearch, 4);
    return n;
}

bool single_entry_of(const DocHistoryEntry* h, const EfbDocument* d) {
    return h && !h->next && d && h->document && std::strcmp(h->document->name, d->name) == 0;
}

// The menu buttons' states; the cursors that left their lists are dropped.
void menu_states(EfbUnit& u) {
    uint8_t* s = u.button_state;
    const EfbDocument* open = u.doc_open_place.document;
    s[kMenuSearch] = s[kLibrary] = s[kMenuRotate] = kStateUsable;
    s[kMenuHistory] = u.doc_visit_list ? kStateUsable : kStateDisabled;
    s[kMenuBookmarks] = !u.doc_toc_history || (open && single_entry_of(u.doc_toc_history, open)) ? kStateDisabled
                                                                                                 : kStateUsable;
    s[kTableOfContents] = open && u.doc_toc_history ? kStateUsable : kStateDisabled;
    s[kReturnToOpen] = open && u.doc_visit_list ? kStateUsable : kStateDisabled;
    const bool shown = u.doc_state == kDocPageShown;
    s[kResetZoom] = s[kFitPage] = shown && u.doc_fit_page_zoom != u.doc_zoom ? kStateUsable : kStateDisabled;
    s[kFitWidth] = shown && u.doc_fit_width_zoom != u.doc_zoom ? kStateUsable : kStateDisabled;
    s[kNewSearch] = s[kRotateRight] = s[kRotateLeft] = kStateUsable;
    s[kSearchResults] = u.doc_hits ? kStateUsable : kStateDisabled;
    auto previous = [&](DocHistoryEntry* head, DocHistoryEntry*& cursor, int32_t page, bool match_page) {
        if (!doc_history_holds(head, cursor)) cursor = nullptr;
        if (!head && !cursor) return kStateDisabled;
        if (cursor) return cursor->next ? kStateUsable : kStateDisabled;
        const DocViewSlot& v = u.doc_open_place;
        if (u.page_id == page && single_entry_of(head, v.document) && (!match_page || head->page == v.page))
            return kStateDisabled;
        return kStateUsable;
    };
    s[kPrevHistory] = previous(u.doc_visit_list, u.doc_visit_current, kPageView, true);
    s[kNextHistory] = u.doc_visit_current && u.doc_visit_current != u.doc_visit_list ? kStateUsable : kStateDisabled;
    s[kPrevBookmark] = previous(u.doc_toc_history, u.doc_toc_history_cursor, kPageToc, false);
    s[kNextBookmark] = u.doc_toc_history_cursor && u.doc_toc_history_cursor != u.doc_toc_history ? kStateUsable
                                                                                                  : kStateDisabled;
}

const MenuButton* menu_button(int32_t id) {
    for (const MenuButton& b : kMenuButtons)
        if (b.id == id) return &b;
    return nullptr;
}

void triangle(const DocTools& t, float x, float y, bool outline) {
    const gfx::PointF p[] = {{x + 105, y + 29}, {x + 95, y + 35}, {x + 95, y + 23}};
    if (outline)
        gfx::draw_polygon(t.g, t.cyan_pen, p, 3);
    else
        gfx::fill_polygon(t.g, t.black, p, 3);
}

void draw_menu_button(const DocTools& t, EfbUnit& u, const Placed& p) {
    const MenuButton* b = menu_button(p.id);
    const uint8_t state = u.button_state[p.id];
    if (!b || state == kStateAbsent) return;
    const float x = 112.0f * float(p.column) + 2, y = 533.0f - 59.0f * float(p.row);
    gfx::fill_rectangle(t.g, t.black, x - 1, y - 1, 112, 59);
    const bool parent = b->sub_menu >= 0;
    gfx::Brush label = t.white;
    if (state == kStateUsable) {
        const bool lit = parent ? u.doc_toggles[b->sub_menu] != 0 : flashing(u, p.id);
        gfx::fill_rectangle(t.g, lit ? t.green : t.face, x, y, 110, 57);
        gfx::draw_rectangle(t.g, t.black_pen, x, y, 110, 57);
        if (parent) triangle(t, x, y, false);
    } else {
        gfx::fill_rectangle(t.g, t.black, x, y, 110, 57);
        gfx::draw_rectangle(t.g, t.cyan_pen, x + 1, y + 1, 108, 55);
        label = t.cyan;
        if (parent) triangle(t, x, y, true);
    }
    if (b->line2) {
        text(t, b->line1, t.f18, x + 1, y + 20, kEfbLeft, label);
        text(t, b->line2, t.f18, x + 1, y + 38, kEfbLeft, label);
    } else {
        text(t, b->line1, t.f18, x + 1, y + 29, kEfbLeft, label);
    }
    if (!inside(u, x, y, 110, 57)) return;
    if (state == kStateUsable) {
        u.hot_button_draw = p.id;
        gfx::draw_rectangle(t.g, t.white_pen, x, y, 110, 57);
    } else {
        u.hot_button_draw = 0;   // nothing under a disabled menu button reacts
    }
}

struct SubMenuRows {
    int32_t parent, sub_menu;
    Placed buttons[2];
};
constexpr SubMenuRows kSubMenus[] = {
    {kMenuSearch, kSubSearch, {{kNewSearch, 2, 4}, {kSearchResults, 2, 3}}},
    {kMenuHistory, kSubHistory, {{kPrevHistory, 2, 3}, {kNextHistory, 2, 2}}},
    {kMenuBookmarks, kSubBookmarks, {{kPrevBookmark, 2, 2}, {kNextBookmark, 2, 1}}},
    {kMenuRotate, kSubRotate, {{kRotateRight, 2, 8}, {kRotateLeft, 2, 7}}},
};

void draw_menu_toggle(const DocTools& t, EfbUnit& u) {
    u.button_state[kMenuButton] = kStateUsable;
    const bool open = u.doc_menu_open != 0;
    gfx::fill_rectangle(t.g, open ? t.green : t.face, 2, 533, 110, 57);
    text(t, open ? "HIDE MENU" : "SHOW MENU", t.f18, 3, 562, kEfbLeft, t.white);
    const gfx::PointF tri[] = {{107, 562}, {97, 568}, {97, 556}};
    gfx::fill_polygon(t.g, t.black, tri, 3);
    if (inside(u, 2, 533, 110, 57)) {
        u.hot_button_draw = kMenuButton;
        gfx::draw_rectangle(t.g, t.white_pen, 2, 533, 110, 57);
    } else {
        gfx::draw_rectangle(t.g, t.black_pen, 2, 533, 110, 57);
    }
}

void draw_menu(const DocTools& t, EfbUnit& u) {
    if (!u.doc_menu_open) return;
    Placed column[9];
    const int32_t n = menu_column(u.page_id, column);
    menu_states(u);
    // Only the page's column and the open sub-menus keep their states.
    uint8_t keep[kEfbButtonCount] = {};
    for (int32_t i = 0; i < n; ++i) keep[column[i].id] = 1;
    for (const SubMenuRows& m : kSubMenus)
        if (keep[m.parent] && u.button_state[m.parent] == kStateUsable && u.doc_toggles[m.sub_menu])
            for (const Placed& p : m.buttons) keep[p.id] = 1;
    for (const MenuButton& b : kMenuButtons)
        if (!keep[b.id]) u.button_state[b.id] = kStateAbsent;
    for (int32_t i = 0; i < n; ++i) draw_menu_button(t, u, column[i]);
    for (const SubMenuRows& m : kSubMenus)
        for (const Placed& p : m.buttons) draw_menu_button(t, u, p);
}

void draw_lines(const DocTools& t) {
    for (float y : {30.0f, kHeaderBottom, kFooterTop}) gfx::draw_line(t.g, t.white_pen, 0, y, kScreenW, y);
}

// ---- Search set-up and results ----------------------------------------------------------------------------

void draw_search_pages(const DocTools&, EfbUnit&) {}

// ---- The generic pass's rows ----------------------------------------------------------------------------

constexpr EfbButtonRow kRows[] = {
    {kCollapseToc, 335, 533, 110, 57, 440, 590, {{"COLLAPSE", 444, 553, kEfbRight}, {"BOOKMARKS", 444, 571, kEfbRight}},
     0, nullptr, nullptr},
    {kCollapseHistory, 335, 533, 110, 57, 440, 590, {{"COLLAPSE TOC", 444, 562, kEfbRight}}, 0, nullptr, nullptr},
    {886, 335, 253, 110, 57, 440, 310, {{"DOCUMENT", 444, 273, kEfbRight}, {"LIBRARY", 444, 291, kEfbRight}}, 0,
     nullptr, nullptr},
    {907, 335, 533, 110, 57, 440, 590, {{"OPEN", 444, 553, kEfbRight}, {"DOCUMENT", 444, 571, kEfbRight}}, 0,
     nullptr, nullptr},
};

}  // namespace

const EfbButtonTable kEfbDocumentButtons{kRows};

int32_t doc_tile_lines(const char* name, char (*lines)[128]) {
    if (!name || !lines) return 0;
    const int32_t n = int32_t(std::strlen(name));
    int32_t start = 0, count = 0;
    while (start < n && count < kTileLines) {
        int32_t i = start, last = -1;
        bool split = false;
        for (; i < n; ++i) {
            if (name[i] == ' ') last = i;
            if (i - start + 1 >= kTileChars && last >= 0) {
                split = true;
                break;
            }
        }
        const int32_t end = split ? last : n;
        std::snprintf(lines[count++], 128, "%.*s", int(end - start), name + start);
        start = split ? last + 1 : n;
    }
    return count;
}

void doc_fit_page(EfbUnit* unit, int32_t width, int32_t height) {
    if (!unit || width <= 0 || height <= 0) return;
    EfbUnit& u = *unit;
    const int32_t r = ((u.doc_rotation % 360) + 360) % 360;
    if (r == 90 || r == 270) {
        u.doc_zoom = kEfbScreenWidth / height;
        u.doc_fit_width_zoom = kEfbScreenHeight / width;
    } else {
        const double a = kFitHeight / height, b = kEfbScreenWidth / width;
        u.doc_zoom = std::min(a, b);
        u.doc_fit_width_zoom = std::max(a, b);
    }
    u.doc_pan_x = u.doc_pan_y = 0.0;
    u.doc_fit_page_zoom = u.doc_zoom;
    u.document_redraw = 1;
}

void doc_clamp_page_pan(int32_t unit, double* pan_x, double* pan_y) {
    if (unit < 0 || unit >= kEfbUnitCount || !pan_x || !pan_y) return;
    const EfbUnit& u = g_efb_units[unit];
    const double z = u.doc_zoom, w = u.doc_page_width, h = u.doc_page_height;
    if (!(z > 0.0) || !std::isfinite(z)) return;
    const double vw = kEfbScreenWidth / z, vh = kEfbScreenHeight / z;
    const double cx = (w - vw) / 2.0, cy = (h - vh) / 2.0;
    const double left = cx - *pan_x;
    if (left <= -kSideMargin && left + vw >= w + kSideMargin)
        *pan_x = 0.0;
    else if (left < -kSideMargin)
        *pan_x = cx + kSideMargin;
    else if (left + vw > w + kSideMargin)
        *pan_x = cx - (w + kSideMargin - vw);
    const double top = z * (cy - *pan_y), bottom = z * (cy - *pan_y + vh - h);
    if (top <= -kBandMargin && bottom >= kBandMargin)
        *pan_y = 0.0;
    else if (top < -kBandMargin)
        *pan_y = cy + kBandMargin / z;
    else if (bottom > kBandMargin)
        *pan_y = cy - (kBandMargin / z - (vh - h));
}

void efb_draw_document_image(EfbUnit* unit, gfx::Image image) {
    if (!unit || !image || !unit->document_surface.dc || !unit->document_redraw) return;
    EfbUnit& u = *unit;
    EfbSourceRect src{};
    if (!efb_image_source_rect(gfx::image_width(image), gfx::image_height(image), u.doc_zoom, u.doc_pan_x, u.doc_pan_y,
                               u.doc_rotation, &src))
        return;
    gfx::Graphics g = gfx::graphics_from_dc(u.document_surface.dc);
    if (!g) return;
    gfx::graphics_clear(g, 0);
    gfx::scale_transform(g, float(u.screen_width / kEfbScreenWidth), float(u.screen_height / kEfbScreenHeight));
    gfx::translate_transform(g, kCentreX, kCentreY);
    gfx::rotate_transform(g, float(u.doc_rotation));
    gfx::draw_image_part(g, image, -kCentreX, -290.5f, kScreenW, kScreenH, float(src.x), float(src.y),
                         float(src.width), float(src.height), float(std::clamp(u.brightness, 0.0, 1.0)));
    gfx::reset_transform(g);
    gfx::scale_transform(g, float(u.screen_width / kEfbScreenWidth), float(u.screen_height / kEfbScreenHeight));
    gfx::Brush band = gfx::brush_solid(efb_colour_argb(u, kEfbBackground));
    gfx::fill_rectangle(g, band, 0, 0, kScreenW, kHeaderBottom);
    gfx::fill_rectangle(g, band, 0, kFooterTop, kScreenW, kScreenH - kFooterTop);
    gfx::brush_delete(band);
    gfx::graphics_delete(g);
    u.document_redraw = 0;
}

void efb_draw_documents(gfx::Graphics g, int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount || !g) return;
    EfbUnit& u = g_efb_units[unit];
    DocTools t{};
    make_tools(t, g, u);
    const int32_t page = u.page_id;
    if (page == kPageLibrary) draw_library(t, u);
    else if (page == kPageToc || page == kPageTocHistory) draw_contents(t, u);
    else if (view_page(page)) draw_view(t, u);
    else if (page == kPageSearch || page == kPageResults) draw_search_pages(t, u);
    if (page != kPageSearch && page != kPageResults) draw_lines(t);
    if (page != kPageSearch && page != kPageResults) draw_header(t, u);
    if (page != kPageSearch) {
        draw_menu_toggle(t, u);
        draw_menu(t, u);
    }
    release_tools(t);
}
