/*
 * Keeps the module's copies of simulator values in an array that runs parallel to the refresh
 * order. The ids are filled in during static initialisation, and the named references are then
 * bound to records in the array. An update walks the array from front to back, and afterwards
 * converts altitude, ground speed and simulation rate to the units the readers expect.
 */
#include "frame/sim_mirror.h"

#include "frame/gauge_table.h"
#include "frame/simconnect_link.h"

const int32_t kTokenRefreshOrder[kTokenRefreshCount] = {
    1, 131, 166, 60, 761, 763, 762, 764, 751, 752, 73, 624, 643, 625, 644, 567,
    577, 638, 657, 638, 657, 563, 573, 61, 341, 342, 336, 832, 556, 306, 305, 304,
    303, 635, 654, 291, 297, 289, 895, 896, 130, 165, 564, 574, 975, 976, 977, 978,
    980, 565, 575, 364, 558, 568, 558, 568, 558, 568, 614, 979, 932, 933, 934, 331,
    320, 321, 343, 344, 82, 81, 86, 70, 77, 79, 323, 114, 783, 784, 64, 782,
    786, 328, 324, 325, 326, 327, 329, 330, 785, 787, 883, 884, 905, 13, 284, 288,
    286, 276, 274, 275, 283, 277, 273, 285, 622, 14, 369, 620, 619, 11, 368, 621,
    10, 951, 23, 617, 870, 871, 874, 875, 876, 877, 878, 880, 881, 887, 888, 71,
    72, 24, 27, 872, 873, 49, 58, 45, 54, 48, 57, 25, 28, 40, 50, 42,
    51, 44, 53, 41, 882, 351, 16, 18, 19, 39, 20, 38, 69, 47, 56, 31,
    35, 46, 55, 550, 59, 6, 7, 5, 9, 8, 3, 4, 350, 642, 561, 562,
    149, 661, 571, 572, 184, 991, 349, 67, 354, 789, 120, 103, 123, 2, 633, 652,
    795, 116, 118, 117, 115, 109, 107, 337, 290, 292, 298, 992, 993, 135, 170,
};

namespace {

// Each record's token id is set once, before the first refresh.
struct TokenTable {
    TokenTable(TokenVar* vars) {
        for (int i = 0; i < kTokenRefreshCount; ++i) vars[i].id = kTokenRefreshOrder[i];
    }
};

}  // namespace

TokenVar g_token_vars[kTokenRefreshCount];
// Stands after the array and before the first refresh, because the refresh passes records whose
// ids must already be set.
static TokenTable s_token_table(g_token_vars);

TokenVar* token_record(int32_t token, int nth) {
    // nth counts down on matches: token 638 sits at indexes 17 and 19, so nth 0 gives record 17
    // and nth 1 gives record 19.
    for (int i = 0; i < kTokenRefreshCount; ++i)
        if (kTokenRefreshOrder[i] == token && nth-- == 0) return &g_token_vars[i];
    return nullptr;
}

double tok(int32_t token) {
    TokenVar* r = token_record(token);
    return r ? r->value.n : 0.0;
}

// These references dereference the lookup unchecked, so a token named here must stay in the
// refresh order.
TokenVar& g_tok_tick18 = *token_record(1);
TokenVar& g_tok_on_ground = *token_record(60);
TokenVar& g_tok_cas = *token_record(61);
TokenVar& g_tok_altitude = *token_record(73);
TokenVar& g_tok_heading = *token_record(82);
TokenVar& g_tok_oat = *token_record(341);
TokenVar& g_tok_ground_speed = *token_record(832);
TokenVar& g_tok_eng1_n1 = *token_record(624);
TokenVar& g_tok_eng2_n1 = *token_record(643);
TokenVar& g_tok_eng1_n2 = *token_record(625);
TokenVar& g_tok_eng2_n2 = *token_record(644);
TokenVar& g_tok_radio_altitude = *token_record(614);

double g_sim_rate = 1.0;
double g_gross_weight_kg = 0.0;

void refresh_token(TokenVar& var) {
    var.previous = var.value;
    if (g_panels && g_panels->refresh_token) g_panels->refresh_token(&var);
}

void read_sim_variables() {
    for (TokenVar& var : g_token_vars) refresh_token(var);
    // Metres to feet: 1000 becomes 3280.84. The previous value was copied from an already
    // converted one, so both are in feet.
    g_tok_altitude.value.n *= 3.28084;
    // Metres per second to knots: 10 becomes about 19.44.
    g_tok_ground_speed.value.n *= 3.6 / 1.852;
    // The token counts in 1/256 steps, so 512 means double speed.
    g_sim_rate = tok(336) / 256.0;
}
