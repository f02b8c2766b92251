#include <cstring>
#include <vector>

#include "cdu/cdu_lamps.h"
#include "gauges/key_assignments.h"
#include "gauges/keyboard_hook.h"
#include "links/shared_blocks.h"
#include "gauge_fixture.h"
#include "controls/bus/command_bus.h"
#include "links/manager_exchange.h"

namespace {

constexpr uint32_t kDown = 0x00000001, kRepeat = 0x40000001, kUp = 0xC0000001;
constexpr uint32_t kVkH = 0x48, kVkBack = 0x08;

class KeyboardHook : public GaugeTest {
protected:
    uint8_t view[16] = {};
    void SetUp() override {
        GaugeTest::SetUp();
        g_manager_view = view;
        g_keyboard_hook = plat::set_windows_hook(plat::kHookKeyboard, keyboard_hook);
    }
    void TearDown() override {
        plat::unhook_windows_hook(g_keyboard_hook);
        g_manager_view = nullptr;
        GaugeTest::TearDown();
    }
    void bind(int32_t id, uint32_t vk, int32_t modifiers) {
        g_key_assignments[id].enabled = 1;
        g_key_assignments[id].virtual_key = static_cast<int32_t>(vk);
        g_key_assignments[id].modifiers = modifiers;
    }
    intptr_t key(uint32_t vk, uint32_t flags) { return keyboard_hook(0, vk, static_cast<intptr_t>(flags)); }
};

TEST_F(KeyboardHook, ABindingFiresOnlyWithExactlyItsModifiers) {
    bind(221, kVkH, 0);   // heading knob
    bind(50, kVkH, 2);    // a switch, with ctrl
    bind(60, kVkH, 3);    // shift and ctrl
    struct Case {
        bool shift, ctrl, alt;
        std::vector<int32_t> sent;
    } cases[] = {
        {false, false, false, {221}}, {false, true, false, {50}}, {true, true, false, {60}},
        {false, true, true, {}},      {true, false, false, {}},
    };
    for (const Case& k : cases) {
        plat::set_key_down(plat::kVkShift, k.shift);
        plat::set_key_down(plat::kVkControl, k.ctrl);
        plat::set_key_down(plat::kVkMenu, k.alt);
        sim.commands.clear();
        key(kVkH, kDown);
        EXPECT_EQ(sent_ids(), k.sent) << k.shift << k.ctrl << k.alt;
    }
    plat::set_key_down(plat::kVkShift, false);
    plat::set_key_down(plat::kVkControl, false);
}

TEST_F(KeyboardHook, HeldKnobsRepeatHeldSwitchesFireOnce) {
    bind(221, kVkH, 0);
    bind(50, kVkH, 0);
    key(kVkH, kDown);
    key(kVkH, kRepeat);
    key(kVkH, kRepeat);
    key(kVkH, kUp);
    EXPECT_EQ(sent_ids(), (std::vector<int32_t>{50, 221, 221, 221}));   // ascending ids at the key-down
}

TEST_F(KeyboardHook, ClrBindingSendsPressesThenItsRelease) {
    bind(1268, kVkBack, 0);
    key(kVkBack, kDown);
    key(kVkBack, kRepeat);
    key(kVkBack, kUp);
    ASSERT_EQ(sim.commands.size(), 3u);
    EXPECT_EQ(sim.commands[0].value, 0.0);
    EXPECT_EQ(sim.commands[1].value, 0.0);
    EXPECT_EQ(sim.commands[2].value, 1.0);
    EXPECT_EQ(sim.commands[2].id, 1268);
}

TEST_F(KeyboardHook, NothingIsSentWithoutTheManagerBlock) {
    bind(221, kVkH, 0);
    g_manager_view = nullptr;
    EXPECT_EQ(key(kVkH, kDown), 0);
    EXPECT_TRUE(sim.commands.empty());
}

TEST_F(KeyboardHook, KeyboardEntrySwallowsEveryKeyAndFiresNoBinding) {
    bind(221, kVkH, 0);
    bind(900, 0x70, 0);   // F1 types nothing
    g_cdu_keyboard_mode[1] = CduKeyboardMode::kEntry;
    EXPECT_EQ(key(kVkH, kDown), 1);
    EXPECT_EQ(key(kVkH, kUp), 1);
    EXPECT_EQ(key(0x70, kDown), 1);
    EXPECT_TRUE(sim.commands.empty());
    // The simulator, stalled in a menu, gets its keys whatever the mode.
    g_sim_stalled = 1;
    EXPECT_EQ(plat::deliver_keyboard_event(kVkH, kDown), 0);
    g_sim_stalled = 0;
    EXPECT_NE(plat::deliver_keyboard_event(kVkH, kDown), 0);
    // A negative code is passed on untouched.
    EXPECT_EQ(keyboard_hook(-1, kVkH, kDown), 0);
}

TEST_F(KeyboardHook, EntryKeysMapToTheCduKeys) {
    struct Case {
        uint32_t vk;
        CduScratchpadKey scratchpad;
        CduPageKey page;
    } cases[] = {
        {0x41, cdu_key_a, nullptr},   {0x5A, cdu_key_z, nullptr},          {0x30, cdu_key_0, nullptr},
        {0x69, cdu_key_9, nullptr},   {0x20, cdu_key_sp, nullptr},         {0x6E, cdu_key_dot, nullptr},
        {0xBE, cdu_key_dot, nullptr}, {0xBF, cdu_key_slash, nullptr},      {0x6D, cdu_key_plus_minus, nullptr},
        {0x6B, cdu_key_plus_minus, nullptr}, {0x21, nullptr, cdu_key_prev_page},
        {0x22, nullptr, cdu_key_next_page},  {0x0C, cdu_key_clr, nullptr}, {0x2E, cdu_key_clr, nullptr},
        {0x0D, nullptr, nullptr},     {0x70, nullptr, nullptr},            {0x5B, nullptr, nullptr},
    };
    for (const Case& k : cases) {
        CduEntryKey e = cdu_entry_key(k.vk);
        EXPECT_EQ(e.scratchpad, k.scratchpad) << std::hex << k.vk;
        EXPECT_EQ(e.page, k.page) << std::hex << k.vk;
    }
}

TEST_F(KeyboardHook, RepeatingIdsAreTheKnobsAndHeldSwitches) {
    for (int32_t id : {119, 122, 221, 225, 685, 781, 831, 960, 985, 1047, 1074, 1150, 1196, 1222, 1268, 1399})
        EXPECT_TRUE(key_command_repeats(id)) << id;
    for (int32_t id : {0, 123, 209, 212, 743, 981, 986, 1151, 1197, 1267, 1405})
        EXPECT_FALSE(key_command_repeats(id)) << id;
}

TEST(KeyAssignments, NamesFromTheManagerAreBoundedAndTerminated) {
    std::vector<uint8_t> table(kCommandCount * sizeof(KeyAssignment), 'x');
    KeyAssignment last;
    std::memcpy(&last, table.data() + (kCommandCount - 1) * sizeof last, sizeof last);
    last.enabled = 1;
    last.virtual_key = 0x41;
    last.modifiers = 4;
    std::memcpy(table.data() + (kCommandCount - 1) * sizeof last, &last, sizeof last);
    key_assignments_copy_from(table.data());
    EXPECT_EQ(std::strlen(g_key_assignments[0].name), 254u);
    EXPECT_EQ(g_key_assignments[kCommandCount - 1].virtual_key, 0x41);
    EXPECT_EQ(g_key_assignments[kCommandCount - 1].modifiers, 4);
}

}  // namespace
