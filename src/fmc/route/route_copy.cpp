#include "fmc/route/route_copy.h"
#include "base/load_values.h"

#include <cstring>
#include <mutex>

#include "base/state_lock.h"
#include "fmc/route/dep_arr_common.h"
#include "fmc/route/dep_arr_counts.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "navdb/procedure_reader.h"

namespace {

constexpr int32_t kRouteKinds = 10;

// The choices of a copied route wait, by name, for the first load of its lists requested after the copy.
struct PendingChoices {
    uint32_t serial;   // 0 none waiting
    uint8_t set[kRouteKinds];
    char name[kRouteKinds][sizeof(ProcedureLeg::name)];
};
PendingChoices g_pending_choices[2];

bool code_loads_route(int32_t code, int32_t route) {
    return code == kRequestBoth || (route == 1 ? code == kRequestRoute1 : code == kRequestRoute2);
}

void resolve_choices(int32_t route) {
    PendingChoices& p = g_pending_choices[route - 1];
    int32_t base = (route - 1) * kRouteKinds;
    for (int32_t k = 0; k < kRouteKinds; ++k) {
        if (!p.set[k]) continue;
        ProcedureLeg* found = procedure_list_head(base + k);
        while (found && !text_is(found->name, p.name[k])) found = found->next_proc;
        g_selected_procedures[base + k][0] = found;
    }
    p = PendingChoices{};
}

void procedure_load_ended(int32_t code, uint32_t serial) {
    for (int32_t route = 1; route <= 2; ++route) {
        const PendingChoices& p = g_pending_choices[route - 1];
        if (p.serial && serial >= p.serial && code_loads_route(code, route)) resolve_choices(route);
    }
    dep_arr_count_lines(0);
    dep_arr_count_lines(1);
}

}  // namespace

void dep_arr_startup() { procedure_set_load_end(procedure_load_ended); }

void route_activate_copy(int32_t direction) {
    // The loading thread reads the target's airports and publishes its lists under the state lock; the copy
    // holds it throughout (re-entered when the caller already does), so the load sees the whole copy.
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    int32_t source = direction == 1 ? 1 : 2;
    int32_t target = direction == 1 ? 2 : 1;
    route_clear(target);
    int32_t from_state = route_current_state(source);
    int32_t from = route_state_slot(source, from_state);
    int32_t to = route_state_slot(target, 0);
    route_slot_ends_copy(to, from);

    PendingChoices choices{};
    for (int32_t k = 0; k < kRouteKinds; ++k) {
        const ProcedureLeg* chosen = g_selected_procedures[(source - 1) * kRouteKinds + k][from_state];
        if (!chosen) continue;
        choices.set[k] = 1;
        std::memcpy(choices.name[k], chosen->name, sizeof choices.name[k]);
    }
    for (int32_t end = 0; end < 2; ++end) {
        int32_t index = g_vfr_runway_index[source - 1][end][from_state];
        if (index >= 0) g_vfr_runway_index[target - 1][end][0] = index;
    }
    leg_list_copy(route_list_of(target, 0), route_list_of(source, from_state));
    if (target == 2) g_rte2_mod_pending = 0;
    else g_rte1_mod_pending = 0;
    // The choices wait with the serial of the load asked for here; a load ends under the lock, so none can
    // end before they are in place.
    g_pending_choices[target - 1] = choices;
    g_pending_choices[target - 1].serial = procedure_request(target == 2 ? kRequestRoute2 : kRequestRoute1);
}

LOAD_VALUES(g_pending_choices)
