/*
 * Draws one unit's document pages in a 447 by 591 coordinate space: the library, contents, page
 * views, and search set-up and results. efb_draw_documents picks the content by page_id, then lays
 * ruled lines, header and menu over it where the page has them. Drawing and hit-testing are one
 * pass: whatever is painted also writes its button_state, and hot_button_draw when the pointer is
 * over it, so a later item wins over an earlier one beneath it. A page picture goes through
 * document_surface, which is repainted when document_redraw is set and copied to the back surface
 * on each drawn frame.
 */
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
#include "sim/sim_mirror.h"
#include "base/numeric.h"

namespace gfx = plat::gfx;

namespace {

enum : int32_t {
    kPageLibrary = 45, kPageToc = 46, kPageView = 47, kPageSearch = 48, kPageResults = 49, kPageSearchView = 50,
    kPageHistoryView = 51, kPageTocHistory = 52, kPageTocHistoryView = 53,
};
// Ids index button_state and press_count, and runs of rows are built as first id plus offset. The
// tile run has 12 ids before kExpandToc, and the expand and row runs have 15 each, so a larger row
// count would spill into the next group.
enum : int32_t {
    kMenuButton = 795, kTileFirst = 796, kExpandToc = 808, kExpandHistory = 823, kCollapseToc = 838,
    kCollapseHistory = 839, kRowToc = 840, kRowHistory = 855,
    kMenuSearch = 908, kNewSearch = 909, kSearchResults = 910, kMenuHistory = 911, kPrevHistory = 912,
    kNextHistory = 913, kMenuBookmarks = 914, kPrevBookmark = 915, kNextBookmark = 916, kTableOfContents = 917,
    kReturnToOpen = 918, kLibrary = 919, kMenuRotate = 920, kRotateRight = 921, kRotateLeft = 922,
    kResetZoom = 923, kFitWidth = 924, kFitPage = 925,
};
// These values index doc_toggles, which holds whether each sub-menu is open.
enum SubMenu : int32_t { kSubSearch = 0, kSubHistory = 1, kSubBookmarks = 2, kSubRotate = 3 };

// Sizes and positions below are in this design space. For the page picture a scale transform turns
// them into the unit's real pixels.
constexpr float kScreenW = 447.0f, kScreenH = 591.0f;
constexpr float kCentreX = 223.5f, kCentreY = 295.5f;
constexpr float kHeaderBottom = 75.0f, kFooterTop = 527.0f;
constexpr double kFitHeight = 441.0;   // the view's height between the header and the footer bands
// The two margins use different units: doc_clamp_page_pan applies the side margin in page pixels
// and the band margin in screen units, dividing the latter by the zoom.
constexpr double kSideMargin = 10.0, kBandMargin = 75.0;
constexpr int32_t kTileChars = 27, kTileLines = 4, kBreadcrumbWidth = 60;

// The frame's tools and the library's own grey frame and fonts.
struct DocTools : EfbDrawTools {
    gfx::Pen frame_pen;
    gfx::Brush frame;
    gfx::Font f13, f16, f30;
};

// Must be paired with release_tools, since each call creates a pen, a brush and three fonts. The
// frame's own tools are made first because t.family, needed for the extra fonts, is still zero in
// the struct the caller passes.
void make_tools(DocTools& t, gfx::Graphics g, const EfbUnit& u) {
    t.g = g;
    efb_draw_tools_make(t, u);
    t.frame_pen = gfx::pen_create(efb_colour_argb(u, kEfbGrey), 2);
    t.frame = gfx::brush_solid(efb_colour_argb(u, kEfbGrey));
    t.f13 = gfx::font_create(t.family, 13);
    t.f16 = gfx::font_create(t.family, 16);
    t.f30 = gfx::font_create(t.family, 30);
}

// The library's own objects go first and the frame's tools last, the reverse of make_tools.
void release_tools(DocTools& t) {
    for (gfx::Font f : {t.f13, t.f16, t.f30}) gfx::font_delete(f);
    gfx::brush_delete(t.frame);
    gfx::pen_delete(t.frame_pen);
    efb_draw_tools_release(t);
}

// The y given is the vertical middle of the line, not its top. align indexes kAnchors, so it has
// to be 0, 1 or 2 in the order left, centre, right; a null string or font draws nothing.
void text(const DocTools& t, const char* s, gfx::Font font, float x, float y, int32_t align, gfx::Brush brush) {
    static constexpr int32_t kAnchors[] = {gfx::kAlignLeftMiddle, gfx::kAlignCentre, gfx::kAlignRightMiddle};
    if (s && font) gfx::draw_string(t.g, s, font, x, y, kAnchors[align], brush);
}

// Both edges count as inside, so two rectangles that touch share a border line, and there the one
// drawn later takes the pointer.
bool inside(const EfbUnit& u, double x, double y, double w, double h) {
    return u.pointer_x >= x && u.pointer_x <= x + w && u.pointer_y >= y && u.pointer_y <= y + h;
}

// True while the id is the pressed button and its press count is at least 1; callers fill the
// button dark green for that time.
bool flashing(const EfbUnit& u, int32_t id) { return u.pressed_button == id && u.press_count[id] >= 1; }

bool view_page(int32_t page) {
    return page == kPageView || page == kPageSearchView || page == kPageHistoryView || page == kPageTocHistoryView;
}

// Returns a pointer into the unit, not a copy, and null on pages that show no document page. The
// four cases match those of view_page, so a page added to one has to be added to the other.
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
        text(t, line, t.font15, 2, 45, kEfbLeft, t.white);
    } else if (u.page_id == kPageToc || u.page_id == kPageTocHistory) {
        // The contents pages take their title from the first row, so the name follows the rows
        // that were built; with no document there it reads N/A.
        const EfbDocument* d = u.toc_rows[0].document;
        text(t, d ? d->name : "N/A", t.font15, 2, 45, kEfbLeft, t.white);
    } else if (const DocViewSlot* s = view_slot(u)) {
        if (!s->document) return text(t, "N/A", t.font15, 2, 45, kEfbLeft, t.white);
        if (!s->chapter) return text(t, s->document->name, t.font15, 2, 45, kEfbLeft, t.white);
        char lines[kEfbWrapLines][kEfbWrapSlot] = {};
        // The breadcrumb wraps at 60 and gets one, two or three baselines to stay above the line
        // at 75. Three lines start higher and sit closer, at 41, 54 and 67.
        const int32_t n = efb_word_wrap(s->chapter->breadcrumb, lines, kBreadcrumbWidth);
        static constexpr float kOne[] = {45}, kTwo[] = {45, 60}, kThree[] = {41, 54, 67};
        const float* ys = n == 1 ? kOne : n == 2 ? kTwo : kThree;
        for (int32_t i = 0; i < std::min(n, 3); ++i) {
            // Three lines are the most the header holds; when the text wraps to more, the third
            // one ends in two dots to show the cut.
            if (i == 2 && n > 3) {
                std::snprintf(line, sizeof line, "%s..", lines[2]);
                text(t, line, t.font15, 2, ys[i], kEfbLeft, t.white);
            } else {
                text(t, lines[i], t.font15, 2, ys[i], kEfbLeft, t.white);
            }
        }
    }
}

