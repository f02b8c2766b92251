#include "links/partner_messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "animation/animation.h"
#include "controls/ground_items.h"
#include "controls/systems_panels/lights_panel.h"
#include "links/message_hook.h"
#include "frame/startup.h"
#include "sim/module_context.h"
#include "state_file_recorder.h"
#include "sim/registered_messages.h"

namespace {

constexpr size_t kQvMessageSize = 48;
constexpr size_t kMulticrewMessageSize = 32;

// Delivers a payload as the simulator window's call-window hook sees a WM_COPYDATA message.
void deliver(uint32_t message_id, const void* data, size_t size) {
    plat::CopyData cd{message_id, static_cast<uint32_t>(size), data};
    plat::CallWndProcInfo info{reinterpret_cast<intptr_t>(&cd), 0, plat::kWmCopyData, nullptr};
    copydata_hook(0, 0, reinterpret_cast<intptr_t>(&info));
}

void send_qv(int32_t type, const std::string& name, double route, size_t size = kQvMessageSize) {
    std::vector<uint8_t> p(kQvMessageSize, 0);
    std::memcpy(p.data(), &type, 4);
    std::memcpy(p.data() + 4, name.data(), std::min<size_t>(name.size(), 36));
    std::memcpy(p.data() + 40, &route, 8);
    g_msg_qv = 0xC001;
    deliver(g_msg_qv, p.data(), size);
}

}  // namespace

TEST(QvMessage, TypesReachTheStateFilesWithTheirModes) {
    send_qv(0, "panel", 0.0);
    send_qv(1, "panel", 0.0);
    send_qv(2, "route2", 1.0);
    send_qv(3, "route1", 0.0);
    send_qv(2, "half", 0.5);   // neither RTE 1 nor RTE 2
    send_qv(4, "other", 0.0);
    std::vector<StateFileCall> calls = state_file_calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, 's'); EXPECT_EQ(calls[0].name, "panel"); EXPECT_EQ(calls[0].mode, 3);
    EXPECT_EQ(calls[1].kind, 'l'); EXPECT_EQ(calls[1].mode, 3);
    EXPECT_EQ(calls[2].kind, 's'); EXPECT_EQ(calls[2].name, "route2"); EXPECT_EQ(calls[2].mode, 2);
    EXPECT_EQ(calls[3].kind, 'l'); EXPECT_EQ(calls[3].name, "route1"); EXPECT_EQ(calls[3].mode, 1);
}

TEST(QvMessage, NameLengthAndCharactersAreChecked) {
    send_qv(0, std::string(31, 'a'), 0.0);
    send_qv(0, std::string(32, 'b'), 0.0);
    send_qv(0, "", 0.0);
    send_qv(0, "..\\..\\evil", 0.0);
    send_qv(0, "a/b", 0.0);
    send_qv(0, "c:x", 0.0);
    send_qv(0, "x..y", 0.0);
    send_qv(0, "My Panel_1-b.v2", 0.0);
    std::vector<StateFileCall> calls = state_file_calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, std::string(31, 'a'));
    EXPECT_EQ(calls[1].name, "My Panel_1-b.v2");
}

TEST(QvMessage, ShortPayloadIsIgnored) {
    send_qv(0, "panel", 0.0, kQvMessageSize - 1);
    EXPECT_TRUE(state_file_calls().empty());
}

TEST(QvMessage, NameThatWouldOverflowThePathIsRefused) {
    std::memset(g_addon_dir, 'd', kPathSize - 20);
    g_addon_dir[kPathSize - 20] = 0;
    send_qv(0, "abcdefghij", 0.0);   // 1004 + 7 + 10 + 4 + 1 > 1024
    send_qv(0, "ab", 0.0);
    ASSERT_EQ(state_file_calls().size(), 1u);
    EXPECT_EQ(state_file_calls()[0].name, "ab");
}

TEST(MulticrewMessage, GroundVehicleActions) {
    struct Case { int32_t type; double value; int32_t before, after; };
    const Case cases[] = {
        {1, 2.0, 1, 3}, {1, 2.0, 3, 2}, {1, 2.0, 0, 2}, {0, 0.0, 1, 3}, {2, 1.0, 0, 2}, {2, 5.0, 1, 1},
        {0, NAN, 1, 1},
    };
    for (const Case& c : cases) {
        g_exterior_items[c.type].state = c.before;
        handle_multicrew_message(c.type, 1.0, c.value, 0.0);
        EXPECT_EQ(g_exterior_items[c.type].state, c.after) << c.type << " " << c.value << " " << c.before;
    }
}

TEST(MulticrewMessage, ChocksToggleAndSet) {
    for (int k = 0; k < 9; ++k) g_ground_covers[k].placed = 1;
    handle_multicrew_message(6, 0.0, 2.0, 0.0);
    for (const GroundCover& c : g_ground_covers) EXPECT_TRUE(c.placed == 1 && c.changed == 1);
    handle_multicrew_message(6, 0.0, 2.0, 0.0);
    for (const GroundCover& c : g_ground_covers) EXPECT_TRUE(c.placed == 0 && c.changed == 0);
    handle_multicrew_message(6, 0.0, 1.0, 0.0);
    handle_multicrew_message(6, 0.0, 3.0, 0.0);   // out of range
    for (const GroundCover& c : g_ground_covers) EXPECT_EQ(c.placed, 1);
}

TEST(MulticrewMessage, CrewStationSelectorsAndPresses) {
    handle_multicrew_message(4, 0.0, 2.0, 1.0);
    EXPECT_EQ(g_crew_masks[2].emergency_selector, 1);
    handle_multicrew_message(4, 1.0, 2.0, 1.0);   // already 1
    EXPECT_EQ(g_crew_masks[2].emergency_selector, 1);
    handle_multicrew_message(5, 0.0, 1.0, 1.0);
    EXPECT_EQ(g_crew_masks[1].normal_100, 1);
    handle_multicrew_message(5, 0.0, 1.0, 1.0);   // already set
    EXPECT_EQ(g_crew_masks[1].normal_100, 1);
    handle_multicrew_message(5, 0.0, 1.0, 2.0);
    EXPECT_EQ(g_crew_masks[1].normal_100, 0);
    handle_multicrew_message(3, 0.0, 3.9, 0.0);   // truncates to station 3
    EXPECT_EQ(g_crew_masks[3].test_pressed, 1);
    handle_multicrew_message(3, 0.0, 4.0, 0.0);
    handle_multicrew_message(7, 0.0, 0.0, 0.0);
    handle_multicrew_message(-1, 0.0, 0.0, 0.0);
    EXPECT_EQ(g_crew_masks[0].test_pressed, 0);
}

TEST(MulticrewMessage, ShortPayloadIsIgnored) {
    uint8_t p[kMulticrewMessageSize] = {};
    p[0] = 6;
    double one = 1.0;
    std::memcpy(p + 16, &one, 8);
    g_msg_multicrew = 0xC002;
    deliver(g_msg_multicrew, p, sizeof p - 1);
    EXPECT_EQ(g_ground_covers[0].placed, 0);
    deliver(g_msg_multicrew, p, sizeof p);
    EXPECT_EQ(g_ground_covers[0].placed, 1);
}
