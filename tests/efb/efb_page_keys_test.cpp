// PGUP and PGDN on ROUTE SETUP, which switch its two box pages, and on DOORS, whose list wraps.
#include <gtest/gtest.h>

#include "efb/efb_units.h"
#include "platform/gauge.h"

namespace {

constexpr int32_t kPagePress = int32_t(plat::kMouseLeftSingle);
constexpr int32_t kRouteSetup = 9, kDoors = 41;

// Both tests work on unit 1. Power has to be available before the power key is pressed, and a unit
// that stays off ends the test here, before its body runs.
class EfbPageKeys : public ::testing::Test {
protected:
    EfbUnit& u = g_efb_units[1];
    void SetUp() override {
        g_efb_aircraft.power[1] = 1;
        efb_key_pwr(1, kPagePress);
        ASSERT_TRUE(u.power_on);
    }
};

TEST_F(EfbPageKeys, BothKeysSwitchRouteSetupBetweenItsTwoPages) {
    u.page_id = kRouteSetup;
    const struct {
        void (*key)(int32_t, int32_t);
        // A page outside 1 and 2 goes to page 1 with either key, as 0 and 7 show.
        int32_t from, to;
    } cases[] = {{efb_key_pgdn, 1, 2}, {efb_key_pgdn, 2, 1}, {efb_key_pgup, 1, 2}, {efb_key_pgup, 2, 1},
                 {efb_key_pgup, 0, 1}, {efb_key_pgdn, 7, 1}};
    for (const auto& c : cases) {
        u.chart_page_mode = c.from;
        c.key(1, kPagePress);
        EXPECT_EQ(u.chart_page_mode, c.to) << c.from;
    }
}

TEST_F(EfbPageKeys, DoorsPagesWrapOverTheirCount) {
    u.page_id = kDoors;
    // A reference, so each check reads what the key has just stored.
    int32_t& page = u.page_values[kEfbDoorsPage];
    EXPECT_EQ(page, 1);
    EXPECT_EQ(u.page_values[kEfbDoorsPageCount], 2) << "the list's two pages from the reset";
    const struct {
        void (*key)(int32_t, int32_t);
        // Page 9 of 3 and page 5 of 0 both end on page 1, so a stale page or an empty list cannot
        // leave the page out of range.
        int32_t count, from, to;
    } cases[] = {{efb_key_pgdn, 2, 1, 2}, {efb_key_pgdn, 2, 2, 1}, {efb_key_pgup, 2, 1, 2}, {efb_key_pgup, 2, 2, 1},
                 {efb_key_pgdn, 3, 9, 1}, {efb_key_pgup, 0, 5, 1}};
    for (const auto& c : cases) {
        u.page_values[kEfbDoorsPageCount] = c.count;
        page = c.from;
        c.key(1, kPagePress);
        EXPECT_EQ(page, c.to) << c.count << " " << c.from;
    }
    u.screen_off = 1;   // in standby the keys only click
    // From page 1 of 2 a working PGDN would reach page 2, so staying on 1 proves the key had no
    // effect.
    page = 1;
    u.page_values[kEfbDoorsPageCount] = 2;
    efb_key_pgdn(1, kPagePress);
    EXPECT_EQ(page, 1);
}

}  // namespace
