#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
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

// A write changes its own line and nothing else: long lines, NUL bytes, LF-only breaks and a missing final
// break elsewhere in the file go back as they were.
TEST_F(ProfileTest, WriteKeepsEveryOtherByte) {
    std::string long_line(1 << 20, 'X');
    std::string head = "[fltsim.0]\r\ntitle=A\r\n" + long_line + "\r\nkey=a";
    head += '\0';
    head += "b\nlf=only\n\r\n";
    std::string tail = "[other]\r\nlast=1";
    for (const char* sep : {"", "\r\n"}) {
        std::string file = head + sep + tail;
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
        ASSERT_TRUE(plat::write_private_profile_string("fltsim.0", "MyConfig", "Jexa_737_8_0", path.c_str()));
        ASSERT_TRUE(plat::write_private_profile_string("other", "last", "2", path.c_str()));
        ASSERT_TRUE(plat::write_private_profile_string("new", "k", "v", path.c_str()));
        f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        std::string back;
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) back.append(buf, n);
        std::fclose(f);
        std::string expected = head.substr(0, head.size() - 2) + "MyConfig=Jexa_737_8_0\r\n\r\n" + sep +
                               "[other]\r\nlast=2\r\n[new]\r\nk=v\r\n";
        EXPECT_EQ(back.size(), expected.size()) << "separator " << std::strlen(sep);
        EXPECT_TRUE(back == expected) << "separator " << std::strlen(sep);
    }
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
