/*
 * Turns a line-select key on a developer page into a move to another page or a write of the number
 * typed in the scratchpad. developer_line_select takes 6L first, as the way one level up, and
 * hands the other keys to the handler of the page. The value handlers read the scratchpad through
 * read_entry, hold the number against the row's limits where it has any, and pass it to a setter.
 * The scratchpad is cleared only when a value was taken, so text left standing was refused. The
 * sub-page is kept per CDU, but the test modes and tuning values are common to both.
 */
#include "cdu/keys/pages/developer_actions.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "animation/vc_tuning.h"
#include "autoflight/autoflight.h"
#include "autoflight/course_laws.h"
#include "autoflight/tuning_values.h"
#include "cdu/keys/line_select.h"
#include "cdu/screen/cdu_screen.h"
#include "displays/display_unit_controls.h"
#include "displays/display_unit.h"
#include "hud/hgs_data.h"
#include "hud/hud_tuning.h"

namespace {

// The numbers run on from 20 to 29, and init_ref_line_select sends exactly that range here. A page
// put in the middle shifts those after it, and one added at the end needs its own case there.
enum DeveloperPage : int32_t {
    kDebugIndex = 20, kVariableIndex, kRollTestIndex, kRollTest, kPitchTestIndex, kPitchTest, kOtherTestIndex,
    kBankAngleTest, kMcasTest, kWxrTest,
};

int32_t& subpage(uint32_t cdu) { return g_cdu_subpage[cdu][kCduGroupInitRef]; }

// Only as many characters as the given letters have are compared, so a short prefix is enough to
// recognise a label.
bool label_begins(uint32_t cdu, int32_t row, const char* letters) {
    return std::strncmp(g_cdu_text[cdu][row], letters, std::strlen(letters)) == 0;
}
bool label_ends(uint32_t cdu, int32_t row, const char* letters) {
    // The letters are matched against the last n columns of the row, so a label counts only when
    // it is set flush right. Text longer than kCduColumns would start before the row.
    size_t n = std::strlen(letters);
    return std::memcmp(&g_cdu_text[cdu][row][kCduColumns - n], letters, n) == 0;
}

// The scratchpad as the value keys read it: "DELETE", or the leading number (0 without one).
struct Entry {
    bool is_delete;
    double value;
};
Entry read_entry(uint32_t cdu) {
    const char* pad = g_scratchpad[cdu];
    if (std::strcmp(pad, "DELETE") == 0) return {true, 0};
    char* end = nullptr;
    // strtod takes the leading number and ignores what follows: "12AB" reads as 12. Text without a
    // number, an empty scratchpad, an infinity and a NaN all read as 0, which a row then accepts
    // or refuses like a typed 0.
    double v = std::strtod(pad, &end);
    return {false, end == pad || !std::isfinite(v) ? 0 : v};
}

void accept(uint32_t cdu) { g_scratchpad[cdu][0] = '\0'; }

// A value in [lo, hi] (or inside (lo, hi) when open) is put and the scratchpad cleared; any other entry
// stays in the scratchpad. DELETE puts its default when the row has one.
template <class Put>
void store_to(uint32_t cdu, Put put, double lo, double hi, bool open = false, const double* on_delete = nullptr) {
    Entry e = read_entry(cdu);
    if (e.is_delete) {
        if (!on_delete) return;
        // The default is not held against the limits, and may lie outside them on purpose: the 0
        // given for PitchAdjustTest is below that row's smallest typed value, 0.1.
        put(*on_delete);
        accept(cdu);
        return;
    }
    // An open range shuts out its ends. For the roll limit, open from 0 to 100, an empty
    // scratchpad reads as 0 and is refused, while a closed range from 0 would store it.
    bool inside = open ? e.value > lo && e.value < hi : e.value >= lo && e.value <= hi;
    if (!inside) return;
    put(e.value);
    accept(cdu);
}

void store(uint32_t cdu, double& target, double lo, double hi, bool open = false, const double* on_delete = nullptr) {
    // The lambda holds the target by reference, which is sound because store_to calls it before
    // returning and does not keep it.
    store_to(cdu, [&target](double v) { target = v; }, lo, hi, open, on_delete);
}

template <class Put>
void store_whole_to(uint32_t cdu, Put put, int32_t lo, int32_t hi) {
    Entry e = read_entry(cdu);
    if (e.is_delete) return;
    // The fraction is cut toward zero before the limits are tested, so with limits of -500 and 500
    // an entry of 500.9 is stored as 500 and one of 501 is refused. DELETE has no default here and
    // stays in the scratchpad.
    double whole = std::trunc(e.value);
    if (whole < lo || whole > hi) return;
    put(whole);
    accept(cdu);
}

// The autoflight's, the head-up display's and the virtual cockpit's values go through their owners.
auto af(AfTuning which) {
    // The selector is captured by value, as the lambda outlives this call; a reference to the
    // parameter would dangle by the time store_to uses it.
    return [which](double v) { af_tuning_set(which, v); };
}
auto hud(HudTuning which) {
    return [which](double v) { hud_tuning_set(which, v); };
}
auto vc(VcTuning which) {
    return [which](double v) { vc_tuning_set(which, v); };
}

// There are no limits on this path: whatever number read_entry gives is written, negative ones and
// the 0 of an empty scratchpad included. Only DELETE is turned away.
void store_any(uint32_t cdu, AfTuning which) {
    Entry e = read_entry(cdu);
    if (e.is_delete) return;
    af_tuning_set(which, e.value);
    accept(cdu);
}

void set_brightness(uint32_t cdu) {
    // The entry is stored into a copy of the first display's factor. A refused entry leaves the
    // copy as it was, so one comparison covers both "refused" and "same value", and the palettes
    // are not rebuilt for nothing. A new value goes to every display unit, each with its palette
    // rebuilt from it.
    double b = g_display_units[0].vc_dim_factor;
    store(cdu, b, 0, 1);
    if (b == g_display_units[0].vc_dim_factor) return;
    for (DisplayUnit& u : g_display_units) {
        u.vc_dim_factor = b;
        du_build_palette(&u);
    }
}

// The same keys serve several sets of rows, and the label on the screen, not a stored mode, tells
// which value a key edits. A label reworded on the page must therefore be reworded here, or its
// key goes dead.
void variable_index(uint32_t cdu, int32_t key) {
    static const double kZero = 0.0, kHeadingCof = 0.99;
    switch (key) {
    case kLsk1L:
        if (label_begins(cdu, 1, "ROL")) store_to(cdu, af(AfTuning::RollBaseLimit), 0, 100, true);
        else if (label_begins(cdu, 1, "Y_A")) store_whole_to(cdu, hud(HudTuning::YAdjust), -500, 500);
        else if (label_begins(cdu, 1, "Pit")) store_to(cdu, hud(HudTuning::PitchAdjustTest), 0.1, 10, false, &kZero);
        break;
    case kLsk2L: {
        // The range is part of the label test here, so an entry outside it falls through and stays
        // in the scratchpad. The whole part is what is tested and stored: 1280.7 sets a width of
        // 1280. The height under 3L works alike, from 100 up.
        double whole = std::trunc(read_entry(cdu).value);
        if (label_begins(cdu, 3, "SCR") && !read_entry(cdu).is_delete && whole >= 200 && whole <= 5000) {
            hud_tuning_set(HudTuning::ViewWidth, whole);
            accept(cdu);
        } else if (label_begins(cdu, 3, "HUD")) {
            store_to(cdu, hud(HudTuning::HeadingCoefficient), 0.1, 10, false, &kHeadingCof);
        }
        break;
    }
    case kLsk3L: {
        double whole = std::trunc(read_entry(cdu).value);
        if (label_begins(cdu, 5, "SCR") && !read_entry(cdu).is_delete && whole >= 100 && whole <= 5000) {
            hud_tuning_set(HudTuning::ViewHeight, whole);
            accept(cdu);
        } else if (label_begins(cdu, 5, "VC_Y")) {
            store_to(cdu, vc(VcTuning::YokeDamper), 0.1, 0.95);
        }
        break;
    }
    case kLsk4L:
        if (label_begins(cdu, 7, "Pit")) store_to(cdu, hud(HudTuning::PitchAdjust), -10, 15);
        else if (label_begins(cdu, 7, "Alt")) store_to(cdu, hud(HudTuning::AltAdjust), 0.1, 5);
        else if (label_begins(cdu, 7, "VC_F")) store_to(cdu, vc(VcTuning::FlapLeverTest), 0, 100);
        break;
    case kLsk5L:
        if (label_begins(cdu, 9, "Vie")) store_to(cdu, hud(HudTuning::ViewDistanceTest), -1, 5, false, &kZero);
        else if (label_begins(cdu, 9, "Run")) store_to(cdu, hud(HudTuning::RunwayScale), 0.25, 5);
        else if (label_begins(cdu, 7, "VC_F")) store_to(cdu, vc(VcTuning::FlapDetentTest), 0, 10);
        break;
    case kLsk1R:
        if (label_ends(cdu, 1, "TON")) store_to(cdu, af(AfTuning::RollWeightFactor), 0, 100, true);
        else if (label_ends(cdu, 1, "ust")) store_whole_to(cdu, hud(HudTuning::XAdjust), -500, 500);
        break;
    case kLsk2R:
        if (label_ends(cdu, 3, "ess")) set_brightness(cdu);
        break;
    default: break;
    }
}

void roll_test(uint32_t cdu, int32_t key) {
    const RollTest mode = g_roll_test_page_mode;
    // 1L toggles in whichever mode the page is; the remaining keys change their meaning with the
    // mode, and keys a mode does not name do nothing.
    if (key == kLsk1L) {
        af_tuning_mode_toggle();
        return;
    }
    if (mode == RollTest::kHoldHeading) {
        switch (key) {
        case kLsk2L: store_any(cdu, AfTuning::GainRollRate); break;
        case kLsk3L: store_any(cdu, AfTuning::GainBank); break;
        case kLsk4L: store_any(cdu, AfTuning::GainHeading); break;
        case kLsk5L: store_any(cdu, AfTuning::GainTurnRate); break;
        case kLsk1R: store_any(cdu, AfTuning::GainHeadingIntegral); break;
        case kLsk4R: store_any(cdu, AfTuning::GainBankIntegral); break;
        default: break;
        }
    } else if (mode == RollTest::kDmeArc && key == kLsk2L) {
        store_any(cdu, AfTuning::GainArc);
    } else if (mode == RollTest::kDmeArc && key == kLsk1R + 1) {
        // kLsk1R + 1 is the 2R key.
        store_any(cdu, AfTuning::ArcOffsetOverride);
    } else if (mode == RollTest::kDmeArc && key == kLsk3L) {
        store_any(cdu, AfTuning::DmeArcDistance);
    }
}

void pitch_test(uint32_t cdu, int32_t key) {
    const PitchTest mode = g_pitch_test_page_mode;
    if (mode == PitchTest::kHoldPitch) {
        switch (key) {
        case kLsk2L: store_any(cdu, AfTuning::PitchGainD); break;
        case kLsk3L: store_any(cdu, AfTuning::PitchGainP); break;
        case kLsk4L: store_any(cdu, AfTuning::PitchGainI); break;
        default: break;
        }
    } else if (mode == PitchTest::kCatchPitchSpeed) {
        switch (key) {
        // This is the one value of the page kept whole, so 3.7 is stored as 3. The limits are
        // those of int32_t and only shut out numbers that would not fit one; the gains beside it
        // take decimals.
        case kLsk4L: store_whole_to(cdu, af(AfTuning::TuneCondition), INT32_MIN, INT32_MAX); break;
        case kLsk1R: store_any(cdu, AfTuning::SpeedGainD); break;
        case kLsk2R: store_any(cdu, AfTuning::SpeedGainP); break;
        case kLsk3R: store_any(cdu, AfTuning::SpeedGainI); break;
        case kLsk4R: store_any(cdu, AfTuning::SpeedGainVs); break;
        default: break;
        }
    }
}

}  // namespace

