// The INIT/REF page group: its index, the IDENT pages and the maintenance index.
#include <cstdio>

#include "cdu/pages/cdu_pages.h"
#include "cdu/pages/developer_pages.h"
#include "cdu/pages/init_ref_subpages.h"
#include "cdu/screen/cdu_compose.h"
#include "navdb/database_load.h"
#include "sim/aircraft_config.h"
#include "sim/module_context.h"
#include "systems/air_ground.h"

namespace {

// The numbers are sub-page values within this group. 17 to 19 all lead to the maintenance
// function, which draws for 18 alone.
enum InitRefPage : int32_t {
    kIndex = 0,
    kIdent = 1,
    kMaintFirst = 17,
    kMaintBite = 18,
    kMaintLast = 19,
};

constexpr const char* kDashes = "------------------------";

// left starts its text at the column, while right ends it there; their defaults are the two edges
// of the row, 0 and 23.
void left(int32_t cdu, const char* text, int32_t row, int32_t column = 0, bool small = false) {
    cdu_put_string(cdu, text, row, column, 0, small ? 1 : 0, kCduWhite);
}
void right(int32_t cdu, const char* text, int32_t row, int32_t column = 23, bool small = false) {
    cdu_put_string(cdu, text, row, column, 1, small ? 1 : 0, kCduWhite);
}

void index_page(int32_t cdu) {
    left(cdu, "INIT/REF INDEX", 0, 4);
    left(cdu, "<IDENT", 2);
    right(cdu, "NAV DATA>", 2);
    left(cdu, "<POS", 4);
    left(cdu, "<PERF", 6);
    left(cdu, "<TAKEOFF", 8);
    left(cdu, "<APPROACH", 10);
    left(cdu, "<OFFSET", 12);
    // Both air/ground flags must say ground for MAINT to appear. If one disagrees, the prompt in
    // that place is NAV STATUS.
    right(cdu, g_on_ground[0] && g_on_ground[1] ? "MAINT>" : "NAV STATUS>", 12);
}

// The variant is the index into the table, so the order of the names is fixed by the variant
// numbers. A value outside 0 to 4 gives an empty string; a new name also needs the bound raised.
const char* model_text(int32_t variant) {
    static constexpr const char* kModels[] = {"737-7", "737-8", "737-8.1", "737-9", "737-10"};
    return variant >= 0 && variant < 5 ? kModels[variant] : "";
}

const char* rating_text(int32_t rating) {
    static constexpr const char* kRatings[] = {"25K", "27K", "28K"};
    return rating >= 0 && rating < 3 ? kRatings[rating] : "";
}

void ident_page_1(int32_t cdu) {
    char buf[80];
    left(cdu, " MODEL", 1, 0, true);
    right(cdu, "ENG RATING", 1, 23, true);
    left(cdu, model_text(g_variant), 2);
    right(cdu, rating_text(g_engine_rating), 2);
    left(cdu, " NAV DATA", 3, 0, true);
    right(cdu, "ACTIVE", 3, 23, true);
    const char* database = g_cdu_database_ident;
    // The precision limits the text to 24 characters, one full row, and leaves the buffer ample
    // room.
    std::snprintf(buf, sizeof buf, "%.24s", database);
    left(cdu, buf, 4);
    const char* op_program = g_cdu_op_program;
    std::snprintf(buf, sizeof buf, "%.24s", op_program);
    // This shares row 4 with the database text on the left, so the two stay apart only while their
    // lengths together fit in 24 columns.
    right(cdu, buf, 4);
    left(cdu, " OP PROGRAM", 7, 0, true);
    std::snprintf(buf, sizeof buf, "%s (U13.0)", "1.0.1.1");
    left(cdu, buf, 8);
    right(cdu, "SUPP DATA", 9, 23, true);
    const char* supp_data = g_cdu_supp_data;
    std::snprintf(buf, sizeof buf, "%.24s", supp_data);
    right(cdu, buf, 10);
}

// These values are all literals and do not change with the aircraft variant or the loaded
// database.
void ident_page_2(int32_t cdu) {
    left(cdu, " PERF DEFAULTS", 1, 0, true);
    left(cdu, "DEFAULT08P", 2);
    left(cdu, " SW OPTIONS", 3, 0, true);
    left(cdu, "DEFAULT050", 4);
    left(cdu, " DATALINK CONFIG", 7, 0, true);
    left(cdu, "DEFAULT03D", 8);
    left(cdu, " MODEL/ENGINE DATA", 9, 0, true);
    left(cdu, "DEFAULT03D", 10);
}

void ident_page(int32_t cdu) {
    char buf[80];
    int32_t page = g_ident_page[cdu];
    left(cdu, "IDENT", 0, 6);
    std::snprintf(buf, sizeof buf, "%d/2", page);
    right(cdu, buf, 0, 22, true);
    // Any number other than 1 draws the second page, while the page counter prints the number as
    // it is.
    if (page == 1)
        ident_page_1(cdu);
    else
        ident_page_2(cdu);
    left(cdu, kDashes, 11);
    left(cdu, "<INDEX", 12);
    right(cdu, "POS INIT>", 12);
}

// Sub-pages 20..26 belong to the developer pages; any value outside 0..26 leaves the page blank.
void subpage(int32_t cdu, int32_t page) {
    switch (page) {
    case kPagePosInit: pos_init_page(cdu); break;
    case kPagePosRef: pos_ref_page(cdu); break;
    case kPagePosShift: pos_shift_page(cdu); break;
    case kPagePerfInit: perf_init_page(cdu); break;
    case kPagePerfLimits: perf_limits_page(cdu); break;
    case kPageTakeoff1: takeoff_ref_page_1(cdu); break;
    case kPageTakeoff2: takeoff_ref_page_2(cdu); break;
    case kPageOffset: lateral_offset_page(cdu); break;
    // Shares its function with the supplemental page below; the flag tells the two apart.
    case kPageRefNavData: nav_data_page(cdu, false); break;
    case kPageSelDesired: sel_desired_page(cdu); break;
    case kPageNavStatus: nav_status_page(cdu); break;
    case kPageNavOptions: nav_options_page(cdu); break;
    case kPageApproachRef: approach_ref_page(cdu); break;
    case kPageSuppNavData: nav_data_page(cdu, true); break;
    case kPageNavSummary: nav_summary_page(cdu); break;
    // This list has to agree with the cases in developer_page: a number missing from either place
    // gives a blank page.
    case 20: case 21: case 22: case 23: case 24: case 25: case 26: developer_page(cdu, page); break;
    default: break;
    }
}

}  // namespace

