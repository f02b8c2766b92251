// A route list made of the test's own legs (on its stack or in its fixture) is unlinked when the guard goes,
// so the module's reset before the next test, which frees the lists' legs, never frees the test's.
#pragma once
#include "fmc/route/route_list.h"
#include "fmc/route/route_legs.h"

struct BorrowedLegs {
    BorrowedLegs() = default;
    BorrowedLegs(const BorrowedLegs&) = delete;
    BorrowedLegs& operator=(const BorrowedLegs&) = delete;
    ~BorrowedLegs() {
        for (int32_t list = 0; list < kRouteLists; ++list) g_route_heads[list] = nullptr;
    }
};