void developer_line_select(uint32_t cdu, int32_t page, int32_t key) {
    if (cdu > 1) return;
    // The reference points into g_cdu_subpage, so assigning to it is what turns the page.
    int32_t& sub = subpage(cdu);
    // 6L is settled before the page handlers run, and every branch returns, so they never see it.
    // Each page goes up exactly one level: the roll test to its index, that index to the debug
    // index, and the debug index to sub-page 0.
    if (key == kLsk6L) {
        switch (page) {
        case kDebugIndex: sub = 0; return;
        case kVariableIndex: case kRollTestIndex: case kPitchTestIndex: case kOtherTestIndex: sub = kDebugIndex; return;
        case kRollTest: sub = kRollTestIndex; return;
        case kPitchTest: sub = kPitchTestIndex; return;
        case kBankAngleTest: case kMcasTest: case kWxrTest: sub = kOtherTestIndex; return;
        default: return;
        }
    }
    switch (page) {
    case kDebugIndex:
        if (key == kLsk1L) sub = kVariableIndex;
        if (key == kLsk2L) sub = kRollTestIndex;
        if (key == kLsk3L) sub = kPitchTestIndex;
        if (key == kLsk5L) sub = kOtherTestIndex;
        break;
    case kVariableIndex: variable_index(cdu, key); break;
    case kRollTestIndex:
        if (key == kLsk1L || key == kLsk2L) {
            // The test is opened in the chosen mode before the page turns to it, since roll_test
            // reads its keys by that mode. The pitch test below keeps the same order.
            af_tuning_open(key == kLsk1L ? RollTest::kDmeArc : RollTest::kHoldHeading);
            sub = kRollTest;
        }
        break;
    case kRollTest: roll_test(cdu, key); break;
    case kPitchTestIndex:
        if (key == kLsk3L || key == kLsk4L) {
            af_tuning_open(key == kLsk3L ? PitchTest::kHoldPitch : PitchTest::kCatchPitchSpeed);
            sub = kPitchTest;
        }
        break;
    case kPitchTest: pitch_test(cdu, key); break;
    case kOtherTestIndex:
        if (key == kLsk1L) sub = kBankAngleTest;
        if (key == kLsk2L) sub = kMcasTest;
        if (key == kLsk3L) sub = kWxrTest;
        break;
    default: break;
    }
}
