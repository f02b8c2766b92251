// Every entry works on the route the CDU shows: an active route's offset only through its modification,
// which an entry refused after beginning it erases again.
#include "cdu/keys/pages/offset_actions.h"

#include <cstring>

#include "cdu/keys/line_select.h"
#include "cdu/keys/pages/page_action_common.h"
#include "fmc/route/active_route.h"
#include "fmc/route/route_entries.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_path.h"

namespace {

struct OffsetSlot {
    int32_t route;   // 1 or 2
    int32_t slot;    // route x 2 + 1 for the modification
    int32_t list;
    bool began;      // this entry began the modification
};

int32_t shown_route(uint32_t cdu) { return g_rte_shows_rte1[cdu] ? 1 : 2; }

// The slot the pages show, without beginning anything.
int32_t current_slot(uint32_t cdu) {
    int32_t route = shown_route(cdu);
    return (route - 1) * 2 + (g_active_route == route && route_mod_pending(route) ? 1 : 0);
}

OffsetSlot select_slot(uint32_t cdu) {
    OffsetSlot s{shown_route(cdu), 0, 0, false};
    bool mod = g_active_route == s.route;
    if (mod && !route_mod_pending(s.route)) {
        route_mod_begin(static_cast<int32_t>(cdu), s.route);
        s.began = true;
    }
    s.slot = (s.route - 1) * 2 + (mod ? 1 : 0);
    s.list = (mod ? kRte1Mod : kRte1) + (s.route - 1);
    return s;
}

void refuse(uint32_t cdu, const OffsetSlot& s, int32_t message_class, const char* text) {
    scratchpad_message_add(static_cast<int32_t>(cdu), message_class, text);
    if (s.began) route_execute_mod(s.route, 0);
}

const FlightPlanLeg* leg_named(const FlightPlanLeg* from, const char* name) {
    for (; from; from = from->next)
        if (std::strcmp(from->name1, name) == 0 || std::strcmp(from->name, name) == 0) return from;
    return nullptr;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// D, DD, D.D or DD.D nautical miles with L or R before or after; left is negative.
bool distance_entry(const char* e, double* nm) {
    size_t n = std::strlen(e);
    if (n < 2) return false;
    char side;
    const char* number;
    size_t len = n - 1;
    if (e[0] == 'L' || e[0] == 'R') {
        side = e[0];
        number = e + 1;
    } else if (e[n - 1] == 'L' || e[n - 1] == 'R') {
        side = e[n - 1];
        number = e;
    } else {
        return false;
    }
    double v = 0.0;
    size_t whole = 0;
    while (whole < len && is_digit(number[whole])) v = v * 10.0 + (number[whole++] - '0');
    if (whole < 1 || whole > 2) return false;
    if (whole < len) {
        if (len != whole + 2 || number[whole] != '.' || !is_digit(number[whole + 1])) return false;
        v += (number[whole + 1] - '0') / 10.0;
    }
    *nm = side == 'L' ? -v : v;
    return true;
}

void distance(uint32_t cdu) {
    if (pad_empty(cdu)) return;
    double nm = 0.0;
    if (pad_is_delete(cdu)) {
        fmc_delete_offset(select_slot(cdu).slot);
    } else if (distance_entry(pad_of(cdu), &nm)) {
        fmc_enter_offset(select_slot(cdu).slot, nm);
    } else {
        return invalid_entry(cdu);
    }
    pad_clear(cdu);
}

// The named leg of the slot's list, usable for the path; a message (and no modification left) otherwise.
const FlightPlanLeg* waypoint(uint32_t cdu, const OffsetSlot& s, const char* name) {
    const FlightPlanLeg* leg = leg_named(g_route_heads[s.list], name);
    if (!leg) {
        refuse(cdu, s, 1, "NOT IN FLIGHT PLAN");
        return nullptr;
    }
    if (!leg_usable_for_path(leg)) {
        char text[40];
        std::snprintf(text, sizeof text, "NO OFFSET AT LEG %s", name);
        refuse(cdu, s, 1, text);
        return nullptr;
    }
    return leg;
}

void start(uint32_t cdu) {
    if (pad_empty(cdu) || g_route_offset[current_slot(cdu)] == 0.0) return;
    OffsetSlot s = select_slot(cdu);
    if (pad_is_delete(cdu)) {
        fmc_enter_offset_start(s.slot, nullptr);
    } else {
        if (!waypoint(cdu, s, pad_of(cdu))) return;
        fmc_enter_offset_start(s.slot, pad_of(cdu));
    }
    pad_clear(cdu);
}

// The end lies at or after the start waypoint.
void end(uint32_t cdu) {
    if (pad_empty(cdu)) return;
    OffsetSlot s = select_slot(cdu);
    if (pad_is_delete(cdu)) {
        fmc_enter_offset_end(s.slot, nullptr);
    } else {
        if (!waypoint(cdu, s, pad_of(cdu))) return;
        if (g_offset_start[s.slot][0]) {
            const FlightPlanLeg* first = leg_named(g_route_heads[s.list], g_offset_start[s.slot]);
            if (!first || !leg_named(first, pad_of(cdu))) return refuse(cdu, s, 2, "INVALID OFFSET");
        }
        fmc_enter_offset_end(s.slot, pad_of(cdu));
    }
    pad_clear(cdu);
}

}  // namespace

void lateral_offset_line_select(uint32_t cdu, int32_t key) {
    if (cdu > 1) return;
    switch (key) {
    case kLsk2L: distance(cdu); break;
    case kLsk3L: start(cdu); break;
    case kLsk4L: end(cdu); break;
    case kLsk6L:
        if (row_begins(cdu, 12, "<ER")) route_execute_mod(shown_route(cdu), 0);
        break;
    default: break;
    }
}
