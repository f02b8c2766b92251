// Procedure entries made by hand at the end of a procedure list, as the loader would link them, for page
// cases the demo files do not hold; the caller frees them (std::free) after letting go of the list heads.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "navdb/procedures.h"

inline ProcedureLeg* procedure_entry_append(int32_t kind, const char* name, const char* qualifier,
                                            const char* display = nullptr) {
    auto* p = static_cast<ProcedureLeg*>(std::calloc(1, sizeof(ProcedureLeg)));
    std::snprintf(p->name, sizeof p->name, "%s", name);
    std::snprintf(p->display_name, sizeof p->display_name, "%s", display ? display : name);
    std::snprintf(p->transition, sizeof p->transition, "%s", qualifier);
    ProcedureLeg** end = &g_procedure_lists[kind];
    ProcedureLeg* prev = nullptr;
    while (*end) {
        prev = *end;
        end = &(*end)->next_proc;
    }
    *end = p;
    p->prev_proc = prev;
    return p;
}
