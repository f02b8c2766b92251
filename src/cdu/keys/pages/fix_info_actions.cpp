// Both CDUs on one page number edit one record. The page reads the scratchpad; the FMC takes the entries, a
// RAD/DIS entry's halves one after the other, so a refused radial leaves an accepted distance in place.
#include "cdu/keys/pages/fix_info_actions.h"

#include <cstring>
#include <optional>

#include "base/entry_formats.h"
#include "cdu/keys/line_select.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fix_info_records.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/route/fix_info_entry.h"
#include "fmc/route/waypoint_entry.h"
#include "sim/magvar.h"

namespace {

char* pad(uint32_t cdu) { return g_scratchpad[cdu]; }
bool is_delete(uint32_t cdu) { return std::strcmp(pad(cdu), "DELETE") == 0; }
void invalid_entry(uint32_t cdu) { scratchpad_message_add(static_cast<int32_t>(cdu), 1, "INVALID ENTRY"); }

// The line's point (or the one its radial and distance give) as the 15-character position entry.
void copy_point(uint32_t cdu, const FixInfoRecord& rec, const FixCrossing& c) {
    LatLon p = c.position;
    // The test is negated so that a NaN coordinate, for which every comparison is false, also
    // takes the fallback. That works the point out from the fix: the magnetic variation is taken
    // off the radial to give a true bearing, so radial 090 with a variation of 15 is followed
    // along 075.
    if (!(p.lat >= -90.0 && p.lat <= 90.0 && p.lon >= -180.0 && p.lon <= 180.0))
        p = gc_destination(&rec.position, c.radial - magvar_at(&rec.position), c.distance);
    char text[kLatLonTextSize];
    format_lat_lon(p, text);
    compact_position_entry(pad(cdu), text);
    pad(cdu)[kPositionEntryLength] = '\0';
    scratchpad_text_shown(static_cast<int32_t>(cdu));
}

bool three_digits(const char* s) {
    return std::strlen(s) == 3 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9' && s[2] >= '0' &&
           s[2] <= '9';
}

void rad_dis(uint32_t cdu, int32_t r, int32_t line) {
    const FixCrossing& c = g_fix_info[r].entries[line];
    const char* text = pad(cdu);
    char radial[kScratchpadSize] = {}, distance[kScratchpadSize] = {};
    split_slash_entry(text, radial, distance, 0);
    double dist_value = 0.0;
    // Either half may be missing, but one that is present must be well formed: a radial needs all
    // three digits, so "090" passes and "90" does not. The two-character minimum keeps an empty
    // scratchpad and a lone "/" out.
    bool is_rad_dis = std::strlen(text) >= 2 && (!radial[0] || three_digits(radial)) &&
                      (!distance[0] || entry_distance_form(distance, &dist_value));
    if (!is_rad_dis) {
        // What is not a RAD/DIS entry ends here: DELETE clears the line, other text is refused,
        // and an empty scratchpad receives the line's point. The copy needs both radial and
        // distance, as a negative value marks one that is not set.
        if (is_delete(cdu)) {
            fix_info_rad_dis_delete(r, line);
            pad(cdu)[0] = '\0';
        } else if (text[0]) {
            invalid_entry(cdu);
        } else if (c.radial >= 0.0 && c.distance >= 0.0) {
            copy_point(cdu, g_fix_info[r], c);
        }
        return;
    }
    // The optionals keep "not typed" apart from zero, because "000" is a real radial of 0.
    std::optional<int32_t> radial_value;
    if (radial[0]) radial_value = (radial[0] - '0') * 100 + (radial[1] - '0') * 10 + (radial[2] - '0');
    std::optional<double> distance_value;
    if (distance[0]) distance_value = dist_value;
    const FixRadDisRefused refused = fix_info_rad_dis_entry(r, line, radial_value, distance_value);
    if (refused.radial) invalid_entry(cdu);
    if (refused.distance) {
        invalid_entry(cdu);
        return;
    }
    // An accepted distance takes the entry even when its radial was refused.
    if (distance_value || !refused.radial) pad(cdu)[0] = '\0';
}

void abeam(uint32_t cdu, int32_t r) {
    const FixInfoRecord& rec = g_fix_info[r];
    // The first press only shows the abeam line, whatever the scratchpad holds. Once it is shown,
    // an empty scratchpad takes a copy of the point, DELETE hides the line again and other text
    // has no effect.
    if (!pad(cdu)[0] && g_fix_abeam_shown[r]) {
        if (rec.abeam.radial >= 0.0 && rec.abeam.distance >= 0.0) copy_point(cdu, rec, rec.abeam);
        return;
    }
    if (!g_fix_abeam_shown[r])
        fix_info_abeam_show(r);
    else if (is_delete(cdu))
        fix_info_abeam_hide(r);
}

}  // namespace

void fix_info_line_select(uint32_t cdu, int32_t key) {
    int32_t r = fix_info_shown_record(static_cast<int32_t>(cdu));
    // A negative record number means there is no record to edit; going on would index g_fix_info
    // with it.
    if (r < 0) return;
    switch (key) {
    case kLsk1L: fix_info_fix_entry(static_cast<int32_t>(cdu)); break;
    case kLsk2L:
    case kLsk3L:
    // The three RAD/DIS keys become entry indexes 0 to 2, so 3L edits entries[1].
    case kLsk4L: rad_dis(cdu, r, key - kLsk2L); break;
    case kLsk5L: abeam(cdu, r); break;
    default: break;
    }
}
