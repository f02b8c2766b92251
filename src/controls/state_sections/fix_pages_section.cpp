// Sections "FIX.0" to "FIX.5": the six FIX INFO pages, each written only while its page holds a fix; a page whose
// section the file lacks comes back empty.
#include "controls/state_sections/state_sections.h"

#include <array>

#include "fmc/core/fix_info_restore.h"

namespace {

// A key's index: the record's block, then the value, a RAD/DIS line's four values after the record's own.
constexpr int32_t kRecordBlock = 32;
// Values numbered below this belong to the page itself, those from here on to one of its lines.
// The enum therefore has to keep the page's values first and a line's values together, starting
// with the bearing.
constexpr int32_t kLineFirst = static_cast<int32_t>(FixPageValue::LineBearing);

constexpr int32_t index_of(int32_t record, FixPageValue value, int32_t line) {
    const int32_t v = static_cast<int32_t>(value);
    return record * kRecordBlock + (v < kLineFirst ? v : v + line * kFixLineValues);
}
// An index taken apart again; line is 0 where the value belongs to the page as a whole.
struct Place {
    int32_t record;
    FixPageValue value;
    int32_t line;
};
Place place_of(int32_t index) {
    const int32_t record = index / kRecordBlock, v = index % kRecordBlock;
    if (v < kLineFirst) return {record, static_cast<FixPageValue>(v), 0};
    return {record, static_cast<FixPageValue>(kLineFirst + (v - kLineFirst) % kFixLineValues),
            (v - kLineFirst) / kFixLineValues};
}

// One getter serves the numeric keys of all six pages, because the packed index alone tells which
// number is meant.
double value(int32_t index) {
    const Place p = place_of(index);
    return fix_page_value(p.record, p.value, p.line);
}
void restore(int32_t index, double v) {
    const Place p = place_of(index);
    fix_page_restore(p.record, p.value, p.line, v);
}
// A bearing from 000 to 360, or -1 for none; anything else keeps the line's.
void restore_bearing(int32_t index, double v) {
    // The -1 has to pass, as it is also the missing key's value: a file without the bearing clears
    // it, while 361 changes nothing.
    if ((v >= 0.0 && v <= 360.0) || v == -1.0) restore(index, v);
}

// The index here is the plain page number and not a packed one, since the text functions take only
// the page. The numeric callbacks stay null.
constexpr StateKey text(const char* key, const char* (*get_text)(int32_t), void (*apply_text)(int32_t, const char*),
                        int32_t record) {
    return {key, StateForm::Int, StateRecord::Computed, nullptr, 0.0, StateTest::None, 0.0, 0.0, 0.0, nullptr,
            nullptr, record, 0, apply_text, get_text};
}
// The low bound is fixed at 0, so a caller gives only the high one, and that matters only with a
// test other than None.
constexpr StateKey number(const char* key, int32_t record, FixPageValue v, int32_t line, double initial,
                          StateForm form, StateTest test, double high = 0.0,
                          void (*apply)(int32_t, double) = restore) {
    return {key, form, StateRecord::Computed, nullptr, initial, test, 0.0, high, 0.0, value, apply,
            index_of(record, v, line), 0};
}

constexpr const char* kBearing[3] = {"Data1_BRG", "Data2_BRG", "Data3_BRG"};
constexpr const char* kBearingManual[3] = {"Data1_BRGmanual", "Data2_BRGmanual", "Data3_BRGmanual"};
constexpr const char* kDistance[3] = {"Data1_DIS", "Data2_DIS", "Data3_DIS"};
constexpr const char* kDistanceManual[3] = {"Data1_DISmanual", "Data2_DISmanual", "Data3_DISmanual"};
constexpr int32_t kKindTop = 7;
// Five keys for the page and kFixLineValues for each of three lines. It must match what page_keys
// fills in: one key too many fails to compile, one too few leaves an empty key at the end.
constexpr size_t kPageKeys = 5 + 3 * kFixLineValues;

constexpr std::array<StateKey, kPageKeys> page_keys(int32_t r) {
    std::array<StateKey, kPageKeys> keys{};
    size_t k = 0;
    keys[k++] = text("FullName", fix_page_entry, fix_page_entry_restore, r);
    keys[k++] = text("Name", fix_page_name, fix_page_name_restore, r);
    // No latitude or longitude can be -200, so a missing key stays distinct from a real position.
    keys[k++] = number("Latitude", r, FixPageValue::Latitude, 0, -200.0, StateForm::Digits10, StateTest::None);
    keys[k++] = number("Longitude", r, FixPageValue::Longitude, 0, -200.0, StateForm::Digits10, StateTest::None);
    keys[k++] = number("type", r, FixPageValue::Kind, 0, 0.0, StateForm::Int, StateTest::Keep, kKindTop);
    for (int32_t line = 0; line < 3; ++line) {
        keys[k++] = number(kBearing[line], r, FixPageValue::LineBearing, line, -1.0, StateForm::Digits10,
                           StateTest::None, 0.0, restore_bearing);
        keys[k++] = number(kBearingManual[line], r, FixPageValue::LineBearingEntered, line, 0.0, StateForm::Int,
                           StateTest::Flag, 1.0);
        keys[k++] = number(kDistance[line], r, FixPageValue::LineDistance, line, -1.0, StateForm::Digits10,
                           StateTest::None);
        keys[k++] = number(kDistanceManual[line], r, FixPageValue::LineDistanceEntered, line, 0.0, StateForm::Int,
                           StateTest::Flag, 1.0);
    }
    return keys;
}

// The sections keep bare pointers into these arrays, which is why they are built as constants with
// static lifetime.
constexpr std::array<StateKey, kPageKeys> kKeys[6] = {page_keys(0), page_keys(1), page_keys(2),
                                                      page_keys(3), page_keys(4), page_keys(5)};

// The section's callbacks take no argument, so the page number is fixed by the template and each
// page gets functions of its own.
template <int32_t R>
void restored() {
    fix_page_restored(R);
}
template <int32_t R>
bool in_use() {
    return fix_page_in_use(R);
}
template <int32_t R>
constexpr StateSection page(const char* name) {
    return {name, kKeys[R].data(), kPageKeys, restored<R>, in_use<R>};
}

}  // namespace

// The template number picks the keys and callbacks while the text names the section, so the two
// numbers on each entry must agree.
const StateSection kFixPageSections[6] = {page<0>("FIX.0"), page<1>("FIX.1"), page<2>("FIX.2"),
                                          page<3>("FIX.3"), page<4>("FIX.4"), page<5>("FIX.5")};
