#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/paths.h"

namespace {

// A small tree whose names differ in case from the way the module writes them.
class PathsTest : public ::testing::Test {
protected:
    std::string root;
    void SetUp() override {
        char tmpl[] = "/tmp/jexa_paths_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        ASSERT_EQ(mkdir((root + "/NavData").c_str(), 0755), 0);
        ASSERT_EQ(mkdir((root + "/NavData/Permanent").c_str(), 0755), 0);
        FILE* f = std::fopen((root + "/NavData/Permanent/WPNAVAPT.txt").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("EGLL", f);
        std::fclose(f);
    }
    void TearDown() override { std::system(("rm -rf '" + root + "'").c_str()); }
};

TEST_F(PathsTest, ComponentsMatchWithoutRegardToCase) {
    std::string expected = root + "/NavData/Permanent/WPNAVAPT.txt";
    EXPECT_EQ(plat::native_path(root + "\\navdata\\PERMANENT\\wpnavapt.TXT"), expected);
    EXPECT_EQ(plat::native_path(root + "/NAVDATA/permanent/WpNavApt.txt"), expected);
    EXPECT_TRUE(plat::file_exists((root + "\\NAVDATA\\Permanent\\wpnavapt.txt").c_str()));
    FILE* f = plat::open_file((root + "\\navdata\\permanent\\WPNAVAPT.TXT").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[8] = {};
    EXPECT_EQ(std::fread(buf, 1, 4, f), 4u);
    std::fclose(f);
    EXPECT_STREQ(buf, "EGLL");
}

TEST_F(PathsTest, MissingPartsKeepTheirNameAndDirectoriesAreNotFiles) {
    // The existing prefix is matched; what does not exist yet stays as written, for files about to be made.
    EXPECT_EQ(plat::native_path(root + "\\navdata\\Supplemental\\New.txt"), root + "/NavData/Supplemental/New.txt");
    EXPECT_FALSE(plat::file_exists((root + "\\navdata\\permanent\\absent.txt").c_str()));
    EXPECT_FALSE(plat::file_exists((root + "\\navdata").c_str()));
    EXPECT_FALSE(plat::file_exists(""));
    EXPECT_EQ(plat::open_file("", "rb"), nullptr);
}

TEST_F(PathsTest, MakeDirectoriesReusesExistingCaseAndCreatesTheRest) {
    ASSERT_TRUE(plat::make_directories((root + "\\NAVDATA\\Routes\\Saved").c_str()));
    struct stat st {};
    EXPECT_EQ(stat((root + "/NavData/Routes/Saved").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_NE(stat((root + "/NAVDATA").c_str(), &st), 0);
    EXPECT_TRUE(plat::make_directories((root + "\\navdata\\routes\\saved").c_str()));
}

}  // namespace
