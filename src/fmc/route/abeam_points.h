// ABEAM PTS after a DIRECT TO: each fix of the active route that the MOD copy's new direct course bypasses is
// replaced by a point on that course abeam it, named after the fix.
#pragma once
#include <cstdint>

// 1 when the LEGS page offers ABEAM PTS on the CDU's shown (and active, modified) route.
int32_t mod_intercept_check(int32_t cdu);
// The abeam points at the head of the pending MOD list, in the order of the bypassed fixes.
void mod_intercept_build(int32_t cdu);
