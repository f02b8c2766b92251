/*
 * Clicks the panel style pages' option buttons and checks the bytes that change in the unit's copy
 * of the manager block. A click edits that copy and sets options_changed; the save button then
 * carries the unit's own changes to the shared view. The fixture supplies that view as a zeroed
 * buffer, which a test attaches through g_manager_view when it needs it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "links/shared_block_records.h"
#include "support/efb_rig.h"

namespace {

class EfbPanelStyle : public EfbRig {
protected:
    std::vector<uint8_t> view = std::vector<uint8_t>(kManagerRecordSize + 1, 0);

    // The global must let go of the buffer before the fixture that owns it is destroyed.
    void TearDown() override {
        g_manager_view = nullptr;
        EfbRig::TearDown();
    }
    static uint8_t& copy(size_t block_offset) { return unit().manager_copy_ptr[block_offset]; }
    // Copied out bytewise because the offset into the byte buffer need not be aligned for an
    // integer.
    int32_t view_i32(size_t at) const {
        int32_t v;
        std::memcpy(&v, view.data() + at, sizeof v);
        return v;
    }
};

// Some buttons set a fixed value, as 512 and 513 put 2 and 1 in the same byte. Others toggle: 514
// turns 0 into 1 and any non-zero value, here 5, into 0.
TEST_F(EfbPanelStyle, ButtonsChangeTheirOptionsPlace) {
    struct Case {
        int32_t button;
        size_t block_offset;
        int32_t before, after;
    } cases[] = {
        {512, 427436, 0, 2},   {513, 427436, 0, 1},   {514, 427437, 0, 1},   {514, 427437, 5, 0},
        {537, 427470, 2, 0},   {536, 427470, 0, 1},   {543, 427476, 0, 1},   {555, 427488, 1, 0},
        {565, 427499, 0, 1},   {566, 427499, 1, 0},   {593, 427525, 0, 1},   {594, 427527, 0, 1},
        {612, 427543, 0, 1},   {610, 427545, 0, 1},   {625, 427576, 0, 1},   {628, 427568, 0, 1},
        {637, 427609, 0, 1},   {650, 427635, 0, 2},   {665, 427636, 0, 3},   {531, 427649, 0, 1},
        {655, 427652, 1, 4},   {657, 427656, 0, 1},   {679, 427666, 0, 2},   {671, 427668, 0, 1},
    };
    for (const Case& c : cases) {
        copy(c.block_offset) = static_cast<uint8_t>(c.before);
        unit().options_changed = 0;
        click(0, c.button);
        EXPECT_EQ(copy(c.block_offset), c.after) << c.button;
        EXPECT_EQ(unit().options_changed, 1) << c.button;
    }
}

// Choosing the value already held marks no change. Two toggles restore the byte, but the mark from
// the first one stays.
TEST_F(EfbPanelStyle, SetOnThePresentValueAndTogglesTwice) {
    copy(427436) = 2;
    click(0, 512);   // Normal Status, already
    EXPECT_EQ(unit().options_changed, 0);
    click(0, 514);
    click(0, 514);
    EXPECT_EQ(copy(427437), 0);
    EXPECT_EQ(unit().options_changed, 1);
}

TEST_F(EfbPanelStyle, ClickedSlidersTakeThePressPosition) {
    // The slider's left edge is at 100, so a press at 155 is 55 / 220 = 0.25 of the way, stored as
    // 25.
    slider_drawn(0, 100.0f);
    click(0, 521, 155.0, 300.0);   // a quarter of the 220-unit slider
    int32_t v;
    std::memcpy(&v, &copy(427448), sizeof v);
    EXPECT_EQ(v, 25);
}

TEST_F(EfbPanelStyle, SaveSendsOnlyThisUnitsChanges) {
    EfbUnit& u = unit();
    click(0, 686);   // no block: nothing, no confirmation
    EXPECT_LE(u.options_send_count, 0);
    g_manager_view = view.data();
    // The snapshot is the baseline for the save, so it has to be taken before either side changes
    // anything.
    efb_options_snapshot(&u);
    view[427437] = 1;   // the manager program's change meanwhile
    click(0, 529);      // built-in airstair
    click(0, 686);
    EXPECT_EQ(view[427465], 1);
    // The unit's copy still holds the snapshot's 0 here. Sending the whole copy would overwrite
    // the 1 that was put in the view after the snapshot.
    EXPECT_EQ(view[427437], 1);
    EXPECT_EQ(view_i32(kMgrOptionsChanged), 1);
    EXPECT_EQ(u.options_send_count, 36);
}

}  // namespace
