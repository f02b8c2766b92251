/*
 * Tests how INI text is cut into lines and how a single line is read, putting the same input
 * through the profile rules and the document rules. Tables pair an input with the result expected
 * under both, so a change to one rule set that leaks into the other shows up. Two helpers copy
 * what the parser hands out into plain strings, which gtest can compare and print. The last test
 * covers name matching, which takes no rules.
 */
#include "platform/ini_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using plat::IniLine;

// Owns its strings, so an expected row can sit in a table and a result can outlive the text it was
// read from.
struct Reading {
    IniLine::Kind kind;
    bool named;
    std::string name;
    std::string value;
};

bool operator==(const Reading& a, const Reading& b) {
    return a.kind == b.kind && a.named == b.named && a.name == b.name && a.value == b.value;
}

// The brackets make leading and trailing blanks visible when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Reading& r) {
    return os << "{" << r.kind << (r.named ? " named" : "") << " [" << r.name << "] [" << r.value << "]}";
}

Reading read(const std::string& text, const plat::IniRules& rules) {
    IniLine l = plat::ini_read_line(text, rules);
    return {l.kind, l.named, std::string(l.name), std::string(l.value)};
}

using Lines = std::vector<std::pair<std::string, std::string>>;

// Keeps the bytes of the line break beside the text, since the two rule sets can agree on a line's
// text and still differ on where its break ends.
Lines split(const std::string& bytes, const plat::IniRules& rules) {
    Lines out;
    plat::ini_for_each_line(bytes, rules, [&](std::string_view text, std::string_view end) {
        out.emplace_back(std::string(text), std::string(end));
    });
    return out;
}

constexpr IniLine::Kind kOther = IniLine::kOther, kSection = IniLine::kSection, kKey = IniLine::kKey;

}  // namespace

// Each line as the profile functions and as the INI document read it; most of these are where the two differ.
TEST(IniText, LinesUnderBothRules) {
    // The profile rules trim first and take a section name up to the first "]", so "[Main]]" gives
    // "Main". The document rules want "[" as the first character and "]" as the last, so the same
    // text gives "Main]", and " [Main] " falls through to a key with an empty value.
    struct Case {
        const char* text;
        Reading profile;
        Reading document;
    } cases[] = {
        {"Key=Value", {kKey, false, "Key", "Value"}, {kKey, false, "Key", "Value"}},
        {"  Key = v \t", {kKey, false, "Key", "v"}, {kKey, false, "  Key ", " v \t"}},
        {"[Main]", {kSection, true, "Main", ""}, {kSection, true, "Main", ""}},
        {"[ Main ]", {kSection, true, "Main", ""}, {kSection, true, " Main ", ""}},
        {" [Main] ", {kSection, true, "Main", ""}, {kKey, false, " [Main] ", ""}},
        {"[Main] tail", {kSection, true, "Main", ""}, {kKey, false, "[Main] tail", ""}},
        {"[Main]]", {kSection, true, "Main", ""}, {kSection, true, "Main]", ""}},
        {"[a=b]", {kSection, true, "a=b", ""}, {kSection, true, "a=b", ""}},
        {"[]", {kSection, true, "", ""}, {kSection, true, "", ""}},
        {"[x", {kSection, false, "", ""}, {kKey, false, "[x", ""}},
        {"[", {kSection, false, "", ""}, {kKey, false, "[", ""}},
        {"flag", {kOther, false, "", ""}, {kKey, false, "flag", ""}},
        {"   ", {kOther, false, "", ""}, {kKey, false, "   ", ""}},
        {"", {kOther, false, "", ""}, {kOther, false, "", ""}},
        {"url=http://x//y", {kKey, false, "url", "http://x//y"}, {kKey, false, "url", "http:"}},
        {"//=x", {kKey, false, "//", "x"}, {kKey, false, "//", "x"}},   // only the value has comments
        {"; c=1", {kKey, false, "; c", "1"}, {kKey, false, "; c", "1"}},  // ";" is no comment to either
        {"=v", {kKey, false, "", "v"}, {kKey, false, "", "v"}},
        {"k=a=b", {kKey, false, "k", "a=b"}, {kKey, false, "k", "a=b"}},
        {"k=\"q\"", {kKey, false, "k", "\"q\""}, {kKey, false, "k", "\"q\""}},   // quotes are the getter's
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.text, plat::kProfileRules), c.profile) << "profile: [" << c.text << "]";
        EXPECT_EQ(read(c.text, plat::kDocumentRules), c.document) << "document: [" << c.text << "]";
    }
}

