#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/win.h"

namespace {

class ProfileTest : public ::testing::Test {
protected:
    std::string path;
    void SetUp() override {
        path = "/tmp/jexa_profile_" + std::to_string(getpid()) + ".ini";
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("[General]\r\n"
                   "  Name =  Jexa 737  \r\n"
                   "Quoted=\"  spaced  \"\r\n"
                   "Single='x'\r\n"
                   "Count = 42abc\r\n"
                   "Negative=-7\r\n"
                   "Empty=\r\n"
                   "\r\n"
                   "[Other]\r\n"
                   "Name=other\r\n",
                   f);
        std::fclose(f);
    }
    void TearDown() override { std::remove(path.c_str()); }

    std::string get(const char* section, const char* key, const char* fallback = "none", uint32_t size = 64) {
        char buf[64];
        uint32_t n = plat::get_private_profile_string(section, key, fallback, buf, size, path.c_str());
        EXPECT_EQ(n, std::string(buf).size());
        return buf;
    }
};

TEST_F(ProfileTest, ReadsWithWindowsRules) {
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"General", "Name", "Jexa 737"},    // trimmed around key and value
        {"GENERAL", "name", "Jexa 737"},    // section and key without regard to case
        {"general", "Quoted", "  spaced  "},// one pair of quotes removed, the inside kept
        {"General", "Single", "x"},
        {"General", "Empty", ""},           // present but empty: not the default
        {"Other", "Name", "other"},         // the key of the right section
        {"General", "Missing", "none"},
        {"Missing", "Name", "none"},
    };
    for (const Case& c : cases) EXPECT_EQ(get(c.section, c.key), c.expected) << c.section << "/" << c.key;
}

TEST_F(ProfileTest, DefaultsTrimmedAndResultBoundedByTheBuffer) {
    EXPECT_EQ(get("General", "Missing", "  fallback  "), "fallback");
    EXPECT_EQ(get("General", "Name", "none", 5), "Jexa");
    EXPECT_EQ(get("General", "Name", "none", 1), "");
    char untouched = 'z';
    EXPECT_EQ(plat::get_private_profile_string("General", "Name", "", &untouched, 0, path.c_str()), 0u);
    EXPECT_EQ(untouched, 'z');
    char buf[16];
    EXPECT_EQ(plat::get_private_profile_string("General", "Name", "dflt", buf, sizeof buf, "/tmp/jexa_no_such.ini"), 4u);
    EXPECT_STREQ(buf, "dflt");
}

TEST_F(ProfileTest, IntegersTakeTheLeadingDigits) {
    EXPECT_EQ(plat::get_private_profile_int("general", "count", 5, path.c_str()), 42);
    EXPECT_EQ(plat::get_private_profile_int("General", "Negative", 5, path.c_str()), -7);
    EXPECT_EQ(plat::get_private_profile_int("General", "Name", 5, path.c_str()), 0);
    EXPECT_EQ(plat::get_private_profile_int("General", "Missing", 5, path.c_str()), 5);
    EXPECT_EQ(plat::get_private_profile_int("General", "Empty", 5, path.c_str()), 5);
}

TEST_F(ProfileTest, WritesThenReadsBack) {
    ASSERT_TRUE(plat::write_private_profile_string("general", "NAME", "changed", path.c_str()));
    ASSERT_TRUE(plat::write_private_profile_string("General", "Added", "new", path.c_str()));
    ASSERT_TRUE(plat::write_private_profile_string("Third", "Key", "3", path.c_str()));
    EXPECT_EQ(get("General", "Name"), "changed");
    EXPECT_EQ(get("General", "Added"), "new");
    EXPECT_EQ(get("Other", "Name"), "other");
    EXPECT_EQ(get("Third", "Key"), "3");
    EXPECT_EQ(get("General", "Quoted"), "  spaced  ");
    // A null value removes the key, a null key the section.
    ASSERT_TRUE(plat::write_private_profile_string("General", "Added", nullptr, path.c_str()));
    ASSERT_TRUE(plat::write_private_profile_string("Other", nullptr, nullptr, path.c_str()));
    EXPECT_EQ(get("General", "Added"), "none");
    EXPECT_EQ(get("Other", "Name"), "none");
    EXPECT_EQ(get("Third", "Key"), "3");
}

TEST_F(ProfileTest, DeletingWhatIsNotThereKeepsTheFile) {
    auto contents = [&] {
        std::string text;
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            char buf[512];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
            std::fclose(f);
        }
        return text;
    };
    std::string before = contents();
    ASSERT_TRUE(plat::write_private_profile_string("Missing", "Key", nullptr, path.c_str()));
    ASSERT_TRUE(plat::write_private_profile_string("Missing", nullptr, nullptr, path.c_str()));
    ASSERT_TRUE(plat::write_private_profile_string("General", "Missing", nullptr, path.c_str()));
    EXPECT_EQ(contents(), before);
    EXPECT_EQ(get("Missing", "Key"), "none");
}

TEST_F(ProfileTest, WriteCreatesAMissingFile) {
    std::string fresh = path + ".new";
    ASSERT_TRUE(plat::write_private_profile_string("S", "K", "v", fresh.c_str()));
    char buf[8];
    plat::get_private_profile_string("s", "k", "", buf, sizeof buf, fresh.c_str());
    EXPECT_STREQ(buf, "v");
    std::remove(fresh.c_str());
}

}  // namespace
