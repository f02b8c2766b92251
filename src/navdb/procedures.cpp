/*
 * Holds one list of procedures per kind and replaces lists whole. A loader takes a ticket, builds
 * its list aside and passes both to procedure_publish, which either installs the list or frees it
 * because a later ticket is already in. A replaced list joins the retired chain of its kind, so
 * pointers into it stay valid until procedure_release_retired frees that chain. The unlink and
 * free functions edit a single list in place and take no lock themselves.
 */
#include "navdb/procedures.h"
#include "base/load_values.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "base/state_lock.h"

ProcedureLeg* g_procedure_lists[kProcedureKinds];

namespace {

// Replaced lists, chained through the next-procedure link of their last procedure.
ProcedureLeg* g_retired_lists[kProcedureKinds];
std::atomic<uint32_t> g_load_tickets[kProcedureKinds];
// Read and written only under g_state_mutex, unlike the ticket counter above, which is atomic so
// that a load can start without the lock.
uint32_t g_published_tickets[kProcedureKinds];

ProcedureLeg** head_of(int32_t kind) { return kind >= 0 && kind < kProcedureKinds ? &g_procedure_lists[kind] : nullptr; }

void free_legs(ProcedureLeg* leg) {
    while (leg) {
        ProcedureLeg* next = leg->next_leg;
        std::free(leg);
        leg = next;
    }
}

// Takes `leg`'s place in the procedure list: neighbours and head point to `by` instead (or past it).
void replace_in_list(ProcedureLeg** head, ProcedureLeg* leg, ProcedureLeg* by) {
    ProcedureLeg* prev = leg->prev_proc;
    ProcedureLeg* next = leg->next_proc;
    if (by) {
        by->prev_proc = prev;
        by->next_proc = next;
        by->prev_leg = nullptr;
    }
    // With no replacement the following procedure moves up, so removing the sole procedure leaves
    // the head null.
    ProcedureLeg* link = by ? by : next;
    if (prev) prev->next_proc = link;
    else if (head && *head == leg) *head = link;
    if (next) next->prev_proc = by ? by : prev;
}

}  // namespace

ProcedureLeg* procedure_list_take(int32_t kind) {
    ProcedureLeg* head = g_procedure_lists[kind];
    g_procedure_lists[kind] = nullptr;
    return head;
}

bool procedure_kind_is_approach(int32_t kind) {
    return kind == 4 || kind == 8 || kind == 14 || kind == 18 || kind == 24;
}

void procedure_unlink_in(ProcedureLeg** head, ProcedureLeg* leg) {
    if (!leg) return;
    if (leg->prev_leg) {
        leg->prev_leg->next_leg = leg->next_leg;
        if (leg->next_leg) leg->next_leg->prev_leg = leg->prev_leg;
    } else {
        // A first leg carries the procedure links, so its next leg inherits them; for a one-leg
        // procedure that is null and the whole procedure drops out.
        replace_in_list(head, leg, leg->next_leg);
    }
    std::free(leg);
}

void procedure_list_free_in(ProcedureLeg** head, ProcedureLeg* first) {
    if (!first) return;
    replace_in_list(head, first, nullptr);
    free_legs(first);
}

void procedure_free_chain(ProcedureLeg* head) {
    while (head) {
        ProcedureLeg* next = head->next_proc;
        free_legs(head);
        head = next;
    }
}

void procedure_unlink(int32_t kind, ProcedureLeg* leg) { procedure_unlink_in(head_of(kind), leg); }

void procedure_list_free(int32_t kind, ProcedureLeg* first) { procedure_list_free_in(head_of(kind), first); }

uint32_t procedure_take_ticket(int32_t kind) {
    return head_of(kind) ? g_load_tickets[kind].fetch_add(1) + 1 : 0;
}

void procedure_publish(int32_t kind, ProcedureLeg* head, uint32_t ticket) {
    if (!head_of(kind)) {
        procedure_free_chain(head);
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    // The signed difference keeps the order right even when the counter wraps: ticket 5 arriving
    // after 7 gives -2 and its list is freed.
    if (static_cast<int32_t>(ticket - g_published_tickets[kind]) < 0) {
        procedure_free_chain(head);
        return;
    }
    g_published_tickets[kind] = ticket;
    ProcedureLeg* old = g_procedure_lists[kind];
    g_procedure_lists[kind] = head;
    if (!old) return;
    ProcedureLeg* last = old;
    while (last->next_proc) last = last->next_proc;
    // The old list goes in front of the earlier retired ones, joined at its last procedure, so one
    // walk later frees them all.
    last->next_proc = g_retired_lists[kind];
    if (g_retired_lists[kind]) g_retired_lists[kind]->prev_proc = last;
    g_retired_lists[kind] = old;
}

void procedure_release_retired(int32_t kind) {
    if (!head_of(kind)) return;
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    procedure_free_chain(g_retired_lists[kind]);
    g_retired_lists[kind] = nullptr;
}

LOAD_VALUES(g_load_tickets, g_procedure_lists, g_published_tickets, g_retired_lists)
