// The host's other aircraft: their great-circle flight, the traffic table they fill, and the sound log's lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "host/scenario.h"
#include "host/sim_connect.h"
#include "host/sound_log.h"
#include "host/traffic.h"
#include "platform/ipc.h"

namespace {

// The slot fields these tests check, copied out of the raw table bytes by read_slot().
struct Slot {
    uint32_t id;
    float lat, lon, alt;
    std::string callsign;
};

// Copies field by field with memcpy because the slot is plain bytes with no alignment promised.
// Bytes 16 to 21 are skipped, and p needs 37 readable bytes (22 + 15).
Slot read_slot(const uint8_t* p) {
    Slot s{};
    std::memcpy(&s.id, p, 4);
    std::memcpy(&s.lat, p + 4, 4);
    std::memcpy(&s.lon, p + 8, 4);
    std::memcpy(&s.alt, p + 12, 4);
    // strnlen stops at 15 bytes, so a callsign without its terminator comes back as 15 characters
    // and fails the comparison instead of running on.
    s.callsign.assign(reinterpret_cast<const char*>(p + 22), strnlen(reinterpret_cast<const char*>(p + 22), 15));
    return s;
}

class HostTraffic : public ::testing::Test {
protected:
    // The links start before ipc::open. A failed ASSERT here skips the test body, but TearDown
    // still runs.
    void SetUp() override {
        host::links_start(5);
        uint32_t version = 0;
        ASSERT_TRUE(plat::ipc::open(&version));
    }
    // Targets live in the host, not in the fixture, so they are cleared here or they would fill
    // slots in the next test.
    void TearDown() override {
        host::traffic_clear();
        plat::ipc::close();
        host::links_stop();
    }
    // The 0xAA fill makes a slot that was not written read as id 0xAAAAAAAA, so an id of 0 proves
    // the host cleared it. The buffer must stay alive until process() returns.
    static std::vector<uint8_t> table() {
        std::vector<uint8_t> t(host::kTrafficSlots * host::kTrafficSlotBytes, 0xAA);
        plat::ipc::read(host::kIpcTrafficOffset, static_cast<uint32_t>(t.size()), t.data());
        plat::ipc::process();
        return t;
    }
};

TEST_F(HostTraffic, TargetsFlyTheirGreatCirclesIntoTheTable) {
    host::traffic_set(4, "JXA201", 0.0, 10.0, 5000, 90, 60, 600);   // a degree an hour along the equator
    // Set after id 4, to show that slots go by id and not by order of arrival; speed 0 keeps it in
    // place.
    host::traffic_set(2, "A-CALL-SIGN-LONGER", 47.0, -122.0, 3000, 0, 0, 0);
    // One hour in one step: 60 kt covers 60 nm, one degree of longitude (10 to 11), and 600 ft/min
    // climbs 36000 ft from 5000 to 41000.
    host::traffic_step(3600);
    std::vector<uint8_t> t = table();
    const Slot first = read_slot(t.data()), second = read_slot(t.data() + host::kTrafficSlotBytes);
    EXPECT_EQ(first.id, 2u) << "slots in order of id";
    EXPECT_EQ(first.callsign, "A-CALL-SIGN-LO") << "14 characters and the terminator";
    EXPECT_EQ(second.id, 4u);
    EXPECT_NEAR(second.lat, 0.0, 1e-4);
    EXPECT_NEAR(second.lon, 11.0, 1e-4);
    EXPECT_NEAR(second.alt, 41000.0, 0.5);
    EXPECT_EQ(read_slot(t.data() + 2 * host::kTrafficSlotBytes).id, 0u) << "the rest empty";
    host::traffic_remove(2);
    // A step of 0 s adds no flight time; id 4 must now be in the first slot and the one it left
    // must read 0.
    host::traffic_step(0);
    t = table();
    EXPECT_EQ(read_slot(t.data()).id, 4u);
    EXPECT_EQ(read_slot(t.data() + host::kTrafficSlotBytes).id, 0u);
}

// Ids 1 to 100 compete for the slots; index 95 must still hold id 96, so the later four displace
// nothing.
TEST_F(HostTraffic, OnlyNinetySixTargetsFitTheTable) {
    for (int32_t id = 1; id <= 100; ++id) host::traffic_set(id, "T", 10, 10, 1000, 0, 100, 0);
    host::traffic_step(1);
    const std::vector<uint8_t> t = table();
    EXPECT_EQ(read_slot(t.data() + 95 * host::kTrafficSlotBytes).id, 96u);
}

// The folder is matched as both "Sound" and "sound", the text keeps what follows it, and a name
// without a folder is kept whole.
TEST(HostSoundLog, LinesNameTheFileFromItsSoundFolder) {
    const struct {
        const char* source;
        bool start, looping;
        const char* line;
    } cases[] = {
        {"C:\\Jexa\\Sound\\TCAS\\Jexa737VIZ_Traffic.wav", true, false, "sound play TCAS\\Jexa737VIZ_Traffic.wav"},
        {"C:\\Jexa\\sound\\Misc\\Jexa737VIZ_TakeOffConfig.wav", true, true, "sound play Misc\\Jexa737VIZ_TakeOffConfig.wav loop"},
        {"C:\\Jexa\\Sound\\Misc\\Jexa737VIZ_TakeOffConfig.wav", false, false, "sound stop Misc\\Jexa737VIZ_TakeOffConfig.wav"},
        {"Chime", true, false, "sound play Chime"},
        {"", false, false, "sound stop (unnamed)"},
    };
    for (const auto& c : cases) EXPECT_EQ(host::sound_log_line(c.source, c.start, c.looping), c.line) << c.source;
}

// The eight arguments come in the order traffic_set() takes them, from id to vertical speed.
TEST(HostTrafficScenario, CommandsParse) {
    std::vector<host::ScenarioCommand> cmds;
    host::ParseError e;
    ASSERT_TRUE(host::parse_scenario("at 5 traffic 1 \"JXA201\" 47.2 -122.3 5300 160 250 -500\nat 9 traffic-off 1\n",
                                     &cmds, &e))
        << e.message;
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].kind, host::kCmdTraffic);
    // Fatal on a wrong count, since args[7] is read below.
    ASSERT_EQ(cmds[0].args.size(), 8u);
    EXPECT_EQ(cmds[0].args[1].text, "JXA201");
    EXPECT_EQ(cmds[0].args[7].number, -500.0);
    EXPECT_EQ(cmds[1].kind, host::kCmdTrafficOff);
}

}  // namespace