void cdu_page_init_ref(int32_t cdu) {
    // Rejects negative and too large indexes in one comparison before the sub-page array is read.
    if (static_cast<uint32_t>(cdu) > 1) return;
    int32_t page = g_cdu_subpage[cdu][kCduGroupInitRef];
    // Index, IDENT and the maintenance range are picked off first, so 0, 1 and 17 to 19 never
    // reach subpage.
    if (page == kIndex) index_page(cdu);
    else if (page == kIdent) ident_page(cdu);
    else if (page >= kMaintFirst && page <= kMaintLast) cdu_page_maint_bite(cdu);
    else subpage(cdu, page);
}

void cdu_page_maint_bite(int32_t cdu) {
    // The CDU test must stand first, because the second half uses the index. The page is tested
    // here again, so a direct call draws nothing unless sub-page 18 is selected, and 17 and 19
    // stay blank.
    if (static_cast<uint32_t>(cdu) > 1 || g_cdu_subpage[cdu][kCduGroupInitRef] != kMaintBite) return;
    left(cdu, "MAINT BITE INDEX", 0, 2);
    right(cdu, "1/1", 0, 22, true);
    left(cdu, "<FMCS", 2);
    right(cdu, "ENGINE>", 2);
    left(cdu, "<DFCS", 4);
    right(cdu, "APU>", 4);
    left(cdu, "<A/T", 6);
    right(cdu, "FQIS>", 6);
    left(cdu, "<ADIRS", 8);
    left(cdu, "<CDS", 10);
    left(cdu, "<INDEX", 12);
    right(cdu, "FMC DOWNLOAD>", 12);
}
