#include <filesystem>

#include "efb/charts/chart_charts_fixture.h"

namespace chart_index_test {

plat::Hook g_outer = nullptr;
int g_outer_calls = 0;
intptr_t outer_hook(int32_t code, uintptr_t wparam, intptr_t lparam) {
    ++g_outer_calls;
    return plat::call_next_hook(g_outer, code, wparam, lparam);
}

class ChartIndex : public ChartFolderTest {};

TEST_F(ChartIndex, AnAnnouncementFillsEveryAskingSlotOfBothUnitsInByteOrder) {
    place_sample("KSEA");
    ask(0, 0, "KSEA");
    ask(0, 3, "KSEA");
    ask(1, 1, "KSEA");
    ask(1, 2, "KPDX");
    announce(chart_payload(kAnnounceAll, "KSEA"));
    const std::string expected = "10-10 10-9 10-9A 11-1 20-3 21-1";
    EXPECT_EQ(order(g_efb_units[0].chart_lists[0]), expected);
    EXPECT_EQ(order(g_efb_units[0].chart_lists[3]), expected);
    EXPECT_EQ(order(g_efb_units[1].chart_lists[1]), expected);
    EXPECT_EQ(g_efb_units[1].chart_lists[2], nullptr) << "another airport's slot";
    // The links run both ways.
    const ChartRecord* head = g_efb_units[0].chart_lists[0];
    EXPECT_EQ(head->previous, nullptr);
    for (const ChartRecord* c = head; c->next; c = c->next) EXPECT_EQ(c->next->previous, c);

    const ChartRecord* diagram = find(head, "10-9");
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(diagram->in_clip, 1);
    EXPECT_EQ(diagram->zoom, -1.0);
    EXPECT_EQ(diagram->fit_zoom, -1.0);
    EXPECT_STREQ(diagram->title, "AIRPORT DIAGRAM");
    EXPECT_EQ(diagram->number, 0);
    for (const char* other : {"10-10", "10-9A", "11-1"}) {
        const ChartRecord* c = find(head, other);
        ASSERT_NE(c, nullptr) << other;
        EXPECT_EQ(c->in_clip, 0) << other;
        EXPECT_EQ(c->zoom, 0.0) << other;
    }
    EXPECT_EQ(find(head, "11-1")->category, kChartAirport) << "\"approach\" is no category as written";
    EXPECT_EQ(find(head, "21-1")->category, kChartApproach);
    EXPECT_EQ(find(head, "20-3")->category, kChartDeparture);
    EXPECT_EQ(find(head, "10-9A")->night_file, 0) << "its night picture is not there";
    EXPECT_EQ(find(head, "10-9A")->day_file, 1);
}

TEST_F(ChartIndex, WhatIsIgnoredAndTheHookAlwaysPassesTheMessageOn) {
    place_sample("KSEA");
    ask(0, 0, "KSEA");
    g_outer_calls = 0;
    // Installed before the EFB's: the EFB's hook runs first and must hand every message down to it.
    efb_stop();
    g_outer = plat::set_windows_hook(plat::kHookCallWndProc, outer_hook);
    efb_start();
    struct Case {
        const char* what;
        ChartPayload payload;
        uint32_t size;
        uintptr_t tag;
    };
    const Case cases[] = {
        {"mode 2", chart_payload(2, "KSEA"), 24, 0},
        {"a 20-byte payload", chart_payload(kAnnounceAll, "KSEA"), 20, 0},
        {"an ident with a path in it", chart_payload(kAnnounceAll, "..\\X"), 24, 0},
        {"an ident of 2", chart_payload(kAnnounceAll, "KS"), 24, 0},
        {"another message's tag", chart_payload(kAnnounceAll, "KSEA"), 24, 0xBEEF},
        {"an airport no slot asks for", chart_payload(kAnnounceAll, "KPDX"), 24, 0},
    };
    int calls = 0;
    for (const Case& c : cases) {
        send(&c.payload, c.size, c.tag);
        EXPECT_EQ(g_efb_units[0].chart_lists[0], nullptr) << c.what;
        EXPECT_EQ(g_outer_calls, ++calls) << c.what;
    }
    announce(chart_payload(kAnnounceAll, "KSEA"));
    EXPECT_NE(g_efb_units[0].chart_lists[0], nullptr);
    EXPECT_EQ(g_outer_calls, ++calls);
    plat::unhook_windows_hook(g_outer);
}

TEST_F(ChartIndex, ModeOneReadsOneSectionOrAllAndASecondAnnouncementOnlyAddsWhatWasMissing) {
    place_sample("KSEA");
    ask(0, 0, "KSEA");
    announce(chart_payload(kAnnounceOne, "KSEA", 4));
    EXPECT_EQ(order(g_efb_units[0].chart_lists[0]), "21-1");
    announce(chart_payload(kAnnounceOne, "KSEA", -1));
    EXPECT_EQ(order(g_efb_units[0].chart_lists[0]), "10-10 10-9 10-9A 11-1 20-3 21-1");
    // A chart the pilot changed keeps its view and clip; its night picture arrives with the next announcement.
    ChartRecord* gates = const_cast<ChartRecord*>(find(g_efb_units[0].chart_lists[0], "10-9A"));
    gates->in_clip = 1;
    gates->zoom = 0.5;
    std::filesystem::copy_file(airport_dir("KSEA") + "/Day/KSEA_2.png", airport_dir("KSEA") + "/Night/KSEA_2.png");
    announce(chart_payload(kAnnounceAll, "KSEA"));
    EXPECT_EQ(order(g_efb_units[0].chart_lists[0]), "10-10 10-9 10-9A 11-1 20-3 21-1");
    EXPECT_EQ(gates->night_file, 1);
    EXPECT_EQ(gates->in_clip, 1);
    EXPECT_EQ(gates->zoom, 0.5);
}

TEST_F(ChartIndex, AnIndexWithoutItsFileOrWithBadPictureNamesGivesNoPicture) {
    ask(0, 0, "KXYZ");
    announce(chart_payload(kAnnounceAll, "KXYZ"));
    EXPECT_EQ(g_efb_units[0].chart_lists[0], nullptr) << "no Data.ini: nothing";
    write_text(airport_dir("KXYZ") + "/Data.ini",
               "[Setting]\r\nItems=99999999\r\n[Charts.0]\r\nindex_number=10-9\r\nfile_day=..\\..\\EFB.ini\r\n"
               "file_night=Night/x.png\r\n[Charts.1]\r\nindex_number=10-1\r\nfile_day=a.png\r\n");
    write_text(root + "/EFB.ini", "[EFB1]\r\n");
    write_text(airport_dir("KXYZ") + "/Day/a.png", "not a picture");
    announce(chart_payload(kAnnounceAll, "KXYZ"));
    EXPECT_EQ(order(g_efb_units[0].chart_lists[0]), "10-1 10-9") << "sections without an index number add nothing";
    ChartRecord* diagram = const_cast<ChartRecord*>(find(g_efb_units[0].chart_lists[0], "10-9"));
    EXPECT_EQ(diagram->day_file, 0);
    EXPECT_EQ(diagram->night_file, 0);
    EXPECT_STREQ(diagram->day_path, "");
    ChartRecord* other = const_cast<ChartRecord*>(find(g_efb_units[0].chart_lists[0], "10-1"));
    EXPECT_EQ(chart_record_picture(other, false), nullptr) << "a file that decodes to nothing is missing";
    EXPECT_EQ(other->day_file, 0) << "and is not decoded again";
}

TEST_F(ChartIndex, FreeingAListClearsTheViewPointersAndACopyDecodesItsOwnPictures) {
    place_sample("KSEA");
    ask(0, 0, "KSEA");
    announce(chart_payload(kAnnounceAll, "KSEA"));
    EfbUnit& u = g_efb_units[0];
    ChartRecord* diagram = const_cast<ChartRecord*>(find(u.chart_lists[0], "10-9"));
    plat::gfx::Image picture = chart_record_picture(diagram, false);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(plat::gfx::image_width(picture), 1700);
    EXPECT_EQ(plat::gfx::image_height(picture), 2200);

    ChartRecord copy{};
    chart_record_load_images(&copy, diagram);
    EXPECT_STREQ(copy.index_number, "10-9");
    EXPECT_EQ(copy.day_image, nullptr);
    EXPECT_EQ(copy.next, nullptr);
    EXPECT_EQ(copy.day_file, 1);
    plat::gfx::Image own = chart_record_picture(&copy, false);
    EXPECT_NE(own, nullptr);
    EXPECT_NE(own, picture);
    plat::gfx::image_delete(own);

    u.chart_view = diagram;
    u.chart_image = picture;
    u.chart_current = diagram;
    chart_list_free(u, 0);
    EXPECT_EQ(u.chart_lists[0], nullptr);
    EXPECT_EQ(u.chart_view, nullptr);
    EXPECT_EQ(u.chart_image, nullptr);
    EXPECT_EQ(u.chart_current, nullptr);
}

}  // namespace chart_index_test
