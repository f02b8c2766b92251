// The DEP/ARR group: the index of both routes and the other airport, the DEPARTURES page and the ARRIVALS
// page with its approach and runway view. Every line a key can pick also leaves its text in the key's entry
// of g_cdu_lsk_text for the selection handlers.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cdu/keys/cdu_selections.h"
#include "cdu/pages/cdu_pages.h"
#include "cdu/pages/page_draw.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/dep_arr_common.h"
#include "fmc/route/dep_arr_counts.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "navdb/procedures.h"
#include "state/options.h"

namespace {

// Names reach 29 characters; an entry keeps the 24 that a line can show and the handlers compare.
constexpr int kLskTextChars = 24;

// One frame's reading of a CDU's DEP/ARR selection. view_of fills it once and the drawing
// functions take it by const reference, so both columns of a page agree on route, state and lists.
struct View {
    int32_t cdu;
    int32_t mode;
    int32_t route;      // 1, 2; 0 the other airport
    int32_t state;      // the shown copy: 1 while the route's modification is pending
    int32_t page;
    bool active;        // the route is the active route
    bool pending;
    // Indexed by the kFlag constants; a nonzero flag means that item is chosen, and its list
    // shrinks to the choice or filters the other column.
    const uint8_t* flags;
    DepArrKinds kinds;
    const RunwayRecord* runways;
};

View view_of(int32_t cdu) {
    View v{};
    v.cdu = cdu;
    v.mode = g_dep_arr_mode[cdu];
    v.route = dep_arr_route(v.mode);
    // Route 0 stops the test here, so the other airport is never looked up as a route with a
    // modification.
    v.pending = v.route && route_mod_is_pending(v.route);
    v.state = v.pending ? 1 : 0;
    v.active = v.route && g_active_route == v.route;
    // Pages count from 1 and no list fills a thousand: the bounds keep the line arithmetic of any number in
    // range.
    v.page = std::clamp(g_dep_arr_page[cdu], 1, 1000);
    v.flags = g_dep_arr_flags[cdu];
    v.kinds = dep_arr_kinds(v.mode);
    v.runways = dep_arr_runways(v.mode, v.state);
    return v;
}

// Entries 0 to 5 belong to the left keys and 6 to 11 to the right keys, from top to bottom; the
// precision cuts longer names at 24 characters.
void set_lsk(int32_t cdu, int32_t entry, const char* text) {
    std::snprintf(g_cdu_lsk_text[cdu][entry], kCduLskTextSize, "%.*s", kLskTextChars, text);
}

// A pickable line: the text drawn large (left from column 0 or right-aligned to 23) and kept for its key.
void pick_left(const View& v, int32_t line, const char* text) {
    page_put(v.cdu, text, 2 + 2 * line, 0);
    set_lsk(v.cdu, line, text);
}
void pick_right(const View& v, int32_t line, const char* text) {
    page_put_right(v.cdu, text, 2 + 2 * line, 23);
    set_lsk(v.cdu, 6 + line, text);
}

// "<ACT>" needs the active route with nothing pending; a pending change or the inactive route
// gives "<SEL>".
const char* standard_mark(const View& v) { return !v.pending && v.active ? "<ACT>" : "<SEL>"; }
// Lists mark their line of the choice "<ACT>" while a modification is pending.
const char* list_mark(const View& v) { return v.pending ? "<ACT>" : standard_mark(v); }

// A kind outside the table yields an empty list, which the callers draw like a list without
// entries.
const ProcedureLeg* list_head(int32_t kind) {
    return kind >= 0 && kind < kProcedureKinds ? g_procedure_lists[kind] : nullptr;
}
// Null for the other airport, which has no route to hold a choice, so callers test the result
// before reading a name.
const ProcedureLeg* chosen(const View& v, int32_t kind) { return v.route ? dep_arr_chosen(kind, v.state) : nullptr; }

// One step to the next distinct procedure name: variants of one procedure follow each other.
const ProcedureLeg* next_distinct(const ProcedureLeg* p) {
    // Steps once before comparing, then passes entries named like their predecessor: from the
    // first A of A, A, B it stops at B. This depends on variants staying adjacent in the list.
    if (p) p = p->next_proc;
    while (p && p->prev_proc && text_is(p->name, p->prev_proc->name)) p = p->next_proc;
    return p;
}
// Stays on p when p already matches, so a caller moves on with next_proc before asking again. In a
// SID, STAR or approach list the transition field holds the runway; in a transition list it holds
// the name of the owning procedure.
const ProcedureLeg* next_qualified(const ProcedureLeg* p, const char* qualifier) {
    while (p && !text_is(p->transition, qualifier)) p = p->next_proc;
    return p;
}
// Past `count` entries of that qualifier; *ran_out when fewer were there.
const ProcedureLeg* skip_qualified(const ProcedureLeg* p, const char* qualifier, int32_t count, bool* ran_out) {
    // The result is the entry after the last one skipped and need not match itself, so callers run
    // next_qualified on it. A count of 0 returns p unchanged. *ran_out is only ever set to true,
    // so the caller must start it at false.
    for (int32_t i = 0; i < count; ++i) {
        p = next_qualified(p, qualifier);
        if (!p) {
            if (ran_out) *ran_out = true;
            return nullptr;
        }
        p = p->next_proc;
    }
    return p;
}

// With five lines to a page, page 1 gives 0 and page 3 gives 10.
int32_t later_pages_lines(int32_t page) { return page > 1 ? (page - 1) * kDepArrLinesPerPage : 0; }

// Where the left column of a page starts: the procedure list past the earlier pages' distinct names, or
// past their lines of the chosen runway; with a procedure chosen, its transitions past the earlier pages'
// (page 1 gives its first line to the procedure itself).
struct LeftStart {
    const ProcedureLeg* procedure;
    const ProcedureLeg* transition;
};
LeftStart left_start(const View& v, const char* runway, const char* procedure_name) {
    LeftStart s{list_head(v.kinds.procedure), list_head(v.kinds.transition)};
    int32_t skip = later_pages_lines(v.page);
    // Nothing chosen: the list shows distinct names, so the skip counts names and not variants.
    if (!v.flags[kFlagProcedure] && !v.flags[kFlagRunway]) {
        for (int32_t i = 0; i < skip && s.procedure; ++i) s.procedure = next_distinct(s.procedure);
    } else if (!v.flags[kFlagProcedure]) {
        // With a runway chosen, only entries bound to it take up lines, so only those are counted;
        // the outer call then moves to the first match of this page.
        s.procedure = next_qualified(skip_qualified(s.procedure, runway, skip, nullptr), runway);
    } else if (!v.flags[kFlagTransition] && v.page > 1) {
        // Page 1 holds the procedure and four transitions, so with five lines a page, page 3 skips
        // 4 + 5 = 9.
        s.transition = skip_qualified(s.transition, procedure_name, 4 + (v.page - 2) * kDepArrLinesPerPage, nullptr);
    }
    return s;
}

// ---- DEP/ARR INDEX ----

void index_route(int32_t cdu, int32_t route) {
    int32_t slot = route_state_slot(route, route_current_state(route));
    // Route 1 fills rows 1 to 4 and route 2 rows 5 to 8, with the origin one row below the heading
    // and the destination three.
    int32_t top = route == 1 ? 1 : 5;
    page_put(cdu, route == 1 ? "RTE1" : "RTE2", top, 9, kSmall);
    if (g_active_route == route) page_put(cdu, "(ACT)", top, 14, kSmall);
    const char* origin = g_origin_idents[slot];
    const char* dest = g_dest_idents[slot];
    // The origin offers departures and arrivals, for a return to the field; the destination offers
    // arrivals alone. An empty ident leaves its row without prompts.
    if (origin[0]) {
        page_put(cdu, "<DEP", top + 1, 0);
        page_put(cdu, "ARR>", top + 1, 20);
        page_put(cdu, origin, top + 1, 10);
    }
    if (dest[0]) {
        page_put(cdu, "ARR>", top + 3, 20);
        page_put(cdu, dest, top + 3, 10);
    }
}

void index_page(int32_t cdu) {
    page_put(cdu, "DEP/ARR INDEX", 0, 6);
    // The dashes come first because index_route then writes the RTE2 heading into row 5 over them.
    page_dashes(cdu, 5);
    page_dashes(cdu, 9);
    index_route(cdu, 1);
    index_route(cdu, 2);
    page_put(cdu, "<DEP", 11, 0);
    page_put(cdu, "OTHER", 11, 9);
    page_put(cdu, "ARR>", 11, 20);
    page_put(cdu, "<----", 12, 0, kSmall);
    page_put(cdu, "---->", 12, 19, kSmall);
}

// ---- common header and footer ----

void header(const View& v, const char* airport, const char* what, int32_t title_end) {
    if (v.route) page_put(v.cdu, v.route == 1 ? "RTE1" : "RTE2", 1, 9, kSmall);
    page_putf_right(v.cdu, 0, 22, kSmall, kCduWhite, "%d/%d", v.page, g_dep_arr_page_count[v.cdu]);
    // Right-aligned with a different end for each title, so a four-letter airport starts in column
    // 3 on both pages: "DEPARTURES" makes 15 characters ending at 17, "ARRIVALS" 13 ending at 15.
    page_putf_right(v.cdu, 0, title_end, kLarge, kCduWhite, "%s %s", airport, what);
}

void footer_left(const View& v) {
    // A modification pending on the inactive route still gives "<INDEX"; the key's text follows
    // what is drawn, so the handler sees the same prompt as the crew.
    const char* text = v.route && v.active && v.pending ? "<ERASE" : "<INDEX";
    page_put(v.cdu, text, 12, 0);
    set_lsk(v.cdu, 5, text);
}

void footer_right(const View& v) {
    if (v.route) {
        page_put_right(v.cdu, "ROUTE>", 12, 23);
        set_lsk(v.cdu, 11, "ROUTE>");
    }
    page_dashes(v.cdu, 11);
}

// ---- DEPARTURES ----

void departures_left(const View& v, const char* runway) {
    const ProcedureLeg* sid = chosen(v, v.kinds.procedure);
    const ProcedureLeg* trans = chosen(v, v.kinds.transition);
    bool sid_sel = v.flags[kFlagProcedure] != 0, rwy_sel = v.flags[kFlagRunway] != 0;
    const char* name = sid ? sid->name : "";
    // The loop below has three layouts: a SID list, the chosen SID over its transitions, or the
    // chosen SID over its one chosen transition. l and t are cursors that advance as lines are
    // drawn.
    LeftStart start = left_start(v, runway, name);
    const ProcedureLeg* l = start.procedure;
    const ProcedureLeg* t = start.transition;
    for (int32_t i = 0; i < kDepArrLinesPerPage; ++i) {
        int32_t data = 2 + 2 * i, label = 1 + 2 * i;
        bool first_page_line0 = v.page == 1 && i == 0;
        if (!sid_sel) {
            // The filter runs before drawing because the step at the end of the line may have
            // landed on a SID for another runway.
            if (rwy_sel) l = next_qualified(l, runway);
            if (l) {
                pick_left(v, i, l->name);
                if (i == 0) page_put(v.cdu, " SIDS", 1, 0, kSmall);
                // With a runway chosen, the active route's SID keeps "<ACT>" even while a
                // modification is pending; in the open list a pending modification turns it to
                // "<SEL>".
                if (v.route && sid && text_is(l->name, sid->name))
                    page_put(v.cdu, rwy_sel ? (v.active ? "<ACT>" : "<SEL>") : standard_mark(v), data, 9);
                l = rwy_sel ? l->next_proc : next_distinct(l);
            } else if (first_page_line0) {
                page_put(v.cdu, " SIDS", 1, 0, kSmall);
                pick_left(v, 0, "-NONE-");
            }
            continue;
        }
        if (first_page_line0) {
            if (sid) pick_left(v, 0, sid->name);
            page_put(v.cdu, " SIDS", 1, 0, kSmall);
            page_put(v.cdu, standard_mark(v), 2, 9);
            continue;
        }
        if (v.flags[kFlagTransition]) {
            if (v.page == 1 && i == 1) {
                if (trans) pick_left(v, 1, trans->name);
                page_put(v.cdu, " TRANS", 3, 0, kSmall);
                if (v.route) page_put(v.cdu, standard_mark(v), 4, 9);
            }
            continue;
        }
        bool first_trans_line = v.page == 1 ? i == 1 : i == 0;
        t = next_qualified(t, name);
        if (t) {
            pick_left(v, i, t->name);
            if (first_trans_line) page_put(v.cdu, " TRANS", label, 0, kSmall);
            t = t->next_proc;
        } else if (first_trans_line) {
            page_put(v.cdu, " TRANS", label, 0, kSmall);
            pick_left(v, i, "-NONE-");
        }
    }
}

// The designator of the last of the runway records that bears it; null when none does.
const char* runway_designator(const View& v, const char* designator) {
    const char* found = nullptr;
    for (int32_t i = 0; i < kRouteRunwayListSize; ++i)
        if (v.runways[i].designator[0] && text_is(v.runways[i].designator, designator)) found = v.runways[i].designator;
    return found;
}

// The right column shows the chosen runway alone, else the runways the chosen SID serves, else the
// whole runway list.
void departures_right(const View& v, const char* runway) {
    bool sid_sel = v.flags[kFlagProcedure] != 0, rwy_sel = v.flags[kFlagRunway] != 0;
    if (rwy_sel) {
        if (v.page == 1) {
            if (v.route) pick_right(v, 0, runway);
            page_put(v.cdu, "RUNWAYS", 1, 17, kSmall);
            if (v.route) page_put(v.cdu, standard_mark(v), 2, 15);
        }
        return;
    }
    const ProcedureLeg* sid = chosen(v, v.kinds.procedure);
    // Held to the list size, so a page beyond the end stops at the first test in the loop and
    // never indexes outside the records.
    int32_t next_index = sid_sel ? 0 : later_pages_lines(v.page) < kRouteRunwayListSize ? later_pages_lines(v.page)
                                                                                        : kRouteRunwayListSize;
    for (int32_t i = 0; i < kDepArrLinesPerPage; ++i) {
        const char* designator = nullptr;
        if (sid_sel) {
            if (!sid) break;
            const ProcedureLeg* e = list_head(v.kinds.procedure);
            while (e && !text_is(e->name, sid->name)) e = e->next_proc;
            for (int32_t n = later_pages_lines(v.page) + i; n > 0 && e; --n) {
                if (text_is(e->name, sid->name)) e = e->next_proc;
                while (e && !text_is(e->name, sid->name)) e = e->next_proc;
            }
            if (e) designator = runway_designator(v, e->transition);
        } else {
            // The first empty designator ends the list, so the runway records have to be filled
            // without gaps.
            if (next_index >= kRouteRunwayListSize || !v.runways[next_index].designator[0]) break;
            designator = v.runways[next_index++].designator;
        }
        // A runway the SID names but no record bears leaves its line blank, while the lines after
        // it are still drawn in their own places.
        if (!designator) continue;
        pick_right(v, i, designator);
        if (i == 0) page_put(v.cdu, "RUNWAYS", 1, 17, kSmall);
        if (v.route && runway[0] && text_is(designator, runway)) page_put(v.cdu, standard_mark(v), 2 + 2 * i, 15);
    }
}

void departures_page(const View& v) {
    char runway[5];
    // Holds four characters and the terminator. It is empty for the other airport, so no runway
    // line there compares as the choice.
    std::snprintf(runway, sizeof runway, "%s", v.route ? g_dep_runway[route_state_slot(v.route, v.state)] : "");
    const char* airport = v.route ? g_origin_idents[route_state_slot(v.route, v.state)] : g_other_runways[0].airport_ident;
    header(v, airport, "DEPARTURES", 17);
    departures_left(v, runway);
    footer_left(v);
    departures_right(v, runway);
    footer_right(v);
}

// ---- ARRIVALS ----

int32_t selected_runway_index(const View& v) {
    // -1 stands for no selection: the range test in selection_view rejects it and no runway line's
    // index equals it.
    return v.route ? g_vfr_runway_index[v.route - 1][dep_arr_end(v.mode)][v.state] : -1;
}

// Follows the same three layouts as departures_left, but puts the headings up before the loop.
// arrival_runway is meaningful only while the runway flag is set and is empty otherwise.
void arrivals_left(const View& v, const char* arrival_runway) {
    const ProcedureLeg* star = chosen(v, v.kinds.procedure);
    const ProcedureLeg* trans = chosen(v, v.kinds.transition);
    const ProcedureLeg* stars = list_head(v.kinds.procedure);
    bool star_sel = v.flags[kFlagProcedure] != 0, view_sel = v.flags[kFlagRunway] != 0;
    const char* name = star ? star->name : "";
    LeftStart start = left_start(v, arrival_runway, name);
    const ProcedureLeg* l = start.procedure;
    const ProcedureLeg* t = start.transition;
    if (v.page == 1) {
        page_put(v.cdu, " STARS", 1, 0, kSmall);
        if (star_sel) page_put(v.cdu, " TRANS", 3, 0, kSmall);
    } else if (!star_sel) {
        page_put(v.cdu, " STARS", 1, 0, kSmall);
    } else if (v.page <= (g_dep_arr_line_counts[v.cdu][1] + 1) / 5 + 1) {
        page_put(v.cdu, " TRANS", 1, 0, kSmall);
    }
    for (int32_t i = 0; i < kDepArrLinesPerPage; ++i) {
        int32_t data = 2 + 2 * i;
        bool first_page_line0 = v.page == 1 && i == 0;
        if (!star_sel) {
            if (view_sel) l = next_qualified(l, arrival_runway);
            if (l) {
                pick_left(v, i, l->name);
                if (v.route && star && text_is(l->name, star->name)) page_put(v.cdu, list_mark(v), data, 7);
                l = view_sel ? l->next_proc : next_distinct(l);
            } else if (first_page_line0 && (!view_sel || !stars)) {
                // Reached only when the STAR list itself is empty. If STARs exist but none serves
                // the chosen runway, the column stays blank under its heading.
                pick_left(v, 0, "-NONE-");
            }
            continue;
        }
        if (first_page_line0) {
            if (star) {
                pick_left(v, 0, star->name);
                if (v.route) page_put(v.cdu, standard_mark(v), 2, 7);
            } else {
                pick_left(v, 0, "-NONE-");
            }
            continue;
        }
        if (v.flags[kFlagTransition]) {
            if (v.page == 1 && i == 1 && trans) {
                pick_left(v, 1, trans->name);
                if (v.route) page_put(v.cdu, standard_mark(v), 4, 7);
            }
            continue;
        }
        t = next_qualified(t, name);
        if (t) {
            pick_left(v, i, t->name);
            t = t->next_proc;
        } else if (v.page == 1 && i == 1) {
            pick_left(v, 1, "-NONE-");
        }
    }
}

// The approach's marker ends just left of its name, at column 16 at the most.
void approach_mark(const View& v, int32_t row, const char* display, const char* mark) {
    // An eight-character name fills columns 16 to 23, so its marker ends at 15. A six-character
    // name would allow 17, and the limit holds the marker at 16.
    int32_t end = 23 - static_cast<int32_t>(std::strlen(display));
    page_put_right(v.cdu, mark, row, end < 16 ? end : 16);
}

// A STAR serves an approach when the chosen STAR entry or one of the variants after it of the same name
// lands on the approach's runway.
bool star_serves(const ProcedureLeg* star, const ProcedureLeg* approach) {
    for (const ProcedureLeg* s = star; s && text_is(s->name, star->name); s = s->next_proc)
        if (text_is(s->transition, approach->transition)) return true;
    return false;
}

// Without a STAR the steps go by distinct name, and the first step is the list head itself. With a
// STAR they go entry by entry to the next approach it serves, and the first step may already have
// to pass some.
const ProcedureLeg* approach_step(const ProcedureLeg* p, const ProcedureLeg* star, bool first) {
    if (!star) return first ? p : next_distinct(p);
    if (!first && p) p = p->next_proc;
    while (p && !star_serves(star, p)) p = p->next_proc;
    return p;
}

// Draws one running list, the approaches followed by the runways, broken into pages. The runways
// begin on the line after the last approach, often in the middle of a page.
void approach_and_runway_lines(const View& v) {
    const ProcedureLeg* star = v.flags[kFlagProcedure] ? chosen(v, v.kinds.procedure) : nullptr;
    const ProcedureLeg* selected = chosen(v, v.kinds.approach);
    int32_t selected_index = selected_runway_index(v);
    const ProcedureLeg* p = approach_step(list_head(v.kinds.approach), star, true);
    int32_t steps = 0;
    // steps ends up as the number of approaches on earlier pages when the list runs out before
    // this page, which the next line needs.
    for (int32_t wanted = later_pages_lines(v.page); steps < wanted && p; ++steps) p = approach_step(p, star, false);
    // k is the number, counted from 1, of the first runway to draw. With 3 approaches, page 1 also
    // holds runways 1 and 2; on page 2 the walk ends after 3 steps and k is 10 - 3 - 4 = 3. While
    // approaches remain, the runways have not begun and k is 1.
    int32_t k = p ? 1 : 5 * v.page - steps - 4;
    // Turns the runway's number into its index in the runway records; a negative index ends the
    // list.
    int32_t index = dep_arr_line_valid(v.cdu, k);
    for (int32_t i = 0; i < kDepArrLinesPerPage; ++i) {
        int32_t data = 2 + 2 * i, label = 1 + 2 * i;
        // "-NONE-" needs both lists to be empty; an airport with runways but no approaches starts
        // directly with its runways.
        if (!p && index < 0 && v.page == 1 && i == 0) {
            page_put(v.cdu, "APPROACHES", 1, 14, kSmall);
            pick_right(v, 0, "-NONE-");
            return;
        }
        if (p) {
            if (i == 0) page_put(v.cdu, "APPROACHES", 1, 14, kSmall);
            char display[30];
            std::snprintf(display, sizeof display, "%s", p->display_name);
            page_put_right(v.cdu, display, data, 23);
            // The key keeps the procedure's name, not the display name on the screen, because the
            // name is what identifies the approach in the list.
            set_lsk(v.cdu, 6 + i, p->name);
            if (v.route && selected && text_is(p->name, selected->name)) approach_mark(v, data, display, list_mark(v));
            p = approach_step(p, star, false);
            continue;
        }
        if (index < 0 || index >= kRouteRunwayListSize || !v.runways[index].designator[0]) return;
        // The heading stands above runway 1 wherever it falls, and again at the top of a page that
        // continues the runways.
        if (k == 1 || i == 0) page_put(v.cdu, "RUNWAYS", label, 17, kSmall);
        pick_right(v, i, v.runways[index].designator);
        if (v.route && index == selected_index) page_put(v.cdu, standard_mark(v), data, 12);
        index = dep_arr_line_valid(v.cdu, ++k);
    }
}

// I, G, L, X or B and two digits, or IGS or LDA; in the runway view also ILS and LOC.
bool glide_slope_eligible(const ProcedureLeg* approach, bool runway_view) {
    // The length test comes first so that the digit test can read the second and third characters.
    if (!approach || std::strlen(approach->name) < 3) return false;
    const char* n = approach->name;
    if (std::strncmp(n, "IGS", 3) == 0 || std::strncmp(n, "LDA", 3) == 0) return true;
    if (runway_view && (std::strncmp(n, "ILS", 3) == 0 || std::strncmp(n, "LOC", 3) == 0)) return true;
    // "I34" passes with its two digits, while "R34" fails on its first letter. "ILS" has no digits
    // and passes only through the runway view's test above.
    bool digits = n[1] >= '0' && n[1] <= '9' && n[2] >= '0' && n[2] <= '9';
    return digits && std::strchr("IGLXB", n[0]) != nullptr;
}

void glide_slope_line(const View& v, bool runway_view) {
    // Procedure kinds run in tens by route: route 1 asks for kinds 4 and 8, route 2 for 14 and 18.
    // One eligible approach among the two is enough for the prompt.
    int32_t base = v.route == 1 ? 0 : 10;
    if (!g_options.WithIAN) return;
    if (!glide_slope_eligible(dep_arr_chosen(base + 4, v.state), runway_view) &&
        !glide_slope_eligible(dep_arr_chosen(base + 8, v.state), runway_view))
        return;
    // Slot 1 holds the setting that belongs to a pending modification, slot 0 the one in force.
    bool on = g_approach_gs[v.pending ? 1 : 0] != 0;
    page_put(v.cdu, "G/S", 3, 20, kSmall);
    page_on_off(v.cdu, 4, 17, 20, on);
    page_put(v.cdu, "/", 4, 19);
    page_put(v.cdu, ">", 4, 23);
    set_lsk(v.cdu, 7, "ON/OFF>");
}

void approach_view(const View& v, const ProcedureLeg* approach) {
    char display[30];
    std::snprintf(display, sizeof display, "%s", approach->display_name);
    if (v.page == 1) {
        page_put(v.cdu, "APPROACHES", 1, 14, kSmall);
        page_put_right(v.cdu, display, 2, 23);
        set_lsk(v.cdu, 6, approach->name);
        approach_mark(v, 2, display, standard_mark(v));
        glide_slope_line(v, false);
    }
    if (v.flags[kFlagApproachTransition]) {
        const ProcedureLeg* trans = chosen(v, v.kinds.approach_transition);
        if (v.page == 1 && trans) {
            page_put(v.cdu, "TRANS", 5, 19, kSmall);
            pick_right(v, 2, trans->name);
            page_put(v.cdu, standard_mark(v), 6, 12);
        }
        return;
    }
    bool ran_out = false;
    const ProcedureLeg* t = list_head(v.kinds.approach_transition);
    // Page 1 shows three transitions, so with five lines a page, page 3 skips 3 + 5 = 8. If fewer
    // exist, ran_out leaves the column blank instead of showing "-NONE-".
    if (v.page > 1) t = skip_qualified(t, approach->name, 3 + (v.page - 2) * kDepArrLinesPerPage, &ran_out);
    if (ran_out) return;
    int32_t first = v.page == 1 ? 2 : 0;
    for (int32_t i = first; i < kDepArrLinesPerPage; ++i) {
        t = next_qualified(t, approach->name);
        if (!t) {
            if (i == first) {
                page_put(v.cdu, "TRANS", 2 * i + 1, 19, kSmall);
                pick_right(v, i, "-NONE-");
            }
            return;
        }
        if (i == first) page_put(v.cdu, "TRANS", 2 * i + 1, 19, kSmall);
        pick_right(v, i, t->name);
        t = t->next_proc;
    }
}

// Called from selection_view only with a route of 1 or 2 and an index inside the list, which the
// [v.route - 1] and runways[index] lookups below depend on.
void runway_view(const View& v, int32_t index) {
    if (v.page != 1) return;
    const RunwayRecord& r = v.runways[index];
    page_put(v.cdu, "RUNWAYS", 1, 17, kSmall);
    pick_right(v, 0, r.designator);
    page_put(v.cdu, standard_mark(v), 2, 12);
    glide_slope_line(v, true);
    int32_t end = dep_arr_end(v.mode);
    double ext = g_vfr_rwy_ext[v.route - 1][end][v.state];
    double fpa = g_vfr_fpa[v.route - 1][end][v.state];
    char text[32];
    page_put(v.cdu, "RWY EXT", 5, 17, kSmall);
    // An extension under 1.0 counts as not entered and shows dashes; 5.0 shows "5.0" with a small
    // NM beside it, while the key's text is "5.0NM".
    if (ext >= 1.0) {
        page_putf_right(v.cdu, 6, 21, kLarge, kCduWhite, "%.1f", ext);
        std::snprintf(text, sizeof text, "%.1fNM", ext);
        // A pending extension takes the G/S prompt away: the blanks cover columns 15 to 23 of row
        // 4 and key entry 7 is emptied. This has to follow glide_slope_line, which fills both.
        if (v.pending) {
            page_put(v.cdu, "         ", 4, 15);
            g_cdu_lsk_text[v.cdu][7][0] = '\0';
        }
    } else {
        page_put_right(v.cdu, "--.-", 6, 21);
        std::snprintf(text, sizeof text, "--.-NM");
    }
    page_put(v.cdu, "NM", 6, 22, kSmall);
    set_lsk(v.cdu, 8, text);
    page_put(v.cdu, "FPA", 7, 21, kSmall);
    // As with the extension, an angle under 1.0 counts as not entered; 3.0 shows "3.0".
    if (fpa >= 1.0) std::snprintf(text, sizeof text, "%.1f", fpa);
    else std::snprintf(text, sizeof text, "-.-");
    pick_right(v, 3, text);
}

// Takes the place of the approach and runway list once the runway flag is set. A chosen approach
// goes before a selected runway, and with neither the column shows "-NONE-" on page 1.
void selection_view(const View& v) {
    const ProcedureLeg* approach = chosen(v, v.kinds.approach);
    int32_t index = selected_runway_index(v);
    if (approach) {
        approach_view(v, approach);
    } else if (v.route && index >= 0 && index < kRouteRunwayListSize) {
        runway_view(v, index);
    } else if (v.page == 1) {
        page_put(v.cdu, "APPROACHES", 1, 14, kSmall);
        pick_right(v, 0, "-NONE-");
    }
}

void arrivals_page(const View& v) {
    int32_t slot = v.route ? route_state_slot(v.route, v.state) : 0;
    const char* airport = !v.route ? g_other_runways[0].airport_ident
                          : dep_arr_origin_end(v.mode) ? g_origin_idents[slot] : g_dest_idents[slot];
    char arrival_runway[32] = "";
    // The runway that filters the STAR list comes from the approach's transition field, or from
    // the selected runway record when there is no approach. It stays empty without the flag, and
    // the STARs are then listed by distinct name.
    if (v.route && v.flags[kFlagRunway]) {
        const ProcedureLeg* approach = chosen(v, v.kinds.approach);
        int32_t index = selected_runway_index(v);
        if (approach) std::snprintf(arrival_runway, sizeof arrival_runway, "%s", approach->transition);
        else if (index >= 0 && index < kRouteRunwayListSize)
            std::snprintf(arrival_runway, sizeof arrival_runway, "%s", v.runways[index].designator);
    }
    header(v, airport, "ARRIVALS", 15);
    arrivals_left(v, arrival_runway);
    footer_left(v);
    if (v.flags[kFlagRunway]) selection_view(v);
    else approach_and_runway_lines(v);
    footer_right(v);
}

}  // namespace

void cdu_page_dep_arr(int32_t cdu) {
    // The other arrays here are indexed by cdu without further tests, so a number outside 0 and 1,
    // negative ones included, has to stop at this line.
    if (static_cast<uint32_t>(cdu) > 1) return;
    // Emptied on every frame before drawing, so a key whose line is now blank cannot keep the text
    // of an earlier page. The index page writes no key texts and leaves them all empty.
    for (auto& entry : g_cdu_lsk_text[cdu]) entry[0] = '\0';
    View v = view_of(cdu);
    switch (g_cdu_subpage[cdu][kCduGroupDepArr]) {
    case 0: index_page(cdu); break;
    case 1:
        // A mode that does not belong to the subpage draws nothing, and its keys stay without
        // text.
        if (dep_arr_departures(v.mode)) departures_page(v);
        break;
    case 2:
        // The range test is needed besides the departures test, because a mode that is no
        // departure could still be outside the known modes.
        if (v.mode >= 0 && v.mode <= kArrOther && !dep_arr_departures(v.mode)) arrivals_page(v);
        break;
    default: break;
    }
}
