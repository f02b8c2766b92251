#include "state/ini_doc.h"

#include "platform/win.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

class IniDocTest : public ::testing::Test {
protected:
    std::string dir;
    std::string path;

    void SetUp() override {
        char tmpl[] = "/tmp/jexa_ini_XXXXXX";
        dir = mkdtemp(tmpl);
        path = dir + "/doc.ini";
    }
    void TearDown() override {
        std::remove(path.c_str());
        rmdir(dir.c_str());
    }
    void write(const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string read() {
        std::ifstream f(path, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    std::string get(IniNode* doc, const char* section, const char* key, const char* fallback = "<none>") {
        char out[kIniFieldSize + 16];
        ini_doc_get(section, key, out, fallback, doc);
        return out;
    }
};

}  // namespace

TEST(StrCompareNocase, OnlyAsciiLettersFoldCase) {
    EXPECT_EQ(str_compare_nocase("Ident", "IDENT"), 0);
    EXPECT_EQ(str_compare_nocase("", ""), 0);
    EXPECT_EQ(str_compare_nocase("abc", "abcd"), 1);
    EXPECT_EQ(str_compare_nocase("a_b", "a-b"), 1);
    EXPECT_EQ(str_compare_nocase("\xE9", "\xC9"), 1);   // not an ASCII letter
    EXPECT_EQ(str_compare_nocase("@", "`"), 1);
}

TEST_F(IniDocTest, MissingOrEmptyFileGivesNullDocumentAndDefaults) {
    EXPECT_EQ(ini_doc_load(path.c_str()), nullptr);
    write("");
    EXPECT_EQ(ini_doc_load(path.c_str()), nullptr);
    EXPECT_EQ(get(nullptr, "a", "b", "dflt"), "dflt");
}

TEST_F(IniDocTest, ReadingRules) {
    write("orphan=1\r\n"
          "[Main]\r\n"
          "Key=Value\r\n"
          " spaced = padded \r\n"
          "url=http://example//x\r\n"
          "=nokey\r\n"
          "; comment=kept\r\n"
          "flag\r\n"
          "empty=\r\n"
          "[]\r\n"
          "KEY=later\r\n"
          "[main]\r\n"
          "second=2\r\n"
          "[x\r\n"
          "[Other]\r\n"
          "last=no newline");
    IniNode* doc = ini_doc_load(path.c_str());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(get(doc, "main", "key"), "later");               // later line wins, in any case
    EXPECT_STREQ(doc->key, "Key");                             // the first spelling stays
    EXPECT_EQ(get(doc, "Main", " spaced "), " padded ");       // nothing trimmed
    EXPECT_EQ(get(doc, "Main", "spaced"), "<none>");
    EXPECT_EQ(get(doc, "Main", "url"), "http:");               // cut before the first //
    EXPECT_EQ(get(doc, "Main", "; comment"), "kept");          // ";" is an ordinary key
    EXPECT_EQ(get(doc, "Main", "flag", "d"), "d");             // key without value
    EXPECT_EQ(get(doc, "Main", "empty", "d"), "d");            // empty value gives the default
    EXPECT_EQ(get(doc, "MAIN", "second"), "2");                // sections differing in case are one
    EXPECT_EQ(get(doc, "Main", "[x"), "<none>");               // "[x" is an ordinary key line, without a value
    EXPECT_EQ(get(doc, "Other", "last"), "no newline");
    EXPECT_EQ(get(doc, "Main", "orphan"), "<none>");           // before any section: dropped
    EXPECT_EQ(get(doc, "", "nokey"), "<none>");
    // Sections in order of first appearance, one node list per section.
    EXPECT_STREQ(doc->section, "Main");
    ASSERT_NE(doc->next_section, nullptr);
    EXPECT_STREQ(doc->next_section->section, "Other");
    EXPECT_EQ(doc->next_section->next_section, nullptr);
    ini_doc_close(path.c_str(), doc, 0);
}

TEST_F(IniDocTest, LineFeedAndCarriageReturnLineFeedEndLinesAlike) {
    // The same document with Windows, Linux and mixed line ends, with and without a final line end; the
    // lines end exactly where the CR LF file's do, so nothing is left over or joined.
    const char* forms[] = {
        "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n",
        "[S]\nA=1\n\n[T]\nB=2\n",
        "[S]\nA=1\r\n\n[T]\r\nB=2",
        "[S]\r\nA=1\n\r\n[T]\nB=2\n",
    };
    for (const char* text : forms) {
        write(text);
        IniNode* doc = ini_doc_load(path.c_str());
        ASSERT_NE(doc, nullptr) << text;
        EXPECT_EQ(get(doc, "S", "A"), "1") << text;
        EXPECT_EQ(get(doc, "T", "B"), "2") << text;
        EXPECT_EQ(doc->next_key, nullptr) << text;
        ASSERT_NE(doc->next_section, nullptr) << text;
        EXPECT_EQ(doc->next_section->next_key, nullptr) << text;
        EXPECT_EQ(doc->next_section->next_section, nullptr) << text;
        ini_doc_close(path.c_str(), doc, 0);
    }
}

TEST_F(IniDocTest, ByteAfterALoneCarriageReturnIsSkipped) {
    write("[S]\rXA=1\r\n");
    IniNode* doc = ini_doc_load(path.c_str());
    EXPECT_EQ(get(doc, "S", "A"), "1");
    ini_doc_close(path.c_str(), doc, 0);
}

TEST_F(IniDocTest, LongLinesAreCutAtTheFieldSize) {
    std::string value(400, 'v');
    write("[S]\r\nK=" + value + "\r\nNext=ok\r\n");
    IniNode* doc = ini_doc_load(path.c_str());
    std::string got = get(doc, "S", "K");
    EXPECT_EQ(got.size(), 252u);   // 254 characters of line less "K="
    EXPECT_EQ(get(doc, "S", "Next"), "ok");
    std::string long_key(300, 'k');
    doc = ini_doc_set("S", long_key.c_str(), value.c_str(), doc);
    EXPECT_EQ(std::string(doc->next_key->next_key->key).size(), 254u);
    ini_doc_close(path.c_str(), doc, 0);
}

TEST_F(IniDocTest, LinesSplitAcrossReadChunks) {
    std::string text = "[S]\r\n";
    while (text.size() < 8190) text += "P=x\r\n";
    text.resize(8190);
    text += "\r\nSplit=yes\r\n";
    write(text);
    IniNode* doc = ini_doc_load(path.c_str());
    EXPECT_EQ(get(doc, "S", "Split"), "yes");
    ini_doc_close(path.c_str(), doc, 0);
}

TEST_F(IniDocTest, SetBuildsADocumentAndWriteReadsBackTheSame) {
    IniNode* doc = ini_doc_set("One", "a", "1", nullptr);
    ASSERT_NE(doc, nullptr);
    doc = ini_doc_set("Two", "b", "", doc);
    doc = ini_doc_set("one", "c", "3", doc);
    doc = ini_doc_set("ONE", "A", "4", doc);
    ini_doc_close(path.c_str(), doc, 1);
    EXPECT_EQ(read(), "[One]\r\na=4\r\nc=3\r\n\r\n[Two]\r\nb=\r\n");
    doc = ini_doc_load(path.c_str());
    EXPECT_EQ(get(doc, "One", "a"), "4");
    EXPECT_EQ(get(doc, "One", "c"), "3");
    EXPECT_EQ(get(doc, "Two", "b", "d"), "d");
    ini_doc_close(path.c_str(), doc, 1);
    EXPECT_EQ(read(), "[One]\r\na=4\r\nc=3\r\n\r\n[Two]\r\nb=\r\n");
    // Replaced through a temporary file that does not stay behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST_F(IniDocTest, CloseWithoutWriteLeavesTheFile) {
    write("[S]\r\nA=1\r\n");
    IniNode* doc = ini_doc_load(path.c_str());
    doc = ini_doc_set("S", "A", "2", doc);
    ini_doc_close(path.c_str(), doc, 0);
    EXPECT_EQ(read(), "[S]\r\nA=1\r\n");
}

// One file through the module's document and through the profile functions: the lines the two readers take
// differently, each read by its own rules.
TEST_F(IniDocTest, TheDocumentAndTheProfileFunctionsKeepTheirOwnRules) {
    write("[S]\r\n"
          " k1 = a \r\n"
          "url=http://x//y\r\n"
          "q=\"v\"\r\n"
          "flag\r\n"
          "[T] note\r\n"
          "k2=t\r\n"
          "[ U ]\r\n"
          "k3=u\rXk4=w\n");
    struct Case {
        const char* section;
        const char* key;
        const char* document;
        const char* profile;
    } cases[] = {
        {"S", " k1 ", " a ", "<none>"},
        {"S", "k1", "<none>", "a"},
        {"S", "url", "http:", "http://x//y"},
        {"S", "q", "\"v\"", "v"},
        {"S", "flag", "<none>", "<none>"},
        {"T", "k2", "<none>", "t"},
        {"S", "k2", "t", "<none>"},              // no header to the document: the line stays in [S]
        {" U ", "k3", "u", "<none>"},
        {"U", "k3", "<none>", "u\rXk4=w"},
        {" U ", "k4", "w", "<none>"},
    };
    IniNode* doc = ini_doc_load(path.c_str());
    ASSERT_NE(doc, nullptr);
    for (const Case& c : cases) {
        EXPECT_EQ(get(doc, c.section, c.key), c.document) << c.section << "/" << c.key;
        char out[64];
        plat::get_private_profile_string(c.section, c.key, "<none>", out, sizeof out, path.c_str());
        EXPECT_STREQ(out, c.profile) << c.section << "/" << c.key;
    }
    ini_doc_close(path.c_str(), doc, 0);
}

// A section named again later, in other letters' case, adds to the first; only ASCII letters fold; sections set
// after the read go after the last one read, and each is found again.
TEST_F(IniDocTest, SectionsFoundByNameAmongMany) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "[Point." + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
    text += "[point.7]\r\nextra=x\r\n[\xC4rea]\r\nk=upper\r\n[\xE4rea]\r\nk=lower\r\n";
    write(text);
    IniNode* doc = ini_doc_load(path.c_str());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(get(doc, "POINT.7", "extra"), "x");
    EXPECT_EQ(get(doc, "point.299", "K"), "299");
    EXPECT_EQ(get(doc, "\xC4rea", "k"), "upper");
    EXPECT_EQ(get(doc, "\xE4rea", "k"), "lower");
    EXPECT_EQ(get(doc, "Point.300", "k"), "<none>");
    doc = ini_doc_set("New.0", "a", "1", doc);
    doc = ini_doc_set("New.1", "a", "2", doc);
    doc = ini_doc_set("NEW.0", "b", "3", doc);
    EXPECT_EQ(get(doc, "new.0", "b"), "3");
    EXPECT_EQ(get(doc, "new.1", "a"), "2");
    int sections = 0;
    const IniNode* last = nullptr;
    for (const IniNode* s = doc; s; s = s->next_section, ++sections) last = s;
    EXPECT_EQ(sections, 304);
    ASSERT_NE(last, nullptr);
    EXPECT_STREQ(last->section, "New.1");
    ini_doc_close(path.c_str(), doc, 0);
}