// ---- Library ------------------------------------------------------------------------------------------------

void draw_library(const DocTools& t, EfbUnit& u) {
    for (const EfbDocument* d = u.doc_list; d; d = d->next) {
        // library_row counts from 1, and a document whose row is outside the range has no tile.
        if (d->library_row < 1 || d->library_row > kDocLibraryRows) continue;
        // Tiles fill left to right, then down. Row 4 gives k = 3, so id 799, the right column at x
        // = 228 and the second line of tiles at y = 183.
        const int32_t k = d->library_row - 1, id = kTileFirst + k;
        const bool right = k % 2 == 1;
        const float x = 2 + 226.0f * float(k % 2), y = 113 + 70.0f * float(k / 2);
        u.button_state[id] = kStateUsable;
        gfx::fill_rectangle(t.g, flashing(u, id) ? t.dark_green : t.grey, x, y, 216.5f, 57);
        char lines[kTileLines][128] = {};
        const int32_t n = doc_tile_lines(d->name, lines);
        // Indexed by line count less one, so the block stays centred on the tile: three lines sit
        // at -14, 0 and 14 from the middle. An empty name gives no lines and the loop below never
        // reads the table.
        static constexpr float kOffsets[kTileLines][kTileLines] = {
            {0}, {-7, 7}, {-14, 0, 14}, {-19.5f, -6.5f, 6.5f, 19.5f}};
        const float yc = 142 + 70.0f * float(k / 2);
        // A long name without a space stays on one line: it is cut at the tile's edge, not drawn over its neighbour.
        gfx::set_clip_rect(t.g, x, y, 216.5f, 57);
        for (int32_t i = 0; i < n; ++i)
            text(t, lines[i], t.font15, right ? 440.0f : 7.0f, yc + kOffsets[n - 1][i], right ? kEfbRight : kEfbLeft,
                 t.white);
        gfx::reset_clip(t.g);
        // An open menu may cover the tiles, so they stop reacting to the pointer while it is
        // shown.
        if (!u.doc_menu_open && inside(u, x, y, 216.5, 57)) {
            u.hot_button_draw = id;
            gfx::draw_rectangle(t.g, t.white_pen, x, y, 216.5f, 57);
        }
    }
}

// ---- Contents -------------------------------------------------------------------------------------------

bool any_expanded(const EfbDocument* d) {
    // Follows next from the head of the list without going into children, so an expanded node
    // deeper in the tree does not count by itself.
    if (!d) return false;
    for (const BookmarkNode* b = d->bookmarks; b; b = b->next)
        if (b->expanded) return true;
    return false;
}