TEST(IniText, LineBreaksUnderBothRules) {
    // Bytes are a std::string because one row holds a NUL, where a plain C string would end. Under
    // the document rules "\r" takes the following character with it: "a\n\rb" gives "a", then an
    // empty line whose break is "\rb". The profile rules leave that "\r" in the text.
    struct Case {
        std::string bytes;
        Lines profile;
        Lines document;
    } cases[] = {
        {"a\r\nb", {{"a", "\r\n"}, {"b", ""}}, {{"a", "\r\n"}, {"b", ""}}},
        {"a\nb\n", {{"a", "\n"}, {"b", "\n"}}, {{"a", "\n"}, {"b", "\n"}}},
        {"a\rXb", {{"a\rXb", ""}}, {{"a", "\rX"}, {"b", ""}}},
        {"a\r\r\nb", {{"a", "\r\r\n"}, {"b", ""}}, {{"a", "\r\r"}, {"", "\n"}, {"b", ""}}},
        {"a\n\rb", {{"a", "\n"}, {"\rb", ""}}, {{"a", "\n"}, {"", "\rb"}}},
        {"a\r", {{"a", "\r"}}, {{"a", "\r"}}},
        {"\n\n", {{"", "\n"}, {"", "\n"}}, {{"", "\n"}, {"", "\n"}}},
        {"", {}, {}},
        {std::string("a\0b\nc", 5), {{std::string("a\0b", 3), "\n"}, {"c", ""}},
         {{std::string("a\0b", 3), "\n"}, {"c", ""}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(split(c.bytes, plat::kProfileRules), c.profile) << "profile: " << testing::PrintToString(c.bytes);
        EXPECT_EQ(split(c.bytes, plat::kDocumentRules), c.document) << "document: " << testing::PrintToString(c.bytes);
    }
}

TEST(IniText, OnlyTheDocumentCutsLongLines) {
    const std::string long_line(300, 'k');
    const Lines whole = split(long_line + "\r\nnext", plat::kProfileRules);
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_EQ(whole[0].first, long_line);
    // Of the 300 characters 254 stay and 46 are dropped. They do not come back as a line of their
    // own, so the second line is "next".
    const Lines cut = split(long_line + "\r\nnext", plat::kDocumentRules);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].first, long_line.substr(0, 254));
    EXPECT_EQ(cut[0].second, "\r\n");
    EXPECT_EQ(cut[1].first, "next");
    // A header cut short is no header any more.
    const std::string header = "[" + std::string(300, 's') + "]";
    EXPECT_EQ(read(split(header, plat::kDocumentRules)[0].first, plat::kDocumentRules).kind, kKey);
    EXPECT_EQ(read(split(header, plat::kProfileRules)[0].first, plat::kProfileRules).kind, kSection);
}

TEST(IniText, NamesMatchWithoutRegardToAsciiCase) {
    EXPECT_TRUE(plat::ini_same_name("fltsim.0", "FLTSIM.0"));
    EXPECT_TRUE(plat::ini_same_name("", ""));
    EXPECT_FALSE(plat::ini_same_name("abc", "abcd"));
    // These two differ by 0x20, just as a capital and its small letter do, yet neither is a
    // letter. The next pair has the same distance outside ASCII.
    EXPECT_FALSE(plat::ini_same_name("@", "`"));
    EXPECT_FALSE(plat::ini_same_name("\xE9", "\xC9"));
    EXPECT_FALSE(plat::ini_same_name(std::string_view("a\0b", 3), "a"));
}
