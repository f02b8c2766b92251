/*
 * Runs the profile functions against a real INI file in /tmp, covering string and integer reads,
 * writes and removals. The fixture writes a fresh sample before each test, and get() turns a
 * lookup into a string that can be compared. Writes are checked either by reading back or byte by
 * byte through write_bytes and read_bytes, which show that untouched lines stay as they were. The
 * test of the kept file depends on its order, since its steps change a file that has just been
 * read.
 */
#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "platform/win.h"

namespace {

class ProfileTest : public ::testing::Test {
protected:
    std::string path;
    void SetUp() override {
        // The process id keeps test programs running at the same time apart. Tests in one process
        // share the name, so the sample has to be written anew for each.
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

    // Size must lie between 1 and 64: above that the call could write past buf, and at 0 nothing
    // terminates it. The returned count is checked against the string length, so it must leave out
    // the terminator.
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

// A file read again and again is kept in memory, but never past a change: a rewrite of the same size made
// outside (its times move), one through the write function, and one that replaces the file by renaming.
TEST_F(ProfileTest, AKeptFileIsReadAgainAfterEveryChange) {
    auto write = [&](const std::string& target, const char* text, bool old) {
        FILE* f = std::fopen(target.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
        if (old) {
            // Access and modification time both go back an hour. A later write without this step
            // then moves the modification time, even if it happens within the same second.
            const struct timeval hour_ago[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
            utimes(target.c_str(), hour_ago);
        }
    };
    write(path, "[A]\nK=one\n", true);
    EXPECT_EQ(get("A", "K"), "one");
    EXPECT_EQ(get("A", "K"), "one");
    write(path, "[A]\nK=two\n", false);   // same size, a moment later
    EXPECT_EQ(get("A", "K"), "two");
    // The text stays the same while the times go back an hour: a time that moves backwards must do
    // no harm.
    write(path, "[A]\nK=two\n", true);
    EXPECT_EQ(get("A", "K"), "two");
    ASSERT_TRUE(plat::write_private_profile_string("A", "K", "six", path.c_str()));
    EXPECT_EQ(get("A", "K"), "six");
    const std::string other = path + ".new";
    // Ten bytes long as before and with hour-old times; the rename then puts a different file at
    // the path.
    write(other, "[A]\nK=ten\n", true);
    ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
    EXPECT_EQ(get("A", "K"), "ten");
    // With the file gone the default must come back, not the text last kept in memory.
    std::remove(path.c_str());
    EXPECT_EQ(get("A", "K"), "none");
}

TEST_F(ProfileTest, DefaultsTrimmedAndResultBoundedByTheBuffer) {
    EXPECT_EQ(get("General", "Missing", "  fallback  "), "fallback");
    // Five bytes hold "Jexa" and the terminator; a single byte has room for the terminator alone.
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
    // Text without leading digits gives 0, whereas a missing or an empty value gives the default
    // 5.
    EXPECT_EQ(plat::get_private_profile_int("General", "Name", 5, path.c_str()), 0);
    EXPECT_EQ(plat::get_private_profile_int("General", "Missing", 5, path.c_str()), 5);
    EXPECT_EQ(plat::get_private_profile_int("General", "Empty", 5, path.c_str()), 5);
}

TEST_F(ProfileTest, WritesThenReadsBack) {
    // Section and key come in another case and must hit the existing line. A second line added
    // below it would leave the old value first, and the read would still find that one.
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

TEST_F(ProfileTest, AddingAfterALastLineEndingInCrOnlyStartsANewLine) {
    // Under the profile rules a "\r" in front of other text belongs to that text. If [B] were
    // appended straight after "x=1\r", value and header would be one line and k would fall into
    // section A, which the last check rules out.
    for (const char* last : {"x=1\r", "x=1\r\r", "x=1"}) {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("[A]\r\n", f);
        std::fputs(last, f);
        std::fclose(f);
        ASSERT_TRUE(plat::write_private_profile_string("B", "k", "v", path.c_str()));
        // With B already in the file, y has to go in between A's last line and the [B] header.
        ASSERT_TRUE(plat::write_private_profile_string("A", "y", "2", path.c_str()));
        EXPECT_EQ(get("B", "k"), "v") << last;
        EXPECT_EQ(get("A", "x"), "1") << last;
        EXPECT_EQ(get("A", "y"), "2") << last;
        EXPECT_EQ(get("A", "k"), "none") << last;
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

std::string read_bytes(const std::string& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, got);
        std::fclose(f);
    }
    return bytes;
}

// The length is passed on so that NUL bytes reach the file; fputs would stop at the first one. An
// ASSERT that fails here leaves the helper and not the calling test.
void write_bytes(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
}

// A description of 5012 bytes whose text reads like a MyConfig key past the first 4095 bytes, where a reader
// with a line buffer of 4096 would start a new line.
std::string long_description() {
    // The opening takes 13 bytes, so 4082 d's put "MyConfig=Broken" at offset 4095. Its 15 bytes
    // make 4110, 901 e's make 5011, and the closing quote makes 5012.
    std::string line = "description=\"";
    line.append(4095 - line.size(), 'd');
    line += "MyConfig=Broken";
    line.append(5012 - 1 - line.size(), 'e');
    line += "\"";
    return line;
}

TEST_F(ProfileTest, WriteChangesOnlyTheOneLine) {
    // The length is given because the literal holds a NUL after "Hous"; without it the string
    // would end there, at 18 bytes.
    const std::string nul_variation("ui_variation=\"Hous\0e colours\"", 29);
    const std::string description = long_description();
    ASSERT_EQ(description.size(), 5012u);
    // The rows fix where a write lands. A new key goes ahead of the blank line that closes its
    // section, so "z=3" follows "x=1" directly, and it takes the line end of the file's first
    // line. A replaced line keeps its own line end but takes the caller's spelling of the key.
    // Removing a section takes its blank lines too, up to the next header.
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    } cases[] = {
        {"long line",
         "[fltsim.0]\r\ntitle=A\r\n" + description + "\r\n\r\n[fltsim.1]\r\ntitle=B\r\n", "fltsim.0", "MyConfig",
         "Jexa_737_8_0",
         "[fltsim.0]\r\ntitle=A\r\n" + description + "\r\nMyConfig=Jexa_737_8_0\r\n\r\n[fltsim.1]\r\ntitle=B\r\n"},
        {"NUL inside a line",
         "[fltsim.0]\r\n" + nul_variation + "\r\nMyConfig=old\r\natc_id=N1\r\n", "fltsim.0", "myconfig", "new",
         "[fltsim.0]\r\n" + nul_variation + "\r\nmyconfig=new\r\natc_id=N1\r\n"},
        {"LF line ends", "[a]\nx=1\n\n[b]\ny=2\n", "a", "z", "3", "[a]\nx=1\nz=3\n\n[b]\ny=2\n"},
        {"mixed line ends kept, the new line ends as the first", "[a]\nx=1\r\ny=2\r\r\n", "a", "y", "4",
         "[a]\nx=1\r\ny=4\r\r\n"},
        {"no final line end", "[a]\r\nx=1", "a", "y", "2", "[a]\r\nx=1\r\ny=2\r\n"},
        {"new section after a last line without end", "[a]\nx=1", "b", "k", "v", "[a]\nx=1\n[b]\nk=v\n"},
        {"the first of two equal keys", "[a]\r\nk=1\r\nk=2\r\n", "a", "K", "3", "[a]\r\nK=3\r\nk=2\r\n"},
        {"key removed", "[a]\nk=1\nm=2\n", "a", "k", nullptr, "[a]\nm=2\n"},
        {"section removed up to the next", "[a]\r\nk=1\r\n\r\n[b]\r\nm=2", "A", nullptr, nullptr, "[b]\r\nm=2"},
        {"nothing to remove", "[a]\nk=1", "b", "k", nullptr, "[a]\nk=1"},
        {"missing key, nothing to remove", "[a]\nk=1", "a", "j", nullptr, "[a]\nk=1"},
    };
    for (const Case& c : cases) {
        write_bytes(path, c.before);
        EXPECT_TRUE(plat::write_private_profile_string(c.section, c.key, c.value, path.c_str())) << c.name;
        EXPECT_EQ(read_bytes(path), c.after) << c.name;
    }
}

TEST_F(ProfileTest, LongLinesAreReadWhole) {
    // The second header is 5003 bytes long and trims down to x; cut at a fixed length it would
    // lose its "]" and with it the name.
    write_bytes(path, "[fltsim.0]\r\n" + long_description() + "\r\n[x" + std::string(5000, ' ') + "]\r\nk=v\r\n");
    EXPECT_EQ(get("fltsim.0", "MyConfig"), "none");
    EXPECT_EQ(get("x", "k"), "v");
    char buf[8192];
    // "description=" is 12 bytes and the two quotes are removed from the value, so 14 come off and
    // 4998 characters come back.
    EXPECT_EQ(plat::get_private_profile_string("fltsim.0", "description", "", buf, sizeof buf, path.c_str()), 5012u - 14);
}

TEST_F(ProfileTest, RemovingFromAMissingFileCreatesNothing) {
    std::string fresh = path + ".absent";
    // Removing what is not there counts as success, yet it must not leave an empty file behind.
    EXPECT_TRUE(plat::write_private_profile_string("S", "K", nullptr, fresh.c_str()));
    EXPECT_TRUE(plat::write_private_profile_string("S", nullptr, nullptr, fresh.c_str()));
    EXPECT_NE(access(fresh.c_str(), F_OK), 0);
}

}  // namespace