void draw_contents(const DocTools& t, EfbUnit& u) {
    if (u.doc_index_state == kDocIndexLoading)
        return text(t, "Loading...", t.font18, kCentreX, kCentreY, kEfbCentre, t.white);
    if (u.doc_index_state == kDocIndexFailed)
        return text(t, "Fail to load the document.", t.font18, kCentreX, kCentreY, kEfbCentre, t.white);
    // The loading and failed states have returned with their message; in a state other than these
    // and the bookmark one the content area stays empty.
    if (u.doc_index_state != kDocIndexBookmarks) return;
    const bool toc = u.page_id == kPageToc;
    const EfbDocument* d = toc ? u.doc_open_place.document : u.doc_bookmark_place.document;
    // Sets the state only; nothing is painted for this button here. It is usable while there is
    // something to collapse in the document this page belongs to.
    u.button_state[toc ? kCollapseToc : kCollapseHistory] = any_expanded(d) ? kStateUsable : kStateDisabled;
    for (int32_t k = 0; k < kDocTocRows; ++k) {
        const TocRow& r = u.toc_rows[k];
        // An empty first line marks an unused row, which is left out without ending the loop.
        if (!r.lines[0][0]) continue;
        const float d10 = 10.0f * float(r.depth);
        const float y = 81 + 29.5f * float(k);
        // A row with children gets a box for expanding and no fill behind its title; a row without
        // children gets the fill and no box. That is how the two kinds are told apart on screen.
        if (r.has_children) {
            const float ex = 5 + d10, ey = 82 + 29.5f * float(k);
            gfx::fill_rectangle(t.g, t.grey, ex, ey, 25.5f, 25.5f);
            text(t, r.expanded ? "-" : "+", t.f30, ex + 12.75f, ey + 12.75f, kEfbCentre, t.white);
            // The box has its own id and becomes usable while the pointer is on it, so a click
            // there differs from one on the title. The box ends at 30.5 plus the indent and the
            // title starts at 34.5 plus the indent, so they do not overlap.
            if (inside(u, ex, ey, 25.5, 25.5)) {
                const int32_t id = (toc ? kExpandToc : kExpandHistory) + k;
                u.button_state[id] = kStateUsable;
                u.hot_button_draw = id;
                gfx::draw_rectangle(t.g, t.white_pen, ex, ey, 25.5f, 25.5f);
            }
        }
        // The indent moves the left edge and shortens the row, keeping the right edge at 445. At
        // depth 2 the row starts at 54.5 and is 390.5 wide.
        const float bx = 34.5f + d10, bw = 445 - bx;
        if (!r.has_children) gfx::fill_rectangle(t.g, t.grey, bx, y, bw, 27.5f);
        if (!u.doc_menu_open && inside(u, bx, y, bw, 27.5)) {
            const int32_t id = (toc ? kRowToc : kRowHistory) + k;
            u.button_state[id] = kStateUsable;
            u.hot_button_draw = id;
            gfx::draw_rectangle(t.g, t.white_pen, bx, y, bw, 27.5f);
        }
        const float tx = 37.5f + d10, yc = y + 13.75f;
        // A single line sits on the row's middle; otherwise two lines are placed around it. With
        // more than two, the second ends in three dots.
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
    case kDocPageLoading: return text(t, "Loading...", t.font15, kCentreX, kCentreY, kEfbCentre, t.white);
    case kDocPageFailed: return text(t, "Can't Display This Page...", t.font15, kCentreX, kCentreY, kEfbCentre, t.white);
    case kDocPageShown: break;
    default: return;
    }
    // A negative zoom means the picture has not been fitted yet. The fit has to come before the
    // drawing below because it sets the zoom and raises document_redraw; afterwards the zoom is
    // positive, so a later frame leaves the user's zoom alone.
    if (u.doc_picture && u.doc_zoom < 0)
        doc_fit_page(&u, gfx::image_width(u.doc_picture), gfx::image_height(u.doc_picture));
    // Repainting the scaled picture is kept to frames where something changed; the copy below
    // still runs every time so that the back surface has the page. Colour 0 is left out of that
    // copy, which lets the background show where the page does not reach.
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
// Looked up by id, so the order has no effect on the layout. draw_menu also walks this table to
// clear states, so a menu button has to be listed here or its old state would stay.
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

// Column 0 is where the menu toggle sits, column 1 holds the page's menu and column 2 the
// sub-menus. Rows count upwards from the bottom of the screen.
struct Placed {
    int32_t id, column, row;
};

// The menu column of the page group, bottom row first.
int32_t menu_column(int32_t page, Placed* out) {
    // Fills out and returns the count. The view pages need the most, six buttons of their own plus
    // the three shared ones, so out must have room for 9.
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
    // Rows 2 to 4 are the same on each page with a menu, so the groups above use rows 0, 1 and 5
    // upwards.
    put(kMenuBookmarks, 2), put(kMenuHistory, 3), put(kMenuSearch, 4);
    return n;
}

// Documents are compared by name, not by address. A null list, a longer list or a missing document
// gives false.
bool single_entry_of(const DocHistoryEntry* h, const EfbDocument* d) {
    return h && !h->next && d && h->document && std::strcmp(h->document->name, d->name) == 0;
}

// The menu buttons' states; the cursors that left their lists are dropped.
void menu_states(EfbUnit& u) {
    // Gives a state to every button in kMenuButtons, whether or not the page shows it; draw_menu
    // then takes away the ones that do not belong. It also writes to the unit's two history
    // cursors.
    uint8_t* s = u.button_state;
    const EfbDocument* open = u.doc_open_place.document;
    s[kMenuSearch] = s[kLibrary] = s[kMenuRotate] = kStateUsable;
    s[kMenuHistory] = u.doc_visit_list ? kStateUsable : kStateDisabled;
    // Disabled when there is no contents history, or when its sole entry is the document already
    // open, as there would be nowhere else to go.
    s[kMenuBookmarks] = !u.doc_toc_history || (open && single_entry_of(u.doc_toc_history, open)) ? kStateDisabled
                                                                                                 : kStateUsable;
    s[kTableOfContents] = open && u.doc_toc_history ? kStateUsable : kStateDisabled;
    s[kReturnToOpen] = open && u.doc_visit_list ? kStateUsable : kStateDisabled;
    const bool shown = u.doc_state == kDocPageShown;
    // The exact comparison works because doc_fit_page copies the zoom into doc_fit_page_zoom;
    // right after a fit the two are equal and both buttons are disabled.
    s[kResetZoom] = s[kFitPage] = shown && u.doc_fit_page_zoom != u.doc_zoom ? kStateUsable : kStateDisabled;
    s[kFitWidth] = shown && u.doc_fit_width_zoom != u.doc_zoom ? kStateUsable : kStateDisabled;
    s[kNewSearch] = s[kRotateRight] = s[kRotateLeft] = kStateUsable;
    s[kSearchResults] = u.doc_hits ? kStateUsable : kStateDisabled;
    // New entries are pushed at the head, so next leads to older ones. The cursor is taken by
    // reference so that a stale one is cleared in the unit itself.
    auto previous = [&](DocHistoryEntry* head, DocHistoryEntry*& cursor, int32_t page, bool match_page) {
        // This test has to come first: a cursor whose entry has left the list must not be followed
        // to its next below.
        if (!doc_history_holds(head, cursor)) cursor = nullptr;
        if (!head && !cursor) return kStateDisabled;
        if (cursor) return cursor->next ? kStateUsable : kStateDisabled;
        // Without a cursor the user has not stepped back yet. The button is then usable, unless
        // this very page already shows the list's one entry; for page history the page number must
        // match too.
        const DocViewSlot& v = u.doc_open_place;
        if (u.page_id == page && single_entry_of(head, v.document) && (!match_page || head->page == v.page))
            return kStateDisabled;
        return kStateUsable;
    };
    s[kPrevHistory] = previous(u.doc_visit_list, u.doc_visit_current, kPageView, true);
    // Relies on the cursor having been checked just before. Going forward needs a cursor that is
    // not at the head, since the head is the newest entry.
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
        gfx::fill_polygon(t.g, t.background, p, 3);
}

// Placing goes by column and row: column 1, row 5 gives x = 114 and y = 238. Callers may pass
// buttons that are not shown, since an absent one returns before anything is painted.
void draw_menu_button(const DocTools& t, EfbUnit& u, const Placed& p) {
    const MenuButton* b = menu_button(p.id);
    const uint8_t state = u.button_state[p.id];
    if (!b || state == kStateAbsent) return;
    const float x = 112.0f * float(p.column) + 2, y = 533.0f - 59.0f * float(p.row);
    // Painted one unit beyond the button on the left and top, so the page content beneath does not
    // show in the gaps between neighbours.
    gfx::fill_rectangle(t.g, t.background, x - 1, y - 1, 112, 59);
    const bool parent = b->sub_menu >= 0;
    gfx::Brush label = t.white;
    if (state == kStateUsable) {
        // A parent stays lit for as long as its sub-menu is open, while a plain button lights up
        // just for its press.
        const bool lit = parent ? u.doc_toggles[b->sub_menu] != 0 : flashing(u, p.id);
        gfx::fill_rectangle(t.g, lit ? t.dark_green : t.grey, x, y, 110, 57);
        gfx::draw_rectangle(t.g, t.background_pen, x, y, 110, 57);
        if (parent) triangle(t, x, y, false);
    } else {
        gfx::fill_rectangle(t.g, t.background, x, y, 110, 57);
        gfx::draw_rectangle(t.g, t.cyan_pen, x + 1, y + 1, 108, 55);
        label = t.cyan;
        if (parent) triangle(t, x, y, true);
    }
    if (b->line2) {
        text(t, b->line1, t.font18, x + 1, y + 20, kEfbLeft, label);
        text(t, b->line2, t.font18, x + 1, y + 38, kEfbLeft, label);
    } else {
        text(t, b->line1, t.font18, x + 1, y + 29, kEfbLeft, label);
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
// Each sub-menu starts beside its parent, on the same row, and its second button is one row lower.
// Some places are shared: kSearchResults and kPrevHistory both use column 2, row 3, so with two
// sub-menus open the later table entry would cover the earlier.
constexpr SubMenuRows kSubMenus[] = {
    {kMenuSearch, kSubSearch, {{kNewSearch, 2, 4}, {kSearchResults, 2, 3}}},
    {kMenuHistory, kSubHistory, {{kPrevHistory, 2, 3}, {kNextHistory, 2, 2}}},
    {kMenuBookmarks, kSubBookmarks, {{kPrevBookmark, 2, 2}, {kNextBookmark, 2, 1}}},
    {kMenuRotate, kSubRotate, {{kRotateRight, 2, 8}, {kRotateLeft, 2, 7}}},
};

// Occupies column 0, row 0 of the menu grid. It is drawn whether the menu is open or closed, as it
// is the way to switch between the two.
void draw_menu_toggle(const DocTools& t, EfbUnit& u) {
    u.button_state[kMenuButton] = kStateUsable;
    const bool open = u.doc_menu_open != 0;
    gfx::fill_rectangle(t.g, open ? t.dark_green : t.grey, 2, 533, 110, 57);
    text(t, open ? "HIDE MENU" : "SHOW MENU", t.font18, 3, 562, kEfbLeft, t.white);
    const gfx::PointF tri[] = {{107, 562}, {97, 568}, {97, 556}};
    gfx::fill_polygon(t.g, t.background, tri, 3);
    if (inside(u, 2, 533, 110, 57)) {
        u.hot_button_draw = kMenuButton;
        gfx::draw_rectangle(t.g, t.white_pen, 2, 533, 110, 57);
    } else {
        gfx::draw_rectangle(t.g, t.background_pen, 2, 533, 110, 57);
    }
}

void draw_menu(const DocTools& t, EfbUnit& u) {
    if (!u.doc_menu_open) return;
    // Nine is the longest column menu_column can return, the one of the view pages.
    Placed column[9];
    const int32_t n = menu_column(u.page_id, column);
    // Has to run before the clearing below: the parents' states decide which sub-menus are kept,
    // and states set later would bring hidden buttons back.
    menu_states(u);
    // Only the page's column and the open sub-menus keep their states.
    uint8_t keep[kEfbButtonCount] = {};
    for (int32_t i = 0; i < n; ++i) keep[column[i].id] = 1;
    // A sub-menu needs three things: its parent in this page's column, that parent usable, and its
    // toggle on. A toggle left on from another page therefore shows nothing where the parent is
    // missing.
    for (const SubMenuRows& m : kSubMenus)
        if (keep[m.parent] && u.button_state[m.parent] == kStateUsable && u.doc_toggles[m.sub_menu])
            for (const Placed& p : m.buttons) keep[p.id] = 1;
    for (const MenuButton& b : kMenuButtons)
        if (!keep[b.id]) u.button_state[b.id] = kStateAbsent;
    // Sub-menus are all passed after the column; buttons cleared to absent above draw nothing, so
    // no second test is needed.
    for (int32_t i = 0; i < n; ++i) draw_menu_button(t, u, column[i]);
    for (const SubMenuRows& m : kSubMenus)
        for (const Placed& p : m.buttons) draw_menu_button(t, u, p);
}

void draw_lines(const DocTools& t) {
    for (float y : {30.0f, kHeaderBottom, kFooterTop}) gfx::draw_line(t.g, t.white_pen, 0, y, kScreenW, y);
}

// ---- Search set-up and results ----------------------------------------------------------------------------

enum : int32_t {
    // Three runs depend on the gaps here. Document rows use 871 to 874, the three search modes are
    // kFindAll plus the mode number, and hit rows count from 887 because the base is never a row
    // itself, leaving 15 ids before kHitsThumb.
    kSelectAll = 870, kFindAll = 875, kFindPhrase = 876, kFindAny = 877, kWholeWords = 878, kListThumb = 879,
    kListAbove = 880, kListBelow = 881, kListUp = 882, kListDown = 883, kTermBox = 884, kSearchButton = 885,
    kHitRowBase = 886, kHitsThumb = 902, kHitsAbove = 903, kHitsBelow = 904, kHitsUp = 905, kHitsDown = 906,
    kOpenDocument = 907,
};
constexpr int32_t kKeyboardTop = 330, kSelectWidth = 60, kHitWidth = 53, kProgressCells = 8;
constexpr double kProgressDone = 0.99;

// A row of the search options: a check box or a diamond, marked when chosen, and its label.
void draw_choice(const DocTools& t, EfbUnit& u, int32_t id, const char* label, float x, float y, bool marked,
                 bool diamond, float width) {
    // The 14-unit mark sits 7 down in a 28-unit row, so it is centred. The pointer test covers the
    // whole row, which makes the label clickable as well as the mark.
    u.button_state[id] = kStateUsable;
    const float mx = x + 2, my = y + 7, m = 14;
    if (diamond) {
        const gfx::PointF p[] = {{mx + m / 2, my}, {mx + m, my + m / 2}, {mx + m / 2, my + m}, {mx, my + m / 2}};
        gfx::draw_polygon(t.g, t.white_pen, p, 4);
        if (marked) {
            const gfx::PointF q[] = {{mx + m / 2, my + 3}, {mx + m - 3, my + m / 2}, {mx + m / 2, my + m - 3},
                                     {mx + 3, my + m / 2}};
            gfx::fill_polygon(t.g, t.white, q, 4);
        }
    } else {
        gfx::draw_rectangle(t.g, t.white_pen, mx, my, m, m);
        if (marked) gfx::fill_rectangle(t.g, t.white, mx + 3, my + 3, m - 6, m - 6);
    }
    text(t, label, t.font15, x + 22, y + 14, kEfbLeft, t.white);
    if (inside(u, x, y, width, 28)) {
        u.hot_button_draw = id;
        gfx::draw_rectangle(t.g, t.white_pen, x, y, width, 28);
    }
}

// Each arrow fills a 33 by 33 square at an end of the track, so band_top is top + 33 and
// band_bottom is 33 above the track's end. thumb_span is how far the thumb moves from the first
// page to the last.
struct ScrollBar {
    int32_t state_id, above_id, below_id, up_id, down_id;
    float x, top, height;          // the track
    float band_top, band_bottom;   // the track's part between the arrows
    float thumb_span, thumb_height;
};
constexpr ScrollBar kListBar{kListThumb, kListAbove, kListBelow, kListUp, kListDown, 263, 30, 137, 63, 134, 35.5f, 33};
constexpr ScrollBar kHitsBar{kHitsThumb, kHitsAbove, kHitsBelow, kHitsUp, kHitsDown, 408, 79.5f, 439, 112.5f, 485.5f,
                             298.4f, 74.6f};

// The caller must set the state of state_id beforehand, as it decides both whether the bar appears
// and whether it is drawn filled or as an outline.
void draw_scroll(const DocTools& t, EfbUnit& u, const ScrollBar& b, int32_t page, int32_t pages) {
    const uint8_t state = u.button_state[b.state_id];
    if (state == kStateAbsent) return;
    constexpr float w = 33;
    const float bottom = b.top + b.height;
    const gfx::PointF up[] = {{b.x, b.band_top - 3}, {b.x + w, b.band_top - 3}, {b.x + w / 2, b.top}};
    const gfx::PointF down[] = {{b.x, b.band_bottom + 3}, {b.x + w, b.band_bottom + 3}, {b.x + w / 2, bottom}};
    if (state == kStateUsable) {
        gfx::fill_rectangle(t.g, t.grey, b.x, b.top, w, b.height);
        gfx::fill_polygon(t.g, t.background, up, 3);
        gfx::fill_polygon(t.g, t.background, down, 3);
    } else {
        gfx::draw_rectangle(t.g, t.cyan_pen, b.x, b.top, w, b.height);
        gfx::draw_polygon(t.g, t.cyan_pen, up, 3);
        gfx::draw_polygon(t.g, t.cyan_pen, down, 3);
    }
    // The thumb moves in equal steps: on the hits bar page 3 of 5 gives 112.5 + 298.4 * 2 / 4 =
    // 261.7. The test on pages avoids dividing by zero for a single page, where no thumb is drawn.
    const float thumb = b.band_top + (pages > 1 ? b.thumb_span * float(page - 1) / float(pages - 1) : 0.0f);
    if (pages > 1) gfx::fill_rectangle(t.g, t.frame, b.x, thumb, w, b.thumb_height);
    if (u.pointer_x < b.x || u.pointer_x > b.x + w) return;
    const double y = u.pointer_y;
    if (y >= b.band_top && y <= b.band_bottom) {
        // Between the arrows the pointer's place relative to the thumb picks the id: above it, on
        // it or below it.
        u.hot_button_draw = y <= thumb ? b.above_id : y <= thumb + b.thumb_height ? b.state_id : b.below_id;
        gfx::draw_rectangle(t.g, t.white_pen, b.x, b.band_top, w, b.band_bottom - b.band_top);
        return;
    }
    const bool on_up = y >= b.top && y < b.band_top, on_down = y > b.band_bottom && y <= bottom;
    if (!on_up && !on_down) return;
    if (state != kStateUsable) {
        u.hot_button_draw = 0;   // a disabled arrow lets nothing beneath it react
        return;
    }
    u.hot_button_draw = on_up ? b.up_id : b.down_id;
    gfx::draw_rectangle(t.g, t.white_pen, b.x, on_up ? b.top : b.band_bottom, w, w);
}

// Page 1 lists three documents because the select-all row takes one place, and later pages list
// four. Page 2 therefore skips 3 and page 3 skips 7.
int32_t skipped_documents(int32_t page) { return page <= 1 ? 0 : page == 2 ? 3 : 4 * page - 5; }

void draw_search_setup(const DocTools& t, EfbUnit& u) {
    text(t, "Select Document(s) to Search:", t.f16, 7, 15, kEfbLeft, t.white);
    gfx::draw_rectangle(t.g, t.frame_pen, 2, 25, 298, 147);
    // A page number below 1 is read as page 1, so the row arithmetic below stays valid before a
    // page has been set.
    const int32_t page = std::max(u.doc_scope_page, 1);
    int32_t index = 0, ticked = 0, count = 0;
    // Counts over the whole list, not just the page, since the select-all mark and the search
    // button depend on every document.
    for (const EfbDocument* d = u.doc_list; d; d = d->next, ++count) ticked += d->search_mark[0] ? 1 : 0;
    if (page == 1) draw_choice(t, u, kSelectAll, "Select All Documents", 7, 31, ticked == count, false, 250);
    const int32_t first = skipped_documents(page), rows = page == 1 ? 3 : 4;
    for (EfbDocument* d = u.doc_list; d; d = d->next, ++index) {
        // Cleared for each document, including those off this page, so a row number left from
        // another page cannot match a click.
        d->scope_row = 0;
        const int32_t i = index - first;
        if (i < 0 || i >= rows) continue;
        // The row's id less 870 is the row number the click looks for.
        d->scope_row = i + 1;
        char lines[kEfbWrapLines][kEfbWrapSlot] = {};
        char label[kEfbWrapSlot + 4];
        if (efb_word_wrap(d->name, lines, kSelectWidth) > 1)
            std::snprintf(label, sizeof label, "%s..", lines[0]);
        else
            std::snprintf(label, sizeof label, "%s", d->name);
        // On page 1 the rows move down by one to leave room for the select-all row: the first
        // document is at 66 there and at 31 on later pages.
        const float y = 31 + 35.0f * float(page == 1 ? i + 1 : i);
        draw_choice(t, u, kSelectAll + d->scope_row, label, 7, y, d->search_mark[0] != 0, false, 250);
    }
    text(t, "Advanced Options:", t.f16, 312, 15, kEfbLeft, t.white);
    gfx::draw_rectangle(t.g, t.frame_pen, 307, 25, 138, 147);
    static constexpr const char* kModes[] = {"Find All Words", "Find Exact Phrase", "Find Any Words"};
    // The loop index is the search mode itself, so the order of kModes, the ids from kFindAll and
    // the values of doc_search_mode have to agree.
    for (int32_t m = 0; m < 3; ++m)
        draw_choice(t, u, kFindAll + m, kModes[m], 312, 31 + 35.0f * float(m), u.doc_search_mode == m, true, 130);
    draw_choice(t, u, kWholeWords, "Find Whole Words", 312, 136, u.doc_whole_words == 1, false, 130);
    text(t, "Enter Search Term:", t.f16, 7, 200, kEfbLeft, t.white);
    gfx::draw_rectangle(t.g, t.frame_pen, 2, 210, 443, 23);
    char term[kEfbSearchTextSize + 2];
    // The text cursor shows for 8 ticks of every 16. A negative tick value gives a remainder of
    // zero or less, which leaves it showing.
    const bool cursor = saturate_to_i32(g_tok_tick18.value.n) % 16 < 8;
    std::snprintf(term, sizeof term, cursor ? "%s|" : "%s", u.doc_search_text);
    text(t, term, t.font18, 2, 222, kEfbLeft, t.white);
    u.button_state[kTermBox] = kStateUsable;
    if (inside(u, 2, 210, 443, 23)) {
        u.hot_button_draw = kTermBox;
        gfx::draw_rectangle(t.g, t.white_pen, 2, 210, 443, 23);
    }
    // Stored in the unit as well as passed to the drawing call; both use the one constant so that
    // they agree on where the keys are.
    u.keyboard_top = kKeyboardTop;
    efb_draw_keyboard(t.g, u.unit_index, kKeyboardTop);
    // A search needs at least two bytes of text and one ticked document.
    const bool ready = std::strlen(u.doc_search_text) >= 2 && ticked > 0;
    u.button_state[kSearchButton] = ready ? kStateUsable : kStateDisabled;
    if (ready) {
        gfx::fill_rectangle(t.g, u.doc_toggles[kSubSearch] ? t.dark_green : t.grey, 2, 253, 110, 57);
    } else {
        gfx::fill_rectangle(t.g, t.background, 2, 253, 110, 57);
        gfx::draw_rectangle(t.g, t.cyan_pen, 2, 253, 110, 57);
    }
    text(t, "SEARCH", t.font18, 3, 282, kEfbLeft, ready ? t.white : t.cyan);
    if (ready && inside(u, 2, 253, 110, 57)) {
        u.hot_button_draw = kSearchButton;
        gfx::draw_rectangle(t.g, t.white_pen, 2, 253, 110, 57);
    }
    u.button_state[886] = kStateUsable;
    // Set before draw_scroll, which reads it; one page leaves the bar as a disabled outline.
    u.button_state[kListThumb] = u.doc_scope_pages >= 2 ? kStateUsable : kStateDisabled;
    draw_scroll(t, u, kListBar, page, u.doc_scope_pages);
}

void draw_results(const DocTools& t, EfbUnit& u) {
    char line[kEfbSearchTextSize + 16];
    std::snprintf(line, sizeof line, "Search:\"%s\"", u.doc_search_text);
    text(t, line, t.f16, 7, 15, kEfbLeft, t.white);
    // Progress counts as finished from 0.99, so the bar disappears without needing an exact 1.0.
    if (u.doc_search_progress < kProgressDone) {
        text(t, "Progress:", t.f16, 150, 15, kEfbLeft, t.white);
        gfx::draw_rectangle(t.g, t.frame_pen, 220, 5, 100, 20);
        // A cell lights once progress passes its middle: at 0.5 the fourth cell, with its limit at
        // 0.4375, is lit and the fifth, at 0.5625, is not.
        for (int32_t i = 0; i < kProgressCells; ++i)
            if (u.doc_search_progress > (i + 0.5) / kProgressCells)
                gfx::fill_rectangle(t.g, t.dark_green, 222 + 12.25f * float(i), 7, 9.75f, 16);
    }
    std::snprintf(line, sizeof line, "%d/%d", u.doc_hit_page, u.doc_hit_pages);
    text(t, line, t.f16, 427, 15, kEfbRight, t.white);
    gfx::draw_line(t.g, t.white_pen, 0, 40, kScreenW, 40);
    gfx::draw_rectangle(t.g, t.frame_pen, 2, 50, 443, 472);
    text(t, "HITS", t.f13, 10, 64.75f, kEfbLeft, t.white);
    text(t, "Document and Chapter", t.f13, 50, 64.75f, kEfbLeft, t.white);
    bool selected = false;
    // Runs over all hits before any row is drawn. Hits off this page lose their old id and so
    // cannot be matched to a row, and a selection on another page still counts for the open
    // button.
    for (SearchHit* h = u.doc_hits; h; h = h->next) {
        h->button_id = 0;
        selected |= h->selected != 0;
    }
    // Entries to pass over before this page's first row; page 3 skips two full pages. A page
    // number below 1 is treated as the first.
    int32_t skip = (std::max(u.doc_hit_page, 1) - 1) * kDocHitsPerPage, row = 0;
    for (SearchHit* h = u.doc_hits; h && row < kDocHitsPerPage; h = h->next) {
        if (skip > 0) {
            --skip;
            continue;
        }
        // The row text comes from the chapter, so a hit without one takes no row and keeps the id
        // 0 given above.
        if (!h->chapter) continue;
        ++row;
        const float y = 79.5f + 29.5f * float(row - 1);
        if (h->selected)
            gfx::fill_rectangle(t.g, t.dark_green, 4, y, 399, 27.5f);
        else if (row % 2 == 1)
            gfx::fill_rectangle(t.g, t.grey, 4, y, 399, 27.5f);
        std::snprintf(line, sizeof line, "%d", h->number);
        text(t, line, t.f13, 20, y + 14.75f, kEfbLeft, t.white);
        char lines[kEfbWrapLines][kEfbWrapSlot] = {};
        // An empty breadcrumb counts as one line; lines was zeroed, so the row then shows its
        // number and no text.
        const int32_t n = h->chapter->breadcrumb[0] ? efb_word_wrap(h->chapter->breadcrumb, lines, kHitWidth) : 1;
        if (n == 1) {
            text(t, lines[0], t.f13, 50, y + 14.75f, kEfbLeft, t.white);
        } else {
            char second[kEfbWrapSlot + 4];
            std::snprintf(second, sizeof second, n == 2 ? "%s" : "%s..", lines[1]);
            text(t, lines[0], t.f13, 50, y + 8.75f, kEfbLeft, t.white);
            text(t, second, t.f13, 50, y + 20.75f, kEfbLeft, t.white);
        }
        // Kept in the hit so that a click can be traced back from the button id to its hit. Rows
        // count from 1, so the first is 887.
        h->button_id = kHitRowBase + row;
        u.button_state[h->button_id] = kStateUsable;
        if (!u.doc_menu_open && inside(u, 4, y, 399, 27.5)) {
            u.hot_button_draw = h->button_id;
            gfx::draw_rectangle(t.g, t.white_pen, 4, y, 399, 27.5f);
        }
    }
    // Sets the state only; this page's drawing code paints nothing for that id.
    u.button_state[kOpenDocument] = selected ? kStateUsable : kStateDisabled;
    u.button_state[kHitsThumb] = u.doc_hit_pages >= 2 ? kStateUsable : kStateDisabled;
    draw_scroll(t, u, kHitsBar, std::max(u.doc_hit_page, 1), u.doc_hit_pages);
}

void draw_search_pages(const DocTools& t, EfbUnit& u) {
    if (u.page_id == kPageSearch)
        draw_search_setup(t, u);
    else
        draw_results(t, u);
}

}  // namespace

// Breaks at the last space seen once a line reaches 27 characters, so a remainder of 26 stays
// whole. A word of 20, a space and a word of 10 become two lines. Text after the fourth line is
// dropped, and null arguments give 0.
int32_t doc_tile_lines(const char* name, char (*lines)[128]) {
    if (!name || !lines) return 0;
    const int32_t n = int32_t(std::strlen(name));
    int32_t start = 0, count = 0;
    while (start < n && count < kTileLines) {
        int32_t i = start, last = -1;
        bool split = false;
        for (; i < n; ++i) {
            if (name[i] == ' ') last = i;
            // Both conditions are needed: with no space yet the scan goes on past the limit to the
            // first one, so a long word is not broken but makes an overlong line.
            if (i - start + 1 >= kTileChars && last >= 0) {
                split = true;
                break;
            }
        }
        // The line ends before the space and the next starts after it, so the space at a break is
        // not printed. The copy is also limited to 127 bytes.
        const int32_t end = split ? last : n;
        std::snprintf(lines[count++], 128, "%.*s", int(end - start), name + start);
        start = split ? last + 1 : n;
    }
    return count;
}

void doc_fit_page(EfbUnit* unit, int32_t width, int32_t height) {
    if (!unit || width <= 0 || height <= 0) return;
    EfbUnit& u = *unit;
    // Brings any angle into 0 to 359, as the remainder of a negative number is negative in C++:
    // -90 becomes 270.
    const int32_t r = ((u.doc_rotation % 360) + 360) % 360;
    // On a quarter turn the page's height lies across the screen, so width and height change
    // places in the two ratios.
    if (r == 90 || r == 270) {
        u.doc_zoom = kEfbScreenWidth / height;
        u.doc_fit_width_zoom = kEfbScreenHeight / width;
    } else {
        // The smaller ratio shows the whole page and the larger fills the other direction. A page
        // 882 high gives a = 0.5, which is used when the width ratio is not smaller.
        const double a = kFitHeight / height, b = kEfbScreenWidth / width;
        u.doc_zoom = std::min(a, b);
        u.doc_fit_width_zoom = std::max(a, b);
    }
    // An old pan belongs to the old zoom, so the page returns to the centre. document_redraw then
    // makes the new zoom reach the surface.
    u.doc_pan_x = u.doc_pan_y = 0.0;
    u.doc_fit_page_zoom = u.doc_zoom;
    u.document_redraw = 1;
}

// Limits the pan in place. left is the view's left edge in page pixels, so a larger pan_x moves
// the view left. Rotation plays no part in this calculation.
void doc_clamp_page_pan(int32_t unit, double* pan_x, double* pan_y) {
    if (unit < 0 || unit >= kEfbUnitCount || !pan_x || !pan_y) return;
    const EfbUnit& u = g_efb_units[unit];
    const double z = u.doc_zoom, w = u.doc_page_width, h = u.doc_page_height;
    // Written as a negated test so that a NaN zoom is refused too, along with zero and the
    // negative value that marks an unfitted page. The divisions below depend on it, and the pan is
    // left unchanged.
    if (!(z > 0.0) || !std::isfinite(z)) return;
    const double vw = kEfbScreenWidth / z, vh = kEfbScreenHeight / z;
    const double cx = (w - vw) / 2.0, cy = (h - vh) / 2.0;
    const double left = cx - *pan_x;
    // The view reaching past both margins is tested first, as then neither edge can be pinned and
    // the page is centred. With w = 1000 and a view 500 wide, cx is 250; a pan of 300 puts left at
    // -50 and is cut to 260, where left is -10.
    if (left <= -kSideMargin && left + vw >= w + kSideMargin)
        *pan_x = 0.0;
    else if (left < -kSideMargin)
        *pan_x = cx + kSideMargin;
    else if (left + vw > w + kSideMargin)
        *pan_x = cx - (w + kSideMargin - vw);
    // These are in screen units, unlike left, because the header and footer bands keep their size
    // at any zoom. At zoom 0.5 the 75 units become 150 page pixels when turned back into a pan.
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
    // When no source rectangle can be worked out the function leaves with document_redraw still
    // set, so the repaint is tried again on a later call.
    EfbSourceRect src{};
    if (!efb_image_source_rect(gfx::image_width(image), gfx::image_height(image), u.doc_zoom, u.doc_pan_x, u.doc_pan_y,
                               u.doc_rotation, &src))
        return;
    gfx::Graphics g = gfx::graphics_from_dc(u.document_surface.dc);
    if (!g) return;
    // Cleared to 0, the same value that draw_view's copy treats as transparent.
    gfx::graphics_clear(g, 0);
    gfx::scale_transform(g, float(u.screen_width / kEfbScreenWidth), float(u.screen_height / kEfbScreenHeight));
    // Moving the origin to the screen's centre makes the rotation turn the page about that point,
    // so the picture is placed from negative coordinates. Its top at -290.5 puts it 5 units off
    // centre in the turned frame.
    gfx::translate_transform(g, kCentreX, kCentreY);
    gfx::rotate_transform(g, float(u.doc_rotation));
    gfx::draw_image_part(g, image, -kCentreX, -290.5f, kScreenW, kScreenH, float(src.x), float(src.y),
                         float(src.width), float(src.height), float(std::clamp(u.brightness, 0.0, 1.0)));
    // Drops the rotation and the moved origin, so the bands stay upright at the screen's edges;
    // the scale has to be set again.
    gfx::reset_transform(g);
    gfx::scale_transform(g, float(u.screen_width / kEfbScreenWidth), float(u.screen_height / kEfbScreenHeight));
    gfx::Brush band = gfx::brush_solid(efb_colour_argb(u, kEfbBackground));
    // Painted after the picture so that a zoomed or panned page does not run under the header text
    // and the footer.
    gfx::fill_rectangle(g, band, 0, 0, kScreenW, kHeaderBottom);
    gfx::fill_rectangle(g, band, 0, kFooterTop, kScreenW, kScreenH - kFooterTop);
    gfx::brush_delete(band);
    gfx::graphics_delete(g);
    // Cleared last; each earlier return leaves the request standing.
    u.document_redraw = 0;
}

void efb_draw_documents(gfx::Graphics g, int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount || !g) return;
    EfbUnit& u = g_efb_units[unit];
    DocTools t{};
    // From here to release_tools there must be no early return, or the pens, brushes and fonts
    // made for this frame would leak.
    make_tools(t, g, u);
    const int32_t page = u.page_id;
    if (page == kPageLibrary) draw_library(t, u);
    else if (page == kPageToc || page == kPageTocHistory) draw_contents(t, u);
    else if (view_page(page)) draw_view(t, u);
    else if (page == kPageSearch || page == kPageResults) draw_search_pages(t, u);
    // The two search pages draw their own headings in the header area, so the common lines and
    // title are left out there.
    if (page != kPageSearch && page != kPageResults) draw_lines(t);
    if (page != kPageSearch && page != kPageResults) draw_header(t, u);
    // The menu comes last so that it covers the content and its buttons win the pointer. The
    // search set-up page has none, and its keyboard is drawn from 330 down.
    if (page != kPageSearch) {
        draw_menu_toggle(t, u);
        draw_menu(t, u);
    }
    release_tools(t);
}
