#include "step_fixture.h"

#include <mutex>
#include <vector>

#include "base/state_lock.h"
#include "controls/radios/acp_panel.h"
#include "platform/win.h"
#include "systems/morse_ident.h"
#include "systems/nav_radios.h"

namespace {

std::vector<int32_t> pattern_of(const char* ident) {
    token_record(kTokNav1Ident)->value.s = ident;
    morse_pattern_build(0);
    std::vector<int32_t> p;
    for (int i = 0; i < kMorsePatternSize; ++i) {
        p.push_back(morse_element(0, i));
        if (p.back() == kMorseEnd) break;
    }
    return p;
}

TEST(MorsePattern, LettersAndDigitsOnlyCutToFourteen) {
    EXPECT_EQ(pattern_of("ABC"), (std::vector<int32_t>{1, 2, 3, 3, 2, 1, 1, 1, 3, 3, 2, 1, 2, 1, 3, 3, 0}));
    EXPECT_EQ(pattern_of("A-B"), pattern_of("AB"));
    EXPECT_EQ(pattern_of("sea"), std::vector<int32_t>{0});
    EXPECT_EQ(pattern_of("10"), (std::vector<int32_t>{1, 2, 2, 2, 2, 3, 3, 2, 2, 2, 2, 2, 3, 3, 0}));
    // Fourteen E (a dot and two spaces each), then six more that are cut.
    const std::vector<int32_t> cut = pattern_of("EEEEEEEEEEEEEEEEEEEE");
    EXPECT_EQ(cut.size(), 14u * 3 + 1);
    const std::vector<int32_t> longest = pattern_of("00000000000000");   // 98 elements and the end
    EXPECT_EQ(longest.size(), 99u);
}

// The samples as a buffer whose cursor runs for its length on the manual clock.
struct FakeSamples {
    struct Play {
        int32_t element;
        uint32_t at;
        int update;
    };
    std::vector<Play> plays;
    int update = 0;
};
FakeSamples* g_fake = nullptr;

uint32_t length_of(int32_t element) { return element == kMorseDash ? 240 : 80; }
void fake_play(int32_t element) { g_fake->plays.push_back({element, plat::get_tick_count(), g_fake->update}); }
bool fake_sounding(int32_t element) {
    if (g_fake->plays.empty() || g_fake->plays.back().element != element) return false;
    return plat::get_tick_count() < g_fake->plays.back().at + length_of(element);
}

class MorseWorkerTest : public StepTest {
protected:
    FakeSamples fake;
    MorseSound saved = g_morse_sound;

    void SetUp() override {
        StepTest::SetUp();
        plat::use_manual_clock(true);
        g_fake = &fake;
        g_morse_sound = MorseSound{fake_play, fake_sounding};
        token_record(kTokNav1Ident)->value.s = "SEA";
        set_token(kTokNav1Signal, 1);
        ACP_RVC_Switch_Status[8][2] = 3;   // ACP 3 listens to NAV 1
    }
    void TearDown() override {
        {
            std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
            morse_ident_stop_all();
        }
        g_morse_sound = saved;
        g_fake = nullptr;
        plat::use_manual_clock(false);
        StepTest::TearDown();
    }
    // One update as the COM radio step makes it, then the time to the next.
    void update(bool listened = true) {
        {
            std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
            morse_ident_step(0, listened);
        }
        plat::advance_clock(1000 / 18);
        ++fake.update;
    }
    std::vector<int32_t> played() const {
        std::vector<int32_t> e;
        for (const auto& p : fake.plays) e.push_back(p.element);
        return e;
    }
};

// The records start at element 0 as if in the middle of an ident, so the first ident lacks its first
// element; the whole ones follow, each after the pause.
TEST_F(MorseWorkerTest, ElementsPlayInOrderEachAfterTheLastEndedAndIdentsComeNinetyUpdatesApart) {
    const std::vector<int32_t> sea = pattern_of("SEA");
    const std::vector<int32_t> one(sea.begin(), sea.end() - 1);
    for (int i = 0; i < 600; ++i) update();
    const std::vector<int32_t> all = played();
    const size_t n = one.size();
    ASSERT_GE(all.size(), 3 * n - 1);
    EXPECT_EQ(std::vector<int32_t>(all.begin(), all.begin() + static_cast<long>(n - 1)),
              std::vector<int32_t>(one.begin() + 1, one.end()));
    for (size_t ident = 0; ident < 2; ++ident) {
        const size_t first = n - 1 + ident * n;
        EXPECT_EQ(std::vector<int32_t>(all.begin() + static_cast<long>(first), all.begin() + static_cast<long>(first + n)),
                  one);
        for (size_t i = first + 1; i < first + n; ++i) {
            const auto& before = fake.plays[i - 1];
            EXPECT_GE(fake.plays[i].at, before.at + length_of(before.element)) << i;   // never over the last
            EXPECT_LE(fake.plays[i].at, before.at + length_of(before.element) + 50) << i;   // within a poll
        }
        // From an ident's last element to the next ident: the pause of 90 updates and the polls around it.
        const int gap = fake.plays[first].update - fake.plays[first - 1].update;
        EXPECT_GE(gap, 90);
        EXPECT_LE(gap, 95);
    }
}

TEST_F(MorseWorkerTest, TurningTheVolumeDownStopsAfterTheSampleAndUpResumesAtTheNextElement) {
    for (int i = 0; i < 6; ++i) update();
    const size_t before = fake.plays.size();
    ASSERT_GT(before, 1u);
    const int32_t position = g_morse_idents[0].position.load();
    ACP_RVC_Switch_Status[8][2] = 0;
    for (int i = 0; i < 20; ++i) update(false);
    EXPECT_EQ(fake.plays.size(), before);
    EXPECT_EQ(g_morse_idents[0].running.load(), 0);
    ACP_RVC_Switch_Status[8][2] = 3;
    update();
    update();
    ASSERT_GT(fake.plays.size(), before);
    EXPECT_EQ(fake.plays[before].element, morse_element(0, position + 1));
}

TEST_F(MorseWorkerTest, AFailedVorSilencesTheIdentAndAnEmptyPatternOnlyPauses) {
    for (int i = 0; i < 4; ++i) update();
    const size_t before = fake.plays.size();
    g_vor_inop[0] = 1;
    for (int i = 0; i < 10; ++i) update();
    EXPECT_EQ(fake.plays.size(), before);
    g_vor_inop[0] = 0;

    token_record(kTokNav1Ident)->value.s = "sea";   // nothing to sound: the worker sets the pause at once
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        morse_ident_stop_all();
    }
    g_morse_idents[0].position.store(-1);
    g_morse_idents[0].pause.store(-1);
    fake.plays.clear();
    for (int i = 0; i < 3; ++i) update();
    EXPECT_TRUE(fake.plays.empty());
    EXPECT_GT(g_morse_idents[0].pause.load(), 80);
    g_vor_inop[0] = 0;
}

}  // namespace
