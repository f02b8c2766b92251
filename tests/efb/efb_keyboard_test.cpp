/*
 * Types on the on-screen keyboard by clicking key ids and checks which entry field or search text
 * receives the characters, how much it holds and what a refused entry blocks. A typing test sets
 * the page, makes a field active, usually by clicking its button, and calls keyboard_shown to put
 * the keyboard's top at 400. Keys are then clicked at y = 500, on the keyboard; a click at y = 100
 * counts as elsewhere and commits the entry.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "efb/efb_entry.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "state/options.h"
#include "support/efb_rig.h"

namespace {

constexpr int32_t kKeyboardTop = 400;
constexpr double kOnKeys = 500.0;   // below the keyboard's top

class EfbKeyboard : public EfbRig {
protected:
    static void key(int32_t id, int32_t times = 1) {
        for (int32_t i = 0; i < times; ++i) click(0, id, 200.0, kOnKeys);
    }
    static std::string field(int32_t f) { return unit().entry_text[f]; }
};

TEST_F(EfbKeyboard, KeysTypeTheirCharacters) {
    unit().page_id = 20;
    click(0, 475);   // a flight plan's name
    keyboard_shown(0, kKeyboardTop);
    // Ids run in order within a group: letters from 18 (A) to 43 (Z), digits from 51 (0) to 60
    // (9).
    for (int32_t id : {18, 43, 51, 52, 60, 44, 46, 48, 49, 50, 61, 62}) key(id);
    EXPECT_EQ(field(45), "AZ019 /',?.-");
    EXPECT_EQ(unit().entry_field, 45);
    EXPECT_EQ(unit().keyboard_flag, 1);
}

TEST_F(EfbKeyboard, FieldsHoldTheirCapacity) {
    struct Case {
        int32_t page, button, field;
        size_t capacity;
    } cases[] = {{20, 475, 45, 15}, {20, 477, 46, 15}, {22, 471, 44, 3}, {39, 749, 61, 5}, {36, 675, 58, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        unit().page_id = c.page;
        click(0, c.button);
        keyboard_shown(0, kKeyboardTop);
        // Twenty presses exceed the largest capacity of 15, so the surplus has to be dropped.
        key(52, 20);
        EXPECT_EQ(field(c.field), std::string(c.capacity, '1'));
        key(47);   // BKSP on a full field
        EXPECT_EQ(field(c.field).size(), c.capacity - 1);
        key(45);   // CLR FLD
        key(47);
        EXPECT_EQ(field(c.field), "");
        click(0, 1, 200.0, 100.0);   // elsewhere: commits and closes
    }
}

TEST_F(EfbKeyboard, SearchPagesTypeIntoTheSearchTextUpToSixtyThree) {
    unit().page_id = kEfbPageMapSearch;
    // A field is active on purpose: on a search page the letters go to the search text and field
    // 45 stays empty.
    unit().entry_field = 45;
    keyboard_shown(0, kKeyboardTop);
    key(18, 70);
    EXPECT_EQ(std::string(unit().search_text), std::string(63, 'A'));
    EXPECT_EQ(field(45), "");
}

TEST_F(EfbKeyboard, KeysWithNoActiveFieldChangeNothing) {
    unit().page_id = 20;
    keyboard_shown(0, kKeyboardTop);
    key(45);
    key(18);
    // Field numbers start at 1; an entry_field of 0 means none is active.
    for (int32_t f = 1; f <= kEfbEntryFields; ++f) EXPECT_EQ(field(f), "") << f;
}

TEST_F(EfbKeyboard, ARejectedEntryKeepsTheNextFieldClosed) {
    EfbUnit& u = unit();
    u.page_id = 7;
    // The OAT button while the wind field holds a bad entry.
    click(0, 122);
    keyboard_shown(0, kKeyboardTop);
    for (int32_t id : {27, 51}) key(id);   // "J0"
    // The wind entry "J0" is refused when the OAT button tries to commit it, so field 1 stays open
    // with the keyboard up.
    click(0, 123);
    EXPECT_EQ(u.message_id, 4);
    EXPECT_EQ(u.entry_field, 1);
    EXPECT_EQ(u.keyboard_flag, 1);
    // Not one of the four performance buttons: the message closes the entry at the click's end.
    u.message_id = 0;
    u.page_id = 22;
    click(0, 471);
    key(52, 3);   // 111 minutes
    click(0, 475);
    EXPECT_EQ(u.message_id, 46);
    EXPECT_EQ(u.entry_field, 0);
    EXPECT_EQ(u.keyboard_flag, 0);
    EXPECT_EQ(u.failure_option, 2);
}

TEST_F(EfbKeyboard, OptionFieldEditsMarkTheOptionsChanged) {
    EfbUnit& u = unit();
    u.page_id = 36;
    click(0, 664);   // the custom alignment time
    EXPECT_EQ(u.manager_copy_ptr[kMgrOptions + offsetof(Options, IRU_Alignment_FullTime)], 2);
    EXPECT_EQ(u.options_changed, 1);
    // Cleared so that the typed key itself has to set the flag again.
    u.options_changed = 0;
    keyboard_shown(0, kKeyboardTop);
    key(52);
    EXPECT_EQ(u.options_changed, 1);
    // Selected even when the entry that was active is refused.
    click(0, 675);
    key(52);
    key(51, 2);   // 100 is the top; 101 is refused
    key(52);
    EXPECT_EQ(field(58), "100");   // the fourth digit is ignored
    key(47);
    key(52);
    // The field now holds "101". The option is set to 0 to show that the click selects 2 even as
    // the entry is refused with message 60.
    u.manager_copy_ptr[kMgrOptions + offsetof(Options, IRU_Alignment_FullTime)] = 0;
    click(0, 664);
    EXPECT_EQ(u.message_id, 60);
    EXPECT_EQ(u.manager_copy_ptr[kMgrOptions + offsetof(Options, IRU_Alignment_FullTime)], 2);
}

TEST_F(EfbKeyboard, TheContaminationDepthOpensWithoutTheKeyboard) {
    EfbUnit& u = unit();
    // Old text, to show that opening the field empties it.
    u.entry_text[12][0] = '9';
    click(0, 229);
    EXPECT_EQ(u.entry_field, 12);
    EXPECT_EQ(u.keyboard_flag, 0);
    EXPECT_EQ(field(12), "");
}

TEST_F(EfbKeyboard, LandingSideButtonsOpenTheLandingFields) {
    unit().perf_side = 1;
    // With perf_side at its default, button 122 opened field 1 in an earlier test; here the same
    // button opens 7.
    for (auto [button, f] : {std::pair{122, 7}, {123, 8}, {124, 9}, {129, 10}}) {
        click(0, button);
        EXPECT_EQ(unit().entry_field, f) << button;
    }
}

}  // namespace
