// The sixteen soft keys beside the screen. Each page places its buttons next to the keys, so each key tries a
// fixed list of the buttons any page puts beside it, in order, and clicks the first one the last draw showed
// as usable: pressing the key is the same as touching that button.
#include <cstdint>
#include <span>

#include "efb/efb_keys.h"
#include "efb/efb_units.h"
#include "platform/gauge.h"

namespace {

// Each number is an index into button_state. A button placed beside a key answers to that key only
// if its id is in the key's list. The largest id in these lists, 907 in kR8, stays below
// kEfbButtonCount (926).
constexpr int16_t kL1[] = {1,   74,  72,  201, 334, 341, 344, 358, 372, 381, 384,
                           392, 403, 418, 423, 425, 435, 447, 456, 466, 468, 501};
// 342 stands last here, out of numeric order, so L2 presses it only when none of the other buttons
// in the list is shown.
constexpr int16_t kL2[] = {2,   10,  11,  73,  75,  202, 253, 274, 304, 335, 345, 359, 373, 382,
                           385, 393, 404, 419, 424, 426, 436, 448, 457, 467, 469, 502, 342};
constexpr int16_t kL3[] = {3,   65,  76,  254, 275, 305, 346, 360, 374, 383, 386,
                           394, 405, 420, 427, 437, 449, 458, 336, 503, 343};
constexpr int16_t kL4[] = {66,  77,  255, 276, 306, 347, 361, 375, 387, 395,
                           406, 421, 428, 80,  450, 459, 504, 337, 885};
constexpr int16_t kL5[] = {17,  78,  256, 277, 296, 302, 348, 362, 376, 388,
                           396, 407, 422, 429, 439, 451, 460, 505, 338};
constexpr int16_t kL6[] = {79, 257, 278, 349, 363, 377, 389, 397, 408, 430, 440, 452, 461, 506, 339};
constexpr int16_t kL7[] = {5, 80, 157, 252, 350, 364, 378, 390, 398, 409, 431, 441, 453, 462, 507, 340};
constexpr int16_t kL8[] = {6,   81,  272, 294, 301, 263, 313, 311, 351, 365, 379,
                           391, 399, 410, 432, 442, 454, 463, 686, 508, 754, 795};
constexpr int16_t kR1[] = {7, 150, 188, 228, 297, 352, 366, 380, 400, 411, 433, 443, 455, 464, 509};
constexpr int16_t kR2[] = {8, 151, 152, 153, 189, 195, 243, 258, 279, 353, 367, 401, 412, 434, 444, 465, 510};
constexpr int16_t kR3[] = {154, 185, 244, 259, 280, 298, 354, 368, 402, 413, 445};
constexpr int16_t kR4[] = {16, 67, 155, 184, 245, 260, 281, 299, 355, 369, 414, 446, 489, 886};
constexpr int16_t kR5[] = {12, 13, 156, 261, 282, 356, 370, 415};
constexpr int16_t kR6[] = {14, 262, 283, 357, 371, 416};
constexpr int16_t kR7[] = {190, 300, 307, 264, 310, 417};
constexpr int16_t kR8[] = {9, 15, 295, 303, 308, 265, 273, 314, 687, 755, 312, 838, 839, 907};

// By key order, L1..L8 then R1..R8. The lists are not sorted: where two of a list could both be shown, the
// earlier one is the key's.
constexpr std::span<const int16_t> kCandidates[] = {kL1, kL2, kL3, kL4, kL5, kL6, kL7, kL8,
                                                    kR1, kR2, kR3, kR4, kR5, kR6, kR7, kR8};
// kEfbKeyBrt (16) is the first key past the soft keys, so this demands exactly sixteen lists.
// soft_key indexes the table by key without a range check, and a missing list has to stop the
// build.
static_assert(std::size(kCandidates) == kEfbKeyBrt - kEfbKeyL1);

// button_state also holds 0 not shown, 2 disabled and 3 highlighted. The test in soft_key is for
// equality, so a highlighted button is passed over just as a disabled one is.
constexpr uint8_t kShown = 1;

// Key 9 (R2) selects kR2: if button 8 is not shown and 151 is, the press clicks 151 and the rest
// of the list is not tried. If no candidate is shown, nothing is clicked.
void soft_key(int32_t unit, int32_t key, int32_t flags) {
    if (!efb_soft_key_event(unit, key, flags)) return;
    EfbUnit& u = g_efb_units[unit];
    for (int16_t id : kCandidates[key - kEfbKeyL1]) {
        // The range test comes first so that a wrong id in a list is skipped instead of indexing
        // outside button_state.
        if (id < 0 || id >= kEfbButtonCount || u.button_state[id] != kShown) continue;
        // A click acts on hot_button, which otherwise names the button under the pointer, so it
        // has to be replaced before efb_handle_click runs.
        u.hot_button = id;
        efb_handle_click(unit, 0, int32_t(plat::kMouseLeftSingle));
        // One press clicks at most one button. Going on could also click a later candidate.
        return;
    }
}

}  // namespace

// The unnamed middle argument is ignored; the mouse flags are taken from the last one.
void efb_key_l1(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyL1 + 0, flags); }
void efb_key_l2(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyL1 + 1, flags); }
void efb_key_l3(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyL1 + 2, flags); }
void efb_key_l4(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyL1 + 3, flags); }
void efb_key_l5(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyL1 + 4, flags); }
void efb_key_l6(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyL1 + 5, flags); }
void efb_key_l7(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyL1 + 6, flags); }
void efb_key_l8(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyL1 + 7, flags); }
// The right-hand keys count on from kEfbKeyR1 (8), so R1 reaches the ninth list, kR1, and R8 the
// sixteenth.
void efb_key_r1(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyR1 + 0, flags); }
void efb_key_r2(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyR1 + 1, flags); }
void efb_key_r3(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyR1 + 2, flags); }
void efb_key_r4(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyR1 + 3, flags); }
void efb_key_r5(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyR1 + 4, flags); }
void efb_key_r6(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyR1 + 5, flags); }
void efb_key_r7(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyR1 + 6, flags); }
void efb_key_r8(int32_t unit, int32_t, int32_t flags) { soft_key(unit, kEfbKeyR1 + 7, flags); }
