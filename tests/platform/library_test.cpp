/*
 * Checks opening libraries through Windows-style paths, looking up functions by name and releasing
 * the handles. The fixture builds a fresh folder under /tmp for each test and removes it
 * afterwards. One test goes over paths that open, one over input that must give null or false, and
 * the last calls through looked-up functions and compares what they return and record with what
 * was set beforehand.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/library.h"
#include "support/fake_libs/fake_libs.h"

namespace {

// An add-on's gauges folder holding the two libraries under their own names, and a file that is no library.
class LibraryTest : public ::testing::Test {
protected:
    std::string root, gauges;
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so the template has to be a writable array.
        char tmpl[] = "/tmp/jexa_library_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        gauges = root + "/Gauges";
        ASSERT_TRUE(place_fake_lib(gauges, kFakePdfParser));
        ASSERT_TRUE(place_fake_lib(gauges, kFakeChartClient));
        FILE* f = std::fopen((gauges + "/NotALibrary.so").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("MZ this is text", f);
        std::fclose(f);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // Writes the folder as "gauges" though it was made as "Gauges", and mixes backslashes with the
    // slashes in root, so a load through it needs both conversions.
    std::string windows(const char* file) const { return root + "\\gauges\\" + file; }
};

TEST_F(LibraryTest, WindowsPathOpensTheSharedObjectAndBindsItsFunctions) {
    struct Case {
        const char* file;
        // Unused places hold nullptr and are skipped by the loop below.
        const char* names[4];
    };
    const Case cases[] = {
        {"PDFParser.dll", {"GetPdfIndex", "GetPdfDocument", "GetPdfTotalPage", nullptr}},
        {"pdfparser.DLL", {"GetPdfTotalPage", nullptr, nullptr, nullptr}},
        {"OidcClient.dll",
         {"TerminalChartInit", "TerminalChartReadICAO", "TerminalChartRefreshToken", "TerminalChartGetTokenExpireTime"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        plat::Library lib = plat::load_library(windows(c.file).c_str());
        ASSERT_NE(lib, nullptr);
        for (const char* name : c.names)
            if (name) {
                EXPECT_NE(plat::get_proc_address(lib, name), nullptr) << name;
            }
        // One letter more than an existing name: a lookup must match whole names.
        EXPECT_EQ(plat::get_proc_address(lib, "GetPdfIndexX"), nullptr);
        EXPECT_EQ(plat::get_proc_address(lib, nullptr), nullptr);
        EXPECT_TRUE(plat::free_library(lib));
    }
}

TEST_F(LibraryTest, WhatIsNoLibraryAtThePathGivesNull) {
    const std::string cases[] = {
        windows("Missing.dll"),
        windows("NotALibrary.dll"),
        root + "\\nofolder\\PDFParser.dll",
        "",
        // A bare name is a file in the working folder, not the system's library of that name.
        "libc.so.6",
    };
    for (const std::string& path : cases) EXPECT_EQ(plat::load_library(path.c_str()), nullptr) << path;
    // Null stands outside the table because a std::string cannot be built from it.
    EXPECT_EQ(plat::load_library(nullptr), nullptr);
    EXPECT_EQ(plat::get_proc_address(plat::Library{}, "GetPdfIndex"), nullptr);
    EXPECT_FALSE(plat::free_library(plat::Library{}));
}

// The module's load and the test's are one library: what the test sets is what the module's calls answer.
TEST_F(LibraryTest, CallsThroughTheBoundFunctionsReachTheTestsSettings) {
    plat::Library client = plat::load_library(windows("OidcClient.dll").c_str());
    // Two loads by different paths give two handles. The settings go in through direct and the
    // calls go through client, so the results below depend on both sharing one copy of the
    // library's data.
    plat::Library direct = plat::load_library(fake_lib_path(kFakeChartClient).c_str());
    ASSERT_NE(client, nullptr);
    ASSERT_NE(direct, nullptr);
    auto set = reinterpret_cast<FakeChartSetFn>(plat::get_proc_address(direct, "FakeChartSet"));
    auto taken = reinterpret_cast<FakeChartCallsTakenFn>(plat::get_proc_address(direct, "FakeChartCallsTaken"));
    ASSERT_TRUE(set && taken);
    // Three different numbers, so a name bound to the wrong function shows: init answers -2, read
    // 7 and expiry 300.
    const FakeChartResults results{-2, 7, 300};
    set(&results);
    auto init = reinterpret_cast<TerminalChartInitFn>(plat::get_proc_address(client, "TerminalChartInit"));
    auto read = reinterpret_cast<TerminalChartReadIcaoFn>(plat::get_proc_address(client, "TerminalChartReadICAO"));
    auto expiry = reinterpret_cast<TerminalChartGetTokenExpireTimeFn>(
        plat::get_proc_address(client, "TerminalChartGetTokenExpireTime"));
    ASSERT_TRUE(init && read && expiry);
    EXPECT_EQ(init(0), -2);
    EXPECT_EQ(read(u"C:\\Data", u"EGLL", 1), 7);
    EXPECT_EQ(expiry(), 300);
    FakeChartCalls calls{};
    taken(&calls);
    EXPECT_EQ(calls.init_calls, 1);
    EXPECT_EQ(calls.read_icao_calls, 1);
    EXPECT_EQ(calls.expire_calls, 1);
    EXPECT_EQ(std::u16string(calls.last_icao), u"EGLL");
    EXPECT_EQ(std::u16string(calls.last_folder), u"C:\\Data");
    EXPECT_EQ(calls.last_first_request, 1);
    // Both handles are released, one free per load.
    EXPECT_TRUE(plat::free_library(client));
    EXPECT_TRUE(plat::free_library(direct));
}

}  // namespace
