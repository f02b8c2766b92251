#include "displays/display_snapshot.h"

void TokenSnapshot::take() {
    for (int i = 0; i < kTokenRefreshCount; ++i) value[i] = g_token_vars[i].value.n;
    elec_master_2 = ::tok(kTokElecMaster2);   // kept beside the refresh order
}

// The same search as token_record's: a token's first record in refresh order.
double TokenSnapshot::tok(int32_t token) const {
    for (int i = 0; i < kTokenRefreshCount; ++i)
        if (kTokenRefreshOrder[i] == token) return value[i];
    return token == kTokElecMaster2 ? elec_master_2 : 0.0;
}
