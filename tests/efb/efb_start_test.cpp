/*
 * Checks what starting and stopping the EFB does to its settings file, message hook, libraries and
 * pictures. efb_start reads the ini file into g_efb_units, installs the hook and binds the PDF
 * reader; efb_stop writes the settings back and undoes the rest. efb_load_resources binds the
 * chart client and loads the pictures, and efb_free_resources releases them, so where a test uses
 * both pairs, load and free sit between start and stop. The tests run in the temporary folder of
 * EfbFolderTest, which also holds the state lock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "efb/efb.h"
#include "efb/efb_units.h"
#include "efb_test_util.h"
#include "platform/resources.h"
#include "support/fake_libs/fake_libs.h"

namespace {

// Adds nothing to the folder fixture; it only gives these tests a suite name of their own.
class EfbStart : public EfbFolderTest {};

// The lines of one section, as written.
std::string section_text(const std::string& file, const std::string& name) {
    // The match is case-sensitive, so a caller must spell the section name as the file does.
    size_t at = file.find("[" + name + "]");
    if (at == std::string::npos) return "";
    // Starting one past the opening bracket keeps the search off this header. The last section has
    // no header after it and runs to the end of the file.
    size_t end = file.find("\n[", at + 1);
    return file.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST_F(EfbStart, SettingsReadWithTheirDefaultsAndGoBackWithTheOtherSections) {
    g_efb_units[1].settings.height_unit = 1;   // a value out of range keeps what the field held
    // Unit 0 reads [efb1] although it is in lower case, and unit 1 reads [EFB2]. The values mix
    // valid, empty, out-of-range and missing entries to exercise the different fallbacks.
    write_text(ini_path(),
               "[Other]\r\nKeep=this\r\n[efb1]\r\nWeightUnit=2\r\nNearestAirportRunwayLength=\r\nSyncUnits=0\r\n"
               "TempUnit=1\r\n[EFB2]\r\nNearestAirportNeedILS=7\r\nHeightUnit=-1\r\nDistanceUnit=1\r\n"
               "NearestAirportRunwayLength=2133.5\r\n");
    efb_start();
    const EfbUnit& a = g_efb_units[0];
    const EfbUnit& b = g_efb_units[1];
    struct Case {
        const char* what;
        double got, want;
    };
    // The values are widened to double so that one table can hold flags, units and lengths. An
    // empty length falls back to 1500, and an ILS value of 7 is stored as 1.
    const Case cases[] = {
        {"1 weight 2 ignored", double(a.settings.weight_unit), 0},
        {"1 empty length", a.settings.nearest_runway_length, 1500},
        {"1 sync", double(a.settings.sync_units), 0},
        {"1 temp", double(a.settings.temp_unit), 1},
        {"1 filter missing", double(a.nearest_filter), 1},
        {"2 ils non-zero", double(b.settings.need_ils), 1},
        {"2 height -1 ignored", double(b.settings.height_unit), 1},
        {"2 distance", double(b.settings.distance_unit), 1},
        {"2 length", b.settings.nearest_runway_length, 2133.5},
        {"2 jet fuel missing", double(b.settings.need_jet_fuel), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

    efb_stop();
    const std::string file = read_text(ini_path());
    EXPECT_NE(section_text(file, "Other").find("Keep=this"), std::string::npos) << file;
    // Found under the lower-case name, so the write went into the existing section and kept its
    // spelling.
    const std::string one = section_text(file, "efb1");
    // The file said 2, which was ignored; the stop writes the value in effect, 0.
    EXPECT_NE(one.find("WeightUnit=0\r\n"), std::string::npos) << one;
    EXPECT_NE(one.find("NearestAirportRunwayLength=1500.00000\r\n"), std::string::npos) << one;
    const std::string two = section_text(file, "EFB2");
    EXPECT_NE(two.find("NearestAirportRunwayLength=2133.50000\r\n"), std::string::npos) << two;
    const char* keys[] = {"NearestAirportFilter", "NearestAirportRunwayLength", "NearestAirportNeedILS",
                          "NearestAirportNeedJetFuel", "SyncUnits", "WeightUnit", "TempUnit", "WindSpeedUnit",
                          "DistanceUnit", "HeightUnit", "ObstacleDistanceReference", "ObstacleHeightReference"};
    for (const std::string& s : {one, two}) {
        // The leading newline makes the key match only at the start of a line, not inside a longer
        // name.
        for (const char* k : keys) EXPECT_NE(s.find(std::string("\n") + k + "="), std::string::npos) << k << "\n" << s;
        // There are twelve keys in the list above, so twelve equal signs mean none is written
        // twice and no other is added.
        EXPECT_EQ(std::count(s.begin(), s.end(), '='), 12) << s;
    }
}

TEST_F(EfbStart, NoFileGivesEveryDefaultAndStopWritesBothUnits) {
    efb_start();
    for (const EfbUnit& u : g_efb_units) {
        EXPECT_EQ(u.nearest_filter, 1);
        EXPECT_EQ(u.settings.nearest_runway_length, 1500.0);
        EXPECT_EQ(u.settings.need_ils, 1);
        EXPECT_EQ(u.settings.sync_units, 1);
        EXPECT_EQ(u.settings.obstacle_height_ref, 0);
    }
    efb_stop();
    const std::string file = read_text(ini_path());
    // With no file to take a spelling from, the headers come out in upper case.
    EXPECT_NE(file.find("[EFB1]"), std::string::npos);
    EXPECT_NE(file.find("[EFB2]"), std::string::npos);
}

TEST_F(EfbStart, SecondStartKeepsTheOneHookAndMessage) {
    efb_start();
    const uint32_t msg = g_efb_msg_id;
    const plat::Hook hook = g_efb_hook;
    EXPECT_NE(msg, 0u);
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(g_efb_hook_installed, 1);
    // Started again without a stop between; the message id and the hook must be the ones from the
    // first start.
    efb_start();
    EXPECT_EQ(g_efb_msg_id, msg);
    EXPECT_EQ(g_efb_hook, hook);
    efb_stop();
    EXPECT_EQ(g_efb_hook_installed, 0);
    // Unhooking fails because the handle is already gone, which shows that the second start left
    // no extra hook under it.
    EXPECT_FALSE(plat::unhook_windows_hook(hook));   // removed once, by the stop
}

TEST_F(EfbStart, LibrariesBindWhenPresentAndGoAtStop) {
    // The folder holds no libraries yet, so start and load must get through with the function
    // pointers left null.
    efb_start();
    efb_load_resources();
    EXPECT_EQ(g_pdf_parser.library, nullptr);
    EXPECT_EQ(g_pdf_parser.get_total_page, nullptr);
    EXPECT_EQ(g_chart_client.library, nullptr);
    EXPECT_EQ(g_chart_client.refresh_token, nullptr);
    EXPECT_EQ(g_efb_font_family, nullptr);   // no font file
    efb_free_resources();
    efb_stop();

    // Placed while the EFB is stopped, because the PDF reader is bound during efb_start and a
    // running one would not pick it up.
    ASSERT_TRUE(place_fake_lib(root + "/gauges", kFakePdfParser));
    ASSERT_TRUE(place_fake_lib(root + "/gauges", kFakeChartClient));
    efb_start();
    EXPECT_NE(g_pdf_parser.get_index, nullptr);
    EXPECT_NE(g_pdf_parser.get_document, nullptr);
    ASSERT_NE(g_pdf_parser.get_total_page, nullptr);
    EXPECT_EQ(g_chart_client.library, nullptr);   // the chart client comes with the graphics
    efb_load_resources();
    EXPECT_NE(g_chart_client.init, nullptr);
    EXPECT_NE(g_chart_client.read_icao, nullptr);
    EXPECT_NE(g_chart_client.refresh_token, nullptr);
    EXPECT_NE(g_chart_client.get_token_expire_time, nullptr);
    // Releases the chart client and clears its function pointers, while the PDF reader stays bound
    // until efb_stop.
    efb_free_resources();
    EXPECT_EQ(g_chart_client.library, nullptr);
    EXPECT_EQ(g_chart_client.get_token_expire_time, nullptr);
    EXPECT_NE(g_pdf_parser.library, nullptr);   // the reader lives until shutdown
    efb_stop();
    EXPECT_EQ(g_pdf_parser.library, nullptr);
    EXPECT_EQ(g_pdf_parser.get_index, nullptr);
}

TEST_F(EfbStart, PicturesLoadFromTheModulesResources) {
    // The width of 6 identifies this picture later, when g_efb_images[0] is checked.
    const std::vector<uint8_t> png = png_bytes(6, 4, 0xff102030);
    // Starts like a PNG but is shorter than the eight-byte PNG signature, so the resource is found
    // and its decoding fails.
    const uint8_t junk[] = {0x89, 'P', 'N', 'G', 0, 1, 2};
    // The type name matches in either case: "image" gets as far as a failed decode, not a failed
    // lookup. "BITMAP" is not found although its bytes are a valid picture.
    const plat::ResourceEntry table[] = {
        {kEfbImageFirstId, "IMAGE", png.data(), png.size()},
        {kEfbImageFirstId + 1, "image", junk, sizeof junk},
        {kEfbImageFirstId + 3, "BITMAP", png.data(), png.size()},
    };
    plat::register_module_resources(table, std::size(table));
    struct Case {
        int32_t id;
        int32_t result;
    };
    // The table hides the module's own first two pictures; the third is the module's.
    const Case cases[] = {{kEfbImageFirstId, kImageLoaded}, {kEfbImageFirstId + 1, kImageNotLoadable},
                          {kEfbImageFirstId + 2, kImageLoaded}, {kEfbImageFirstId + 3, kImageNotFound},
                          {99, kImageNotFound}};
    for (const Case& c : cases) {
        plat::gfx::Image image = nullptr;
        EXPECT_EQ(load_image_resource(c.id, &image), c.result) << c.id;
        EXPECT_EQ(image != nullptr, c.result == kImageLoaded) << c.id;
        // Runs for the failed cases too, where image is still null.
        plat::gfx::image_delete(image);
    }
    // Taken after the loop has deleted its pictures, so the later comparison covers only what load
    // and free do.
    const int before = plat::gfx::live_image_count();
    efb_load_resources();
    EXPECT_EQ(plat::gfx::image_width(g_efb_images[0]), 6);
    // The array index is the resource id less kEfbImageFirstId. A picture that fails to decode
    // leaves its own entry null and does not stop the ones after it.
    EXPECT_EQ(g_efb_images[1], nullptr);
    EXPECT_GT(plat::gfx::image_width(g_efb_images[2]), 0);
    efb_free_resources();
    EXPECT_EQ(g_efb_images[0], nullptr);
    EXPECT_EQ(plat::gfx::live_image_count(), before);
    // The registration is global, so it is withdrawn to let later tests see the module's own
    // pictures again.
    plat::withdraw_module_resources(table);
}

}  // namespace
