// Both CDUs on one page number edit one record. A RAD/DIS entry's halves are taken one after the other, so a
// refused radial leaves an accepted distance in place.
#include "cdu/keys/pages/fix_info_actions.h"

#include <cstring>

#include "base/entry_formats.h"
#include "cdu/keys/line_select.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/fix_info.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/predictions.h"
#include "fmc/route/fix_info_entry.h"
#include "fmc/route/waypoint_entry.h"
#include "sim/magvar.h"
#include "state/options.h"
#include "systems/fmc_work_records.h"

namespace {

constexpr double kDistanceMost = 9999.0, kStdDistanceMost = 511.0;

char* pad(uint32_t cdu) { return g_scratchpad[cdu]; }
bool is_delete(uint32_t cdu) { return std::strcmp(pad(cdu), "DELETE") == 0; }
void invalid_entry(uint32_t cdu) { scratchpad_message_add(static_cast<int32_t>(cdu), 1, "INVALID ENTRY"); }

void results_cleared(FixCrossing& c) {
    c.eta = -1;
    c.dist_to_go = -1.0;
    c.pred_alt = -1000;
    c.route = -1;
    c.leg = nullptr;
    c.leg_key[0] = '\0';
    c.dist_to_leg_end = 0.0;
}

void emptied(FixCrossing& c) {
    LatLon keep = c.position;
    fix_crossing_reset(&c);
    c.position = keep;
}

// The new line's crossing is searched at once, so that the prediction run it asks for finds its leg and gives
// its ETA, rather than the run after the next periodic search.
void predict() {
    fix_info_update();
    predictions_request_without_rebuild();
}

// The line's point (or the one its radial and distance give) as the 15-character position entry.
void copy_point(uint32_t cdu, const FixInfoRecord& rec, const FixCrossing& c) {
    LatLon p = c.position;
    if (!(p.lat >= -90.0 && p.lat <= 90.0 && p.lon >= -180.0 && p.lon <= 180.0))
        p = gc_destination(&rec.position, c.radial - magvar_at(&rec.position), c.distance);
    char text[kLatLonTextSize];
    format_lat_lon(p, text);
    compact_position_entry(pad(cdu), text);
    pad(cdu)[kPositionEntryLength] = '\0';
    g_cdu_msg_shown[cdu] = 0;
}

bool three_digits(const char* s) {
    return std::strlen(s) == 3 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9' && s[2] >= '0' &&
           s[2] <= '9';
}

void rad_dis(uint32_t cdu, FixInfoRecord& rec, FixCrossing& c) {
    const char* text = pad(cdu);
    char radial[kScratchpadSize] = {}, distance[kScratchpadSize] = {};
    split_slash_entry(text, radial, distance, 0);
    double dist_value = 0.0;
    bool is_rad_dis = std::strlen(text) >= 2 && (!radial[0] || three_digits(radial)) &&
                      (!distance[0] || entry_distance_form(distance, &dist_value));
    if (!is_rad_dis) {
        if (is_delete(cdu)) {
            emptied(c);
            pad(cdu)[0] = '\0';
        } else if (text[0]) {
            invalid_entry(cdu);
        } else if (c.radial >= 0.0 && c.distance >= 0.0) {
            copy_point(cdu, rec, c);
        }
        return;
    }
    bool radial_failed = false;
    if (!radial[0]) {
        c.radial = -1.0;
        c.radial_entered = 0;
    } else {
        int value = (radial[0] - '0') * 100 + (radial[1] - '0') * 10 + (radial[2] - '0');
        if (value > 360) {
            invalid_entry(cdu);
            radial_failed = true;
        } else {
            c.radial = value == 360 ? 0.0 : value;
            c.radial_entered = 1;
            results_cleared(c);
            predict();
        }
    }
    if (!distance[0]) {
        c.distance = -1.0;
        c.distance_entered = 0;
    } else {
        if (dist_value > (g_options.STDfix ? kStdDistanceMost : kDistanceMost)) {
            invalid_entry(cdu);
            return;
        }
        c.distance = dist_value;
        c.distance_entered = 1;
        pad(cdu)[0] = '\0';
        results_cleared(c);
        predict();
    }
    if (!radial_failed) pad(cdu)[0] = '\0';
}

void abeam(uint32_t cdu, int32_t r) {
    FixInfoRecord& rec = g_fix_info[r];
    if (!pad(cdu)[0] && g_fix_abeam_shown[r]) {
        if (rec.abeam.radial >= 0.0 && rec.abeam.distance >= 0.0) copy_point(cdu, rec, rec.abeam);
        return;
    }
    if (!g_fix_abeam_shown[r]) {
        if (fix_info_abeam_point(r)) {
            g_fix_abeam_shown[r] = 1;
            g_fix_abeam_delay[r] = 90;
            predictions_request();
        }
    } else if (is_delete(cdu)) {
        g_fix_abeam_shown[r] = 0;
    }
}

}  // namespace

void fix_info_line_select(uint32_t cdu, int32_t key) {
    int32_t r = fix_info_shown_record(static_cast<int32_t>(cdu));
    if (r < 0) return;
    FixInfoRecord& rec = g_fix_info[r];
    switch (key) {
    case kLsk1L: fix_info_fix_entry(static_cast<int32_t>(cdu)); break;
    case kLsk2L:
    case kLsk3L:
    case kLsk4L: rad_dis(cdu, rec, rec.entries[key - kLsk2L]); break;
    case kLsk5L: abeam(cdu, r); break;
    default: break;
    }
}
