#include "host/companion.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/scenario.h"
#include "platform/win.h"

namespace {

class Companion : public ::testing::Test {
protected:
    void SetUp() override {
        std::string prefix = "jexa_host_test_" + std::to_string(::getpid()) + "_";
        setenv("JEXA_SHM_PREFIX", prefix.c_str(), 1);
        ASSERT_TRUE(host::companion_create_blocks());
    }
    void TearDown() override { host::companion_remove_blocks(); }

    static std::vector<uint8_t> block(const char* name, size_t size) {
        std::vector<uint8_t> bytes(size);
        plat::Mapping m = plat::open_file_mapping(name);
        void* view = plat::map_view(m, size);
        std::memcpy(bytes.data(), view, size);
        plat::unmap_view(view);
        plat::close_mapping(m);
        return bytes;
    }
    static int32_t i32(const std::vector<uint8_t>& b, size_t at) {
        int32_t v;
        std::memcpy(&v, b.data() + at, 4);
        return v;
    }
};

}  // namespace

TEST_F(Companion, ManagerFieldsWithTheirFlags) {
    host::companion_manager_request(3, "KSEA-KPDX");
    host::companion_manager_failure(5, 30);
    host::companion_manager_key(1337, 71, 2);
    host::companion_manager_ground_item(4, 2);
    host::companion_manager_pushback(1, 25.0);
    std::vector<uint8_t> b = block("Jexa737VIZ_FileMappingObject", 441041);
    EXPECT_EQ(i32(b, 427676), 3);
    EXPECT_STREQ(reinterpret_cast<const char*>(b.data() + 427680), "KSEA-KPDX");
    EXPECT_EQ(b[429452 + 104 * 5], 1);
    EXPECT_EQ(i32(b, 429452 + 104 * 5 + 4), 30);
    EXPECT_EQ(i32(b, 441004), 1);
    EXPECT_EQ(b[4], 1);
    EXPECT_EQ(i32(b, 8 + 304 * 1337 + 296), 71);
    EXPECT_EQ(i32(b, 428704 + 32 * 4 + 4), 2);
    EXPECT_EQ(i32(b, 429352), 1);
    EXPECT_EQ(i32(b, 441032), 1);
    EXPECT_FALSE(host::companion_manager_write(441040, "x", 1));
}

TEST_F(Companion, SdkDumpHoldsTheFourRecords) {
    std::string path = ::testing::TempDir() + "sdk_dump.bin";
    ASSERT_TRUE(host::companion_dump_sdk(path.c_str()));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 0, SEEK_END);
    EXPECT_EQ(std::ftell(f), 3240 + 168 + 16 + 48);
    std::fclose(f);
}

TEST_F(Companion, ManagerDumpHoldsTheWholeRecord) {
    const int32_t last = 0x5A5A1234;
    ASSERT_TRUE(host::companion_manager_write(441036, &last, sizeof last));
    std::string path = ::testing::TempDir() + "manager_dump.bin";
    ASSERT_TRUE(host::companion_dump_manager(path.c_str()));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<uint8_t> b(441040 + 1);
    EXPECT_EQ(std::fread(b.data(), 1, b.size(), f), 441040u);
    std::fclose(f);
    EXPECT_EQ(i32(b, 441036), last);
    EXPECT_FALSE(host::companion_dump_manager("/nonexistent-dir/x.bin"));
}

TEST(ScenarioManager, ManagerCommandsParse) {
    const std::string text =
        "at 5 manager_request 2 \"Gate A\"\n"
        "at 6 manager_write 427672 i32 1\n"
        "at 7 manager_pushback 1 20.5\n";
    std::vector<host::ScenarioCommand> cmds;
    host::ParseError e;
    ASSERT_TRUE(host::parse_scenario(text, &cmds, &e)) << e.message;
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].kind, host::kCmdManagerRequest);
    EXPECT_EQ(cmds[0].args[1].text, "Gate A");
    EXPECT_EQ(cmds[1].kind, host::kCmdManagerWrite);
    EXPECT_EQ(cmds[1].args[1].text, "i32");
    EXPECT_EQ(cmds[2].args[1].number, 20.5);
}
