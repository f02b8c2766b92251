/*
 * Exercises path lookup, opening, folder creation and file replacement against a real directory
 * tree under /tmp. The fixture builds the tree with plain system calls in mixed case, and the
 * tests ask for it in other spellings and with backslashes. What was made or changed is then
 * checked through stat, lstat and fopen on exact names, independent of the functions under test.
 * The replacement tests also count the folder's entries, which reveals a leftover temporary file.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
    // Zeroed and longer than the four bytes read, so the text is terminated for the comparison.
    char buf[8] = {};
    EXPECT_EQ(std::fread(buf, 1, 4, f), 4u);
    std::fclose(f);
    EXPECT_STREQ(buf, "EGLL");
}

TEST_F(PathsTest, MissingPartsKeepTheirNameAndDirectoriesAreNotFiles) {
    // The existing prefix is matched; what does not exist yet stays as written, for files about to be made.
    EXPECT_EQ(plat::native_path(root + "\\navdata\\Supplemental\\New.txt"), root + "/NavData/Supplemental/New.txt");
    EXPECT_FALSE(plat::file_exists((root + "\\navdata\\permanent\\absent.txt").c_str()));
    // The folder exists under another case, so the false must come from its being a folder and not
    // from a failed match.
    EXPECT_FALSE(plat::file_exists((root + "\\navdata").c_str()));
    EXPECT_FALSE(plat::file_exists(""));
    EXPECT_EQ(plat::open_file("", "rb"), nullptr);
}

TEST_F(PathsTest, MakeDirectoriesReusesExistingCaseAndCreatesTheRest) {
    ASSERT_TRUE(plat::make_directories((root + "\\NAVDATA\\Routes\\Saved").c_str()));
    struct stat st {};
    EXPECT_EQ(stat((root + "/NavData/Routes/Saved").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // If this exact spelling existed, a second tree would have been made beside NavData.
    EXPECT_NE(stat((root + "/NAVDATA").c_str(), &st), 0);
    EXPECT_TRUE(plat::make_directories((root + "\\navdata\\routes\\saved").c_str()));
}

std::string read_all(const std::string& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, got);
        std::fclose(f);
    }
    return bytes;
}

// directory_iterator leaves out "." and "..", so the Permanent folder as set up counts 1.
int entries(const std::string& dir) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()));
}

TEST_F(PathsTest, ReplaceFileCreatesOrReplacesKeepingPermissionsAndLinks) {
    std::string dir = root + "/NavData/Permanent";
    std::string file = dir + "/WPNAVAPT.txt";
    // A mode unlike the usual 0644, so a replacement that did not carry the permissions over would
    // show.
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    EXPECT_TRUE(plat::replace_file((root + "\\navdata\\permanent\\wpnavapt.txt").c_str(), std::string("KS\0EA\r\n", 7)));
    EXPECT_EQ(read_all(file), std::string("KS\0EA\r\n", 7));
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_TRUE(plat::replace_file((dir + "/New.txt").c_str(), "new"));
    EXPECT_EQ(read_all(dir + "/New.txt"), "new");
    // Through a link the target changes and the link stays.
    ASSERT_EQ(symlink(file.c_str(), (root + "/link.txt").c_str()), 0);
    EXPECT_TRUE(plat::replace_file((root + "/link.txt").c_str(), "linked"));
    EXPECT_EQ(read_all(file), "linked");
    // lstat looks at the link itself, where stat would follow it to the target.
    ASSERT_EQ(lstat((root + "/link.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(entries(dir), 2);   // no temporary file left behind
    EXPECT_FALSE(plat::replace_file((root + "/Absent/x.txt").c_str(), "x"));
    EXPECT_FALSE(plat::replace_file((root + "/NavData").c_str(), "x"));   // a folder is not a file
}

TEST_F(PathsTest, FailedReplaceLeavesTheOldFileWhole) {
    std::string file = root + "/NavData/Permanent/WPNAVAPT.txt";
    // Writes past 1000 bytes fail part-way, as on a full disk.
    rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Lowers the soft limit alone; the hard limit stays, so the old value can be put back without
    // privileges.
    small.rlim_cur = 1000;
    // By default SIGXFSZ ends the process. Ignored, it turns the oversized write into an ordinary
    // error that replace_file can report.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool replaced = plat::replace_file(file.c_str(), std::string(5000, 'x'));
    // Limit and signal are restored before the first check, so that gtest's own output is not held
    // to 1000 bytes.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(read_all(file), "EGLL");
    EXPECT_EQ(entries(root + "/NavData/Permanent"), 1);
}

}  // namespace
